#include "compression/preview_worker.h"

#include "compression/ffmpeg_filters.h"
#include "compression/ffmpeg_output.h"
#include "compression/fit_command.h"
#include "compression/fit_report.h"
#include "compression/fit_source.h"
#include "compression/presets.h"
#include "compression/side_thread.h"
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
#include <memory>

namespace {
constexpr int probe_timeout_ms = 30 * 1000;

// The sample's part of the source: seeking before the input decodes from the keyframe before
// it only, and the encode's own filters then see a clip of its own.
// Just past a keyframe's printed time, which is rounded: a seek before it would decode the
// whole group of pictures before.
constexpr double past_keyframe = 0.001;
// About as many frames as the comparison looks at.
constexpr double reference_frames = 60.0;

QString seek_text(double start)
{
    return QString::number(start + past_keyframe, 'f', 3);
}

// Each piece of the sample as an input of its own.
QStringList piece_inputs(const PreviewSample &sample, const QString &input_path, double duration, const FitTrim &keep)
{
    if (sample.whole) {
        QStringList command{QStringLiteral("-i"), input_path};
        add_trim(command, keep, duration);
        return command;
    }
    QStringList inputs;
    // Two decoding threads each: a piece is a second or two, and a pool per input of one thread
    // per core cost more than it gained (1.1-1.3 s against 1.6-1.7 s for five pieces, the same result).
    for (const double start : sample.starts)
        inputs << QStringLiteral("-threads") << QStringLiteral("2") << QStringLiteral("-ss") << seek_text(start)
               << QStringLiteral("-t") << QString::number(sample.piece, 'f', 3) << QStringLiteral("-i") << input_path;
    return inputs;
}

// The pieces' pictures joined into one stream, as the first `count` inputs give them.
QString joined_pieces(int count)
{
    if (count <= 1)
        return QStringLiteral("[0:v]");
    QString graph;
    for (int i = 0; i < count; ++i)
        graph += QStringLiteral("[%1:v]").arg(i);
    return graph + QStringLiteral("concat=n=%1:v=1:a=0,").arg(count);
}

// A compression's command cut to the sample: its filter runs on the pieces joined, each piece
// starts with a keyframe (so that their cost is known apart from the rest), and the audio,
// whose rate is fixed, is left out. With `reference_path`, the same run also writes every
// `thin`-th frame of its picture before the denoiser, uncompressed: the source as the result
// frames it, which the comparison then needs not decode and scale again.
QStringList with_sample(QStringList command, const PreviewSample &sample, double duration, const FitTrim &keep,
                        const QString &reference_path = QString(), int thin = 1)
{
    const int input = command.indexOf(QStringLiteral("-i"));
    if (input < 0 || input + 1 >= command.size())
        return command;
    const QString input_path = command.at(input + 1);
    if (!sample.whole || !reference_path.isEmpty()) {
        const int filter = command.indexOf(QStringLiteral("-vf"));
        if (filter < 0 || filter + 1 >= command.size())
            return command;
        const QString chain = command.at(filter + 1);
        QString graph = joined_pieces(sample.whole ? 1 : static_cast<int>(sample.starts.size()));
        if (reference_path.isEmpty()) {
            graph += chain + QStringLiteral("[v]");
        } else {
            const QString pick = QStringLiteral("select='not(mod(n\\,%1))',format=yuv420p[ref]").arg(thin);
            const int denoise = chain.indexOf(QStringLiteral("hqdn3d"));
            if (denoise >= 0)
                graph += chain.left(denoise) + QStringLiteral("split[e][r];[e]") + chain.mid(denoise) +
                         QStringLiteral("[v];[r]") + pick;
            else
                graph += chain + QStringLiteral(",split[v][r];[r]") + pick;
        }
        command[filter] = QStringLiteral("-filter_complex");
        command[filter + 1] = graph;

        command.insert(filter + 2, QStringLiteral("-map"));
        command.insert(filter + 3, QStringLiteral("[v]"));
        const int last = static_cast<int>(command.size()) - 1;
        if (sample.whole) {
            // A whole video keeps its sound, as the compression would.
            command.insert(last, QStringLiteral("0:a:0?"));
            command.insert(last, QStringLiteral("-map"));
        } else {
            QStringList joins;
            for (int i = 1; i < sample.starts.size(); ++i)
                joins << QString::number(i * sample.piece, 'f', 3);
            command.insert(last, QStringLiteral("-an"));
            if (!joins.isEmpty()) {
                command.insert(last, joins.join(QLatin1Char(',')));
                command.insert(last, QStringLiteral("-force_key_frames"));
            }
        }
        if (!reference_path.isEmpty())
            command << QStringLiteral("-map") << QStringLiteral("[ref]") << QStringLiteral("-c:v")
                    << QStringLiteral("rawvideo") << QStringLiteral("-f") << QStringLiteral("nut") << reference_path;
    }
    command.removeAt(input);
    command.removeAt(input);
    const QStringList inputs = piece_inputs(sample, input_path, duration, keep);
    for (int i = static_cast<int>(inputs.size()) - 1; i >= 0; --i)
        command.insert(input, inputs.at(i));
    if (command.contains(QStringLiteral("-filter_complex"))) {
        // The same pictures from one filter thread, sooner for a few seconds of frames (1.6 s
        // against 1.9-2.3 s for five 1 s pieces on a loaded machine).
        command.insert(1, QStringLiteral("1"));
        command.insert(1, QStringLiteral("-filter_complex_threads"));
    }
    return command;
}

int gop_of(const QStringList &command)
{
    const int at = command.indexOf(QStringLiteral("-g"));
    const int gop = at >= 0 ? command.value(at + 1).toInt() : 0;
    return gop > 0 ? gop : 250;
}

int bitrate_of(const QString &text)
{
    // "48k" as the level tables write it.
    return text.endsWith(QLatin1Char('k')) ? text.chopped(1).toInt() * 1000 : text.toInt();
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
            known_source && known_source->duration > 0.0
                ? *known_source
                : probe_source(ffprobe_path_for(ffmpeg_path), input_path, probe_timeout_ms, is_cancelled);
        if (is_cancelled) {
            _fail(QString());
            return;
        }
        if (source.duration <= 0.0) {
            _fail(tr("Could not determine video duration"));
            return;
        }
        result.duration = source.duration;
        if (keep.is_set()) {
            const TrimProblem problem = trim_problem(keep, source.duration);
            if (problem != TrimProblem::None) {
                _fail(trim_problem_text(problem, source.duration));
                return;
            }
        }
        result.length = trimmed_duration(keep, source.duration);
        result.sample = preview_sample(source.duration, keep);
        if (!result.sample.whole) {
            // The packets around each piece only: ffprobe reads them, decoding nothing.
            QStringList intervals;
            for (const double start : qAsConst(result.sample.starts))
                intervals << QStringLiteral("%1%+%2").arg(
                    QString::number(std::max(0.0, start - preview_snap_reach), 'f', 3),
                    QString::number(2.0 * preview_snap_reach + result.sample.piece, 'f', 3));
            const QByteArray packets =
                list_packets(ffprobe_path_for(ffmpeg_path), input_path, QStringLiteral("packet=pts_time,flags"),
                             intervals.join(QLatin1Char(',')), is_cancelled);
            result.sample =
                snap_to_keyframes(result.sample, sample_coding_from_probe(packets).keyframes, source.duration, keep);
        }

        QTemporaryDir dir(QDir(work_root).filePath(QStringLiteral("vantor-preview-XXXXXX")));
        if (!dir.isValid()) {
            _fail(tr("Preview error: %1").arg(dir.errorString()));
            return;
        }
        const QString sample_path = dir.filePath(QStringLiteral("sample.mp4"));
        const QString reference_path = dir.filePath(QStringLiteral("reference.nut"));
        // The comparison's frames: about reference_frames of them whatever the sample's length.
        const int thin = std::max(1, static_cast<int>(std::ceil(result.sample.length() * 30.0 / reference_frames)));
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
            plan = plan_fit_under(
                trimmed_source(fit_source_of(source, source.duration, QFileInfo(input_path).size()), keep),
                fit_under_mb);
            if (!plan.possible) {
                _fail(fit_refusal_text(result.length, fit_under_mb, plan.minimum_limit_bytes));
                return;
            }
            // As the compression decides: a source that fits already gets the level when its result surely fits.
            const auto level = presets().constFind(compression_preset);
            if (plan.source_fits && level != presets().constEnd()) {
                const qint64 bound =
                    predicted_size_bytes(result.length, level->video_bitrate.chopped(1).toInt() * 1000,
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
                                            result.sample, source.duration, keep,
                                            pass == FitPass::Encode ? reference_path : QString(), thin));
        } else {
            commands.append(with_sample(
                build_compression_command(ffmpeg_path, input_path, sample_path, compression_preset, range, source, lut),
                result.sample, source.duration, keep, reference_path, thin));
        }
        Q_EMIT signals.status(tr("Encoding a sample..."));
        QElapsedTimer clock;
        clock.start();
        for (const QStringList &command : qAsConst(commands)) {
            if (!_run(command))
                return;
        }
        const double encode_seconds = static_cast<double>(clock.elapsed()) / 1000.0;

        // The sample's picture and its frames' sizes are listed while it is compared.
        QByteArray listing;
        SideThread lister([this, &listing, &sample_path] {
            listing = list_packets(ffprobe_path_for(ffmpeg_path), sample_path,
                                   QStringLiteral("stream=width,height,r_frame_rate:packet=size,flags"), QString(),
                                   is_cancelled);
        });

        // The sample against the encode's own reference, frame by frame (both thinned alike), and a
        // few frames of both for the dialog, picked by time, so alike on both sides.
        const QString interval = QString::number(result.sample.length() / frame_count, 'f', 3);
        const QString pick =
            QStringLiteral("select='isnan(prev_selected_t)+gte(t-prev_selected_t\\,%1)'").arg(interval);
        const QString graph =
            QStringLiteral("[0:v]split[r1][r2];[1:v]select='not(mod(n\\,%1))',format=yuv420p,split[d1][d2];"
                           "[d1][r1]ssim[s];[d2]%2[dp];[r2]%2[rp]")
                .arg(QString::number(thin), pick);
        // One filter thread: a pool per filter costs more than it gains on a few small frames.
        QStringList compare{ffmpeg_path,
                            QStringLiteral("-hide_banner"),
                            QStringLiteral("-nostats"),
                            QStringLiteral("-filter_complex_threads"),
                            QStringLiteral("1"),
                            QStringLiteral("-i"),
                            reference_path,
                            QStringLiteral("-i"),
                            sample_path,
                            QStringLiteral("-filter_complex"),
                            graph};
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
        lister.wait();
        if (is_cancelled) {
            _fail(QString());
            return;
        }
        const SampleCoding coded = sample_coding_from_probe(listing);
        if (coded.width <= 0 || coded.height <= 0) {
            _fail(tr("Preview error: the sample has no picture"));
            return;
        }
        if (result.sample.whole) {
            // The whole kept part, audio and all: the sample is the result.
            result.expected_bytes = QFileInfo(sample_path).size();
        } else {
            int audio_bitrate = 0;
            if (plan.possible && fit_passes)
                audio_bitrate = plan.audio_bitrate;
            else if (source.has_audio)
                audio_bitrate = bitrate_of(presets().value(compression_preset).audio_bitrate);
            SampleCoding frames = coded;
            if (fit_passes) {
                // Two passes spend their rate over whatever frames there are: the pieces' keyframes
                // take from the others, not on top.
                frames.other_bytes += frames.key_bytes;
                frames.other_frames += frames.key_frames;
                frames.key_bytes = 0;
                frames.key_frames = 0;
            }
            result.expected_bytes =
                predicted_full_bytes(frames, result.length, coded.fps, gop_of(commands.constLast()), audio_bitrate);
        }
        // Two passes aim at the limit, whatever the sample's scenes cost.
        if (plan.possible)
            result.expected_bytes = std::min(result.expected_bytes, plan.target_bytes);
        result.spread_percent = prediction_spread_percent(result.sample, result.length);
        result.full_seconds = predicted_full_seconds(encode_seconds, result.sample, result.length);

        Q_EMIT signals.finished(QString());
    } catch (const std::exception &e) {
        _fail(tr("Preview error: %1").arg(QString::fromStdString(e.what())));
    } catch (...) {
        _fail(tr("Preview error: unknown failure"));
    }
}
