#include "app/opening_size.h"
#include "app/queue_controller.h"
#include "app/video_compressor_app.h"
#include "compression/compression_worker.h"
#include "support/fake_ffmpeg.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
QString name_of(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Everything a busy window shows at once: both bars with their Cancel buttons,
// status texts (of two lines when `long_statuses`) and a loaded file's two lines.
void show_everything(VideoCompressorApp &window, bool long_statuses)
{
    for (QWidget *w :
         {static_cast<QWidget *>(window.compress_progress), static_cast<QWidget *>(window.upload_progress),
          static_cast<QWidget *>(window.compress_cancel_btn), static_cast<QWidget *>(window.upload_cancel_btn)})
        w->show();
    if (long_statuses) {
        window.compress_status->setText(
            QString::fromUtf8("✅ Complete! 100.00 MB → 10.00 MB (10.0x smaller, 90.0% reduction)\n"
                              "🎯 Quality: SSIM 0.912 (good), PSNR 31.2 dB"));
        window.upload_status->setText(QString::fromUtf8("❌ Error: Upload error: Couldn't connect to server\n"
                                                        "🌐 Check the address in Settings"));
    } else {
        window.compress_status->setText(QString::fromUtf8("✅ Complete! 100.00 MB → 10.00 MB"));
        window.upload_status->setText(QString::fromUtf8("Uploading... 50% · 1.2 MB/s · 0:42 left"));
    }
    window.file_label->setText(
        QString::fromUtf8("Selected: holiday_2026.mp4\nSize: 100.00 MB → Estimated: ~10.00 MB (10x compression)"));
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents(); // the window's minimum follows its content a turn later
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Where every visible widget under the central widget is, in the window's coordinates.
QMap<QString, QRect> placements(const VideoCompressorApp &window)
{
    QMap<QString, QRect> placed;
    const QList<QWidget *> all = window.centralWidget()->findChildren<QWidget *>();
    for (const QWidget *w : all) {
        if (w->isVisibleTo(&window) && !w->objectName().startsWith("qt_"))
            placed.insert(name_of(w) + "@" + QString::number(reinterpret_cast<quintptr>(w), 16),
                          QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
    }
    return placed;
}
} // namespace

// The window at its minimum, opening and large sizes: nothing drawn over anything,
// nothing squeezed below what it needs, nothing moving when a job starts.
class TestWindowLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void nothing_overlaps_data();
    void nothing_overlaps();
    void opening_size_data();
    void opening_size();
    void opens_within_the_screen();
    void log_takes_spare_height();
    void starting_a_job_moves_nothing();

private:
    QString start_dir_;
    std::unique_ptr<QTemporaryDir> work_;
    std::unique_ptr<TemporaryHome> home_;
};

void TestWindowLayout::initTestCase()
{
    start_dir_ = QDir::currentPath();
    QApplication::setQuitOnLastWindowClosed(false);
    // Run over a second font set (a private fontconfig file): it must really be the one in use.
    const QString expected_font = qEnvironmentVariable("VANTOR_EXPECT_FONT");
    if (!expected_font.isEmpty()) {
        // (with the foundry after it when fontconfig knows two faces of that name)
        const QString family = QFontInfo(QApplication::font()).family();
        QVERIFY2(family.startsWith(expected_font), qPrintable(family));
        QFont arial(QStringLiteral("Arial"));
        QVERIFY2(QFontInfo(arial).family() != QLatin1String("DejaVu Sans"), qPrintable(QFontInfo(arial).family()));
    }
    Q_INIT_RESOURCE(vantor_translations);
}

void TestWindowLayout::init()
{
    work_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_->isValid());
    QVERIFY2(!work_->path().contains("ffmpeg"), "the ffprobe path is derived by replacing \"ffmpeg\"");
    QVERIFY(QDir::setCurrent(work_->path()));
    home_ = std::make_unique<TemporaryHome>();
}

void TestWindowLayout::cleanup()
{
    home_.reset();
    QDir::setCurrent(start_dir_);
    work_.reset();
}

void TestWindowLayout::nothing_overlaps_data()
{
    QTest::addColumn<QSize>("size"); // empty: as it opens
    QTest::addColumn<bool>("queue");
    QTest::addColumn<bool>("long_statuses"); // two lines under each bar
    QTest::addColumn<QString>("language");   // empty: the English source texts
    QTest::addColumn<int>("font_points");    // 0: the platform's own font
    QTest::newRow("minimum 650x550") << QSize(650, 550) << false << false << QString() << 0;
    QTest::newRow("as it opens") << QSize() << false << false << QString() << 0;
    QTest::newRow("wide and short") << QSize(1200, 550) << false << true << QString() << 0;
    // Translations run longer than the English; at the minimum size nothing may be cut off or overlap.
    for (const char *language : {"", "de", "fr", "es", "pt_BR", "ru", "zh_CN", "ja"}) {
        const QString name = *language ? QString::fromLatin1(language) : QStringLiteral("en");
        for (const bool queue : {false, true}) {
            for (const bool long_statuses : {false, true}) {
                QTest::addRow("minimum, %s%s%s", qPrintable(name), queue ? ", with a queue" : "",
                              long_statuses ? ", two-line statuses" : "")
                    << QSize(650, 550) << queue << long_statuses << QString::fromLatin1(language) << 0;
            }
        }
    }
    // A large system font: the window grows past its minimum rather than squeezing rows.
    QTest::newRow("large font") << QSize(650, 550) << false << false << QString() << 16;
    QTest::newRow("large font, with a queue, de") << QSize(650, 550) << true << true << QString("de") << 16;
}

void TestWindowLayout::nothing_overlaps()
{
    QFETCH(QSize, size);
    QFETCH(bool, queue);
    QFETCH(bool, long_statuses);
    QFETCH(QString, language);
    QFETCH(int, font_points);
    struct FontGuard {
        QFont saved = QApplication::font();
        ~FontGuard() { QApplication::setFont(saved); }
    } font_guard;
    if (font_points > 0) {
        QFont large = QApplication::font();
        large.setPointSize(font_points);
        QApplication::setFont(large);
    }
    QTranslator translator; // leaves the application when it goes out of scope
    if (!language.isEmpty()) {
        QVERIFY(translator.load(":/i18n/vantor_" + language));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    VideoCompressorApp window;
    if (size.isValid())
        window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (queue) {
        QStringList videos;
        for (const char *name : {"one.mov", "two.mov", "three.mov"}) {
            videos << work_->filePath(name);
            // An MP4's first bytes: videos are told by content.
            QVERIFY(write_file(videos.constLast(),
                               QByteArray("\0\0\0\030ftypisom\0\0\002\0isommp41", 24) + QByteArray(1000, 'v')));
        }
        window.queue()->take_in(videos);
        QVERIFY(window.findChild<QWidget *>("queue_panel")->isVisible());
    }
    show_everything(window, long_statuses);
    // Faces other than the default set's (URW base35 with Droid, as Ghostscript brings) are taller.
    // So is Qt 5's offscreen default (12 pt), and a scaled screen rounds each row up.
    const bool other_fonts = !qEnvironmentVariableIsEmpty("VANTOR_EXPECT_FONT") ||
                             QT_VERSION < QT_VERSION_CHECK(6, 0, 0) || !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR");
    if (font_points > 0 || !language.isEmpty() || long_statuses || other_fonts) {
        // Other texts and fonts (Qt 5's offscreen default is 12 pt, a CJK font has taller lines) may
        // need more than the minimum: the window grows instead, and the checks below see nothing squeezed.
        QVERIFY2(window.width() >= size.width() && window.height() >= size.height(),
                 qPrintable(QString("%1x%2").arg(window.width()).arg(window.height())));
    } else if (queue) {
        // The queue needs more room than the minimum: the window grows, still within a 1366x768 screen.
        QVERIFY(window.height() > size.height());
        QVERIFY2(window.height() + 30 <= 728, qPrintable(QString::number(window.height())));
    } else if (size.isValid()) {
        QCOMPARE(window.size(), size);
    }

    const QList<QWidget *> all = window.centralWidget()->findChildren<QWidget *>();
    int checked = 0;
    for (const QWidget *w : all) {
        // A scroll bar is as long as its view, whatever it would like.
        if (!w->isVisibleTo(&window) || w->objectName().startsWith("qt_") ||
            w->parentWidget()->inherits("QAbstractScrollArea") || w->inherits("QScrollBar"))
            continue;
        ++checked;
        const QString name = name_of(w);
        // Inside its parent, and given the height its content needs at its width: a scrolling
        // view its least, anything else what it asks for.
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(name + " sticks out of its parent"));
        const bool scrolls = w->inherits("QAbstractScrollArea");
        const int least = scrolls ? (w->minimumHeight() > 0 ? w->minimumHeight() : w->minimumSizeHint().height())
                                  : qMax(w->minimumHeight(), w->sizeHint().height());
        const int needed = w->hasHeightForWidth() ? qMax(w->heightForWidth(w->width()), w->minimumHeight()) : least;
        QVERIFY2(w->height() >= needed,
                 qPrintable(QString("%1 has %2 px of the %3 it needs").arg(name).arg(w->height()).arg(needed)));
        if (!w->hasHeightForWidth() && w->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored) {
            const int wide = qMax(w->minimumWidth(), w->minimumSizeHint().width());
            QVERIFY2(w->width() >= wide,
                     qPrintable(QString("%1 is %2 px wide of the %3 it needs").arg(name).arg(w->width()).arg(wide)));
        }
        for (const QWidget *other : all) {
            if (other == w || other->parentWidget() != w->parentWidget() || !other->isVisibleTo(&window) ||
                other->objectName().startsWith("qt_"))
                continue;
            QVERIFY2(!w->geometry().intersects(other->geometry()), qPrintable(name + " overlaps " + name_of(other)));
        }
    }
    QVERIFY(checked >= 18);
    // Rows to read: three of the queue, four of the log.
    const int log_line = QFontMetrics(window.log_text->font()).lineSpacing();
    QVERIFY2(window.log_text->viewport()->height() >= 4 * log_line,
             qPrintable(QString("the log shows %1 px").arg(window.log_text->viewport()->height())));
    if (queue) {
        auto *view = window.findChild<QAbstractItemView *>("queue_view");
        QVERIFY(view->viewport()->height() >= 3 * view->sizeHintForRow(0));
    }
}

void TestWindowLayout::opening_size_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::newRow("1366x768 with a panel") << QSize(650, 777) << QRect(0, 0, 1366, 728);
    QTest::newRow("room to spare") << QSize(650, 600) << QRect(0, 0, 1920, 1040);
    QTest::newRow("panel on the left") << QSize(900, 700) << QRect(64, 0, 1302, 768);
    QTest::newRow("screen below the minimum") << QSize(650, 777) << QRect(0, 0, 800, 500);
    QTest::newRow("no screen known") << QSize(700, 777) << QRect();
}

void TestWindowLayout::opening_size()
{
    QFETCH(QSize, wanted);
    QFETCH(QRect, available);
    const QSize minimum(650, 550);
    const QSize size = ::opening_size(wanted, minimum, available);
    QVERIFY(size.width() >= minimum.width() && size.height() >= minimum.height());
    QVERIFY(size.width() <= qMax(wanted.width(), minimum.width()));
    QVERIFY(size.height() <= qMax(wanted.height(), minimum.height()));
    if (!available.isValid()) {
        QCOMPARE(size, wanted);
        return;
    }
    const bool room = available.height() - 48 >= minimum.height();
    if (room) {
        // With its title bar, on the screen.
        QVERIFY(size.height() + 30 <= available.height());
        QVERIFY(size.width() <= available.width());
        // And no smaller than it has to be.
        QVERIFY(size.height() == wanted.height() || size.height() >= available.height() - 48);
    } else {
        QCOMPARE(size, minimum);
    }
}

void TestWindowLayout::opens_within_the_screen()
{
    VideoCompressorApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    // At twice the scale the offscreen screen (800x600 pixels) is smaller than the window's minimum.
    if (available.height() < window.minimumHeight() + 30 || available.width() < window.minimumWidth())
        QSKIP("the screen cannot hold the window's minimum size");
    QVERIFY2(window.height() + 30 <= available.height(), qPrintable(QString::number(window.height())));
    // On a 1366x768 screen with a 40 px panel it opens at the size it prefers, title bar included.
    const QSize preferred = window.preferred_size();
    QCOMPARE(::opening_size(preferred, window.minimumSize(), QRect(0, 0, 1366, 728)), preferred);
    QVERIFY2(preferred.height() + 30 <= 728 && preferred.width() <= 1366,
             qPrintable(QString::number(preferred.height())));
}

void TestWindowLayout::log_takes_spare_height()
{
    VideoCompressorApp window;
    window.resize(650, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.height(), 900);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int log_big = window.log_text->height();
    const int settings_y = window.settings_btn->y();
    // Down to its least: 550, or more where taller fonts need it.
    window.resize(650, 550);
    QTRY_COMPARE(window.height(), qMax(550, window.minimumHeight()));
    QTRY_COMPARE(log_big - window.log_text->height(), 900 - window.height());
    QCOMPARE(window.settings_btn->y(), settings_y);
}

void TestWindowLayout::starting_a_job_moves_nothing()
{
    FakeFfmpegScript script;
    script.output = "frame=1 time=00:00:30.00 speed=1x\r";
    script.gate_path = work_->filePath("gate");
    script.output_bytes = 4096;
    QVERIFY(!write_fake_ffmpeg(work_->path(), script).isEmpty());
    QVERIFY(!write_fake_ffprobe(work_->path(), "60.000000\n").isEmpty());
    const QString input = work_->filePath("clip.mov");
    QVERIFY(write_file(input, QByteArray(100 * 1024, 'v')));

    VideoCompressorApp window;
    ModalWatcher watcher;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.load_file(input);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QMap<QString, QRect> before = placements(window);

    window.start_compression();
    QTRY_COMPARE_WITH_TIMEOUT(window.compress_status->text(), QString("Compressing... 50%"), 30000);
    QVERIFY(window.compress_progress->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QMap<QString, QRect> during = placements(window);
    // What appeared has its own room; everything that was there stays put.
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        QVERIFY2(during.value(it.key()) == it.value(), qPrintable(it.key() + " moved"));
    QVERIFY(during.size() > before.size());

    QVERIFY(write_file(script.gate_path, ""));
    QVERIFY(watcher.wait_for_boxes(1, 30000));
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QMap<QString, QRect> after = placements(window);
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + " moved after the job"));
}

QTEST_MAIN(TestWindowLayout)
#include "test_window_layout.moc"
