#include "compression/ffmpeg_locator.h"

#include "common/child_process.h"

#include <QFileInfo>

namespace {
// A lookup that hangs must not freeze the window for good.
constexpr int version_timeout_ms = 15000;
} // namespace

QString find_ffmpeg()
{
    if (QFileInfo::exists(QStringLiteral("ffmpeg.exe")) || QFileInfo::exists(QStringLiteral("ffmpeg"))) {
#ifdef Q_OS_WIN
        return QStringLiteral("./ffmpeg.exe");
#else
        return QStringLiteral("./ffmpeg");
#endif
    }

    ChildProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start_child(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-version")});
    if (!process.finish_within(version_timeout_ms))
        return QString();
    process.readAll();
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QStringLiteral("ffmpeg");
    return QString();
}
