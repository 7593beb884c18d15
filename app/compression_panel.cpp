/*
 * Builds the compression widgets and keeps them current from two sources: the runner's signals
 * move the bar and the status text, while show_controls applies the state the window passes in.
 * The public bar, button and status pointers name the same widgets that rows_ holds, so a change
 * through either is seen by both.
 */
#include "app/compression_panel.h"

#include "app/fit_under_row.h"
#include "app/job_runner.h"
#include "app/keep_row.h"
#include "app/window_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

CompressionPanel::CompressionPanel(JobRunner *runner, QWidget *parent) : QObject(parent), runner_(runner)
{
    // Created without a parent: the layout it is added to takes it over.
    level_row_ = new QHBoxLayout();
    level_row_->setSpacing(10);
    preset_label = plain_label(QString(), parent);
    preset_label->setObjectName(QStringLiteral("preset_label"));
    preset_label->setWordWrap(true);
    preset_label->setStyleSheet(QStringLiteral("QLabel { color: #FF5722; font-size: 10px; font-weight: bold; }"));
    level_row_->addWidget(preset_label, 1);
    fit_under_row = new FitUnderRow(parent);
    level_row_->addWidget(fit_under_row);

    rows_ = JobRows::make(parent, tr("Compression Progress:"), tr("Cancel"), QStringLiteral("compress"),
                          tr("🔥 COMPRESS (10x+)"), QStringLiteral("compress_btn"), "#FF5722", "#E64A19");
    compress_progress = rows_.bar;
    compress_cancel_btn = rows_.cancel;
    compress_status = rows_.status;
    compress_btn = rows_.action;
    preview_btn = new QPushButton(tr("👁 Preview"), parent);
    preview_btn->setObjectName(QStringLiteral("preview_btn"));
    // As tall as COMPRESS beside it, so the row reads (and tabs) as one.
    preview_btn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Recorded in rows_ so that whoever lays out rows() finds Preview along with the other
    // widgets.
    rows_.beside = preview_btn;

    connect(runner_, &JobRunner::compression_progress, this, &CompressionPanel::show_progress);
    connect(runner_, &JobRunner::compression_status, compress_status, &QLabel::setText);
    // The bar goes back to 0 before end_bar, so a new job does not begin at the last one's value.
    connect(runner_, &JobRunner::compression_started, this, [this] {
        compress_progress->setValue(0);
        rows_.end_bar();
    });
    connect(runner_, &JobRunner::compression_ended, this, [this] { rows_.end_bar(); });
}

void CompressionPanel::show_progress(int value)
{
    compress_progress->setValue(value);
    // The value is read back because QProgressBar ignores one outside its range. With a range of 0
    // to 100 and the bar at 80, a report of 120 leaves it at 80, and the text says the same.
    compress_progress->setFormat(runner_->compression_bar_text(compress_progress->value()));
}

double CompressionPanel::fit_under_limit_mb() const
{
    return fit_under_row->is_on() ? fit_under_row->limit_mb() : 0.0;
}

void CompressionPanel::show_controls(const WindowControls &c)
{
    compress_btn->setEnabled(c.compress_enabled);
    preview_btn->setEnabled(c.preview_enabled);
    compress_progress->setVisible(c.compress_bar_visible);
    compress_cancel_btn->setVisible(c.compress_cancel_visible);
    // Visible and enabled are separate states: Cancel can stay in view while it cannot be clicked.
    compress_cancel_btn->setEnabled(c.compress_cancel_enabled);
    preset_label->setText(c.preset_text);
    fit_under_row->keep_row->setVisible(c.keep_visible);
}
