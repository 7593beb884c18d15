/*
 * Splits a byte stream into lines at LF, CR or CR LF, carrying the unfinished tail from one feed()
 * to the next until finish() hands it over. Only whole lines are decoded, so a UTF-8 character cut
 * between chunks survives.
 */
#include "compression/line_splitter.h"

QStringList LineSplitter::feed(const QByteArray &chunk)
{
    QStringList lines;
    const char *at = chunk.constData();
    const char *const end = at + chunk.size();
    while (at < end) {
        // The flag outlives the call: "a\r" then "\nb" gives "a" once, without an empty line.
        if (after_cr_) {
            after_cr_ = false;
            if (*at == '\n') { // the LF of a CR LF pair
                ++at;
                continue;
            }
        }
        const char *brk = at;
        while (brk < end && *brk != '\n' && *brk != '\r')
            ++brk;
        _append(at, static_cast<int>(brk - at));
        if (brk == end)
            break;
        lines.append(QString::fromUtf8(pending_));
        pending_.clear();
        after_cr_ = (*brk == '\r');
        at = brk + 1;
    }
    return lines;
}

QStringList LineSplitter::finish()
{
    QStringList lines;
    if (!pending_.isEmpty())
        lines.append(QString::fromUtf8(pending_));
    pending_.clear();
    after_cr_ = false;
    return lines;
}

void LineSplitter::_append(const char *data, int size)
{
    // An overlong line keeps its last max_line_bytes bytes.
    if (size >= max_line_bytes) {
        pending_ = QByteArray(data + size - max_line_bytes, max_line_bytes);
        return;
    }
    pending_.append(data, size);
    if (pending_.size() > max_line_bytes)
        pending_.remove(0, pending_.size() - max_line_bytes);
}
