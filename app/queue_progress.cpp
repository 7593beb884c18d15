/*
 * Turns the queue's numbers into the texts shown to the user and estimates the time left. The
 * estimate is optional: without a usable pace it is empty, and the status line then leaves the
 * time out.
 */
#include "app/queue_progress.h"

#include "common/time_left.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

QString queue_status_text(int done, int total, std::optional<double> seconds_left)
{
    if (!seconds_left)
        return QCoreApplication::translate("QueueProgress", "%1 of %2").arg(done).arg(total);
    return QCoreApplication::translate("QueueProgress", "%1 of %2 · %3 left")
        .arg(done)
        .arg(total)
        .arg(format_time_left(*seconds_left));
}

QString queue_summary_text(const QueueCounts &counts)
{
    if (counts.cancelled > 0)
        return QCoreApplication::translate("QueueProgress", "%1 compressed, %2 uploaded, %3 failed, %4 cancelled")
            .arg(counts.compressed)
            .arg(counts.uploaded)
            .arg(counts.failed)
            .arg(counts.cancelled);
    return QCoreApplication::translate("QueueProgress", "%1 compressed, %2 uploaded, %3 failed")
        .arg(counts.compressed)
        .arg(counts.uploaded)
        .arg(counts.failed);
}

// Five names give the first three and "2 more"; three or fewer are listed without a tail.
QString first_names_text(const QStringList &names)
{
    constexpr int shown = 3;
    const QString first = names.mid(0, shown).join(QStringLiteral(", "));
    if (names.size() <= shown)
        return first;
    return QCoreApplication::translate("QueueProgress", "%1 and %2 more").arg(first).arg(names.size() - shown);
}

std::optional<double> queue_seconds_left(const QueuePace &pace)
{
    // NaN must be caught before the clamp, which would let it through.
    const double fraction = std::isfinite(pace.current_fraction) ? std::clamp(pace.current_fraction, 0.0, 1.0) : 0.0;
    const double bytes_done = pace.finished_bytes + fraction * pace.current_bytes;
    const double seconds = pace.finished_seconds + pace.current_seconds;
    // Written as "not greater" so that NaN is refused too, along with the zero that would spoil
    // the division.
    if (!(bytes_done > 0.0) || !(seconds > 0.0) || !std::isfinite(bytes_done) || !std::isfinite(seconds))
        return std::nullopt;
    const double rate = bytes_done / seconds;
    // With 300 MB finished in 60 s, a 100 MB video half done after 10 s and 200 MB waiting, the
    // rate is 350 / 70 = 5 MB/s and 250 MB remain: 50 s.
    const double left = (pace.waiting_bytes + (1.0 - fraction) * pace.current_bytes) / rate;
    if (!std::isfinite(left) || left < 0.0)
        return std::nullopt;
    return left;
}
