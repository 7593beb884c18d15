#pragma once

#include "app/queue_item.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

#include <functional>

// How a queue ended, for its summary line.
struct QueueCounts {
    int compressed = 0; // compressions that succeeded, uploaded or not
    int uploaded = 0;
    int failed = 0; // compressions or uploads that failed
    int cancelled = 0;
};

// The videos of a queue, one row each with one state value. The view shows it; the
// queue controller alone changes it. Rows hold plain values (no item objects), so a
// long queue stays light. Name, size and state are columns of their own, so a long name
// is cut in its middle without hiding the state.
class QueueModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role { StateRole = Qt::UserRole + 1 };
    enum Column { NameColumn, SizeColumn, StateColumn, ColumnCount };

    explicit QueueModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const QVector<QueueItem> &items() const { return items_; }
    const QueueItem &item(int row) const { return items_.at(row); }
    int size() const { return items_.size(); }

    struct Added {
        int added = 0;
        int duplicates = 0;    // already queued, or what a queued video will write
        QVector<int> numbered; // rows whose output name got a " (n)" to stay distinct
        // Rows numbered because a file that another input made (or one not ours) has the name.
        QVector<int> beside_other;
    };
    // The record of which input made each output (see output_record.h): an existing file
    // is replaced only when it is the same input's own output. Empty: none is replaced.
    void set_output_record(const QString &path) { output_record_path_ = path; }
    // Appends these videos (sizes read now). Each output is "{stem}_compressed_10x.mp4"
    // beside its input unless another item already reads or writes that file; then it
    // is "{stem}_compressed_10x (2).mp4", "(3)"... Names compare without regard to case,
    // as they do on Windows and macOS file systems.
    Added add_videos(const QStringList &paths);
    void replace_all(const QVector<QueueItem> &items);
    void clear();
    // Removes the rows whose item has ended (see queue_state_final; a compressed one when
    // nothing is left to upload); false when there was none.
    bool remove_finished(bool upload_each);

    // Removes the rows among `rows` that are waiting; false when none was.
    bool remove_waiting(const QVector<int> &rows);
    // Moves a waiting row one place up (-1) or down (+1); false when it cannot move.
    bool move_waiting(int row, int delta);

    void set_state(int row, QueueState state); // and percent 0
    void set_percent(int row, int percent);
    void set_compressed(int row, double ratio);
    // The quality line of its result, for the row's tooltip; not saved.
    void set_quality(int row, const QString &quality);
    void set_uploaded(int row, const QString &link);
    void set_failed(int row, const QString &reason);
    // The upload's whole body has left (saved, so a crash now resumes as interrupted).
    void set_body_sent(int row);
    // A failed row goes back to what it needs next: its upload when it was compressed,
    // else its compression. False when the row has not failed.
    bool retry(int row);

    // The row of the item with `id`, or -1.
    int row_of(quint64 id) const;
    // The first row in `state`, or -1.
    int first_in(QueueState state) const;
    // Items with work still to do; compressed ones count when each result is to be uploaded.
    int left(bool upload_each) const;
    QueueCounts counts() const;

Q_SIGNALS:
    // Every change worth saving: rows added, removed or moved, and states. Percentages
    // change too often to save and are not needed to resume.
    void changed();

private:
    // Removes every row `picked` names, and tells of it once.
    bool _remove_rows(const std::function<bool(int)> &picked);
    void _row_changed(int row, bool save);

    QVector<QueueItem> items_;
    quint64 next_id_ = 1;
    QString output_record_path_;
};
