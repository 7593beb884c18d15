#include "app/job_runner.h"

#include "app/app_session.h"
#include "app/file_estimate.h"
#include "app/output_folder_check.h"
#include "app/quality_check.h"
#include "common/preset_names.h"
#include "common/size_format.h"
#include "common/stray_threads.h"
#include "compression/compression_report.h"
#include "compression/compression_worker.h"
#include "compression/ffmpeg_locator.h"
#include "compression/fit_planner.h"
#include "compression/fit_report.h"
#include "compression/fit_source.h"
#include "settings/destination_catalog.h"
#include "settings/token_loader.h"
#include "settings/token_wait.h"
#include "upload/token_in_clear.h"
#include "upload/upload_texts.h"
#include "upload/upload_worker.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
const QString url_key = QStringLiteral("server_url");
const QString token_key = QStringLiteral("auth_token");
// The stored token arrives after start-up; an upload waits this long for it at most.
constexpr int token_wait_ms = 60 * 1000;
// How long quitting waits for each job's thread on the GUI thread.
constexpr int stop_wait_ms = 2000;

// FFmpeg's words for an output folder that cannot take the file.
QString folder_failure_line(const QStringList &messages)
{
    for (const QString &line : messages) {
        if (line.contains(QLatin1String("No space left on device")) ||
            line.contains(QLatin1String("Read-only file system")) || line.contains(QLatin1String("Permission denied")))
            return line;
    }
    return QString();
}
} // namespace

JobRunner::JobRunner(AppSession *session, QObject *parent) : QObject(parent), session_(session)
{
    token_wait_ = new TokenWait(session_->token_loader(), this);
    quality_check_ = new QualityCheck(this);
    connect(token_wait_, &TokenWait::ready, this, &JobRunner::_token_ready);
    connect(token_wait_, &TokenWait::failed, this,
            [this](const QString &reason) { report_upload_error(token_failure_text(reason)); });
}

JobRunner::~JobRunner()
{
    stop();
    delete compression_worker;
    delete upload_worker;
}

QString JobRunner::show_in_folder_action()
{
    return tr("Show in Folder");
}

QString JobRunner::other_folder_action()
{
    return tr("Choose Another Folder…");
}

QString JobRunner::keep_part_action()
{
    return tr("Keep That Part");
}

QString JobRunner::use_limit_action(double limit_mb)
{
    return tr("Use %1 MB").arg(fit_limit_text(limit_mb));
}

QString JobRunner::token_failure_text(const QString &reason)
{
    const QString why = reason.isEmpty() ? tr("it failed") : reason;
    return tr("Nothing was sent: the token could not be read from the credential store (%1). "
              "Enter it again in Settings, or confirm Settings with the field empty to send none.")
        .arg(why);
}

std::optional<JobNotice> JobRunner::check_output(const CompressionJob &job) const
{
    const double kept = kept_share(job.trim, job.known_source ? job.known_source->duration : 0.0);
    double estimated_bytes = estimate_file(QFileInfo(job.input).size(), job.preset, kept).estimated_mb * 1048576.0;
    if (std::isfinite(job.fit_under_mb) && job.fit_under_mb > 0.0)
        estimated_bytes = std::min(estimated_bytes, static_cast<double>(fit_limit_bytes(job.fit_under_mb)));
    // Said before the encode, not as "FFmpeg error (code 1)" after it.
    const QString problem = output_folder_problem(QFileInfo(job.output).absolutePath(), estimated_bytes);
    if (problem.isEmpty())
        return std::nullopt;
    JobNotice refusal;
    refusal.kind = JobNotice::Kind::Warning;
    refusal.title = tr("Cannot Write the Output");
    refusal.text = problem;
    refusal.actions = QStringList{other_folder_action()};
    refusal.subject = job.input;
    return refusal;
}

std::optional<JobNotice> JobRunner::check_ffmpeg(QString *ffmpeg) const
{
    *ffmpeg = find_ffmpeg();
    if (!ffmpeg->isEmpty())
        return std::nullopt;
    JobNotice refusal;
    refusal.kind = JobNotice::Kind::Critical;
    refusal.title = tr("FFmpeg Not Found");
    refusal.text = tr("FFmpeg binary not found. Please ensure ffmpeg is in the same directory as "
                      "this app or in your system PATH.\n\nDownload FFmpeg from: "
                      "https://ffmpeg.org/download.html");
    return refusal;
}

std::optional<JobNotice> JobRunner::check_upload_target() const
{
    if (session_->upload_target_set())
        return std::nullopt;
    JobNotice refusal;
    refusal.kind = JobNotice::Kind::Warning;
    refusal.title = tr("No Server URL");
    refusal.text = tr("Please configure the server URL in Settings before uploading.");
    refusal.settings_next = true;
    return refusal;
}

QString JobRunner::_name(const QString &path) const
{
    return QFileInfo(path).fileName();
}

void JobRunner::start_compression(const CompressionJob &job)
{
    if (compression_worker) {
        compression_worker->wait(); // its outcome has been reported, so only the thread's exit remains
        delete compression_worker;
    }
    compression_job_ = job;
    compression_id_ = job.id;
    compress_samples_.restart();
    compression_worker = new CompressionWorker(job.input, job.output, job.preset, job.ffmpeg);
    compression_worker->fit_under_mb = job.fit_under_mb;
    compression_worker->trim = job.trim;
    compression_worker->known_source = job.known_source;
    compression_worker->output_record_path = job.output_record_path;
    connect(&compression_worker->signals, &WorkerSignals::progress, this, &JobRunner::compression_progress);
    connect(&compression_worker->signals, &WorkerSignals::status, this, &JobRunner::compression_status);
    connect(&compression_worker->signals, &WorkerSignals::finished, this,
            [this](const QString &output_path) { report_compression_finished(output_path, QString()); });
    connect(&compression_worker->signals, &WorkerSignals::error, this, &JobRunner::report_compression_error);
    connect(&compression_worker->signals, &WorkerSignals::notice, this, &JobRunner::log_line);
    connect(&compression_worker->signals, &WorkerSignals::sample, this,
            [this](double done, double total, double speed) { compress_samples_.add(done, total, speed); });
    compression_state_ = JobState::Running;
    Q_EMIT compression_started(job.id);
    if (job.id != 0)
        Q_EMIT compression_status(QString());
    Q_EMIT states_changed();
    compression_worker->start();

    if (job.id != 0) {
        Q_EMIT log_line(tr("🔥 Compressing %1 (%2 of %3)")
                            .arg(_name(job.input), QString::number(job.position + 1), QString::number(job.count)));
        return;
    }
    Q_EMIT log_line(tr("🔥 Starting EXTREME compression - %1 mode...").arg(job.preset));
    Q_EMIT log_line(tr("⚠️ This will significantly reduce quality for maximum compression!"));
    // A queue says this as its videos are taken in.
    const QString beside = compressed_output_path(job.input);
    if (_name(job.output) != _name(beside))
        Q_EMIT log_line(tr("⚠️ %1 was not made from %2 and is kept: the new one is saved as %3")
                            .arg(_name(beside), _name(job.input), _name(job.output)));
    if (job.fit_under_mb > 0.0) {
        const double limit = job.fit_under_mb;
        Q_EMIT log_line(tr("📊 Target: under %1 MB, in two passes").arg(fit_limit_text(limit)));
        // Never larger than the source: one that fits already gets the level, if its result fits too.
        if (QFileInfo(job.input).size() <= fit_limit_bytes(limit))
            Q_EMIT log_line(tr("✅ %1 already fits under %2 MB; the %3 level's result is kept only if it fits too")
                                .arg(_name(job.input), fit_limit_text(limit), preset_display_name(job.preset)));
    }
}

QString JobRunner::compression_bar_text(int percent) const
{
    // Plain text, never a format placeholder: only %p, %v and %m are replaced.
    return ::compression_bar_text(percent, compress_samples_.samples(), compress_samples_.total());
}

QString JobRunner::upload_bar_text(int percent) const
{
    return ::upload_bar_text(percent, upload_samples_.samples(), upload_samples_.total());
}

void JobRunner::report_compression_finished(const QString &output_path, const QString &input_if_unknown)
{
    const quint64 id = compression_id_;
    compression_state_ = JobState::Done;
    // Measure the file that was encoded, even if another one has been loaded since.
    const QString source = compression_worker ? compression_worker->input_path : input_if_unknown;
    const double fit_mb = compression_worker ? compression_worker->fit_under_mb : 0.0;
    // A kept part starts elsewhere in the source than the result: compared from 0 s both, the
    // figures would pair unrelated frames, so such a result goes unmeasured.
    const bool trimmed = compression_worker && compression_worker->trim.is_set();
    const QString ffmpeg = compression_worker && !trimmed ? compression_worker->ffmpeg_path : QString();
    const qint64 output_bytes = QFileInfo(output_path).size();
    const CompressionSummary summary = summarize_compression(QFileInfo(source).size(), output_bytes);
    const QString status = compression_status_text(summary);
    // "Saved to:" names the file only: another folder than the source's is named too.
    const QString folder_line = output_folder_line(source, output_path);
    Q_EMIT compression_status(status);
    if (id != 0) {
        Q_EMIT log_line(tr("✅ Compression complete: %1 → %2 MB (%3x compression)")
                            .arg(_name(output_path), fixed(summary.compressed_mb, 2), fixed(summary.ratio, 1)));
        if (fit_mb > 0.0)
            Q_EMIT log_line(QStringLiteral("✅ ") + fit_result_line(output_bytes, fit_mb));
        if (!folder_line.isEmpty())
            Q_EMIT log_line(folder_line);
        Q_EMIT compression_ended(id, JobState::Done, output_path);
        Q_EMIT states_changed();
        _measure_quality(id, source, output_path, ffmpeg);
        return;
    }
    Q_EMIT log_line(compression_log_text(summary));
    JobNotice box;
    box.title = tr("Compression Complete!");
    box.text = compression_dialog_text(summary, _name(output_path));
    box.actions = QStringList{show_in_folder_action()};
    box.subject = output_path;
    if (fit_mb > 0.0) {
        // The limit's headline, and the bytes as the file has them; the log keeps the MB.
        box.text = compression_dialog_text(summary, _name(output_path), fit_headline_text(fit_mb)) +
                   QStringLiteral("\n\n") + fit_result_bytes_line(output_bytes, fit_limit_bytes(fit_mb));
        Q_EMIT log_line(QStringLiteral("✅ ") + fit_result_line(output_bytes, fit_mb));
    }
    // The output is kept: the user decides which file to share.
    if (output_bytes >= QFileInfo(source).size()) {
        box.informative = larger_result_text(summary);
        Q_EMIT log_line(box.informative);
    }
    if (!folder_line.isEmpty()) {
        box.informative =
            box.informative.isEmpty() ? folder_line : box.informative + QStringLiteral("\n\n") + folder_line;
        Q_EMIT log_line(folder_line);
    }
    Q_EMIT compression_ended(id, JobState::Done, output_path);
    Q_EMIT states_changed();
    _tell(id, box, status);
    _measure_quality(id, source, output_path, ffmpeg);
}

void JobRunner::_measure_quality(quint64 id, const QString &source, const QString &result, const QString &ffmpeg)
{
    // Without the worker (an outcome reported from elsewhere) there is no FFmpeg to measure with.
    // Ended all the same: a caller may wait for every measurement's end.
    if (ffmpeg.isEmpty() || !measures_quality_) {
        Q_EMIT quality_ended(id, -1.0, -1.0);
        return;
    }
    quality_check_->measure(source, result, ffmpeg, [this, id](const QString &line, double ssim, double psnr) {
        if (!line.isEmpty()) {
            Q_EMIT log_line(line);
            Q_EMIT quality_measured(id, line);
        }
        Q_EMIT quality_ended(id, ssim, psnr);
    });
}

void JobRunner::report_compression_error(const QString &message)
{
    // The user's own Cancel is no failure.
    if (compression_state_ == JobState::Cancelling && message == CompressionWorker::cancelled_text()) {
        _compression_cancelled();
        return;
    }
    const quint64 id = compression_id_;
    compression_state_ = JobState::Failed;
    Q_EMIT compression_status(tr("❌ Error: %1").arg(message));
    _log_for(id, tr("❌ Compression error: %1").arg(message),
             tr("❌ Compression error: %1: %2").arg(_name(compression_job_.input), message));
    JobNotice box;
    box.kind = JobNotice::Kind::Critical;
    box.title = tr("Compression Error");
    box.text = message;
    const CompressionWorker *worker = compression_worker;
    box.subject = worker ? worker->input_path : compression_job_.input;
    if (worker && worker->fit_under_mb > 0.0 && !worker->fit_plan.possible &&
        worker->fit_plan.minimum_limit_bytes > 0) {
        // A refused fit offers a part from the start that fits, or the least limit that does.
        box = _fit_refusal(message, FitCheck{worker->fit_plan, worker->fit_longest_seconds}, worker->trim);
        box.subject = worker->input_path;
        if (!box.informative.isEmpty())
            Q_EMIT log_line(box.informative);
    } else if (worker) {
        // FFmpeg's own words: "FFmpeg error (code 1)" alone tells a user nothing.
        for (const QString &line : qAsConst(worker->ffmpeg_messages))
            Q_EMIT log_line(tr("❌ FFmpeg: %1").arg(line));
        // A full disk or a folder that refuses the file: another folder is the way out.
        box.informative = folder_failure_line(worker->ffmpeg_messages);
        if (!box.informative.isEmpty())
            box.actions = QStringList{other_folder_action()};
    }
    Q_EMIT compression_ended(id, JobState::Failed, message);
    Q_EMIT states_changed();
    _tell(id, box, message);
}

void JobRunner::cancel_compression()
{
    if (compression_state_ != JobState::Running || !compression_worker)
        return;
    compression_state_ = JobState::Cancelling;
    Q_EMIT states_changed();
    compression_worker->cancel();
    quality_check_->cancel_all();
}

void JobRunner::_compression_cancelled()
{
    compression_state_ = JobState::Idle;
    Q_EMIT compression_status(tr("Compression cancelled"));
    _log_for(compression_id_, tr("⚠️ Compression cancelled"),
             tr("⚠️ Compression cancelled: %1").arg(_name(compression_job_.input)));
    Q_EMIT compression_ended(compression_id_, JobState::Idle, QString());
    Q_EMIT states_changed();
}

void JobRunner::_log_for(quint64 id, const QString &single, const QString &in_queue)
{
    // A queue's lines name their video: several share the log.
    Q_EMIT log_line(id == 0 ? single : in_queue);
}

bool JobRunner::upload_busy() const
{
    return job_active(upload_state_);
}

void JobRunner::clear_compression_outcome()
{
    if (!job_active(compression_state_))
        compression_state_ = JobState::Idle;
}

void JobRunner::clear_upload_outcome()
{
    if (job_active(upload_state_))
        return;
    upload_state_ = JobState::Idle;
    // The upload's row shows only what the runner reports: it is told to start afresh.
    Q_EMIT upload_status(QString());
    Q_EMIT upload_progress(0);
}

JobNotice JobRunner::_fit_refusal(const QString &text, const FitCheck &check, const FitTrim &trim)
{
    JobNotice box;
    box.kind = JobNotice::Kind::Critical;
    box.title = tr("Compression Error");
    box.text = text;
    box.least_limit_mb = fit_minimum_mb(check.plan.minimum_limit_bytes);
    if (check.longest_seconds > 0) {
        box.keep_part.from = trim.from > 0.0 ? trim.from : 0.0;
        box.keep_part.to = box.keep_part.from + check.longest_seconds;
        box.informative = fit_keep_offer_text(check.longest_seconds);
        box.actions << keep_part_action();
    }
    box.actions << use_limit_action(box.least_limit_mb);
    return box;
}

std::optional<JobNotice> JobRunner::check_fit(const CompressionJob &job) const
{
    if (!(job.fit_under_mb > 0.0) || !job.known_source || !(job.known_source->duration > 0.0))
        return std::nullopt;
    const double duration = job.known_source->duration;
    // A part outside the video is the encode's to refuse, in its own words.
    if (job.trim.is_set() && trim_problem(job.trim, duration) != TrimProblem::None)
        return std::nullopt;
    const FitCheck check = ::check_fit(fit_source_of(*job.known_source, duration, QFileInfo(job.input).size()),
                                       job.trim, job.fit_under_mb);
    if (check.plan.possible || check.plan.minimum_limit_bytes <= 0)
        return std::nullopt;
    JobNotice box = _fit_refusal(
        fit_refusal_text(trimmed_duration(job.trim, duration), job.fit_under_mb, check.plan.minimum_limit_bytes), check,
        job.trim);
    box.subject = job.input;
    return box;
}

void JobRunner::begin_run()
{
    clear_token_said_ = false;
}

void JobRunner::_set_upload_state(JobState state)
{
    upload_state_ = state;
    Q_EMIT states_changed();
}

void JobRunner::start_upload(const UploadJob &job)
{
    upload_job_ = job;
    upload_id_ = job.id;
    const quint64 generation = ++upload_generation_;
    upload_samples_.restart();
    upload_state_ = JobState::Running;
    Q_EMIT upload_started(job.id);
    if (job.id != 0)
        Q_EMIT upload_status(QString());
    Q_EMIT states_changed();
    to_destination_ = !session_->destinations()->current_id().isEmpty();
    if (job.id == 0 && session_->upload_target_set())
        Q_EMIT upload_status(tr("Uploading to %1…").arg(session_->upload_target_name()));
    // Never sent without the token: until the store has answered, the upload waits for it
    // through the event loop (token_wait_ then starts it or reports why it cannot).
    if (!to_destination_ && !session_->token_loader()->token_known()) {
        Q_EMIT upload_status(tr("Waiting for the credential store…"));
        token_wait_->start(token_wait_ms);
        return;
    }
    // A destination's credentials may come from the store first: the worker arrives later
    // then, from the event loop, so the flag outlives this call.
    const auto answered = std::make_shared<bool>(false);
    session_->make_upload_worker(job.file, [this, generation, answered](UploadWorker *worker, const QString &problem) {
        *answered = true;
        _upload_resolved(generation, worker, problem);
    });
    if (!*answered && generation == upload_generation_ && upload_state_ == JobState::Running)
        Q_EMIT upload_status(tr("Waiting for the credential store…"));
}

void JobRunner::_token_ready()
{
    const quint64 generation = upload_generation_;
    session_->make_upload_worker(upload_job_.file, [this, generation](UploadWorker *worker, const QString &problem) {
        _upload_resolved(generation, worker, problem);
    });
}

void JobRunner::_upload_resolved(quint64 generation, UploadWorker *worker, const QString &problem)
{
    // Stopped, or another upload since: this one is not wanted any more.
    if (generation != upload_generation_ || !job_active(upload_state_)) {
        delete worker;
        return;
    }
    if (upload_state_ == JobState::Cancelling) {
        delete worker;
        _upload_cancelled();
        return;
    }
    if (!worker) {
        report_upload_error(tr("Upload error: %1").arg(problem));
        return;
    }
    _launch_upload(worker);
}

void JobRunner::_launch_upload(UploadWorker *worker)
{
    const bool single = upload_id_ == 0;
    if (single) {
        // Named before it goes: the loaded input may not be the one this file came from.
        const QFileInfo sent(worker->file_path);
        const QString megabytes = fixed(to_megabytes(sent.size()), 2);
        const QString &source = upload_job_.source_name;
        Q_EMIT log_line(source.isEmpty()
                            ? tr("📤 Sending: %1 (%2 MB)").arg(sent.fileName(), megabytes)
                            : tr("📤 Sending: %1 (%2 MB) (from %3)").arg(sent.fileName(), megabytes, source));
    }
    // Sent all the same: the user may trust the network in between. Said once in a queue's run.
    if ((single || !clear_token_said_) && token_sent_in_clear(worker->server_url, worker->auth_token)) {
        clear_token_said_ = !single;
        Q_EMIT log_line(tr("⚠️ The token is sent unencrypted: use an https:// address"));
    }
    if (worker->destination.custom && credentials_sent_in_clear(worker->destination))
        Q_EMIT log_line(tr("⚠️ The credentials of %1 are sent unencrypted: use an https:// address")
                            .arg(worker->destination.name));
    if (upload_worker) {
        upload_worker->wait(); // its outcome has been reported, so only the thread's exit remains
        delete upload_worker;
    }
    upload_worker = worker;
    const quint64 generation = upload_generation_;
    connect(&upload_worker->signals, &WorkerSignals::progress, this, &JobRunner::upload_progress);
    connect(&upload_worker->signals, &WorkerSignals::status, this, &JobRunner::upload_status);
    connect(&upload_worker->signals, &WorkerSignals::finished, this, &JobRunner::report_upload_finished);
    connect(&upload_worker->signals, &WorkerSignals::error, this,
            [this](const QString &message) { report_upload_error(message, true); });
    connect(&upload_worker->signals, &WorkerSignals::notice, this, &JobRunner::log_line);
    connect(&upload_worker->signals, &WorkerSignals::sample, this,
            [this](double done, double total, double speed) { upload_samples_.add(done, total, speed); });
    // Named at the start: a late signal of an earlier worker still names its own job.
    const quint64 id = upload_id_;
    connect(&upload_worker->signals, &WorkerSignals::body_sent, this, [this, id] { Q_EMIT upload_body_sent(id); });
    connect(&upload_worker->signals, &WorkerSignals::retry_wait, this, &JobRunner::upload_retry_wait);
    // A cancelled upload reports nothing; the end of its thread says it is over. A late
    // end of an earlier upload's thread must not count for the one running now.
    connect(upload_worker, &QThread::finished, this, [this, generation] { _upload_thread_finished(generation); });
    upload_samples_.restart();
    upload_worker->start();
    const UploadDestination &destination = upload_worker->destination;
    if (!single) {
        const QString where =
            destination.name.isEmpty()
                ? mask_url_secrets(upload_worker->server_url)
                : QStringLiteral("%1 (%2)").arg(destination.name, mask_url_secrets(destination.request_url));
        Q_EMIT log_line(tr("☁️ Uploading %1 to %2...").arg(_name(upload_worker->file_path), where));
    } else if (to_destination_) {
        Q_EMIT log_line(tr("☁️ Starting upload to %1 (%2)...")
                            .arg(destination.name, mask_url_secrets(destination.request_url)));
    } else {
        Q_EMIT log_line(tr("☁️ Starting upload to %1...").arg(mask_url_secrets(upload_worker->server_url)));
    }
}

void JobRunner::report_upload_finished(const QString &message)
{
    const quint64 id = upload_id_;
    upload_state_ = JobState::Done;
    const QString link = upload_worker ? upload_worker->reply.link : QString();
    Q_EMIT upload_status(QStringLiteral("✅ %1").arg(message));
    JobNotice box;
    box.title = tr("Upload Complete! 🎉");
    box.text = message;
    if (id != 0) {
        if (upload_worker)
            session_->record_upload(*upload_worker);
        Q_EMIT log_line(tr("✅ %1: %2").arg(_name(upload_job_.file), message));
        if (!link.isEmpty())
            Q_EMIT log_line(tr("🔗 Link: %1").arg(link));
    } else {
        Q_EMIT log_line(QStringLiteral("✅ %1").arg(message));
        // Which file went: the loaded input may not be the one it came from.
        box.informative = upload_job_.source_name.isEmpty()
                              ? tr("Sent: %1").arg(_name(upload_job_.file))
                              : tr("Sent: %1 (from %2)").arg(_name(upload_job_.file), upload_job_.source_name);
        // The reply's link to the file, as plain text in the log and ready to paste.
        if (!link.isEmpty()) {
            Q_EMIT log_line(tr("🔗 Link: %1").arg(link));
            box.informative += QLatin1Char('\n') + tr("Link copied: %1").arg(link);
        }
        if (upload_worker)
            session_->record_upload(*upload_worker);
    }
    Q_EMIT upload_ended(id, JobState::Done, link);
    Q_EMIT states_changed();
    _tell(id, box, message);
}

void JobRunner::report_upload_error(const QString &message, bool from_worker)
{
    const quint64 id = upload_id_;
    upload_state_ = JobState::Failed;
    Q_EMIT upload_status(tr("❌ Error: %1").arg(message));
    _log_for(id, tr("❌ Upload error: %1").arg(message),
             tr("❌ Upload error: %1: %2").arg(_name(upload_job_.file), message));
    // Only the worker that reported this failure has a hint for it.
    const QString hint = from_worker && upload_worker ? upload_worker->hint : QString();
    if (!hint.isEmpty())
        Q_EMIT log_line(hint);
    Q_EMIT upload_ended(id, JobState::Failed, message);
    Q_EMIT states_changed();
    JobNotice box;
    box.kind = JobNotice::Kind::Critical;
    box.title = tr("Upload Error");
    box.text = message;
    // The box is what the user reads: what to check goes there too, not only in the log.
    box.informative = hint;
    _tell(id, box, message);
}

void JobRunner::_tell(quint64 id, const JobNotice &box, const QString &notification)
{
    // A queue's outcomes are in its rows and summary; the single video's come in a box.
    if (id != 0)
        return;
    Q_EMIT notify(box.title, notification);
    Q_EMIT notice(box);
}

void JobRunner::cancel_upload()
{
    if (upload_state_ != JobState::Running)
        return;
    if (token_wait_->waiting()) {
        token_wait_->cancel();
        _upload_cancelled();
        return;
    }
    _set_upload_state(JobState::Cancelling);
    // A destination's credential read ends now, not when the store answers; its callback then shows the cancel.
    session_->destinations()->cancel_reads();
    if (upload_worker && upload_worker->isRunning())
        upload_worker->cancel();
}

void JobRunner::_upload_thread_finished(quint64 generation)
{
    // An outcome that came first (the upload ended as Cancel was clicked) has been reported already.
    if (generation != upload_generation_ || upload_state_ != JobState::Cancelling)
        return;
    _upload_cancelled();
}

void JobRunner::_upload_cancelled()
{
    upload_state_ = JobState::Idle;
    Q_EMIT upload_status(tr("Upload cancelled"));
    _log_for(upload_id_, tr("⚠️ Upload cancelled"), tr("⚠️ Upload cancelled: %1").arg(_name(upload_job_.file)));
    Q_EMIT upload_ended(upload_id_, JobState::Idle, QString());
    Q_EMIT states_changed();
}

void JobRunner::stop()
{
    // An upload still waiting for the token never starts, nor one whose destination is being read.
    token_wait_->cancel();
    ++upload_generation_;
    // Both are told first, so they wind down together.
    if (compression_worker) {
        QObject::disconnect(&compression_worker->signals, nullptr, nullptr, nullptr);
        compression_worker->cancel();
    }
    if (upload_worker) {
        QObject::disconnect(&upload_worker->signals, nullptr, nullptr, nullptr);
        QObject::disconnect(upload_worker, &QThread::finished, this, nullptr);
        upload_worker->cancel();
    }
    const auto wait_or_let_go = [](auto *&worker) {
        if (worker && !worker->wait(stop_wait_ms)) {
            stray_threads::adopt(worker);
            worker = nullptr;
        }
    };
    quality_check_->stop_all();
    wait_or_let_go(compression_worker);
    wait_or_let_go(upload_worker);
    if (job_active(compression_state_))
        compression_state_ = JobState::Idle;
    if (job_active(upload_state_))
        upload_state_ = JobState::Idle;
}
