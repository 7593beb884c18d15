#include "app/message_boxes.h"
#include "app/video_compressor_app.h"
#include "support/test_env.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
// Presses `key` on the next message box to appear. `closed` turns true only if that box
// then closes by itself (Enter's click comes a moment later); a box that stays, or none
// at all, is closed after a while so the suite never hangs.
void press_on_next_box(Qt::Key key, bool *closed)
{
    auto *poll = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    auto pressed = std::make_shared<bool>(false);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, key, closed, pressed] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        const bool shown = box && box->isVisible();
        if (shown && !*pressed) {
            QTest::keyClick(box, key);
            *pressed = true;
            clock->restart();
            return;
        }
        if (!shown && *pressed) {
            *closed = true;
        } else if (clock->elapsed() < 5000) {
            return;
        } else if (QApplication::activeModalWidget()) {
            QApplication::activeModalWidget()->close();
        }
        poll->deleteLater();
        delete clock;
    });
    poll->start(20);
}
} // namespace

// The keyboard alone: Esc and Enter on the boxes, where Tab starts, and a focus that shows.
class TestKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void keys_data();
    void keys();

private:
    std::unique_ptr<TemporaryHome> home_;
};

void TestKeys::init()
{
    home_ = std::make_unique<TemporaryHome>();
}

void TestKeys::cleanup()
{
    home_.reset();
}

void TestKeys::keys_data()
{
    QTest::addColumn<QString>("kind");   // "box", "no server box", "tab start" or "focus shown"
    QTest::addColumn<int>("key");        // pressed on the box
    QTest::addColumn<QString>("widget"); // the window's button, by name
    QTest::newRow("Esc closes the success box") << "box" << int(Qt::Key_Escape) << "";
    QTest::newRow("Enter on the success box is OK") << "box" << int(Qt::Key_Return) << "";
    QTest::newRow("Enter on No Server URL opens Settings") << "no server box" << int(Qt::Key_Return) << "";
    QTest::newRow("Esc on No Server URL closes it") << "no server box" << int(Qt::Key_Escape) << "";
    QTest::newRow("Tab starts at Select Video File") << "tab start" << 0 << "select_btn";
    for (const char *name : {"select_btn", "settings_btn", "history_btn", "compress_btn", "upload_btn",
                             "compress_cancel_btn", "upload_cancel_btn"})
        QTest::addRow("focus shown on %s", name) << "focus shown" << 0 << QString::fromLatin1(name);
}

void TestKeys::keys()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(QString, widget);
    if (kind == "box") {
        BoxContent content;
        content.title = "Compression Complete!";
        content.text = "✅ Complete!";
        content.actions = QStringList{"Show in Folder"};
        bool closed = false;
        press_on_next_box(Qt::Key(key), &closed);
        // OK either way: Esc is not Show in Folder.
        QCOMPARE(show_message_box(nullptr, content), QString());
        QTRY_VERIFY(closed);
        return;
    }
    if (kind == "no server box") {
        bool closed = false;
        press_on_next_box(Qt::Key(key), &closed);
        QCOMPARE(show_no_server_url_box(nullptr), key == Qt::Key_Return);
        QTRY_VERIFY(closed);
        return;
    }

    VideoCompressorApp window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *button = window.findChild<QPushButton *>(widget);
    QVERIFY(button);
    if (kind == "tab start") {
        // Nothing focused yet, or the first stop already: one Tab from the window lands on it.
        if (QApplication::focusWidget() != button) {
            QVERIFY2(!QApplication::focusWidget(), qPrintable(QApplication::focusWidget()->objectName()));
            QTest::keyClick(&window, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), button);
        return;
    }
    // Shown and usable, as while a job runs or once a file is loaded.
    button->show();
    button->setEnabled(true);
    window.centralWidget()->setFocus();
    QApplication::processEvents();
    const QImage plain = button->grab().toImage();
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    QApplication::processEvents();
    const QImage focused = button->grab().toImage();
    QCOMPARE(focused.size(), plain.size());
    QVERIFY2(focused != plain, "nothing shows that the button has the focus");
}

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
