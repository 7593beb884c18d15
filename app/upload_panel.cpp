#include "app/upload_panel.h"

#include "app/history_dialog.h"
#include "app/job_runner.h"
#include "app/window_state.h"
#include "common/time_left.h"
#include "upload/upload_history.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

UploadPanel::UploadPanel(JobRunner *runner, QWidget *parent) : QObject(parent), runner_(runner)
{
    rows_ = JobRows::make(parent, tr("Upload Progress:"), tr("Cancel"), QStringLiteral("upload"),
                          tr("☁️ Upload to Server"), QStringLiteral("upload_btn"), "#2196F3", "#1976D2");
    upload_progress = rows_.bar;
    upload_cancel_btn = rows_.cancel;
    upload_status = rows_.status;
    upload_btn = rows_.action;
    destination_label = plain_label(QString(), parent);
    destination_label->setObjectName(QStringLiteral("destination_label"));
    destination_label->setStyleSheet(QStringLiteral("QLabel { color: #666; font-size: 10px; }"));
    destination_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A long name is cut, not allowed to widen the window; the tooltip has it whole.
    destination_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    rows_.note = destination_label;
    history_btn = new QPushButton(tr("History"), parent);
    history_btn->setObjectName(QStringLiteral("history_btn"));
    connect(history_btn, &QPushButton::clicked, this, &UploadPanel::open_history);

    connect(runner_, &JobRunner::upload_progress, this, &UploadPanel::show_progress);
    connect(runner_, &JobRunner::upload_status, upload_status, &QLabel::setText);
    connect(runner_, &JobRunner::upload_retry_wait, this, [this](int seconds) {
        upload_progress->setFormat(upload_wait_bar_text(upload_progress->value(), seconds));
    });
    connect(runner_, &JobRunner::upload_started, this, [this] {
        upload_progress->setValue(0);
        rows_.end_bar();
    });
    connect(runner_, &JobRunner::upload_ended, this, [this] { rows_.end_bar(); });
}

void UploadPanel::show_progress(int value)
{
    upload_progress->setValue(value);
    upload_progress->setFormat(runner_->upload_bar_text(upload_progress->value()));
}

void UploadPanel::open_history()
{
    HistoryDialog dialog(history_path(), upload_btn->window());
    if (!dialog.load_problem().isEmpty())
        Q_EMIT log_line(QStringLiteral("⚠️ %1").arg(dialog.load_problem()));
    dialog.exec();
}

void UploadPanel::show_controls(const WindowControls &c)
{
    upload_btn->setEnabled(c.upload_enabled);
    upload_progress->setVisible(c.upload_bar_visible);
    upload_cancel_btn->setVisible(c.upload_cancel_visible);
    upload_cancel_btn->setEnabled(c.upload_cancel_enabled);
    upload_btn->setToolTip(c.upload_tooltip);
    destination_label->setText(c.destination_text);
    destination_label->setToolTip(c.destination_text);
}
