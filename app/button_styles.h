#pragma once

#include <QString>

class QWidget;

// A push button with a style sheet of its own draws no focus frame: the sheet's box
// replaces the style's. These put a focus outline back, drawn over the button's edge, so
// focus changes no size.

// `style_sheet` with the focus rule appended.
QString with_visible_focus(const QString &style_sheet);

// Appends the rule to every QPushButton under `root` that has a style sheet; buttons
// without one keep the style's own frame.
void show_focus_on_buttons(QWidget *root);
