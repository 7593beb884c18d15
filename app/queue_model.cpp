/*
 * Holds the queue as a flat Qt table: views read it through data(), and the setters change one
 * item by row. Row numbers shift as items are removed or moved, while an item's id stays with it,
 * so code that waits on an item keeps the id and asks row_of again. Structural changes sit between
 * Qt's begin and end calls, which keep views and selections in step. Two signals go out:
 * dataChanged for repainting, and changed for what is worth saving.
 */
#include "app/queue_model.h"

#include "compression/compression_report.h"
#include "compression/output_record.h"

#include <QFileInfo>
#include <QSet>

namespace {
// A key for comparing only; the items keep the path as it was given. Making it absolute lets a
// relative and a full spelling of one file match. Links are not resolved, so a link and its target
// have different keys.
QString path_key(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Clip.mp4 and clip.mp4 are two files where the file system tells case apart.
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return absolute.toCaseFolded();
#else
    return absolute;
#endif
}
} // namespace

QueueModel::QueueModel(QObject *parent) : QAbstractTableModel(parent) {}

int QueueModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a table. Without this a tree view
    // would find the whole queue again beneath each row.
    return parent.isValid() ? 0 : items_.size();
}

int QueueModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant QueueModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= items_.size())
        return QVariant();
    const QueueItem &item = items_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case NameColumn:
            return QFileInfo(item.input_path).fileName();
        case SizeColumn:
            return queue_size_text(item);
        default:
            return queue_state_text(item);
        }
    case Qt::TextAlignmentRole:
        return index.column() == SizeColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::ToolTipRole:
        return queue_tooltip_text(item);
    case StateRole:
        return static_cast<int>(item.state);
    default:
        return QVariant();
    }
}

// Plans the whole batch in `fresh` first and inserts it in one step, so views and the saved state
// hear of it once. Each accepted video joins the sets at once, so later paths are checked against
// earlier ones of the same batch: a.mp4 followed by a.mov in one folder both want
// a_compressed_10x.mp4, and the second gets another name.
QueueModel::Added QueueModel::add_videos(const QStringList &paths)
{
    Added result;
    QSet<QString> inputs;
    QSet<QString> taken; // every file an item reads or writes
    for (const QueueItem &item : qAsConst(items_)) {
        inputs.insert(path_key(item.input_path));
        taken.insert(path_key(item.input_path));
        taken.insert(path_key(item.output_path));
    }
    const QVector<OutputRecordEntry> record =
        output_record_path_.isEmpty() ? QVector<OutputRecordEntry>() : read_output_record(output_record_path_);
    QVector<QueueItem> fresh;
    for (const QString &path : paths) {
        const QString key = path_key(path);
        // The same video twice, or one that an earlier item's encode would overwrite.
        if (inputs.contains(key) || taken.contains(key)) {
            ++result.duplicates;
            continue;
        }
        QueueItem item;
        item.id = next_id_++;
        item.input_path = path;
        item.size_bytes = QFileInfo(path).size();
        const QString plain = compressed_output_path(path);
        // Captured by reference, so it also sees the names taken by earlier videos of this batch.
        const auto planned = [&taken](const QString &output) { return taken.contains(path_key(output)); };
        item.output_path = choose_output_path(record, plain, path, planned);
        // A changed name is sorted by its cause: numbered when the queue itself has claimed the
        // plain name, else beside_other. The row is the one the item will get, as `fresh` is
        // appended in order: with 4 items queued and 2 fresh ones before it, row 6.
        if (item.output_path != plain)
            (planned(plain) ? result.numbered : result.beside_other).append(items_.size() + fresh.size());
        inputs.insert(key);
        taken.insert(key);
        taken.insert(path_key(item.output_path));
        fresh.append(item);
    }
    result.added = fresh.size();
    if (fresh.isEmpty())
        return result;
    // The last row is inclusive: 2 videos added to 4 fill rows 4 to 5. An empty batch would give a
    // last row before the first, hence the return above.
    beginInsertRows(QModelIndex(), items_.size(), items_.size() + fresh.size() - 1);
    items_ += fresh;
    endInsertRows();
    Q_EMIT changed();
    return result;
}

void QueueModel::replace_all(const QVector<QueueItem> &items)
{
    beginResetModel();
    items_ = items;
    // The ids that came with the items are replaced, so a restored item cannot share one with an
    // item added later. An id kept from before the call is no longer found by row_of.
    for (QueueItem &item : items_)
        item.id = next_id_++;
    endResetModel();
    Q_EMIT changed();
}

void QueueModel::clear()
{
    replace_all({});
}

bool QueueModel::remove_finished(bool upload_each)
{
    return _remove_rows([this, upload_each](int row) {
        const QueueState state = items_.at(row).state;
        return queue_state_final(state) || (!upload_each && state == QueueState::Compressed);
    });
}

bool QueueModel::remove_waiting(const QVector<int> &rows)
{
    // `rows` holds the numbers from before the call. They stay right because a removal shifts just
    // the rows below it, which have been looked at already.
    return _remove_rows(
        [this, &rows](int row) { return rows.contains(row) && items_.at(row).state == QueueState::Waiting; });
}

bool QueueModel::_remove_rows(const std::function<bool(int)> &picked)
{
    bool removed = false;
    // From the bottom, so the rows still to look at keep their numbers.
    for (int row = items_.size() - 1; row >= 0; --row) {
        if (!picked(row))
            continue;
        // One begin and end pair per row, since the picked rows need not be neighbours and Qt
        // takes a single unbroken range.
        beginRemoveRows(QModelIndex(), row, row);
        items_.remove(row);
        endRemoveRows();
        removed = true;
    }
    if (removed)
        Q_EMIT changed();
    return removed;
}

bool QueueModel::move_waiting(int row, int delta)
{
    const int target = row + delta;
    if ((delta != -1 && delta != 1) || row < 0 || row >= items_.size() || target < 0 || target >= items_.size() ||
        items_.at(row).state != QueueState::Waiting)
        return false;
    // beginMoveRows names the destination as the row to insert before.
    beginMoveRows(QModelIndex(), row, row, QModelIndex(), delta > 0 ? target + 1 : target);
    // QVector::move wants the final position, not the row to insert before. Row 2 moving down has
    // target 3 but destination 4 for Qt; moving up, both are 1.
    items_.move(row, target);
    endMoveRows();
    Q_EMIT changed();
    return true;
}

void QueueModel::set_state(int row, QueueState state)
{
    // The row must exist, here and in the other setters that take one: nothing checks it, unlike
    // in retry and move_waiting.
    QueueItem &item = items_[row];
    item.state = state;
    item.percent = 0;
    // The mark belongs to one upload, so leaving the uploading state drops it and a later retry
    // starts without it.
    if (state != QueueState::Uploading)
        item.body_sent = false;
    _row_changed(row, true);
}

void QueueModel::set_percent(int row, int percent)
{
    QueueItem &item = items_[row];
    // Progress that rounds to the same percent causes no repaint.
    if (item.percent == percent)
        return;
    item.percent = percent;
    _row_changed(row, false);
}

// Each outcome's value goes in before set_state reports the row, so a view never shows the state without it.
void QueueModel::set_compressed(int row, double ratio)
{
    // Unlike the state, this flag stays set through a later upload or failure. retry and counts
    // depend on that.
    items_[row].compressed = true;
    items_[row].ratio = ratio;
    set_state(row, QueueState::Compressed);
}

void QueueModel::set_quality(int row, const QString &quality)
{
    items_[row].quality = quality;
    _row_changed(row, false);
}

void QueueModel::set_uploaded(int row, const QString &link)
{
    items_[row].link = link;
    set_state(row, QueueState::Uploaded);
}

void QueueModel::set_failed(int row, const QString &reason)
{
    items_[row].reason = reason;
    set_state(row, QueueState::Failed);
}

void QueueModel::set_body_sent(int row)
{
    // A repeated report emits nothing, so it causes no further save.
    if (items_.at(row).body_sent)
        return;
    items_[row].body_sent = true;
    Q_EMIT changed();
}

bool QueueModel::retry(int row)
{
    if (row < 0 || row >= items_.size() || items_.at(row).state != QueueState::Failed)
        return false;
    items_[row].reason.clear();
    // A failed upload keeps its finished compression and returns to Compressed; without the flag
    // the video would be encoded again.
    set_state(row, items_.at(row).compressed ? QueueState::Compressed : QueueState::Waiting);
    return true;
}

int QueueModel::row_of(quint64 id) const
{
    for (int row = 0; row < items_.size(); ++row) {
        if (items_.at(row).id == id)
            return row;
    }
    return -1;
}

int QueueModel::first_in(QueueState state) const
{
    for (int row = 0; row < items_.size(); ++row) {
        if (items_.at(row).state == state)
            return row;
    }
    return -1;
}

// With 2 waiting, 1 compressing and 3 compressed, this is 3 when results stay local and 6 when
// each is to be uploaded.
int QueueModel::left(bool upload_each) const
{
    int n = 0;
    for (const QueueItem &item : items_) {
        if (item.state == QueueState::Waiting || item.state == QueueState::Compressing ||
            item.state == QueueState::Uploading || (upload_each && item.state == QueueState::Compressed))
            ++n;
    }
    return n;
}

QueueCounts QueueModel::counts() const
{
    QueueCounts counts;
    for (const QueueItem &item : items_) {
        // Counted by the flag, not the state, so the numbers may overlap: a video that was
        // compressed but failed to upload counts as compressed and as failed.
        counts.compressed += item.compressed ? 1 : 0;
        counts.uploaded += item.state == QueueState::Uploaded ? 1 : 0;
        counts.failed += item.state == QueueState::Failed ? 1 : 0;
        counts.cancelled += item.state == QueueState::Cancelled ? 1 : 0;
    }
    return counts;
}

void QueueModel::_row_changed(int row, bool save)
{
    // The whole row is reported, because one field may show in the state text and in the tooltip
    // of every column.
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1), {Qt::DisplayRole, Qt::ToolTipRole, StateRole});
    if (save)
        Q_EMIT changed();
}
