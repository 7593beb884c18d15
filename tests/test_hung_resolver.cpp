// Uploads whose host name goes to a resolver that never answers, or to one that
// gives a remote-looking name to the local receiver (support/stub_resolver.h).
#include "app/video_compressor_app.h"
#include "common/stray_threads.h"
#include "support/http_receiver.h"
#include "support/modal_watcher.h"
#include "support/stub_resolver.h"
#include "support/test_env.h"
#include "support/upload_run.h"
#include "support/window_log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestHungResolver : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void cleanupTestCase();
    void cancel_during_lookup_is_prompt();
    void window_cancel_during_lookup_is_prompt();
    void token_over_plain_http_data();
    void token_over_plain_http();
    void quitting_lets_a_stuck_worker_go();

private:
    // The state a successful compression leaves: `path` is the file to send.
    void compressed(VideoCompressorApp &window, const QString &path);

    std::unique_ptr<TemporaryHome> home_;
    std::unique_ptr<ModalWatcher> watcher_;
    QString video_;
};

void TestHungResolver::init()
{
    home_ = std::make_unique<TemporaryHome>();
    watcher_ = std::make_unique<ModalWatcher>();
    video_ = QDir(home_->path()).filePath(QStringLiteral("trip_compressed_10x.mp4"));
    QVERIFY(write_file(video_, QByteArray(256 * 1024, 'v')));
}

void TestHungResolver::cleanup()
{
    watcher_.reset();
    home_.reset();
}

void TestHungResolver::cleanupTestCase()
{
    // libcurl's resolver threads, left behind by the cancels, may end now.
    stub_resolver::release_hung_lookups();
}

void TestHungResolver::compressed(VideoCompressorApp &window, const QString &path)
{
    window.compressed_file = path;
    window.compression_finished(path);
    QVERIFY(watcher_->wait_for_boxes(1));
    watcher_->boxes.clear();
}

void TestHungResolver::cancel_during_lookup_is_prompt()
{
    const int lookups = stub_resolver::hung_lookups_started();
    UploadRun run(video_, QStringLiteral("http://media.hung.test/api/upload"), QStringLiteral("tok"));
    run.worker.start();
    QTRY_VERIFY(stub_resolver::hung_lookups_started() > lookups);

    QElapsedTimer clock;
    clock.start();
    run.worker.cancel();
    // Without a bound: the lookup never returns, so a wait for it would never end.
    QVERIFY(run.worker.wait(10000));
    const qint64 latency_ms = clock.elapsed();
    qInfo("cancel during a hung lookup: the worker ended after %lld ms", static_cast<long long>(latency_ms));
    QVERIFY2(latency_ms <= 100, qPrintable(QStringLiteral("%1 ms").arg(latency_ms)));
    QVERIFY(run.ended());
    QCOMPARE(run.outcomes(), 0);
}

void TestHungResolver::window_cancel_during_lookup_is_prompt()
{
    VideoCompressorApp window;
    window.settings.insert(QStringLiteral("server_url"), QStringLiteral("https://media.hung.test/api/upload"));
    window.settings.insert(QStringLiteral("auth_token"), QStringLiteral("tok"));
    QTRY_VERIFY(token_read_answered(window));
    compressed(window, video_);
    const int lookups = stub_resolver::hung_lookups_started();
    window.start_upload();
    QTRY_VERIFY(stub_resolver::hung_lookups_started() > lookups);

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window.upload_cancel_btn, Qt::LeftButton);
    // Looked at every millisecond, for a latency finer than QTRY's steps.
    while (window.upload_status->text() != QLatin1String("Upload cancelled") && clock.elapsed() < 10000)
        QTest::qWait(1);
    const qint64 latency_ms = clock.elapsed();
    QCOMPARE(window.upload_status->text(), QStringLiteral("Upload cancelled"));
    qInfo("cancel during a hung lookup: the window said so after %lld ms", static_cast<long long>(latency_ms));
    QVERIFY2(latency_ms <= 100, qPrintable(QStringLiteral("%1 ms").arg(latency_ms)));
    QVERIFY(window.upload_btn->isEnabled());
    // The worker's thread may take a moment more to return from run().
    QTRY_VERIFY(!window.job_running());
    QCOMPARE(watcher_->boxes.size(), 0);
}

void TestHungResolver::token_over_plain_http_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("warned");
    QTest::newRow("remote name, token") << "media.loop.test"
                                        << "tok" << true;
    QTest::newRow("remote name, no token") << "media.loop.test"
                                           << "" << false;
    QTest::newRow("loopback address, token") << "127.0.0.1"
                                             << "tok" << false;
}

void TestHungResolver::token_over_plain_http()
{
    QFETCH(QString, host);
    QFETCH(QString, token);
    QFETCH(bool, warned);
    HttpReceiver receiver;
    QVERIFY(receiver.start());
    const QString url = QStringLiteral("http://%1:%2/api/upload").arg(host).arg(receiver.serverPort());
    VideoCompressorApp window;
    QTRY_VERIFY(token_read_answered(window));
    window.settings.insert(QStringLiteral("server_url"), url);
    window.settings.insert(QStringLiteral("auth_token"), token);
    compressed(window, video_);
    const int before = log_messages(window).size();

    window.start_upload();
    QVERIFY(watcher_->wait_for_boxes(1, upload_run_limit_ms));
    QCOMPARE(watcher_->boxes.first().title, QStringLiteral("Upload Complete! 🎉"));

    const QString warning = QStringLiteral("⚠️ The token is sent unencrypted: use an https:// address");
    const QStringList added = log_messages(window).mid(before);
    QCOMPARE(added.count(warning), warned ? 1 : 0);
    if (warned)
        QCOMPARE(added.indexOf(warning) + 1, added.indexOf(QStringLiteral("☁️ Starting upload to %1...").arg(url)));
    // Sent all the same.
    QCOMPARE(receiver.requests.size(), 1);
    QCOMPARE(receiver.requests.first().header("Authorization"),
             token.isEmpty() ? QByteArray() : QByteArray("Bearer ") + token.toUtf8());
}

void TestHungResolver::quitting_lets_a_stuck_worker_go()
{
    // Opening a pipe that no one writes blocks, and no cancel reaches into open(2).
    const QString pipe = QDir(home_->path()).filePath(QStringLiteral("pipe_compressed_10x.mp4"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    HttpReceiver receiver;
    QVERIFY(receiver.start());
    std::unique_ptr<VideoCompressorApp> window = std::make_unique<VideoCompressorApp>();
    QTRY_VERIFY(token_read_answered(*window));
    window->settings.insert(QStringLiteral("server_url"), receiver.url());
    compressed(*window, pipe);
    window->start_upload();
    QVERIFY(window->upload_worker);
    QTRY_VERIFY(window->upload_worker->isRunning());
    QTest::qWait(200); // nothing to wait for: the thread sits in open(2)
    QVERIFY(!window->upload_worker->isFinished());

    QElapsedTimer clock;
    clock.start();
    window->stop_and_quit();
    const qint64 stop_ms = clock.elapsed();
    QVERIFY2(stop_ms >= 1900 && stop_ms < 3000, qPrintable(QStringLiteral("%1 ms").arg(stop_ms)));
    QCOMPARE(window->upload_worker, nullptr);
    QVERIFY(stray_threads::any_running());
    window.reset();

    // The thread ends late, with no window left to hear of it.
    const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY);
    QVERIFY(writer >= 0);
    ::close(writer);
    QTRY_VERIFY(!stray_threads::any_running());
    QTest::qWait(100); // whatever it posted is delivered, to no one
}

QTEST_MAIN(TestHungResolver)
#include "test_hung_resolver.moc"
