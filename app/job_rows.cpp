/*
 * Builds one job's widgets and lays them out in one grid column. make() creates and styles them as
 * children of the given parent, which owns them; JobRows only holds the pointers, so copying it is
 * cheap. The caller may then set note and beside, which make() leaves null, before place() puts
 * everything into rows 0 to 3. end_bar() resets the bar's text when a job is over.
 */
#include "app/job_rows.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {
// %1 is the chunk's colour, filled in by make(); any other percent sign followed by a digit in
// this text would be taken for a placeholder too.
const char *const progress_style = "QProgressBar { border: 2px solid #ccc; border-radius: 5px; text-align: center; "
                                   "height: 25px; } QProgressBar::chunk { background-color: %1; }";
const char *const action_style =
    "QPushButton { padding: 12px; font-size: 13px; font-weight: bold; background-color: %1; color: white; "
    "border: none; border-radius: 5px; } QPushButton:hover { background-color: %2; } "
    "QPushButton:disabled { background-color: #ccc; }";
const char *const status_style = "QLabel { color: #666; font-size: 10px; }";
const char *const cancel_style = "QPushButton { padding: 4px 12px; background-color: #eceff1; color: #37474f; "
                                 "border: 1px solid #b0bec5; border-radius: 5px; } "
                                 "QPushButton:hover { background-color: #cfd8dc; } "
                                 "QPushButton:disabled { background-color: #f5f5f5; color: #9e9e9e; "
                                 "border-color: #e0e0e0; }";
} // namespace

QLabel *plain_label(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // By default a QLabel guesses the format, so a file name or message holding tags could be
    // shown as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString disabled_button_rule()
{
    // The leading space lets the rule be appended straight after another rule in a style sheet.
    return QStringLiteral(" QPushButton:disabled { background-color: #ccc; }");
}

JobRows JobRows::make(QWidget *parent, const QString &caption, const QString &cancel_text, const QString &name,
                      const QString &action_text, const QString &action_name, const char *color, const char *hover)
{
    JobRows rows;
    rows.caption = plain_label(caption, parent);
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    rows.caption->setFont(font);
    rows.bar = new QProgressBar(parent);
    rows.bar->setObjectName(name + QStringLiteral("_progress"));
    rows.bar->setRange(0, 100);
    rows.bar->setStyleSheet(QString::fromLatin1(progress_style).arg(QLatin1String(color)));
    rows.cancel = new QPushButton(cancel_text, parent);
    rows.cancel->setObjectName(name + QStringLiteral("_cancel_btn"));
    rows.cancel->setStyleSheet(QString::fromLatin1(cancel_style));
    // Hidden, they keep their room: nothing below moves when a job starts.
    for (QWidget *widget : {static_cast<QWidget *>(rows.bar), static_cast<QWidget *>(rows.cancel)}) {
        // sizePolicy() returns a copy, so the change only counts once it is set back on the
        // widget.
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
        widget->setVisible(false);
    }
    rows.status = plain_label(QString(), parent);
    rows.status->setObjectName(name + QStringLiteral("_status"));
    rows.status->setStyleSheet(QString::fromLatin1(status_style));
    rows.status->setWordWrap(true);
    // Wrapped text starts at the top, so a one-line status stays close under the bar even when its
    // row is taller.
    rows.status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rows.action = new QPushButton(action_text, parent);
    rows.action->setObjectName(action_name);
    rows.action->setStyleSheet(QString::fromLatin1(action_style).arg(QLatin1String(color), QLatin1String(hover)));
    return rows;
}

void JobRows::place(QGridLayout *grid, int column) const
{
    // note and beside are read only here: setting either after this call does not add it to the
    // grid. The other widgets are used without a null check, so make() has to come first.
    if (note) {
        auto *caption_row = new QHBoxLayout();
        caption_row->addWidget(caption);
        // The stretch of 1 gives the note all the spare width, which keeps the caption at its own
        // size.
        caption_row->addWidget(note, 1);
        grid->addLayout(caption_row, 0, column);
    } else {
        grid->addWidget(caption, 0, column);
    }
    auto *bar_row = new QHBoxLayout();
    bar_row->addWidget(bar, 1);
    bar_row->addWidget(cancel);
    grid->addLayout(bar_row, 1, column);
    grid->addWidget(status, 2, column);
    if (!beside) {
        grid->addWidget(action, 3, column);
        return;
    }
    auto *action_row = new QHBoxLayout();
    action_row->addWidget(action, 1);
    action_row->addWidget(beside);
    grid->addLayout(action_row, 3, column);
}

void JobRows::end_bar() const
{
    // QProgressBar replaces %p with the percentage done: at value 45 in the range 0 to 100 it
    // shows 45%.
    bar->setFormat(QStringLiteral("%p%"));
}
