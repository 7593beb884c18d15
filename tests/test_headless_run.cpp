#include "app/instance_guard.h"
#include "app/queue_file.h"
#include "settings/settings_json.h"
#include "settings/settings_record.h"
#include "support/http_receiver.h"
#include "support/test_env.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <csignal>

// The program itself, run without a display, as a script or a service runs it.
class TestHeadlessRun : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void compresses_and_uploads_data();
    void compresses_and_uploads();
    void a_failing_input_fails_the_run_only();
    void keeps_the_part_asked_for_data();
    void keeps_the_part_asked_for();
    void kept_part_goes_unmeasured();
    void sigterm_leaves_no_orphan_nor_partial_output();
    void add_to_window_data();
    void add_to_window();
    void window_beside_a_headless_run_says_so();

private:
    // Starts the program with `arguments` in the temporary home, with no display.
    void _start(QProcess &process, const QStringList &arguments);
    QString _clip(const QString &name, int seconds, const char *size = "320x240");

    TemporaryHome home_;
    QTemporaryDir videos_;
};

void TestHeadlessRun::initTestCase()
{
    QVERIFY(videos_.isValid());
    // The program's own folders, for its queue file.
    QCoreApplication::setApplicationName(queue_app_name);
}

QString TestHeadlessRun::_clip(const QString &name, int seconds, const char *size)
{
    const QString path = QDir(videos_.path()).filePath(name);
    if (!QFileInfo::exists(path)) {
        const QString problem =
            run_ffmpeg({"-v",      "error",
                        "-f",      "lavfi",
                        "-i",      QStringLiteral("testsrc2=size=%1:rate=25").arg(QLatin1String(size)),
                        "-f",      "lavfi",
                        "-i",      "sine=frequency=440",
                        "-t",      QString::number(seconds),
                        "-c:v",    "libx264",
                        "-preset", "ultrafast",
                        "-c:a",    "aac",
                        "-y",      path});
        if (!problem.isEmpty())
            qWarning("%s", qPrintable(problem));
    }
    return path;
}

void TestHeadlessRun::_start(QProcess &process, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VANTOR_APP), arguments);
}

void TestHeadlessRun::compresses_and_uploads_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("lines") << false;
    QTest::newRow("json") << true;
}

void TestHeadlessRun::compresses_and_uploads()
{
    QFETCH(bool, json);
    HttpReceiver receiver;
    QVERIFY(receiver.start());
    receiver.status = 201;
    receiver.response_headers = {{"Content-Type", "application/json"}};
    receiver.response_body = R"({"url": "https://files.example/v/1"})";
    SettingsRecord settings;
    settings.insert(QStringLiteral("compression_preset"), QStringLiteral("fast"));
    settings.insert(QStringLiteral("server_url"), receiver.url());
    QCOMPARE(write_settings_file(home_.settings_path(), settings), QString());

    const QStringList clips{_clip(QStringLiteral("one.mp4"), 2), _clip(QStringLiteral("two.mp4"), 2)};
    QStringList arguments{"--headless", "--level", "extreme", "--upload"};
    if (json)
        arguments << "--json";
    QProcess process;
    _start(process, arguments + clips);
    // The receiver lives on this thread: the event loop runs while the program uploads.
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 120000);
    const QByteArray errors = process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, errors.constData());
    QCOMPARE(receiver.requests.size(), 2);

    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    QCOMPARE(lines.size(), 3); // two lines and the end of the last
    QVERIFY(lines.last().isEmpty());
    for (int i = 0; i < 2; ++i) {
        const QString output =
            QDir(videos_.path())
                .filePath(QFileInfo(clips[i]).completeBaseName() + QStringLiteral("_compressed_10x.mp4"));
        QVERIFY(QFileInfo(output).size() > 0);
        if (!json) {
            QCOMPARE(QString::fromUtf8(lines[i]), output + QStringLiteral("\thttps://files.example/v/1"));
            continue;
        }
        const QJsonObject object = QJsonDocument::fromJson(lines[i]).object();
        QCOMPARE(object.value("input").toString(), clips[i]);
        QCOMPARE(object.value("output").toString(), output);
        QCOMPARE(object.value("input_bytes").toDouble(), double(QFileInfo(clips[i]).size()));
        QCOMPARE(object.value("output_bytes").toDouble(), double(QFileInfo(output).size()));
        QCOMPARE(object.value("ratio").toDouble(), double(QFileInfo(clips[i]).size()) / QFileInfo(output).size());
        QCOMPARE(object.value("link").toString(), QStringLiteral("https://files.example/v/1"));
        // Only a custom destination names where to delete it.
        QVERIFY(object.value("deletion_link").isNull());
        QVERIFY(object.value("error").isNull());
        // Measured against the source before the line was written.
        const double ssim = object.value("ssim").toDouble(-1.0);
        QVERIFY2(ssim > 0.0 && ssim <= 1.0, lines[i].constData());
        QVERIFY2(object.value("psnr_db").toDouble(-1.0) > 0.0, lines[i].constData());
    }
    // Progress went to standard error as plain steps, not to standard output.
    QVERIFY2(errors.contains("one.mp4  100 %"), errors.constData());
    // The level was this run's alone.
    QCOMPARE(read_settings_file(home_.settings_path()).value(QStringLiteral("compression_preset")),
             QStringLiteral("fast"));
    QVERIFY(read_queue_file(queue_file_path()).items.isEmpty());
}

void TestHeadlessRun::a_failing_input_fails_the_run_only()
{
    QCOMPARE(write_settings_file(home_.settings_path(), SettingsRecord()), QString());
    const QString good = _clip(QStringLiteral("good.mp4"), 1);
    // A video file cut to its first bytes: it looks like one, and FFmpeg cannot read it.
    const QString broken = QDir(videos_.path()).filePath(QStringLiteral("broken.mp4"));
    QVERIFY(write_file(broken, read_file(good).left(2000)));
    QProcess process;
    _start(process, {"--headless", "--level", "extreme", broken, good});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 1);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(errors.contains(QStringLiteral("❌")) && errors.contains(QStringLiteral("broken.mp4")), qPrintable(errors));
    // The other video was done all the same.
    const QString output = QDir(videos_.path()).filePath(QStringLiteral("good_compressed_10x.mp4"));
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), output + QLatin1Char('\n'));
    QVERIFY(QFileInfo(output).size() > 0);
}

void TestHeadlessRun::keeps_the_part_asked_for_data()
{
    QTest::addColumn<QString>("keep");
    QTest::addColumn<double>("seconds"); // 0: the video is refused
    QTest::newRow("a range") << "0:01-0:03.5" << 2.5;
    QTest::newRow("to the end") << "0:03-" << 1.0;
    QTest::newRow("past the end") << "0:02-0:09" << 0.0;
}

void TestHeadlessRun::keeps_the_part_asked_for()
{
    QFETCH(QString, keep);
    QFETCH(double, seconds);
    QCOMPARE(write_settings_file(home_.settings_path(), SettingsRecord()), QString());
    const QString clip = _clip(QStringLiteral("four.mp4"), 4);
    const QString output = QDir(videos_.path()).filePath(QStringLiteral("four_compressed_10x.mp4"));
    QFile::remove(output);
    QProcess process;
    _start(process, {"--headless", "--level", "extreme", "--keep", keep, clip});
    QVERIFY(process.waitForFinished(120000));
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    if (seconds == 0.0) {
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(errors.contains(QStringLiteral("The part to keep lies outside the video")), qPrintable(errors));
        QVERIFY(!QFileInfo::exists(output));
        return;
    }
    QVERIFY2(process.exitCode() == 0, qPrintable(errors));
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), output + QLatin1Char('\n'));
    const auto probe = [&output](const char *stream, const char *entry) {
        return run_ffprobe({"-v", "error", "-select_streams", stream, "-show_entries",
                            QStringLiteral("stream=") + entry, "-of", "csv=p=0", output})
            .trimmed();
    };
    // Within a frame of the part (at the output's rate, which the level may lower), sound alike.
    const QStringList rate = probe("v:0", "r_frame_rate").split('/');
    QCOMPARE(rate.size(), 2);
    const double frame = rate[1].toDouble() / rate[0].toDouble();
    for (const char *stream : {"v:0", "a:0"}) {
        const double duration = probe(stream, "duration").toDouble();
        QVERIFY2(qAbs(duration - seconds) <= frame + 0.001,
                 qPrintable(QStringLiteral("%1: %2 s, a frame %3 s").arg(stream).arg(duration).arg(frame)));
    }
}

// A kept part starts elsewhere than the source: its quality would compare unrelated frames.
void TestHeadlessRun::kept_part_goes_unmeasured()
{
    QCOMPARE(write_settings_file(home_.settings_path(), SettingsRecord()), QString());
    const QString clip = _clip(QStringLiteral("four.mp4"), 4);
    QProcess process;
    _start(process, {"--headless", "--json", "--level", "extreme", "--keep", "0:01-0:03", clip});
    QVERIFY(process.waitForFinished(120000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QJsonObject object = QJsonDocument::fromJson(process.readAllStandardOutput().trimmed()).object();
    QVERIFY(QFileInfo(object.value("output").toString()).isFile());
    QVERIFY(object.value("error").isNull());
    QVERIFY(object.contains("ssim"));
    QVERIFY(object.value("ssim").isNull());
}

void TestHeadlessRun::sigterm_leaves_no_orphan_nor_partial_output()
{
    QCOMPARE(write_settings_file(home_.settings_path(), SettingsRecord()), QString());
    const QString clip = _clip(QStringLiteral("long.mp4"), 60, "1280x720");
    const QString second = _clip(QStringLiteral("next.mp4"), 1);
    QProcess process;
    _start(process, {"--headless", "--level", "balanced", clip, second});
    // Once the encode is under way.
    QByteArray errors;
    const auto under_way = [&] {
        errors += process.readAllStandardError();
        return errors.contains("long.mp4  ");
    };
    QTRY_VERIFY_WITH_TIMEOUT(under_way(), 60000);
    const qint64 pid = process.processId();
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 130);

    // No FFmpeg left behind that still reads the clip.
    QProcess ps;
    ps.start(QStringLiteral("pgrep"), {"-f", clip});
    QVERIFY(ps.waitForFinished(10000));
    QCOMPARE(ps.readAllStandardOutput(), QByteArray());
    // No output under a final name, nor a hidden partial one.
    const QStringList left =
        QDir(videos_.path()).entryList({QStringLiteral("*long_compressed*")}, QDir::Files | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    // The queue is kept for the window, which offers both videos again.
    const QueueFileRead queue = read_queue_file(queue_file_path());
    QCOMPARE(queue.items.size(), 2);
    QCOMPARE(queue.items[0].state, QueueState::Compressing);
    QCOMPARE(queue.items[1].state, QueueState::Waiting);
    write_queue_file(queue_file_path(), {});
}

void TestHeadlessRun::add_to_window_data()
{
    QTest::addColumn<bool>("owned");   // another instance holds the queue
    QTest::addColumn<bool>("listens"); // ... and answers hand-overs
    QTest::addColumn<bool>("takes");   // ... taking them, as the window does, or refusing, as a headless run does
    QTest::addColumn<bool>("add");     // --add-to-window
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says"); // part of the line on stderr
    QTest::newRow("handed to the window") << true << true << true << true << 0 << "Handed the files";
    QTest::newRow("no window to take them") << false << false << true << true << 1 << "No window is running";
    QTest::newRow("the owner does not answer") << true << false << true << true << 1 << "did not take the files";
    QTest::newRow("no second queue beside the window") << true << true << true << false << 1 << "owns the queue";
    QTest::newRow("a headless run takes no files") << true << true << false << true << 1 << "takes no files";
    QTest::newRow("no second headless run") << true << true << false << false << 1 << "owns the queue";
}

void TestHeadlessRun::add_to_window()
{
    QFETCH(bool, owned);
    QFETCH(bool, listens);
    QFETCH(bool, takes);
    QFETCH(bool, add);
    QFETCH(int, status);
    QFETCH(QString, says);
    const QString clip = _clip(QStringLiteral("handed.mp4"), 1);
    // This process stands in for the window: the same lock and socket, in the same home.
    InstanceGuard window(InstanceGuard::default_data_folder());
    QSignalSpy received(&window, &InstanceGuard::received);
    if (owned)
        QVERIFY(window.claim());
    if (listens)
        window.listen(takes ? InstanceGuard::Answer::Take : InstanceGuard::Answer::Refuse);
    QStringList arguments{"--headless"};
    if (add)
        arguments << "--add-to-window";
    QProcess process;
    // A relative name, which the window (running elsewhere) could not resolve.
    process.setWorkingDirectory(videos_.path());
    _start(process, arguments << "handed.mp4");
    // The stand-in answers on this thread's event loop.
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 60000);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == status, qPrintable(errors));
    QVERIFY2(errors.contains(says), qPrintable(errors));
    if (status == 0) {
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toStringList(), QStringList{clip});
    } else {
        QVERIFY(received.isEmpty());
        QVERIFY2(errors.startsWith(QStringLiteral("❌")), qPrintable(errors));
    }
    QVERIFY(process.readAllStandardOutput().isEmpty());
    // Whatever happened, nothing was compressed here.
    QCOMPARE(QDir(videos_.path()).entryList({QStringLiteral("handed_*")}, QDir::Files), QStringList());
}

void TestHeadlessRun::window_beside_a_headless_run_says_so()
{
    // This process stands in for a headless run: it owns the queue and refuses hand-overs.
    InstanceGuard headless(InstanceGuard::default_data_folder());
    QSignalSpy received(&headless, &InstanceGuard::received);
    QVERIFY(headless.claim());
    headless.listen(InstanceGuard::Answer::Refuse);
    const QString clip = _clip(QStringLiteral("beside.mp4"), 1);
    QProcess window;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    window.setProcessEnvironment(environment);
    window.start(QStringLiteral(VANTOR_APP), {clip});
    QString errors;
    // The refusal comes back at once (not after the hand-over's time-out), and the box that
    // tells the user stays open until closed.
    QTRY_VERIFY_WITH_TIMEOUT((errors += QString::fromUtf8(window.readAllStandardError()))
                                 .contains(QStringLiteral("A headless run is compressing videos")),
                             20000);
    QTest::qWait(300);
    QCOMPARE(window.state(), QProcess::Running);
    window.kill();
    QVERIFY(window.waitForFinished(10000));
    QVERIFY(received.isEmpty());
    QVERIFY(headless.owns());
    QCOMPARE(QDir(videos_.path()).entryList({QStringLiteral("beside_*")}, QDir::Files), QStringList());
}

QTEST_GUILESS_MAIN(TestHeadlessRun)
#include "test_headless_run.moc"
