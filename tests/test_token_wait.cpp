// An upload asked for while the credential store has not answered: it waits for the
// token through the event loop, and nothing leaves without it.
#include "app/video_compressor_app.h"
#include "settings/token_loader.h"
#include "settings/token_wait.h"
#include "support/http_receiver.h"
#include "support/keyring_daemon.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/token_store_sync.h"
#include "support/window_log.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include <csignal>

namespace {
const QString waiting_text = QStringLiteral("Waiting for the credential store…");
} // namespace

class TestTokenWait : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void slow_store_is_waited_for();
    void cancel_ends_the_wait();
    void silent_store_is_given_up();
    void sigterm_during_the_wait_sends_nothing();

private:
    // A window whose compression has just finished, with the store stopped before
    // it was built, so its read of the token is still out.
    void start_window_with_silent_store();

    std::unique_ptr<TemporaryHome> home_;
    std::unique_ptr<HttpReceiver> receiver_;
    std::unique_ptr<KeyringDaemon> daemon_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<VideoCompressorApp> window_;
    QString video_;
};

void TestTokenWait::init()
{
    QCOMPARE(token_store::write_token(QStringLiteral("upload-token")), QString());
    home_ = std::make_unique<TemporaryHome>();
    receiver_ = std::make_unique<HttpReceiver>();
    QVERIFY(receiver_->start());
    QVERIFY(
        write_file(home_->settings_path(), QStringLiteral("{\"server_url\": \"%1\"}").arg(receiver_->url()).toUtf8()));
    video_ = QDir(home_->path()).filePath(QStringLiteral("clip_compressed_10x.mp4"));
    QVERIFY(write_file(video_, QByteArray(64 * 1024, 'v')));
    daemon_ = std::make_unique<KeyringDaemon>();
    watcher_ = std::make_unique<ModalWatcher>();
}

void TestTokenWait::cleanup()
{
    window_.reset();
    daemon_.reset(); // lets a stopped store go on
    watcher_.reset();
    receiver_.reset();
    home_.reset();
}

void TestTokenWait::start_window_with_silent_store()
{
    QVERIFY(daemon_->stop());
    window_ = std::make_unique<VideoCompressorApp>();
    window_->compressed_file = video_;
    window_->compression_finished(video_);
    QVERIFY(watcher_->wait_for_boxes(1));
    watcher_->boxes.clear();
}

void TestTokenWait::slow_store_is_waited_for()
{
    start_window_with_silent_store();
    VideoCompressorApp &window = *window_;
    // The GUI thread's pulse: the longest gap between ticks of a 10 ms timer.
    QElapsedTimer pulse;
    qint64 longest_gap_ms = 0;
    QTimer ticks;
    connect(&ticks, &QTimer::timeout, this, [&] { longest_gap_ms = std::max(longest_gap_ms, pulse.restart()); });

    QElapsedTimer clock;
    clock.start();
    window.start_upload();
    const qint64 start_ms = clock.elapsed();
    // Loose bounds, for a machine under load: a wait inside start_upload would take seconds.
    QVERIFY2(start_ms < 1000, qPrintable(QStringLiteral("start_upload took %1 ms").arg(start_ms)));
    QCOMPARE(window.upload_status->text(), waiting_text);
    QVERIFY(!window.upload_btn->isEnabled());
    QVERIFY(window.upload_cancel_btn->isVisibleTo(&window));
    QVERIFY(window.job_running());
    QCOMPARE(window.upload_worker, nullptr);

    pulse.start();
    ticks.start(10);
    int connections_before_answer = -1;
    QTimer::singleShot(5000, Qt::PreciseTimer, this, [&] {
        ticks.stop(); // the pulse while waiting, not while the upload runs
        connections_before_answer = receiver_->connections;
        daemon_->resume();
    });
    QVERIFY(watcher_->wait_for_boxes(1, 30000));
    QCOMPARE(connections_before_answer, 0);
    qInfo("start_upload returned after %lld ms; the longest gap between 10 ms ticks while waiting was %lld ms",
          static_cast<long long>(start_ms), static_cast<long long>(longest_gap_ms));
    QVERIFY2(longest_gap_ms < 500,
             qPrintable(QStringLiteral("the GUI thread stood still for %1 ms").arg(longest_gap_ms)));
    QCOMPARE(watcher_->boxes.first().title, QStringLiteral("Upload Complete! 🎉"));
    QCOMPARE(receiver_->requests.size(), 1);
    QCOMPARE(receiver_->requests.first().header("Authorization"), QByteArray("Bearer upload-token"));
}

void TestTokenWait::cancel_ends_the_wait()
{
    start_window_with_silent_store();
    VideoCompressorApp &window = *window_;
    window.start_upload();
    QCOMPARE(window.upload_status->text(), waiting_text);

    QTest::mouseClick(window.upload_cancel_btn, Qt::LeftButton);
    QCOMPARE(window.upload_status->text(), QStringLiteral("Upload cancelled"));
    QCOMPARE(log_messages(window).constLast(), QStringLiteral("⚠️ Upload cancelled"));
    QVERIFY(window.upload_btn->isEnabled());
    QVERIFY(!window.upload_progress->isVisibleTo(&window));
    QVERIFY(!window.job_running());

    // The answer that comes later starts nothing.
    QVERIFY(daemon_->resume());
    QTRY_VERIFY(token_read_answered(window));
    QCOMPARE(window.settings.value(QStringLiteral("auth_token")), QStringLiteral("upload-token"));
    QCOMPARE(window.upload_worker, nullptr);
    QCOMPARE(receiver_->connections, 0);
    QCOMPARE(watcher_->boxes.size(), 0);
}

void TestTokenWait::silent_store_is_given_up()
{
    QVERIFY(daemon_->stop());
    TokenLoader loader(home_->settings_path(), QString());
    TokenWait wait(&loader);
    QSignalSpy ready(&wait, &TokenWait::ready);
    QSignalSpy failed(&wait, &TokenWait::failed);
    loader.start();
    wait.start(1000);
    QVERIFY(wait.waiting());
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.first().first().toString(), QStringLiteral("it did not answer within 1 s"));
    QVERIFY(!wait.waiting());

    // An answer after that is no second outcome.
    QVERIFY(daemon_->resume());
    QTRY_VERIFY(loader.state() != TokenLoader::State::Loading);
    QCOMPARE(ready.size(), 0);
    QCOMPARE(failed.size(), 1);
}

void TestTokenWait::sigterm_during_the_wait_sends_nothing()
{
    QVERIFY(daemon_->stop());
    QProcess app;
    app.setProcessChannelMode(QProcess::SeparateChannels);
    app.setReadChannel(QProcess::StandardOutput);
    app.start(QStringLiteral(UPLOADING_APP), {video_});
    QVERIFY(app.waitForStarted());
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += app.readAllStandardOutput()).contains(waiting_text.toUtf8()), 20000);

    QVERIFY(app.processId() > 0);
    QCOMPARE(::kill(static_cast<pid_t>(app.processId()), SIGTERM), 0);
    QVERIFY(daemon_->resume()); // its answer may come while the app winds down
    QTRY_COMPARE_WITH_TIMEOUT(app.state(), QProcess::NotRunning, 15000);
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    QTest::qWait(200); // a connection the app made before it ended would be accepted by now
    QCOMPARE(receiver_->connections, 0);
}

QTEST_MAIN(TestTokenWait)
#include "test_token_wait.moc"
