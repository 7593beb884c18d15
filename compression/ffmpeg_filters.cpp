#include "compression/ffmpeg_filters.h"

#include "common/child_process.h"

#include <QHash>
#include <QStringList>

#include <mutex>

namespace {
constexpr int listing_timeout_ms = 15000;

bool ask_ffmpeg(const QString &ffmpeg_path)
{
    ChildProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start_child(ffmpeg_path, {QStringLiteral("-hide_banner"), QStringLiteral("-filters")});
    if (!process.finish_within(listing_timeout_ms))
        return false;
    return filter_listing_has(QString::fromUtf8(process.readAllStandardOutput()),
                              {QStringLiteral("zscale"), QStringLiteral("tonemap")});
}
} // namespace

bool filter_listing_has(const QString &listing, const QStringList &names)
{
    // Each filter is one line: " flags name  media->media  description".
    QStringList present;
    const QStringList lines = listing.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() >= 3 && fields.at(2).contains(QStringLiteral("->")))
            present.append(fields.at(1));
    }
    for (const QString &name : names) {
        if (!present.contains(name))
            return false;
    }
    return true;
}

bool ffmpeg_has_tone_mapping(const QString &ffmpeg_path)
{
    static std::mutex mutex;
    static QHash<QString, bool> known;
    std::lock_guard<std::mutex> lock(mutex);
    const auto found = known.constFind(ffmpeg_path);
    if (found != known.constEnd())
        return *found;
    const bool has = ask_ffmpeg(ffmpeg_path);
    known.insert(ffmpeg_path, has);
    return has;
}
