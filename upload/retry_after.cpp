#include "upload/retry_after.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <limits>

namespace {
bool all_digits(const QByteArray &text)
{
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return !text.isEmpty();
}

// Date and time are read apart and joined in UTC: read as one local date-time, an
// hour that a daylight-saving change skips would not exist.
QDateTime utc(const QString &date, const QString &date_format, const QString &time)
{
    const QLocale c = QLocale::c();
    const QDate day = c.toDate(date, date_format);
    const QTime clock = c.toTime(time, QStringLiteral("HH:mm:ss"));
    if (!day.isValid() || !clock.isValid())
        return QDateTime();
    return QDateTime(day, clock, Qt::UTC);
}

QDateTime http_date(const QString &text, const QDateTime &now)
{
    // The weekday says nothing the date does not; it is left unchecked.
    const int comma = text.indexOf(QLatin1Char(','));
    if (comma < 0) {
        // asctime: "Sun Nov  6 08:49:37 1994", the day padded with a space.
        const QStringList parts = text.split(QLatin1Char(' '));
        if (parts.size() != 5)
            return QDateTime();
        return utc(parts[1] + QLatin1Char(' ') + parts[2] + QLatin1Char(' ') + parts[4], QStringLiteral("MMM d yyyy"),
                   parts[3]);
    }
    const QStringList parts = text.mid(comma + 1).trimmed().split(QLatin1Char(' '));
    if (parts.size() == 5 && parts[4] == QLatin1String("GMT")) // "Sun, 06 Nov 1994 08:49:37 GMT"
        return utc(parts[0] + QLatin1Char(' ') + parts[1] + QLatin1Char(' ') + parts[2], QStringLiteral("dd MMM yyyy"),
                   parts[3]);
    if (parts.size() == 3 && parts[2] == QLatin1String("GMT")) { // "Sunday, 06-Nov-94 08:49:37 GMT"
        const QStringList day = parts[0].split(QLatin1Char('-'));
        bool ok = false;
        const int yy = day.value(2).toInt(&ok);
        if (day.size() != 3 || day[2].size() != 2 || !ok)
            return QDateTime();
        // The year with those digits at most 50 years ahead; any later is the latest past one.
        const int this_year = now.date().year();
        int year = this_year / 100 * 100 + yy;
        if (year > this_year + 50)
            year -= 100;
        else if (year <= this_year - 50)
            year += 100;
        return utc(day[0] + QLatin1Char(' ') + day[1] + QLatin1Char(' ') + QString::number(year),
                   QStringLiteral("dd MMM yyyy"), parts[1]);
    }
    return QDateTime();
}
} // namespace

qint64 retry_after_seconds(const QByteArray &value, const QDateTime &now)
{
    const QByteArray text = value.trimmed();
    if (text.isEmpty())
        return -1;
    if (all_digits(text)) {
        bool ok = false;
        const qint64 seconds = text.toLongLong(&ok);
        return ok ? seconds : std::numeric_limits<qint64>::max();
    }
    const QDateTime when = http_date(QString::fromLatin1(text).simplified(), now);
    if (!when.isValid())
        return -1;
    return std::max<qint64>(0, now.secsTo(when));
}
