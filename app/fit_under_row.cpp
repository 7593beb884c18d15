/*
 * Holds one size limit in a check box, a number and a preset list, and keeps the choice in a small
 * JSON file. An edit of the check box or the number reaches _on_change(), which brings the preset
 * list into line, saves and emits changed(); a picked preset sets both widgets first and then
 * takes that path once. The constructor fills the list, loads the file and only then connects the
 * signals, so restoring neither writes the file nor announces a change. Changes of the Keep row
 * are passed on without a save, as none of its state goes into this file.
 */
#include "app/fit_under_row.h"

#include "app/keep_row.h"
#include "common/atomic_file.h"
#include "common/state_file.h"
#include "compression/fit_report.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <cmath>

namespace {
// {"version": 1, "enabled": false, "limit_mb": 10}: a few lines; anything larger is not ours.
const StateFileKind fit_under_kind{qint64{64} * 1024, 1};
// Used when there is no saved file, and when its "limit_mb" is missing or not a number.
constexpr double default_limit_mb = 10.0;
constexpr double min_limit_mb = 0.1;
constexpr double max_limit_mb = 100000.0;
} // namespace

FitUnderRow::FitUnderRow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fit_under_row"));
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    auto *layout = new QHBoxLayout();
    rows->addLayout(layout);
    fit_under_check = new QCheckBox(tr("Fit under"), this);
    fit_under_check->setObjectName(QStringLiteral("fit_under_check"));
    layout->addWidget(fit_under_check);
    fit_under_spin = new QDoubleSpinBox(this);
    fit_under_spin->setObjectName(QStringLiteral("fit_under_spin"));
    fit_under_spin->setRange(min_limit_mb, max_limit_mb);
    // Tenths are also the grid of _limit_mb_under(), which lets the number and a preset's limit be
    // compared with == and !=.
    fit_under_spin->setDecimals(1);
    // The window's other figures ("14.83 MB") use a point whatever the language.
    fit_under_spin->setLocale(QLocale::c());
    fit_under_spin->setSuffix(tr(" MB"));
    fit_under_spin->setValue(default_limit_mb);
    fit_under_spin->setEnabled(false);
    const QString tip =
        tr("The compressed file will be smaller than this. 1 MB here is 1,000,000 bytes, the smaller reading, so a "
           "result under the limit fits it however the limit is meant.");
    fit_under_spin->setToolTip(tip);
    fit_under_check->setToolTip(tip);
    layout->addWidget(fit_under_spin);
    fit_preset_combo = new QComboBox(this);
    fit_preset_combo->setObjectName(QStringLiteral("fit_preset_combo"));
    fit_preset_combo->setToolTip(tr("Sets the limit of a place you send video to"));
    // Narrow in the row; the list opens as wide as its names.
    fit_preset_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fit_preset_combo->setMinimumContentsLength(6);
    // The placeholder takes index 0 and carries no data, so the preset at position i sits at index
    // i + 1. That is why the lookups below use index - 1.
    fit_preset_combo->addItem(tr("For…"));
    presets = read_fit_presets(shipped_fit_presets_path(), user_fit_presets_path());
    for (const FitPreset &preset : qAsConst(presets.presets))
        fit_preset_combo->addItem(
            tr("%1 (%2 MB)").arg(preset.name, fit_limit_text(_limit_mb_under(preset.limit_bytes))), preset.name);
    layout->addWidget(fit_preset_combo);
    layout->addStretch();
    keep_row = new KeepRow(this);
    rows->addWidget(keep_row);
    // The list's popup joins the focus chain late, which moves the combo to its end otherwise.
    fit_preset_combo->setAccessibleName(fit_preset_combo->toolTip());
    fit_preset_combo->view()->setAccessibleName(fit_preset_combo->toolTip());
    // Each call puts its second widget right after its first, so the calls must follow the order
    // the focus should take.
    setTabOrder(fit_under_spin, fit_preset_combo);
    setTabOrder(fit_preset_combo, keep_row->keep_check);
    setTabOrder(keep_row->keep_check, keep_row->keep_from_edit);
    setTabOrder(keep_row->keep_from_edit, keep_row->keep_to_edit);

    // Needs the filled list, because the saved preset is looked up among its entries.
    _load();
    connect(fit_under_check, &QCheckBox::toggled, this, &FitUnderRow::_on_change);
    connect(fit_under_spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &FitUnderRow::_on_change);
    // activated comes from a user's pick alone, so the setCurrentIndex() calls in this class do
    // not come back as a newly picked preset.
    connect(fit_preset_combo, QOverload<int>::of(&QComboBox::activated), this, &FitUnderRow::_on_preset);
    connect(keep_row, &KeepRow::changed, this, &FitUnderRow::changed);
}

FitTrim FitUnderRow::trim() const
{
    return keep_row->trim();
}

// 10,485,760 bytes give 104.8576 tenths, cut to 104, so 10.4 MB. Rounding to the nearest would
// give 10.5 MB, which is more than the limit. Negative sizes count as 0.
double FitUnderRow::_limit_mb_under(qint64 bytes)
{
    return std::floor(static_cast<double>(std::max<qint64>(bytes, 0)) / 100000.0) / 10.0;
}

void FitUnderRow::_on_preset(int index)
{
    // Picking the placeholder leaves the number and the check box as they are.
    if (index <= 0 || index > presets.presets.size())
        return;
    const double limit = _limit_mb_under(presets.presets.at(index - 1).limit_bytes);
    // Both change together, so the file is written once with the preset's name.
    const QSignalBlocker block_spin(fit_under_spin);
    const QSignalBlocker block_check(fit_under_check);
    fit_under_spin->setValue(limit);
    fit_under_check->setChecked(true);
    // Called by hand because the blocked signals did not. The list already stands on the preset
    // and the number equals its limit, so the name survives the comparison there and is saved.
    _on_change();
}

// Signals are not blocked here: each of the two steps that changes something saves and emits
// changed(), so a caller can hear it twice, or not at all when both already match. A value outside
// the range is clamped.
void FitUnderRow::set_limit(double limit_mb)
{
    fit_under_spin->setValue(limit_mb);
    fit_under_check->setChecked(true);
}

bool FitUnderRow::is_on() const
{
    return fit_under_check->isChecked();
}

// Gives the number even while the box is unchecked, so ask is_on() before applying it.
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
    // A limit typed by hand is no longer the preset's.
    const int index = fit_preset_combo->currentIndex();
    // With a preset of 10,485,760 bytes, typing 10.5 no longer equals 10.4 and brings the
    // placeholder back. Toggling the check box leaves the number equal, so the preset stays.
    if (index > 0 && index <= presets.presets.size() &&
        fit_under_spin->value() != _limit_mb_under(presets.presets.at(index - 1).limit_bytes))
        fit_preset_combo->setCurrentIndex(0);
    // Comes after the list is corrected, or the old preset's name would be written beside a limit
    // it does not have.
    _save();
    Q_EMIT changed();
}

void FitUnderRow::_load()
{
    // A missing file leaves the defaults; an unreadable one is set aside first.
    const StateFileRead read = read_state_file(config_path(), fit_under_kind);
    // Kept ahead of the early return, so that a problem is still told when nothing could be read.
    load_problem_ = read.problem;
    if (!read.found)
        return;
    const QJsonObject &object = read.object;
    const double limit = object.value(QStringLiteral("limit_mb")).toDouble(default_limit_mb);
    if (std::isfinite(limit))
        fit_under_spin->setValue(limit); // the spin box clamps it into its range
    fit_under_check->setChecked(object.value(QStringLiteral("enabled")).toBool(false));
    // Done here because _on_change() is not connected yet.
    fit_under_spin->setEnabled(fit_under_check->isChecked());
    // Found by name, so a list in another order still works. The limit has to agree as well: if
    // the preset's size has changed since, the saved number wins and the placeholder stays. An
    // unknown name gives -1 and fails the same test.
    const int preset = fit_preset_combo->findData(object.value(QStringLiteral("preset")).toString());
    if (preset > 0 && fit_under_spin->value() == _limit_mb_under(presets.presets.at(preset - 1).limit_bytes))
        fit_preset_combo->setCurrentIndex(preset);
}

void FitUnderRow::_save()
{
    const QString path = config_path();
    QJsonObject object;
    object.insert(QStringLiteral("enabled"), fit_under_check->isChecked());
    // Written even when the box is unchecked, so the number is back when the row is next built.
    object.insert(QStringLiteral("limit_mb"), fit_under_spin->value());
    if (fit_preset_combo->currentIndex() > 0)
        object.insert(QStringLiteral("preset"), fit_preset_combo->currentData().toString());
    // A failed write keeps the previous file; the choice still holds for this run.
    write_state_file(path, object, fit_under_kind, FileAccess::Default);
}
