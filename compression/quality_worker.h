#pragma once

#include "common/worker_signals.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <atomic>

// Measures a finished result against its source on a sample of frames: stretches of about a
// second at up to quality_max_samples of the source's keyframes (away from the result's own),
// the source scaled to the result's frame, so it decodes a small part of either file. Ends with one finished (payload:
// the log line) or one error on `signals`; the figures are written before finished.
class QualityWorker : public QThread
{
    Q_OBJECT
public:
    QualityWorker(const QString &source_path, const QString &result_path, const QString &ffmpeg_path,
                  QObject *parent = nullptr);

    // Safe from any thread; the running FFmpeg is killed within a poll interval.
    void cancel();

    // "🎯 Quality: SSIM {s} ({word}), PSNR {p} dB"
    static QString quality_line(double ssim, double psnr);

    const QString source_path;
    const QString result_path;
    const QString ffmpeg_path;
    WorkerSignals signals;
    std::atomic<bool> is_cancelled{false};
    double ssim = -1.0;
    double psnr = -1.0;

protected:
    void run() override;

private:
    // One FFmpeg that compares the stretches at `times` and prints one ssim and one psnr summary each.
    QStringList _compare_command(const QVector<double> &times, double stretch, const QString &reference) const;
};
