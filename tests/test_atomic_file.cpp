#include "app/queue_file.h"
#include "common/atomic_file.h"
#include "support/test_env.h"
#include "upload/upload_history.h"

#include <QtTest>

#include <sys/stat.h>

class TestAtomicFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void short_write_keeps_the_old_file_data();
    void short_write_keeps_the_old_file();
    void modes_data();
    void modes();
    void creates_the_folder();
};

void TestAtomicFile::short_write_keeps_the_old_file_data()
{
    QTest::addColumn<QString>("writer");
    QTest::newRow("queue") << "queue";
    QTest::newRow("upload history") << "history";
    QTest::newRow("any file") << "plain";
}

// A queue or history cut short by a full disk would lose the batch or the links: the
// writers must report the failure and leave the previous file whole.
void TestAtomicFile::short_write_keeps_the_old_file()
{
    QFETCH(QString, writer);
    QTemporaryDir dir;
    const QString path = dir.filePath("state.json");
    const QByteArray old_content = "an earlier, complete file";
    QVERIFY(write_file(path, old_content));

    const QString error = with_file_size_limit(16, [&]() -> QString {
        if (writer == "queue") {
            QueueItem item;
            item.input_path = QString(300, 'a') + ".mp4";
            item.output_path = QString(300, 'b') + ".mp4";
            return write_queue_file(path, {item});
        }
        if (writer == "history") {
            HistoryEntry entry;
            entry.time = QDateTime::currentDateTimeUtc();
            entry.file_name = QString(300, 'c');
            entry.link = "https://example.invalid/" + QString(300, 'd');
            return append_history(entry, path);
        }
        return write_file_atomically(path, QByteArray(5000, 'x'), FileAccess::Default);
    });

    QVERIFY2(!error.isEmpty(), "the failed write was reported as success");
    QCOMPARE(read_file(path), old_content);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"state.json"});
}

void TestAtomicFile::modes_data()
{
    QTest::addColumn<int>("existing_mode"); // -1: no file yet
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("expected_mode");
    QTest::newRow("private, new file") << -1 << int(FileAccess::OwnerOnly) << 0600;
    QTest::newRow("private, tightens a readable file") << 0644 << int(FileAccess::OwnerOnly) << 0600;
    QTest::newRow("default keeps the file's own mode") << 0640 << int(FileAccess::Default) << 0640;
}

void TestAtomicFile::modes()
{
    QFETCH(int, existing_mode);
    QFETCH(int, access);
    QFETCH(int, expected_mode);
    QTemporaryDir dir;
    const QString path = dir.filePath("file.json");
    if (existing_mode >= 0) {
        QVERIFY(write_file(path, "old"));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(existing_mode)), 0);
    }
    const mode_t old_umask = ::umask(022);
    const QString error = write_file_atomically(path, "new content", static_cast<FileAccess>(access));
    ::umask(old_umask);
    QCOMPARE(error, QString());
    QCOMPARE(read_file(path), QByteArray("new content"));
    QCOMPARE(file_mode(path), expected_mode);
}

void TestAtomicFile::creates_the_folder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a/b/file.json");
    QCOMPARE(write_file_atomically(path, "x", FileAccess::OwnerOnly), QString());
    QCOMPARE(read_file(path), QByteArray("x"));

    QVERIFY(write_file(dir.filePath("plain"), ""));
    QVERIFY(!write_file_atomically(dir.filePath("plain/file.json"), "x", FileAccess::Default).isEmpty());
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
