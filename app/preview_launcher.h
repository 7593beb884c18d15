#pragma once

#include "app/preview_dialog.h"
#include "compression/fit_planner.h"
#include "compression/source_info.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

#include <optional>

class PreviewWorker;
class QWidget;

// Runs one preview at a time for the window: a worker off the GUI thread, a progress box whose
// Cancel stops it, then the preview dialog. A Compress from the dialog is handed back as
// compress_requested().
class PreviewLauncher : public QObject
{
    Q_OBJECT
public:
    explicit PreviewLauncher(QWidget *window);
    ~PreviewLauncher() override;

    // `keep`: the part of the video the compression would keep (nothing set: all of it);
    // `known_source`: what a probe of input_path already found, so the preview needs none.
    void start(const QString &input_path, const QString &compression_preset, const QString &ffmpeg_path,
               double fit_under_mb, const FitTrim &keep = {},
               const std::optional<SourceInfo> &known_source = std::nullopt);
    bool running() const;
    // Cancels a running preview and waits for its thread: FFmpeg is killed and reaped and the
    // temporary folder gone when this returns.
    void stop();

    PreviewWorker *worker() const { return worker_; }
    QProgressDialog *progress() const { return progress_; }
    PreviewDialog *dialog() const { return dialog_; }

Q_SIGNALS:
    void compress_requested();

private:
    void _finished();
    void _failed(const QString &message);
    void _close_progress();

    QWidget *window_;
    PreviewWorker *worker_ = nullptr;
    QPointer<QProgressDialog> progress_;
    QPointer<PreviewDialog> dialog_;
};
