#include "support/modal_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

ModalWatcher::ModalWatcher(QObject *parent) : QObject(parent)
{
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::_poll);
    timer_.start(20);
}

void ModalWatcher::_poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        const QList<QAbstractButton *> buttons = box->buttons();
        QStringList texts;
        for (const QAbstractButton *button : buttons)
            texts << button->text();
        boxes.append({box->icon(), box->windowTitle(), box->text(), box->textFormat(), box->informativeText(), texts,
                      box->width()});
        if (!answer_button.isEmpty()) {
            for (QAbstractButton *button : buttons) {
                if (button->text() == answer_button) {
                    button->click();
                    return;
                }
            }
        }
        if (box->defaultButton())
            box->defaultButton()->click();
        else
            box->done(0);
        return;
    }
    if (on_dialog)
        on_dialog(modal);
}

bool ModalWatcher::wait_for_boxes(int count, int timeout_ms)
{
    QElapsedTimer clock;
    clock.start();
    while (boxes.size() < count && clock.elapsed() < timeout_ms)
        QTest::qWait(10);
    return boxes.size() >= count;
}
