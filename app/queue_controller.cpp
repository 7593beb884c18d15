#include "app/queue_controller.h"

#include "app/app_session.h"
#include "app/desktop_notifier.h"
#include "app/intake_worker.h"
#include "app/job_runner.h"
#include "app/message_boxes.h"
#include "app/queue_file.h"
#include "app/queue_options.h"
#include "app/queue_panel.h"
#include "app/queue_progress.h"
#include "app/queue_view.h"
#include "app/show_in_folder.h"
#include "app/video_intake.h"
#include "common/size_format.h"
#include "common/stray_threads.h"
#include "compression/compression_report.h"
#include "compression/ffmpeg_locator.h"
#include "compression/ffmpeg_output.h"
#include "compression/output_record.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

namespace {
// While the single video's upload runs, the queue's next upload waits; it looks again this often.
constexpr int upload_retry_ms = 500;
// How long quitting waits for the intake's thread on the GUI thread.
constexpr int stop_wait_ms = 2000;
} // namespace

QueueController::QueueController(JobRunner *runner, std::function<void(JobRunner::CompressionJob &)> fit_under,
                                 QWidget *parent)
    : QObject(parent), runner_(runner), fit_under_(std::move(fit_under)), queue_path_(queue_file_path()),
      options_path_(queue_options_path()), output_record_path_(default_output_record_path())
{
    model_.set_output_record(output_record_path_);
    intake_ = new IntakeWorker(); // deleted as the workers are, never while it runs
    connect(intake_, &IntakeWorker::ready, this, &QueueController::_took_in);
    QString options_problem;
    panel_ = new QueuePanel(&model_, read_upload_each(options_path_, &options_problem), parent);
    if (!options_problem.isEmpty()) // said once the log is connected
        QTimer::singleShot(
            0, this, [this, options_problem] { Q_EMIT log_line(QStringLiteral("⚠️ %1").arg(options_problem)); });
    connect(panel_->auto_upload_check, &QCheckBox::toggled, this, [this](bool on) {
        const QString error = write_upload_each(options_path_, on);
        if (!error.isEmpty())
            Q_EMIT log_line(tr("❌ Error saving the queue's options: %1").arg(error));
        // Results already waiting go up now, when the queue runs.
        _pump();
        Q_EMIT controls_changed();
    });
    connect(&model_, &QueueModel::changed, this, &QueueController::_save);
    // Shown while it lists anything, finished rows included.
    connect(&model_, &QAbstractItemModel::rowsInserted, this, &QueueController::_update_panel);
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, &QueueController::_update_panel);
    connect(&model_, &QAbstractItemModel::modelReset, this, &QueueController::_update_panel);
    connect(panel_->queue_view, &QueueView::remove_requested, this, &QueueController::_remove_rows);
    connect(panel_->queue_view, &QueueView::move_requested, this, &QueueController::_move_row);
    connect(panel_->queue_view, &QueueView::cancel_requested, this, &QueueController::_cancel_row);
    connect(panel_->queue_view, &QueueView::retry_requested, this, &QueueController::_retry_row);
    connect(panel_->queue_view, &QueueView::copy_link_requested, this, &QueueController::_copy_link);
    connect(panel_->queue_view, &QueueView::show_in_folder_requested, this, &QueueController::_show_in_folder);
    connect(panel_->queue_view, &QueueView::clear_finished_requested, this, &QueueController::_clear_finished);
    connect(runner_, &JobRunner::compression_progress, this, &QueueController::_compression_progress);
    connect(runner_, &JobRunner::compression_ended, this, &QueueController::_compression_ended);
    // The runner logs the line; the row keeps it for its tooltip.
    connect(runner_, &JobRunner::quality_measured, this, [this](quint64 id, const QString &line) {
        const int row = id == 0 ? -1 : model_.row_of(id);
        if (row >= 0)
            model_.set_quality(row, line);
    });
    connect(runner_, &JobRunner::upload_progress, this, &QueueController::_upload_progress);
    connect(runner_, &JobRunner::upload_ended, this, &QueueController::_upload_ended);
    connect(runner_, &JobRunner::upload_body_sent, this, [this](quint64 id) {
        const int row = id != 0 && id == uploading_id_ ? model_.row_of(id) : -1;
        if (row >= 0)
            model_.set_body_sent(row);
    });
}

QueueController::~QueueController()
{
    // stop() has run while the window existed: the intake has ended (or was let go, and is null).
    delete intake_;
}

JobState QueueController::compression_job() const
{
    return runner_->compression_id() != 0 ? runner_->compression_state() : JobState::Idle;
}

JobState QueueController::upload_job() const
{
    return runner_->upload_id() != 0 ? runner_->upload_state() : JobState::Idle;
}

bool QueueController::upload_each() const
{
    return panel_->auto_upload_check->isChecked();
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
    // Judged by its first bytes only, which cost no probe: an unknown kind is FFmpeg's to try,
    // and a missing file load_file's to report.
    const QFileInfo single(paths.first());
    if (!pending && paths.size() == 1 && !single.isDir() &&
        (!single.exists() || video_content_kind(paths.first()) != ContentKind::NotVideo)) {
        _load_single(paths.first());
        return;
    }
    // A folder, or a file only a probe can judge, is read off the GUI thread; loose files
    // of a known kind at once. Requests keep their order either way.
    if (intake_ && (intake_->busy() || !intake_is_quick(paths)))
        intake_->add(paths);
    else
        _took_in(expand_intake(paths, {}));
}

void QueueController::_took_in(const Intake &intake)
{
    const bool pending = running_ || left() > 0;
    for (const QString &folder : intake.empty_folders)
        Q_EMIT log_line(tr("⚠️ No videos in %1").arg(QDir::toNativeSeparators(folder)));
    if (intake.skipped > 0)
        Q_EMIT log_line(intake.skipped == 1 ? tr("⚠️ Skipped 1 file that is not a video")
                                            : tr("⚠️ Skipped %1 files that are not videos").arg(intake.skipped));
    if (intake.videos.isEmpty())
        return;
    if (!pending && intake.videos.size() == 1) {
        _load_single(intake.videos.first());
        return;
    }
    // A new queue replaces a finished one (a single video leaves it listed).
    if (!pending && model_.size() > 0) {
        Q_EMIT log_line(model_.size() == 1
                            ? tr("📁 The finished queue of 1 video was replaced by the new one")
                            : tr("📁 The finished queue of %1 videos was replaced by the new one").arg(model_.size()));
        model_.clear();
    }
    const QueueModel::Added added = model_.add_videos(intake.videos);
    for (int row : added.numbered) {
        Q_EMIT log_line(tr("⚠️ %1 shares its name with another video: it is saved as %2")
                            .arg(_name(row), QFileInfo(model_.item(row).output_path).fileName()));
    }
    for (int row : added.beside_other) {
        const QString output = model_.item(row).output_path;
        Q_EMIT log_line(tr("⚠️ %1 was not made from %2 and is kept: the new one is saved as %3")
                            .arg(QFileInfo(compressed_output_path(model_.item(row).input_path)).fileName(), _name(row),
                                 QFileInfo(output).fileName()));
    }
    if (added.duplicates > 0)
        Q_EMIT log_line(added.duplicates == 1
                            ? tr("⚠️ Skipped 1 video already in the queue")
                            : tr("⚠️ Skipped %1 videos already in the queue").arg(added.duplicates));
    if (added.added > 0) {
        qint64 bytes = 0;
        for (int row = model_.size() - added.added; row < model_.size(); ++row)
            bytes += model_.item(row).size_bytes;
        const QString megabytes = fixed(to_megabytes(bytes), 2);
        Q_EMIT log_line(added.added == 1
                            ? tr("📁 Queued 1 video (%1 MB)").arg(megabytes)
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
    // Nothing of the queue is left to run: its finished rows stay listed (their links, their
    // folders) until Clear Finished, and Compress takes the single video.
    Q_EMIT single_file(path);
    Q_EMIT controls_changed();
}

void QueueController::start_up(const QStringList &paths)
{
    QueueFileRead read = read_queue_file(queue_path_);
    if (!read.problem.isEmpty())
        Q_EMIT log_line(tr("⚠️ The saved queue could not be read (%1); it was set aside as %2.bad")
                            .arg(read.problem, QFileInfo(queue_path_).fileName()));
    // What was running when the app ended starts again; nothing finished is redone, and
    // nothing that may have reached the server is sent again unasked.
    QStringList interrupted;
    for (QueueItem &item : read.items) {
        if (resume_item(&item))
            interrupted.append(QFileInfo(item.output_path).fileName());
    }
    int n = 0;
    QStringList names;
    for (const QueueItem &item : qAsConst(read.items)) {
        if (item.state == QueueState::Waiting || (upload_each() && item.state == QueueState::Compressed)) {
            ++n;
            names.append(QFileInfo(item.input_path).fileName());
        }
    }
    bool resume = false;
    if (n > 0) {
        const QString text = n == 1 ? tr("Resume the 1 video left from last time?")
                                    : tr("Resume the %1 videos left from last time?").arg(n);
        // Enter keeps the work: throwing a queue away takes a deliberate click.
        resume =
            ask_question(panel_->window(), tr("Resume Queue"), text + QStringLiteral("\n\n") + first_names_text(names),
                         tr("Resume"), tr("Discard"), true);
    }
    if (resume) {
        model_.replace_all(read.items);
        Q_EMIT log_line(n == 1 ? tr("📁 Resuming 1 video left from last time")
                               : tr("📁 Resuming %1 videos left from last time").arg(n));
        _update_panel();
        Q_EMIT controls_changed();
    } else if (n == 0 && !interrupted.isEmpty()) {
        // Nothing to run, but the user must see these, with Retry at hand.
        model_.replace_all(read.items);
        _update_panel();
        Q_EMIT controls_changed();
    } else if (!read.items.isEmpty()) {
        QFile::remove(queue_path_);
    }
    if (model_.size() > 0) {
        for (const QString &name : qAsConst(interrupted))
            Q_EMIT log_line(tr("⚠️ Upload of %1 %2").arg(name, interrupted_upload_reason()));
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
    std::optional<JobNotice> refusal = upload_each() ? runner_->check_upload_target() : std::nullopt;
    if (!refusal)
        refusal = runner_->check_ffmpeg(&ffmpeg_);
    if (refusal) {
        Q_EMIT refused(*refusal);
        return;
    }
    running_ = true;
    runner_->begin_run();
    finished_bytes_ = 0.0;
    finished_seconds_ = 0.0;
    const QString preset = runner_->session()->preset_key();
    Q_EMIT log_line(tr("🔥 Starting EXTREME compression - %1 mode...").arg(preset));
    Q_EMIT log_line(tr("⚠️ This will significantly reduce quality for maximum compression!"));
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
            // The single video's upload may still run: one upload at a time.
            if (runner_->upload_busy()) {
                _wait_and_pump();
            } else {
                uploading_id_ = model_.item(row).id;
                model_.set_state(row, QueueState::Uploading);
                runner_->start_upload({uploading_id_, model_.item(row).output_path, QString()});
            }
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
    running_preset_ = runner_->session()->preset_key();
    JobRunner::CompressionJob job;
    job.id = item.id;
    job.input = item.input_path;
    job.output = item.output_path;
    job.preset = running_preset_;
    job.ffmpeg = ffmpeg_;
    // Fit under applies to every video of the queue, as chosen when each one starts.
    if (fit_under_)
        fit_under_(job);
    // A part saved with the item (a resumed command-line run's) stays that item's.
    if (item.keep.is_set())
        job.trim = item.keep;
    job.known_source = look_ahead_.take(item.id, item.input_path);
    // Said before the encode, as for a single video; the queue goes on with the next.
    if (const std::optional<JobNotice> refusal = runner_->check_output(job)) {
        model_.set_failed(row, refusal->text);
        Q_EMIT log_line(QStringLiteral("❌ %1").arg(refusal->text));
        QTimer::singleShot(0, this, &QueueController::_pump);
        return;
    }
    job.output_record_path = output_record_path_;
    job.position = row;
    job.count = model_.size();
    compressing_id_ = item.id;
    model_.set_state(row, QueueState::Compressing);
    runner_->start_compression(job);
    Q_EMIT controls_changed();
}

void QueueController::_compression_progress(int value)
{
    const int row = model_.row_of(compressing_id_);
    if (row < 0 || runner_->compression_id() != compressing_id_)
        return;
    model_.set_percent(row, value);
    _update_queue_status();
}

void QueueController::_compression_ended(quint64 id, JobState state, const QString &detail)
{
    if (id == 0 || id != compressing_id_)
        return;
    const int row = model_.row_of(compressing_id_);
    compressing_id_ = 0;
    if (row < 0)
        return;
    _hold_saves();
    const QueueItem &item = model_.item(row);
    if (state == JobState::Done) {
        finished_bytes_ += static_cast<double>(item.size_bytes);
        finished_seconds_ += runner_->compression_samples().elapsed_s();
        model_.set_compressed(row,
                              summarize_compression(QFileInfo(item.input_path).size(), QFileInfo(detail).size()).ratio);
    } else if (state == JobState::Failed) {
        model_.set_failed(row, detail);
    } else {
        model_.set_state(row, QueueState::Cancelled);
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

void QueueController::_upload_progress(int value)
{
    const int row = model_.row_of(uploading_id_);
    if (row < 0 || runner_->upload_id() != uploading_id_)
        return;
    model_.set_percent(row, value);
}

void QueueController::_upload_ended(quint64 id, JobState state, const QString &detail)
{
    if (id == 0 || id != uploading_id_)
        return;
    const int row = model_.row_of(uploading_id_);
    uploading_id_ = 0;
    if (row < 0)
        return;
    if (state == JobState::Done)
        model_.set_uploaded(row, detail);
    else if (state == JobState::Failed)
        model_.set_failed(row, detail);
    else
        model_.set_state(row, QueueState::Cancelled);
    _pump();
    Q_EMIT controls_changed();
}

void QueueController::_finish()
{
    running_ = false;
    look_ahead_.reset();
    const QueueCounts counts = model_.counts();
    const QString summary = queue_summary_text(counts);
    // A failure must not hide behind a tick.
    Q_EMIT log_line(counts.failed > 0 ? tr("⚠️ Queue finished: %1").arg(summary)
                                      : tr("✅ Queue finished: %1").arg(summary));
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
    if (compressing_id_ != 0 && runner_->compression_id() == compressing_id_)
        runner_->cancel_compression();
}

void QueueController::cancel_upload()
{
    if (uploading_id_ != 0 && runner_->upload_id() == uploading_id_)
        runner_->cancel_upload();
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

void QueueController::_retry_row(int row)
{
    if (!model_.retry(row))
        return;
    // Once the queue has ended, a retry runs it again.
    if (running_)
        _pump();
    else
        start();
    _update_queue_status();
    Q_EMIT controls_changed();
}

void QueueController::_copy_link(int row)
{
    if (row < 0 || row >= model_.size() || model_.item(row).link.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(model_.item(row).link);
    Q_EMIT log_line(tr("📋 Link copied: %1").arg(model_.item(row).link));
}

void QueueController::_show_in_folder(int row)
{
    if (row < 0 || row >= model_.size())
        return;
    // The result once there is one, else the video itself.
    const QueueItem &item = model_.item(row);
    show_in_folder(QFileInfo::exists(item.output_path) ? item.output_path : item.input_path, panel_->window());
}

void QueueController::_clear_finished()
{
    if (!model_.remove_finished(upload_each()))
        return;
    _update_panel();
    _update_queue_status();
    Q_EMIT controls_changed();
}

void QueueController::stop()
{
    look_ahead_.reset();
    // Told first, so it winds down beside the runner's jobs.
    if (intake_) {
        QObject::disconnect(intake_, nullptr, this, nullptr);
        intake_->cancel();
    }
    // The runner's jobs may be the queue's: they end with it.
    runner_->stop();
    // A folder read stuck on a dead mount must not hold the window: it is let go, never deleted.
    if (intake_ && !intake_->wait(stop_wait_ms)) {
        stray_threads::adopt(intake_);
        intake_ = nullptr;
    }
    running_ = false;
    compressing_id_ = 0;
    uploading_id_ = 0;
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
        Q_EMIT log_line(tr("❌ Error saving the queue: %1").arg(error));
}

void QueueController::_update_panel()
{
    panel_->setVisible(model_.size() > 0);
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
            pace.current_seconds = runner_->compression_samples().elapsed_s();
            if (const std::optional<double> fraction = runner_->compression_samples().fraction())
                pace.current_fraction = *fraction;
        }
        seconds = queue_seconds_left(pace);
        // Only an upload left: its own estimate.
        if (row < 0 && waiting_bytes == 0.0 && uploading_id_ != 0)
            seconds = estimate_seconds_left(runner_->upload_samples().samples(), runner_->upload_samples().total());
    }
    panel_->queue_status->setText(queue_status_text(done, model_.size(), seconds));
}
