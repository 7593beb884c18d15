#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QueueModel;
class QueueView;

// The queue's rows in the window: "Upload each when compressed", the queue line and the
// list. Shown only while there is a queue.
class QueuePanel : public QWidget
{
    Q_OBJECT
public:
    QueuePanel(QueueModel *model, bool upload_each, QWidget *parent);

    QCheckBox *auto_upload_check = nullptr;
    QLabel *queue_status = nullptr;
    QueueView *queue_view = nullptr;
};
