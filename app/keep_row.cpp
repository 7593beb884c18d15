#include "app/keep_row.h"

#include "compression/fit_report.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <limits>

namespace {
QLineEdit *time_edit(const QString &name, const QString &placeholder, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    // Digits, colons and one decimal mark: what parse_trim_time() reads.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,4}(:\\d{0,4}){0,2}([.,]\\d{0,3})?")), edit));
    edit->setMaxLength(16);
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00.0")) + 12);
    edit->setEnabled(false);
    return edit;
}
} // namespace

KeepRow::KeepRow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("keep_row"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    keep_check = new QCheckBox(tr("Keep"), this);
    keep_check->setObjectName(QStringLiteral("keep_check"));
    keep_check->setToolTip(tr("Compress only this part of the video, from a start to an end (m:ss.s)"));
    layout->addWidget(keep_check);
    keep_from_edit = time_edit(QStringLiteral("keep_from_edit"), QStringLiteral("0:00.0"), this);
    keep_from_edit->setToolTip(tr("Start, m:ss.s"));
    layout->addWidget(keep_from_edit);
    auto *to = new QLabel(QStringLiteral("–"), this);
    to->setTextFormat(Qt::PlainText);
    layout->addWidget(to);
    //: Placeholder of the end field: left empty, the part runs to the video's end.
    keep_to_edit = time_edit(QStringLiteral("keep_to_edit"), tr("end"), this);
    keep_to_edit->setToolTip(tr("End, m:ss.s; empty for the end of the video"));
    layout->addWidget(keep_to_edit);
    layout->addStretch();

    connect(keep_check, &QCheckBox::toggled, this, &KeepRow::_on_change);
    connect(keep_from_edit, &QLineEdit::textChanged, this, &KeepRow::changed);
    connect(keep_to_edit, &QLineEdit::textChanged, this, &KeepRow::changed);
}

FitTrim KeepRow::trim() const
{
    // Hidden, the row is not the user's choice for what runs next (a queue, or no video).
    if (!keep_check->isChecked() || isHidden())
        return FitTrim();
    const auto read = [](const QLineEdit *edit, double empty) {
        if (edit->text().trimmed().isEmpty())
            return empty;
        return parse_trim_time(edit->text()).value_or(std::numeric_limits<double>::quiet_NaN());
    };
    FitTrim trim{read(keep_from_edit, 0.0), read(keep_to_edit, 0.0)};
    // An end typed as 0:00 would read as "to the end": it is an empty range, which the encode refuses.
    if (trim.to == 0.0 && !keep_to_edit->text().trimmed().isEmpty())
        trim = FitTrim{std::max(trim.from, 1.0), 0.5};
    return trim;
}

void KeepRow::set_trim(double from, double to)
{
    keep_from_edit->setText(trim_time_text(from));
    keep_to_edit->setText(to > 0.0 ? trim_time_text(to) : QString());
    keep_check->setChecked(true);
}

void KeepRow::clear()
{
    keep_check->setChecked(false);
    keep_from_edit->clear();
    keep_to_edit->clear();
}

void KeepRow::_on_change()
{
    keep_from_edit->setEnabled(keep_check->isChecked());
    keep_to_edit->setEnabled(keep_check->isChecked());
    Q_EMIT changed();
}
