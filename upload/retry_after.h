#pragma once

#include <QByteArray>
#include <QDateTime>

// A Retry-After value as seconds after `now`: delay-seconds, or an HTTP date in any of
// its three forms (IMF-fixdate, RFC 850, asctime), always read as UTC. A date already
// past gives 0. A number too large for 64 bits gives the largest value, so that it
// reads as "very long", never as absent. -1 when the value is empty or unreadable.
qint64 retry_after_seconds(const QByteArray &value, const QDateTime &now);
