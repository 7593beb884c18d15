#include "app/desktop_notifier.h"
#include "app/show_in_folder.h"
#include "support/fake_notifications.h"
#include "support/modal_watcher.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <QtTest>

// Where a finished file went: the notification's actions, against a notification service
// on the test's own session bus, and what Show in Folder says when nothing can open it.
class TestDesktopNotifier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void actions_follow_the_service_data();
    void actions_follow_the_service();
    void show_in_folder_without_a_file_manager();
};

void TestDesktopNotifier::actions_follow_the_service_data()
{
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("actions"); // as sent: key, label, ...
    const QString show = DesktopNotifier::show_in_folder_key();
    const QString copy = DesktopNotifier::copy_link_key();
    QTest::newRow("actions, file and link") << QStringList{"body", "actions"} << "https://media.example.com/f/x1"
                                            << QStringList{show, "Show in Folder", copy, "Copy Link"};
    QTest::newRow("actions, no link yet")
        << QStringList{"actions", "body-markup"} << "" << QStringList{show, "Show in Folder"};
    QTest::newRow("no actions: a plain notification")
        << QStringList{"body"} << "https://media.example.com/f/x1" << QStringList();
}

void TestDesktopNotifier::actions_follow_the_service()
{
    QFETCH(QStringList, capabilities);
    QFETCH(QString, link);
    QFETCH(QStringList, actions);
    FakeNotifications service(capabilities);
    QVERIFY(service.registered());
    QTemporaryDir dir;
    const QString file = dir.filePath("clip_compressed_10x.mp4");
    QGuiApplication::clipboard()->setText("before");

    DesktopNotifier notifier;
    notifier.notify("Compression Complete!", "Done <b>1</b>", file, link);
    QTRY_COMPARE(service.notices.size(), 1);
    QCOMPARE(service.notices[0].summary, QString("Compression Complete!"));
    QCOMPARE(service.notices[0].actions, actions);

    const uint id = service.notices[0].id;
    service.invoke(id + 100, DesktopNotifier::copy_link_key()); // someone else's notification
    service.invoke(id, DesktopNotifier::copy_link_key());
    service.invoke(id, DesktopNotifier::show_in_folder_key());
    if (actions.contains(DesktopNotifier::show_in_folder_key()))
        QTRY_COMPARE(service.shown_items, QStringList{QUrl::fromLocalFile(file).toString()});
    const QString copied = actions.contains(DesktopNotifier::copy_link_key()) ? link : QString("before");
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), copied);
    if (actions.isEmpty()) {
        // Nothing acts on a plain notification, whatever arrives for its id.
        QTest::qWait(200);
        QCOMPARE(service.shown_items, QStringList());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    }
}

void TestDesktopNotifier::show_in_folder_without_a_file_manager()
{
    // No FileManager1 on this bus, and no xdg-open on the search path.
    QTemporaryDir empty;
    const QByteArray old_path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    QTemporaryDir dir;
    const QString file = dir.filePath("holiday_compressed_10x.mp4");
    QWidget window;
    window.show();
    ModalWatcher watcher;
    show_in_folder(file, &window);
    const bool shown = watcher.wait_for_boxes(1, 15000);
    qputenv("PATH", old_path);
    QVERIFY(shown);
    QCOMPARE(watcher.boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(watcher.boxes[0].title, QString("Show in Folder"));
    QCOMPARE(watcher.boxes[0].format, Qt::PlainText);
    QCOMPARE(watcher.boxes[0].text, show_in_folder_failure_text(file));
    QVERIFY(watcher.boxes[0].text.contains("holiday_compressed_10x.mp4"));
    QVERIFY(watcher.boxes[0].text.contains(QDir::toNativeSeparators(dir.path())));

    // A window closed meanwhile gets no box.
    auto *gone = new QWidget;
    show_in_folder(file, gone);
    delete gone;
    QTest::qWait(300);
    QCOMPARE(watcher.boxes.size(), 1);
}

QTEST_MAIN(TestDesktopNotifier)
#include "test_desktop_notifier.moc"
