#pragma once

#include "common/file_stamp.h"
#include "compression/source_info.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class ChildProcess;

// Asks ffprobe about the queue's next video while the current one encodes, without
// blocking the GUI thread, so that the next encode starts without a probe of its own.
// One probe at a time. What it found is handed over only for the item it was made
// for, and only while the file is still the one probed: same size, same modification
// and change times. Anything else (a file replaced or removed, another item next, a
// probe still running or without a duration) is left to the encode's own probe.
class LookAheadProbe : public QObject
{
    Q_OBJECT
public:
    explicit LookAheadProbe(QObject *parent = nullptr);
    ~LookAheadProbe() override;

    // Probes `path` for the item `id`, unless that probe already runs or has ended; a
    // probe for anything else ends first.
    void probe(quint64 id, const QString &path, const QString &ffprobe_path);
    // What the probe found of item `id` at `path`, when it is over and still holds;
    // else nothing. Either way the probe is forgotten.
    std::optional<SourceInfo> take(quint64 id, const QString &path);
    // Ends a running probe and forgets any result.
    void reset();

    // After this long a probe is killed, and finds nothing.
    int timeout_ms = 30 * 1000;

private:
    void _ended(bool ok);
    void _end_process();

    ChildProcess *process_ = nullptr;
    QTimer timeout_;
    quint64 id_ = 0; // 0: no probe
    QString path_;
    FileStamp stamp_; // of the file as it was when the probe began
    std::optional<SourceInfo> found_;
};
