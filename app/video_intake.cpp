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

namespace {
bool is_kind(const QMimeType &type, const char *prefix)
{
    if (type.name().startsWith(QLatin1String(prefix)))
        return true;
    const QStringList parents = type.allAncestors();
    for (const QString &parent : parents) {
        if (parent.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}
} // namespace

ContentKind video_content_kind(const QString &path)
{
    const QFileInfo info(path);
    // Not a device or a pipe: reading one could block for good.
    if (path.isEmpty() || !info.isFile() || !info.isReadable())
        return ContentKind::NotVideo;
    static const QMimeDatabase mime_db;
    const QMimeType content = mime_db.mimeTypeForFile(info, QMimeDatabase::MatchContent);
    if (is_kind(content, "video/"))
        return ContentKind::Video;
    if (content.isDefault())
        return ContentKind::Unknown; // no magic matched: transport streams, raw streams
    // Ogg and its kin are named by their first stream's kind: the name may know better.
    if (mime_db.mimeTypeForFile(info, QMimeDatabase::MatchExtension).name().startsWith(QLatin1String("video/")) &&
        !is_kind(content, "text/") && !is_kind(content, "image/"))
        return ContentKind::Unknown;
    return ContentKind::NotVideo;
}

bool intake_is_quick(const QStringList &paths)
{
    return std::none_of(paths.cbegin(), paths.cend(), [](const QString &path) {
        return (!path.isEmpty() && QFileInfo(path).isDir()) || video_content_kind(path) == ContentKind::Unknown;
    });
}

bool is_video_file(const QString &path, const std::function<QString()> &ffprobe)
{
    const ContentKind kind = video_content_kind(path);
    if (kind != ContentKind::Unknown)
        return kind == ContentKind::Video;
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

Intake expand_intake(const QStringList &paths, const std::function<QString()> &ffprobe,
                     const std::atomic<bool> *cancelled)
{
    Intake intake;
    const auto stop = [cancelled] { return cancelled && cancelled->load(); };
    for (const QString &path : paths) {
        if (stop())
            break;
        QStringList files;
        const bool folder = !path.isEmpty() && QFileInfo(path).isDir();
        if (folder) {
            const QFileInfoList entries = QDir(path).entryInfoList(QDir::Files | QDir::Readable, QDir::NoSort);
            for (const QFileInfo &entry : entries)
                files.append(entry.filePath());
            std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
                return name_before(QFileInfo(a).fileName(), QFileInfo(b).fileName());
            });
        } else {
            files.append(path);
        }
        const int before = intake.videos.size();
        for (const QString &file : qAsConst(files)) {
            if (stop())
                break;
            if (is_video_file(file, ffprobe))
                intake.videos.append(file);
            else
                ++intake.skipped;
        }
        if (folder && intake.videos.size() == before && !stop())
            intake.empty_folders.append(path);
    }
    return intake;
}
