#include "common/size_format.h"

#include <cmath>
#include <limits>

double to_megabytes(qint64 bytes)
{
    return static_cast<double>(bytes) / 1048576.0;
}

QString fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0.0;
    return QString::number(value, 'f', decimals);
}

int truncated_percent(double part, double whole)
{
    const double percent = (part / whole) * 100.0;
    if (std::isnan(percent))
        return 0;
    // Converting an out-of-range double to int is undefined, so clamp first.
    if (percent >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (percent <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(percent);
}
