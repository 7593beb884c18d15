#include "compression/compression_worker.h"

#include "common/child_process.h"
#include "common/size_format.h"
#include "compression/ffmpeg_filters.h"
#include "compression/ffmpeg_output.h"
#include "compression/line_splitter.h"
#include "compression/output_files.h"
#include "compression/presets.h"
#include "compression/source_probe.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QVector>

#include <algorithm>
#include <exception>

namespace {
// How often a wait on a child wakes up to look at the cancel flag.
constexpr int poll_ms = 100;
constexpr int kept_messages = 5;
constexpr int message_chars = 300;

// Removes the encode's temporary file on every way out but a successful rename. Its
// lock says to other runs that a live process still writes it.
class TemporaryOutput
{
public:
    explicit TemporaryOutput(const QString &final_path)
        : path(create_temporary_output(final_path, &error)), lock_(temporary_output_lock_path(path))
    {
        if (!path.isEmpty())
            lock_.tryLock(0);
    }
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
        return failure;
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

void CompressionWorker::run()
{
    try {
        const double duration = _get_video_duration();
        if (is_cancelled) {
            Q_EMIT signals.error(QStringLiteral("Compression cancelled"));
            return;
        }
        if (duration == 0.0) {
            Q_EMIT signals.error(QStringLiteral("Could not determine video duration"));
            return;
        }
        _encode(duration);
    } catch (const std::exception &e) {
        Q_EMIT signals.error(QStringLiteral("Compression error: ") + QString::fromStdString(e.what()));
    } catch (...) {
        Q_EMIT signals.error(QStringLiteral("Compression error: unknown failure"));
    }
}

double CompressionWorker::_get_video_duration()
{
    // Size, rotation, rate and transfer come with the duration, for the price of one probe.
    source_ = probe_source(ffprobe_path_for(ffmpeg_path), input_path, probe_timeout_ms, is_cancelled);
    return source_.duration;
}

double CompressionWorker::_time_to_seconds(const QString &time_str)
{
    return time_to_seconds(time_str);
}

void CompressionWorker::_encode(double duration)
{
    // Without zscale and tonemap an HDR source still encodes, only with flat colours.
    const DynamicRange range = is_hdr_transfer(source_.color_transfer) && ffmpeg_has_tone_mapping(ffmpeg_path)
                                   ? DynamicRange::Hdr
                                   : DynamicRange::Sdr;
    // FFmpeg writes beside the output and the result takes its name only once complete, so a
    // failed or stopped encode neither leaves a broken file nor destroys an earlier good one.
    // Left by a run that was killed, long ago, for this same output: ours to tidy up.
    remove_stale_temporary_outputs(output_path);
    TemporaryOutput temporary(output_path);
    if (temporary.path.isEmpty()) {
        Q_EMIT signals.error(QStringLiteral("Compression error: ") + temporary.error);
        return;
    }
    temporary_path_ = temporary.path;
    last_messages_.clear();
    reason_messages_.clear();
    const QStringList command =
        build_compression_command(ffmpeg_path, input_path, temporary.path, compression_preset, range, source_);
    Q_EMIT signals.status(QStringLiteral("Starting EXTREME compression (%1 mode)...").arg(compression_preset));

    ChildProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.setStandardInputFile(QProcess::nullDevice()); // FFmpeg reads key commands from stdin
    ffmpeg.start_child(command.first(), command.mid(1));
    if (!ffmpeg.waitForStarted(-1)) {
        Q_EMIT signals.error(QStringLiteral("Compression error: ") + ffmpeg.errorString());
        return;
    }

    const auto cancelled = [&] {
        if (!is_cancelled)
            return false;
        ffmpeg.kill_and_reap();
        Q_EMIT signals.error(QStringLiteral("Compression cancelled"));
        return true;
    };

    LineSplitter splitter;
    // waitForReadyRead() is false both on a quiet spell and at exit, so the state decides.
    while (ffmpeg.state() != QProcess::NotRunning) {
        if (cancelled())
            return;
        if (!ffmpeg.waitForReadyRead(poll_ms))
            continue;
        const QStringList lines = splitter.feed(ffmpeg.readAll());
        for (const QString &line : lines) {
            if (cancelled())
                return;
            _handle_line(line, duration);
        }
    }
    QStringList tail = splitter.feed(ffmpeg.readAll());
    tail += splitter.finish(); // after the last feed
    for (const QString &line : qAsConst(tail)) {
        if (cancelled())
            return;
        _handle_line(line, duration);
    }
    ffmpeg.waitForFinished(-1);

    if (ffmpeg.exitStatus() == QProcess::CrashExit) {
        Q_EMIT signals.error(QStringLiteral("Compression error: FFmpeg crashed (%1)").arg(ffmpeg.errorString()));
        return;
    }
    if (ffmpeg.exitCode() != 0) {
        ffmpeg_messages = pick_reason_lines(reason_messages_, last_messages_, kept_messages);
        Q_EMIT signals.error(QStringLiteral("FFmpeg error (code %1)").arg(ffmpeg.exitCode()));
        return;
    }
    const QString failure = temporary.move_to(output_path);
    if (!failure.isEmpty()) {
        Q_EMIT signals.error(QStringLiteral("Compression error: ") + failure);
        return;
    }
    Q_EMIT signals.progress(100);
    Q_EMIT signals.finished(output_path);
}

void CompressionWorker::_handle_line(const QString &line, double duration)
{
    if (!is_progress_line(line))
        _keep_message(line);
    const std::optional<QString> time_text = progress_time_text(line);
    if (!time_text)
        return;
    const double seconds = _time_to_seconds(*time_text);
    const int percent = truncated_percent(seconds, duration);
    Q_EMIT signals.sample(seconds, duration, progress_speed(line));
    Q_EMIT signals.progress(std::min(percent, 99));
    // Capped as the bar is: 100 means done, and FFmpeg may report a time past the probed duration.
    Q_EMIT signals.status(QStringLiteral("Compressing... %1%").arg(std::min(percent, 99)));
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
    const QVector<uint> code_points = text.toUcs4();
    if (code_points.size() > message_chars)
        text = QString::fromUcs4(code_points.constData(), message_chars);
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
