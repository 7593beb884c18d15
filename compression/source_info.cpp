#include "compression/source_info.h"

#include "compression/ffmpeg_output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Larger than any picture FFmpeg decodes; guards the conversions below.
constexpr int max_dimension = 1 << 16;

// ffprobe writes most numbers as JSON strings ("12.345000") and some as numbers.
double number_of(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok ? number : std::numeric_limits<double>::quiet_NaN();
}

double positive_seconds(const QJsonValue &value)
{
    const double seconds = number_of(value);
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

qint64 positive_count(const QJsonValue &value)
{
    const double number = number_of(value);
    // Below 2^53 every integer is exact; a bit rate or a size never comes near it.
    if (!std::isfinite(number) || number < 1.0 || number > 9.0e15)
        return 0;
    return static_cast<qint64>(number);
}

int dimension(const QJsonValue &value)
{
    const double number = number_of(value);
    if (!std::isfinite(number) || number < 1.0 || number > max_dimension)
        return 0;
    return static_cast<int>(number);
}

// Any angle -> the nearest of 0, 90, 180, 270.
int quarter_turns_in_degrees(double degrees)
{
    if (!std::isfinite(degrees) || std::fabs(degrees) > 1.0e6)
        return 0;
    const long quarters = std::lround(degrees / 90.0);
    return static_cast<int>(((quarters % 4) + 4) % 4) * 90;
}

// "30000/1001" -> {30000, 1001}; false for 0/0, N/A and anything else.
bool read_rate(const QJsonValue &value, int &num, int &den)
{
    const QStringList parts = value.toString().split(QLatin1Char('/'));
    if (parts.size() != 2)
        return false;
    bool num_ok = false;
    bool den_ok = false;
    const int n = parts.at(0).trimmed().toInt(&num_ok);
    const int d = parts.at(1).trimmed().toInt(&den_ok);
    if (!num_ok || !den_ok || n <= 0 || d <= 0)
        return false;
    num = n;
    den = d;
    return true;
}

int rotation_of(const QJsonObject &stream)
{
    const QJsonArray side_data = stream.value(QLatin1String("side_data_list")).toArray();
    for (const QJsonValue &entry : side_data) {
        const QJsonValue rotation = entry.toObject().value(QLatin1String("rotation"));
        if (!rotation.isUndefined())
            return quarter_turns_in_degrees(number_of(rotation));
    }
    // Older files and muxers carry it as a tag.
    const QJsonValue tag = stream.value(QLatin1String("tags")).toObject().value(QLatin1String("rotate"));
    return tag.isUndefined() ? 0 : quarter_turns_in_degrees(number_of(tag));
}

double stream_duration(const QJsonObject &stream)
{
    const double seconds = positive_seconds(stream.value(QLatin1String("duration")));
    if (seconds > 0.0)
        return seconds;
    // Matroska keeps a track's length as a tag written when the file is closed.
    const QJsonValue tag = stream.value(QLatin1String("tags")).toObject().value(QLatin1String("DURATION"));
    const double tagged = time_to_seconds(tag.toString().trimmed());
    return tagged > 0.0 ? tagged : 0.0;
}
} // namespace

int SourceInfo::display_width() const
{
    return rotation == 90 || rotation == 270 ? height : width;
}

int SourceInfo::display_height() const
{
    return rotation == 90 || rotation == 270 ? width : height;
}

double SourceInfo::fps() const
{
    return fps_num > 0 && fps_den > 0 ? static_cast<double>(fps_num) / fps_den : 0.0;
}

QStringList SourceInfo::probe_arguments()
{
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-show_entries"),
            QStringLiteral("format=duration,start_time,bit_rate,size"
                           ":stream=codec_type,width,height,r_frame_rate,avg_frame_rate,duration,bit_rate,"
                           "color_transfer:stream_disposition=attached_pic:stream_tags=rotate,DURATION"
                           ":stream_side_data=rotation"),
            QStringLiteral("-of"),
            QStringLiteral("json")};
}

SourceInfo SourceInfo::from_probe_json(const QByteArray &json)
{
    SourceInfo info;
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonObject format = root.value(QLatin1String("format")).toObject();
    const QJsonArray streams = root.value(QLatin1String("streams")).toArray();

    double longest_stream = 0.0;
    bool video_found = false;
    for (const QJsonValue &value : streams) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QLatin1String("codec_type")).toString();
        longest_stream = std::max(longest_stream, stream_duration(stream));
        if (type == QLatin1String("audio"))
            info.has_audio = true;
        if (type != QLatin1String("video") || video_found)
            continue;
        // A cover picture is a video stream of one frame; FFmpeg does not pick it either.
        if (number_of(stream.value(QLatin1String("disposition")).toObject().value(QLatin1String("attached_pic"))) ==
            1.0)
            continue;
        video_found = true;
        info.width = dimension(stream.value(QLatin1String("width")));
        info.height = dimension(stream.value(QLatin1String("height")));
        if (info.width == 0 || info.height == 0)
            info.width = info.height = 0;
        info.rotation = rotation_of(stream);
        int avg_num = 0, avg_den = 0, base_num = 0, base_den = 0;
        const bool has_avg = read_rate(stream.value(QLatin1String("avg_frame_rate")), avg_num, avg_den);
        const bool has_base = read_rate(stream.value(QLatin1String("r_frame_rate")), base_num, base_den);
        // Compared as a/b < c/d <=> a*d < c*b, exact in 64 bits for int terms.
        const bool base_higher = has_base && (!has_avg || qint64(avg_num) * base_den < qint64(base_num) * avg_den);
        info.fps_num = base_higher ? base_num : has_avg ? avg_num : 0;
        info.fps_den = base_higher ? base_den : has_avg ? avg_den : 0;
        info.video_bitrate = positive_count(stream.value(QLatin1String("bit_rate")));
        info.color_transfer = stream.value(QLatin1String("color_transfer")).toString().trimmed();
    }

    info.duration = positive_seconds(format.value(QLatin1String("duration")));
    if (info.duration == 0.0)
        info.duration = longest_stream;
    const double start = number_of(format.value(QLatin1String("start_time")));
    info.start_time = std::isfinite(start) && std::fabs(start) < 1.0e9 ? start : 0.0;
    info.size = positive_count(format.value(QLatin1String("size")));
    info.bitrate = positive_count(format.value(QLatin1String("bit_rate")));
    if (info.bitrate == 0 && info.size > 0 && info.duration > 0.0) {
        const double bits_per_second = static_cast<double>(info.size) * 8.0 / info.duration;
        if (bits_per_second >= 1.0 && bits_per_second < 9.0e15)
            info.bitrate = static_cast<qint64>(bits_per_second);
    }
    return info;
}

QStringList SourceInfo::end_packets_arguments()
{
    // A seek far past any end lands on the last point the demuxer can seek to; the
    // packets from there on are few, and Matroska without an index is scanned, not decoded.
    return {QStringLiteral("-v"),
            QStringLiteral("error"),
            QStringLiteral("-read_intervals"),
            QStringLiteral("99999999%"),
            QStringLiteral("-show_entries"),
            QStringLiteral("packet=pts_time,dts_time,duration_time"),
            QStringLiteral("-of"),
            QStringLiteral("json")};
}

double SourceInfo::end_from_packets_json(const QByteArray &json, double start_time)
{
    const QJsonArray packets = QJsonDocument::fromJson(json).object().value(QLatin1String("packets")).toArray();
    double end = -std::numeric_limits<double>::infinity();
    for (const QJsonValue &value : packets) {
        const QJsonObject packet = value.toObject();
        double at = number_of(packet.value(QLatin1String("pts_time")));
        if (!std::isfinite(at))
            at = number_of(packet.value(QLatin1String("dts_time")));
        if (!std::isfinite(at))
            continue;
        const double length = number_of(packet.value(QLatin1String("duration_time")));
        if (std::isfinite(length) && length > 0.0)
            at += length;
        end = std::max(end, at);
    }
    // Infinite when no packet had a time, and then not positive either.
    const double seconds = end - (std::isfinite(start_time) ? start_time : 0.0);
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}
