#pragma once

#include "compression/fit_planner.h"

#include <QString>
#include <QStringList>

// What a job tells its user beyond the log: a refusal before it starts, or its outcome.
// A window shows it as a box; a front end without a display prints it.
struct JobNotice {
    enum class Kind { Information, Warning, Critical };
    Kind kind = Kind::Information;
    QString title;
    QString text;
    QString informative;        // the smaller second text; none when empty
    QStringList actions;        // offered beside OK
    QString subject;            // the file the actions work on
    bool settings_next = false; // the settings are to be opened after it
    // A refused fit's ways out: the part that fits, and the least limit that does.
    FitTrim keep_part;
    double least_limit_mb = 0.0;
};
