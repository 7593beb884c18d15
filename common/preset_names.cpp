#include "common/preset_names.h"

QString preset_display_name(const QString &key)
{
    QString text = key;
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    bool after_letter = false;
    for (QChar &c : text) {
        if (c.isLetter()) {
            c = after_letter ? c.toLower() : c.toUpper();
            after_letter = true;
        } else {
            after_letter = false;
        }
    }
    return text;
}
