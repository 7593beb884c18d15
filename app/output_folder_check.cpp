#include "app/output_folder_check.h"

#include "common/size_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <cmath>

QString output_folder_problem(const QString &dir, double estimated_bytes)
{
    const QString shown = QDir::toNativeSeparators(dir);
    const QString read_only = QCoreApplication::translate("OutputFolderCheck", "The folder %1 is read-only").arg(shown);
    const QStorageInfo storage(dir);
    // A read-only mount reports no free space: say what is really wrong first.
    if (storage.isValid() && storage.isReadOnly())
        return read_only;
    const double needed = 2.0 * estimated_bytes;
    if (storage.isValid() && std::isfinite(needed) && static_cast<double>(storage.bytesAvailable()) < needed) {
        return QCoreApplication::translate("OutputFolderCheck",
                                           "Not enough space in %1: %2 MB free, about %3 MB needed")
            .arg(shown, fixed(to_megabytes(storage.bytesAvailable()), 2), fixed(needed / 1048576.0, 2));
    }
    // Permissions, ACLs and mount options all decide: only trying tells.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".vantor-write-check-XXXXXX")));
    if (!probe.open())
        return read_only;
    return QString();
}
