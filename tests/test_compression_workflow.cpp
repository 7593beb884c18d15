/*
 * Drives a VideoCompressorApp window through whole compression runs and checks what the user would
 * see. Each test makes a source file, loads it, calls start_compression() and waits for
 * ModalWatcher to record the message box, then compares buttons, status text, log and output path.
 * Most runs use scripted ffmpeg and ffprobe programs placed in the working directory, so
 * stand_in() must come before start_compression(); a gate file can hold such a run halfway while
 * the test looks at it. The last two tests encode with the installed FFmpeg. The working directory
 * and PATH belong to the whole process, so init() and cleanup() set them up and restore them
 * around each run.
 */
#include "app/video_compressor_app.h"
#include "compression/compression_report.h"
#include "compression/compression_worker.h"
#include "compression/presets.h"
#include "support/fake_ffmpeg.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/window_log.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

namespace {
// One "MB" as the window prints it: a file of 5 * mib bytes shows as 5.00 MB, one of mib / 2 as
// 0.50 MB.
constexpr qint64 mib = 1048576;

// Ends in a carriage return, not a newline, as FFmpeg's own status line does when it redraws
// itself. Only the time varies; against a probed length of 60 s, "00:00:30.00" should read as 50%.
QByteArray progress_line(const char *time)
{
    return QByteArray("frame=  10 fps=0.0 q=28.0 size=       0kB time=") + time + " bitrate=N/A speed=12x\r";
}

struct ButtonStates {
    bool compress, select, upload, bar_shown;
    int bar;
};

ButtonStates states(const VideoCompressorApp &w)
{
    // isVisibleTo() tells whether the bar would show if the window did. Most tests never show the
    // window, and isVisible() would then be false whatever the bar's own state.
    return {w.compress_btn->isEnabled(), w.select_btn->isEnabled(), w.upload_btn->isEnabled(),
            w.compress_progress->isVisibleTo(&w), w.compress_progress->value()};
}

// A macro and not a function: QCOMPARE returns from the function it stands in and reports that
// line, so a failure here ends the calling test and points at the caller. The expected values come
// in the order Compress, Select, Upload, progress bar shown.
#define COMPARE_STATES(window, compress_, select_, upload_, shown_)                                                    \
    do {                                                                                                               \
        const ButtonStates s = states(window);                                                                         \
        QCOMPARE(s.compress, compress_);                                                                               \
        QCOMPARE(s.select, select_);                                                                                   \
        QCOMPARE(s.upload, upload_);                                                                                   \
        QCOMPARE(s.bar_shown, shown_);                                                                                 \
    } while (false)
} // namespace

class TestCompressionWorkflow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds the tests through these private slots. A slot with a matching _data slot runs
    // once per row, and init() and cleanup() wrap each row, so no row sees files left by another.
    void initTestCase();
    void init();
    void cleanup();

    void compress_with_stand_in();
    void compress_errors_data();
    void compress_errors();
    void error_after_success_keeps_upload();
    void ffmpeg_not_found_data();
    void ffmpeg_not_found();
    void second_compression_refused();
    void close_while_encoding();
    void compress_with_real_ffmpeg();
    void every_source_kind_compresses_data();
    void every_source_kind_compresses();

private:
    QString work() const { return work_->path(); }
    QString gate() const { return work_->filePath("go"); }
    // The default probe is a length of 60 s, which the progress times in the script are chosen
    // against. An empty probe means no ffprobe at all.
    void stand_in(int exit_code, bool gated, const QByteArray &probe = "60.000000\n");

    // Saved once before the first test and put back after each one.
    QString start_dir_;
    QByteArray start_path_;
    QScopedPointer<QTemporaryDir> work_;
    QScopedPointer<TemporaryHome> home_;
};

void TestCompressionWorkflow::initTestCase()
{
    start_dir_ = QDir::currentPath();
    start_path_ = qgetenv("PATH");
    // close_while_encoding() closes a visible window. By default, closing the last one asks the
    // application to quit, with other tests still to run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestCompressionWorkflow::init()
{
    // The working directory is where the window looks for ffmpeg first.
    work_.reset(new QTemporaryDir);
    QVERIFY(work_->isValid());
    // The replacement would hit a folder name as well: /tmp/ffmpeg-x/ffmpeg would become
    // /tmp/ffprobe-x/ffprobe, which does not exist.
    QVERIFY2(!work().contains("ffmpeg"), "the ffprobe path is derived by replacing \"ffmpeg\"");
    QVERIFY(QDir::setCurrent(work()));
    home_.reset(new TemporaryHome);
}

void TestCompressionWorkflow::cleanup()
{
    // Leave the temporary directory before work_.reset() deletes it, or the process would be left
    // in a directory that is gone. Qt Test calls cleanup() after a failed test too, so a changed
    // PATH does not leak into the next one.
    QDir::setCurrent(start_dir_);
    qputenv("PATH", start_path_);
    home_.reset();
    work_.reset();
}

// ./ffmpeg that reports 30 of 60 s, optionally waits for the gate, reports 59 s and
// writes a 0.5 MiB output; ./ffprobe that prints `probe` (none when empty).
void TestCompressionWorkflow::stand_in(int exit_code, bool gated, const QByteArray &probe)
{
    FakeFfmpegScript script;
    script.early_output_bytes = 4096; // a partial output exists while it runs
    script.output = "ffmpeg version 5.1\n" + progress_line("00:00:30.00");
    // Without a gate the script runs straight through to its exit code.
    if (gated)
        script.gate_path = gate();
    script.output_after_gate = progress_line("00:00:59.00");
    // Half a MiB makes the sums easy: a 5 MiB source gives 5.00 / 0.50 = 10.0x, a reduction of
    // 90.0%.
    script.output_bytes = mib / 2;
    script.exit_code = exit_code;
    // A QVERIFY failing in this helper marks the test as failed but returns only from the helper,
    // so the calling test goes on.
    QVERIFY(!write_fake_ffmpeg(work(), script).isEmpty());
    // A test may call this twice, and an ffprobe from the first call would defeat an empty probe
    // in the second. The result is ignored because there is often nothing to remove.
    QFile::remove(work_->filePath("ffprobe"));
    if (!probe.isEmpty())
        QVERIFY(!write_fake_ffprobe(work(), probe).isEmpty());
}

// Follows one successful run through three moments: just after the start, held at the gate, and
// finished. The gate keeps the middle one still long enough to be checked.
void TestCompressionWorkflow::compress_with_stand_in()
{
    stand_in(0, true);
    const QString input = sized_file(work_->filePath("videos/clip.mov"), 5 * mib);
    const QString output = work_->filePath("videos/clip_compressed_10x.mp4");
    VideoCompressorApp window;
    ModalWatcher watcher;
    // Must be set before start_compression(), whose log lines and command are checked below
    // against the "extreme" preset.
    window.settings.insert("compression_preset", "extreme");
    window.load_file(input);

    window.start_compression();
    // The test has not gone back to its event loop since the call, so start_compression() itself
    // must have set these states, without waiting for word from the worker.
    COMPARE_STATES(window, false, false, false, true);
    QCOMPARE(window.compress_progress->value(), 0);
    QCOMPARE(window.compressed_file, output);
    QCOMPARE(
        log_messages(window).mid(log_messages(window).size() - 2),
        QStringList({QString::fromUtf8("🔥 Starting EXTREME compression - extreme mode..."),
                     QString::fromUtf8("⚠️ This will significantly reduce quality for maximum compression!")}));

    // 30 s of 60 s is 50%. The text cannot move on to the 59 s report, since the script is waiting
    // for the gate. The long timeout leaves room for starting the processes on a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(window.compress_status->text(), QString("Compressing... 50%"), 20000);
    QCOMPARE(window.compress_progress->value(), 50);
    QVERIFY(window.job_running());
    // The command as built, but FFmpeg writes to a hidden name beside the output until it succeeds.
    const QStringList args = QString::fromUtf8(read_file(fake_args_path(work()))).split('\n', Qt::SkipEmptyParts);
    const QStringList built = build_compression_command("./ffmpeg", input, output, "extreme");
    // The recorded arguments lack the program name, while the built list starts with it. Dropping
    // the first and last of n built items leaves n - 2, compared with all recorded arguments but
    // the last, the output path, which differs on purpose.
    QCOMPARE(args.mid(0, args.size() - 1), built.mid(1, built.size() - 2));
    const QFileInfo temporary(args.last());
    QCOMPARE(temporary.absolutePath(), QFileInfo(output).absolutePath());
    // The suffix has to stay mp4 because FFmpeg chooses the container from the output name when no
    // format is given.
    QVERIFY2(temporary.fileName().startsWith(".clip_compressed_10x.") && temporary.suffix() == "mp4",
             qPrintable(args.last()));

    // Opens the gate: the script reports 59 s, writes its full output and exits.
    QVERIFY(write_file(gate(), ""));
    QVERIFY(watcher.wait_for_boxes(1));
    QCOMPARE(watcher.boxes[0].icon, QMessageBox::Information);
    QCOMPARE(watcher.boxes[0].title, QString("Compression Complete!"));
    QCOMPARE(watcher.boxes[0].text,
             QString::fromUtf8("🎉 EXCELLENT! Achieved 10.0x compression!\n\nOriginal: 5.00 MB\nCompressed: 0.50 MB\n"
                               "Compression: 10.0x smaller (90.0% reduction)\n\nSaved to: clip_compressed_10x.mp4\n\n"
                               "Note: Quality has been reduced for maximum compression."));
    QCOMPARE(window.compress_status->text(),
             QString::fromUtf8("✅ Complete! 5.00 MB → 0.50 MB (10.0x smaller, 90.0% reduction)"));
    QCOMPARE(log_messages(window).constLast(),
             QString::fromUtf8("✅ Compression complete: 0.50 MB (10.0x compression)"));
    // After a success the bar stays on show, whereas an error hides it.
    COMPARE_STATES(window, true, true, true, true);
    // The last report was 59 of 60 s, about 98%, so the 100 must come from the completion and not
    // from a progress line.
    QCOMPARE(window.compress_progress->value(), 100);
    // The box can be answered before the worker has wound up, so this polls. The count is checked
    // after it to catch a second box raised on the way out.
    QTRY_VERIFY(!window.job_running());
    QCOMPARE(watcher.boxes.size(), 1);
}

void TestCompressionWorkflow::compress_errors_data()
{
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QByteArray>("probe");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("reason"); // FFmpeg's own lines after the error line
    // The version line is the only thing the script prints that is not progress, so it is what the
    // log should quote as FFmpeg's reason.
    QTest::newRow("ffmpeg fails") << 1 << QByteArray("60\n") << "FFmpeg error (code 1)"
                                  << QStringList{QString::fromUtf8("❌ FFmpeg: ffmpeg version 5.1")};
    // The script would exit with 0 here, so the missing duration alone has to cause the error.
    QTest::newRow("no ffprobe") << 0 << QByteArray() << "Could not determine video duration" << QStringList();
}

void TestCompressionWorkflow::compress_errors()
{
    QFETCH(int, exit_code);
    QFETCH(QByteArray, probe);
    QFETCH(QString, error);
    QFETCH(QStringList, reason);
    stand_in(exit_code, false, probe);
    const QString input = sized_file(work_->filePath("videos/clip.mov"), mib);
    VideoCompressorApp window;
    ModalWatcher watcher;
    window.load_file(input);

    window.start_compression();
    QVERIFY(watcher.wait_for_boxes(1));
    QCOMPARE(watcher.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(watcher.boxes[0].title, QString("Compression Error"));
    QCOMPARE(watcher.boxes[0].text, error);
    QCOMPARE(window.compress_status->text(), QString::fromUtf8("❌ Error: ") + error);
    const QStringList log = log_messages(window);
    // Takes the error line plus its reasons from the end of the log: the last two entries when
    // there is one reason, the last one when there is none.
    QCOMPARE(log.mid(log.size() - 1 - reason.size()),
             QStringList{QString::fromUtf8("❌ Compression error: ") + error} + reason);
    COMPARE_STATES(window, true, true, false, false);
    // The path is set at the start and is not cleared by a failure, so a filled compressed_file
    // does not mean that the encode succeeded.
    QCOMPARE(window.compressed_file, compressed_output_path(input));
    QTRY_VERIFY(!window.job_running());
}

void TestCompressionWorkflow::error_after_success_keeps_upload()
{
    stand_in(0, false);
    const QString first = sized_file(work_->filePath("videos/first.mov"), 5 * mib);
    const QString second = sized_file(work_->filePath("videos/second.mov"), 5 * mib);
    VideoCompressorApp window;
    ModalWatcher watcher;
    window.load_file(first);
    window.start_compression();
    QVERIFY(watcher.wait_for_boxes(1));
    QCOMPARE(watcher.boxes[0].title, QString("Compression Complete!"));
    // The next start would be refused while this job is still running, so wait for its end and not
    // just for its box.
    QTRY_VERIFY(!window.job_running());

    // Replaces the script in place, this time with a failing exit code.
    stand_in(1, false);
    window.load_file(second);
    window.start_compression();
    // The watcher keeps its boxes, so the number is a total: the completion box and then the error
    // box.
    QVERIFY(watcher.wait_for_boxes(2));
    QCOMPARE(watcher.boxes[1].title, QString("Compression Error"));
    // Upload stays on from the first file's success even though the second failed; in
    // compress_errors(), with no earlier success, it is off.
    COMPARE_STATES(window, true, true, true, false);
    // Names the failed encode's output, though the stand-in left a file there.
    QCOMPARE(window.compressed_file, work_->filePath("videos/second_compressed_10x.mp4"));
}

void TestCompressionWorkflow::ffmpeg_not_found_data()
{
    QTest::addColumn<bool>("failing_ffmpeg_on_path");
    QTest::newRow("none anywhere") << false;
    QTest::newRow("ffmpeg -version fails") << true;
}

// stand_in() is not called, so the working directory holds no ffmpeg and the lookup has to go on
// to PATH.
void TestCompressionWorkflow::ffmpeg_not_found()
{
    QFETCH(bool, failing_ffmpeg_on_path);
    QTemporaryDir path_dir;
    QVERIFY(path_dir.isValid());
    if (failing_ffmpeg_on_path) {
        FakeFfmpegScript script;
        script.exit_code = 1;
        QVERIFY(!write_fake_ffmpeg(path_dir.path(), script).isEmpty());
    }
    // Replaces PATH instead of adding to it, so an ffmpeg installed on the machine cannot be
    // found. cleanup() restores it.
    qputenv("PATH", path_dir.path().toUtf8());
    const QString input = sized_file(work_->filePath("videos/clip.mov"), mib);
    VideoCompressorApp window;
    ModalWatcher watcher;
    window.load_file(input);
    // Taken after loading, so the comparison at the end shows that the refused start itself logged
    // nothing.
    const QStringList log_before = log_messages(window);

    window.start_compression();
    QVERIFY(watcher.wait_for_boxes(1));
    QCOMPARE(watcher.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(watcher.boxes[0].title, QString("FFmpeg Not Found"));
    const QString text = watcher.boxes[0].text;
    QVERIFY2(text.startsWith("FFmpeg binary not found. Please ensure ffmpeg is in the same directory as this app or "
                             "in your system PATH.\n\nDownload FFmpeg from: https://"),
             qPrintable(text));
    QCOMPARE(QFile::exists(fake_pid_path(path_dir.path())), failing_ffmpeg_on_path); // it was asked, and said no
    COMPARE_STATES(window, true, true, false, false);
    // The refusal comes before a worker is made or an output path is set, which leaves the window
    // as it was before the call.
    QVERIFY(window.compression_worker == nullptr);
    QVERIFY(window.compressed_file.isEmpty());
    QCOMPARE(log_messages(window), log_before);
}

void TestCompressionWorkflow::second_compression_refused()
{
    stand_in(0, true);
    const QString first = sized_file(work_->filePath("videos/first.mov"), 5 * mib);
    // A different size from the first on purpose: measured against this file, the result would
    // read 1.00 MB → 0.50 MB.
    const QString later = sized_file(work_->filePath("videos/later.mov"), 1 * mib);
    VideoCompressorApp window;
    ModalWatcher watcher;
    window.load_file(first);
    window.start_compression();
    // A pid shows that the script has really started, so the second start meets a live encode and
    // not one still being set up.
    QTRY_VERIFY_WITH_TIMEOUT(fake_ffmpeg_pid(work()) > 0, 20000);
    CompressionWorker *const running = window.compression_worker;

    window.load_file(later); // a drop during the encode is taken in, but Compress stays off
    QVERIFY(!window.compress_btn->isEnabled());
    window.start_compression(); // as a caller other than the button could
    QVERIFY(watcher.wait_for_boxes(1));
    QCOMPARE(watcher.boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(watcher.boxes[0].title, QString("Compression Running"));
    // Same pointer, still running, same output path: the refused call must change nothing that
    // belongs to the first job.
    QCOMPARE(window.compression_worker, running);
    QVERIFY(running->isRunning());
    QCOMPARE(window.compressed_file, compressed_output_path(first));

    QVERIFY(write_file(gate(), ""));
    QVERIFY(watcher.wait_for_boxes(2));
    QCOMPARE(watcher.boxes[1].title, QString("Compression Complete!"));
    // Measured against the file that was encoded, not the one loaded since.
    QVERIFY2(window.compress_status->text().startsWith(QString::fromUtf8("✅ Complete! 5.00 MB → 0.50 MB")),
             qPrintable(window.compress_status->text()));
}

void TestCompressionWorkflow::close_while_encoding()
{
    stand_in(0, true);
    const QString input = sized_file(work_->filePath("videos/clip.mov"), mib);
    const QString earlier_output = work_->filePath("videos/clip_compressed_10x.mp4");
    // Sits at the very path the encode is meant to produce. It can survive a cancelled run only
    // because FFmpeg writes under a temporary name.
    QVERIFY(write_file(earlier_output, "an earlier output"));
    VideoCompressorApp window;
    // The other tests leave the window hidden; this one shows it because isVisible() is checked
    // after the refused close.
    window.show();
    ModalWatcher watcher;
    window.load_file(input);
    window.start_compression();
    QTRY_VERIFY_WITH_TIMEOUT(fake_ffmpeg_pid(work()) > 0, 20000);
    // Kept now so that the same process can be looked up after the window has closed.
    const qint64 pid = fake_ffmpeg_pid(work());

    // The label of the button the watcher presses. It must be set before close(), which does not
    // return until the question is answered.
    watcher.answer_button = "Keep Working";
    QVERIFY(!window.close());
    QCOMPARE(watcher.boxes.size(), 1);
    QCOMPARE(watcher.boxes[0].icon, QMessageBox::Question);
    QCOMPARE(watcher.boxes[0].title, QString("Job Running"));
    QVERIFY(window.isVisible());
    QVERIFY(window.job_running());
    QVERIFY(process_exists(pid));

    watcher.answer_button = "Stop and Quit";
    QVERIFY(window.close());
    QCOMPARE(watcher.boxes.size(), 2);
    QCOMPARE(watcher.boxes[1].title, QString("Job Running"));
    // Checked at once, with no polling: close() may return only when the process is gone and the
    // worker has finished.
    QVERIFY(!process_exists(pid));
    QVERIFY(window.compression_worker->isFinished());
    QVERIFY(!window.job_running());
    // The partial output went with the job; the earlier one is as it was.
    QCOMPARE(QDir(work_->filePath("videos")).entryList(QDir::Files | QDir::Hidden),
             QStringList({"clip.mov", "clip_compressed_10x.mp4"}));
    QCOMPARE(read_file(earlier_output), QByteArray("an earlier output"));
    // The cancelled run reports nothing to a window that is going away.
    QTest::qWait(200);
    // The wait runs the event loop, giving a late signal from the worker time to raise a box. The
    // two counted are the two close questions.
    QCOMPARE(watcher.boxes.size(), 2);
}

void TestCompressionWorkflow::compress_with_real_ffmpeg()
{
    // Nothing in the working directory: the lookup falls back to the search path.
    const QString input = work_->filePath("videos/real clip.mp4");
    // FFmpeg does not create missing folders for its output, so the folder must exist before the
    // clip is made.
    QDir().mkpath(work_->filePath("videos"));
    // An empty string means success here. Comparing against it, and not just testing for it, puts
    // the returned text in the failure message.
    QCOMPARE(make_clip(input, 2, "960x720", 25, true), QString());
    VideoCompressorApp window;
    ModalWatcher watcher;
    window.load_file(input);

    window.start_compression();
    COMPARE_STATES(window, false, false, false, true);
    QVERIFY(watcher.wait_for_boxes(1, 60000));
    QCOMPARE(watcher.boxes[0].title, QString("Compression Complete!"));
    QVERIFY2(window.compress_status->text().startsWith(QString::fromUtf8("✅ Complete! ")),
             qPrintable(window.compress_status->text()));
    COMPARE_STATES(window, true, true, true, true);
    QCOMPARE(window.compress_progress->value(), 100);
    const QString output = work_->filePath("videos/real clip_compressed_10x.mp4");
    QCOMPARE(window.compressed_file, output);
    // The 960x720 source has to come out at 640x360 with no preset chosen by the test. The trim
    // removes the newline that ffprobe prints at the end.
    QCOMPARE(run_ffprobe({"-v", "error", "-select_streams", "v", "-show_entries", "stream=width,height", "-of",
                          "csv=p=0", output})
                 .trimmed(),
             QString("640,360"));
}

// Each row is a way of encoding a short clip whose format, colour, rotation, timing or extra track
// differs from plain 8-bit H.264. The expected output is the same for all of them, apart from the
// frame turning upright for portrait.
void TestCompressionWorkflow::every_source_kind_compresses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("encode");
    QTest::addColumn<QStringList>("remux"); // a second pass with -c copy, for tags only a remux writes
    QTest::addColumn<bool>("portrait");     // shown taller than wide, so it gets the frame upright

    // x265 keeps its own log level apart from FFmpeg's, so it is turned down here separately.
    const QStringList hevc10{"-c:v", "libx265", "-pix_fmt", "yuv420p10le", "-x265-params", "log-level=error"};
    const QStringList bt2020{"-color_primaries", "bt2020", "-colorspace", "bt2020nc"};
    const QStringList aac{"-c:a", "aac"};
    QTest::newRow("HEVC 10-bit 4:2:0") << "hevc10.mp4" << hevc10 + aac << QStringList() << false;
    // arib-std-b67 is the transfer name for HLG and smpte2084 the one for PQ. The test body looks
    // for these exact items in the encode list to decide whether an HDR log line is due, so a new
    // HDR row needs one of them as an item of its own.
    QTest::newRow("HEVC 10-bit HLG") << "hlg.mp4" << hevc10 + bt2020 + QStringList{"-color_trc", "arib-std-b67"} + aac
                                     << QStringList() << false;
    QTest::newRow("HEVC 10-bit PQ") << "pq.mp4" << hevc10 + bt2020 + QStringList{"-color_trc", "smpte2084"} + aac
                                    << QStringList() << false;
    QTest::newRow("ProRes 4:2:2 10-bit") << "prores.mov"
                                         << QStringList{"-c:v",     "prores_ks",   "-profile:v", "2",
                                                        "-pix_fmt", "yuv422p10le", "-c:a",       "pcm_s16le"}
                                         << QStringList() << false;
    QTest::newRow("H.264 4:4:4") << "h444.mp4" << QStringList{"-c:v", "libx264", "-pix_fmt", "yuv444p"} + aac
                                 << QStringList() << false;
    QTest::newRow("H.264 portrait, rotation tag")
        << "portrait.mp4" << QStringList{"-c:v", "libx264", "-pix_fmt", "yuv420p"} + aac
        << QStringList{"-metadata:s:v:0", "rotate=90"} << true;
    // Keeps a frame when its number divides by 3 or leaves 1 when divided by 7: 0, 1, 3, 6, 8, 9,
    // 12 and so on, with gaps of 1, 2, 3, 2, 1, 3. The vfr mode preserves those gaps, where a
    // constant rate would fill them with repeated frames.
    QTest::newRow("H.264 variable frame rate") << "vfr.mp4"
                                               << QStringList{"-vf",       "select='not(mod(n,3))+eq(mod(n,7),1)'",
                                                              "-fps_mode", "vfr",
                                                              "-c:v",      "libx264",
                                                              "-pix_fmt",  "yuv420p"} +
                                                      aac
                                               << QStringList() << false;
    // The timecode becomes a track of its own in the MOV; the test requires that the output has
    // just video and audio.
    QTest::newRow("MOV with a timecode track")
        << "timecode.mov" << QStringList{"-c:v", "libx264", "-pix_fmt", "yuv420p", "-timecode", "01:00:00:00"} + aac
        << QStringList() << false;
}

void TestCompressionWorkflow::every_source_kind_compresses()
{
    QFETCH(QString, name);
    QFETCH(QStringList, encode);
    QFETCH(QStringList, remux);
    QFETCH(bool, portrait);

    QDir().mkpath(work_->filePath("videos"));
    QString input = work_->filePath("videos/" + name);
    // With a remux, the first encode goes to an intermediate file, such as plain_portrait.mp4,
    // outside the videos folder, and the second pass writes the real input. FFmpeg cannot read and
    // write the same file in one run.
    const QString made = remux.isEmpty() ? input : work_->filePath("plain_" + name);
    QCOMPARE(make_encoded_clip(made, 2, "640x360", encode), QString());
    // The row's options stand after the input and before the output name, as FFmpeg applies
    // options to the file that follows them.
    if (!remux.isEmpty())
        QCOMPARE(run_ffmpeg(QStringList{"-v", "error", "-i", made, "-c", "copy"} + remux + QStringList{"-y", input}),
                 QString());

    VideoCompressorApp window;
    ModalWatcher watcher;
    window.settings.insert("compression_preset", "extreme");
    window.load_file(input);
    window.start_compression();
    QVERIFY(watcher.wait_for_boxes(1, 120000));
    // Prints the box's text instead of comparing titles, so a failed row shows the error the user
    // would have read.
    QVERIFY2(watcher.boxes[0].title == "Compression Complete!", qPrintable(watcher.boxes[0].text));

    const QString output = window.compressed_file;
    const QStringList video = run_ffprobe({"-v", "error", "-select_streams", "v", "-show_entries",
                                           "stream=codec_name,pix_fmt,width,height,color_transfer", "-of",
                                           "default=noprint_wrappers=1", output})
                                  .split('\n', Qt::SkipEmptyParts);
    // ffprobe prints one key=value pair per line, and contains() on the list matches a whole line,
    // so "pix_fmt=yuv420p10le" would not pass the next check.
    QVERIFY2(video.contains("codec_name=h264"), qPrintable(video.join(' ')));
    QVERIFY2(video.contains("pix_fmt=yuv420p"), qPrintable(video.join(' ')));
    // 640x360 brought down to a height of 240 gives a width of 426.67. 4:2:0 video needs even
    // sizes, hence 426. A portrait source swaps the two.
    const QString width = portrait ? "width=240" : "width=426";
    const QString height = portrait ? "height=426" : "height=240";
    QVERIFY2(video.contains(width) && video.contains(height), qPrintable(video.join(' ')));
    // HDR comes out as SDR: BT.709 or untagged, never PQ or HLG.
    const QString transfer = video.filter(QRegularExpression("^color_transfer=")).value(0);
    // If ffprobe printed no such line, value(0) gives an empty string and this check fails,
    // instead of reading past the end of the list.
    QVERIFY2(transfer == "color_transfer=bt709" || transfer == "color_transfer=unknown", qPrintable(transfer));
    // One video and one audio stream, whatever else the source carries.
    QCOMPARE(run_ffprobe({"-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0", output})
                 .split('\n', Qt::SkipEmptyParts),
             QStringList({"video", "audio"}));
    // An HDR source says once that it became SDR; nothing else mentions HDR.
    const QStringList hdr_lines = log_messages(window).filter("HDR");
    if (encode.contains("smpte2084") || encode.contains("arib-std-b67")) {
        // The count comes first because hdr_lines[0] is read next, and an empty list has no such
        // element.
        QCOMPARE(hdr_lines.size(), 1);
        QVERIFY2(hdr_lines[0].startsWith(QString::fromUtf8("🎨 HDR source (")) && hdr_lines[0].endsWith("SDR"),
                 qPrintable(hdr_lines[0]));
    } else {
        QVERIFY2(hdr_lines.isEmpty(), qPrintable(hdr_lines.join('|')));
    }
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included after the class; without it the program would not link.
QTEST_MAIN(TestCompressionWorkflow)
#include "test_compression_workflow.moc"
