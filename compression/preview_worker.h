#pragma once

#include "common/worker_signals.h"
#include "compression/preview_plan.h"
#include "compression/source_info.h"

#include <QImage>
#include <QString>
#include <QThread>
#include <QVector>

#include <atomic>
#include <optional>

// What a preview found, read after its finished signal arrived.
struct PreviewResult {
    PreviewSample sample;
    double duration = 0.0;     // of the whole source, seconds
    double length = 0.0;       // of the part the encode keeps, seconds
    qint64 expected_bytes = 0; // of the whole result
    int spread_percent = 0;    // how far expected_bytes may be off
    double ssim = -1.0;        // of the sample against the source
    double full_seconds = 0.0; // the whole encode's expected time
    QVector<QImage> originals; // the same frames of the source and of the sample,
    QVector<QImage> results;   // both in the result's frame
};

// Encodes a few seconds spread over a video (or the part of it kept) with the settings a compression would use
// now (the level's command, or Fit under's two passes), measures the sample against the
// source and takes a few frames of both. Everything it writes lives in a temporary folder
// that goes with the run. Ends with one finished (empty payload) or one error on `signals`.
class PreviewWorker : public QThread
{
    Q_OBJECT
public:
    PreviewWorker(const QString &input_path, const QString &compression_preset, const QString &ffmpeg_path,
                  double fit_under_mb, QObject *parent = nullptr);

    // Safe from any thread; the running FFmpeg is killed within a poll interval.
    void cancel();

    const QString input_path;
    const QString compression_preset;
    const QString ffmpeg_path;
    const double fit_under_mb;
    // The part to keep, as the compression would; set before start().
    FitTrim keep;
    // When set before start: what a probe of input_path just found (with a duration), so the
    // run starts without probing again.
    std::optional<SourceInfo> known_source;
    WorkerSignals signals;
    std::atomic<bool> is_cancelled{false};
    // Written before finished; read it after that arrived.
    PreviewResult result;
    // Where the run keeps its files while it runs (for tests that check it leaves none).
    QString work_root;

    // How many frames of the sample the dialog can step through.
    static constexpr int frame_count = 5;

protected:
    void run() override;

private:
    bool _run(const QStringList &command);
    void _fail(const QString &message);
};
