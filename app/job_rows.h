#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

// One job's column under the file: its caption, bar with Cancel, status line and button.
// The compression and the upload panel each build theirs with this, so both look alike.
struct JobRows {
    QLabel *caption = nullptr;
    QProgressBar *bar = nullptr;
    QPushButton *cancel = nullptr;
    QLabel *status = nullptr;
    QPushButton *action = nullptr;
    // A second, narrower button beside the action, as tall as it; none when null.
    QPushButton *beside = nullptr;
    // A small label at the caption's right; none when null.
    QLabel *note = nullptr;

    // `name` gives the object names: {name}_progress, {name}_cancel_btn, {name}_status;
    // the action button is named `action_name`. `color` and `hover` are the button's.
    static JobRows make(QWidget *parent, const QString &caption, const QString &cancel_text, const QString &name,
                        const QString &action_text, const QString &action_name, const char *color, const char *hover);
    // Its rows in `column` of the window's grid.
    void place(QGridLayout *grid, int column) const;
    // A job ends: the bar keeps its value and drops the time left.
    void end_bar() const;
};

// A label that never takes its text for HTML.
QLabel *plain_label(const QString &text, QWidget *parent);
// Style sheets replace the palette, so without this rule a disabled button looks usable.
QString disabled_button_rule();
