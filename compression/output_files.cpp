#include "compression/output_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

namespace {
std::filesystem::path native_path(const QString &path)
{
    // UTF-8 becomes the wide form on Windows and stays bytes elsewhere.
    return std::filesystem::u8path(path.toUtf8().toStdString());
}
} // namespace

namespace {
// The base and suffix of the temporary names for `output_path`.
struct TemporaryName {
    QString base; // the output's name without its suffix
    QString suffix;
};

TemporaryName temporary_name(const QFileInfo &output)
{
    TemporaryName name{output.fileName(), output.suffix()};
    if (!name.suffix.isEmpty())
        name.base.chop(name.suffix.size() + 1);
    return name;
}
} // namespace

QString create_temporary_output(const QString &output_path, QString *error)
{
    const QFileInfo info(output_path);
    const TemporaryName name = temporary_name(info);
    QString failure;
    // A name taken meanwhile only costs another try; anything else will not change.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString token =
            QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, QLatin1Char('0'));
        QString file_name = QStringLiteral(".%1.%2").arg(name.base, token);
        if (!name.suffix.isEmpty())
            file_name += QLatin1Char('.') + name.suffix;
        const QString candidate = info.dir().filePath(file_name);
        QFile file(candidate);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return candidate;
        failure = file.errorString();
        if (!QFileInfo::exists(candidate))
            break;
    }
    if (error)
        *error = failure;
    return QString();
}

QString temporary_output_lock_path(const QString &temporary_path)
{
    return temporary_path + QStringLiteral(".lock");
}

int remove_stale_temporary_outputs(const QString &output_path, qint64 min_age_s)
{
    const QFileInfo info(output_path);
    const TemporaryName name = temporary_name(info);
    QString pattern = QStringLiteral("^\\.") + QRegularExpression::escape(name.base) + QStringLiteral("\\.[0-9a-f]{8}");
    if (!name.suffix.isEmpty())
        pattern += QStringLiteral("\\.") + QRegularExpression::escape(name.suffix);
    const QRegularExpression ours(pattern + QLatin1Char('$'));
    const QDateTime cutoff = QDateTime::currentDateTimeUtc().addSecs(-min_age_s);
    int removed = 0;
    const QFileInfoList entries = info.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (!ours.match(entry.fileName()).hasMatch() || entry.isSymLink() || entry.lastModified() > cutoff)
            continue;
        // Held by a live process (a long first pass writes nothing here for a while): not ours to take.
        QLockFile lock(temporary_output_lock_path(entry.filePath()));
        lock.setStaleLockTime(0); // stale only when its process is gone, however old
        if (!lock.tryLock(0))
            continue;
        if (QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

QString replace_file(const QString &from, const QString &to)
{
    // std::filesystem::rename replaces an existing file: rename(2) on POSIX,
    // MoveFileExW with MOVEFILE_REPLACE_EXISTING on Windows.
    std::error_code error;
    std::filesystem::rename(native_path(from), native_path(to), error);
    if (error)
        return QString::fromStdString(error.message());
    return QString();
}
