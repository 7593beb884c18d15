#include "compression/fit_command.h"

QString fit_video_filter(const FitPlan &plan, DynamicRange range)
{
    const QString fps = QStringLiteral("fps=%1,").arg(plan.fps, 0, 'g', 10);
    const QString w = QString::number(plan.width);
    const QString h = QString::number(plan.height);
    // Both scalers carry the pixel aspect over, so an anamorphic source keeps its shape on screen.
    const QString size =
        range == DynamicRange::Hdr ? hdr_to_sdr_filter(w, h) : QStringLiteral("scale=%1:%2,").arg(w, h);
    return fps + size + QStringLiteral("hqdn3d=1.5:1.5:6:6,format=yuv420p");
}

QStringList build_fit_command(const QString &ffmpeg_path, const QString &input_path, const QString &output_path,
                              const FitPlan &plan, int video_bitrate, FitPass pass, const QString &passlog_prefix,
                              DynamicRange range)
{
    const bool analyse = pass == FitPass::Analyse;
    // Both passes must see the same frames and the same coding choices, or the statistics do not match.
    // clang-format off
    QStringList command{ffmpeg_path,
                        QStringLiteral("-i"), input_path,
                        QStringLiteral("-vf"), fit_video_filter(plan, range),
                        QStringLiteral("-c:v"), QStringLiteral("libx264"),
                        QStringLiteral("-preset"), plan.x264_preset,
                        QStringLiteral("-profile:v"), plan.profile,
                        QStringLiteral("-level"), plan.level,
                        // MB-tree's lookahead makes pass 2 miss its size badly on grain and noise;
                        // at these rates its gain is under 0.1 % SSIM (measured).
                        QStringLiteral("-x264-params"), QStringLiteral("mbtree=0"),
                        QStringLiteral("-b:v"), QString::number(video_bitrate),
                        // A rate buffer bounds what pass 2 can spend where the first pass misjudged
                        // (noise: seven times the target without it, measured), and still lets busy
                        // scenes take half as much again as quiet ones.
                        QStringLiteral("-maxrate"), QString::number(static_cast<qint64>(video_bitrate) * 3 / 2),
                        QStringLiteral("-bufsize"), QString::number(static_cast<qint64>(video_bitrate) * 2),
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
