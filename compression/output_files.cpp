#include "compression/output_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace {
std::filesystem::path native_path(const QString &path)
{
    // UTF-8 becomes the wide form on Windows and stays bytes elsewhere.
    return std::filesystem::u8path(path.toUtf8().toStdString());
}
} // namespace

QString temporary_output_path(const QString &output_path)
{
    const QFileInfo info(output_path);
    const QString suffix = info.suffix();
    QString base = info.fileName();
    if (!suffix.isEmpty())
        base.chop(suffix.size() + 1);
    QString candidate;
    do {
        const QString token =
            QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, QLatin1Char('0'));
        QString name = QStringLiteral(".%1.%2").arg(base, token);
        if (!suffix.isEmpty())
            name += QLatin1Char('.') + suffix;
        candidate = info.dir().filePath(name);
    } while (QFileInfo::exists(candidate));
    return candidate;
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
