#include "common/time_left.h"

#include "common/size_format.h"

#include <QCoreApplication>

#include <cmath>

namespace {
// Shorter than this, a rate is mostly noise.
constexpr double min_basis_s = 1.0;
// Rates are taken over about this much of the recent past.
constexpr double window_s = 10.0;
// Beyond this an estimate means nothing (and would not fit the text).
constexpr double max_left_s = 100.0 * 3600.0;

// The oldest sample within the window before the last one.
int window_start(const QVector<ProgressSample> &samples)
{
    const double last = samples.constLast().elapsed_s;
    int first = samples.size() - 1;
    while (first > 0 && last - samples.at(first - 1).elapsed_s <= window_s)
        --first;
    return first;
}

bool usable(double value)
{
    return std::isfinite(value) && value > 0.0;
}
} // namespace

std::optional<double> recent_rate(const QVector<ProgressSample> &samples)
{
    if (samples.size() < 2)
        return std::nullopt;
    const ProgressSample &last = samples.constLast();
    const ProgressSample &first = samples.at(window_start(samples));
    const double span = last.elapsed_s - first.elapsed_s;
    if (!(span >= min_basis_s))
        return std::nullopt;
    const double rate = (last.done - first.done) / span;
    if (!usable(rate))
        return std::nullopt;
    return rate;
}

std::optional<double> estimate_seconds_left(const QVector<ProgressSample> &samples, double total)
{
    if (samples.isEmpty() || !std::isfinite(total) || total <= 0.0)
        return std::nullopt;
    const ProgressSample &last = samples.constLast();
    if (!(last.elapsed_s >= min_basis_s))
        return std::nullopt;

    // The worker's own speed, averaged over the window where it gave one.
    double speed_sum = 0.0;
    int speeds = 0;
    for (int i = window_start(samples); i < samples.size(); ++i) {
        if (usable(samples.at(i).speed)) {
            speed_sum += samples.at(i).speed;
            ++speeds;
        }
    }
    std::optional<double> rate;
    if (speeds > 0)
        rate = speed_sum / speeds;
    else
        rate = recent_rate(samples);
    if (!rate)
        return std::nullopt;

    const double left = std::max(0.0, total - last.done) / *rate;
    if (!std::isfinite(left) || left > max_left_s)
        return std::nullopt;
    return left;
}

QString format_time_left(double seconds)
{
    if (std::isnan(seconds) || seconds < 0.0)
        seconds = 0.0;
    // In range for long long by the cap above; ceil so "0:00" only shows at the very end.
    const long long whole = static_cast<long long>(std::ceil(std::min(seconds, max_left_s)));
    const long long h = whole / 3600, m = (whole % 3600) / 60, s = whole % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

QString compression_bar_text(int percent, const QVector<ProgressSample> &samples, double total)
{
    const std::optional<double> left = estimate_seconds_left(samples, total);
    if (!left)
        return QStringLiteral("%1%").arg(percent);
    return QCoreApplication::translate("TimeLeft", "%1% · %2 left")
        .arg(QString::number(percent), format_time_left(*left));
}

QString upload_bar_text(int percent, const QVector<ProgressSample> &samples, double total)
{
    const std::optional<double> rate = recent_rate(samples);
    const std::optional<double> left = estimate_seconds_left(samples, total);
    if (!rate || !left)
        return QStringLiteral("%1%").arg(percent);
    return QCoreApplication::translate("TimeLeft", "%1% · %2 MB/s · %3 left")
        .arg(QString::number(percent), fixed(*rate / 1048576.0, 1), format_time_left(*left));
}

QString upload_wait_bar_text(int percent, int seconds)
{
    if (seconds <= 0)
        return QStringLiteral("%1%").arg(percent);
    return QCoreApplication::translate("TimeLeft", "Retrying in %1 s…").arg(seconds);
}
