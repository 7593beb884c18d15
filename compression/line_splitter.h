#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Cuts a child's output, which arrives in arbitrary chunks, into lines ended by LF,
// CR or CR LF. A partial last line, and a CR whose LF may still come, are kept for
// the next chunk. Lines are decoded as UTF-8 only once complete, so a character
// split across two reads stays whole.
class LineSplitter
{
public:
    QStringList feed(const QByteArray &chunk);
    // The unterminated rest, once the stream has ended.
    QStringList finish();

private:
    QByteArray pending_;
    bool after_cr_ = false;
};
