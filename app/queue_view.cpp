#include "app/queue_view.h"

#include "app/queue_model.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

QueueView::QueueView(QueueModel *model, QWidget *parent) : QListView(parent), model_(model)
{
    setObjectName(QStringLiteral("queue_view"));
    setModel(model);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one height: the view then lays out a long queue without measuring each row.
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideMiddle);
    setMaximumHeight(140);
}

QVector<int> QueueView::selected_rows() const
{
    QVector<int> rows;
    const QModelIndexList indexes = selectionModel()->selectedRows();
    for (const QModelIndex &index : indexes)
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void QueueView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace) {
        const QVector<int> rows = selected_rows();
        if (!rows.isEmpty())
            Q_EMIT remove_requested(rows);
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void QueueView::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex at = indexAt(event->pos());
    if (!at.isValid())
        return;
    if (!selectionModel()->isSelected(at))
        selectionModel()->select(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const int row = at.row();
    const QueueState state = model_->item(row).state;
    const QVector<int> rows = selected_rows();
    const bool any_waiting =
        std::any_of(rows.cbegin(), rows.cend(), [this](int r) { return model_->item(r).state == QueueState::Waiting; });

    QMenu menu(this);
    QAction *remove = menu.addAction(tr("Remove"));
    remove->setShortcut(QKeySequence::Delete);
    remove->setEnabled(any_waiting);
    QAction *up = menu.addAction(tr("Move Up"));
    up->setEnabled(state == QueueState::Waiting && row > 0);
    QAction *down = menu.addAction(tr("Move Down"));
    down->setEnabled(state == QueueState::Waiting && row + 1 < model_->size());
    menu.addSeparator();
    QAction *cancel = menu.addAction(tr("Cancel"));
    cancel->setEnabled(state == QueueState::Compressing || state == QueueState::Uploading);
    QAction *retry = menu.addAction(tr("Retry"));
    retry->setEnabled(state == QueueState::Failed);

    QAction *chosen = menu.exec(event->globalPos());
    if (chosen == remove)
        Q_EMIT remove_requested(rows);
    else if (chosen == up)
        Q_EMIT move_requested(row, -1);
    else if (chosen == down)
        Q_EMIT move_requested(row, 1);
    else if (chosen == cancel)
        Q_EMIT cancel_requested(row);
    else if (chosen == retry)
        Q_EMIT retry_requested(row);
}
