/*
 * Turns the list of queue items into JSON and back, and keeps it on disk. Reading goes from the
 * stored bytes through the shared state-file helpers to one root object, then item by item; a
 * single bad item refuses the whole list, so a caller gets every item or none. Writing serializes
 * the full list each time and replaces the file. After a failed write, the save meant for a
 * running queue reads the old file back and compares progress, which decides whether that file may
 * stay.
 */
#include "app/queue_file.h"

#include "common/state_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cmath>

namespace {
// A thousand items take about 300 KiB; anything far larger is not ours.
const StateFileKind queue_kind{qint64(64) * 1024 * 1024, queue_file_version};
// Sizes are stored as JSON numbers, exact up to 2^53.
constexpr double max_size = 9007199254740992.0;

// The result is false in every case, so a check can set the message and give up in one return
// statement. `problem` is written without a null check and must point to a string.
bool fail(QString *problem, const QString &why)
{
    *problem = why;
    return false;
}

// Absent: the whole video. The encode checks the range against the video itself.
bool read_keep(const QJsonValue &value, FitTrim *keep, QString *problem)
{
    // Only an absent key counts as unset and leaves `keep` at its default. An explicit null is not
    // undefined, so it goes on to the object check and is refused.
    if (value.isUndefined())
        return true;
    const QJsonObject object = value.toObject();
    const QJsonValue from = object.value(QLatin1String("from"));
    const QJsonValue to = object.value(QLatin1String("to"));
    // The order of the two ends is not checked, because `to` 0 stands for the end of the video:
    // from 30, to 0 is a valid range here.
    if (!value.isObject() || !from.isDouble() || !to.isDouble() || !std::isfinite(from.toDouble()) ||
        !std::isfinite(to.toDouble()) || from.toDouble() < 0.0 || to.toDouble() < 0.0)
        return fail(problem, QCoreApplication::translate("QueueFile", "an item has an invalid part to keep"));
    *keep = FitTrim{from.toDouble(), to.toDouble()};
    return true;
}

// Checks first and fills in most fields afterwards, but `state` and `keep` are written along the
// way, so after false the item may be half filled and must be dropped. The id and the quality are
// not in the file and keep their defaults.
bool read_item(const QJsonValue &value, QueueItem *item, QString *problem)
{
    if (!value.isObject())
        return fail(problem, QCoreApplication::translate("QueueFile", "an item is not an object"));
    const QJsonObject object = value.toObject();
    const QJsonValue input = object.value(QLatin1String("input"));
    const QJsonValue output = object.value(QLatin1String("output"));
    if (!input.isString() || input.toString().isEmpty() || !output.isString() || output.toString().isEmpty())
        return fail(problem, QCoreApplication::translate("QueueFile", "an item lacks its input or output path"));
    // A missing state reads as an empty string, which matches no key, so it is refused like an
    // unknown one.
    if (!queue_state_from_key(object.value(QLatin1String("state")).toString(), &item->state))
        return fail(problem, QCoreApplication::translate("QueueFile", "an item has an unknown state"));
    // The fallbacks differ on purpose of the check below: a missing size becomes -1 and is
    // refused, while a missing ratio becomes 0 and passes, as for a video not yet compressed.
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
    // Progress is not stored; a job that was under way has no percentage to continue from.
    item->percent = 0;
    return read_keep(object.value(QLatin1String("keep")), &item->keep, problem);
}
} // namespace

QString queue_file_path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("queue.json"));
}

QByteArray serialize_queue(const QVector<QueueItem> &items)
{
    // The state goes out as its text key, not its enum number, so reordering QueueState does not
    // change what saved files mean. JSON has no NaN or infinity, hence the 0 for a ratio that is
    // not finite.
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
        // From here on, a field is written only when it is set; read_item gives the same default
        // back for an absent one.
        if (!item.link.isEmpty())
            object.insert(QStringLiteral("link"), item.link);
        if (!item.reason.isEmpty())
            object.insert(QStringLiteral("reason"), item.reason);
        if (item.body_sent)
            object.insert(QStringLiteral("sent"), true);
        if (item.keep.is_set())
            object.insert(QStringLiteral("keep"),
                          QJsonObject{{QStringLiteral("from"), item.keep.from}, {QStringLiteral("to"), item.keep.to}});
        array.append(object);
    }
    const QJsonObject root{{QStringLiteral("version"), queue_file_version}, {QStringLiteral("items"), array}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

namespace {
// Shared by parse_queue and read_queue_file. Items collect in a local list that is handed over
// only after the last one passed: if the third of five is bad, `items` stays as the caller had it.
bool queue_from_object(const QJsonObject &root, QVector<QueueItem> *items, QString *problem)
{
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

// Waiting or compressing, compressed or uploading, done: how far an item has come.
int stage(QueueState state)
{
    // Failed and cancelled rank with uploaded, since none of them is to be offered again. The
    // numbers are only compared with each other: saved as compressing (0) and now compressed (1)
    // means the file is behind, while waiting against compressing is a tie.
    if (queue_state_final(state))
        return 2;
    return state == QueueState::Compressed || state == QueueState::Uploading ? 1 : 0;
}

// True when the saved file would offer an item again that has come further since.
bool file_is_behind(const QString &path, const QVector<QueueItem> &items)
{
    // A file that cannot be read or parsed gives false, so it is left in place. Items are matched
    // by input and output path together, because ids are not saved. One item further along is
    // enough; an item that went back, such as a failed one set to waiting, does not count.
    QByteArray content;
    QString reason;
    QVector<QueueItem> saved;
    if (!read_state_bytes(path, queue_kind.max_bytes, &content, &reason) || !parse_queue(content, &saved, &reason))
        return false;
    for (const QueueItem &old : qAsConst(saved)) {
        for (const QueueItem &now : items) {
            if (now.input_path == old.input_path && now.output_path == old.output_path &&
                stage(now.state) > stage(old.state))
                return true;
        }
    }
    return false;
}
} // namespace

bool parse_queue(const QByteArray &content, QVector<QueueItem> *items, QString *problem)
{
    // Cleared before parsing, so that a fault in the JSON itself also leaves the caller with an
    // empty list.
    items->clear();
    QJsonObject root;
    if (!parse_state_json(content, queue_kind, &root, problem))
        return false;
    return queue_from_object(root, items, problem);
}

QString write_queue_file(const QString &path, const QVector<QueueItem> &items)
{
    // Paths and links may be private: the queue is the user's alone.
    return write_file_atomically(path, serialize_queue(items), FileAccess::OwnerOnly);
}

QString save_queue_file(const QString &path, const QVector<QueueItem> &items)
{
    // The old file is read back only after a failed write; a successful save costs no extra read.
    const QString error = write_queue_file(path, items);
    if (error.isEmpty() || !file_is_behind(path, items))
        return error;
    // A full disk can still unlink: better no resume offer than one that redoes finished work.
    if (QFile::remove(path))
        return QCoreApplication::translate("QueueFile", "%1; the earlier queue file was removed, so finished videos "
                                                        "are not offered again")
            .arg(error);
    return error;
}

QueueFileRead read_queue_file(const QString &path)
{
    QueueFileRead result;
    StateFileRead read = read_state_file(path, queue_kind);
    // Two kinds of fault meet here: one the state-file reader finds itself, and one in the items,
    // found only now, for which the file is set aside by this function. A good list returns at
    // once with `problem` empty.
    if (read.found) {
        QString problem;
        if (queue_from_object(read.object, &result.items, &problem))
            return result;
        set_state_file_aside(path, problem, &read);
    }
    // Set aside, so it neither stops the next start nor gets overwritten unseen.
    result.problem = read.reason;
    // A file still at its path after a fault means the move did not work, so the message names the
    // target as well.
    if (!result.problem.isEmpty() && QFileInfo::exists(path))
        result.problem = QCoreApplication::translate("QueueFile", "%1; it could not be moved to %2")
                             .arg(read.reason, path + QStringLiteral(".bad"));
    return result;
}
