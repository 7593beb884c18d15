#pragma once

#include <QString>
#include <QtGlobal>

// Texts about a size limit. A limit's MB are 1,000,000 bytes, and so are the sizes
// shown against it, so "9.71 MB, under the 10 MB limit" holds however MB is meant.

// A limit as the user set it: one decimal, without a trailing ".0" ("10", "9.5").
QString fit_limit_text(double limit_mb);

// A size against a limit, in MB of 1,000,000 bytes with two decimals, cut toward zero
// or rounded up.
QString fit_size_text(qint64 bytes, bool round_up);

// "A 62-minute video cannot fit under 5 MB; it needs at least 14 MB". The minimum is
// rounded up: to a whole MB from 10 MB on, else to a tenth.
QString fit_refusal_text(double duration_s, double limit_mb, qint64 minimum_bytes);

// "Could not fit under 10 MB: the closest result was 10.04 MB"
QString fit_failure_text(double limit_mb, qint64 closest_bytes);

// "9.71 MB, under the 10 MB limit"
QString fit_result_line(qint64 bytes, double limit_mb);
