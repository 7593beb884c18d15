#include "common/state_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

namespace {
QString size_text(qint64 bytes)
{
    if (bytes >= qint64{1024} * 1024)
        return QCoreApplication::translate("StateFile", "larger than %1 MiB").arg(bytes / (qint64{1024} * 1024));
    return QCoreApplication::translate("StateFile", "larger than %1 KiB").arg(bytes / 1024);
}

// The file's version, or 0 when the key holds something that is not a whole number >= 1.
int version_of(const QJsonObject &object)
{
    const QJsonValue value = object.value(QLatin1String("version"));
    if (value.isUndefined())
        return 1;
    const double number = value.toDouble(0.0);
    // Range-checked before converting: 1e300 has no int.
    if (!value.isDouble() || !std::isfinite(number) || number < 1 || number > 1e6 || number != std::floor(number))
        return 0;
    return static_cast<int>(number);
}
} // namespace

bool read_state_bytes(const QString &path, qint64 max_bytes, QByteArray *content, QString *reason)
{
    content->clear();
    reason->clear();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    // Checked before opening: opening a FIFO for reading waits for a writer.
    if (!info.isFile()) {
        *reason = QCoreApplication::translate("StateFile", "not a regular file");
        return false;
    }
    if (info.size() > max_bytes) {
        *reason = size_text(max_bytes);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    // The file may have grown since the size was checked.
    const QByteArray read = file.read(max_bytes + 1);
    if (read.size() > max_bytes) {
        *reason = size_text(max_bytes);
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return false;
    }
    *content = read;
    return true;
}

QString move_state_file_aside(const QString &path, const QString &reason)
{
    const QString bad = path + QStringLiteral(".bad");
    QFile::remove(bad);
    if (!QFile::rename(path, bad))
        return QCoreApplication::translate("StateFile", "%1 could not be read (%2), and could not be moved to %3")
            .arg(path, reason, bad);
    return QCoreApplication::translate("StateFile", "%1 could not be read (%2); it was set aside as %3")
        .arg(path, reason, bad);
}

void set_state_file_aside(const QString &path, const QString &reason, StateFileRead *read)
{
    read->found = false;
    read->object = QJsonObject();
    read->reason = reason;
    read->problem = move_state_file_aside(path, reason);
}

bool parse_state_json(const QByteArray &content, const StateFileKind &kind, QJsonObject *object, QString *reason)
{
    *object = QJsonObject();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError) {
        *reason = QCoreApplication::translate("StateFile", "not JSON (%1)").arg(error.errorString());
        return false;
    }
    if (!doc.isObject()) {
        *reason = QCoreApplication::translate("StateFile", "not a JSON object");
        return false;
    }
    if (kind.version == 0) {
        *object = doc.object();
        return true;
    }
    const int version = version_of(doc.object());
    if (version == 0) {
        *reason = QCoreApplication::translate("StateFile", "its version is not a whole number");
        return false;
    }
    if (version > kind.version) {
        *reason = QCoreApplication::translate("StateFile", "version %1 is newer than this app reads").arg(version);
        return false;
    }
    *object = doc.object();
    return true;
}

StateFileRead read_state_file(const QString &path, const StateFileKind &kind)
{
    StateFileRead read;
    QByteArray content;
    QString reason;
    if (!read_state_bytes(path, kind.max_bytes, &content, &reason)) {
        if (!reason.isEmpty())
            set_state_file_aside(path, reason, &read);
        return read;
    }
    if (!parse_state_json(content, kind, &read.object, &reason)) {
        set_state_file_aside(path, reason, &read);
        return read;
    }
    read.found = true;
    return read;
}

QString write_state_file(const QString &path, QJsonObject object, const StateFileKind &kind, FileAccess access)
{
    object.insert(QStringLiteral("version"), kind.version);
    return write_file_atomically(path, QJsonDocument(object).toJson(QJsonDocument::Indented), access);
}
