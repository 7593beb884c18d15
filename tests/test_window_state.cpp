#include "app/video_compressor_app.h"
#include "compression/compression_worker.h"
#include "settings/settings_dialog.h"
#include "support/fake_ffmpeg.h"
#include "support/http_receiver.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {
constexpr int run_limit_ms = 30000;

// The objectNames of the buttons a user can click now, in a stable order.
QStringList clickable_buttons(const VideoCompressorApp &window)
{
    QStringList names;
    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    for (const QPushButton *button : buttons) {
        if (button->isVisibleTo(&window) && button->isEnabled())
            names << button->objectName();
    }
    names.sort();
    return names;
}
} // namespace

// What every button offers after a sequence of user actions, with a scripted FFmpeg
// and a real receiver on 127.0.0.1.
class TestWindowState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void action_sequences_data();
    void action_sequences();
    void disabled_buttons_look_disabled();

private:
    void act(const QString &action);
    void stand_in(int exit_code);

    QString start_dir_;
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<TemporaryHome> home_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<HttpReceiver> receiver_;
    std::unique_ptr<VideoCompressorApp> window_;
};

void TestWindowState::initTestCase()
{
    start_dir_ = QDir::currentPath();
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestWindowState::init()
{
    work_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_->isValid());
    QVERIFY2(!work_->path().contains("ffmpeg"), "the ffprobe path is derived by replacing \"ffmpeg\"");
    QVERIFY(QDir::setCurrent(work_->path())); // ./ffmpeg is the stand-in
    QVERIFY(!write_fake_ffprobe(work_->path(), "60.000000\n").isEmpty());
    for (const char *name : {"a.mov", "b.mov"})
        QVERIFY(write_file(work_->filePath(name), QByteArray(64 * 1024, 'v')));
    home_ = std::make_unique<TemporaryHome>();
    watcher_ = std::make_unique<ModalWatcher>();
    watcher_->on_dialog = [](QWidget *modal) {
        if (auto *dialog = qobject_cast<SettingsDialog *>(modal)) {
            dialog->preset_combo->setCurrentText("balanced");
            dialog->accept();
        }
    };
    receiver_ = std::make_unique<HttpReceiver>();
    QVERIFY(receiver_->start());
    window_ = std::make_unique<VideoCompressorApp>();
    window_->settings.insert("server_url", receiver_->url());
}

void TestWindowState::cleanup()
{
    window_.reset(); // stops a job still running
    receiver_.reset();
    watcher_.reset();
    home_.reset();
    QDir::setCurrent(start_dir_);
    work_.reset();
}

// ./ffmpeg that reports 30 of 60 s, waits for the gate, then writes its output and exits.
void TestWindowState::stand_in(int exit_code)
{
    FakeFfmpegScript script;
    script.output = "frame=1 time=00:00:30.00 speed=1x\r";
    script.gate_path = work_->filePath("gate");
    script.output_bytes = qint64{16} * 1024;
    script.exit_code = exit_code;
    QFile::remove(script.gate_path);
    QVERIFY(!write_fake_ffmpeg(work_->path(), script).isEmpty());
}

void TestWindowState::act(const QString &action)
{
    VideoCompressorApp &window = *window_;
    if (action == "load") {
        window.load_file(work_->filePath("a.mov"));
    } else if (action == "load another") {
        window.load_file(work_->filePath("b.mov"));
    } else if (action == "compress" || action == "compress failing") {
        stand_in(action == "compress" ? 0 : 1);
        window.start_compression();
        QCOMPARE(window.compression_state(), JobState::Running);
    } else if (action == "finish") {
        QVERIFY(write_file(work_->filePath("gate"), ""));
        QTRY_VERIFY_WITH_TIMEOUT(!job_active(window.compression_state()), run_limit_ms);
        QTRY_VERIFY(window.compression_worker->isFinished());
    } else if (action == "cancel") {
        QTRY_VERIFY_WITH_TIMEOUT(fake_ffmpeg_pid(work_->path()) > 0, run_limit_ms);
        QTest::mouseClick(window.compress_cancel_btn, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(window.compression_state(), JobState::Idle, run_limit_ms);
    } else if (action == "settings OK") {
        window.open_settings();
    } else if (action == "upload" || action == "upload held") {
        // Held: the server never answers, so the upload is still running at the next step.
        if (action == "upload held")
            receiver_->mode = HttpReceiver::Mode::NeverAnswer;
        window.start_upload();
        QCOMPARE(window.upload_state(), JobState::Running);
    } else if (action == "uploaded") {
        QTRY_COMPARE_WITH_TIMEOUT(window.upload_state(), JobState::Done, run_limit_ms);
    } else {
        QFAIL(qPrintable("unknown action " + action));
    }
}

void TestWindowState::action_sequences_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("clickable");
    QTest::addColumn<bool>("next_job"); // the level label says the chosen level waits

    const QString select = "select_btn", settings = "settings_btn", compress = "compress_btn", upload = "upload_btn",
                  stop = "compress_cancel_btn", stop_upload = "upload_cancel_btn";
    QTest::newRow("nothing loaded") << QStringList() << QStringList{select, settings} << false;
    QTest::newRow("loaded") << QStringList{"load"} << QStringList{compress, select, settings} << false;
    QTest::newRow("compressing") << QStringList{"load", "compress"} << QStringList{stop, settings} << false;
    QTest::newRow("settings OK mid-job keeps Compress off")
        << QStringList{"load", "compress", "settings OK"} << QStringList{stop, settings} << true;
    QTest::newRow("a drop mid-job keeps Compress off")
        << QStringList{"load", "compress", "load another"} << QStringList{stop, settings} << false;
    QTest::newRow("finished") << QStringList{"load", "compress", "finish"}
                              << QStringList{compress, select, settings, upload} << false;
    QTest::newRow("level chosen mid-job waits for the next job")
        << QStringList{"load", "compress", "settings OK", "finish"} << QStringList{compress, select, settings, upload}
        << false;
    QTest::newRow("cancelled") << QStringList{"load", "compress", "cancel"} << QStringList{compress, select, settings}
                               << false;
    QTest::newRow("cancelled after a success keeps its output")
        << QStringList{"load", "compress", "finish", "compress", "cancel"}
        << QStringList{compress, select, settings, upload} << false;
    QTest::newRow("failed after a success") << QStringList{"load", "compress", "finish", "compress failing", "finish"}
                                            << QStringList{compress, select, settings, upload} << false;
    QTest::newRow("another input after a success") << QStringList{"load", "compress", "finish", "load another"}
                                                   << QStringList{compress, select, settings, upload} << false;
    QTest::newRow("uploading") << QStringList{"load", "compress", "finish", "upload"}
                               << QStringList{select, settings, stop_upload} << false;
    QTest::newRow("settings OK mid-upload keeps Compress off")
        << QStringList{"load", "compress", "finish", "upload held", "settings OK"}
        << QStringList{select, settings, stop_upload} << false;
    QTest::newRow("uploaded") << QStringList{"load", "compress", "finish", "upload", "uploaded"}
                              << QStringList{compress, select, settings, upload} << false;
}

void TestWindowState::action_sequences()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, clickable);
    QFETCH(bool, next_job);
    for (const QString &action : qAsConst(actions)) {
        act(action);
        if (QTest::currentTestFailed())
            return;
    }
    clickable.sort();
    // The history opens whatever the jobs are doing.
    clickable << QStringLiteral("history_btn");
    // Preview goes with Compress, for a loaded video.
    if (clickable.contains(QStringLiteral("compress_btn")) && !window_->input_file.isEmpty())
        clickable << QStringLiteral("preview_btn");
    clickable.sort();
    QCOMPARE(clickable_buttons(*window_), clickable);
    QCOMPARE(window_->preset_label->text().endsWith(" (next job)"), next_job);
}

void TestWindowState::disabled_buttons_look_disabled()
{
    VideoCompressorApp &window = *window_;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    QVERIFY(buttons.size() >= 6);
    for (QPushButton *button : buttons) {
        button->setVisible(true);
        button->setEnabled(true);
        const QImage usable = button->grab().toImage();
        button->setEnabled(false);
        const QImage disabled = button->grab().toImage();
        QVERIFY2(usable != disabled, qPrintable(button->objectName()));
    }
}

QTEST_MAIN(TestWindowState)
#include "test_window_state.moc"
