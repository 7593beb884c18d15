#pragma once

#include "compression/fit_planner.h"

#include <QString>
#include <QtGlobal>

#include <optional>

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

// "Cannot fit under 0.1 MB (needs at least 3.6 MB)": the file label's word before an encode
// that the planner refuses, with the refusal's minimum.
QString fit_cannot_fit_text(double limit_mb, qint64 minimum_bytes);

// The minimum a refusal names, in MB, rounded up as it says it: to a whole MB from 10 MB on, else to a tenth.
double fit_minimum_mb(qint64 minimum_bytes);

// "Could not fit under 10 MB: the closest result was 10.04 MB"
QString fit_failure_text(double limit_mb, qint64 closest_bytes);

// "9.71 MB, under the 10 MB limit"
QString fit_result_line(qint64 bytes, double limit_mb);

// "7,744,937 bytes, under the limit of 8,000,000": the result box's line, exact to the byte.
QString fit_result_bytes_line(qint64 bytes, qint64 limit_bytes);

// "✅ Fits under 8 MB": the result box's headline under a limit.
QString fit_headline_text(double limit_mb);

// A time in a trim: "m:ss.s" ("1:30.0"); whole seconds as "m:ss" when `tenths` is false.
QString trim_time_text(double seconds, bool tenths = true);
// "1:30.5", "90.5", "1:02:03" or "90" -> seconds; nothing for anything else (a negative,
// seconds or minutes of 60 and more after a colon, NaN).
std::optional<double> parse_trim_time(const QString &text);

// Why a trim cannot be kept, naming the video's length when the range lies outside it.
QString trim_problem_text(TrimProblem problem, double duration_s);

// "…or keep the first 5:51 — Keep that part?", the refusal's way out.
QString fit_keep_offer_text(int seconds);
