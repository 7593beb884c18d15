#include "compression/quality_worker.h"

#include "compression/ffmpeg_output.h"
#include "compression/preview_plan.h"
#include "compression/side_thread.h"
#include "compression/source_probe.h"
#include "compression/tool_run.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <vector>

namespace {
// Keyframes are where the source's scenes cut, as often as not, and the result codes the frames
// after a cut worst: stretches shorter than about a second misjudged an edited clip by 0.02.
// The stretches share compared_seconds, no shorter than shortest_stretch, no longer than
// longest_stretch; keyframes are looked for only up to shortest_stretch from the end.
constexpr double shortest_stretch = 0.5;
constexpr double compared_seconds = 12.0;
constexpr double longest_stretch = 1.2;
// Just past the keyframe's printed time, which is rounded: a seek before it would decode the
// whole group of pictures before.
constexpr double past_keyframe = 0.001;
// FFmpeg runs side by side at most.
constexpr int max_runs = 4;
} // namespace

QualityWorker::QualityWorker(const QString &source_path, const QString &result_path, const QString &ffmpeg_path,
                             QObject *parent)
    : QThread(parent), source_path(source_path), result_path(result_path), ffmpeg_path(ffmpeg_path)
{}

void QualityWorker::cancel()
{
    is_cancelled = true;
}

QString QualityWorker::quality_line(double ssim, double psnr)
{
    return tr("🎯 Quality: SSIM %1 (%2), PSNR %3 dB")
        .arg(QLocale::c().toString(ssim, 'f', 3), ssim_word(ssim), QLocale::c().toString(psnr, 'f', 1));
}

QStringList QualityWorker::_compare_command(const QVector<double> &times, double stretch,
                                            const QString &reference) const
{
    const QString seconds = QString::number(stretch, 'f', 3);
    // One filter thread: each of the dozens of filters would start a pool of its own for a few
    // small frames, which took half the run's time.
    QStringList command{ffmpeg_path,
                        QStringLiteral("-hide_banner"),
                        QStringLiteral("-nostats"),
                        QStringLiteral("-copyts"),
                        QStringLiteral("-filter_complex_threads"),
                        QStringLiteral("1")};
    QString graph;
    QString joined;
    for (int i = 0; i < times.size(); ++i) {
        const QString at = QString::number(times.at(i) + past_keyframe, 'f', 6);
        for (const QString &path : {result_path, source_path})
            // One decoding thread each: there are dozens of inputs, each for a few frames.
            command << QStringLiteral("-threads") << QStringLiteral("1") << QStringLiteral("-ss") << at
                    << QStringLiteral("-t") << seconds << QStringLiteral("-i") << path;
        const QString n = QString::number(i);
        graph += QStringLiteral("[%1:v]%2,split[ra%3][rb%3];[%4:v]format=yuv420p,split[da%3][db%3];"
                                "[da%3][ra%3]ssim[s%3];[db%3][rb%3]psnr[p%3];")
                     .arg(QString::number(2 * i + 1), reference, n, QString::number(2 * i));
        joined += QStringLiteral("[s%1][p%1]").arg(n);
    }
    graph += joined + QStringLiteral("concat=n=%1:v=1:a=0[out]").arg(2 * times.size());
    command << QStringLiteral("-filter_complex") << graph << QStringLiteral("-map") << QStringLiteral("[out]")
            << QStringLiteral("-f") << QStringLiteral("null") << QStringLiteral("-");
    return command;
}

void QualityWorker::run()
{
    try {
        const QString ffprobe = ffprobe_path_for(ffmpeg_path);
        // Both files' packets at once, each run mostly ffprobe's own start; the result's picture
        // and length come with its listing. Packets only: ffprobe reads the files but decodes nothing.
        QByteArray packets;
        SideThread lister([this, &packets, &ffprobe] {
            packets =
                list_packets(ffprobe, source_path, QStringLiteral("packet=pts_time,flags"), QString(), is_cancelled);
        });
        const SampleCoding result = sample_coding_from_probe(
            list_packets(ffprobe, result_path,
                         QStringLiteral("stream=width,height,r_frame_rate:format=duration:packet=pts_time,flags"),
                         QString(), is_cancelled));
        lister.wait();
        if (is_cancelled)
            return;
        if (result.width <= 0 || result.height <= 0 || result.duration <= 0.0) {
            Q_EMIT signals.error(tr("The result could not be read"));
            return;
        }
        QVector<double> keyframes;
        const QVector<double> found = sample_coding_from_probe(packets).keyframes;
        for (const double t : found) {
            if (t + shortest_stretch < result.duration)
                keyframes.append(t);
        }
        const int wanted = std::max(1, std::min(quality_max_samples, static_cast<int>(result.duration)));
        // Not where the result has a keyframe of its own: its best-coded frames would flatter it.
        const QVector<double> times = quality_sample_times(keyframes, wanted, result.keyframes, shortest_stretch);
        if (times.isEmpty()) {
            Q_EMIT signals.error(tr("The source has no keyframes to compare"));
            return;
        }

        // Timestamps stay the files' own (-copyts), so the filters pair each result frame with
        // the source frame of the same time, as the encode's frame-rate filter did.
        const double stretch =
            std::clamp(compared_seconds / static_cast<double>(times.size()), shortest_stretch, longest_stretch);
        const QString reference = quality_reference_filter(result.width, result.height, result.fps);
        // One FFmpeg runs its inputs one after the other on one thread, and most of its time goes
        // to decoding the result from its keyframe before each stretch: a few of them side by side,
        // each with its share of the stretches, end in a third to a quarter of the time.
        const int runs = std::min(static_cast<int>(times.size()), std::clamp(QThread::idealThreadCount(), 1, max_runs));
        QVector<QStringList> commands(runs);
        for (int i = 0; i < runs; ++i) {
            QVector<double> share;
            for (int j = i; j < times.size(); j += runs)
                share.append(times.at(j));
            commands[i] = _compare_command(share, stretch, reference);
        }
        std::vector<ToolRun> compared(static_cast<size_t>(runs));
        {
            std::vector<std::unique_ptr<SideThread>> helpers;
            for (int i = 1; i < runs; ++i) {
                ToolRun *slot = &compared[static_cast<size_t>(i)];
                const QStringList &command = commands.at(i);
                helpers.push_back(
                    std::make_unique<SideThread>([this, slot, &command] { *slot = run_tool(command, is_cancelled); }));
            }
            compared[0] = run_tool(commands.at(0), is_cancelled);
        }
        if (is_cancelled)
            return;
        QString diagnostics;
        for (const ToolRun &run : compared) {
            if (run.cancelled)
                return;
            if (!run.succeeded) {
                Q_EMIT signals.error(tr("FFmpeg error (code %1)").arg(run.exit_code));
                return;
            }
            diagnostics += QString::fromUtf8(run.diagnostics);
        }
        double ssim_sum = 0.0;
        double psnr_sum = 0.0;
        int ssim_count = 0;
        int psnr_count = 0;
        const QStringList lines = diagnostics.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const double s = ssim_from_log(line);
            if (s >= 0.0) {
                ssim_sum += s;
                ++ssim_count;
            }
            const double p = psnr_from_log(line);
            if (p >= 0.0) {
                psnr_sum += p;
                ++psnr_count;
            }
        }
        if (ssim_count == 0 || psnr_count == 0) {
            Q_EMIT signals.error(tr("FFmpeg gave no quality figures"));
            return;
        }
        ssim = ssim_sum / ssim_count;
        psnr = psnr_sum / psnr_count;
        Q_EMIT signals.finished(quality_line(ssim, psnr));
    } catch (const std::exception &e) {
        Q_EMIT signals.error(QString::fromStdString(e.what()));
    } catch (...) {
        Q_EMIT signals.error(tr("unknown failure"));
    }
}
