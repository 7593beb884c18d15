#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What one ffprobe call says of a source, as the encode and its planning need it.
// Unknown values stay at their defaults; nothing here is ever NaN or infinite.
struct SourceInfo {
    double duration = 0.0;   // seconds; 0 when not determined
    double start_time = 0.0; // of the container, seconds; may be negative (codec delay)
    // The first video stream that is not a cover picture; 0 when there is none.
    int width = 0; // as coded, before rotation
    int height = 0;
    int rotation = 0; // display rotation in degrees: 0, 90, 180 or 270
    // Frames per second as a fraction, the larger of the stream's average and base rates, so a
    // variable rate counts at its peak; 0/0 when unknown.
    int fps_num = 0;
    int fps_den = 0;
    qint64 video_bitrate = 0; // bits per second of that stream; 0 when unknown
    qint64 bitrate = 0;       // bits per second of the whole file; 0 when unknown
    qint64 size = 0;          // bytes of the whole file; 0 when unknown
    bool has_audio = false;
    QString color_transfer; // e.g. "bt709", "smpte2084"; empty when there is no video stream

    bool has_size() const { return width > 0 && height > 0; }
    // The picture as shown, once the rotation is applied (FFmpeg applies it before the filters).
    int display_width() const;
    int display_height() const;
    bool is_portrait() const { return display_height() > display_width(); }
    // fps_num / fps_den, or 0 when unknown.
    double fps() const;

    // The ffprobe arguments that the reader below expects, ahead of the input path.
    static QStringList probe_arguments();
    // ffprobe's JSON answer to probe_arguments(). The duration is the container's, else
    // the longest stream's; 0 when neither is a positive finite number.
    static SourceInfo from_probe_json(const QByteArray &json);

    // The ffprobe arguments that list the packets from the last seekable point to the end.
    static QStringList end_packets_arguments();
    // ffprobe's JSON answer to end_packets_arguments() -> where the last packet ends, in
    // seconds after `start_time`; 0 when no packet gives a positive finite end.
    static double end_from_packets_json(const QByteArray &json, double start_time);
};
