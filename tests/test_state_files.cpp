#include "app/fit_under_row.h"
#include "app/queue_file.h"
#include "app/queue_options.h"
#include "app/video_compressor_app.h"
#include "settings/destination_file.h"
#include "settings/settings_json.h"
#include "support/test_env.h"
#include "support/window_log.h"
#include "upload/upload_history.h"

#include <QStandardPaths>
#include <QtTest>

#include <sys/stat.h>

#include <thread>

class TestStateFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void unreadable_file_is_set_aside_data();
    void unreadable_file_is_set_aside();
    void damaged_history_is_kept_and_a_fresh_one_starts();
    void concurrent_appends_both_land();
    void failed_save_never_offers_finished_work_data();
    void failed_save_never_offers_finished_work();
};

namespace {
QString config_file(const QString &name)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(name);
}

// Where each kind lives once HOME points at the test's folder, and its size cap.
QString kind_path(const QString &kind)
{
    if (kind == "settings")
        return settings_file_path();
    if (kind == "queue")
        return queue_file_path();
    if (kind == "queue options")
        return queue_options_path();
    if (kind == "fit under")
        return FitUnderRow::config_path();
    if (kind == "destination")
        return destination_path("mine");
    if (kind == "destination choice")
        return config_file("destination_choice.json");
    return history_path();
}

qint64 kind_cap(const QString &kind)
{
    if (kind == "queue" || kind == "history")
        return qint64(64) * 1024 * 1024;
    if (kind == "settings" || kind == "destination")
        return qint64(1024) * 1024;
    return qint64(64) * 1024;
}

HistoryEntry entry_named(const QString &name)
{
    HistoryEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.file_name = name;
    entry.link = "https://example.invalid/" + name;
    entry.deletion_link = "https://example.invalid/delete/" + name;
    return entry;
}
} // namespace

void TestStateFiles::initTestCase()
{
    QCoreApplication::setApplicationName(queue_app_name);
}

void TestStateFiles::unreadable_file_is_set_aside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("damage");
    const QStringList kinds{"settings",           "queue",  "queue options", "fit under", "destination",
                            "destination choice", "history"};
    for (const QString &kind : kinds) {
        for (const char *damage : {"damaged", "oversized", "newer version", "fifo"}) {
            // The settings file's layout has no version: an array stands for a well-formed but foreign file.
            const QString name = kind == "settings" && QString(damage) == "newer version" ? "not an object" : damage;
            QTest::newRow(qPrintable(kind + ", " + name)) << kind << name;
        }
    }
}

// A file of ours that cannot be read must survive as .bad, be named in the log once, and
// leave the app starting as if it were missing: nothing blocks on a FIFO.
void TestStateFiles::unreadable_file_is_set_aside()
{
    QFETCH(QString, kind);
    QFETCH(QString, damage);
    TemporaryHome home;
    const QString path = kind_path(kind);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QByteArray content;
    if (damage == "damaged")
        content = "{\"version\": 1, \"items\": [{\"input\": ";
    else if (damage == "newer version")
        content = "{\"version\": 2, \"current\": \"mine\", \"items\": [], \"uploads\": []}";
    else if (damage == "not an object")
        content = "[\"fast\"]";
    if (damage == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (damage == "oversized") {
        // Sparse: the size is what is refused, before a byte is read.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(kind_cap(kind) + 1));
    } else {
        QVERIFY(write_file(path, content));
    }
    const QString bad = path + ".bad";

    QStringList logged;
    if (kind == "history") {
        QString problem;
        QVERIFY(load_history(path, &problem).isEmpty());
        logged << problem;
    } else {
        VideoCompressorApp window;
        window.start_up({});
        QTRY_VERIFY(!log_messages(window).filter(QFileInfo(bad).fileName()).isEmpty());
        QVERIFY(window.isEnabled());
        logged = log_messages(window);
        QCOMPARE(logged.first(), QString("✅ VANTOR Compressor started - TRUE 10x+ compression mode!"));
    }
    QCOMPARE(logged.filter(QFileInfo(bad).fileName()).size(), 1);
    QVERIFY(!QFileInfo::exists(path));
    if (damage == "fifo") {
        QVERIFY(QFileInfo::exists(bad) && !QFileInfo(bad).isFile());
    } else if (damage == "oversized") {
        QCOMPARE(QFileInfo(bad).size(), kind_cap(kind) + 1);
    } else {
        QCOMPARE(read_file(bad), content);
    }
}

// Every deletion link in a history that could not be read stays in the .bad copy, and the
// next upload starts a new history beside it instead of failing or writing over it.
void TestStateFiles::damaged_history_is_kept_and_a_fresh_one_starts()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("upload_history.json");
    QVERIFY(write_file(path, history_to_json({entry_named("a.mp4"), entry_named("b.mp4")})));
    QByteArray damaged = read_file(path);
    damaged.chop(5);
    QVERIFY(write_file(path, damaged));

    QString problem;
    QCOMPARE(append_history(entry_named("c.mp4"), path, &problem), QString());
    QVERIFY2(problem.contains(path + ".bad"), qPrintable(problem));
    QCOMPARE(read_file(path + ".bad"), damaged);
    const QVector<HistoryEntry> fresh = load_history(path, &problem);
    QCOMPARE(problem, QString());
    QCOMPARE(fresh.size(), 1);
    QCOMPARE(fresh.first().file_name, QString("c.mp4"));
    QCOMPARE(file_mode(path), 0600);
}

// Each append reads, adds and writes: without the lock one writer's file replaces the
// other's and entries vanish.
void TestStateFiles::concurrent_appends_both_land()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("upload_history.json");
    constexpr int each = 40;
    const auto appender = [&path](const QString &who, QStringList *failures) {
        for (int i = 0; i < each; ++i) {
            const QString failure = append_history(entry_named(QString("%1-%2").arg(who).arg(i)), path);
            if (!failure.isEmpty())
                failures->append(failure);
        }
    };
    QStringList failures_a;
    QStringList failures_b;
    std::thread a(appender, QStringLiteral("a"), &failures_a);
    std::thread b(appender, QStringLiteral("b"), &failures_b);
    a.join();
    b.join();
    QCOMPARE(failures_a + failures_b, QStringList());
    const QVector<HistoryEntry> entries = load_history(path);
    QCOMPARE(entries.size(), 2 * each);
    QStringList names;
    for (const HistoryEntry &entry : entries)
        names << entry.file_name;
    for (int i = 0; i < each; ++i)
        QVERIFY(names.contains(QString("a-%1").arg(i)) && names.contains(QString("b-%1").arg(i)));
    QVERIFY(!QFileInfo::exists(path + ".lock"));
}

void TestStateFiles::failed_save_never_offers_finished_work_data()
{
    QTest::addColumn<int>("now"); // the item's state when the save fails
    QTest::addColumn<bool>("file_kept");
    QTest::newRow("uploaded since the last save") << int(QueueState::Uploaded) << false;
    QTest::newRow("compressed since the last save") << int(QueueState::Compressed) << false;
    QTest::newRow("failed since the last save") << int(QueueState::Failed) << false;
    QTest::newRow("no further along") << int(QueueState::Compressing) << true;
}

// A full disk makes the save fail; the file left from before must not make the next start
// offer the finished video again.
void TestStateFiles::failed_save_never_offers_finished_work()
{
    QFETCH(int, now);
    QFETCH(bool, file_kept);
    QTemporaryDir dir;
    const QString path = dir.filePath("queue.json");
    QueueItem item;
    item.input_path = "/v/" + QString(300, 'a') + ".mp4";
    item.output_path = "/v/" + QString(300, 'a') + "_compressed_10x.mp4";
    item.size_bytes = 1000;
    QueueItem other = item;
    other.input_path = "/v/other.mp4";
    other.output_path = "/v/other_compressed_10x.mp4";
    QCOMPARE(write_queue_file(path, {item, other}), QString());
    const QByteArray before = read_file(path);

    item.state = static_cast<QueueState>(now);
    const QString error = with_file_size_limit(16, [&] { return save_queue_file(path, {item, other}); });
    QVERIFY2(!error.isEmpty(), "the failed save was reported as success");
    QCOMPARE(QFileInfo::exists(path), file_kept);
    // Kept, it offers nothing that has come further since; removed, it offers nothing at all.
    if (file_kept)
        QCOMPARE(read_file(path), before);
    else
        QVERIFY(read_queue_file(path).items.isEmpty());

    // With room again, the next save lands.
    QCOMPARE(save_queue_file(path, {item, other}), QString());
    QCOMPARE(read_queue_file(path).items.first().state, item.state);
}

QTEST_MAIN(TestStateFiles)
#include "test_state_files.moc"
