/*
 * Appends one focus rule to button style sheets, checking for its exact text first so that a
 * repeated call adds nothing.
 */
#include "app/button_styles.h"

#include <QPushButton>
#include <QWidget>

namespace {
// Dark enough to read on the orange, blue and grey buttons alike.
const char *const focus_rule = " QPushButton:focus { outline: 2px solid #263238; }";
} // namespace

QString with_visible_focus(const QString &style_sheet)
{
    if (style_sheet.contains(QLatin1String(focus_rule)))
        return style_sheet;
    return style_sheet + QLatin1String(focus_rule);
}

void show_focus_on_buttons(QWidget *root)
{
    // Searches the whole tree below root, but only as it is now: buttons created later need
    // another call.
    const QList<QPushButton *> buttons = root->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (!button->styleSheet().isEmpty())
            button->setStyleSheet(with_visible_focus(button->styleSheet()));
    }
}
