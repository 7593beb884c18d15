/*
 * Holds the rules and wording for a single queue item: its stored state names, what an interrupted
 * state turns into at the next start, and the texts for its row and tooltip. The functions keep no
 * state of their own and work only on the item or value passed in. The row and tooltip texts both
 * build on the same state text, so a change of wording there shows in both.
 */
#include "app/queue_item.h"

#include "common/size_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
struct StateKey {
    QueueState state;
    const char *key;
};
// Read in both directions, for saving and for loading. The keys are in users' saved files:
// renaming one makes a file that holds the old key unreadable as a whole. A new state needs a row
// here, or it is saved as an empty key that cannot be loaded.
constexpr StateKey state_keys[] = {
    {QueueState::Waiting, "waiting"},       {QueueState::Compressing, "compressing"},
    {QueueState::Compressed, "compressed"}, {QueueState::Uploading, "uploading"},
    {QueueState::Uploaded, "uploaded"},     {QueueState::Failed, "failed"},
    {QueueState::Cancelled, "cancelled"},
};
} // namespace

QString interrupted_upload_reason()
{
    // Translated at each call; resume_item stores the result, so an item keeps the wording it was
    // given.
    return QCoreApplication::translate("QueueItem", "interrupted — it may already be on the server");
}

bool resume_item(QueueItem *item)
{
    if (item->state == QueueState::Compressing) {
        item->state = QueueState::Waiting;
    } else if (item->state == QueueState::Uploading && item->body_sent) {
        // This branch has to come before the plain uploading one, which would match too and queue
        // the video for a second upload. `compressed` stays as it is, so the row can still say
        // that the output exists.
        item->state = QueueState::Failed;
        item->reason = interrupted_upload_reason();
        item->body_sent = false;
        return true;
    } else if (item->state == QueueState::Uploading) {
        // Back to compressed, not waiting: the finished output is kept and only the upload is
        // repeated.
        item->state = QueueState::Compressed;
    }
    return false;
}

QString queue_state_key(QueueState state)
{
    for (const StateKey &entry : state_keys) {
        if (entry.state == state)
            return QLatin1String(entry.key);
    }
    return QString();
}

bool queue_state_from_key(const QString &key, QueueState *state)
{
    // The match is exact, including case. With no match `state` is left untouched.
    for (const StateKey &entry : state_keys) {
        if (key == QLatin1String(entry.key)) {
            *state = entry.state;
            return true;
        }
    }
    return false;
}

bool queue_state_final(QueueState state)
{
    // Compressed is left out because an upload may still follow it.
    return state == QueueState::Uploaded || state == QueueState::Failed || state == QueueState::Cancelled;
}

QString queue_state_text(const QueueItem &item)
{
    const QString ratio = fixed(item.ratio, 1);
    const QString percent = QString::number(item.percent);
    switch (item.state) {
    case QueueState::Waiting:
        return QCoreApplication::translate("QueueItem", "waiting");
    case QueueState::Compressing:
        return QCoreApplication::translate("QueueItem", "compressing %1 %").arg(percent);
    case QueueState::Compressed:
        return QCoreApplication::translate("QueueItem", "compressed → %1x").arg(ratio);
    case QueueState::Uploading:
        return QCoreApplication::translate("QueueItem", "compressed → %1x · uploading %2 %").arg(ratio, percent);
    case QueueState::Uploaded:
        if (item.link.isEmpty())
            return QCoreApplication::translate("QueueItem", "compressed → %1x · uploaded").arg(ratio);
        // Passing both values to one arg call fills them in a single pass. With chained calls, a
        // link containing %20 could have that part taken for a place marker.
        return QCoreApplication::translate("QueueItem", "compressed → %1x · uploaded: %2").arg(ratio, item.link);
    case QueueState::Failed:
        // A failed upload still left a good output: say so.
        if (item.compressed)
            return QCoreApplication::translate("QueueItem", "compressed → %1x · upload failed: %2")
                .arg(ratio, item.reason);
        // Without a finished compression, the failure is that of the encode itself.
        return QCoreApplication::translate("QueueItem", "failed: %1").arg(item.reason);
    case QueueState::Cancelled:
        if (item.compressed)
            return QCoreApplication::translate("QueueItem", "compressed → %1x · upload cancelled").arg(ratio);
        return QCoreApplication::translate("QueueItem", "cancelled");
    }
    // Reached only for a value outside the enum. With no default case, compilers that check
    // switches over enums can warn about a state that was forgotten.
    return QString();
}

QString queue_row_text(const QueueItem &item)
{
    // One arg call here too, so a file name containing %1 or %2 appears unchanged.
    return QCoreApplication::translate("QueueItem", "%1 · %2 MB · %3")
        .arg(QFileInfo(item.input_path).fileName(), fixed(to_megabytes(item.size_bytes), 2), queue_state_text(item));
}

QString queue_size_text(const QueueItem &item)
{
    return QCoreApplication::translate("QueueItem", "%1 MB").arg(fixed(to_megabytes(item.size_bytes), 2));
}

QString queue_tooltip_text(const QueueItem &item)
{
    QStringList lines{QDir::toNativeSeparators(item.input_path), queue_state_text(item)};
    if (!item.link.isEmpty())
        lines.append(item.link);
    if (!item.quality.isEmpty())
        lines.append(item.quality);
    return lines.join(QLatin1Char('\n'));
}
