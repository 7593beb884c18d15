#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>

// Handles the modal dialogs that code under test opens, from a polling timer, so a
// test can run code that calls exec(). Each seen QMessageBox is recorded and closed
// with its default button (or `answer_button` text, when set); any other modal
// dialog is passed to `on_dialog`, which must close it.
class ModalWatcher : public QObject
{
    Q_OBJECT
public:
    struct Box {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        Qt::TextFormat format;
        QString informative;
        QStringList buttons; // every button's text
        int width;           // as shown
    };

    explicit ModalWatcher(QObject *parent = nullptr);

    QVector<Box> boxes;
    std::function<void(QWidget *)> on_dialog;
    QString answer_button;

    // Waits until `count` boxes have been seen; false after `timeout_ms`.
    bool wait_for_boxes(int count, int timeout_ms = 20000);

private:
    void _poll();
    QTimer timer_;
};
