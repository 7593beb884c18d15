/*
 * Builds the translated sentences and figures shown about a size limit, and parses typed trim
 * times back into seconds. Sizes and times become whole tenths, hundredths or seconds before they
 * are turned into text, so each function chooses its rounding direction: limits go to the nearest
 * tenth, minimums go up, and result sizes go down or up depending on which side of the limit the
 * sentence puts them.
 */
#include "compression/fit_report.h"

#include "compression/fit_planner.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {
// Tenths of a MB, rounded up, within a range that converts to an integer safely.
qint64 tenths_up(qint64 bytes)
{
    // Ceiling division: 3,500,000 bytes give 35 tenths, 3,510,000 give 36. Negative sizes count as
    // 0.
    return (std::max<qint64>(bytes, 0) + 99999) / 100000;
}

QString tenths_text(qint64 tenths)
{
    if (tenths % 10 == 0)
        return QString::number(tenths / 10);
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

// The unit is chosen before rounding, so 89.6 reads "90-second" while 90 is 1.5 minutes and reads
// "2-minute".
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
    // Rounds to the nearest tenth, so 9.96 reads "10" and 0.04 reads "0". The cap keeps the
    // product within what llround can return.
    const qint64 tenths = std::llround(std::min(limit_mb, 1e12) * 10.0);
    return tenths_text(tenths);
}

QString fit_size_text(qint64 bytes, bool round_up)
{
    // Whole hundredths: a result under the limit never reads as the limit, one over it never as under.
    const qint64 b = std::max<qint64>(bytes, 0);
    // 9,999,999 bytes read "9.99" cut down; 10,000,001 read "10.01" rounded up.
    const qint64 hundredths = round_up ? (b + 9999) / 10000 : b / 10000;
    // The remainder is padded to two digits, or 1004 hundredths would read "10.4" instead of
    // "10.04".
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

namespace {
qint64 minimum_tenths(qint64 minimum_bytes)
{
    qint64 tenths = tenths_up(minimum_bytes);
    // From 10 MB on, a second ceiling goes to whole MB: 13,020,000 bytes are 131 tenths, then 140,
    // shown as "14". 99 tenths stay "9.9".
    if (tenths >= 100)
        tenths = (tenths + 9) / 10 * 10;
    return tenths;
}
} // namespace

double fit_minimum_mb(qint64 minimum_bytes)
{
    // Shares its rounding with the refusal texts, so the number equals the one they print.
    return static_cast<double>(minimum_tenths(minimum_bytes)) / 10.0;
}

QString fit_refusal_text(double duration_s, double limit_mb, qint64 minimum_bytes)
{
    const qint64 tenths = minimum_tenths(minimum_bytes);
    return QCoreApplication::translate("FitReport", "A %1 video cannot fit under %2 MB; it needs at least %3 MB")
        .arg(duration_words(duration_s), fit_limit_text(limit_mb), tenths_text(tenths));
}

QString fit_cannot_fit_text(double limit_mb, qint64 minimum_bytes)
{
    return QCoreApplication::translate("FitReport", "Cannot fit under %1 MB (needs at least %2 MB)")
        .arg(fit_limit_text(limit_mb), tenths_text(minimum_tenths(minimum_bytes)));
}

QString fit_failure_text(double limit_mb, qint64 closest_bytes)
{
    // Rounded up so that a result a few bytes over the limit still reads as larger than it.
    return QCoreApplication::translate("FitReport", "Could not fit under %1 MB: the closest result was %2 MB")
        .arg(fit_limit_text(limit_mb), fit_size_text(closest_bytes, true));
}

QString fit_result_line(qint64 bytes, double limit_mb)
{
    return QCoreApplication::translate("FitReport", "%1 MB, under the %2 MB limit")
        .arg(fit_size_text(bytes, false), fit_limit_text(limit_mb));
}

QString fit_result_bytes_line(qint64 bytes, qint64 limit_bytes)
{
    // One grouping for every language, as every other figure here keeps one decimal mark.
    QLocale c(QLocale::c());
    // The C locale leaves out group separators by default; resetting the options brings the commas
    // back.
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return QCoreApplication::translate("FitReport", "%1 bytes, under the limit of %2")
        .arg(c.toString(std::max<qint64>(bytes, 0)), c.toString(std::max<qint64>(limit_bytes, 0)));
}

QString fit_headline_text(double limit_mb)
{
    return QCoreApplication::translate("FitReport", "✅ Fits under %1 MB").arg(fit_limit_text(limit_mb));
}

QString trim_time_text(double seconds, bool tenths)
{
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    // Rounding comes before the split into minutes and seconds, so 59.96 becomes 600 tenths and
    // reads "1:00.0", not "0:60.0". Minutes never roll into hours: 3723 seconds read "62:03"
    // without tenths.
    const qint64 units = tenths ? std::llround(std::min(seconds, 1e9) * 10.0) : std::llround(std::min(seconds, 1e9));
    const qint64 whole = tenths ? units / 10 : units;
    QString text = QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
    if (tenths)
        text += QStringLiteral(".%1").arg(units % 10);
    return text;
}

std::optional<double> parse_trim_time(const QString &text)
{
    // With a single colon the hours group backtracks to empty, so "1:30" is minutes and seconds.
    // No sign is accepted, which rules out negatives.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(?:(?:(\\d{1,4}):)?(\\d{1,4}):)?(\\d{1,6}(?:[.,]\\d{0,3})?)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool has_minutes = !match.captured(2).isEmpty();
    const bool has_hours = !match.captured(1).isEmpty();
    QString seconds_text = match.captured(3);
    seconds_text.replace(QLatin1Char(','), QLatin1Char('.'));
    const double seconds = seconds_text.toDouble();
    const double minutes = match.captured(2).toDouble();
    // Only a part that follows a larger unit is held below 60: "90" and "90:00" pass, "1:90" and
    // "1:60:00" do not. Missing groups convert to 0 and add nothing to the sum.
    if ((has_minutes && seconds >= 60.0) || (has_hours && minutes >= 60.0))
        return std::nullopt;
    return match.captured(1).toDouble() * 3600.0 + minutes * 60.0 + seconds;
}

QString trim_problem_text(TrimProblem problem, double duration_s)
{
    if (problem == TrimProblem::Empty)
        return QCoreApplication::translate("FitReport", "The part to keep is empty: its end must come after its start");
    // Any value but Empty gets this wording, None included, so callers need to have found a
    // problem first.
    return QCoreApplication::translate("FitReport", "The part to keep lies outside the video, which is %1 long")
        .arg(trim_time_text(duration_s));
}

QString fit_keep_offer_text(int seconds)
{
    return QCoreApplication::translate("FitReport", "…or keep the first %1 — Keep that part?")
        .arg(trim_time_text(seconds, false));
}
