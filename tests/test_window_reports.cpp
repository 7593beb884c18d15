#include "app/video_compressor_app.h"
#include "compression/compression_worker.h"
#include "support/fake_ffmpeg.h"
#include "support/http_receiver.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/window_log.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {
// Milliseconds; an upper bound for waits that end as soon as their condition holds.
constexpr int run_limit_ms = 30000;

// Bytes over 1024 * 1024, to two decimals, to match the window's own texts: 460 * 1024 bytes is
// 0.449..., so "0.45".
QString megabytes(qint64 bytes)
{
    return QString::number(static_cast<double>(bytes) / 1048576.0, 'f', 2);
}

// org.freedesktop.FileManager1 as a desktop's file manager offers it.
class FileManagerService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    // Grows with every call; init() empties it because this object outlives the single test.
    QStringList shown;

public Q_SLOTS:
    void ShowItems(const QStringList &uris, const QString &) { shown += uris; }
};

// Stands in for the desktop's URL opener.
class UrlOpener : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;

public Q_SLOTS:
    // Called by name: show_in_folder() passes "open" to setUrlHandler, so renaming the slot means
    // changing that string too.
    void open(const QUrl &url) { opened << url; }
};
} // namespace

// What the window tells about the files it makes and sends: which file goes, results
// larger than their source, where the output is, where the file dialog starts.
class TestWindowReports : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void sending_line_names_the_file_data();
    void sending_line_names_the_file();
    void larger_result_warned_data();
    void larger_result_warned();
    void show_in_folder_data();
    void show_in_folder();
    void file_dialog_start_and_filter_data();
    void file_dialog_start_and_filter();
    void error_box_fits_its_title();

private:
    // Compresses `input` with the stand-in, which writes `output_bytes`; waits for the box.
    void compress(const QString &input, qint64 output_bytes, int exit_code = 0);
    // Path of a new file of `bytes` filler bytes in the "videos" folder, or an empty string when
    // it can't be written.
    QString video(const QString &name, qint64 bytes);

    // The directory the run started in; cleanup() goes back to it.
    QString start_dir_;
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<TemporaryHome> home_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<VideoCompressorApp> window_;
    FileManagerService file_manager_;
};

void TestWindowReports::initTestCase()
{
    start_dir_ = QDir::currentPath();
    // Windows come and go between tests; closing the last one must not make the application quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "the tests run in a D-Bus session of their own");
    // Only the object is exported here. The well-known service name stays unclaimed until a test
    // registers it, so by default callers find no file manager.
    QVERIFY(QDBusConnection::sessionBus().registerObject("/org/freedesktop/FileManager1", &file_manager_,
                                                         QDBusConnection::ExportAllSlots));
}

void TestWindowReports::init()
{
    work_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_->isValid());
    QVERIFY2(!work_->path().contains("ffmpeg"), "the ffprobe path is derived by replacing \"ffmpeg\"");
    QVERIFY(QDir::setCurrent(work_->path()));
    QVERIFY(!write_fake_ffprobe(work_->path(), "60.000000\n").isEmpty());
    QVERIFY(QDir().mkpath(work_->filePath("videos")));
    home_ = std::make_unique<TemporaryHome>();
    watcher_ = std::make_unique<ModalWatcher>();
    // Built last, once the working directory, home and box watcher are in place.
    window_ = std::make_unique<VideoCompressorApp>();
    file_manager_.shown.clear();
}

void TestWindowReports::cleanup()
{
    // The window goes first, while the home and the files it may use still exist.
    window_.reset();
    watcher_.reset();
    home_.reset();
    // Leave the temporary directory before the next line deletes it.
    QDir::setCurrent(start_dir_);
    work_.reset();
    // Runs after every test, also one that failed halfway, so neither the bus name nor the URL
    // handler reaches the next one. Where the name was never claimed this does nothing.
    QDBusConnection::sessionBus().unregisterService("org.freedesktop.FileManager1");
    QDesktopServices::unsetUrlHandler("file");
}

QString TestWindowReports::video(const QString &name, qint64 bytes)
{
    const QString path = work_->filePath("videos/" + name);
    return write_file(path, QByteArray(static_cast<int>(bytes), 'v')) ? path : QString();
}

// A QVERIFY that fails in here returns from this helper only; the calling test still carries on.
void TestWindowReports::compress(const QString &input, qint64 output_bytes, int exit_code)
{
    FakeFfmpegScript script;
    script.output = "frame=1 time=00:00:30.00 speed=1x\r";
    script.output_bytes = output_bytes;
    script.exit_code = exit_code;
    QVERIFY(!write_fake_ffmpeg(work_->path(), script).isEmpty());
    // Counted beforehand, so that boxes from an earlier call are not taken for this one's.
    const int boxes = watcher_->boxes.size();
    window_->load_file(input);
    window_->start_compression();
    QVERIFY(watcher_->wait_for_boxes(boxes + 1, run_limit_ms));
    // The box can be up before the worker thread has ended; callers start from a finished worker.
    QTRY_VERIFY(window_->compression_worker->isFinished());
}

void TestWindowReports::sending_line_names_the_file_data()
{
    QTest::addColumn<bool>("load_another");
    QTest::newRow("the loaded input's own output") << false;
    QTest::newRow("another input loaded since") << true;
}

void TestWindowReports::sending_line_names_the_file()
{
    QFETCH(bool, load_another);
    HttpReceiver receiver;
    QVERIFY(receiver.start());
    VideoCompressorApp &window = *window_;
    window.settings.insert("server_url", receiver.url());
    const QString a = video("a.mp4", qint64(200) * 1024);
    // 200 KiB down to 50 KiB is 4x, yet the name below says 10x: it does not follow the size
    // reached.
    compress(a, qint64(50) * 1024);
    const QString output = work_->filePath("videos/a_compressed_10x.mp4");
    QCOMPARE(window.compressed_file, output);
    QVERIFY(window.compress_status->text().startsWith(QString::fromUtf8("✅ Complete! ")));

    QString from;
    if (load_another) {
        window.load_file(video("b.mp4", qint64(300) * 1024));
        // The bar and the line spoke of a.mp4's encode.
        QVERIFY(window.compress_progress->isHidden());
        QCOMPARE(window.compress_status->text(), QString());
        // Expected in both the tooltip and the log line, and left empty while the output belongs
        // to the loaded input.
        from = " (from a.mp4)";
    }
    QCOMPARE(window.upload_btn->toolTip(),
             "Sends a_compressed_10x.mp4" + from + "\nTo: " + QUrl(receiver.url()).authority());

    // Another input's output is sent only once the user says so.
    watcher_->answer_button = "Upload It";
    window.start_upload();
    // The two-argument arg() fills both places in one pass, so a percent sign in a name can't be
    // taken for a placeholder. The 50 KiB output reads "0.05 MB".
    const QString sending =
        QString::fromUtf8("📤 Sending: a_compressed_10x.mp4 (%1 MB)%2").arg(megabytes(QFileInfo(output).size()), from);
    QTRY_COMPARE_WITH_TIMEOUT(window.upload_state(), JobState::Done, run_limit_ms);
    // Named once, before the upload starts (which may first wait for the credential store).
    const QStringList log = log_messages(window);
    // Comparing the filtered list with a one-item list checks the wording and that the line occurs
    // once.
    QCOMPARE(log.filter(QString::fromUtf8("📤 Sending: ")), QStringList{sending});
    // The line right after it. value() gives an empty string past the end, so a missing line fails
    // the comparison instead of crashing.
    QCOMPARE(log.value(log.indexOf(sending) + 1),
             QString::fromUtf8("☁️ Starting upload to %1...").arg(receiver.url()));
    QCOMPARE(receiver.requests.size(), 1);
    QCOMPARE(receiver.requests[0].parts.value(0).filename, QString("a_compressed_10x.mp4"));
}

void TestWindowReports::larger_result_warned_data()
{
    QTest::addColumn<qint64>("source_bytes");
    QTest::addColumn<qint64>("output_bytes");
    QTest::addColumn<bool>("warned");
    QTest::newRow("smaller") << qint64(400 * 1024) << qint64(40 * 1024) << false;
    // Equal sizes count as no gain: the warning is due from output >= source on.
    QTest::newRow("same size") << qint64(400 * 1024) << qint64(400 * 1024) << true;
    QTest::newRow("larger") << qint64(400 * 1024) << qint64(460 * 1024) << true;
}

void TestWindowReports::larger_result_warned()
{
    QFETCH(qint64, source_bytes);
    QFETCH(qint64, output_bytes);
    QFETCH(bool, warned);
    compress(video("talk.mov", source_bytes), output_bytes);
    const ModalWatcher::Box box = watcher_->boxes.constLast();
    QCOMPARE(box.title, QString("Compression Complete!"));
    const QString warning =
        QString::fromUtf8("⚠️ The result is larger than the original (%1 MB → %2 MB); the original is the better "
                          "file to share")
            .arg(megabytes(source_bytes), megabytes(output_bytes));
    // The warning goes in the box's informative text, which must be empty when the result did
    // shrink.
    QCOMPARE(box.informative, warned ? warning : QString());
    const QStringList log = log_messages(*window_);
    QCOMPARE(log.contains(warning), warned);
    if (warned)
        QVERIFY(log.indexOf(warning) > log.indexOf(QRegularExpression(QString::fromUtf8("^✅ Compression complete"))));
    // Kept either way: which file to share is the user's choice.
    QCOMPARE(QFileInfo(work_->filePath("videos/talk_compressed_10x.mp4")).size(), output_bytes);
}

void TestWindowReports::show_in_folder_data()
{
    QTest::addColumn<QString>("opener"); // what the desktop has: "file manager", "url opener" or "nothing"
    QTest::newRow("file manager on the bus") << "file manager";
    QTest::newRow("no file manager: the folder opens") << "url opener";
    QTest::newRow("nothing opens the folder: a box names it") << "nothing";
}

void TestWindowReports::show_in_folder()
{
    QFETCH(QString, opener);
    // Claiming the name is what makes the exported object reachable as the desktop's file manager.
    if (opener == "file manager")
        QVERIFY(QDBusConnection::sessionBus().registerService("org.freedesktop.FileManager1"));
    // Installed in the "file manager" row as well, so the test can prove that the folder was not
    // opened on top of it.
    UrlOpener url_opener;
    if (opener != "nothing")
        QDesktopServices::setUrlHandler("file", &url_opener, "open");
    // No xdg-open either: the stand-in FFmpeg sets its own search path.
    const QByteArray old_path = qgetenv("PATH");
    // A search path with no programs in it.
    QTemporaryDir empty;
    if (opener == "nothing")
        qputenv("PATH", QFile::encodeName(empty.path()));
    watcher_->answer_button = "Show in Folder";
    compress(video("trip.mov", qint64(100) * 1024), qint64(10) * 1024);
    QCOMPARE(watcher_->boxes.constLast().title, QString("Compression Complete!"));
    QVERIFY(watcher_->boxes.constLast().buttons.contains("Show in Folder"));

    const QString output = work_->filePath("videos/trip_compressed_10x.mp4");
    if (opener == "file manager") {
        // The file manager is given the file itself, whereas the URL opener below gets its folder.
        QTRY_COMPARE(file_manager_.shown, QStringList{QUrl::fromLocalFile(output).toString()});
        // Gives a wrongly sent second request time to arrive before checking that there is none.
        QTest::qWait(100);
        QCOMPARE(url_opener.opened, QList<QUrl>());
    } else if (opener == "url opener") {
        QTRY_COMPARE(url_opener.opened, QList<QUrl>{QUrl::fromLocalFile(work_->filePath("videos"))});
        QCOMPARE(file_manager_.shown, QStringList());
    } else {
        // The completion box was the first, the one naming the folder is the second. The result is
        // kept so that PATH is restored before a failing check can return.
        const bool told = watcher_->wait_for_boxes(2, run_limit_ms);
        qputenv("PATH", old_path);
        QVERIFY(told);
        const ModalWatcher::Box box = watcher_->boxes.constLast();
        QCOMPARE(box.title, QString("Show in Folder"));
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(work_->filePath("videos"))), qPrintable(box.text));
    }
    qputenv("PATH", old_path);
}

void TestWindowReports::file_dialog_start_and_filter_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::newRow("nothing taken in yet: home") << false;
    QTest::newRow("the last video's folder") << true;
}

void TestWindowReports::file_dialog_start_and_filter()
{
    QFETCH(bool, loaded);
    if (loaded)
        window_->load_file(video("clip.mov", 1024));
    QString start;
    QStringList filters;
    // Runs while select_file() has its dialog open: it notes the start folder and filters, then
    // rejects the dialog so that the call can return.
    watcher_->on_dialog = [&](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            start = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            dialog->reject();
        }
    };
    window_->select_file();
    QCOMPARE(start, loaded ? work_->filePath("videos") : home_->path());
    QCOMPARE(filters.size(), 2);
    QVERIFY2(filters[0].startsWith("Video Files (*.mp4 *.avi *.mov *.mkv *.flv *.wmv *.webm *.m4v "),
             qPrintable(filters[0]));
    // Matched with the leading " *." and a closing space or bracket, so "*.mts" does not pass for
    // "ts". Upper case is looked for separately, as a name filter may be case-sensitive.
    for (const char *const kind_name : {"mts", "m2ts", "3gp", "ts", "mpg", "mpeg", "mxf"}) {
        const QString kind = QString::fromLatin1(kind_name);
        QVERIFY2(filters[0].contains(" *." + kind + " ") || filters[0].contains(" *." + kind + ")"), qPrintable(kind));
        QVERIFY2(filters[0].contains(" *." + kind.toUpper() + " ") || filters[0].contains(" *." + kind.toUpper() + ")"),
                 qPrintable(kind));
    }
    QCOMPARE(filters[1], QString("All Files (*.*)"));
    QCOMPARE(window_->input_file.isEmpty(), !loaded); // cancelled: nothing taken in
}

void TestWindowReports::error_box_fits_its_title()
{
    // No output and exit code 1: the encode fails, and the box that compress() waits for is the
    // error box.
    compress(video("short.mov", 1024), 0, 1);
    const ModalWatcher::Box box = watcher_->boxes.constLast();
    QCOMPARE(box.title, QString("Compression Error"));
    // Bold, as title bars often are, for a cautious estimate of the title's width; the 100 px on
    // top are for the buttons.
    QFont title_font = QApplication::font();
    title_font.setBold(true);
    // The title bar holds the title and the window buttons.
    QVERIFY2(box.width > QFontMetrics(title_font).horizontalAdvance(box.title) + 100,
             qPrintable(QString::number(box.width)));
}

// Three classes in this .cpp use Q_OBJECT, so their moc output has to be included below.
QTEST_MAIN(TestWindowReports)
#include "test_window_reports.moc"
