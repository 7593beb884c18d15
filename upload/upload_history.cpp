#include "upload/upload_history.h"

#include "common/state_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>

namespace {
constexpr int history_version = 1;
// A history that grows without end would slow every upload's append; the oldest go.
constexpr int history_limit = 5000;
// 5000 entries of long links stay well under this.
const StateFileKind history_kind{qint64(64) * 1024 * 1024, history_version};

QJsonArray entries_to_json(const QVector<HistoryEntry> &entries)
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
    return uploads;
}

QVector<HistoryEntry> entries_from_json(const QJsonObject &object)
{
    QVector<HistoryEntry> entries;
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

QVector<HistoryEntry> read_entries(const QString &path, QString *problem)
{
    StateFileRead read = read_state_file(path, history_kind);
    if (read.found && !read.object.value(QStringLiteral("uploads")).isArray())
        set_state_file_aside(path, QCoreApplication::translate("UploadHistory", "no list of uploads"), &read);
    if (problem)
        *problem = read.problem;
    return read.found ? entries_from_json(read.object) : QVector<HistoryEntry>();
}

// Held around each read-change-write, so a second process's append waits instead of
// writing over this one's. A lock left by a crashed process is taken over.
class HistoryLock
{
public:
    explicit HistoryLock(const QString &path) : path_(path + QStringLiteral(".lock")), lock_(path_)
    {
        lock_.setStaleLockTime(30000);
    }
    // Empty once held, else why not.
    QString take()
    {
        QDir().mkpath(QFileInfo(path_).absolutePath());
        if (lock_.tryLock(10000))
            return QString();
        return QCoreApplication::translate("UploadHistory", "the history is in use by another process");
    }

private:
    QString path_;
    QLockFile lock_;
};

} // namespace

QString history_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/upload_history.json");
}

QByteArray history_to_json(const QVector<HistoryEntry> &entries)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), history_version},
                                     {QStringLiteral("uploads"), entries_to_json(entries)}})
        .toJson(QJsonDocument::Indented);
}

QVector<HistoryEntry> history_from_json(const QByteArray &content)
{
    QJsonObject object;
    QString reason;
    if (!parse_state_json(content, history_kind, &object, &reason))
        return {};
    return entries_from_json(object);
}

QVector<HistoryEntry> load_history(const QString &path, QString *problem)
{
    return read_entries(path, problem);
}

QString append_history(const HistoryEntry &entry, const QString &path, QString *problem)
{
    HistoryLock lock(path);
    const QString busy = lock.take();
    if (!busy.isEmpty())
        return busy;
    // An unreadable file has been set aside by now: the new one beside it starts with this entry.
    QVector<HistoryEntry> entries = read_entries(path, problem);
    entries.append(entry);
    if (entries.size() > history_limit)
        entries.remove(0, entries.size() - history_limit);
    // Links may lead to private files: the history is the user's alone.
    return write_file_atomically(path, history_to_json(entries), FileAccess::OwnerOnly);
}

QString clear_history(const QString &path)
{
    HistoryLock lock(path);
    const QString busy = lock.take();
    if (!busy.isEmpty())
        return busy;
    return write_file_atomically(path, history_to_json({}), FileAccess::OwnerOnly);
}
