#include "app/message_boxes.h"

#include <QPushButton>
#include <QTimer>

void show_message_box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

void post_message_box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QTimer::singleShot(0, parent, [parent, icon, title, text] { show_message_box(parent, icon, title, text); });
}

bool ask_question(QWidget *parent, const QString &title, const QString &text, const QString &yes_text,
                  const QString &no_text)
{
    QMessageBox box(QMessageBox::Question, title, QString(), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    QPushButton *yes = box.addButton(yes_text, QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(no_text, QMessageBox::RejectRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}
