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

namespace {
// True when the lock at `lock_path` was left by a process that is gone (and is now ours,
// until `lock` goes); false while one lives, or when there is no lock at all.
bool take_stale_lock(QLockFile &lock, const QString &lock_path)
{
    if (!QFileInfo::exists(lock_path))
        return false;         // tryLock would make one, and a live encode may not have taken its own yet
    lock.setStaleLockTime(0); // stale only when its process is gone, however old
    return lock.tryLock(0);
}

bool older_than(const QFileInfo &entry, qint64 age_s)
{
    return entry.lastModified() <= QDateTime::currentDateTimeUtc().addSecs(-age_s);
}
} // namespace

namespace {
// Our temporary names for `output` and their locks; the lock suffix is the first capture.
QRegularExpression temporary_pattern(const QFileInfo &output)
{
    const TemporaryName name = temporary_name(output);
    QString pattern = QStringLiteral("^\\.") + QRegularExpression::escape(name.base) + QStringLiteral("\\.[0-9a-f]{8}");
    if (!name.suffix.isEmpty())
        pattern += QStringLiteral("\\.") + QRegularExpression::escape(name.suffix);
    return QRegularExpression(pattern + QStringLiteral("(\\.lock)?$"));
}
} // namespace

bool has_temporary_outputs(const QString &output_path)
{
    const QFileInfo info(output_path);
    const QRegularExpression ours = temporary_pattern(info);
    const QStringList names = info.dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (ours.match(name).hasMatch())
            return true;
    }
    return false;
}

int remove_stale_temporary_outputs(const QString &output_path, qint64 lockless_min_age_s)
{
    const QFileInfo info(output_path);
    const QRegularExpression ours = temporary_pattern(info);
    const QString lock_suffix = QStringLiteral(".lock");
    int removed = 0;
    const QFileInfoList entries = info.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        const QRegularExpressionMatch match = ours.match(entry.fileName());
        if (!match.hasMatch() || entry.isSymLink())
            continue;
        if (match.capturedLength(1) > 0) {
            // A lock whose output has gone already: taking it over, then letting it go, removes it.
            const QString output = entry.filePath().chopped(lock_suffix.size());
            if (!QFileInfo::exists(output)) {
                QLockFile lock(entry.filePath());
                take_stale_lock(lock, entry.filePath());
            }
            continue;
        }
        const QString lock_path = temporary_output_lock_path(entry.filePath());
        QLockFile lock(lock_path);
        const bool gone =
            QFileInfo::exists(lock_path) ? take_stale_lock(lock, lock_path) : older_than(entry, lockless_min_age_s);
        if (gone && QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}

QString work_folder_lock_path(const QString &work_folder)
{
    return QDir(work_folder).filePath(QStringLiteral("owner.lock"));
}

int remove_stale_work_folders(const QString &parent, qint64 lockless_min_age_s)
{
    int removed = 0;
    const QFileInfoList entries =
        QDir(parent).entryInfoList({QStringLiteral("vantor-work-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue;
        const QString lock_path = work_folder_lock_path(entry.filePath());
        bool gone = false;
        {
            QLockFile lock(lock_path);
            gone =
                QFileInfo::exists(lock_path) ? take_stale_lock(lock, lock_path) : older_than(entry, lockless_min_age_s);
        }
        if (gone && QDir(entry.filePath()).removeRecursively())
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
