#include "app/single_video_flow.h"

#include "app/app_session.h"
#include "app/compression_panel.h"
#include "app/fit_under_row.h"
#include "app/job_notice.h"
#include "app/keep_row.h"
#include "app/message_boxes.h"
#include "app/queue_controller.h"
#include "app/queue_model.h"
#include "app/show_in_folder.h"
#include "app/source_lookup.h"
#include "common/preset_names.h"
#include "common/size_format.h"
#include "common/stray_threads.h"
#include "compression/compression_report.h"
#include "compression/fit_report.h"
#include "compression/fit_source.h"
#include "compression/output_record.h"
#include "upload/upload_worker.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

namespace {
// How long closing the window waits for a lookup; one stuck past it is let go.
constexpr int lookup_wait_ms = 2000;

BoxContent box_for(const JobNotice &notice)
{
    BoxContent box;
    box.icon = notice.kind == JobNotice::Kind::Critical  ? QMessageBox::Critical
               : notice.kind == JobNotice::Kind::Warning ? QMessageBox::Warning
                                                         : QMessageBox::Information;
    box.title = notice.title;
    box.text = notice.text;
    box.informative = notice.informative;
    box.actions = notice.actions;
    return box;
}
} // namespace

SingleVideoFlow::SingleVideoFlow(AppSession *session, JobRunner *runner, QWidget *window)
    : QObject(window), session_(session), runner_(runner), window_(window)
{}

SingleVideoFlow::~SingleVideoFlow()
{
    for (SourceLookup *lookup : qAsConst(lookups_))
        lookup->is_cancelled = true;
    for (SourceLookup *lookup : qAsConst(lookups_)) {
        lookup->disconnect(this);
        if (lookup->wait(lookup_wait_ms))
            delete lookup;
        else
            stray_threads::adopt(lookup);
    }
}

void SingleVideoFlow::attach(QueueController *queue, CompressionPanel *compression_panel, QLabel *file_label)
{
    queue_ = queue;
    compression_panel_ = compression_panel;
    file_label_ = file_label;
    // After the panels' and the queue's: the outcome reaches them first.
    connect(runner_, &JobRunner::compression_ended, this, &SingleVideoFlow::_compression_ended);
}

void SingleVideoFlow::load_file(const QString &file_path)
{
    const QFileInfo info(file_path);
    if (file_path.isEmpty() || !info.exists()) {
        Q_EMIT log_line(tr("❌ Error: File does not exist"));
        return;
    }
    // A finished or failed job's bar and line belong to its own input, not to a new one.
    const bool other_input = compressed_source_.isEmpty() || QFileInfo(compressed_source_) != info;
    if (!job_active(compression_state()) && other_input && compression_state() != JobState::Idle) {
        runner_->clear_compression_outcome();
        compression_panel_->compress_progress->setValue(0);
        compression_panel_->compress_status->clear();
    }
    // A part to keep was chosen for the video it was set on.
    if (input_file.isEmpty() || QFileInfo(input_file) != info)
        compression_panel_->fit_under_row->keep_row->clear();
    input_file = file_path;
    _look_up();
    const FileEstimate estimate = _show_input_size();
    Q_EMIT controls_changed();
    Q_EMIT log_line(loaded_log_text(info.fileName(), estimate));
    const double fit_mb = compression_panel_->fit_under_limit_mb();
    Q_EMIT log_line(fit_mb > 0.0 ? fit_target_log_text(fit_mb) : target_log_text(estimate));
}

void SingleVideoFlow::refresh_input_size()
{
    _look_up();
    show_file_label();
}

void SingleVideoFlow::show_file_label()
{
    if (queue_->has_queue()) {
        // The single video's line would speak of a file the queue does not hold.
        const QueueModel *model = queue_->model();
        qint64 bytes = 0;
        for (const QueueItem &item : model->items())
            bytes += item.size_bytes;
        const QString megabytes = fixed(to_megabytes(bytes), 1);
        file_label_->setText(model->size() == 1 ? tr("1 video, %1 MB").arg(megabytes)
                                                : tr("%1 videos, %2 MB").arg(model->size()).arg(megabytes));
    } else if (!input_file.isEmpty() && QFileInfo::exists(input_file)) {
        _show_input_size();
    } else if (input_file.isEmpty()) {
        file_label_->setText(tr("No file selected"));
    }
}

FileEstimate SingleVideoFlow::_show_input_size()
{
    const QFileInfo info(input_file);
    // Over a part to keep, once the probe has told the video's length.
    const std::optional<SourceInfo> source = _known_source();
    const FileEstimate estimate =
        estimate_file(info.size(), session_->preset_key(),
                      kept_share(compression_panel_->fit_under_row->trim(), source ? source->duration : 0.0));
    if (queue_->has_queue())
        return estimate;
    JobRunner::CompressionJob job;
    job.input = input_file;
    fill_fit_under(job);
    job.known_source = source;
    if (job.fit_under_mb <= 0.0) {
        file_label_->setText(file_label_text(info.fileName(), estimate));
    } else if (const std::optional<JobNotice> refusal = runner_->check_fit(job)) {
        file_label_->setText(fit_refused_file_label_text(
            info.fileName(), estimate,
            fit_cannot_fit_text(job.fit_under_mb, fit_limit_bytes(refusal->least_limit_mb))));
    } else {
        file_label_->setText(fit_file_label_text(info.fileName(), estimate, job.fit_under_mb));
    }
    return estimate;
}

void SingleVideoFlow::_look_up()
{
    // The estimate over a kept part and Fit under's plan need the source before the encode.
    if (input_file.isEmpty() || !QFileInfo(input_file).isFile())
        return;
    // Asked again only when the file has changed: a probe that failed would fail again,
    // and the encode then probes for itself.
    if (looked_up_path_ == input_file && FileStamp::of(input_file) == looked_up_stamp_)
        return;
    for (SourceLookup *old : qAsConst(lookups_))
        old->is_cancelled = true;
    // A COMPRESS that waited for another file's answer is not this one's.
    if (looked_up_path_ != input_file)
        start_pending_ = false;
    looked_up_path_ = input_file;
    looked_up_.reset();
    lookup_done_ = false;
    auto *lookup = new SourceLookup(input_file);
    looked_up_stamp_ = lookup->stamp;
    lookups_.append(lookup);
    connect(lookup, &QThread::finished, this, [this, lookup] { _lookup_ended(lookup); });
    lookup->start();
}

void SingleVideoFlow::_lookup_ended(SourceLookup *lookup)
{
    lookups_.removeOne(lookup);
    const bool current = !lookup->is_cancelled && lookup->path == looked_up_path_;
    if (current) {
        lookup_done_ = true;
        if (lookup->found.duration > 0.0 && FileStamp::of(lookup->path) == lookup->stamp)
            looked_up_ = lookup->found;
    }
    lookup->deleteLater();
    if (!current)
        return;
    if (lookup->path == input_file)
        show_file_label();
    if (start_pending_) {
        start_pending_ = false;
        if (lookup->path == input_file)
            start_compression();
    }
}

std::optional<SourceInfo> SingleVideoFlow::_known_source() const
{
    if (!looked_up_ || looked_up_path_ != input_file || FileStamp::of(input_file) != looked_up_stamp_)
        return std::nullopt;
    return looked_up_;
}

void SingleVideoFlow::_clear_single_outcome()
{
    runner_->clear_compression_outcome();
    runner_->clear_upload_outcome();
    compression_panel_->compress_progress->setValue(0);
    compression_panel_->compress_status->clear();
}

void SingleVideoFlow::fill_fit_under(JobRunner::CompressionJob &job) const
{
    job.fit_under_mb = compression_panel_->fit_under_limit_mb();
    job.trim = compression_panel_->fit_under_row->trim();
}

JobState SingleVideoFlow::compression_state() const
{
    return runner_->compression_id() == 0 ? runner_->compression_state() : JobState::Idle;
}

JobState SingleVideoFlow::upload_state() const
{
    return runner_->upload_id() == 0 ? runner_->upload_state() : JobState::Idle;
}

WindowState SingleVideoFlow::window_state() const
{
    WindowState state;
    state.compression = compression_state();
    state.upload = upload_state();
    state.has_input = !input_file.isEmpty();
    state.upload_unlocked = upload_unlocked_;
    state.chosen_level = preset_display_name(session_->preset_key());
    state.running_level = preset_display_name(running_preset_);
    state.destination = session_->upload_target_name();
    state.queue_shown = queue_->has_queue();
    state.queue_running = queue_->running();
    state.queue_ready = queue_->can_start();
    state.queue_compression = queue_->compression_job();
    state.queue_upload = queue_->upload_job();
    if (job_active(state.queue_compression))
        state.running_level = preset_display_name(queue_->running_preset());
    if (!compressed_file.isEmpty()) {
        state.output_name = QFileInfo(compressed_file).fileName();
        if (!compressed_source_.isEmpty() && QFileInfo(compressed_source_) != QFileInfo(input_file))
            state.output_source = QFileInfo(compressed_source_).fileName();
    }
    return state;
}

QString SingleVideoFlow::show_notice(const JobNotice &notice, bool wait)
{
    if (wait)
        return show_message_box(window_, box_for(notice));
    post_message_box(window_, box_for(notice), [this, notice](const QString &action) {
        FitUnderRow *fit_under = compression_panel_->fit_under_row;
        if (action == JobRunner::show_in_folder_action())
            show_in_folder(notice.subject, window_);
        else if (action == JobRunner::other_folder_action() && _choose_output_folder(notice.subject) &&
                 input_file == notice.subject)
            start_compression();
        else if (action == JobRunner::keep_part_action())
            fit_under->keep_row->set_trim(notice.keep_part.from, notice.keep_part.to);
        else if (notice.least_limit_mb > 0.0 && action == JobRunner::use_limit_action(notice.least_limit_mb))
            fit_under->set_limit(notice.least_limit_mb);
    });
    return QString();
}

void SingleVideoFlow::start_compression()
{
    // With videos queued, Compress runs the queue, after a single job still running.
    if (queue_->has_queue()) {
        if (job_active(compression_state()) || job_active(upload_state())) {
            show_message_box(window_, QMessageBox::Warning, tr("Job Running"),
                             tr("A job is still running. Please wait until it has finished."));
            return;
        }
        // The single video's lines and outcomes would read as the queue's.
        _clear_single_outcome();
        queue_->start();
        Q_EMIT controls_changed();
        return;
    }
    if (input_file.isEmpty())
        return;
    // A second encode would replace the running worker and could write the same file.
    if (job_active(runner_->compression_state())) {
        show_message_box(window_, QMessageBox::Warning, tr("Compression Running"),
                         tr("A compression is already running. Please wait until it has finished."));
        return;
    }
    const QString output = _output_path_for(input_file);
    const UploadWorker *upload_worker = runner_->upload_worker;
    if (job_active(upload_state()) && upload_worker && QFileInfo(upload_worker->file_path) == QFileInfo(output)) {
        show_message_box(window_, QMessageBox::Warning, tr("Upload Running"),
                         tr("This video's compressed file is being uploaded. Please wait until the "
                            "upload has finished."));
        return;
    }
    const QString preset = session_->preset_key();
    JobRunner::CompressionJob job;
    job.input = input_file;
    job.output = output;
    job.preset = preset;
    fill_fit_under(job);
    job.known_source = _known_source();
    if (const std::optional<JobNotice> refusal = runner_->check_output(job)) {
        Q_EMIT log_line(QStringLiteral("❌ %1").arg(refusal->text));
        if (show_notice(*refusal, true) == JobRunner::other_folder_action() && _choose_output_folder(input_file))
            start_compression();
        return;
    }
    if (const std::optional<JobNotice> refusal = runner_->check_ffmpeg(&job.ffmpeg)) {
        show_notice(*refusal, true);
        return;
    }
    // A limit the planner refuses is said before anything starts: the probe runs first.
    if (job.fit_under_mb > 0.0) {
        _look_up();
        if (looked_up_path_ == input_file && !lookup_done_) {
            start_pending_ = true;
            Q_EMIT log_line(tr("📊 Reading %1 before the encode…").arg(QFileInfo(input_file).fileName()));
            return;
        }
        if (const std::optional<JobNotice> refusal = runner_->check_fit(job)) {
            Q_EMIT log_line(tr("❌ Compression error: %1").arg(refusal->text));
            if (!refusal->informative.isEmpty())
                Q_EMIT log_line(refusal->informative);
            show_notice(*refusal, false);
            return;
        }
    }
    previous_output_ = {compressed_file, compressed_source_, compressed_file_complete_, upload_unlocked_};
    compressed_file = output;
    compressed_source_ = input_file;
    compressed_file_complete_ = false;
    running_preset_ = preset;
    job.output_record_path = default_output_record_path();
    runner_->start_compression(job);
}

void SingleVideoFlow::_compression_ended(quint64 id, JobState state, const QString &detail)
{
    if (id != 0)
        return;
    if (state == JobState::Done) {
        compressed_file_complete_ = (detail == compressed_file);
        upload_unlocked_ = true;
    } else if (state == JobState::Failed) {
        compressed_file_complete_ = false;
    } else {
        // The cancelled encode left nothing behind, so an earlier complete output is still the one to send.
        compressed_file = previous_output_.file;
        compressed_source_ = previous_output_.source;
        compressed_file_complete_ = previous_output_.complete;
        upload_unlocked_ = previous_output_.complete;
    }
}

void SingleVideoFlow::start_upload()
{
    // Never send a file that an encode is still writing or that a failed encode left behind.
    if (compressed_file.isEmpty() || !compressed_file_complete_ || !QFileInfo::exists(compressed_file)) {
        show_message_box(window_, QMessageBox::Warning, tr("No File"), tr("Please compress a video first."));
        return;
    }
    if (job_active(runner_->upload_state())) {
        show_message_box(window_, QMessageBox::Warning, tr("Upload Running"),
                         tr("An upload is already running. Please wait until it has finished."));
        return;
    }
    if (const std::optional<JobNotice> refusal = runner_->check_upload_target()) {
        show_notice(*refusal, true);
        Q_EMIT settings_wanted();
        return;
    }
    if (!_confirm_other_source())
        return;
    runner_->start_upload({0, compressed_file, window_state().output_source});
}

bool SingleVideoFlow::_confirm_other_source() const
{
    const QString source = window_state().output_source;
    if (source.isEmpty())
        return true;
    const QString text = tr("%1 has not been compressed. Upload %2 (made from %3) instead?")
                             .arg(QFileInfo(input_file).fileName(), QFileInfo(compressed_file).fileName(), source);
    return ask_question(window_, tr("Upload Another Video?"), text, tr("Upload It"), tr("Cancel"));
}

QString SingleVideoFlow::_output_path_for(const QString &input) const
{
    const QString beside = compressed_output_path(input);
    const QString plain = output_folder_.isEmpty() || input != output_folder_input_
                              ? beside
                              : QDir(output_folder_).filePath(QFileInfo(beside).fileName());
    // A file there that this app did not make from this input is kept: the new one gets a "(2)".
    return choose_output_path(read_output_record(default_output_record_path()), plain, input);
}

bool SingleVideoFlow::_choose_output_folder(const QString &input)
{
    const QString folder =
        QFileDialog::getExistingDirectory(window_, tr("Choose a Folder for the Output"), QDir::homePath());
    if (folder.isEmpty())
        return false;
    output_folder_ = folder;
    output_folder_input_ = input;
    Q_EMIT log_line(
        tr("📁 Output folder for %1: %2").arg(QFileInfo(input).fileName(), QDir::toNativeSeparators(folder)));
    return true;
}
