#include "app/fit_under_row.h"
#include "app/keep_row.h"
#include "app/single_video_flow.h"
#include "app/video_compressor_app.h"
#include "compression/compression_worker.h"
#include "support/fake_ffmpeg.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/window_log.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QProcess>
#include <QStorageInfo>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace {
constexpr int run_limit_ms = 60000;
const QString other_folder = QString::fromUtf8("Choose Another Folder…");

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
} // namespace

// A folder that cannot take the output: said before FFmpeg starts, or from FFmpeg's
// own words when the disk fills during the encode, with another folder on offer.
// As root the folders are small tmpfs mounts; otherwise permissions and a stand-in.
class TestOutputFolder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void unwritable_folder_refused_data();
    void unwritable_folder_refused();
    void room_for_what_the_encode_keeps_data();
    void room_for_what_the_encode_keeps();
    void disk_full_during_encode();

private:
    // A tmpfs of `size` on `dir`; false where this process may not mount.
    bool mount_small_disk(const QString &dir, const QString &size);
    void choose_folder_in_dialog(const QString &folder);

    QString start_dir_;
    QTemporaryDir clips_;
    QString clip_;
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<TemporaryHome> home_;
    std::unique_ptr<ModalWatcher> watcher_;
    QStringList mounted_;
    bool started_before_choice_ = false;
};

void TestOutputFolder::initTestCase()
{
    start_dir_ = QDir::currentPath();
    QApplication::setQuitOnLastWindowClosed(false);
    clip_ = clips_.filePath("clip.mp4");
    QCOMPARE(make_clip(clip_, 10, "320x240", 25, true), QString());
}

void TestOutputFolder::init()
{
    work_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_->isValid());
    QVERIFY2(!work_->path().contains("ffmpeg"), "the ffprobe path is derived by replacing \"ffmpeg\"");
    QVERIFY(QDir::setCurrent(work_->path()));
    QVERIFY(QDir().mkpath(work_->filePath("card")));
    QVERIFY(QDir().mkpath(work_->filePath("elsewhere")));
    home_ = std::make_unique<TemporaryHome>();
    watcher_ = std::make_unique<ModalWatcher>();
    started_before_choice_ = false;
}

void TestOutputFolder::cleanup()
{
    watcher_.reset();
    for (const QString &dir : qAsConst(mounted_))
        QVERIFY(run("umount", {"-l", dir}));
    mounted_.clear();
    QFile::setPermissions(work_->filePath("card"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    home_.reset();
    QDir::setCurrent(start_dir_);
    work_.reset();
}

bool TestOutputFolder::mount_small_disk(const QString &dir, const QString &size)
{
    if (::geteuid() != 0 || !run("mount", {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", dir}))
        return false;
    mounted_ << dir;
    return true;
}

// Answers the folder dialog with `folder`, noting whether FFmpeg had run by then.
void TestOutputFolder::choose_folder_in_dialog(const QString &folder)
{
    watcher_->answer_button = other_folder;
    watcher_->on_dialog = [this, folder](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            started_before_choice_ = QFile::exists(fake_pid_path(work_->path()));
            dialog->setDirectory(folder);
            QMetaObject::invokeMethod(dialog, "accept");
        }
    };
}

void TestOutputFolder::unwritable_folder_refused_data()
{
    QTest::addColumn<bool>("read_only"); // else too little space
    QTest::newRow("read-only folder") << true;
    QTest::newRow("not enough space") << false;
}

void TestOutputFolder::unwritable_folder_refused()
{
    QFETCH(bool, read_only);
    const QString card = work_->filePath("card");
    const QString input = card + "/clip.mov";
    const bool small_disk = mount_small_disk(card, "1m");
    qint64 input_bytes = qint64(64) * 1024;
    if (read_only) {
        QVERIFY(write_file(input, QByteArray(static_cast<int>(input_bytes), 'v')));
        if (small_disk)
            QVERIFY(run("mount", {"-o", "remount,ro", card}));
        else if (::geteuid() != 0)
            QVERIFY(QFile::setPermissions(card, QFile::ReadOwner | QFile::ExeOwner));
        else
            QSKIP("root writes anywhere, and this system does not let the test mount a read-only disk");
    } else {
        if (!small_disk)
            QSKIP("a disk small enough to fill needs a tmpfs, which only root may mount");
        // Sparse: 50 MiB long, none of it on the 1 MiB disk; at level "fast" about 5 MiB comes out.
        input_bytes = qint64(50) * 1048576;
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(input_bytes));
    }
    FakeFfmpegScript script;
    script.output = "frame=1 time=00:00:30.00 speed=1x\r";
    script.output_bytes = qint64(10) * 1024;
    QVERIFY(!write_fake_ffmpeg(work_->path(), script).isEmpty());
    QVERIFY(!write_fake_ffprobe(work_->path(), "60.000000\n").isEmpty());
    const QString elsewhere = work_->filePath("elsewhere");
    choose_folder_in_dialog(elsewhere);

    VideoCompressorApp window;
    window.load_file(input);
    window.start_compression();

    QVERIFY(!watcher_->boxes.isEmpty());
    const ModalWatcher::Box box = watcher_->boxes.first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY(box.buttons.contains(other_folder));
    const QString shown = QDir::toNativeSeparators(card);
    if (read_only) {
        QCOMPARE(box.text, "The folder " + shown + " is read-only");
    } else {
        static const QRegularExpression words(
            "^Not enough space in (.+): (\\d+\\.\\d\\d) MB free, about (\\d+\\.\\d\\d) MB needed$");
        const QRegularExpressionMatch match = words.match(box.text);
        QVERIFY2(match.hasMatch(), qPrintable(box.text));
        QCOMPARE(match.captured(1), shown);
        QCOMPARE(match.captured(2), QString::number(QStorageInfo(card).bytesAvailable() / 1048576.0, 'f', 2));
        QCOMPARE(match.captured(3), QString::number(2.0 * input_bytes / 10 / 1048576.0, 'f', 2));
    }
    QVERIFY(log_messages(window).contains(QString::fromUtf8("❌ ") + box.text));
    QVERIFY2(!started_before_choice_, "FFmpeg ran before the folder was checked");

    // The other folder takes it, under the same name.
    const QString output = elsewhere + "/clip_compressed_10x.mp4";
    QCOMPARE(window.compressed_file, output);
    QVERIFY(watcher_->wait_for_boxes(2, run_limit_ms));
    QCOMPARE(watcher_->boxes[1].title, QString("Compression Complete!"));
    // "Saved to:" names the file alone: the folder, not the input's, is said beside it.
    const QString saved_in = QString::fromUtf8("📁 Saved in ") + QDir::toNativeSeparators(elsewhere);
    QCOMPARE(watcher_->boxes[1].informative, saved_in);
    QVERIFY(log_messages(window).contains(saved_in));
    QCOMPARE(QFileInfo(output).size(), qint64(10 * 1024));
    QCOMPARE(QDir(card).entryList(QDir::Files | QDir::Hidden), QStringList{"clip.mov"});
}

void TestOutputFolder::room_for_what_the_encode_keeps_data()
{
    QTest::addColumn<double>("keep_to");      // 0: the whole video
    QTest::addColumn<double>("fit_under_mb"); // 0: off
    QTest::addColumn<bool>("refused");
    // About 5 MiB would come out of the whole 60 s, twice that is asked for, and 1 MiB is free.
    QTest::newRow("the whole video") << 0.0 << 0.0 << true;
    QTest::newRow("its first 3 s") << 3.0 << 0.0 << false;
    QTest::newRow("a part too long for the room") << 30.0 << 0.0 << true;
    QTest::newRow("under 0.2 MB") << 0.0 << 0.2 << false;
}

void TestOutputFolder::room_for_what_the_encode_keeps()
{
    QFETCH(double, keep_to);
    QFETCH(double, fit_under_mb);
    QFETCH(bool, refused);
    const QString card = work_->filePath("card");
    if (!mount_small_disk(card, "1m"))
        QSKIP("a disk small enough to fill needs a tmpfs, which only root may mount");
    const QString input = card + "/clip.mov";
    QFile file(input);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(50) * 1048576)); // sparse
    file.close();
    FakeFfmpegScript script;
    script.output = "frame=1 time=00:00:03.00 speed=1x\r";
    script.output_bytes = qint64(10) * 1024;
    QVERIFY(!write_fake_ffmpeg(work_->path(), script).isEmpty());
    QVERIFY(!write_fake_ffprobe(work_->path(), "60.000000\n").isEmpty());

    VideoCompressorApp window;
    window.load_file(input);
    // The kept part's share needs the video's length, which the load's own probe reads.
    QTRY_VERIFY_WITH_TIMEOUT(!window.flow()->looking_up(), run_limit_ms);
    FitUnderRow *row = window.findChild<FitUnderRow *>("fit_under_row");
    QVERIFY(row);
    if (keep_to > 0.0)
        row->keep_row->set_trim(0.0, keep_to);
    if (fit_under_mb > 0.0) {
        window.fit_under_check->setChecked(true);
        window.fit_under_spin->setValue(fit_under_mb);
    }
    window.start_compression();

    const auto space_refused = [&] {
        return !log_messages(window).filter(QRegularExpression(QString::fromUtf8("^❌ Not enough space in "))).isEmpty();
    };
    if (refused) {
        QVERIFY(!watcher_->boxes.isEmpty());
        QVERIFY2(watcher_->boxes.first().text.startsWith("Not enough space in "),
                 qPrintable(watcher_->boxes.first().text));
        QVERIFY(space_refused());
        return;
    }
    // Past the check: whatever comes next is the encode's own outcome.
    QVERIFY(watcher_->wait_for_boxes(1, run_limit_ms));
    QVERIFY2(!watcher_->boxes.first().text.startsWith("Not enough space"), qPrintable(watcher_->boxes.first().text));
    QVERIFY(!space_refused());
}

void TestOutputFolder::disk_full_during_encode()
{
    const QString card = work_->filePath("card");
    const QString input = card + "/clip.mp4";
    const bool small_disk = mount_small_disk(card, QString::number(QFileInfo(clip_).size() + 1048576));
    QVERIFY(QFile::copy(clip_, input));
    if (!small_disk) {
        // Without a disk to fill, FFmpeg's words on one. Else the real FFmpeg, from the search path.
        FakeFfmpegScript script;
        script.output = "frame=1 time=00:00:03.00 speed=1x\r"
                        "av_interleaved_write_frame(): No space left on device\n"
                        "[libx264 @ 0x1] kb/s:298.81\nConversion failed!\n";
        script.exit_code = 1;
        QVERIFY(!write_fake_ffmpeg(work_->path(), script).isEmpty());
        QVERIFY(!write_fake_ffprobe(work_->path(), "10.000000\n").isEmpty());
    }
    VideoCompressorApp window;
    window.load_file(input);
    window.start_compression();
    // The folder had room when it started.
    QVERIFY2(window.compression_state() == JobState::Running, qPrintable(log_messages(window).join('\n')));
    if (small_disk) {
        // The disk fills up while FFmpeg is still starting.
        const qint64 filler = QStorageInfo(card).bytesAvailable();
        QVERIFY(filler > 0);
        QFile file(card + "/filler");
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(static_cast<int>(filler), 'f')), filler);
        file.close();
    }
    QVERIFY(watcher_->wait_for_boxes(1, run_limit_ms));
    const ModalWatcher::Box box = watcher_->boxes.first();
    QVERIFY2(box.title == "Compression Error",
             qPrintable(box.title + ": " + box.text + "\n" + log_messages(window).join('\n')));
    QVERIFY2(box.informative.contains("No space left on device"), qPrintable(box.informative));
    QVERIFY(box.buttons.contains(other_folder));
    const QStringList reasons = log_messages(window).filter(QString::fromUtf8("❌ FFmpeg: "));
    QVERIFY2(!reasons.filter("No space left on device").isEmpty(), qPrintable(reasons.join('\n')));
    QTRY_VERIFY(window.compression_worker->isFinished());
    // Nothing half-written stays on the full disk.
    QStringList left = QDir(card).entryList(QDir::Files | QDir::Hidden);
    left.removeAll("filler");
    QCOMPARE(left, QStringList{"clip.mp4"});
}

QTEST_MAIN(TestOutputFolder)
#include "test_output_folder.moc"
