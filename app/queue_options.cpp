/*
 * Keeps the queue's upload choice in a small JSON state file, with reading, size limits and
 * writing left to the shared state file functions. A write reads the stored object first and
 * changes one key in it, so the other keys survive.
 */
#include "app/queue_options.h"

#include "common/state_file.h"

#include <QDir>
#include <QJsonObject>
#include <QStandardPaths>

namespace {
const QString upload_each_key = QStringLiteral("upload_each");
const StateFileKind options_kind{qint64{64} * 1024, 1};

QJsonObject read_object(const QString &path, QString *problem)
{
    const StateFileRead read = read_state_file(path, options_kind);
    if (problem)
        *problem = read.problem;
    return read.object;
}
} // namespace

QString queue_options_path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("queue_options.json"));
}

bool read_upload_each(const QString &path, QString *problem)
{
    // A missing key or a value that is not a boolean also reads as false.
    return read_object(path, problem).value(upload_each_key).toBool(false);
}

QString write_upload_each(const QString &path, bool upload_each)
{
    // An unreadable file is set aside first, never written over.
    QJsonObject object = read_object(path, nullptr);
    object.insert(upload_each_key, upload_each);
    return write_state_file(path, object, options_kind, FileAccess::Default);
}
