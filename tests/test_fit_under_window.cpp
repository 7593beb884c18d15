#include "app/fit_under_row.h"
#include "app/keep_row.h"
#include "app/queue_controller.h"
#include "app/video_compressor_app.h"
#include "compression/compression_worker.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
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
    void preset_sets_the_limit_and_is_remembered();
    void keep_row_belongs_to_the_loaded_video();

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
        QVERIFY2(window.file_label->text().endsWith("→ Target: under 24.5 MB"), qPrintable(window.file_label->text()));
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

    // The box's headline is the limit's, not the ratio's, and its extra line gives the bytes as the file has them.
    QVERIFY2(watcher.boxes[0].text.startsWith(QStringLiteral("✅ Fits under %1 MB\n").arg(limit_mb)),
             qPrintable(watcher.boxes[0].text));
    QLocale grouped(QLocale::c());
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    const QString line =
        QStringLiteral("%1 bytes, under the limit of %2").arg(grouped.toString(bytes), grouped.toString(limit_bytes));
    QVERIFY2(watcher.boxes[0].text.endsWith("\n\n" + line), qPrintable(watcher.boxes[0].text));
    // The log keeps the figure in MB.
    const QString mb_line = QStringLiteral("%1.%2 MB, under the %3 MB limit")
                                .arg(bytes / 1000000)
                                .arg(bytes / 10000 % 100, 2, 10, QLatin1Char('0'))
                                .arg(QString::number(limit_mb));
    QVERIFY2(window.log_text->toPlainText().contains(mb_line), qPrintable(window.log_text->toPlainText()));
    // The worker's temporary files go as its thread ends, which may be just after the box.
    QTRY_VERIFY2(entries(dir) == QStringList({"clip.mp4", QFileInfo(output).fileName()}),
                 qPrintable(entries(dir).join(' ')));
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
    // The box's own button sets the part to keep.
    watcher.answer_button = "Keep That Part";
    window.fit_under_check->setChecked(true);
    window.fit_under_spin->setValue(1.0);
    window.load_file(clip);
    window.start_compression();
    QVERIFY(watcher.wait_for_boxes(1, 60000));
    QCOMPARE(watcher.boxes[0].title, "Compression Error");
    QVERIFY2(watcher.boxes[0].text.startsWith("A 62-minute video cannot fit under 1 MB; it needs at least "),
             qPrintable(watcher.boxes[0].text));
    // Refused from the probe before any encode started.
    QVERIFY(!window.compression_worker);
    QVERIFY(window.log_text->toPlainText().indexOf(QString::fromUtf8("🔥 Starting")) < 0);
    QCOMPARE(entries(dir), QStringList({"long.mp4"}));
    QVERIFY(!window.compress_progress->isVisible());

    // The way out: the part from the start that fits, or the least limit, named as the refusal rounds it.
    const QRegularExpressionMatch keep =
        QRegularExpression(QString::fromUtf8("^…or keep the first (\\d+):(\\d\\d) — Keep that part\\?$"))
            .match(watcher.boxes[0].informative);
    QVERIFY2(keep.hasMatch(), qPrintable(watcher.boxes[0].informative));
    const int longest = keep.captured(1).toInt() * 60 + keep.captured(2).toInt();
    QVERIFY(longest > 0 && longest < 3720);
    const QString minimum = watcher.boxes[0].text.section(' ', -2, -2);
    QVERIFY2(watcher.boxes[0].buttons.contains("Keep That Part"), qPrintable(watcher.boxes[0].buttons.join('|')));
    QVERIFY2(watcher.boxes[0].buttons.contains("Use " + minimum + " MB"),
             qPrintable(watcher.boxes[0].buttons.join('|')));
    QVERIFY(window.log_text->toPlainText().contains(watcher.boxes[0].informative));
    FitUnderRow *row = window.findChild<FitUnderRow *>("fit_under_row");
    QVERIFY(row);
    QTRY_COMPARE(row->trim().to, static_cast<double>(longest));
    QCOMPARE(row->trim().from, 0.0);

    // Refused again without the part; the other button takes the least limit.
    row->keep_row->keep_check->setChecked(false);
    watcher.answer_button = "Use " + minimum + " MB";
    window.start_compression();
    QVERIFY(watcher.wait_for_boxes(2, 60000));
    QCOMPARE(watcher.boxes[1].text, watcher.boxes[0].text);
    QTRY_COMPARE(window.fit_under_spin->value(), minimum.toDouble());
    QVERIFY(window.fit_under_check->isChecked());
}

void TestFitUnderWindow::preset_sets_the_limit_and_is_remembered()
{
    {
        VideoCompressorApp window;
        QComboBox *combo = window.findChild<QComboBox *>("fit_preset_combo");
        QVERIFY(combo);
        QCOMPARE(combo->itemText(0), "For…");
        // The shipped list, each entry with its limit.
        const int discord = combo->findText("Discord (free) (10 MB)");
        QVERIFY2(discord > 0, qPrintable(combo->itemText(1)));
        QVERIFY(!window.fit_under_check->isChecked());
        combo->setCurrentIndex(discord);
        Q_EMIT combo->activated(discord);
        QVERIFY(window.fit_under_check->isChecked());
        QCOMPARE(window.fit_under_spin->value(), 10.0);
        // The spin box writes its point as the window's other figures do, in any language.
        QCOMPARE(window.fit_under_spin->locale().decimalPoint(), QLocale::c().decimalPoint());
    }
    {
        VideoCompressorApp again;
        QComboBox *combo = again.findChild<QComboBox *>("fit_preset_combo");
        QCOMPARE(combo->currentText(), "Discord (free) (10 MB)");
        QVERIFY(again.fit_under_check->isChecked());
        // A limit typed by hand is no longer the preset.
        again.fit_under_spin->setValue(9.5);
        QCOMPARE(combo->currentIndex(), 0);
    }
    VideoCompressorApp third;
    QCOMPARE(third.findChild<QComboBox *>("fit_preset_combo")->currentIndex(), 0);
    QCOMPARE(third.fit_under_spin->value(), 9.5);
}

void TestFitUnderWindow::keep_row_belongs_to_the_loaded_video()
{
    QStringList videos;
    for (const char *name : {"a.mov", "b.mov", "c.mov"}) {
        videos << QDir(work()).filePath(name);
        // An MP4's first bytes: videos are told by content.
        QVERIFY(write_file(videos.constLast(),
                           QByteArray("\0\0\0\030ftypisom\0\0\002\0isommp41", 24) + QByteArray(1000, 'v')));
    }
    VideoCompressorApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    KeepRow *keep = window.findChild<KeepRow *>("keep_row");
    QVERIFY(keep);
    QVERIFY(!keep->isVisible()); // nothing to take a part of

    window.load_file(videos[0]);
    QVERIFY(keep->isVisible());
    // Its room is there at once: nothing above or below it is drawn over.
    const auto in_window = [&window](const QWidget *w) { return QRect(w->mapTo(&window, QPoint()), w->size()); };
    for (const QWidget *neighbour :
         {static_cast<QWidget *>(window.file_label), static_cast<QWidget *>(window.compress_btn),
          static_cast<QWidget *>(window.compress_progress)})
        QVERIFY2(!in_window(keep).intersects(in_window(neighbour)), qPrintable(neighbour->objectName()));
    keep->set_trim(1.0, 2.0);
    QCOMPARE(keep->trim().to, 2.0);
    window.load_file(videos[0]); // the same video again keeps its part
    QCOMPARE(keep->trim().to, 2.0);
    window.load_file(videos[1]);
    QVERIFY(!keep->keep_check->isChecked());
    QVERIFY(keep->keep_to_edit->text().isEmpty());

    // A queue's videos are not cut to the loaded one's part.
    keep->set_trim(1.0, 2.0);
    window.queue()->take_in({videos[1], videos[2]});
    QVERIFY(window.findChild<QWidget *>("queue_panel")->isVisible());
    QVERIFY(!keep->isVisible());
    QVERIFY(!keep->trim().is_set());
}

QTEST_MAIN(TestFitUnderWindow)
#include "test_fit_under_window.moc"
