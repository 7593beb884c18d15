#include "common/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString write_file_atomically(const QString &path, const QByteArray &content, FileAccess access)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("AtomicFile", "Cannot create the folder %1").arg(folder);
    // QSaveFile gives its temporary file the old file's mode, so an existing file is
    // tightened first, and the temporary file before any content reaches it. (On Windows
    // the profile's own access rules keep the file private; Qt only maps write access there.)
    const QFileDevice::Permissions owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (access == FileAccess::OwnerOnly && QFile::exists(path))
        QFile::setPermissions(path, owner_only);
    QSaveFile file(path);
    // Unbuffered: a buffered QFileDevice drops the rest of a short write (a full disk)
    // without an error, and commit() would then put a truncated file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (access == FileAccess::OwnerOnly && !file.setPermissions(owner_only)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
