#pragma once

#include "upload/upload_history.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class QPushButton;
class QTreeWidget;

// The uploads of the history file, newest first: copy a link, open it, open its
// deletion link once the user has confirmed, or clear the history.
class HistoryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HistoryDialog(const QString &path = history_path(), QWidget *parent = nullptr);

    QTreeWidget *history_view = nullptr;
    QPushButton *copy_btn = nullptr;
    QPushButton *open_btn = nullptr;
    QPushButton *delete_btn = nullptr;
    QPushButton *clear_btn = nullptr;

    // How a link is opened; tests put a recorder in place of the browser.
    std::function<bool(const QUrl &)> open_url;

    void copy_link();
    void open_link();
    void open_deletion_link();
    void clear();
    // Set when the history file could not be read and was set aside: the log's sentence.
    QString load_problem() const { return load_problem_; }

private:
    void _fill();
    const HistoryEntry *_selected() const;
    void _update_buttons();

    QString path_;
    QString load_problem_;
    QVector<HistoryEntry> entries_; // newest first, as shown
};
