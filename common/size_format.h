#pragma once

#include <QString>
#include <QtGlobal>

// Sizes are shown in MB of 1048576 bytes.
double to_megabytes(qint64 bytes);

// Fixed-point text with `decimals` places, correctly rounded; never "nan" or "inf".
QString fixed(double value, int decimals);

// (part / whole) * 100 truncated toward zero, clamped into int's range; NaN gives 0.
int truncated_percent(double part, double whole);
