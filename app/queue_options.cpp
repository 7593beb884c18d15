#include "app/queue_options.h"

#include "common/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {
const QString upload_each_key = QStringLiteral("upload_each");
constexpr qint64 max_file_bytes = qint64{64} * 1024;

QJsonObject read_object(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > max_file_bytes)
        return QJsonObject();
    const QJsonDocument doc = QJsonDocument::fromJson(file.read(max_file_bytes));
    return doc.isObject() ? doc.object() : QJsonObject();
}
} // namespace

QString queue_options_path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("queue_options.json"));
}

bool read_upload_each(const QString &path)
{
    return read_object(path).value(upload_each_key).toBool(false);
}

QString write_upload_each(const QString &path, bool upload_each)
{
    QJsonObject object = read_object(path);
    object.insert(QStringLiteral("version"), 1);
    object.insert(upload_each_key, upload_each);
    return write_file_atomically(path, QJsonDocument(object).toJson(QJsonDocument::Indented), FileAccess::Default);
}
