#include "common/progress_samples.h"

void ProgressSamples::restart()
{
    samples_.clear();
    total_ = 0.0;
    clock_.start();
}

void ProgressSamples::add(double done, double total, double speed)
{
    total_ = total;
    // The estimate looks at the last few seconds only; a long job keeps a bounded tail.
    constexpr int kept = 512;
    if (samples_.size() >= kept)
        samples_.remove(0, samples_.size() - kept + 1);
    samples_.append({elapsed_s(), done, speed});
}

std::optional<double> ProgressSamples::fraction() const
{
    if (samples_.isEmpty() || !(total_ > 0.0))
        return std::nullopt;
    return samples_.last().done / total_;
}

double ProgressSamples::elapsed_s() const
{
    return clock_.isValid() ? static_cast<double>(clock_.nsecsElapsed()) / 1e9 : 0.0;
}
