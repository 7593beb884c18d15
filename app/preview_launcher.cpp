#include "app/preview_launcher.h"

#include "app/message_boxes.h"
#include "app/preview_dialog.h"
#include "compression/preview_worker.h"

#include <QProgressDialog>
#include <QWidget>

PreviewLauncher::PreviewLauncher(QWidget *window) : QObject(window), window_(window) {}

PreviewLauncher::~PreviewLauncher()
{
    stop();
}

bool PreviewLauncher::running() const
{
    return worker_ && worker_->isRunning();
}

void PreviewLauncher::start(const QString &input_path, const QString &compression_preset, const QString &ffmpeg_path,
                            double fit_under_mb, const FitTrim &keep, const std::optional<SourceInfo> &known_source)
{
    if (running())
        return;
    stop();
    if (dialog_)
        dialog_->close();
    worker_ = new PreviewWorker(input_path, compression_preset, ffmpeg_path, fit_under_mb);
    worker_->keep = keep;
    worker_->known_source = known_source;
    connect(&worker_->signals, &WorkerSignals::finished, this, &PreviewLauncher::_finished);
    connect(&worker_->signals, &WorkerSignals::error, this, &PreviewLauncher::_failed);

    progress_ = new QProgressDialog(tr("Encoding a sample..."), tr("Cancel"), 0, 0, window_);
    progress_->setObjectName(QStringLiteral("preview_progress"));
    progress_->setWindowTitle(tr("Preview"));
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(&worker_->signals, &WorkerSignals::status, progress_, &QProgressDialog::setLabelText);
    connect(progress_, &QProgressDialog::canceled, this, [this] {
        if (worker_)
            worker_->cancel();
    });
    progress_->show();
    worker_->start();
}

void PreviewLauncher::stop()
{
    if (worker_) {
        QObject::disconnect(&worker_->signals, nullptr, this, nullptr);
        worker_->cancel();
        worker_->wait();
        delete worker_;
        worker_ = nullptr;
    }
    _close_progress();
}

void PreviewLauncher::_close_progress()
{
    if (progress_) {
        progress_->hide();
        progress_->deleteLater();
    }
}

void PreviewLauncher::_finished()
{
    _close_progress();
    if (!worker_)
        return;
    // The outcome is in; only the thread's exit remains.
    worker_->wait();
    dialog_ = new PreviewDialog(worker_->result, window_);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog_, &QDialog::accepted, this, &PreviewLauncher::compress_requested);
    dialog_->open();
}

void PreviewLauncher::_failed(const QString &message)
{
    _close_progress();
    const bool cancelled = worker_ && worker_->is_cancelled;
    if (worker_)
        worker_->wait();
    // The user's own Cancel is no failure.
    if (!cancelled)
        post_message_box(window_, QMessageBox::Warning, tr("Preview Failed"), message);
}
