#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

// What one box says. The texts are shown literally, never as HTML: file names and
// server replies go into them. (The static QMessageBox helpers guess the format.)
struct BoxContent {
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title;
    QString text;
    QString informative;    // the smaller second text; none when empty
    QStringList actions;    // buttons offered beside OK
    QString default_action; // the one of `actions` that Enter presses; OK when empty
};

// A standard modal box. Returns the action the user clicked, or an empty string for OK.
QString show_message_box(QWidget *parent, const BoxContent &content);
void show_message_box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);

// The same box, shown from the next turn of the event loop: the window first paints
// what the caller just changed, so the two costs never add up to one long stall.
// `on_action` gets the action clicked, when one was.
void post_message_box(QWidget *parent, const BoxContent &content,
                      const std::function<void(const QString &)> &on_action = {});
void post_message_box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);

// Asks a yes/no question; true for yes. Enter answers no unless `yes_default`; Esc always does.
bool ask_question(QWidget *parent, const QString &title, const QString &text, const QString &yes_text,
                  const QString &no_text, bool yes_default = false);

// The action that opens the settings dialog from a box.
QString open_settings_action();
// "No Server URL" with [Open Settings] beside OK; true when the user chose Open Settings.
bool show_no_server_url_box(QWidget *parent);
