#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

TemporaryHome::TemporaryHome()
    : old_home_(qgetenv("HOME")), had_data_home_(qEnvironmentVariableIsSet("XDG_DATA_HOME")),
      had_config_home_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), old_data_home_(qgetenv("XDG_DATA_HOME")),
      old_config_home_(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_DATA_HOME", QDir(dir_.path()).filePath(QStringLiteral(".local/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(dir_.path()).filePath(QStringLiteral(".config")).toUtf8());
}

TemporaryHome::~TemporaryHome()
{
    qputenv("HOME", old_home_);
    const auto restore = [](const char *name, bool was_set, const QByteArray &value) {
        if (was_set)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    restore("XDG_DATA_HOME", had_data_home_, old_data_home_);
    restore("XDG_CONFIG_HOME", had_config_home_, old_config_home_);
}

QString TemporaryHome::settings_path() const
{
    return QDir(dir_.path()).filePath(QStringLiteral(".video_compressor_settings.json"));
}

bool write_file(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int file_mode(const QString &path)
{
    struct stat info {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return static_cast<int>(info.st_mode & 07777);
}

QString make_clip(const QString &path, double seconds, const QString &size, int rate, bool with_audio)
{
    QStringList args{QStringLiteral("-v"), QStringLiteral("error"),
                     QStringLiteral("-f"), QStringLiteral("lavfi"),
                     QStringLiteral("-i"), QStringLiteral("testsrc2=size=%1:rate=%2").arg(size).arg(rate)};
    if (with_audio)
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=440:sample_rate=44100");
    args << QStringLiteral("-t") << QString::number(seconds) << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p")
         << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset")
         << QStringLiteral("ultrafast");
    if (with_audio)
        args << QStringLiteral("-c:a") << QStringLiteral("aac");
    args << QStringLiteral("-y") << path;
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), args);
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return QStringLiteral("ffmpeg failed: ") + QString::fromUtf8(ffmpeg.readAll()) + ffmpeg.errorString();
    return QString();
}

QString make_encoded_clip(const QString &path, double seconds, const QString &size, const QStringList &encode_args,
                          bool with_audio)
{
    QStringList args{QStringLiteral("-v"), QStringLiteral("error"),
                     QStringLiteral("-f"), QStringLiteral("lavfi"),
                     QStringLiteral("-i"), QStringLiteral("testsrc2=size=%1:rate=30").arg(size)};
    if (with_audio)
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
             << QStringLiteral("sine=frequency=440:sample_rate=44100");
    args << QStringLiteral("-t") << QString::number(seconds) << encode_args << QStringLiteral("-y") << path;
    return run_ffmpeg(args);
}

QString run_ffmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"), arguments);
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return QStringLiteral("ffmpeg failed: ") + QString::fromUtf8(ffmpeg.readAll()) + ffmpeg.errorString();
    return QString();
}

QString run_ffprobe(const QStringList &arguments)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), arguments);
    probe.waitForFinished(60000);
    return QString::fromUtf8(probe.readAllStandardOutput());
}

QString with_file_size_limit(qint64 bytes, const std::function<QString()> &write)
{
    rlimit saved{};
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0)
        return QStringLiteral("getrlimit failed");
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of killing us
    rlimit small = saved;
    small.rlim_cur = static_cast<rlim_t>(bytes);
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
        std::signal(SIGXFSZ, old_handler);
        return QStringLiteral("setrlimit failed");
    }
    const QString result = write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    return result;
}

QString sized_file(const QString &path, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return QString();
    return path;
}
