#include "app/queue_file.h"

#include "common/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cmath>

namespace {
// A thousand items take about 300 KiB; anything far larger is not ours.
constexpr qint64 max_file_bytes = qint64(64) * 1024 * 1024;
// Sizes are stored as JSON numbers, exact up to 2^53.
constexpr double max_size = 9007199254740992.0;

bool fail(QString *problem, const QString &why)
{
    *problem = why;
    return false;
}

bool read_item(const QJsonValue &value, QueueItem *item, QString *problem)
{
    if (!value.isObject())
        return fail(problem, QCoreApplication::translate("QueueFile", "an item is not an object"));
    const QJsonObject object = value.toObject();
    const QJsonValue input = object.value(QLatin1String("input"));
    const QJsonValue output = object.value(QLatin1String("output"));
    if (!input.isString() || input.toString().isEmpty() || !output.isString() || output.toString().isEmpty())
        return fail(problem, QCoreApplication::translate("QueueFile", "an item lacks its input or output path"));
    if (!queue_state_from_key(object.value(QLatin1String("state")).toString(), &item->state))
        return fail(problem, QCoreApplication::translate("QueueFile", "an item has an unknown state"));
    const double size = object.value(QLatin1String("size")).toDouble(-1.0);
    const double ratio = object.value(QLatin1String("ratio")).toDouble(0.0);
    // Checked before converting: a double outside qint64's range has no defined conversion.
    if (!std::isfinite(size) || size < 0 || size > max_size || !std::isfinite(ratio) || ratio < 0)
        return fail(problem, QCoreApplication::translate("QueueFile", "an item has an invalid size or ratio"));
    item->input_path = input.toString();
    item->output_path = output.toString();
    item->size_bytes = static_cast<qint64>(size);
    item->ratio = ratio;
    item->compressed = object.value(QLatin1String("compressed")).toBool(false);
    item->link = object.value(QLatin1String("link")).toString();
    item->reason = object.value(QLatin1String("reason")).toString();
    item->body_sent = object.value(QLatin1String("sent")).toBool(false);
    item->percent = 0;
    return true;
}
} // namespace

QString queue_file_path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("queue.json"));
}

QByteArray serialize_queue(const QVector<QueueItem> &items)
{
    QJsonArray array;
    for (const QueueItem &item : items) {
        QJsonObject object{
            {QStringLiteral("input"), item.input_path},
            {QStringLiteral("output"), item.output_path},
            {QStringLiteral("size"), static_cast<double>(item.size_bytes)},
            {QStringLiteral("state"), queue_state_key(item.state)},
            {QStringLiteral("ratio"), std::isfinite(item.ratio) ? item.ratio : 0.0},
            {QStringLiteral("compressed"), item.compressed},
        };
        if (!item.link.isEmpty())
            object.insert(QStringLiteral("link"), item.link);
        if (!item.reason.isEmpty())
            object.insert(QStringLiteral("reason"), item.reason);
        if (item.body_sent)
            object.insert(QStringLiteral("sent"), true);
        array.append(object);
    }
    const QJsonObject root{{QStringLiteral("version"), queue_file_version}, {QStringLiteral("items"), array}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool parse_queue(const QByteArray &content, QVector<QueueItem> *items, QString *problem)
{
    items->clear();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError)
        return fail(problem, QCoreApplication::translate("QueueFile", "not JSON (%1)").arg(error.errorString()));
    if (!doc.isObject())
        return fail(problem, QCoreApplication::translate("QueueFile", "not a JSON object"));
    const QJsonObject root = doc.object();
    const QJsonValue version = root.value(QLatin1String("version"));
    if (!version.isDouble() || version.toDouble() != queue_file_version)
        return fail(problem, QCoreApplication::translate("QueueFile", "not version %1").arg(queue_file_version));
    const QJsonValue list = root.value(QLatin1String("items"));
    if (!list.isArray())
        return fail(problem, QCoreApplication::translate("QueueFile", "no item list"));
    QVector<QueueItem> read;
    const QJsonArray array = list.toArray();
    read.reserve(array.size());
    for (const QJsonValue &value : array) {
        QueueItem item;
        if (!read_item(value, &item, problem))
            return false;
        read.append(item);
    }
    *items = read;
    return true;
}

QString write_queue_file(const QString &path, const QVector<QueueItem> &items)
{
    // Paths and links may be private: the queue is the user's alone.
    return write_file_atomically(path, serialize_queue(items), FileAccess::OwnerOnly);
}

QueueFileRead read_queue_file(const QString &path)
{
    QueueFileRead result;
    QFile file(path);
    if (!file.exists())
        return result;
    QString problem;
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
    } else if (file.size() > max_file_bytes) {
        problem =
            QCoreApplication::translate("QueueFile", "larger than %1 MiB").arg(max_file_bytes / (qint64{1024} * 1024));
    } else {
        const QByteArray content = file.read(max_file_bytes + 1);
        file.close();
        if (parse_queue(content, &result.items, &problem))
            return result;
    }
    file.close();
    // Set aside, so it neither stops the next start nor gets overwritten unseen.
    const QString bad = path + QStringLiteral(".bad");
    QFile::remove(bad);
    if (!QFile::rename(path, bad))
        problem = QCoreApplication::translate("QueueFile", "%1; it could not be moved to %2").arg(problem, bad);
    result.problem = problem;
    return result;
}
