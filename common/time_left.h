#pragma once

#include <QString>
#include <QVector>

#include <optional>

// One progress report of a running job, as the window received it.
struct ProgressSample {
    double elapsed_s = 0.0; // wall time since the job started
    double done = 0.0;      // units of work done: seconds of video encoded, bytes sent
    double speed = -1.0;    // the worker's own units per second, negative when unknown
};

// Seconds of wall time left to reach `total`, from the samples (oldest first), or
// nothing while there is no basis yet. The rate is the worker's own speed where it
// reports one, else the work done over the last several seconds, averaged over a
// window so the estimate does not jump from one report to the next.
std::optional<double> estimate_seconds_left(const QVector<ProgressSample> &samples, double total);

// Units per second over the same window; nothing while there is no basis yet.
std::optional<double> recent_rate(const QVector<ProgressSample> &samples);

// "m:ss", or "h:mm:ss" from an hour on; seconds are rounded up.
QString format_time_left(double seconds);

// The compression bar: "{percent}% · {m}:{ss} left", or "{percent}%" without a basis.
QString compression_bar_text(int percent, const QVector<ProgressSample> &samples, double total);

// The upload bar: "{percent}% · {rate} MB/s · {m}:{ss} left", or "{percent}%" without a basis.
QString upload_bar_text(int percent, const QVector<ProgressSample> &samples, double total);

// The upload bar while a retry waits: "Retrying in {seconds} s…"; "{percent}%" once
// the wait is over (seconds 0), until the next attempt reports.
QString upload_wait_bar_text(int percent, int seconds);
