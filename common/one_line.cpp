#include "common/one_line.h"

namespace {
bool is_line_break(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == 0x0085 || c == 0x2028 || c == 0x2029;
}

bool is_bidi_control(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C;
}
} // namespace

QString one_line(const QString &text)
{
    QString result = text;
    for (int i = 0; i < result.size(); ++i) {
        const char16_t c = result.at(i).unicode();
        // One for one, so the text keeps its length.
        if (is_line_break(c) || c == u'\t') {
            result[i] = QLatin1Char(' ');
        } else if (is_bidi_control(c) || result.at(i).category() == QChar::Other_Control) {
            result[i] = QChar(0xFFFD);
        }
    }
    return result;
}
