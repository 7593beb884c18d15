#include "app/video_intake.h"

#include "common/child_process.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>

#include <algorithm>

namespace {
// A probe that hangs (a file on a stalled network share) must not freeze the window for good.
constexpr int probe_timeout_ms = 10000;

// File-manager order: case aside, and runs of digits by their value, so clip2 comes
// before clip10 whatever the locale (QCollator's numeric mode needs ICU and a locale).
bool name_before(const QString &a, const QString &b)
{
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            int ei = i, ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            // Compared as text without leading zeros: any length, no overflow.
            QString da = a.mid(i, ei - i), db = b.mid(j, ej - j);
            while (da.size() > 1 && da.at(0) == QLatin1Char('0'))
                da.remove(0, 1);
            while (db.size() > 1 && db.at(0) == QLatin1Char('0'))
                db.remove(0, 1);
            if (da.size() != db.size())
                return da.size() < db.size();
            if (const int c = da.compare(db); c != 0)
                return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        const QChar ca = a.at(i).toCaseFolded(), cb = b.at(j).toCaseFolded();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    return a < b; // equal but for case or zeros: still a fixed order
}
} // namespace

bool probe_shows_video(const QByteArray &json)
{
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QString format =
        root.value(QLatin1String("format")).toObject().value(QLatin1String("format_name")).toString();
    // Still-image demuxers: "image2", "png_pipe", "jpeg_pipe", ...
    if (format == QLatin1String("image2") || format.endsWith(QLatin1String("_pipe")))
        return false;
    const QJsonArray streams = root.value(QLatin1String("streams")).toArray();
    for (const QJsonValue &value : streams) {
        const QJsonObject stream = value.toObject();
        const bool cover =
            stream.value(QLatin1String("disposition")).toObject().value(QLatin1String("attached_pic")).toInt() == 1;
        if (stream.value(QLatin1String("codec_type")).toString() == QLatin1String("video") && !cover)
            return true;
    }
    return false;
}

bool is_video_file(const QString &path, const std::function<QString()> &ffprobe)
{
    const QFileInfo info(path);
    // Not a device or a pipe: reading one could block for good.
    if (path.isEmpty() || !info.isFile() || !info.isReadable())
        return false;
    static const QMimeDatabase mime_db;
    const QMimeType type = mime_db.mimeTypeForFile(info);
    if (type.name().startsWith(QLatin1String("video/")))
        return true;
    if (type.name().startsWith(QLatin1String("image/")) || type.name().startsWith(QLatin1String("audio/")))
        return false;
    const QString program = ffprobe ? ffprobe() : QString();
    if (program.isEmpty())
        return false;
    ChildProcess probe;
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.start_child(program, {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-show_entries"),
                                QStringLiteral("format=format_name:stream=codec_type:stream_disposition=attached_pic"),
                                QStringLiteral("-of"), QStringLiteral("json"), path});
    if (!probe.finish_within(probe_timeout_ms) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return false;
    return probe_shows_video(probe.readAllStandardOutput());
}

Intake expand_intake(const QStringList &paths, const std::function<QString()> &ffprobe)
{
    Intake intake;
    for (const QString &path : paths) {
        QStringList files;
        if (!path.isEmpty() && QFileInfo(path).isDir()) {
            const QFileInfoList entries = QDir(path).entryInfoList(QDir::Files | QDir::Readable, QDir::NoSort);
            for (const QFileInfo &entry : entries)
                files.append(entry.filePath());
            std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
                return name_before(QFileInfo(a).fileName(), QFileInfo(b).fileName());
            });
        } else {
            files.append(path);
        }
        for (const QString &file : qAsConst(files)) {
            if (is_video_file(file, ffprobe))
                intake.videos.append(file);
            else
                ++intake.skipped;
        }
    }
    return intake;
}
