#pragma once

#include "compression/fit_planner.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;

// The "Keep" row: a part of the video to keep, from a start to an end in m:ss.s, the end
// left empty for the video's end. Not remembered: a range belongs to one video.
class KeepRow : public QWidget
{
    Q_OBJECT
public:
    explicit KeepRow(QWidget *parent = nullptr);

    // Nothing while unchecked or hidden. A field that is not a time gives a range the encode refuses.
    FitTrim trim() const;
    // Checks the row and keeps `from` to `to` (0: the end).
    void set_trim(double from, double to);
    // Unchecks the row and empties both fields.
    void clear();

    QCheckBox *keep_check = nullptr;
    QLineEdit *keep_from_edit = nullptr;
    QLineEdit *keep_to_edit = nullptr;

Q_SIGNALS:
    void changed();

private:
    void _on_change();
};
