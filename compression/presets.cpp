#include "compression/presets.h"

#include "compression/tone_map_lut.h"

#include <utility>

const QMap<QString, Preset> &presets()
{
    static const QMap<QString, Preset> table{
        {QStringLiteral("ultra_fast"), {"480:270", "40", "ultrafast", "200k", "32k", "20"}},
        {QStringLiteral("fast"), {"640:360", "38", "veryfast", "300k", "48k", "24"}},
        {QStringLiteral("balanced"), {"854:480", "36", "fast", "400k", "64k", "25"}},
        {QStringLiteral("extreme"), {"426:240", "42", "ultrafast", "150k", "24k", "15"}},
    };
    return table;
}

UnknownPresetError::UnknownPresetError(const QString &key)
    : std::runtime_error(QStringLiteral("'%1'").arg(key).toStdString())
{}

namespace {
struct Frame {
    int width = 0;
    int height = 0;
};

// "640:360" -> {640, 360}; the table holds only such texts.
Frame frame_of(const Preset &p)
{
    const QStringList sides = p.resolution.split(QLatin1Char(':'));
    return {sides.value(0).toInt(), sides.value(1).toInt()};
}

// The preset's rate, or the source's when that is lower, as FFmpeg's fps filter reads it.
QString frame_rate(const Preset &p, const SourceInfo &source)
{
    const double source_fps = source.fps();
    if (source_fps > 0.0 && source_fps < p.fps.toDouble())
        return QStringLiteral("%1/%2").arg(source.fps_num).arg(source.fps_den);
    return p.fps;
}
} // namespace

QString hdr_to_sdr_filter(const QString &width, const QString &height, const QString &tone_map_lut)
{
    if (!tone_map_lut.isEmpty()) {
        // The table maps the coded BT.2020 picture straight to BT.709 (see tone_map_lut.h): no float
        // stage at all, so an HDR source that keeps its full size costs little more than an SDR one.
        return QStringLiteral("zscale=w=%1:h=%2:f=spline36,format=gbrp16le,lut3d=file=%3:interp=tetrahedral,"
                              "setparams=color_primaries=bt709:color_trc=bt709,zscale=m=bt709:r=tv,format=yuv420p,")
            .arg(width, height, filter_path_value(tone_map_lut));
    }
    // PQ and HLG pictures are linearised and tone-mapped, or they come out washed out. The
    // resize to the output's size comes first, so the float RGB stages run on the small
    // picture: about 2.7 times faster than tone-mapping at full size. Both 16-bit stages
    // clip to the coded range, as the table's chain does: zimg's AVX-512 code passes the
    // resampler's overshoot and out-of-gamut negatives through its transfer functions,
    // which turns saturated edges black on such CPUs (18.6 dB against the table, measured).
    return QStringLiteral("zscale=w=%1:h=%2:f=spline36,format=gbrp16le,zscale=t=linear:npl=100,format=gbrpf32le,"
                          "zscale=p=bt709,tonemap=tonemap=hable:desat=0,format=gbrp16le,zscale=t=bt709:m=bt709:r=tv,"
                          "format=yuv420p,")
        .arg(width, height);
}

QString video_filter(const Preset &p, DynamicRange range, const SourceInfo &source, const QString &tone_map_lut)
{
    Frame frame = frame_of(p);
    // A phone held upright: a landscape frame would leave two thirds of the picture black.
    if (source.has_size() && source.is_portrait())
        std::swap(frame.width, frame.height);
    const QString w = QString::number(frame.width);
    const QString h = QString::number(frame.height);
    QString chain =
        QStringLiteral("scale=%1:%2:force_original_aspect_ratio=decrease,pad=%1:%2:(ow-iw)/2:(oh-ih)/2").arg(w, h);
    // Enlarging adds no detail, only bits to spend. FFmpeg's sizes come after rotation, like
    // display_width(); x264 wants them even.
    if (source.has_size() && source.display_width() < frame.width && source.display_height() < frame.height)
        chain = QStringLiteral("scale=trunc(iw/2)*2:trunc(ih/2)*2");
    chain += QStringLiteral(",fps=%1,hqdn3d=1.5:1.5:6:6,format=yuv420p").arg(frame_rate(p, source));
    if (range == DynamicRange::Sdr)
        return chain;
    // The size the scale below arrives at (never larger than the source), so it has nothing left to do.
    const QString wider = QStringLiteral("gte(iw*%1,ih*%2)").arg(h, w);
    return hdr_to_sdr_filter(QStringLiteral("'if(%1,min(%2,iw),-2)'").arg(wider, w),
                             QStringLiteral("'if(%1,-2,min(%2,ih))'").arg(wider, h), tone_map_lut) +
           chain;
}

QStringList build_compression_command(const QString &ffmpeg_path, const QString &input_path, const QString &output_path,
                                      const QString &compression_preset, DynamicRange range, const SourceInfo &source,
                                      const QString &tone_map_lut)
{
    const auto found = presets().constFind(compression_preset);
    if (found == presets().constEnd())
        throw UnknownPresetError(compression_preset);
    const Preset &p = *found;

    QString rate = p.video_bitrate;
    const QString bufsize = QString::number(rate.remove(QLatin1Char('k')).toLongLong() * 2) + QLatin1Char('k');
    const QString filter = video_filter(p, range, source, tone_map_lut);

    // clang-format off
    return {ffmpeg_path,
            QStringLiteral("-i"), input_path,
            QStringLiteral("-vf"), filter,
            QStringLiteral("-c:v"), QStringLiteral("libx264"),
            QStringLiteral("-crf"), p.crf,
            QStringLiteral("-preset"), p.preset,
            QStringLiteral("-tune"), QStringLiteral("grain"),
            QStringLiteral("-profile:v"), QStringLiteral("baseline"),
            QStringLiteral("-level"), QStringLiteral("3.0"),
            QStringLiteral("-b:v"), p.video_bitrate,
            QStringLiteral("-maxrate"), p.video_bitrate,
            QStringLiteral("-bufsize"), bufsize,
            QStringLiteral("-c:a"), QStringLiteral("aac"),
            QStringLiteral("-b:a"), p.audio_bitrate,
            QStringLiteral("-ar"), QStringLiteral("22050"),
            QStringLiteral("-ac"), QStringLiteral("1"),
            QStringLiteral("-movflags"), QStringLiteral("+faststart"),
            QStringLiteral("-max_muxing_queue_size"), QStringLiteral("1024"),
            QStringLiteral("-map_metadata"), QStringLiteral("-1"),
            QStringLiteral("-fflags"), QStringLiteral("+bitexact"),
            QStringLiteral("-flags:v"), QStringLiteral("+cgop"),
            QStringLiteral("-g"), QStringLiteral("250"),
            QStringLiteral("-sc_threshold"), QStringLiteral("0"),
            QStringLiteral("-y"),
            output_path};
    // clang-format on
}
