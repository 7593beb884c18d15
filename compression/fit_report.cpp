#include "compression/fit_report.h"

#include "compression/fit_planner.h"

#include <QCoreApplication>

#include <cmath>

namespace {
// Tenths of a MB, rounded up, within a range that converts to an integer safely.
qint64 tenths_up(qint64 bytes)
{
    return (std::max<qint64>(bytes, 0) + 99999) / 100000;
}

QString tenths_text(qint64 tenths)
{
    if (tenths % 10 == 0)
        return QString::number(tenths / 10);
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString duration_words(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    seconds = std::min(seconds, 1e9);
    //: The video's length, shown in "A %1 video cannot fit under …".
    if (seconds < 90)
        return QCoreApplication::translate("FitReport", "%1-second").arg(static_cast<qint64>(std::llround(seconds)));
    //: The video's length, shown in "A %1 video cannot fit under …".
    return QCoreApplication::translate("FitReport", "%1-minute").arg(static_cast<qint64>(std::llround(seconds / 60.0)));
}
} // namespace

QString fit_limit_text(double limit_mb)
{
    if (!std::isfinite(limit_mb) || limit_mb <= 0)
        return QStringLiteral("0");
    const qint64 tenths = std::llround(std::min(limit_mb, 1e12) * 10.0);
    return tenths_text(tenths);
}

QString fit_size_text(qint64 bytes, bool round_up)
{
    // Whole hundredths: a result under the limit never reads as the limit, one over it never as under.
    const qint64 b = std::max<qint64>(bytes, 0);
    const qint64 hundredths = round_up ? (b + 9999) / 10000 : b / 10000;
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString fit_refusal_text(double duration_s, double limit_mb, qint64 minimum_bytes)
{
    qint64 tenths = tenths_up(minimum_bytes);
    if (tenths >= 100)
        tenths = (tenths + 9) / 10 * 10;
    return QCoreApplication::translate("FitReport", "A %1 video cannot fit under %2 MB; it needs at least %3 MB")
        .arg(duration_words(duration_s), fit_limit_text(limit_mb), tenths_text(tenths));
}

QString fit_failure_text(double limit_mb, qint64 closest_bytes)
{
    return QCoreApplication::translate("FitReport", "Could not fit under %1 MB: the closest result was %2 MB")
        .arg(fit_limit_text(limit_mb), fit_size_text(closest_bytes, true));
}

QString fit_result_line(qint64 bytes, double limit_mb)
{
    return QCoreApplication::translate("FitReport", "%1 MB, under the %2 MB limit")
        .arg(fit_size_text(bytes, false), fit_limit_text(limit_mb));
}
