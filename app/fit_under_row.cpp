#include "app/fit_under_row.h"

#include "common/state_file.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QStandardPaths>

#include <cmath>

namespace {
// {"version": 1, "enabled": false, "limit_mb": 10}: a few lines; anything larger is not ours.
const StateFileKind fit_under_kind{qint64{64} * 1024, 1};
constexpr double default_limit_mb = 10.0;
constexpr double min_limit_mb = 0.1;
constexpr double max_limit_mb = 100000.0;
} // namespace

FitUnderRow::FitUnderRow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fit_under_row"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    fit_under_check = new QCheckBox(tr("Fit under"), this);
    fit_under_check->setObjectName(QStringLiteral("fit_under_check"));
    layout->addWidget(fit_under_check);
    fit_under_spin = new QDoubleSpinBox(this);
    fit_under_spin->setObjectName(QStringLiteral("fit_under_spin"));
    fit_under_spin->setRange(min_limit_mb, max_limit_mb);
    fit_under_spin->setDecimals(1);
    fit_under_spin->setSuffix(tr(" MB"));
    fit_under_spin->setValue(default_limit_mb);
    fit_under_spin->setEnabled(false);
    const QString tip =
        tr("The compressed file will be smaller than this. 1 MB here is 1,000,000 bytes, the smaller reading, so a "
           "result under the limit fits it however the limit is meant.");
    fit_under_spin->setToolTip(tip);
    fit_under_check->setToolTip(tip);
    layout->addWidget(fit_under_spin);
    layout->addStretch();

    _load();
    connect(fit_under_check, &QCheckBox::toggled, this, &FitUnderRow::_on_change);
    connect(fit_under_spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &FitUnderRow::_on_change);
}

bool FitUnderRow::is_on() const
{
    return fit_under_check->isChecked();
}

double FitUnderRow::limit_mb() const
{
    return fit_under_spin->value();
}

QString FitUnderRow::config_path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("fit_under.json"));
}

void FitUnderRow::_on_change()
{
    fit_under_spin->setEnabled(fit_under_check->isChecked());
    _save();
    Q_EMIT changed();
}

void FitUnderRow::_load()
{
    // A missing file leaves the defaults; an unreadable one is set aside first.
    const StateFileRead read = read_state_file(config_path(), fit_under_kind);
    load_problem_ = read.problem;
    if (!read.found)
        return;
    const QJsonObject &object = read.object;
    const double limit = object.value(QStringLiteral("limit_mb")).toDouble(default_limit_mb);
    if (std::isfinite(limit))
        fit_under_spin->setValue(limit); // the spin box clamps it into its range
    fit_under_check->setChecked(object.value(QStringLiteral("enabled")).toBool(false));
    fit_under_spin->setEnabled(fit_under_check->isChecked());
}

void FitUnderRow::_save()
{
    const QString path = config_path();
    QJsonObject object;
    object.insert(QStringLiteral("enabled"), fit_under_check->isChecked());
    object.insert(QStringLiteral("limit_mb"), fit_under_spin->value());
    // A failed write keeps the previous file; the choice still holds for this run.
    write_state_file(path, object, fit_under_kind, FileAccess::Default);
}
