#include "compression/ffmpeg_output.h"

#include "common/one_line.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

double time_to_seconds(const QString &time_str)
{
    const QStringList fields = time_str.split(QLatin1Char(':'));
    if (fields.size() < 3)
        return 0.0;
    double parts[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        parts[i] = fields.at(i).toDouble(&ok);
        if (!ok)
            return 0.0;
    }
    const double seconds = parts[0] * 3600.0 + parts[1] * 60.0 + parts[2];
    return std::isfinite(seconds) ? seconds : 0.0;
}

double parse_duration(const QString &probe_output)
{
    bool ok = false;
    const double seconds = probe_output.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0.0)
        return 0.0;
    return seconds;
}

bool is_hdr_transfer(const QString &color_transfer)
{
    return color_transfer == QLatin1String("smpte2084") || color_transfer == QLatin1String("arib-std-b67");
}

std::optional<QString> progress_time_text(const QString &line)
{
    static const QString marker = QStringLiteral("time=");
    const int at = line.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    int begin = at + marker.size();
    while (begin < line.size() && line.at(begin).isSpace())
        ++begin;
    int end = begin;
    while (end < line.size() && !line.at(end).isSpace())
        ++end;
    if (end == begin)
        return std::nullopt;
    return line.mid(begin, end - begin);
}

double progress_speed(const QString &line)
{
    static const QString marker = QStringLiteral("speed=");
    const int at = line.indexOf(marker);
    if (at < 0)
        return -1.0;
    int begin = at + marker.size();
    while (begin < line.size() && line.at(begin).isSpace())
        ++begin;
    int end = begin;
    while (end < line.size() && !line.at(end).isSpace() && line.at(end) != QLatin1Char('x'))
        ++end;
    bool ok = false;
    const double speed = QStringView(line).mid(begin, end - begin).toDouble(&ok);
    return ok && std::isfinite(speed) && speed > 0.0 ? speed : -1.0;
}

bool is_progress_line(const QString &line)
{
    return line.contains(QLatin1String("time=")) || line.startsWith(QLatin1String("frame=")) ||
           line.startsWith(QLatin1String("size="));
}

bool is_reason_line(const QString &line)
{
    // As FFmpeg and the system write them; case matters.
    static const char *const markers[] = {"Error",     "error",   "No space",  "Permission denied",
                                          "Read-only", "Invalid", "not found", "does not"};
    for (const char *marker : markers) {
        if (line.contains(QLatin1String(marker)))
            return true;
    }
    return false;
}

QStringList pick_reason_lines(const QStringList &reasons, const QStringList &last_lines, int limit)
{
    QStringList picked = reasons.mid(0, std::max(limit, 0));
    // The very last lines fill what room is left ("Conversion failed!" rather than statistics).
    QStringList tail;
    for (int i = last_lines.size() - 1; i >= 0 && picked.size() + tail.size() < limit; --i) {
        if (!picked.contains(last_lines.at(i)) && !tail.contains(last_lines.at(i)))
            tail.prepend(last_lines.at(i));
    }
    // They may quote file names, which can hold bidi controls.
    QStringList lines = picked + tail;
    for (QString &line : lines)
        line = one_line(line);
    return lines;
}

QString ffprobe_path_for(const QString &ffmpeg_path)
{
    // In the file name only: FFmpeg is also found beside the app, whose folder is often
    // named after FFmpeg when it was unpacked there ("C:\ffmpeg\bin").
    const int name_start =
        std::max(ffmpeg_path.lastIndexOf(QLatin1Char('/')), ffmpeg_path.lastIndexOf(QLatin1Char('\\'))) + 1;
    return ffmpeg_path.left(name_start) +
           ffmpeg_path.mid(name_start).replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
}
