/*
 * Compresses a list of videos without a window, and uploads them when asked, driven by the event
 * loop. start() applies the overrides, makes the checks and fills the queue; _pump() starts what
 * can run, and the end of each job records its outcome and schedules _pump() again until nothing
 * is left and finished() is emitted. results_, reported_, quality_pending_ and report_due_ are
 * indexed by the model's rows, so the rows must keep their number and order once start() has sized
 * them. Results go to out_, progress and messages to err_.
 */
#include "app/headless_run.h"

#include "app/app_session.h"
#include "app/command_line_main.h"
#include "app/job_runner.h"
#include "app/queue_file.h"
#include "app/video_intake.h"
#include "app/window_state.h"
#include "common/one_line.h"
#include "compression/compression_worker.h"
#include "compression/ffmpeg_locator.h"
#include "compression/ffmpeg_output.h"
#include "compression/output_record.h"
#include "settings/destination_catalog.h"
#include "upload/upload_worker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <unistd.h>

namespace {
const QString preset_key_name = QStringLiteral("compression_preset");

// Flushed at once, so a program reading through a pipe gets each line as it is made, and lines of
// the two streams keep their order on a shared terminal.
void write(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Failures and warnings go to standard error; the other log lines are the window's business.
bool worth_saying(const QString &line)
{
    // The mark at the start of a line is the only sign of its severity, so a failure logged
    // without one would not be shown.
    return line.startsWith(QStringLiteral("❌")) || line.startsWith(QStringLiteral("⚠️"));
}
} // namespace

HeadlessRun::HeadlessRun(const HeadlessOptions &options, FILE *out, FILE *err, QObject *parent)
    : QObject(parent), options_(options), out_(out), err_(err), queue_path_(queue_file_path())
{
    // Decides how progress looks: one line rewritten in place on a terminal, a new line every 10 %
    // in a file or a pipe.
    tty_ = isatty(fileno(err)) != 0;
    session_ = new AppSession(this);
    runner_ = new JobRunner(session_, this);
    // Only a JSON line carries the quality; the plain lines have no place for it.
    runner_->set_measures_quality(options_.json);
    connect(session_, &AppSession::log_line, this, [this](const QString &line) {
        if (worth_saying(line))
            _say(line);
    });
    connect(runner_, &JobRunner::log_line, this, [this](const QString &line) {
        if (worth_saying(line))
            _say(line);
    });
    connect(runner_, &JobRunner::compression_progress, this, [this](int value) {
        const int row = model_.row_of(runner_->compression_id());
        if (row < 0)
            return;
        model_.set_percent(row, value);
        const ProgressSamples &samples = runner_->compression_samples();
        _progress(QFileInfo(model_.item(row).input_path).fileName(), value,
                  estimate_seconds_left(samples.samples(), samples.total()));
    });
    connect(runner_, &JobRunner::compression_ended, this, &HeadlessRun::_compression_ended);
    connect(runner_, &JobRunner::upload_ended, this, &HeadlessRun::_upload_ended);
    connect(runner_, &JobRunner::quality_ended, this, &HeadlessRun::_quality_ended);
}

HeadlessRun::~HeadlessRun()
{
    // The runner is a child object, deleted by QObject's destructor after this class's members are
    // gone. Stopping it here lets any slot it still calls find model_ and results_ alive.
    runner_->stop();
}

void HeadlessRun::_say(const QString &line)
{
    _end_progress_line();
    write(err_, one_line(line) + QLatin1Char('\n'));
}

void HeadlessRun::_progress(const QString &name, int percent, std::optional<double> seconds_left)
{
    if (tty_) {
        // One line, rewritten in place; the escape clears what a longer line left.
        write(err_, QStringLiteral("\r\x1b[K") + headless_progress_text(name, percent, seconds_left));
        // The line has no line end yet, so whatever is written next must go through
        // _end_progress_line() first or it would be glued to the percentage.
        progress_line_open_ = true;
    } else if (steps_.passed(percent)) {
        write(err_, headless_progress_text(name, percent, seconds_left) + QLatin1Char('\n'));
    }
}

void HeadlessRun::_end_progress_line()
{
    if (progress_line_open_) {
        write(err_, QStringLiteral("\n"));
        progress_line_open_ = false;
    }
}

// A refusal ends the run through _finish() and returns. Up to the point where videos are added the
// model is empty, so a run refused early leaves the queue file on disk as it was.
void HeadlessRun::start()
{
    // Overrides for this run only: nothing here is saved.
    if (!options_.level.isEmpty())
        session_->settings.insert(preset_key_name, options_.level);
    if (options_.upload && !options_.destination.isEmpty()) {
        DestinationCatalog *catalog = session_->destinations();
        QString id;
        // The name must match exactly. The loop does not stop at a match, so of two destinations
        // with the same name the last one listed is used.
        for (const UploadDestination &destination : catalog->destinations()) {
            if (destination.name == options_.destination)
                id = destination.id;
        }
        if (id.isEmpty()) {
            _say(QCoreApplication::translate("CommandLine", "❌ No destination is named %1").arg(options_.destination));
            _finish(exit_status::usage);
            return;
        }
        catalog->use_for_this_run(id);
    }
    // The folder is not created: a missing one, or a path that is a file, counts as a usage error.
    if (!options_.output_dir.isEmpty() && !QFileInfo(options_.output_dir).isDir()) {
        _say(QCoreApplication::translate("CommandLine", "❌ The output folder %1 does not exist")
                 .arg(QDir::toNativeSeparators(options_.output_dir)));
        _finish(exit_status::usage);
        return;
    }
    // Asked before the first encode, so that a refused target costs no compression time.
    if (options_.upload) {
        if (const std::optional<JobNotice> refusal = runner_->check_upload_target()) {
            _say(QStringLiteral("❌ ") + refusal->text);
            _finish(exit_status::failed);
            return;
        }
    }
    if (const std::optional<JobNotice> refusal = runner_->check_ffmpeg(&ffmpeg_)) {
        _say(QStringLiteral("❌ ") + refusal->text);
        _finish(exit_status::failed);
        return;
    }

    // Made absolute now because the paths go into the queue file, and a window resuming it may
    // have another working directory.
    QStringList absolute;
    for (const QString &path : qAsConst(options_.inputs))
        absolute.append(QFileInfo(path).absoluteFilePath());
    const QString ffprobe = ffprobe_path_for(ffmpeg_);
    const Intake intake = expand_intake(absolute, [&ffprobe] { return ffprobe; });
    // Skipped files are only warned about: they get no row and do not change the exit status.
    if (intake.skipped > 0)
        _say(intake.skipped == 1
                 ? QCoreApplication::translate("CommandLine", "⚠️ Skipped 1 file that is not a video")
                 : QCoreApplication::translate("CommandLine", "⚠️ Skipped %1 files that are not videos")
                       .arg(intake.skipped));
    if (intake.videos.isEmpty()) {
        _say(QCoreApplication::translate("CommandLine", "❌ No videos to compress"));
        _finish(exit_status::failed);
        return;
    }
    // As in the window: a file there is replaced only when this app made it from the same input.
    model_.set_output_record(default_output_record_path());
    model_.add_videos(intake.videos);
    // The same part of every video, saved with each item so a window resuming the queue keeps it.
    const FitTrim keep =
        options_.keep_from_s ? FitTrim{*options_.keep_from_s, options_.keep_to_s.value_or(0.0)} : FitTrim();
    // An end that was not given is held as 0.0. The items are edited as a copy and put back in one
    // go.
    if (!options_.output_dir.isEmpty() || keep.is_set()) {
        QVector<QueueItem> items = model_.items();
        for (QueueItem &item : items) {
            // Only the folder changes; the file name the model chose is kept.
            if (!options_.output_dir.isEmpty())
                item.output_path = QDir(options_.output_dir).absoluteFilePath(QFileInfo(item.output_path).fileName());
            item.keep = keep;
        }
        model_.replace_all(items);
    }
    // Sized after the last step that adds rows, and before the first job can end and write into
    // them.
    results_.resize(model_.size());
    reported_.fill(false, model_.size());
    quality_pending_.fill(false, model_.size());
    report_due_.fill(false, model_.size());
    for (int row = 0; row < model_.size(); ++row)
        results_[row].input = model_.item(row).input_path;
    // Connected after the model is filled, so setting it up does not write the file again and
    // again; the call below writes it once, and later changes follow through the signal.
    connect(&model_, &QueueModel::changed, this, &HeadlessRun::_save);
    _save();
    runner_->begin_run();
    _pump();
}

// Works from the current states alone, so an extra call starts nothing twice. It starts at most
// one upload and one encode, then looks whether the run is over.
void HeadlessRun::_pump()
{
    if (finished_)
        return;
    // One upload at a time, beside the next encode.
    if (options_.upload && !runner_->upload_busy() && !job_active(runner_->upload_state())) {
        const int row = model_.first_in(QueueState::Compressed);
        if (row >= 0) {
            // Set before the upload starts, so that the next search for a compressed row does not
            // find this one again.
            model_.set_state(row, QueueState::Uploading);
            runner_->start_upload({model_.item(row).id, model_.item(row).output_path, QString()});
        }
    }
    if (!job_active(runner_->compression_state())) {
        // A refused video is marked failed and the search starts over, so several bad ones in a
        // row are passed within one call. The first job that starts ends the loop.
        for (int row = model_.first_in(QueueState::Waiting); row >= 0; row = model_.first_in(QueueState::Waiting)) {
            const QueueItem item = model_.item(row);
            JobRunner::CompressionJob job;
            job.id = item.id;
            job.input = item.input_path;
            job.output = item.output_path;
            job.preset = session_->preset_key();
            job.ffmpeg = ffmpeg_;
            job.output_record_path = default_output_record_path();
            // 0.0 means that no size was asked for. The command line takes nothing under 0.1, so
            // it cannot be mistaken for a real limit.
            job.fit_under_mb = options_.fit_under_mb.value_or(0.0);
            // A video the part does not fit is refused by the encode, as in the window.
            job.trim = item.keep;
            // Collects what the probe further down learned of this video while the one before it
            // was encoding.
            job.known_source = look_ahead_.take(item.id, item.input_path);
            if (const std::optional<JobNotice> refusal = runner_->check_output(job)) {
                model_.set_failed(row, refusal->text);
                // No job runs for this row, so no ending will record it: the error has to be
                // stored here, before _report() reads it.
                results_[row].error = refusal->text;
                _say(QStringLiteral("❌ %1: %2").arg(QFileInfo(item.input_path).fileName(), refusal->text));
                _report(row);
                continue;
            }
            model_.set_state(row, QueueState::Compressing);
            // Lets the new video's progress begin again at 0 %; otherwise it would stay silent
            // until it passed the last video's step.
            steps_.restart();
            job.position = row;
            job.count = model_.size();
            runner_->start_compression(job);
            break;
        }
        // The state is read again because the loop above may just have started a job. While one
        // runs, the next waiting video is probed; with nothing running or nothing waiting the
        // look-ahead is dropped.
        const int next = job_active(runner_->compression_state()) ? model_.first_in(QueueState::Waiting) : -1;
        if (next >= 0)
            look_ahead_.probe(model_.item(next).id, model_.item(next).input_path, ffprobe_path_for(ffmpeg_));
        else
            look_ahead_.reset();
    }
    // The quality is part of the test because with --json the last video can be compressed, with
    // no job left, while its line still waits for the measurement. _quality_ended() then schedules
    // the call that ends the run.
    if (model_.left(options_.upload) == 0 && !job_active(runner_->compression_state()) &&
        !job_active(runner_->upload_state()) && !runner_->upload_busy() && !quality_pending_.contains(true))
        _finish(any_failed_ ? exit_status::failed : exit_status::ok);
}

// The common start of both job endings. -1 tells them to ignore the outcome, because the id has no
// row or the run is already over. Otherwise the progress line is closed before anything about the
// result is printed.
int HeadlessRun::_ended_row(quint64 id)
{
    const int row = model_.row_of(id);
    if (row < 0 || finished_)
        return -1;
    _end_progress_line();
    return row;
}

// Any state but Failed is put down as cancelled, and its detail is dropped.
void HeadlessRun::_fail(int row, JobState state, const QString &detail)
{
    results_[row].error = state == JobState::Failed ? detail : QCoreApplication::translate("CommandLine", "cancelled");
    model_.set_failed(row, results_[row].error);
}

void HeadlessRun::_compression_ended(quint64 id, JobState job_state, const QString &detail)
{
    const int row = _ended_row(id);
    if (row < 0)
        return;
    HeadlessResult &result = results_[row];
    // Read for failures too, so their JSON line still tells the input's size.
    result.input_bytes = QFileInfo(result.input).size();
    if (job_state == JobState::Done) {
        result.output = detail;
        result.output_bytes = QFileInfo(detail).size();
        // 0.0 stands in when the output is empty or its size cannot be read, which avoids a
        // division by zero.
        const double ratio = result.output_bytes > 0 ? double(result.input_bytes) / double(result.output_bytes) : 0.0;
        model_.set_compressed(row, ratio);
        // The JSON line carries the result's quality, measured after this outcome.
        quality_pending_[row] = options_.json;
        // With an upload to follow, the report waits for _upload_ended() to add the link. Without
        // one it is asked for now, though under --json the pending quality still holds it back.
        if (!options_.upload)
            _report(row);
    } else {
        _fail(row, job_state, detail);
        _report(row);
        // A cancel drops the measurements still running: their rows go without a quality.
        if (job_state == JobState::Idle)
            _report_unmeasured();
    }
    // Goes through the event loop, so the runner gets out of the signal it is emitting before it
    // is handed another job.
    QTimer::singleShot(0, this, &HeadlessRun::_pump);
}

void HeadlessRun::_quality_ended(quint64 id, double ssim, double psnr)
{
    const int row = model_.row_of(id);
    if (row < 0 || finished_ || !quality_pending_[row])
        return;
    // Set on a copy: on Qt 5, GCC 12 takes a write into the element for one into the shared
    // empty array (-Wstringop-overflow).
    HeadlessResult result = results_.at(row);
    // A negative figure means there is no measurement: the field stays unset and is printed as
    // null.
    if (ssim >= 0.0)
        result.ssim = ssim;
    if (psnr >= 0.0)
        result.psnr_db = psnr;
    results_.replace(row, result);
    quality_pending_[row] = false;
    // Not due means that the upload is still running, and its end will print the row.
    if (report_due_[row])
        _report(row);
    QTimer::singleShot(0, this, &HeadlessRun::_pump);
}

void HeadlessRun::_report_unmeasured()
{
    for (int row = 0; row < quality_pending_.size(); ++row) {
        if (!quality_pending_[row])
            continue;
        // Cleared first, because _report() would otherwise only put the row off again.
        quality_pending_[row] = false;
        if (report_due_[row])
            _report(row);
    }
}

void HeadlessRun::_upload_ended(quint64 id, JobState job_state, const QString &detail)
{
    const int row = _ended_row(id);
    if (row < 0)
        return;
    HeadlessResult &result = results_[row];
    if (job_state == JobState::Done) {
        result.link = detail;
        // Without a worker object the deletion link stays empty, which the JSON line shows as
        // null.
        if (runner_->upload_worker)
            result.deletion_link = runner_->upload_worker->reply.deletion_link;
        model_.set_uploaded(row, detail);
    } else {
        // The output path stays in the result, so the JSON line of a failed upload names both the
        // file and the error.
        _fail(row, job_state, detail);
    }
    _report(row);
    QTimer::singleShot(0, this, &HeadlessRun::_pump);
}

// Prints each row at most once. A call that comes while the quality is pending only notes that the
// report is due; the call that finds it settled prints, and later ones do nothing.
void HeadlessRun::_report(int row)
{
    if (reported_[row])
        return;
    if (quality_pending_[row]) {
        report_due_[row] = true;
        return;
    }
    reported_[row] = true;
    const HeadlessResult &result = results_[row];
    // The exit status is gathered here, so an error has to be in results_ before the row is
    // reported.
    if (!result.error.isEmpty())
        any_failed_ = true;
    if (options_.json) {
        write(out_, QString::fromUtf8(headless_result_json(result)) + QLatin1Char('\n'));
        return;
    }
    const QString line = headless_result_line(result);
    if (!line.isEmpty())
        write(out_, line + QLatin1Char('\n'));
}

void HeadlessRun::interrupt()
{
    if (finished_)
        return;
    _end_progress_line();
    // As the window's quit: the jobs end without reports, and the saved queue keeps them
    // as running, so the window offers them again.
    disconnect(&model_, &QueueModel::changed, this, &HeadlessRun::_save);
    // The probe and the jobs are stopped before anything is printed. Rows that lacked only their
    // quality then still get their line, while a row waiting for its upload is not due and gets
    // none.
    look_ahead_.reset();
    runner_->stop();
    _report_unmeasured();
    _finish(exit_status::interrupted);
}

// A failed save is only a warning: the run goes on and tries again at the next change.
void HeadlessRun::_save()
{
    const QString problem = save_queue_file(queue_path_, model_.items());
    if (!problem.isEmpty())
        _say(QStringLiteral("⚠️ %1").arg(problem));
}

void HeadlessRun::_finish(int exit_status)
{
    if (finished_)
        return;
    // Set first, so that job endings and _pump() calls still waiting in the event loop return
    // without doing anything.
    finished_ = true;
    _end_progress_line();
    // A finished run leaves no queue to resume.
    if (exit_status != exit_status::interrupted && model_.size() > 0)
        save_queue_file(queue_path_, {});
    // Sent from the event loop, so a refusal inside start() still reaches a caller that connects
    // to finished() right after that call.
    QTimer::singleShot(0, this, [this, exit_status] { Q_EMIT finished(exit_status); });
}
