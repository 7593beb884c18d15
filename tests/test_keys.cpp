#include "app/history_dialog.h"
#include "app/message_boxes.h"
#include "app/video_compressor_app.h"
#include "compression/compression_worker.h"
#include "support/fake_ffmpeg.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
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

// The keyboard alone: Esc and Enter on the boxes, where Tab starts, a focus that shows, and
// Ctrl+O as the button it stands for.
class TestKeys : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void keys_data();
    void keys();

private:
    // A window with a video loaded and, when `encoding`, its encode running (a stand-in
    // FFmpeg that waits for the gate file).
    void load_video(VideoCompressorApp &window, bool encoding);
    QString gate() const { return work_->filePath("go"); }

    QString start_dir_;
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<TemporaryHome> home_;
};

void TestKeys::init()
{
    // The working directory is where the window looks for ffmpeg first.
    start_dir_ = QDir::currentPath();
    work_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_->isValid());
    QVERIFY2(!work_->path().contains("ffmpeg"), "the ffprobe path is derived by replacing \"ffmpeg\"");
    QVERIFY(QDir::setCurrent(work_->path()));
    home_ = std::make_unique<TemporaryHome>();
}

void TestKeys::cleanup()
{
    home_.reset();
    QDir::setCurrent(start_dir_);
    work_.reset();
}

void TestKeys::load_video(VideoCompressorApp &window, bool encoding)
{
    FakeFfmpegScript script;
    script.output = "frame=1 time=00:00:30.00 speed=1x\r";
    if (encoding)
        script.gate_path = gate();
    script.output_bytes = 4096;
    QVERIFY(!write_fake_ffmpeg(work_->path(), script).isEmpty());
    QVERIFY(!write_fake_ffprobe(work_->path(), "60.000000\n").isEmpty());
    window.load_file(sized_file(work_->filePath("videos/first.mov"), 64 * 1024));
    if (encoding) {
        window.start_compression();
        QTRY_VERIFY_WITH_TIMEOUT(fake_ffmpeg_pid(work_->path()) > 0, 20000);
    }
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
    QTest::newRow("Ctrl+O opens the file dialog") << "ctrl o idle" << 0 << "select_btn";
    QTest::newRow("Ctrl+O during an encode does nothing, as the greyed button")
        << "ctrl o encoding" << 0 << "select_btn";
    QTest::newRow("Compression Complete! stays until closed, History opens after")
        << "box stays" << int(Qt::Key_Escape) << "history_btn";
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
    if (kind.startsWith("ctrl o")) {
        const bool encoding = kind.endsWith("encoding");
        load_video(window, encoding);
        const QString selected = window.file_label->text();
        bool dialog_seen = false;
        ModalWatcher watcher;
        watcher.on_dialog = [&dialog_seen](QWidget *modal) {
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                dialog_seen = true;
                QMetaObject::invokeMethod(dialog, "reject");
            }
        };
        QCOMPARE(button->isEnabled(), !encoding);
        // The dialog runs inside the key press: it has come and gone when this returns.
        QTest::keySequence(&window, QKeySequence::Open);
        QCOMPARE(dialog_seen, !encoding);
        QCOMPARE(window.file_label->text(), selected);
        if (encoding) {
            QVERIFY(write_file(gate(), ""));
            QVERIFY(watcher.wait_for_boxes(1, 20000));
            QCOMPARE(watcher.boxes.first().title, QString("Compression Complete!"));
            QTRY_VERIFY(window.compression_worker->isFinished());
        }
        return;
    }
    if (kind == "box stays") {
        load_video(window, false);
        // The box runs its own loop: it is watched from a timer, and Esc pressed once it has
        // stayed a while. Nothing else to wait for: the fault was a box gone within a second.
        QPointer<QMessageBox> shown;
        QString title;
        QElapsedTimer since;
        bool stayed = false;
        bool closed_early = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &poll, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!shown) {
                if (box && box->isVisible()) {
                    shown = box;
                    title = box->windowTitle();
                    since.start();
                }
                return;
            }
            if (stayed || closed_early)
                return;
            if (box != shown || !shown->isVisible())
                closed_early = true;
            else if (since.elapsed() >= 1500) {
                stayed = true;
                QTest::keyClick(shown, Qt::Key(key));
            }
        });
        poll.start(20);
        window.start_compression();
        QTRY_VERIFY_WITH_TIMEOUT(stayed || closed_early, 20000);
        QCOMPARE(title, QString("Compression Complete!"));
        QVERIFY2(!closed_early, "the box closed by itself");
        QTRY_VERIFY(!QApplication::activeModalWidget());
        poll.stop();
        bool history_seen = false;
        ModalWatcher watcher;
        watcher.on_dialog = [&history_seen](QWidget *modal) {
            if (auto *history = qobject_cast<HistoryDialog *>(modal)) {
                history_seen = true;
                history->reject();
            }
        };
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(history_seen);
        return;
    }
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
