#include "upload/upload_history.h"

#include "common/atomic_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {
constexpr int history_version = 1;
// A history that grows without end would slow every upload's append; the oldest go.
constexpr int history_limit = 5000;

} // namespace

QString history_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/upload_history.json");
}

QByteArray history_to_json(const QVector<HistoryEntry> &entries)
{
    QJsonArray uploads;
    for (const HistoryEntry &entry : entries) {
        uploads.append(QJsonObject{
            {QStringLiteral("time"), entry.time.toUTC().toString(Qt::ISODate)},
            {QStringLiteral("file_name"), entry.file_name},
            {QStringLiteral("size"), static_cast<double>(entry.size)},
            {QStringLiteral("destination"), entry.destination},
            {QStringLiteral("link"), entry.link},
            {QStringLiteral("deletion_link"), entry.deletion_link},
        });
    }
    return QJsonDocument(
               QJsonObject{{QStringLiteral("version"), history_version}, {QStringLiteral("uploads"), uploads}})
        .toJson(QJsonDocument::Indented);
}

QVector<HistoryEntry> history_from_json(const QByteArray &content)
{
    QVector<HistoryEntry> entries;
    const QJsonObject object = QJsonDocument::fromJson(content).object();
    if (object.value(QStringLiteral("version")).toInt() != history_version)
        return entries;
    const QJsonArray uploads = object.value(QStringLiteral("uploads")).toArray();
    for (const QJsonValue &value : uploads) {
        const QJsonObject upload = value.toObject();
        HistoryEntry entry;
        entry.time = QDateTime::fromString(upload.value(QStringLiteral("time")).toString(), Qt::ISODate);
        entry.file_name = upload.value(QStringLiteral("file_name")).toString();
        const double size = upload.value(QStringLiteral("size")).toDouble();
        entry.size = size >= 0 && size < 9.0e15 ? static_cast<qint64>(size) : 0;
        entry.destination = upload.value(QStringLiteral("destination")).toString();
        entry.link = upload.value(QStringLiteral("link")).toString();
        entry.deletion_link = upload.value(QStringLiteral("deletion_link")).toString();
        if (entry.time.isValid())
            entries.append(entry);
    }
    return entries;
}

QVector<HistoryEntry> load_history(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return history_from_json(file.read(qint64(64) * 1024 * 1024));
}

QString append_history(const HistoryEntry &entry, const QString &path)
{
    QVector<HistoryEntry> entries = load_history(path);
    entries.append(entry);
    if (entries.size() > history_limit)
        entries.remove(0, entries.size() - history_limit);
    // Links may lead to private files: the history is the user's alone.
    return write_file_atomically(path, history_to_json(entries), FileAccess::OwnerOnly);
}

QString clear_history(const QString &path)
{
    return write_file_atomically(path, history_to_json({}), FileAccess::OwnerOnly);
}
