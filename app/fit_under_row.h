#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;

// The "Fit under" row under the level label: a check box and a limit in MB. Both are
// remembered in a file of their own, so the settings file keeps exactly its keys.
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

    QCheckBox *fit_under_check = nullptr;
    QDoubleSpinBox *fit_under_spin = nullptr;

Q_SIGNALS:
    void changed();

private:
    void _load();
    void _save();
    void _on_change();

    QString load_problem_;
};
