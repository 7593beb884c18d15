#include "compression/fit_command.h"

#include <algorithm>
#include <cmath>

namespace {
// MB-tree's lookahead makes pass 2 miss its size badly on grain and noise; at these rates its
// gain is under 0.1 % SSIM (measured). A tighter rate tolerance keeps pass 2 on its total where
// the first pass misjudged (noise: 3.8 % over at the default, 0.2 % under at 0.2; the same
// SSIM on motion, measured).
const QString fit_encode_x264_params = QStringLiteral("mbtree=0:ratetol=0.2");
// x264 already makes its first pass fast; a shorter lookahead (B-frame placement needs only a
// few frames), subme 1 and no chroma motion search take a third off it again, with the same
// SSIM and size after pass 2 (measured). x264 checks that both passes agree on what the
// statistics depend on (B-frames, weighted prediction, keyint, MB-tree), and these are not among them.
const QString fit_analyse_x264_params = QStringLiteral("mbtree=0:rc-lookahead=10:subme=1:chroma-me=0");

qint64 max_rate(int video_bitrate, double factor)
{
    if (!std::isfinite(factor))
        factor = fit_min_peak_rate_factor;
    factor = std::clamp(factor, fit_min_peak_rate_factor, fit_max_peak_rate_factor);
    // Truncated, as the integer 3/2 it stands for.
    return static_cast<qint64>(static_cast<double>(video_bitrate) * factor);
}
} // namespace

QString fit_video_filter(const FitPlan &plan, DynamicRange range, FitPass pass, const QString &tone_map_lut,
                         const QString &analysis_luma_curve)
{
    const QString fps = QStringLiteral("fps=%1,").arg(plan.fps, 0, 'g', 10);
    const QString w = QString::number(plan.width);
    const QString h = QString::number(plan.height);
    // Both scalers carry the pixel aspect over, so an anamorphic source keeps its shape on screen.
    QString size = QStringLiteral("scale=%1:%2,").arg(w, h);
    QString last = QStringLiteral("format=yuv420p");
    if (range == DynamicRange::Hdr) {
        // The first pass only weighs how hard each frame is to code, which the picture's contrast
        // decides: the greys' tone curve on the luma gives it that at the cost of an SDR pass
        // (pass 2 then lands within 0.2 % of where a fully tone-mapped first pass leads, measured).
        if (pass == FitPass::Analyse && !analysis_luma_curve.isEmpty())
            last += QStringLiteral(",lutyuv=y=%1").arg(analysis_luma_curve);
        else
            size = hdr_to_sdr_filter(w, h, tone_map_lut);
    }
    // The denoiser runs on one core per plane and takes most of a first pass's time. What it
    // changes in how hard frames are to code, the second pass's rate buffer and tolerance absorb.
    const QString denoise = pass == FitPass::Encode ? QStringLiteral("hqdn3d=1.5:1.5:6:6,") : QString();
    return fps + size + denoise + last;
}

QStringList build_fit_command(const QString &ffmpeg_path, const QString &input_path, const QString &output_path,
                              const FitPlan &plan, int video_bitrate, FitPass pass, const QString &passlog_prefix,
                              DynamicRange range, const QString &tone_map_lut, const QString &analysis_luma_curve)
{
    const bool analyse = pass == FitPass::Analyse;
    // Both passes must see the same frames and the same coding choices, or the statistics do not match.
    // clang-format off
    QStringList command{ffmpeg_path,
                        QStringLiteral("-i"), input_path,
                        QStringLiteral("-vf"), fit_video_filter(plan, range, pass, tone_map_lut, analysis_luma_curve),
                        QStringLiteral("-c:v"), QStringLiteral("libx264"),
                        QStringLiteral("-preset"), plan.x264_preset,
                        QStringLiteral("-profile:v"), plan.profile,
                        QStringLiteral("-level"), plan.level,
                        QStringLiteral("-x264-params"), analyse ? fit_analyse_x264_params : fit_encode_x264_params,
                        QStringLiteral("-b:v"), QString::number(video_bitrate),
                        // A rate buffer bounds what pass 2 can spend where the first pass misjudged
                        // (noise: seven times the target without it, measured), and still lets busy
                        // scenes take half as much again as quiet ones, or what the plan found they need.
                        QStringLiteral("-maxrate"), QString::number(max_rate(video_bitrate, plan.peak_rate_factor)),
                        QStringLiteral("-bufsize"), QString::number(static_cast<qint64>(video_bitrate * fit_buffer_seconds)),
                        QStringLiteral("-pass"), analyse ? QStringLiteral("1") : QStringLiteral("2"),
                        QStringLiteral("-passlogfile"), passlog_prefix,
                        QStringLiteral("-flags:v"), QStringLiteral("+cgop"),
                        QStringLiteral("-g"), QStringLiteral("250"),
                        QStringLiteral("-max_muxing_queue_size"), QStringLiteral("1024"),
                        QStringLiteral("-map_metadata"), QStringLiteral("-1")};
    if (analyse) {
        command << QStringLiteral("-an") << QStringLiteral("-f") << QStringLiteral("null") << QStringLiteral("-");
        return command;
    }
    if (plan.audio_bitrate > 0)
        command << QStringLiteral("-c:a") << QStringLiteral("aac")
                << QStringLiteral("-b:a") << QString::number(plan.audio_bitrate)
                << QStringLiteral("-ar") << QString::number(fit_audio_sample_rate)
                << QStringLiteral("-ac") << QStringLiteral("1");
    else
        command << QStringLiteral("-an");
    command << QStringLiteral("-movflags") << QStringLiteral("+faststart")
            << QStringLiteral("-fflags") << QStringLiteral("+bitexact")
            << QStringLiteral("-y") << output_path;
    // clang-format on
    return command;
}

void add_trim(QStringList &command, const FitTrim &trim, double duration)
{
    if (!trim.is_set() || trim_problem(trim, duration) != TrimProblem::None)
        return;
    const int input = command.indexOf(QStringLiteral("-i"));
    if (input < 0)
        return;
    // Milliseconds: finer than any frame, and what FFmpeg's time syntax keeps.
    const QString from = QString::number(trim.from, 'f', 3);
    const QString length = QString::number(trimmed_duration(trim, duration), 'f', 3);
    command.insert(input, length);
    command.insert(input, QStringLiteral("-t"));
    command.insert(input, from);
    command.insert(input, QStringLiteral("-ss"));
}

QStringList build_copy_command(const QString &ffmpeg_path, const QString &input_path, const QString &output_path)
{
    // clang-format off
    return {ffmpeg_path,
            QStringLiteral("-i"), input_path,
            QStringLiteral("-map"), QStringLiteral("0:v:0?"),
            QStringLiteral("-map"), QStringLiteral("0:a:0?"),
            QStringLiteral("-c"), QStringLiteral("copy"),
            QStringLiteral("-movflags"), QStringLiteral("+faststart"),
            QStringLiteral("-f"), QStringLiteral("mp4"),
            QStringLiteral("-y"), output_path};
    // clang-format on
}
