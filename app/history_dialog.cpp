/*
 * Shows the saved upload history as a table and acts on the selected row. The constructor builds
 * and connects the widgets, then calls _fill(), which loads entries_ from the file at path_, turns
 * them newest first and adds one row per entry in the same order. That shared order ties the view
 * to the data: _selected() uses the current row as an index into entries_, and the link actions
 * and button states go through it. Clearing works on the file first and then runs _fill() again,
 * so the table follows what is on disk.
 */
#include "app/history_dialog.h"

#include "app/message_boxes.h"
#include "common/size_format.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

HistoryDialog::HistoryDialog(const QString &path, QWidget *parent)
    : QDialog(parent), open_url([](const QUrl &url) { return QDesktopServices::openUrl(url); }), path_(path)
{
    setWindowTitle(tr("Upload History"));
    resize(900, 360);
    auto *layout = new QVBoxLayout(this);
    history_view = new QTreeWidget(this);
    history_view->setObjectName(QStringLiteral("history_view"));
    history_view->setRootIsDecorated(false);
    history_view->setHeaderLabels(
        {tr("Time"), tr("File"), tr("Size"), tr("Destination"), tr("Link"), tr("Deletion Link")});
    // The short columns take what they need; the file and the links share the rest.
    QHeaderView *header = history_view->header();
    header->setStretchLastSection(false);
    for (int column : {0, 2, 3})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    for (int column : {1, 4, 5})
        header->setSectionResizeMode(column, QHeaderView::Stretch);
    // Cutting in the middle keeps both ends readable: the host and the last part of a link, or the
    // start and suffix of a file name.
    history_view->setTextElideMode(Qt::ElideMiddle);
    layout->addWidget(history_view);

    auto *actions = new QHBoxLayout;
    // Stores the new button in the member passed by reference. Auto-default is switched off
    // because a QDialog would otherwise let Enter press one of these buttons, and two of them lead
    // to deletion.
    auto add_button = [&](QPushButton *&button, const QString &name, const QString &text) {
        button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        actions->addWidget(button);
    };
    add_button(copy_btn, QStringLiteral("copy_btn"), tr("Copy Link"));
    add_button(open_btn, QStringLiteral("open_btn"), tr("Open in Browser"));
    add_button(delete_btn, QStringLiteral("delete_btn"), tr("Delete from Server…"));
    actions->addStretch();
    add_button(clear_btn, QStringLiteral("clear_btn"), tr("Clear History"));
    layout->addLayout(actions);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(copy_btn, &QPushButton::clicked, this, &HistoryDialog::copy_link);
    connect(open_btn, &QPushButton::clicked, this, &HistoryDialog::open_link);
    connect(delete_btn, &QPushButton::clicked, this, &HistoryDialog::open_deletion_link);
    connect(clear_btn, &QPushButton::clicked, this, &HistoryDialog::clear);
    // The buttons must exist before this connection and the _fill() below, since _update_buttons()
    // uses all four pointers unchecked.
    connect(history_view, &QTreeWidget::currentItemChanged, this, &HistoryDialog::_update_buttons);
    _fill();
}

void HistoryDialog::_fill()
{
    QString problem;
    entries_ = load_history(path_, &problem);
    // An earlier problem is kept when a later reload goes well, so load_problem() can still tell
    // of it after clear().
    if (!problem.isEmpty())
        load_problem_ = problem;
    // The file holds the oldest upload first. Entries A, B, C become C, B, A, so row 0 and
    // entries_[0] are both C.
    std::reverse(entries_.begin(), entries_.end());
    history_view->clear();
    for (const HistoryEntry &entry : qAsConst(entries_)) {
        // Item texts are never read as markup.
        auto *item = new QTreeWidgetItem(history_view);
        item->setText(0, entry.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        item->setText(1, entry.file_name);
        item->setText(2, tr("%1 MB").arg(fixed(to_megabytes(entry.size), 2)));
        item->setText(3, entry.destination);
        // The placeholder exists only in the cell. The actions and button states read the entry
        // itself, where the link stays empty, so "(no link)" is never copied or opened.
        item->setText(4, entry.link.isEmpty() ? tr("(no link)") : entry.link);
        item->setText(5, entry.deletion_link.isEmpty() ? tr("(none)") : entry.deletion_link);
        // A stretched column may cut a link: the whole one is a hover away, as text (a tooltip guesses markup).
        for (int column : {1, 4, 5})
            item->setToolTip(column, Qt::convertFromPlainText(item->text(column), Qt::WhiteSpaceNormal));
    }
    if (!entries_.isEmpty())
        history_view->setCurrentItem(history_view->topLevelItem(0));
    // Called directly as well, because an empty history selects no row and the buttons must still
    // be set.
    _update_buttons();
}

// With no current item the index is -1 and the result is null. The pointer leads into entries_, so
// it holds only until the next _fill() replaces that list.
const HistoryEntry *HistoryDialog::_selected() const
{
    const int row = history_view->indexOfTopLevelItem(history_view->currentItem());
    return row >= 0 && row < entries_.size() ? &entries_[row] : nullptr;
}

void HistoryDialog::_update_buttons()
{
    const HistoryEntry *entry = _selected();
    copy_btn->setEnabled(entry && !entry->link.isEmpty());
    open_btn->setEnabled(entry && !entry->link.isEmpty());
    delete_btn->setEnabled(entry && !entry->deletion_link.isEmpty());
    clear_btn->setEnabled(!entries_.isEmpty());
}

void HistoryDialog::copy_link()
{
    if (const HistoryEntry *entry = _selected())
        QGuiApplication::clipboard()->setText(entry->link);
}

void HistoryDialog::open_link()
{
    // StrictMode makes a malformed link an invalid URL instead of letting QUrl repair it into a
    // different address.
    if (const HistoryEntry *entry = _selected())
        open_url(QUrl(entry->link, QUrl::StrictMode));
}

void HistoryDialog::open_deletion_link()
{
    const HistoryEntry *entry = _selected();
    if (!entry || entry->deletion_link.isEmpty())
        return;
    // Both values go into one arg() call, which replaces the markers in a single pass: a file
    // named "clip %2.mp4" keeps its "%2", where chained calls would put the destination there.
    if (!ask_question(this, tr("Delete from Server"),
                      tr("Open the deletion link of %1 on %2? The server may delete the file at once.")
                          .arg(entry->file_name, entry->destination),
                      tr("Open Deletion Link"), tr("Cancel")))
        return;
    open_url(QUrl(entry->deletion_link, QUrl::StrictMode));
}

void HistoryDialog::clear()
{
    if (!ask_question(this, tr("Clear History"),
                      tr("Remove every upload from the history? The uploaded files stay on the servers."),
                      tr("Clear History"), tr("Cancel")))
        return;
    const QString failure = clear_history(path_);
    if (!failure.isEmpty())
        show_message_box(this, QMessageBox::Warning, tr("Clear History"),
                         tr("The history could not be cleared: %1").arg(failure));
    // Runs after a failure too, so the rows show what the file still holds.
    _fill();
}
