#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Cuts a child's output, which arrives in arbitrary chunks, into lines ended by LF,
// CR or CR LF. A partial last line, and a CR whose LF may still come, are kept for
// the next chunk. Lines are decoded as UTF-8 only once complete, so a character
// split across two reads stays whole. Of a line longer than max_line_bytes only its
// last max_line_bytes are kept: progress fields sit at the end, and a child that
// never ends a line cannot make memory grow without bound.
class LineSplitter
{
public:
    static constexpr int max_line_bytes = 64 * 1024;

    QStringList feed(const QByteArray &chunk);
    // The unterminated rest, once the stream has ended.
    QStringList finish();

private:
    void _append(const char *data, int size);

    QByteArray pending_;
    bool after_cr_ = false;
};
