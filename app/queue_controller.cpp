#include "app/queue_controller.h"

#include "app/desktop_notifier.h"
#include "app/message_boxes.h"
#include "app/queue_file.h"
#include "app/queue_options.h"
#include "app/queue_progress.h"
#include "app/queue_view.h"
#include "app/video_compressor_app.h"
#include "app/video_intake.h"
#include "common/size_format.h"
#include "common/stray_threads.h"
#include "compression/compression_report.h"
#include "compression/compression_worker.h"
#include "compression/ffmpeg_locator.h"
#include "compression/ffmpeg_output.h"
#include "compression/fit_report.h"
#include "upload/token_in_clear.h"
#include "upload/upload_texts.h"
#include "upload/upload_worker.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString percent_only = QStringLiteral("%p%");
// While the window's own upload runs, or the token is not known yet, the queue's next
// upload waits; it looks again this often.
constexpr int upload_retry_ms = 500;
// How long quitting waits for each job's thread.
constexpr int stop_wait_ms = 2000;
// How long an upload waits for the credential store's answer, as the Upload button's does.
constexpr int token_wait_ms = 60 * 1000;

void add_sample(QVector<ProgressSample> &samples, const QElapsedTimer &clock, double done, double speed)
{
    constexpr int kept = 512; // the estimate looks at the last few seconds only
    if (samples.size() >= kept)
        samples.remove(0, samples.size() - kept + 1);
    samples.append({static_cast<double>(clock.nsecsElapsed()) / 1e9, done, speed});
}
} // namespace

QueueController::QueueController(VideoCompressorApp *window)
    : QObject(window), window_(window), queue_path_(queue_file_path()), options_path_(queue_options_path())
{
    panel_ = new QWidget(window);
    panel_->setObjectName(QStringLiteral("queue_panel"));
    auto *layout = new QVBoxLayout(panel_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto_upload_check = new QCheckBox(tr("Upload each when compressed"), panel_);
    auto_upload_check->setObjectName(QStringLiteral("auto_upload_check"));
    QString options_problem;
    auto_upload_check->setChecked(read_upload_each(options_path_, &options_problem));
    if (!options_problem.isEmpty()) // said once the log exists
        QTimer::singleShot(0, this,
                           [this, options_problem] { window_->log(QStringLiteral("⚠️ %1").arg(options_problem)); });
    layout->addWidget(auto_upload_check);
    queue_status = new QLabel(panel_);
    queue_status->setObjectName(QStringLiteral("queue_status"));
    queue_status->setTextFormat(Qt::PlainText);
    queue_status->setStyleSheet(QStringLiteral("QLabel { color: #666; font-size: 10px; }"));
    layout->addWidget(queue_status);
    queue_view = new QueueView(&model_, panel_);
    layout->addWidget(queue_view);
    panel_->setVisible(false);

    connect(auto_upload_check, &QCheckBox::toggled, this, [this](bool on) {
        const QString error = write_upload_each(options_path_, on);
        if (!error.isEmpty())
            window_->log(tr("❌ Error saving the queue's options: %1").arg(error));
        // Results already waiting go up now, when the queue runs.
        _pump();
        Q_EMIT controls_changed();
    });
    connect(&model_, &QueueModel::changed, this, &QueueController::_save);
    connect(queue_view, &QueueView::remove_requested, this, &QueueController::_remove_rows);
    connect(queue_view, &QueueView::move_requested, this, &QueueController::_move_row);
    connect(queue_view, &QueueView::cancel_requested, this, &QueueController::_cancel_row);
}

QueueController::~QueueController()
{
    // The window has stopped the jobs while its widgets existed: what is left has ended
    // (or was let go, and is null).
    delete compression_;
    delete upload_;
}

bool QueueController::upload_each() const
{
    return auto_upload_check->isChecked();
}

int QueueController::left() const
{
    return model_.left(upload_each());
}

bool QueueController::can_start() const
{
    return !running_ && left() > 0;
}

QString QueueController::_name(int row) const
{
    return row < 0 ? QString() : QFileInfo(model_.item(row).input_path).fileName();
}

void QueueController::take_in(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    const bool pending = running_ || left() > 0;
    // One file and no queue to join: exactly the single-file flow.
    if (!pending && paths.size() == 1 && !QFileInfo(paths.first()).isDir()) {
        _load_single(paths.first());
        return;
    }
    QString ffprobe;
    bool looked = false;
    const Intake intake = expand_intake(paths, [&] {
        if (!looked) {
            looked = true;
            const QString ffmpeg = find_ffmpeg();
            ffprobe = ffmpeg.isEmpty() ? QString() : ffprobe_path_for(ffmpeg);
        }
        return ffprobe;
    });
    if (intake.skipped > 0)
        window_->log(intake.skipped == 1 ? tr("⚠️ Skipped 1 file that is not a video")
                                         : tr("⚠️ Skipped %1 files that are not videos").arg(intake.skipped));
    if (intake.videos.isEmpty())
        return;
    if (!pending && intake.videos.size() == 1) {
        _load_single(intake.videos.first());
        return;
    }
    if (!pending)
        model_.clear();
    const QueueModel::Added added = model_.add_videos(intake.videos);
    for (int row : added.numbered) {
        window_->log(tr("⚠️ %1 shares its name with another video: it is saved as %2")
                         .arg(_name(row), QFileInfo(model_.item(row).output_path).fileName()));
    }
    if (added.duplicates > 0)
        window_->log(added.duplicates == 1 ? tr("⚠️ Skipped 1 video already in the queue")
                                           : tr("⚠️ Skipped %1 videos already in the queue").arg(added.duplicates));
    if (added.added > 0) {
        qint64 bytes = 0;
        for (int row = model_.size() - added.added; row < model_.size(); ++row)
            bytes += model_.item(row).size_bytes;
        const QString megabytes = fixed(to_megabytes(bytes), 2);
        window_->log(added.added == 1 ? tr("📁 Queued 1 video (%1 MB)").arg(megabytes)
                                      : tr("📁 Queued %1 videos (%2 MB)").arg(QString::number(added.added), megabytes));
    }
    _update_panel();
    _update_queue_status();
    // A running queue takes the newcomers in turn.
    _pump();
    Q_EMIT controls_changed();
}

void QueueController::_load_single(const QString &path)
{
    if (has_queue())
        model_.clear();
    _update_panel();
    window_->load_file(path);
}

void QueueController::start_up(const QStringList &paths)
{
    QueueFileRead read = read_queue_file(queue_path_);
    if (!read.problem.isEmpty())
        window_->log(tr("⚠️ The saved queue could not be read (%1); it was set aside as %2.bad")
                         .arg(read.problem, QFileInfo(queue_path_).fileName()));
    // What was running when the app ended starts again; nothing finished is redone.
    for (QueueItem &item : read.items) {
        if (item.state == QueueState::Compressing)
            item.state = QueueState::Waiting;
        else if (item.state == QueueState::Uploading)
            item.state = QueueState::Compressed;
    }
    int n = 0;
    for (const QueueItem &item : qAsConst(read.items)) {
        if (item.state == QueueState::Waiting || (upload_each() && item.state == QueueState::Compressed))
            ++n;
    }
    bool resume = false;
    if (n > 0) {
        const QString text = n == 1 ? tr("Resume the 1 video left from last time?")
                                    : tr("Resume the %1 videos left from last time?").arg(n);
        resume = ask_question(window_, tr("Resume Queue"), text, tr("Resume"), tr("Discard"));
    }
    if (resume) {
        model_.replace_all(read.items);
        window_->log(n == 1 ? tr("📁 Resuming 1 video left from last time")
                            : tr("📁 Resuming %1 videos left from last time").arg(n));
        _update_panel();
        Q_EMIT controls_changed();
    } else if (!read.items.isEmpty()) {
        QFile::remove(queue_path_);
    }
    if (!paths.isEmpty())
        take_in(paths);
    if (resume)
        start();
}

void QueueController::start()
{
    if (running_ || !has_queue())
        return;
    if (left() == 0)
        return;
    if (upload_each() && !window_->upload_target_set()) {
        show_message_box(window_, QMessageBox::Warning, tr("No Server URL"),
                         tr("Please configure the server URL in Settings before uploading."));
        window_->open_settings();
        return;
    }
    ffmpeg_ = find_ffmpeg();
    if (ffmpeg_.isEmpty()) {
        show_message_box(window_, QMessageBox::Critical, tr("FFmpeg Not Found"),
                         tr("FFmpeg binary not found. Please ensure ffmpeg is in the same directory as "
                            "this app or in your system PATH.\n\nDownload FFmpeg from: "
                            "https://ffmpeg.org/download.html"));
        return;
    }
    running_ = true;
    clear_token_said_ = false;
    finished_bytes_ = 0.0;
    finished_seconds_ = 0.0;
    const QString preset = window_->settings.value(QStringLiteral("compression_preset"), QStringLiteral("fast"));
    window_->log(tr("🔥 Starting EXTREME compression - %1 mode...").arg(preset));
    window_->log(tr("⚠️ This will significantly reduce quality for maximum compression!"));
    Q_EMIT controls_changed();
    _pump();
}

void QueueController::_pump()
{
    if (!running_)
        return;
    if (compressing_id_ == 0) {
        const int row = model_.first_in(QueueState::Waiting);
        if (row >= 0)
            _start_compression(row);
    }
    if (uploading_id_ == 0 && upload_each()) {
        const int row = model_.first_in(QueueState::Compressed);
        if (row >= 0) {
            // The window's own upload of a single file may still run: one upload at a time.
            // Nor is anything sent before the token is known.
            if (window_->upload_worker && window_->upload_worker->isRunning())
                _wait_and_pump();
            else if (_token_ready(row))
                _request_upload(row);
        }
    }
    _probe_ahead();
    _update_queue_status();
    const bool uploads_left = upload_each() && model_.first_in(QueueState::Compressed) >= 0;
    if (compressing_id_ == 0 && uploading_id_ == 0 && model_.first_in(QueueState::Waiting) < 0 && !uploads_left)
        _finish();
}

void QueueController::_probe_ahead()
{
    // Only beside a running encode: the next one starts from the probe or, without it, probes itself.
    const int row = compressing_id_ == 0 ? -1 : model_.first_in(QueueState::Waiting);
    if (!running_ || row < 0) {
        look_ahead_.reset();
        return;
    }
    const QueueItem &item = model_.item(row);
    look_ahead_.probe(item.id, item.input_path, ffprobe_path_for(ffmpeg_));
}

void QueueController::_start_compression(int row)
{
    const QueueItem &item = model_.item(row);
    if (compression_) {
        compression_->wait(); // its outcome has arrived, so only the thread's exit remains
        delete compression_;
    }
    running_preset_ = window_->settings.value(QStringLiteral("compression_preset"), QStringLiteral("fast"));
    compression_ = new CompressionWorker(item.input_path, item.output_path, running_preset_, ffmpeg_);
    // Fit under applies to every video of the queue, as chosen when each one starts.
    compression_->fit_under_mb = window_->fit_under_limit_mb();
    compression_->known_source = look_ahead_.take(item.id, item.input_path);
    connect(&compression_->signals, &WorkerSignals::notice, window_, &VideoCompressorApp::log);
    connect(&compression_->signals, &WorkerSignals::progress, this, &QueueController::_compression_progress);
    connect(&compression_->signals, &WorkerSignals::status, window_->compress_status, &QLabel::setText);
    connect(&compression_->signals, &WorkerSignals::finished, this, &QueueController::_compression_finished);
    connect(&compression_->signals, &WorkerSignals::error, this, &QueueController::_compression_error);
    connect(&compression_->signals, &WorkerSignals::notice, window_, &VideoCompressorApp::log);
    connect(&compression_->signals, &WorkerSignals::sample, this, [this](double done, double total, double speed) {
        compress_total_ = total;
        add_sample(compress_samples_, compression_clock_, done, speed);
    });
    compressing_id_ = item.id;
    compression_job_ = JobState::Running;
    compress_samples_.clear();
    compress_total_ = 0.0;
    compression_clock_.start();
    model_.set_state(row, QueueState::Compressing);

    window_->compress_progress->setValue(0);
    window_->compress_progress->setFormat(percent_only);
    window_->compress_status->setText(QString());
    compression_->start();
    Q_EMIT controls_changed();
    window_->log(
        tr("🔥 Compressing %1 (%2 of %3)").arg(_name(row), QString::number(row + 1), QString::number(model_.size())));
}

void QueueController::_compression_progress(int value)
{
    const int row = model_.row_of(compressing_id_);
    if (row < 0)
        return;
    model_.set_percent(row, value);
    window_->compress_progress->setValue(value);
    window_->compress_progress->setFormat(
        compression_bar_text(window_->compress_progress->value(), compress_samples_, compress_total_));
    _update_queue_status();
}

void QueueController::_compression_finished(const QString &output_path)
{
    const int row = model_.row_of(compressing_id_);
    compressing_id_ = 0;
    if (row < 0)
        return;
    _hold_saves();
    const QueueItem &item = model_.item(row);
    const CompressionSummary summary =
        summarize_compression(QFileInfo(item.input_path).size(), QFileInfo(output_path).size());
    finished_bytes_ += static_cast<double>(item.size_bytes);
    finished_seconds_ += static_cast<double>(compression_clock_.elapsed()) / 1000.0;
    model_.set_compressed(row, summary.ratio);
    compression_job_ = JobState::Done;
    window_->compress_progress->setFormat(percent_only);
    window_->compress_status->setText(compression_status_text(summary));
    window_->log(tr("✅ Compression complete: %1 → %2 MB (%3x compression)")
                     .arg(QFileInfo(output_path).fileName(), fixed(summary.compressed_mb, 2), fixed(summary.ratio, 1)));
    if (compression_ && compression_->fit_under_mb > 0.0)
        window_->log(QStringLiteral("✅ ") + fit_result_line(QFileInfo(output_path).size(), compression_->fit_under_mb));
    _pump();
    _release_saves();
    Q_EMIT controls_changed();
}

void QueueController::_compression_error(const QString &message)
{
    const int row = model_.row_of(compressing_id_);
    compressing_id_ = 0;
    if (row < 0)
        return;
    _hold_saves();
    window_->compress_progress->setFormat(percent_only);
    if (compression_job_ == JobState::Cancelling && message == CompressionWorker::cancelled_text()) {
        compression_job_ = JobState::Idle;
        model_.set_state(row, QueueState::Cancelled);
        window_->compress_status->setText(tr("Compression cancelled"));
        window_->log(tr("⚠️ Compression cancelled: %1").arg(_name(row)));
    } else {
        compression_job_ = JobState::Failed;
        model_.set_failed(row, message);
        window_->compress_status->setText(tr("❌ Error: %1").arg(message));
        window_->log(tr("❌ Compression error: %1: %2").arg(_name(row), message));
        if (compression_) {
            for (const QString &line : qAsConst(compression_->ffmpeg_messages))
                window_->log(tr("❌ FFmpeg: %1").arg(line));
        }
    }
    _pump();
    _release_saves();
    Q_EMIT controls_changed();
}

void QueueController::_wait_and_pump()
{
    if (retry_pending_)
        return;
    retry_pending_ = true;
    QTimer::singleShot(upload_retry_ms, this, [this] {
        retry_pending_ = false;
        _pump();
    });
}

bool QueueController::_token_ready(int row)
{
    QString read_error;
    const VideoCompressorApp::TokenReadiness readiness = window_->token_readiness(&read_error);
    if (readiness == VideoCompressorApp::TokenReadiness::Known) {
        token_clock_.invalidate();
        token_asked_again_ = false;
        return true;
    }
    if (!token_clock_.isValid())
        token_clock_.start();
    QString failure;
    if (readiness == VideoCompressorApp::TokenReadiness::Failed) {
        // Asked once more, as the Upload button does; a second failure is the answer.
        if (!token_asked_again_) {
            token_asked_again_ = true;
            window_->ask_token_again();
        } else {
            failure = VideoCompressorApp::token_failure_text(read_error);
        }
    } else if (token_clock_.elapsed() > token_wait_ms) {
        failure = VideoCompressorApp::token_failure_text(tr("it did not answer within %1 s").arg(token_wait_ms / 1000));
    }
    if (failure.isEmpty()) {
        window_->upload_status->setText(tr("Waiting for the credential store…"));
        _wait_and_pump();
        return false;
    }
    token_asked_again_ = false;
    token_clock_.invalidate();
    const QString name = QFileInfo(model_.item(row).output_path).fileName();
    model_.set_failed(row, failure);
    window_->upload_status->setText(tr("❌ Error: %1").arg(failure));
    window_->log(tr("❌ Upload error: %1: %2").arg(name, failure));
    // The next result may try again; the store may answer by then.
    QTimer::singleShot(0, this, &QueueController::_pump);
    return false;
}

void QueueController::_request_upload(int row)
{
    const QueueItem &item = model_.item(row);
    uploading_id_ = item.id;
    upload_job_ = JobState::Running;
    const quint64 generation = ++upload_generation_;
    upload_samples_.clear();
    upload_total_ = 0.0;
    model_.set_state(row, QueueState::Uploading);
    window_->upload_progress->setValue(0);
    window_->upload_progress->setFormat(percent_only);
    window_->upload_status->setText(QString());
    Q_EMIT controls_changed();
    // A destination's credentials may come from the store first: the worker arrives later then.
    window_->make_upload_worker(item.output_path, [this, generation](UploadWorker *worker, const QString &problem) {
        _upload_ready(generation, worker, problem);
    });
}

void QueueController::_upload_ready(quint64 generation, UploadWorker *worker, const QString &problem)
{
    // Stopped, or another upload since: this one is not wanted any more.
    if (generation != upload_generation_ || uploading_id_ == 0) {
        delete worker;
        return;
    }
    if (upload_job_ == JobState::Cancelling) {
        delete worker;
        _upload_cancelled();
        return;
    }
    if (!worker) {
        _upload_error(tr("Upload error: %1").arg(problem));
        return;
    }
    _launch_upload(worker, generation);
}

void QueueController::_launch_upload(UploadWorker *worker, quint64 generation)
{
    if (upload_) {
        upload_->wait(); // its outcome has arrived, so only the thread's exit remains
        delete upload_;
    }
    upload_ = worker;
    connect(&upload_->signals, &WorkerSignals::progress, this, &QueueController::_upload_progress);
    connect(&upload_->signals, &WorkerSignals::status, window_->upload_status, &QLabel::setText);
    connect(&upload_->signals, &WorkerSignals::finished, this, &QueueController::_upload_finished);
    connect(&upload_->signals, &WorkerSignals::error, this, &QueueController::_upload_error);
    connect(&upload_->signals, &WorkerSignals::notice, window_, &VideoCompressorApp::log);
    connect(&upload_->signals, &WorkerSignals::sample, this, [this](double done, double total, double speed) {
        upload_total_ = total;
        add_sample(upload_samples_, upload_clock_, done, speed);
    });
    connect(&upload_->signals, &WorkerSignals::retry_wait, this, [this](int s) {
        window_->upload_progress->setFormat(upload_wait_bar_text(window_->upload_progress->value(), s));
    });
    // A cancelled upload reports nothing; the end of its thread says it is over. A late
    // end of an earlier upload's thread must not count for the one running now.
    connect(upload_, &QThread::finished, this, [this, generation] { _upload_thread_finished(generation); });
    upload_clock_.start();
    // Sent all the same: the user may trust the network in between.
    if (!clear_token_said_ && token_sent_in_clear(upload_->server_url, upload_->auth_token)) {
        clear_token_said_ = true;
        window_->log(tr("⚠️ The token is sent unencrypted: use an https:// address"));
    }
    if (upload_->destination.custom && credentials_sent_in_clear(upload_->destination))
        window_->log(tr("⚠️ The credentials of %1 are sent unencrypted: use an https:// address")
                         .arg(upload_->destination.name));
    upload_->start();
    const QString where = upload_->destination.name.isEmpty()
                              ? mask_url_secrets(upload_->server_url)
                              : QStringLiteral("%1 (%2)").arg(upload_->destination.name,
                                                              mask_url_secrets(upload_->destination.request_url));
    window_->log(tr("☁️ Uploading %1 to %2...").arg(QFileInfo(upload_->file_path).fileName(), where));
}

void QueueController::_upload_progress(int value)
{
    const int row = model_.row_of(uploading_id_);
    if (row < 0)
        return;
    model_.set_percent(row, value);
    window_->upload_progress->setValue(value);
    window_->upload_progress->setFormat(
        upload_bar_text(window_->upload_progress->value(), upload_samples_, upload_total_));
}

void QueueController::_upload_finished(const QString &message)
{
    const int row = model_.row_of(uploading_id_);
    uploading_id_ = 0;
    if (row < 0)
        return;
    QString link;
    if (upload_) {
        link = upload_->reply.link;
        window_->record_upload(*upload_);
    }
    const QString name = QFileInfo(model_.item(row).output_path).fileName();
    model_.set_uploaded(row, link);
    upload_job_ = JobState::Done;
    window_->upload_progress->setFormat(percent_only);
    window_->upload_status->setText(QStringLiteral("✅ %1").arg(message));
    window_->log(tr("✅ %1: %2").arg(name, message));
    if (!link.isEmpty())
        window_->log(tr("🔗 Link: %1").arg(link));
    _pump();
    Q_EMIT controls_changed();
}

void QueueController::_upload_error(const QString &message)
{
    const int row = model_.row_of(uploading_id_);
    uploading_id_ = 0;
    if (row < 0)
        return;
    const QString name = QFileInfo(model_.item(row).output_path).fileName();
    model_.set_failed(row, message);
    upload_job_ = JobState::Failed;
    window_->upload_progress->setFormat(percent_only);
    window_->upload_status->setText(tr("❌ Error: %1").arg(message));
    window_->log(tr("❌ Upload error: %1: %2").arg(name, message));
    if (upload_ && sender() == &upload_->signals && !upload_->hint.isEmpty())
        window_->log(upload_->hint);
    _pump();
    Q_EMIT controls_changed();
}

void QueueController::_upload_thread_finished(quint64 generation)
{
    if (generation != upload_generation_ || uploading_id_ == 0 || upload_job_ != JobState::Cancelling)
        return;
    _upload_cancelled();
}

void QueueController::_upload_cancelled()
{
    const int row = model_.row_of(uploading_id_);
    uploading_id_ = 0;
    upload_job_ = JobState::Idle;
    if (row < 0)
        return;
    model_.set_state(row, QueueState::Cancelled);
    window_->upload_progress->setFormat(percent_only);
    window_->upload_status->setText(tr("Upload cancelled"));
    window_->log(tr("⚠️ Upload cancelled: %1").arg(_name(row)));
    _pump();
    Q_EMIT controls_changed();
}

void QueueController::_finish()
{
    running_ = false;
    look_ahead_.reset();
    const QString summary = queue_summary_text(model_.counts());
    window_->log(tr("✅ Queue finished: %1").arg(summary));
    if (!notifier_)
        notifier_ = new DesktopNotifier(this);
    notifier_->notify(tr("Queue Finished"), summary);
    _update_queue_status();
    Q_EMIT controls_changed();
}

void QueueController::cancel_current()
{
    if (compressing_id_ != 0)
        cancel_compression();
    else
        cancel_upload();
}

void QueueController::cancel_compression()
{
    if (compressing_id_ == 0 || !compression_ || compression_job_ != JobState::Running)
        return;
    compression_job_ = JobState::Cancelling;
    Q_EMIT controls_changed();
    compression_->cancel();
}

void QueueController::cancel_upload()
{
    if (uploading_id_ == 0 || upload_job_ != JobState::Running)
        return;
    upload_job_ = JobState::Cancelling;
    Q_EMIT controls_changed();
    // While the destination is still being read there is no worker yet: its arrival ends it.
    if (upload_ && upload_->isRunning())
        upload_->cancel();
}

void QueueController::_cancel_row(int row)
{
    if (row < 0 || row >= model_.size())
        return;
    const quint64 id = model_.item(row).id;
    if (id == compressing_id_)
        cancel_compression();
    else if (id == uploading_id_)
        cancel_upload();
}

void QueueController::stop()
{
    // Both are told first, so they wind down together.
    if (compression_) {
        QObject::disconnect(&compression_->signals, nullptr, nullptr, nullptr);
        compression_->cancel();
    }
    if (upload_) {
        QObject::disconnect(&upload_->signals, nullptr, nullptr, nullptr);
        QObject::disconnect(upload_, &QThread::finished, this, nullptr);
        upload_->cancel();
    }
    // A thread stuck in a call it cannot leave must not hold the window: it is let go, never deleted.
    const auto wait_or_let_go = [](auto *&worker) {
        if (worker && !worker->wait(stop_wait_ms)) {
            stray_threads::adopt(worker);
            worker = nullptr;
        }
    };
    look_ahead_.reset();
    wait_or_let_go(compression_);
    wait_or_let_go(upload_);
    running_ = false;
    compressing_id_ = 0;
    uploading_id_ = 0;
    ++upload_generation_; // a destination still being read is no longer wanted
    compression_job_ = JobState::Idle;
    upload_job_ = JobState::Idle;
}

void QueueController::_remove_rows(const QVector<int> &rows)
{
    if (model_.remove_waiting(rows)) {
        _update_panel();
        _update_queue_status();
        Q_EMIT controls_changed();
        // Everything left may have been done already.
        _pump();
    }
}

void QueueController::_move_row(int row, int delta)
{
    if (model_.move_waiting(row, delta))
        _probe_ahead();
}

void QueueController::_hold_saves()
{
    ++save_holds_;
}

void QueueController::_release_saves()
{
    if (--save_holds_ > 0 || !save_due_)
        return;
    save_due_ = false;
    _save();
}

void QueueController::_save()
{
    if (save_holds_ > 0) {
        save_due_ = true;
        return;
    }
    // An empty queue leaves no file: nothing to offer at the next start.
    if (model_.size() == 0) {
        QFile::remove(queue_path_);
        return;
    }
    const QString error = save_queue_file(queue_path_, model_.items());
    if (!error.isEmpty())
        window_->log(tr("❌ Error saving the queue: %1").arg(error));
}

void QueueController::_update_panel()
{
    panel_->setVisible(has_queue());
}

void QueueController::_update_queue_status()
{
    int done = 0;
    double waiting_bytes = 0.0;
    for (const QueueItem &item : model_.items()) {
        if (queue_state_final(item.state) || (!upload_each() && item.state == QueueState::Compressed))
            ++done;
        else if (item.state == QueueState::Waiting)
            waiting_bytes += static_cast<double>(item.size_bytes);
    }
    std::optional<double> seconds;
    if (running_) {
        QueuePace pace;
        pace.finished_bytes = finished_bytes_;
        pace.finished_seconds = finished_seconds_;
        pace.waiting_bytes = waiting_bytes;
        const int row = model_.row_of(compressing_id_);
        if (row >= 0) {
            pace.current_bytes = static_cast<double>(model_.item(row).size_bytes);
            pace.current_seconds = static_cast<double>(compression_clock_.elapsed()) / 1000.0;
            if (!compress_samples_.isEmpty() && compress_total_ > 0)
                pace.current_fraction = compress_samples_.last().done / compress_total_;
        }
        seconds = queue_seconds_left(pace);
        // Only an upload left: its own estimate.
        if (row < 0 && waiting_bytes == 0.0 && uploading_id_ != 0)
            seconds = estimate_seconds_left(upload_samples_, upload_total_);
    }
    queue_status->setText(queue_status_text(done, model_.size(), seconds));
}
