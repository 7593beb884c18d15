#include "app/fit_under_row.h"
#include "app/video_compressor_app.h"
#include "compression/compression_worker.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

namespace {
// Everything a directory holds, hidden entries included.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QStringList stream_codecs(const QString &path)
{
    return run_ffprobe({"-v", "error", "-show_entries", "stream=codec_name", "-of", "csv=p=0", path})
        .split('\n', Qt::SkipEmptyParts);
}
} // namespace

class TestFitUnderWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void row_is_remembered_in_its_own_file();
    void result_fits_the_limit_data();
    void result_fits_the_limit();
    void refusal_writes_nothing();

private:
    QString work() const { return work_->path(); }
    QScopedPointer<QTemporaryDir> work_;
    QScopedPointer<TemporaryHome> home_;
};

void TestFitUnderWindow::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    qunsetenv("XDG_CONFIG_HOME"); // the config folder follows HOME
}

void TestFitUnderWindow::init()
{
    work_.reset(new QTemporaryDir);
    QVERIFY(work_->isValid());
    QVERIFY(QDir::setCurrent(work()));
    home_.reset(new TemporaryHome);
}

void TestFitUnderWindow::cleanup()
{
    QDir::setCurrent(QDir::tempPath());
    home_.reset();
    work_.reset();
}

void TestFitUnderWindow::row_is_remembered_in_its_own_file()
{
    const QByteArray settings_before = read_file(home_->settings_path());
    {
        VideoCompressorApp window;
        QVERIFY(!window.fit_under_check->isChecked()); // off until the user turns it on
        QVERIFY(!window.fit_under_spin->isEnabled());
        QCOMPARE(window.fit_under_spin->suffix(), " MB");
        QCOMPARE(window.fit_under_spin->decimals(), 1);
        QCOMPARE(window.fit_under_spin->minimum(), 0.1);
        QCOMPARE(window.fit_under_spin->maximum(), 100000.0);
        QVERIFY(window.fit_under_spin->toolTip().contains("1,000,000 bytes"));
        QCOMPARE(window.findChild<QCheckBox *>("fit_under_check"), window.fit_under_check);

        const QString clip = QDir(work()).filePath("clip.mp4");
        QCOMPARE(make_clip(clip, 1, "320x240"), QString());
        window.load_file(clip);
        QVERIFY(window.file_label->text().contains("→ Estimated: ~"));
        window.fit_under_check->setChecked(true);
        QVERIFY(window.fit_under_spin->isEnabled());
        window.fit_under_spin->setValue(24.5);
        QVERIFY2(window.file_label->text().endsWith("→ Fits under 24.5 MB"), qPrintable(window.file_label->text()));
    }
    QVERIFY(QFileInfo::exists(FitUnderRow::config_path()));
    QVERIFY(FitUnderRow::config_path().startsWith(home_->path()));
    // The settings file keeps exactly what it had.
    QCOMPARE(read_file(home_->settings_path()), settings_before);

    VideoCompressorApp again;
    QVERIFY(again.fit_under_check->isChecked());
    QVERIFY(again.fit_under_spin->isEnabled());
    QCOMPARE(again.fit_under_spin->value(), 24.5);
}

void TestFitUnderWindow::result_fits_the_limit_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("size");
    QTest::addColumn<bool>("audio");
    QTest::addColumn<double>("limit_mb");

    // Where the first pass is likeliest to overshoot.
    QTest::newRow("3 s 720p under 1 MB") << 3.0 << "1280x720" << true << 1.0;
    QTest::newRow("8 s 1080p under 2 MB") << 8.0 << "1920x1080" << true << 2.0;
    QTest::newRow("20 s 640x480 without audio under 3 MB") << 20.0 << "640x480" << false << 3.0;
    QTest::newRow("12 s 854x480 under 0.5 MB") << 12.0 << "854x480" << true << 0.5;
    // The source's own rate caps the result far below the limit.
    QTest::newRow("4 s 320x240 under 50 MB") << 4.0 << "320x240" << true << 50.0;
}

void TestFitUnderWindow::result_fits_the_limit()
{
    QFETCH(double, seconds);
    QFETCH(QString, size);
    QFETCH(bool, audio);
    QFETCH(double, limit_mb);

    const QString dir = QDir(work()).filePath("videos");
    QVERIFY(QDir().mkpath(dir));
    const QString clip = QDir(dir).filePath("clip.mp4");
    QCOMPARE(make_clip(clip, seconds, size, 30, audio), QString());

    VideoCompressorApp window;
    ModalWatcher watcher;
    window.fit_under_check->setChecked(true);
    window.fit_under_spin->setValue(limit_mb);
    window.load_file(clip);
    window.start_compression();
    QVERIFY(watcher.wait_for_boxes(1, 240000));
    QVERIFY2(watcher.boxes[0].title == "Compression Complete!", qPrintable(watcher.boxes[0].text));

    const QString output = window.compressed_file;
    const qint64 bytes = QFileInfo(output).size();
    const qint64 limit_bytes = static_cast<qint64>(limit_mb * 1000000.0);
    QVERIFY2(bytes > 0 && bytes < limit_bytes, qPrintable(QString::number(bytes)));
    QCOMPARE(stream_codecs(output), audio ? QStringList({"h264", "aac"}) : QStringList({"h264"}));
    const FitPlan &plan = window.compression_worker->fit_plan;
    if (!plan.source_capped && !plan.source_fits)
        QVERIFY2(bytes >= 0.8 * limit_bytes, qPrintable(QString::number(bytes)));
    else
        QVERIFY(bytes <= QFileInfo(clip).size()); // never larger than the source

    // The box's extra line gives the size against the limit, as the file has it.
    const QString line = QStringLiteral("%1.%2 MB, under the %3 MB limit")
                             .arg(bytes / 1000000)
                             .arg(bytes / 10000 % 100, 2, 10, QLatin1Char('0'))
                             .arg(QString::number(limit_mb));
    QVERIFY2(watcher.boxes[0].text.endsWith("\n\n" + line), qPrintable(watcher.boxes[0].text));
    QCOMPARE(entries(dir), QStringList({"clip.mp4", QFileInfo(output).fileName()}));
}

void TestFitUnderWindow::refusal_writes_nothing()
{
    // 62 minutes of a tiny picture: larger than 1 MB, and far too long for it.
    const QString dir = QDir(work()).filePath("videos");
    QVERIFY(QDir().mkpath(dir));
    const QString clip = QDir(dir).filePath("long.mp4");
    QCOMPARE(run_ffmpeg({"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=96x64:rate=2,noise=alls=40:allf=t", "-t",
                         "3720", "-c:v", "libx264", "-preset", "ultrafast", "-crf", "30", "-y", clip}),
             QString());
    QVERIFY(QFileInfo(clip).size() > 1000000);

    VideoCompressorApp window;
    ModalWatcher watcher;
    window.fit_under_check->setChecked(true);
    window.fit_under_spin->setValue(1.0);
    window.load_file(clip);
    window.start_compression();
    QVERIFY(watcher.wait_for_boxes(1, 60000));
    QCOMPARE(watcher.boxes[0].title, "Compression Error");
    QVERIFY2(watcher.boxes[0].text.startsWith("A 62-minute video cannot fit under 1 MB; it needs at least "),
             qPrintable(watcher.boxes[0].text));
    QVERIFY(!window.compression_worker->fit_plan.possible);
    QCOMPARE(entries(dir), QStringList({"long.mp4"}));
    QVERIFY(!window.compress_progress->isVisible());
}

QTEST_MAIN(TestFitUnderWindow)
#include "test_fit_under_window.moc"
