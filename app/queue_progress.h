#pragma once

#include "app/queue_model.h"

#include <QString>
#include <QStringList>

#include <optional>

// The whole queue's line under the bars: "{done} of {total} · {m}:{ss} left", or
// "{done} of {total}" while there is no basis for the time.
QString queue_status_text(int done, int total, std::optional<double> seconds_left);

// "9 compressed, 8 uploaded, 1 failed", with ", 2 cancelled" when any were.
QString queue_summary_text(const QueueCounts &counts);

// The first three names, then how many more: "a.mp4, b.mp4, c.mp4 and 2 more".
QString first_names_text(const QStringList &names);

// What the queue's encodes have shown so far, for the time the rest will take.
struct QueuePace {
    double finished_bytes = 0.0;   // inputs of the compressions finished in this run
    double finished_seconds = 0.0; // and the wall time they took
    double current_bytes = 0.0;    // input of the running compression (0 when none)
    double current_fraction = 0.0; // how much of it is done, 0 to 1
    double current_seconds = 0.0;  // since it started
    double waiting_bytes = 0.0;    // inputs still waiting
};

// Seconds until the last compression ends, at the bytes-per-second seen so far; nothing
// while nothing has been encoded yet. Encode time grows with the input's size roughly
// in proportion, which is all the estimate assumes.
std::optional<double> queue_seconds_left(const QueuePace &pace);
