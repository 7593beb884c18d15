// The queue with no credential store at all: the token cannot be known, so nothing is
// sent, each upload fails with the Upload button's words, and the queue still ends.

#include "app/queue_controller.h"
#include "app/queue_file.h"
#include "app/video_compressor_app.h"
#include "support/http_receiver.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/window_log.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

// Runs the real window with two short clips and automatic upload on, against a local receiver that
// counts connections. The encodes must succeed, both uploads must fail, and the queue must still
// reach its closing line.
class TestQueueWithoutStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void uploads_fail_and_the_queue_ends();
};

void TestQueueWithoutStore::uploads_fail_and_the_queue_ends()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QCoreApplication::setApplicationName(queue_app_name);
    TemporaryHome home;
    ModalWatcher watcher;
    HttpReceiver receiver;
    QVERIFY(receiver.start());
    QStringList clips;
    for (const char *name : {"a.mp4", "b.mp4"}) {
        clips.append(QDir(home.path()).filePath(name));
        QCOMPARE(make_clip(clips.last(), 1, "160x120"), QString());
    }
    VideoCompressorApp window;
    // Points uploads at the local receiver before the queue starts, so that an attempt to send
    // would show in its connection count.
    window.settings.insert("server_url", receiver.url());
    window.findChild<QCheckBox *>("auto_upload_check")->setChecked(true);
    window.queue()->take_in(clips);
    window.compress_btn->click();
    const auto summary = [&window] {
        const QStringList lines = log_messages(window).filter("Queue finished: ");
        return lines.isEmpty() ? QString() : lines.first();
    };
    // Keeps the event loop running while it polls, which the encodes need. The long limit leaves
    // time for two real encodes.
    QTRY_VERIFY_WITH_TIMEOUT(!summary().isEmpty(), 120000);
    // The same two items count as compressed and as failed, since it was the upload that failed.
    QCOMPARE(summary(), QString("⚠️ Queue finished: 2 compressed, 0 uploaded, 2 failed"));
    QCOMPARE(receiver.connections, 0);
    // With a queue running, the failures go to the log and the rows; a message box would hold up
    // the next item.
    QCOMPARE(watcher.boxes.size(), 0);
    const QAbstractItemModel *model = window.findChild<QAbstractItemView *>("queue_view")->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString text = model->index(row, 2).data().toString(); // the state's column
        QVERIFY2(text.contains("upload failed: Nothing was sent: the token could not be read"), qPrintable(text));
    }
}

// The window needs widgets, hence the main with a full QApplication.
QTEST_MAIN(TestQueueWithoutStore)
#include "test_queue_without_store.moc"
