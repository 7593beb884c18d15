#include "compression/line_splitter.h"

QStringList LineSplitter::feed(const QByteArray &chunk)
{
    QStringList lines;
    for (const char c : chunk) {
        if (c == '\n' && after_cr_) {
            after_cr_ = false; // the LF of a CR LF pair
            continue;
        }
        after_cr_ = (c == '\r');
        if (c == '\n' || c == '\r') {
            lines.append(QString::fromUtf8(pending_));
            pending_.clear();
        } else {
            pending_.append(c);
        }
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
