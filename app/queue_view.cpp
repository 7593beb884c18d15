/*
 * Shows the queue model as a flat list and turns keys and menu choices into request signals; it
 * never changes the model itself. Delete and the menu's Remove both send the selected rows, while
 * the other row actions concern the row the menu was opened on. The view's least height follows
 * the measured row height, so it is worked out again when rows arrive or the model is reset.
 */
#include "app/queue_view.h"

#include "app/queue_model.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace {
constexpr int least_rows = 3;

// The state reads from its start ("failed: ..."); only the name is cut in the middle.
class StateDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call fills the option with the view's own elide mode, so the override has to come
    // after it.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideRight;
    }
};

// The object name identifies the action independently of its translated text.
QAction *add_action(QMenu &menu, const QString &text, const char *name, bool enabled)
{
    QAction *action = menu.addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    return action;
}
} // namespace

QueueView::QueueView(QueueModel *model, QWidget *parent) : QTreeView(parent), model_(model)
{
    setObjectName(QStringLiteral("queue_view"));
    setModel(model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setHeaderHidden(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one height: the view then lays out a long queue without measuring each row.
    setUniformRowHeights(true);
    setTextElideMode(Qt::ElideMiddle);
    // The view does not take ownership of a column's delegate, so the delegate gets the view as
    // its parent to be deleted with it.
    setItemDelegateForColumn(QueueModel::StateColumn, new StateDelegate(this));
    // The columns share the width; nothing scrolls sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView *columns = header();
    columns->setObjectName(QStringLiteral("queue_columns"));
    // Hidden, but still a control that tools find: it gets a name of its own.
    columns->setAccessibleName(tr("Columns of the queue"));
    columns->setStretchLastSection(false);
    // The size column takes what its text needs, and name and state share the rest. Stretching the
    // last section is turned off above so that these modes decide the widths.
    columns->setSectionResizeMode(QueueModel::NameColumn, QHeaderView::Stretch);
    columns->setSectionResizeMode(QueueModel::SizeColumn, QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(QueueModel::StateColumn, QHeaderView::Stretch);
    // The first row's height sets the view's least height.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { updateGeometry(); });
    // A reset replaces the rows without rowsInserted, so it needs its own connection.
    // updateGeometry makes the layout ask for the size hints again.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { updateGeometry(); });
}

int QueueView::_row_height() const
{
    // Measured on a row when there is one: an emoji or an arrow may come from a taller font.
    const int measured = model_->rowCount() > 0 ? sizeHintForRow(0) : -1;
    // With no row to measure, the -1 loses to the font's height plus a small margin, so an empty
    // list still reserves room.
    return qMax(measured, fontMetrics().height() + 4);
}

QSize QueueView::minimumSizeHint() const
{
    const QSize least = QTreeView::minimumSizeHint();
    // Rows of 20 pixels in a frame of 1 give 3 * 20 + 2 * 1 = 62.
    return QSize(least.width(), least_rows * _row_height() + 2 * frameWidth());
}

QSize QueueView::sizeHint() const
{
    // The preferred height is the least height, so a long queue does not ask for a taller window;
    // it scrolls instead.
    return QSize(QTreeView::sizeHint().width(), minimumSizeHint().height());
}

QVector<int> QueueView::selected_rows() const
{
    // Any selected cell selects its row (selectedRows() would need every column of it).
    QVector<int> rows;
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes)
        rows.append(index.row());
    // Each selected cell gave its row once, and unique drops equal neighbours only, so sorting
    // comes first: 4, 4, 2, 2 becomes 2, 4.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void QueueView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace) {
        const QVector<int> rows = selected_rows();
        if (!rows.isEmpty())
            Q_EMIT remove_requested(rows);
        // Accepted even with nothing selected, so the key goes no further than the list.
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

// Builds the menu without showing it; the caller owns it and runs it. The actions carry row
// numbers copied now, and `item` is read just while building, so no action holds a reference into
// the model's vector.
std::unique_ptr<QMenu> QueueView::make_menu(int row)
{
    auto menu = std::make_unique<QMenu>(this);
    // A row outside the queue gets an empty menu and leaves the selection alone.
    if (row < 0 || row >= model_->size())
        return menu;
    const QModelIndex at = model_->index(row, 0);
    // A row that is already selected keeps the selection, so Remove can act on several rows. Any
    // other row replaces it, and this must happen before selected_rows is read below.
    if (!selectionModel()->isSelected(at))
        selectionModel()->select(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const QueueItem &item = model_->item(row);
    const QueueState state = item.state;
    const QVector<int> rows = selected_rows();
    // One waiting row among the selected ones is enough. The signal still carries the whole
    // selection, and the model's remove_waiting passes over rows in other states.
    const bool any_waiting =
        std::any_of(rows.cbegin(), rows.cend(), [this](int r) { return model_->item(r).state == QueueState::Waiting; });
    // Looks at the whole queue, not the selection, because clearing concerns all rows. Compressed
    // counts here whatever the upload choice, which the view does not know.
    const bool any_finished = std::any_of(model_->items().cbegin(), model_->items().cend(), [](const QueueItem &i) {
        return queue_state_final(i.state) || i.state == QueueState::Compressed;
    });

    QAction *remove = add_action(*menu, tr("Remove"), "remove_action", any_waiting);
    remove->setShortcut(QKeySequence::Delete);
    connect(remove, &QAction::triggered, this, [this, rows] { Q_EMIT remove_requested(rows); });
    connect(add_action(*menu, tr("Move Up"), "move_up_action", state == QueueState::Waiting && row > 0),
            &QAction::triggered, this, [this, row] { Q_EMIT move_requested(row, -1); });
    connect(add_action(*menu, tr("Move Down"), "move_down_action",
                       state == QueueState::Waiting && row + 1 < model_->size()),
            &QAction::triggered, this, [this, row] { Q_EMIT move_requested(row, 1); });
    menu->addSeparator();
    connect(add_action(*menu, tr("Cancel"), "cancel_action",
                       state == QueueState::Compressing || state == QueueState::Uploading),
            &QAction::triggered, this, [this, row] { Q_EMIT cancel_requested(row); });
    connect(add_action(*menu, tr("Retry"), "retry_action", state == QueueState::Failed), &QAction::triggered, this,
            [this, row] { Q_EMIT retry_requested(row); });
    menu->addSeparator();
    connect(add_action(*menu, tr("Copy Link"), "copy_link_action", !item.link.isEmpty()), &QAction::triggered, this,
            [this, row] { Q_EMIT copy_link_requested(row); });
    connect(add_action(*menu, tr("Show in Folder"), "show_in_folder_action", true), &QAction::triggered, this,
            [this, row] { Q_EMIT show_in_folder_requested(row); });
    menu->addSeparator();
    connect(add_action(*menu, tr("Clear Finished"), "clear_finished_action", any_finished), &QAction::triggered, this,
            [this] { Q_EMIT clear_finished_requested(); });
    return menu;
}

void QueueView::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex at = indexAt(event->pos());
    if (!at.isValid())
        return;
    // Deleted at the end of this function rather than with the view, so repeated right clicks do
    // not pile up menus. exec returns once the menu has closed.
    const std::unique_ptr<QMenu> menu = make_menu(at.row());
    menu->exec(event->globalPos());
}

bool QueueView::viewportEvent(QEvent *event)
{
    // A file name may look like markup: the tooltip shows it as written.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // Away from the rows the index is invalid and its text empty, which hides a tooltip left
        // from another row.
        const QString text = indexAt(help->pos()).data(Qt::ToolTipRole).toString();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), viewport());
        // Handled here, so the base class does not show the raw text as a second tooltip.
        return true;
    }
    return QTreeView::viewportEvent(event);
}
