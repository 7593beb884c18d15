#include "compression/preview_worker.h"

#include "compression/ffmpeg_filters.h"
#include "compression/ffmpeg_output.h"
#include "compression/fit_command.h"
#include "compression/fit_report.h"
#include "compression/fit_source.h"
#include "compression/presets.h"
#include "compression/source_probe.h"
#include "compression/tone_map_lut.h"
#include "compression/tool_run.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {
constexpr int probe_timeout_ms = 30 * 1000;

// The sample's part of the source: seeking before the input decodes from the keyframe before
// it only, and the encode's own filters then see a clip of its own.
// Just past a keyframe's printed time, which is rounded: a seek before it would decode the
// whole group of pictures before.
constexpr double past_keyframe = 0.001;

QString seek_text(const PreviewSample &sample)
{
    return QString::number(sample.start + past_keyframe, 'f', 3);
}

QStringList with_sample(QStringList command, const PreviewSample &sample)
{
    if (sample.whole)
        return command;
    const int input = command.indexOf(QStringLiteral("-i"));
    if (input < 0)
        return command;
    command.insert(input, QString::number(sample.length, 'f', 3));
    command.insert(input, QStringLiteral("-t"));
    command.insert(input, seek_text(sample));
    command.insert(input, QStringLiteral("-ss"));
    return command;
}

QStringList seek_arguments(const PreviewSample &sample)
{
    if (sample.whole)
        return {};
    return {QStringLiteral("-ss"), seek_text(sample), QStringLiteral("-t"), QString::number(sample.length, 'f', 3)};
}
} // namespace

PreviewWorker::PreviewWorker(const QString &input_path, const QString &compression_preset, const QString &ffmpeg_path,
                             double fit_under_mb, QObject *parent)
    : QThread(parent), input_path(input_path), compression_preset(compression_preset), ffmpeg_path(ffmpeg_path),
      fit_under_mb(fit_under_mb), work_root(QDir::tempPath())
{}

void PreviewWorker::cancel()
{
    is_cancelled = true;
}

void PreviewWorker::_fail(const QString &message)
{
    Q_EMIT signals.error(is_cancelled ? tr("Preview cancelled") : message);
}

bool PreviewWorker::_run(const QStringList &command)
{
    const ToolRun run = run_tool(command, is_cancelled);
    if (run.cancelled) {
        _fail(QString());
        return false;
    }
    if (!run.started) {
        _fail(tr("Preview error: %1").arg(run.error));
        return false;
    }
    if (!run.succeeded) {
        _fail(tr("FFmpeg error (code %1)").arg(run.exit_code));
        return false;
    }
    return true;
}

void PreviewWorker::run()
{
    try {
        const SourceInfo source =
            probe_source(ffprobe_path_for(ffmpeg_path), input_path, probe_timeout_ms, is_cancelled);
        if (is_cancelled) {
            _fail(QString());
            return;
        }
        if (source.duration <= 0.0) {
            _fail(tr("Could not determine video duration"));
            return;
        }
        result.duration = source.duration;
        result.sample = preview_sample(source.duration);
        if (!result.sample.whole) {
            // The packets around the middle only: ffprobe reads them, decoding nothing.
            const QString interval = QStringLiteral("%1%+%2").arg(
                QString::number(std::max(0.0, result.sample.start - result.sample.length), 'f', 3),
                QString::number(3.0 * result.sample.length, 'f', 3));
            const ToolRun packets =
                run_tool({ffprobe_path_for(ffmpeg_path), QStringLiteral("-v"), QStringLiteral("error"),
                          QStringLiteral("-select_streams"), QStringLiteral("v:0"), QStringLiteral("-read_intervals"),
                          interval, QStringLiteral("-show_entries"), QStringLiteral("packet=pts_time,flags"),
                          QStringLiteral("-of"), QStringLiteral("csv=p=0"), input_path},
                         is_cancelled);
            result.sample = snap_to_keyframe(result.sample, keyframes_from_packets(packets.output), source.duration);
        }

        QTemporaryDir dir(QDir(work_root).filePath(QStringLiteral("vantor-preview-XXXXXX")));
        if (!dir.isValid()) {
            _fail(tr("Preview error: %1").arg(dir.errorString()));
            return;
        }
        const QString sample_path = dir.filePath(QStringLiteral("sample.mp4"));
        const DynamicRange range = is_hdr_transfer(source.color_transfer) && ffmpeg_has_tone_mapping(ffmpeg_path)
                                       ? DynamicRange::Hdr
                                       : DynamicRange::Sdr;
        QString lut;
        if (range == DynamicRange::Hdr) {
            QFile file(dir.filePath(QStringLiteral("tone-map.cube")));
            const QByteArray cube = tone_map_cube(hdr_transfer_of(source.color_transfer));
            if (file.open(QIODevice::WriteOnly) && file.write(cube) == cube.size() && file.flush())
                lut = file.fileName();
        }

        // The same commands a compression would run now, cut to the sample.
        QVector<QStringList> commands;
        FitPlan plan;
        bool fit_passes = fit_under_mb > 0.0;
        if (fit_passes) {
            plan = plan_fit_under(fit_source_of(source, source.duration, QFileInfo(input_path).size()), fit_under_mb);
            if (!plan.possible) {
                _fail(fit_refusal_text(source.duration, fit_under_mb, plan.minimum_limit_bytes));
                return;
            }
            // As the compression decides: a source that fits already gets the level when its result surely fits.
            const auto level = presets().constFind(compression_preset);
            if (plan.source_fits && level != presets().constEnd()) {
                const qint64 bound =
                    predicted_size_bytes(source.duration, level->video_bitrate.chopped(1).toInt() * 1000,
                                         level->audio_bitrate.chopped(1).toInt() * 1000, level->fps.toDouble());
                fit_passes =
                    static_cast<double>(bound) > static_cast<double>(plan.target_bytes) * (1.0 - fit_safety_margin);
            }
        }
        if (fit_passes) {
            const QString passlog = dir.filePath(QStringLiteral("x264"));
            const QString curve = range == DynamicRange::Hdr
                                      ? tone_map_luma_expression(hdr_transfer_of(source.color_transfer))
                                      : QString();
            for (const FitPass pass : {FitPass::Analyse, FitPass::Encode})
                commands.append(with_sample(build_fit_command(ffmpeg_path, input_path, sample_path, plan,
                                                              plan.video_bitrate, pass, passlog, range, lut, curve),
                                            result.sample));
        } else {
            commands.append(with_sample(
                build_compression_command(ffmpeg_path, input_path, sample_path, compression_preset, range, source, lut),
                result.sample));
        }
        Q_EMIT signals.status(tr("Encoding a sample..."));
        QElapsedTimer clock;
        clock.start();
        for (const QStringList &command : qAsConst(commands)) {
            if (!_run(command))
                return;
        }
        const double encode_seconds = static_cast<double>(clock.elapsed()) / 1000.0;

        const SourceInfo coded =
            probe_source(ffprobe_path_for(ffmpeg_path), sample_path, probe_timeout_ms, is_cancelled);
        if (is_cancelled) {
            _fail(QString());
            return;
        }
        if (!coded.has_size()) {
            _fail(tr("Preview error: the sample has no picture"));
            return;
        }
        const qint64 sample_bytes = QFileInfo(sample_path).size();
        result.expected_bytes =
            predicted_full_bytes(sample_bytes, result.sample, source.duration, coded.fps(), source.has_audio);
        // Two passes aim at the limit, whatever the sample's scenes cost.
        if (plan.possible)
            result.expected_bytes = std::min(result.expected_bytes, plan.target_bytes);
        result.spread_percent = prediction_spread_percent(result.sample, source.duration);
        result.full_seconds = predicted_full_seconds(encode_seconds, result.sample, source.duration);

        // The sample against the same part of the source in the sample's frame, and a few frames
        // of both: the reference passes the frame-rate filter as the encode did, so frame n of
        // one is frame n of the other.
        const double fps = coded.fps() > 0.0 ? coded.fps() : 25.0;
        const qint64 frames = std::max<qint64>(1, std::llround(std::min(result.sample.length * fps, 1e9)));
        const qint64 step = std::max<qint64>(1, frames / frame_count);
        const QString pick = QStringLiteral("select='not(mod(n\\,%1))'").arg(step);
        const QString graph = QStringLiteral("[0:v]%1,split[r1][r2];[1:v]format=yuv420p,split[d1][d2];[d1][r1]ssim[s];"
                                             "[d2]%2[dp];[r2]%2[rp]")
                                  .arg(quality_reference_filter(coded.width, coded.height, fps), pick);
        QStringList compare{ffmpeg_path, QStringLiteral("-hide_banner"), QStringLiteral("-nostats")};
        compare << seek_arguments(result.sample) << QStringLiteral("-i") << input_path << QStringLiteral("-i")
                << sample_path << QStringLiteral("-filter_complex") << graph;
        compare << QStringLiteral("-map") << QStringLiteral("[s]") << QStringLiteral("-f") << QStringLiteral("null")
                << QStringLiteral("-");
        for (const auto &[label, prefix] : {std::pair<QString, QString>(QStringLiteral("[dp]"), QStringLiteral("r")),
                                            std::pair<QString, QString>(QStringLiteral("[rp]"), QStringLiteral("o"))})
            compare << QStringLiteral("-map") << label << QStringLiteral("-frames:v") << QString::number(frame_count)
                    << QStringLiteral("-fps_mode") << QStringLiteral("passthrough")
                    << dir.filePath(prefix + QStringLiteral("%d.ppm")); // PNG's compression cost more than the rest
        Q_EMIT signals.status(tr("Comparing with the original..."));
        const ToolRun run = run_tool(compare, is_cancelled);
        if (run.cancelled) {
            _fail(QString());
            return;
        }
        if (!run.succeeded) {
            _fail(tr("FFmpeg error (code %1)").arg(run.exit_code));
            return;
        }
        const QStringList lines = QString::fromUtf8(run.diagnostics).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const double ssim = ssim_from_log(line);
            if (ssim >= 0.0)
                result.ssim = ssim;
        }
        for (int i = 1; i <= frame_count; ++i) {
            const QImage original(dir.filePath(QStringLiteral("o%1.ppm").arg(i)));
            const QImage coded_frame(dir.filePath(QStringLiteral("r%1.ppm").arg(i)));
            if (original.isNull() || coded_frame.isNull())
                break;
            result.originals.append(original);
            result.results.append(coded_frame);
        }
        if (result.results.isEmpty() || result.ssim < 0.0) {
            _fail(tr("Preview error: the sample could not be compared"));
            return;
        }
        Q_EMIT signals.finished(QString());
    } catch (const std::exception &e) {
        _fail(tr("Preview error: %1").arg(QString::fromStdString(e.what())));
    } catch (...) {
        _fail(tr("Preview error: unknown failure"));
    }
}
