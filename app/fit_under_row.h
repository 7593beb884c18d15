#pragma once

#include "compression/fit_planner.h"
#include "compression/fit_presets.h"

#include <QString>
#include <QWidget>

class KeepRow;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

// The "Fit under" row under the level label: a check box, a limit in MB and the places
// people send video ("For…"), then the Keep row. The Fit under choices are remembered in
// a file of their own, so the settings file keeps exactly its keys.
class FitUnderRow : public QWidget
{
    Q_OBJECT
public:
    explicit FitUnderRow(QWidget *parent = nullptr);

    // Checked: the next compression must come out under limit_mb().
    bool is_on() const;
    double limit_mb() const;

    // Where the row's choices live: fit_under.json in the application's config folder.
    static QString config_path();
    // Set when the file could not be read and was set aside: the log's sentence.
    QString load_problem() const { return load_problem_; }

    // The part of the video to keep; nothing when the Keep row is off.
    FitTrim trim() const;

    // Checks Fit under at `limit_mb`.
    void set_limit(double limit_mb);

    // The presets offered, and why the user's own file was not used (empty when it was, or is absent).
    FitPresetList presets;

    QCheckBox *fit_under_check = nullptr;
    QDoubleSpinBox *fit_under_spin = nullptr;
    QComboBox *fit_preset_combo = nullptr;
    KeepRow *keep_row = nullptr;

Q_SIGNALS:
    void changed();

private:
    void _load();
    void _save();
    void _on_change();
    void _on_preset(int index);
    // The limit, in MB of the spin box, that keeps under `bytes`: rounded down to its tenths.
    static double _limit_mb_under(qint64 bytes);

    QString load_problem_;
};
