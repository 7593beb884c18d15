#pragma once

#include "common/file_stamp.h"
#include "compression/source_info.h"

#include <QString>
#include <QThread>

#include <atomic>

// Asks ffprobe about one video on a thread of its own, so that a limit the planner must
// refuse is known before the encode starts, without holding the window. `found` is
// written by run() and read once the thread has finished.
class SourceLookup : public QThread
{
    Q_OBJECT
public:
    explicit SourceLookup(const QString &path, QObject *parent = nullptr);

    const QString path;
    // The probe's answer; a duration of 0 when FFmpeg is missing or the probe failed.
    SourceInfo found;
    std::atomic<bool> is_cancelled{false};

    // The file as it was when the probe began, taken first: a change while ffprobe reads it
    // shows against it.
    const FileStamp stamp;

protected:
    void run() override;
};
