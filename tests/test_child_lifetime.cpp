#include "support/fake_ffmpeg.h"
#include "support/test_env.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {
// Running, as opposed to gone or a zombie that nobody has reaped yet (orphans are
// reaped by whatever adopts them, which may be slow or never in a container).
bool process_running(qint64 pid)
{
    if (!process_exists(pid))
        return false;
    const QByteArray stat = read_file(QStringLiteral("/proc/%1/stat").arg(pid));
    const int after_name = stat.lastIndexOf(')');
    return after_name < 0 || stat.mid(after_name + 2, 1) != "Z";
}
} // namespace

// The real window in a process of its own, ended from outside while FFmpeg encodes.
class TestChildLifetime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killed_app_leaves_no_ffmpeg_data();
    void killed_app_leaves_no_ffmpeg();
};

void TestChildLifetime::killed_app_leaves_no_ffmpeg_data()
{
    QTest::addColumn<int>("signal_number");
    QTest::newRow("SIGTERM (logout)") << int(SIGTERM);
    QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
    QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
    QTest::newRow("SIGKILL") << int(SIGKILL);
}

void TestChildLifetime::killed_app_leaves_no_ffmpeg()
{
    QFETCH(int, signal_number);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QVERIFY2(!work.path().contains("ffmpeg"), "the ffprobe path is derived by replacing \"ffmpeg\"");
    // ./ffmpeg in the working directory, found first: it writes part of its output and then waits.
    FakeFfmpegScript script;
    script.early_output_bytes = 4096;
    script.output = "frame=1 time=00:00:01.00 speed=1x\r";
    script.gate_path = work.filePath("never");
    QVERIFY(!write_fake_ffmpeg(work.path(), script).isEmpty());
    QVERIFY(!write_fake_ffprobe(work.path(), "60\n").isEmpty());
    const QString input = work.filePath("clip.mov");
    QVERIFY(write_file(input, QByteArray(65536, 'v')));
    const QString output = work.filePath("clip_compressed_10x.mp4");
    QVERIFY(write_file(output, "an earlier output"));

    QProcess app;
    app.setWorkingDirectory(work.path());
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    app.start(QStringLiteral(COMPRESSING_APP), {input});
    QVERIFY(app.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(fake_ffmpeg_pid(work.path()) > 0, 20000);
    const qint64 ffmpeg_pid = fake_ffmpeg_pid(work.path());
    QVERIFY(process_running(ffmpeg_pid));

    QCOMPARE(::kill(static_cast<pid_t>(app.processId()), signal_number), 0);
    QVERIFY(app.waitForFinished(15000));
    QTRY_VERIFY_WITH_TIMEOUT(!process_running(ffmpeg_pid), 5000);
    QCOMPARE(read_file(output), QByteArray("an earlier output"));
    if (signal_number == SIGKILL) {
        QCOMPARE(app.exitStatus(), QProcess::CrashExit);
        return; // nothing of the app runs any more to tidy up its temporary file
    }
    // Caught: the app stopped its job and quit as "Stop and Quit" does.
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    QCOMPARE(QDir(work.path()).entryList({".*.mp4"}, QDir::Files | QDir::Hidden), QStringList());
}

QTEST_GUILESS_MAIN(TestChildLifetime)
#include "test_child_lifetime.moc"
