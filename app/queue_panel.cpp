#include "app/queue_panel.h"

#include "app/queue_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

QueuePanel::QueuePanel(QueueModel *model, bool upload_each, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("queue_panel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto_upload_check = new QCheckBox(tr("Upload each when compressed"), this);
    auto_upload_check->setObjectName(QStringLiteral("auto_upload_check"));
    auto_upload_check->setChecked(upload_each);
    layout->addWidget(auto_upload_check);
    queue_status = new QLabel(this);
    queue_status->setObjectName(QStringLiteral("queue_status"));
    queue_status->setTextFormat(Qt::PlainText);
    queue_status->setStyleSheet(QStringLiteral("QLabel { color: #666; font-size: 10px; }"));
    layout->addWidget(queue_status);
    queue_view = new QueueView(model, this);
    layout->addWidget(queue_view);
    setVisible(false);
}
