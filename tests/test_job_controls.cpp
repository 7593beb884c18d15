/*
 * Drives the compressor window through its whole job path: load a file, start, then watch the
 * status label, progress bar, log and message boxes from outside. Two tests encode a real clip
 * made once for the suite; the others that compress plant a fake ffmpeg and ffprobe in a fresh
 * working directory. Boxes are modal, so a ModalWatcher records them while the test waits. One
 * notification service is shared by the whole suite, and its record is emptied before each test.
 */
#include "app/desktop_notifier.h"
#include "app/video_compressor_app.h"
#include "compression/compression_worker.h"
#include "support/fake_ffmpeg.h"
#include "support/fake_notifications.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/window_log.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {
// Every FFmpeg still running on a file in `dir`.
QStringList ffmpeg_processes_in(const QString &dir)
{
    // Both strings must match: "ffmpeg" alone would also count encodes running elsewhere on the
    // machine. The arguments in cmdline are separated by zero bytes, which QByteArray::contains
    // searches straight past.
    QStringList found;
    const QStringList pids = QDir("/proc").entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        const QByteArray cmdline = read_file("/proc/" + pid + "/cmdline");
        if (cmdline.contains("ffmpeg") && cmdline.contains(dir.toUtf8()))
            found << pid;
    }
    return found;
}
} // namespace

// Cancel, the time left, FFmpeg's own reason and desktop notices, on real FFmpeg where it matters.
class TestJobControls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds these three by name: initTestCase runs once, init and cleanup run around every
    // test function and around each of its data rows.
    void initTestCase();
    void init();
    void cleanup();

    void cancel_mid_encode();
    void time_left_while_encoding();
    void ffmpeg_reason_in_log();
    void output_name_too_long();
    void notice_only_while_window_inactive();
    void notice_body_escaped_for_markup_data();
    void notice_body_escaped_for_markup();

private:
    // Outlives the single tests, unlike work_, so the slow encode of the long clip happens once
    // and each test copies the result.
    QTemporaryDir clips_;
    QString long_clip_;
    QString start_dir_;
    QScopedPointer<QTemporaryDir> work_;
    QScopedPointer<TemporaryHome> home_;
    FakeNotifications service_;
};

void TestJobControls::initTestCase()
{
    // Tests open and close windows and boxes; without this, closing the last one would ask the
    // application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    start_dir_ = QDir::currentPath();
    // Long enough to act on while FFmpeg is at it, even on a fast machine.
    long_clip_ = clips_.filePath("long.mp4");
    QCOMPARE(make_encoded_clip(long_clip_, 60, "960x540",
                               {"-pix_fmt", "yuv420p", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"}),
             QString());
    QVERIFY2(service_.registered(), "the tests run in a D-Bus session of their own");
}

void TestJobControls::init()
{
    work_.reset(new QTemporaryDir);
    QVERIFY(work_->isValid());
    QVERIFY2(!work_->path().contains("ffmpeg"), "the ffprobe path is derived by replacing \"ffmpeg\"");
    // The fake ffmpeg and ffprobe are written to this directory, and the window looks for ffmpeg
    // in the working directory first.
    QVERIFY(QDir::setCurrent(work_->path()));
    home_.reset(new TemporaryHome);
    // The service outlives each test, so both its record and the capabilities a markup row changed
    // are put back here.
    service_.notices.clear();
    service_.capabilities = QStringList{"body"};
}

void TestJobControls::cleanup()
{
    // Leave the directory before work_.reset() deletes it, so the process isn't left in one that
    // no longer exists.
    QDir::setCurrent(start_dir_);
    home_.reset();
    work_.reset();
}

void TestJobControls::cancel_mid_encode()
{
    const QString input = work_->filePath("holiday.mp4");
    QVERIFY(QFile::copy(long_clip_, input));
    // Sits at the very path the encode would deliver to, so the test can tell whether a cancelled
    // job touches an earlier result.
    const QString earlier = work_->filePath("holiday_compressed_10x.mp4");
    QVERIFY(write_file(earlier, "an earlier output"));
    VideoCompressorApp window;
    ModalWatcher watcher;
    window.load_file(input);
    window.start_compression();
    QVERIFY(window.compress_cancel_btn->isVisibleTo(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.compress_status->text().startsWith("Compressing... "), 60000);
    // Proves the search finds the running encode; otherwise the empty list expected after the
    // cancel would prove nothing.
    QVERIFY(!ffmpeg_processes_in(work_->path()).isEmpty());

    QTest::mouseClick(window.compress_cancel_btn, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window.compress_status->text(), QString("Compression cancelled"), 5000);
    QCOMPARE(log_messages(window).constLast(), QString::fromUtf8("⚠️ Compression cancelled"));
    QVERIFY(!window.compress_progress->isVisibleTo(&window));
    QVERIFY(!window.compress_cancel_btn->isVisibleTo(&window));
    QVERIFY(window.compress_btn->isEnabled());
    QVERIFY(window.select_btn->isEnabled());
    QVERIFY(!window.upload_btn->isEnabled()); // no complete output of this session
    // The worker reports before its thread has returned from run().
    QTRY_VERIFY(!window.job_running());
    QVERIFY(window.compression_worker->isFinished());
    QCOMPARE(ffmpeg_processes_in(work_->path()), QStringList());
    // QDir::Hidden matters: a partial output under a dot name would otherwise be left behind
    // unnoticed.
    QCOMPARE(QDir(work_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"holiday.mp4", "holiday_compressed_10x.mp4"}));
    QCOMPARE(read_file(earlier), QByteArray("an earlier output"));
    // Gives a late box time to appear, since the user's own cancel should bring up none.
    QTest::qWait(200);
    QCOMPARE(watcher.boxes.size(), 0);
}

void TestJobControls::time_left_while_encoding()
{
    const QString input = work_->filePath("holiday.mp4");
    QVERIFY(QFile::copy(long_clip_, input));
    VideoCompressorApp window;
    ModalWatcher watcher;
    window.load_file(input);
    QStringList bar_texts;
    QTimer look;
    // Samples the bar every 20 ms during the encode and ignores it once a box is up, so the final
    // text isn't among the samples.
    connect(&look, &QTimer::timeout, &look, [&] {
        if (window.compress_progress->isVisibleTo(&window) && !watcher.boxes.size())
            bar_texts << window.compress_progress->text();
    });
    look.start(20);
    window.start_compression();
    QVERIFY(watcher.wait_for_boxes(1, 120000));
    look.stop();
    QCOMPARE(watcher.boxes[0].title, QString("Compression Complete!"));
    // "42% · 1:05 left" matches, a bare "42%" does not. One match is enough, so samples without an
    // estimate do no harm.
    const QStringList with_time = bar_texts.filter(QRegularExpression(QString::fromUtf8("^\\d+% · \\d+:\\d\\d left$")));
    QVERIFY2(!with_time.isEmpty(), qPrintable(bar_texts.join(" | ")));
    QCOMPARE(window.compress_progress->text(), QString("100%"));
}

void TestJobControls::ffmpeg_reason_in_log()
{
    // FFmpeg's statistics and its own words about the hidden file it was writing, then a failure.
    FakeFfmpegScript script;
    script.output = "ffmpeg version 5.1\nInput #0, mov, from 'clip.mov':\nframe=1 time=00:00:01.00 speed=1x\r";
    script.about_output = "Error writing trailer: No space left on device";
    script.exit_code = 1;
    QVERIFY(!write_fake_ffmpeg(work_->path(), script).isEmpty());
    QVERIFY(!write_fake_ffprobe(work_->path(), "60\n").isEmpty());
    const QString input = work_->filePath("clip.mov");
    QVERIFY(write_file(input, QByteArray(10240, 'v')));
    VideoCompressorApp window;
    ModalWatcher watcher;
    window.load_file(input);
    window.start_compression();
    QVERIFY(watcher.wait_for_boxes(1, 60000));
    QCOMPARE(watcher.boxes[0].title, QString("Compression Error"));
    QCOMPARE(watcher.boxes[0].text, QString("FFmpeg error (code 1)"));

    const QStringList log = log_messages(window);
    // indexOf gives -1 when the line is missing, and mid(0) would then take the whole log as the
    // reason; hence the check before slicing. Everything logged after the error line must be an
    // FFmpeg line.
    const int error_line = log.indexOf(QString::fromUtf8("❌ Compression error: ") + watcher.boxes[0].text);
    QVERIFY(error_line >= 0);
    const QStringList reason = log.mid(error_line + 1);
    QVERIFY2(!reason.isEmpty() && reason.size() <= 5, qPrintable(log.join('\n')));
    for (const QString &line : reason) {
        QVERIFY2(line.startsWith(QString::fromUtf8("❌ FFmpeg: ")), qPrintable(line));
        QVERIFY(line.size() <= QString::fromUtf8("❌ FFmpeg: ").size() + 300);
        QVERIFY2(!line.contains("time="), qPrintable(line));
    }
    // Named as the user knows it, not by the hidden name FFmpeg was writing to.
    QVERIFY2(reason.filter("clip_compressed_10x.mp4: Error writing trailer: No space left on device").size() == 1,
             qPrintable(reason.join('\n')));
    QVERIFY2(reason.filter(".clip_compressed_10x.").isEmpty(), qPrintable(reason.join('\n')));
}

void TestJobControls::output_name_too_long()
{
    // The input's name fits the file system; the output's, 15 characters longer, does not.
    QVERIFY(!write_fake_ffmpeg(work_->path(), FakeFfmpegScript()).isEmpty());
    QVERIFY(!write_fake_ffprobe(work_->path(), "60\n").isEmpty());
    // 240 + 4 for ".mp4" makes 244 bytes, within the usual limit of 255; "_compressed_10x" adds
    // 15, and 259 is over it.
    const QString stem(240, 'a');
    const QString input = work_->filePath(stem + ".mp4");
    QVERIFY(write_file(input, QByteArray(10240, 'v')));
    VideoCompressorApp window;
    ModalWatcher watcher;
    window.load_file(input);
    window.start_compression();
    QVERIFY(watcher.wait_for_boxes(1, 60000));
    QCOMPARE(watcher.boxes[0].title, QString("Compression Error"));
    QCOMPARE(watcher.boxes[0].text, QString("Compression error: File name too long"));
    QVERIFY2(fake_ffmpeg_pid(work_->path()) == 0, "FFmpeg is not started without a file to write to");
}

void TestJobControls::notice_only_while_window_inactive()
{
    FakeFfmpegScript script;
    script.output = "frame=1 time=00:00:30.00 speed=1x\r";
    script.output_bytes = 1024;
    QVERIFY(!write_fake_ffmpeg(work_->path(), script).isEmpty());
    QVERIFY(!write_fake_ffprobe(work_->path(), "60\n").isEmpty());
    const QString input = work_->filePath("clip.mov");
    QVERIFY(write_file(input, QByteArray(10240, 'v')));

    // Never shown, so never the active window: the user is elsewhere.
    VideoCompressorApp window;
    ModalWatcher watcher;
    window.load_file(input);
    window.start_compression();
    QVERIFY(watcher.wait_for_boxes(1));
    // The service answers over the bus, so an earlier test's notice may still arrive: count this job's.
    const auto complete = [this] {
        QVector<FakeNotifications::Notice> found;
        for (const FakeNotifications::Notice &notice : qAsConst(service_.notices)) {
            if (notice.summary == QLatin1String("Compression Complete!"))
                found.append(notice);
        }
        return found;
    };
    QTRY_COMPARE(complete().size(), 1);
    QVERIFY2(complete().at(0).body.startsWith(QString::fromUtf8("✅ Complete! ")), qPrintable(complete().at(0).body));
    // The box can appear before the worker's thread has ended, and the second job below needs the
    // first one finished.
    QTRY_VERIFY(!window.job_running());

    // In front of the user: the box is enough.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.start_compression();
    // The watcher counts from its creation, so 2 means one box from each job.
    QVERIFY(watcher.wait_for_boxes(2));
    QTest::qWait(300); // the call would be asynchronous: give it time to arrive
    QCOMPARE(complete().size(), 1);
}

void TestJobControls::notice_body_escaped_for_markup_data()
{
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("body");
    const QString raw = "Upload failed: 500 - <b>busy</b> & <a href=\"x\">retry</a>";
    QTest::newRow("plain service") << QStringList{"body"} << raw;
    // Only a service announcing body-markup interprets the body, so only there must brackets,
    // quotes and ampersand become entities; a plain one would show the entities literally.
    QTest::newRow("markup service") << QStringList{"body", "body-markup"} << raw.toHtmlEscaped();
}

void TestJobControls::notice_body_escaped_for_markup()
{
    QFETCH(QStringList, capabilities);
    QFETCH(QString, body);
    // Set before the notifier exists, so it can't have seen the previous row's answer.
    service_.capabilities = capabilities;
    DesktopNotifier notifier;
    notifier.notify("Upload Error", "Upload failed: 500 - <b>busy</b> & <a href=\"x\">retry</a>");
    // Checks the summary too, because a late notice from an earlier test could arrive first.
    QTRY_VERIFY(!service_.notices.isEmpty() && service_.notices.constLast().summary == QLatin1String("Upload Error"));
    QCOMPARE(service_.notices.constLast().body, body);
}

// Widgets need the QApplication this macro creates. The moc include follows because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestJobControls)
#include "test_job_controls.moc"
