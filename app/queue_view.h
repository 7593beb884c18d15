#pragma once

#include <QTreeView>
#include <QVector>

#include <memory>

class QMenu;
class QueueModel;

// The list of queued videos: name, size and state in columns, fitted to the view's width
// (the name cut in its middle, so its end and the state stay readable). It only shows the
// model and passes on what the user asks: Delete and the context menu remove or move
// waiting rows, cancel the running one, retry a failed one, copy a link, show a result's
// folder or clear the finished rows; all of them also once the queue has ended.
class QueueView : public QTreeView
{
    Q_OBJECT
public:
    explicit QueueView(QueueModel *model, QWidget *parent = nullptr);

    QVector<int> selected_rows() const;
    // The context menu for `row` (it is selected first), its actions named by what they
    // do ("remove_action", "copy_link_action", ...) and enabled where they apply.
    std::unique_ptr<QMenu> make_menu(int row);

    // Room for three rows at least, whatever the font.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void remove_requested(const QVector<int> &rows);
    void move_requested(int row, int delta);
    void cancel_requested(int row);
    void retry_requested(int row);
    void copy_link_requested(int row);
    void show_in_folder_requested(int row);
    void clear_finished_requested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    int _row_height() const;

    QueueModel *model_;
};
