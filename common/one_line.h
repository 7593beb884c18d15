#pragma once

#include <QString>

// Text from outside (a name, a reply, an error description, a file name) made safe to
// put into one of our lines: line breaks become spaces and bidi controls and other
// control characters become U+FFFD, so it can neither start a line of its own nor
// turn the rest of the line around. Each character is replaced by one, so the length
// stays.
QString one_line(const QString &text);
