#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>

class QThread;

// Asks ffprobe how long a loaded video is, on a thread of its own, so the window never waits
// on a slow disk or a hung ffprobe. Only the latest probe answers: one for an earlier path is
// cancelled and its answer dropped.
class DurationProbe : public QObject
{
    Q_OBJECT
public:
    explicit DurationProbe(QObject *parent = nullptr);
    // Cancels the probes still running and waits for them.
    ~DurationProbe() override;

    void probe(const QString &path);

    // After this long a probe gives up, and answers 0.
    int timeout_ms = 30 * 1000;

Q_SIGNALS:
    // The seconds `path` lasts; 0 when FFmpeg is not found or cannot tell.
    void probed(const QString &path, double duration);

private:
    struct Run {
        QThread *thread = nullptr;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    void _forget_finished();

    QVector<Run> runs_;
    quint64 latest_ = 0;
};
