#include "app/video_compressor_app.h"
#include "support/fake_ffmpeg.h"
#include "support/http_receiver.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/window_log.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {
constexpr int run_limit_ms = 30000;
} // namespace

// What the window's texts say in the states where they used to mislead: a queue after a
// single video, an upload waiting to retry, Fit under before an encode and when refused,
// and an upload of an output that another input made.
class TestWindowTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void texts_data();
    void texts();

private:
    QString video(const QString &name, qint64 bytes);
    // Compresses `input` with the stand-in ffmpeg and waits for the result box.
    void compress(const QString &input);

    QString start_dir_;
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<TemporaryHome> home_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<HttpReceiver> receiver_;
    std::unique_ptr<VideoCompressorApp> window_;
};

void TestWindowTexts::init()
{
    start_dir_ = QDir::currentPath();
    work_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_->isValid());
    QVERIFY2(!work_->path().contains("ffmpeg"), "the ffprobe path is derived by replacing \"ffmpeg\"");
    QVERIFY(QDir::setCurrent(work_->path()));
    FakeFfmpegScript script;
    script.output = "frame=1 time=00:00:30.00 speed=1x\r";
    script.output_bytes = qint64(40) * 1024;
    QVERIFY(!write_fake_ffmpeg(work_->path(), script).isEmpty());
    QVERIFY(!write_fake_ffprobe(work_->path(), "60.000000\n").isEmpty());
    home_ = std::make_unique<TemporaryHome>();
    watcher_ = std::make_unique<ModalWatcher>();
    receiver_ = std::make_unique<HttpReceiver>();
    QVERIFY(receiver_->start());
    window_ = std::make_unique<VideoCompressorApp>();
    window_->settings.insert("server_url", receiver_->url());
}

void TestWindowTexts::cleanup()
{
    window_.reset();
    receiver_.reset();
    watcher_.reset();
    home_.reset();
    QDir::setCurrent(start_dir_);
    work_.reset();
}

QString TestWindowTexts::video(const QString &name, qint64 bytes)
{
    const QString path = work_->filePath(name);
    return write_file(path, QByteArray(static_cast<int>(bytes), 'v')) ? path : QString();
}

void TestWindowTexts::compress(const QString &input)
{
    const int boxes = watcher_->boxes.size();
    window_->load_file(input);
    window_->start_compression();
    QVERIFY(watcher_->wait_for_boxes(boxes + 1, run_limit_ms));
    QCOMPARE(watcher_->boxes.constLast().title, QString("Compression Complete!"));
    QTRY_VERIFY(!job_active(window_->compression_state()));
}

void TestWindowTexts::texts_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<double>("limit_mb"); // Fit under's; 0 when off

    QTest::newRow("a queue loaded after a single video") << "queue" << 0.0;
    QTest::newRow("an upload waiting to retry") << "retry" << 0.0;
    QTest::newRow("Fit under before the encode") << "fit before" << 8.0;
    QTest::newRow("Fit under refused before anything starts") << "fit refused" << 0.1;
    QTest::newRow("Fit under after the encode") << "fit after" << 8.0;
    QTest::newRow("the upload of an output from another input") << "other input" << 0.0;
    QTest::newRow("a text file named notes.mp4 on the command line") << "not a video" << 0.0;
}

void TestWindowTexts::texts()
{
    QFETCH(QString, state);
    QFETCH(double, limit_mb);
    VideoCompressorApp &window = *window_;
    if (limit_mb > 0.0) {
        window.fit_under_check->setChecked(true);
        window.fit_under_spin->setValue(limit_mb);
    }
    const QString limit = QString::number(limit_mb);

    if (state == "queue") {
        compress(video("single.mp4", qint64(200) * 1024));
        QVERIFY(window.compress_status->text().startsWith(QString::fromUtf8("✅ Complete! ")));
        window.start_upload();
        QVERIFY(watcher_->wait_for_boxes(2, run_limit_ms));
        QCOMPARE(window.upload_status->text(), QString::fromUtf8("✅ Upload completed successfully!"));
        // Real clips: their content says video, so they are queued without a probe.
        const QString b_path = work_->filePath("b.mp4"), c_path = work_->filePath("c.mp4");
        QCOMPARE(make_clip(b_path, 1.0, "160x120", 10), QString());
        QCOMPARE(make_clip(c_path, 1.0, "160x120", 10), QString());
        const qint64 b = QFileInfo(b_path).size(), c = QFileInfo(c_path).size();
        window.open_paths({b_path, c_path});
        // The label speaks of the queue, not of the single video loaded before it.
        const QString sizes = QString::number(static_cast<double>(b + c) / 1048576.0, 'f', 1);
        QTRY_VERIFY2(log_messages(window).filter("Queued").size() == 1, qPrintable(log_messages(window).join("\n")));
        QTRY_COMPARE(window.file_label->text(), QString("2 videos, %1 MB").arg(sizes));
        window.compress_btn->click();
        // The single video's lines are gone as the queue starts.
        QCOMPARE(window.compress_status->text(), QString());
        QCOMPARE(window.upload_status->text(), QString());
        QVERIFY(window.upload_progress->isHidden());
        QCOMPARE(window.file_label->text(), QString("2 videos, %1 MB").arg(sizes));
        QTRY_VERIFY_WITH_TIMEOUT(log_messages(window).filter("Queue finished").size() == 1, run_limit_ms);
    } else if (state == "retry") {
        receiver_->statuses = {503};
        compress(video("trip.mp4", qint64(200) * 1024));
        window.start_upload();
        // The wait alone: neither the last attempt's speed nor a time left.
        QTRY_VERIFY_WITH_TIMEOUT(window.upload_progress->format().startsWith("Retrying in"), run_limit_ms);
        QVERIFY2(QRegularExpression(QString::fromUtf8("^Retrying in \\d+ s…$"))
                     .match(window.upload_progress->format())
                     .hasMatch(),
                 qPrintable(window.upload_progress->format()));
        QVERIFY(watcher_->wait_for_boxes(2, run_limit_ms));
        QCOMPARE(receiver_->requests.size(), 2);
    } else if (state == "fit before" || state == "fit refused") {
        window.load_file(video("long.mp4", qint64(2) * 1048576));
        const QString size_line = "Selected: long.mp4\nSize: 2.00 MB → ";
        if (state == "fit before") {
            QTRY_COMPARE(window.file_label->text(), size_line + "Target: under " + limit + " MB");
            return;
        }
        // The planner's answer, once the probe has read the source off the GUI thread.
        const QRegularExpression refused("^Cannot fit under " + QRegularExpression::escape(limit) +
                                         " MB \\(needs at least ([0-9.]+) MB\\)$");
        QTRY_VERIFY2(refused.match(window.file_label->text().mid(size_line.size())).hasMatch(),
                     qPrintable(window.file_label->text()));
        const QString minimum = refused.match(window.file_label->text().mid(size_line.size())).captured(1);
        window.start_compression();
        QVERIFY(watcher_->wait_for_boxes(1, run_limit_ms));
        const ModalWatcher::Box box = watcher_->boxes.first();
        QCOMPARE(box.title, QString("Compression Error"));
        QCOMPARE(box.text, "A 60-second video cannot fit under " + limit + " MB; it needs at least " + minimum + " MB");
        QVERIFY2(box.buttons.contains("Use " + minimum + " MB"), qPrintable(box.buttons.join('|')));
        // Refused before the encode's start lines, and nothing was started.
        const QStringList log = log_messages(window);
        QVERIFY(log.contains(QString::fromUtf8("❌ Compression error: ") + box.text));
        QVERIFY2(log.filter(QString::fromUtf8("🔥 Starting")).isEmpty(), qPrintable(log.join('\n')));
        QVERIFY(!window.compression_worker);
        QCOMPARE(QFileInfo::exists(work_->filePath("long_compressed_10x.mp4")), false);
    } else if (state == "fit after") {
        compress(video("talk.mp4", qint64(9) * 1000 * 1000));
        const ModalWatcher::Box box = watcher_->boxes.constLast();
        // The limit's headline, not the ratio's scolding, and the bytes as the file has them.
        QVERIFY2(box.text.startsWith(QString::fromUtf8("✅ Fits under ") + limit + " MB\n"), qPrintable(box.text));
        QLocale grouped(QLocale::c());
        grouped.setNumberOptions(QLocale::DefaultNumberOptions);
        const qint64 bytes = QFileInfo(window.compressed_file).size();
        QVERIFY(bytes > 0);
        QVERIFY2(box.text.endsWith(QString("\n\n%1 bytes, under the limit of %2")
                                       .arg(grouped.toString(bytes), grouped.toString(qint64(8000000)))),
                 qPrintable(box.text));
        QVERIFY(!box.text.contains("Only "));
    } else if (state == "not a video") {
        // Judged by its content, not its name: skipped as any other non-video.
        const QString notes = work_->filePath("notes.mp4");
        QVERIFY(write_file(notes, "Shot list:\n1. the harbour\n2. the market\n"));
        window.start_up({notes});
        QTRY_VERIFY(log_messages(window).contains(QString::fromUtf8("⚠️ Skipped 1 file that is not a video")));
        QVERIFY(window.input_file.isEmpty());
        QCOMPARE(window.file_label->text(), QString("No file selected"));
        QVERIFY(!window.compress_btn->isEnabled());
    } else if (state == "other input") {
        compress(video("clip.mp4", qint64(200) * 1024));
        window.load_file(video("long.mp4", qint64(300) * 1024));
        const QString host = QUrl(receiver_->url()).authority();
        // Where Upload goes, beside it and in its tooltip.
        QCOMPARE(window.findChild<QLabel *>("destination_label")->text(), "To: " + host);
        QVERIFY2(window.upload_btn->toolTip().endsWith("\nTo: " + host), qPrintable(window.upload_btn->toolTip()));
        // Cancel first: nothing goes.
        window.start_upload();
        QVERIFY(watcher_->wait_for_boxes(2, run_limit_ms));
        const QString question = "long.mp4 has not been compressed. Upload clip_compressed_10x.mp4 (made from "
                                 "clip.mp4) instead?";
        QCOMPARE(watcher_->boxes[1].text, question);
        QCOMPARE(watcher_->boxes[1].buttons, QStringList({"Upload It", "Cancel"}));
        QCOMPARE(window.upload_state(), JobState::Idle);
        watcher_->answer_button = "Upload It";
        window.start_upload();
        QVERIFY(watcher_->wait_for_boxes(4, run_limit_ms));
        QCOMPARE(watcher_->boxes[2].text, question);
        QCOMPARE(watcher_->boxes[3].title, QString::fromUtf8("Upload Complete! 🎉"));
        QCOMPARE(watcher_->boxes[3].informative, QString("Sent: clip_compressed_10x.mp4 (from clip.mp4)"));
        QCOMPARE(receiver_->requests.size(), 1);
        QCOMPARE(receiver_->requests[0].parts.value(0).filename, QString("clip_compressed_10x.mp4"));
    }
}

QTEST_MAIN(TestWindowTexts)
#include "test_window_texts.moc"
