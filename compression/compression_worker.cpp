#include "compression/compression_worker.h"

#include "common/child_process.h"
#include "common/size_format.h"
#include "compression/ffmpeg_filters.h"
#include "compression/ffmpeg_output.h"
#include "compression/fit_command.h"
#include "compression/fit_report.h"
#include "compression/fit_source.h"
#include "compression/line_splitter.h"
#include "compression/output_files.h"
#include "compression/output_record.h"
#include "compression/presets.h"
#include "compression/source_probe.h"
#include "compression/tone_map_lut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

namespace {
// How often a wait on a child wakes up to look at the cancel flag.
constexpr int poll_ms = 100;
// x264's first-pass statistics take about 150 bytes a frame: some hours of video. Longer
// ones keep the default cap rather than be read whole.
constexpr qint64 max_stats_bytes = qint64(64) * 1024 * 1024;
constexpr int kept_messages = 5;
constexpr int message_chars = 300;

// Removes the encode's temporary file on every way out but a successful rename. Its
// lock says to other runs that a live process still writes it.
class TemporaryOutput
{
public:
    explicit TemporaryOutput(const QString &final_path)
        : path(create_temporary_output(final_path, &error)), lock_(temporary_output_lock_path(path))
    {}
    ~TemporaryOutput()
    {
        if (!kept_ && !path.isEmpty())
            QFile::remove(path);
    }
    TemporaryOutput(const TemporaryOutput &) = delete;
    TemporaryOutput &operator=(const TemporaryOutput &) = delete;

    // Empty on success, else why the file could not take the final name.
    QString move_to(const QString &final_path)
    {
        const QString failure = replace_file(path, final_path);
        kept_ = failure.isEmpty();
        // Nothing is left to guard: the lock beside the output goes before anyone hears of it.
        if (kept_ && lock_.isLocked())
            lock_.unlock();
        return failure;
    }

    // Taken once FFmpeg runs, not before: QLockFile syncs its file to disk, which on a busy
    // disk takes longer than the rest of an encode's start. Until then nothing removes the
    // file, as one without a lock counts as left behind only once an hour old.
    void hold_lock()
    {
        if (!path.isEmpty() && !lock_.isLocked())
            lock_.tryLock(0);
    }

    QString error; // why the file could not be created; `path` is empty then
    const QString path;

private:
    QLockFile lock_;
    bool kept_ = false;
};
} // namespace

CompressionWorker::CompressionWorker(const QString &input_path, const QString &output_path,
                                     const QString &compression_preset, const QString &ffmpeg_path, QObject *parent)
    : QThread(parent), input_path(input_path), output_path(output_path), compression_preset(compression_preset),
      ffmpeg_path(ffmpeg_path)
{}

void CompressionWorker::cancel()
{
    is_cancelled = true;
}

QString CompressionWorker::cancelled_text()
{
    return tr("Compression cancelled");
}

void CompressionWorker::run()
{
    try {
        const double duration = _get_video_duration();
        if (is_cancelled) {
            Q_EMIT signals.error(cancelled_text());
            return;
        }
        if (duration == 0.0) {
            Q_EMIT signals.error(tr("Could not determine video duration"));
            return;
        }
        source_duration_ = duration;
        if (trim.is_set()) {
            const TrimProblem problem = trim_problem(trim, duration);
            if (problem != TrimProblem::None) {
                Q_EMIT signals.error(trim_problem_text(problem, duration));
                return;
            }
        }
        _encode_any(trimmed_duration(trim, duration));
    } catch (const std::exception &e) {
        Q_EMIT signals.error(tr("Compression error: %1").arg(QString::fromStdString(e.what())));
    } catch (...) {
        Q_EMIT signals.error(tr("Compression error: unknown failure"));
    }
}

double CompressionWorker::_get_video_duration()
{
    if (known_source && known_source->duration > 0.0) {
        source_ = *known_source;
        return source_.duration;
    }
    // Size, rotation, rate and transfer come with the duration, for the price of one probe.
    source_ = probe_source(ffprobe_path_for(ffmpeg_path), input_path, probe_timeout_ms, is_cancelled);
    return source_.duration;
}

double CompressionWorker::_time_to_seconds(const QString &time_str)
{
    return time_to_seconds(time_str);
}

void CompressionWorker::_encode_any(double duration)
{
    const bool fit = fit_under_mb > 0.0;
    if (fit) {
        const FitCheck check = check_fit(_fit_source(source_duration_), trim, fit_under_mb);
        fit_plan = check.plan;
        if (!fit_plan.possible) {
            // Refused before anything is written or started.
            fit_longest_seconds = check.longest_seconds;
            Q_EMIT signals.error(fit_refusal_text(duration, fit_under_mb, fit_plan.minimum_limit_bytes));
            return;
        }
    }
    // Without zscale and tonemap an HDR source still encodes, only with flat colours.
    const DynamicRange range = _dynamic_range();
    if (is_hdr_transfer(source_.color_transfer)) {
        // The result never looks like the source on an HDR screen: say why, once.
        const QString transfer =
            hdr_transfer_of(source_.color_transfer) == HdrTransfer::Pq ? QStringLiteral("PQ") : QStringLiteral("HLG");
        Q_EMIT signals.notice(range == DynamicRange::Hdr
                                  ? tr("🎨 HDR source (%1): converted to SDR").arg(transfer)
                                  : tr("🎨 HDR source (%1): this FFmpeg cannot tone-map (no zscale or tonemap "
                                       "filter), so it is encoded as SDR with flat colours")
                                        .arg(transfer));
    }
    // FFmpeg writes beside the output and the result takes its name only once complete, so a
    // failed or stopped encode neither leaves a broken file nor destroys an earlier good one.
    // Left by runs that were killed (their process is gone): ours to tidy up.
    remove_stale_temporary_outputs(output_path);
    remove_stale_work_folders(QDir::tempPath());
    // Pending until it ends, so that the next start finds a killed encode's leftovers.
    record_output_started(output_record_path, output_path, input_path);
    auto recorded = qScopeGuard([&] { record_output_ended(output_record_path, output_path, input_path, false); });
    TemporaryOutput temporary(output_path);
    if (temporary.path.isEmpty()) {
        Q_EMIT signals.error(tr("Compression error: %1").arg(temporary.error));
        return;
    }
    temporary_path_ = temporary.path;
    last_messages_.clear();
    reason_messages_.clear();
    // x264's statistics and the tone-mapping table go to a folder of their own, which goes with
    // every way out of here. Only the passes need it: without it an HDR source is tone-mapped in float.
    std::optional<QTemporaryDir> work_dir;
    std::optional<QLockFile> work_lock; // goes before its folder
    if (fit || range == DynamicRange::Hdr) {
        work_dir.emplace(QDir(QDir::tempPath()).filePath(QStringLiteral("vantor-work-XXXXXX")));
        if (fit && !work_dir->isValid()) {
            Q_EMIT signals.error(tr("Compression error: %1").arg(work_dir->errorString()));
            return;
        }
        if (work_dir->isValid())
            work_lock.emplace(work_folder_lock_path(work_dir->path()));
    }
    const auto hold_locks = [&temporary, &work_lock] {
        temporary.hold_lock();
        if (work_lock && !work_lock->isLocked())
            work_lock->tryLock(0);
    };
    Encode encode{temporary.path, work_dir ? work_dir->path() : QString(), range, QString(), QString(), hold_locks};
    if (range == DynamicRange::Hdr) {
        if (work_dir->isValid())
            encode.tone_map_lut = _write_tone_map_lut(work_dir->path());
        encode.analysis_luma_curve = tone_map_luma_expression(hdr_transfer_of(source_.color_transfer));
    }
    if (!(fit ? _encode_fit(duration, encode) : _encode(duration, encode)))
        return;
    const QString failure = temporary.move_to(output_path);
    if (!failure.isEmpty()) {
        Q_EMIT signals.error(tr("Compression error: %1").arg(failure));
        return;
    }
    // Before the news, so that whoever hears of it finds the output recorded as this input's.
    recorded.dismiss();
    record_output_ended(output_record_path, output_path, input_path, true);
    Q_EMIT signals.progress(100);
    Q_EMIT signals.finished(output_path);
}

QString CompressionWorker::_write_tone_map_lut(const QString &folder) const
{
    // Empty when it cannot be written: the float chain then tone-maps, only slower.
    QFile file(QDir(folder).filePath(QStringLiteral("tone-map.cube")));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    const QByteArray cube = tone_map_cube(hdr_transfer_of(source_.color_transfer));
    if (file.write(cube) != cube.size() || !file.flush())
        return QString();
    return file.fileName();
}

bool CompressionWorker::_encode(double duration, const Encode &encode)
{
    QStringList command = build_compression_command(ffmpeg_path, input_path, encode.output, compression_preset,
                                                    encode.range, source_, encode.tone_map_lut);
    add_trim(command, trim, source_duration_);
    Q_EMIT signals.status(tr("Starting EXTREME compression (%1 mode)...").arg(compression_preset));
    return _run_ffmpeg(command, duration, {0.0, 1.0, tr("Compressing..."), false}, encode.started);
}

DynamicRange CompressionWorker::_dynamic_range() const
{
    return is_hdr_transfer(source_.color_transfer) && ffmpeg_has_tone_mapping(ffmpeg_path) ? DynamicRange::Hdr
                                                                                           : DynamicRange::Sdr;
}

FitSource CompressionWorker::_fit_source(double duration) const
{
    return fit_source_of(source_, duration, QFileInfo(input_path).size());
}

bool CompressionWorker::_encode_fit(double duration, const Encode &encode)
{
    const auto result_bytes = [&] { return QFileInfo(encode.output).size(); };

    if (fit_plan.copy_source) {
        // Nothing an encode could make is sure to be smaller: the source as it is, in an MP4.
        QStringList copy = build_copy_command(ffmpeg_path, input_path, encode.output);
        add_trim(copy, trim, source_duration_);
        Q_EMIT signals.status(tr("Copying the streams..."));
        if (!_run_ffmpeg(copy, duration, {0.0, 1.0, tr("Copying the streams..."), false}, encode.started))
            return false;
        if (result_bytes() <= fit_plan.limit_bytes)
            return true;
        Q_EMIT signals.error(fit_failure_text(fit_under_mb, result_bytes()));
        return false;
    }

    // A source that fits already gets the chosen level as usual, when that result is sure to fit as well.
    bool hold = false;
    const auto level = presets().constFind(compression_preset);
    if (fit_plan.source_fits && level != presets().constEnd()) {
        const int level_video = level->video_bitrate.chopped(1).toInt() * 1000;
        const int level_audio = level->audio_bitrate.chopped(1).toInt() * 1000;
        const qint64 bound = predicted_size_bytes(duration, level_video, level_audio, level->fps.toDouble());
        if (static_cast<double>(bound) <= static_cast<double>(fit_plan.target_bytes) * (1.0 - fit_safety_margin)) {
            if (!_encode(duration, encode))
                return false;
            if (result_bytes() <= fit_plan.target_bytes)
                return true;
            hold = true; // the bar is full already; the passes below were not foreseen
        }
    }

    const QString passlog = QDir(encode.work_dir).filePath(QStringLiteral("x264"));
    const auto command_to = [&](const QString &output, FitPass pass, int video_bitrate) {
        QStringList command = build_fit_command(ffmpeg_path, input_path, output, fit_plan, video_bitrate, pass, passlog,
                                                encode.range, encode.tone_map_lut, encode.analysis_luma_curve);
        add_trim(command, trim, source_duration_);
        return command;
    };
    const auto command = [&](FitPass pass, int video_bitrate) {
        return command_to(encode.output, pass, video_bitrate);
    };
    // The first pass skips the denoiser and codes coarsely: about a third of the two passes (measured).
    constexpr double analyse_weight = 0.3;
    constexpr double encode_weight = 1.0 - analyse_weight;
    Q_EMIT signals.status(tr("Pass 1 of 2: analysing..."));
    if (!_run_ffmpeg(command(FitPass::Analyse, fit_plan.video_bitrate), duration,
                     {0.0, analyse_weight, tr("Pass 1 of 2: analysing..."), hold}, encode.started))
        return false;
    // Room for the busy stretches of a source whose detail is uneven: read from pass 1's statistics.
    QFile stats(passlog + QStringLiteral("-0.log"));
    if (stats.size() < max_stats_bytes && stats.open(QIODevice::ReadOnly))
        fit_plan.peak_rate_factor = fit_peak_rate_factor(stats.readAll(), fit_buffer_seconds * fit_plan.fps);
    Q_EMIT signals.status(tr("Pass 2 of 2: encoding..."));
    if (!_run_ffmpeg(command(FitPass::Encode, fit_plan.video_bitrate), duration,
                     {analyse_weight, encode_weight, tr("Pass 2 of 2: encoding..."), hold}, encode.started))
        return false;
    const qint64 first = result_bytes();
    if (first <= fit_plan.target_bytes) {
        return _fill_the_room(duration, encode, first, command_to);
    }

    // Over: once more, at the rate scaled down by the overshoot and the margin.
    fit_retried = true;
    const int retry_rate = retry_video_bitrate(fit_plan.video_bitrate, fit_plan.target_bytes, first);
    Q_EMIT signals.status(tr("Pass 2 again, at a lower bitrate..."));
    if (!_run_ffmpeg(command(FitPass::Encode, retry_rate), duration,
                     {1.0, encode_weight, tr("Pass 2 again, at a lower bitrate..."), true}, encode.started))
        return false;
    const qint64 second = result_bytes();
    if (second <= fit_plan.target_bytes)
        return true;
    // The temporary output goes with it: a result over the limit never gets the output name.
    Q_EMIT signals.error(fit_failure_text(fit_under_mb, std::min(first, second)));
    return false;
}

bool CompressionWorker::_fill_the_room(double duration, const Encode &encode, qint64 first,
                                       const std::function<QStringList(const QString &, FitPass, int)> &command_to)
{
    // The rate buffer caps busy scenes at 1.5x the average, so a source whose detail comes late
    // can leave much of the limit unused: pass 2 again at the rate the room allows, from the same
    // pass-1 statistics. The first result stays unless the second fits and is larger.
    const int rate = fill_video_bitrate(fit_plan, first, _fit_source(source_duration_).video_bitrate);
    if (rate <= 0)
        return true;
    TemporaryOutput redo(output_path);
    if (redo.path.isEmpty())
        return true;
    const QString status = tr("Pass 2 again, to use the room...");
    Q_EMIT signals.status(status);
    // A failed redo is no failure of the job: the first result stays. Only a cancel ends it.
    const bool ran = _run_ffmpeg(
        command_to(redo.path, FitPass::Encode, rate), duration, {1.0, 0.7, status, true}, [&redo] { redo.hold_lock(); },
        false);
    if (is_cancelled)
        return false;
    const qint64 second = QFileInfo(redo.path).size();
    if (!ran || second > fit_plan.target_bytes || second <= first || !redo.move_to(encode.output).isEmpty())
        return true;
    fit_redo_bitrate = rate;
    Q_EMIT signals.notice(tr("📊 Redone at %1 kbit/s to use the room").arg(rate / 1000));
    return true;
}

bool CompressionWorker::_run_ffmpeg(const QStringList &command, double duration, const RunSpan &span,
                                    const std::function<void()> &started, bool failure_is_error)
{
    const auto fail = [&](const QString &message) {
        if (failure_is_error)
            Q_EMIT signals.error(message);
        return false;
    };
    ChildProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.setStandardInputFile(QProcess::nullDevice()); // FFmpeg reads key commands from stdin
    ffmpeg.start_child(command.first(), command.mid(1));
    if (!ffmpeg.waitForStarted(-1))
        return fail(tr("Compression error: %1").arg(ffmpeg.errorString()));
    started();

    const auto cancelled = [&] {
        if (!is_cancelled)
            return false;
        ffmpeg.kill_and_reap();
        Q_EMIT signals.error(cancelled_text());
        return true;
    };

    LineSplitter splitter;
    // waitForReadyRead() is false both on a quiet spell and at exit, so the state decides.
    while (ffmpeg.state() != QProcess::NotRunning) {
        if (cancelled())
            return false;
        if (!ffmpeg.waitForReadyRead(poll_ms))
            continue;
        const QStringList lines = splitter.feed(ffmpeg.readAll());
        for (const QString &line : lines) {
            if (cancelled())
                return false;
            _handle_line(line, duration, span);
        }
    }
    QStringList tail = splitter.feed(ffmpeg.readAll());
    tail += splitter.finish(); // after the last feed
    for (const QString &line : qAsConst(tail)) {
        if (cancelled())
            return false;
        _handle_line(line, duration, span);
    }
    ffmpeg.waitForFinished(-1);

    if (ffmpeg.exitStatus() == QProcess::CrashExit)
        return fail(tr("Compression error: FFmpeg crashed (%1)").arg(ffmpeg.errorString()));
    if (ffmpeg.exitCode() != 0) {
        if (failure_is_error)
            ffmpeg_messages = pick_reason_lines(reason_messages_, last_messages_, kept_messages);
        return fail(tr("FFmpeg error (code %1)").arg(ffmpeg.exitCode()));
    }
    return true;
}

void CompressionWorker::_handle_line(const QString &line, double duration, const RunSpan &span)
{
    if (!is_progress_line(line))
        _keep_message(line);
    const std::optional<QString> time_text = progress_time_text(line);
    if (!time_text)
        return;
    const double seconds = _time_to_seconds(*time_text);
    const int percent = truncated_percent(seconds, duration);
    // The whole job's work is `duration` units, each run's share weighted by its expected time.
    const double done = span.start * duration + span.weight * seconds;
    const double total = span.hold ? (span.start + span.weight) * duration : duration;
    const double speed = progress_speed(line);
    Q_EMIT signals.sample(done, total, speed > 0 ? speed * span.weight : speed);
    Q_EMIT signals.progress(span.hold ? 99 : std::min(truncated_percent(done, duration), 99));
    // Capped as the bar is: 100 means done, and FFmpeg may report a time past the probed duration.
    Q_EMIT signals.status(QStringLiteral("%1 %2%").arg(span.status, QString::number(std::min(percent, 99))));
}

void CompressionWorker::_keep_message(const QString &line)
{
    QString text = line.trimmed();
    if (text.isEmpty())
        return;
    // FFmpeg quotes whole paths; the user knows the files by name, and the reason sits after them.
    if (!temporary_path_.isEmpty())
        text.replace(temporary_path_, QFileInfo(output_path).fileName());
    text.replace(input_path, QFileInfo(input_path).fileName());
    const std::u32string code_points = text.toStdU32String();
    if (code_points.size() > static_cast<std::size_t>(message_chars))
        text = QString::fromStdU32String(code_points.substr(0, message_chars));
    // The reason is often followed by more lines than are shown (x264's statistics, "Conversion failed!").
    if (is_reason_line(text)) {
        reason_messages_.append(text);
        if (reason_messages_.size() > kept_messages)
            reason_messages_.removeFirst();
    }
    last_messages_.append(text);
    if (last_messages_.size() > kept_messages)
        last_messages_.removeFirst();
}
