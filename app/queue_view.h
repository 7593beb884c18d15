#pragma once

#include <QListView>
#include <QVector>

class QueueModel;

// The list of queued videos. It only shows the model and passes on what the user asks:
// Delete and the context menu remove or move waiting rows, or cancel the running one.
class QueueView : public QListView
{
    Q_OBJECT
public:
    explicit QueueView(QueueModel *model, QWidget *parent = nullptr);

    QVector<int> selected_rows() const;

Q_SIGNALS:
    void remove_requested(const QVector<int> &rows);
    void move_requested(int row, int delta);
    void cancel_requested(int row);
    void retry_requested(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QueueModel *model_;
};
