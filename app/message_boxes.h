#pragma once

#include <QMessageBox>
#include <QString>

// A standard modal box whose text is shown literally, never as HTML: file names and
// server replies go into it. (The static QMessageBox helpers guess the format.)
void show_message_box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);

// The same box, shown from the next turn of the event loop: the window first paints
// what the caller just changed, so the two costs never add up to one long stall.
void post_message_box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);

// Asks a yes/no question; true for yes.
bool ask_question(QWidget *parent, const QString &title, const QString &text, const QString &yes_text,
                  const QString &no_text);
