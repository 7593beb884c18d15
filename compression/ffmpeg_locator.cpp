#include "compression/ffmpeg_locator.h"

#include "common/child_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// A lookup that hangs must not freeze the window for good.
constexpr int version_timeout_ms = 15000;

#ifdef Q_OS_WIN
const QString program_name = QStringLiteral("ffmpeg.exe");
#else
const QString program_name = QStringLiteral("ffmpeg");
#endif

// Anything else by that name (a source checkout, a directory, a file without the
// execute bit) would only fail later as "Could not determine video duration".
bool is_program(const QFileInfo &entry)
{
    return entry.isFile() && entry.isExecutable();
}
} // namespace

QString find_ffmpeg()
{
    return find_ffmpeg(QCoreApplication::applicationDirPath());
}

QString find_ffmpeg(const QString &app_dir)
{
    if (is_program(QFileInfo(program_name)))
        return QStringLiteral("./") + program_name;
    if (!app_dir.isEmpty()) {
        const QFileInfo beside_app(QDir(app_dir).filePath(program_name));
        if (is_program(beside_app))
            return QDir::toNativeSeparators(beside_app.absoluteFilePath());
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
