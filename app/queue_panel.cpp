#include "app/queue_panel.h"

#include "app/queue_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QueuePanel::QueuePanel(QueueModel *model, bool upload_each, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("queue_panel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4); // as close as the window's other rows that belong together
    // The queue line beside the check: one row less, so three rows of the list fit a small screen.
    auto *top = new QHBoxLayout();
    top->setSpacing(10);
    layout->addLayout(top);
    queue_status = new QLabel(this);
    queue_status->setObjectName(QStringLiteral("queue_status"));
    queue_status->setTextFormat(Qt::PlainText);
    queue_status->setWordWrap(true);
    queue_status->setStyleSheet(QStringLiteral("QLabel { color: #666; font-size: 10px; }"));
    top->addWidget(queue_status, 1);
    auto_upload_check = new QCheckBox(tr("Upload each when compressed"), this);
    auto_upload_check->setObjectName(QStringLiteral("auto_upload_check"));
    auto_upload_check->setChecked(upload_each);
    top->addWidget(auto_upload_check);
    queue_view = new QueueView(model, this);
    layout->addWidget(queue_view);
    setVisible(false);
}
