#pragma once

#include "common/time_left.h"

#include <QElapsedTimer>
#include <QVector>

// What a running job has reported of its progress, for the time left in its bar: a
// bounded tail of samples on the job's own clock.
class ProgressSamples
{
public:
    // Empties the buffer and starts the clock: a new job begins.
    void restart();
    void add(double done, double total, double speed);

    const QVector<ProgressSample> &samples() const { return samples_; }
    double total() const { return total_; }
    // Share of the total done by the last sample, or nothing before the first.
    std::optional<double> fraction() const;
    // Seconds since restart().
    double elapsed_s() const;

private:
    QElapsedTimer clock_;
    QVector<ProgressSample> samples_;
    double total_ = 0.0;
};
