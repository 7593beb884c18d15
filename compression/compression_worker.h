#pragma once

#include "common/worker_signals.h"
#include "compression/source_info.h"

#include <QString>
#include <QThread>

#include <atomic>

// One encode on a thread of its own: probes the source with ffprobe, runs FFmpeg
// with the preset's command line and turns its output into progress. Every run
// ends with exactly one finished(output_path) or error(message) on `signals`.
// FFmpeg writes to a hidden name beside output_path, which takes the final name
// only when FFmpeg has succeeded; on every other end it is removed.
class CompressionWorker : public QThread
{
    Q_OBJECT
public:
    CompressionWorker(const QString &input_path, const QString &output_path, const QString &compression_preset,
                      const QString &ffmpeg_path = QStringLiteral("ffmpeg"), QObject *parent = nullptr);

    // Safe from any thread; FFmpeg is killed within a poll interval.
    void cancel();

    const QString input_path;
    const QString output_path;
    const QString compression_preset;
    const QString ffmpeg_path;
    WorkerSignals signals;
    std::atomic<bool> is_cancelled{false};
    // Time limit of the ffprobe calls; after it the duration counts as not determined.
    int probe_timeout_ms = 30 * 1000;
    // When FFmpeg failed: up to five of its messages (no progress lines), each cut at 300
    // characters, those that say why first, then the last ones. Written before the error
    // signal; read it after that arrived.
    QStringList ffmpeg_messages;

protected:
    void run() override;

private:
    double _get_video_duration();
    static double _time_to_seconds(const QString &time_str);
    void _encode(double duration);
    void _handle_line(const QString &line, double duration);
    void _keep_message(const QString &line);

    SourceInfo source_;           // from the probe
    QStringList last_messages_;   // FFmpeg's latest lines that are not progress
    QStringList reason_messages_; // its latest lines that say why it failed
    QString temporary_path_;      // where FFmpeg writes; shown to the user as output_path
};
