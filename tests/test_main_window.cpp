#include "app/video_compressor_app.h"
#include "support/test_env.h"

#include <QAbstractItemView>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

namespace {
QStringList log_lines(const VideoCompressorApp &window)
{
    return window.log_text->toPlainText().split('\n');
}

// The message part of a log line, after "[HH:MM:SS] ".
QString message_of(const QString &line)
{
    return line.mid(11);
}

// Sparse past an MP4's first bytes, which are what tells a video.
QString sparse_file(const QTemporaryDir &dir, const QString &name, qint64 size)
{
    const QByteArray head("\0\0\0\030ftypisom\0\0\002\0isommp41", 24);
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size() || !file.resize(size))
        return QString();
    return file.fileName();
}

void drop_urls(VideoCompressorApp &window, const QList<QUrl> &urls)
{
    QMimeData mime;
    mime.setUrls(urls);
    // A drop goes to the widget that accepted the drag's enter event.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.drop_zone, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.drop_zone, &drop);
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void window_as_built();
    void saved_level_is_shown_data();
    void saved_level_is_shown();
    void load_file_data();
    void load_file();
    void load_file_missing_path_changes_nothing();
    void drop_of_several_queues_them();
    void drop_of_non_local_url_reports_missing_file();
    void only_drop_zone_takes_url_drags();
    void drop_zone_frame_drawn_once();
    void nothing_overlaps_while_jobs_run();
    void outside_text_stays_plain_data();
    void outside_text_stays_plain();
};

void TestMainWindow::window_as_built()
{
    TemporaryHome home;
    VideoCompressorApp window;
    QCOMPARE(window.windowTitle(), QString("Vantor Video Compressor & Uploader"));
    QCOMPARE(window.minimumSize(), QSize(650, 550));

    for (const char *name : {"drop_zone", "select_btn", "file_label", "preset_label", "compress_progress",
                             "upload_progress", "compress_status", "upload_status", "compress_btn", "upload_btn",
                             "settings_btn", "log_text", "compress_cancel_btn", "upload_cancel_btn"})
        QVERIFY2(window.findChild<QWidget *>(name), name);

    const auto texts = [&] {
        QStringList all;
        const QList<QLabel *> labels = window.findChildren<QLabel *>();
        for (const QLabel *label : labels)
            all << label->text();
        return all;
    }();
    for (const char *text :
         {"Vantor Video Compressor", "Extreme compression: 10-20x smaller files (quality will be reduced)",
          "📹 Drag & Drop Video Here\nor", "Compression Progress:", "Upload Progress:", "Activity Log:",
          "No file selected", "⚙️ Compression Level: Fast"})
        QVERIFY2(texts.contains(QString::fromUtf8(text)), text);

    QCOMPARE(window.select_btn->text(), QString("Select Video File"));
    QCOMPARE(window.compress_btn->text(), QString("🔥 COMPRESS (10x+)"));
    QCOMPARE(window.upload_btn->text(), QString("☁️ Upload to Server"));
    QCOMPARE(window.settings_btn->text(), QString("⚙️ Settings (Change Compression Level)"));
    QVERIFY(!window.compress_btn->isEnabled());
    QVERIFY(!window.upload_btn->isEnabled());
    QVERIFY(window.settings_btn->isEnabled());
    QVERIFY(window.compress_progress->isHidden());
    QVERIFY(window.upload_progress->isHidden());
    QVERIFY(window.compress_cancel_btn->isHidden());
    QVERIFY(window.upload_cancel_btn->isHidden());
    QCOMPARE(window.compress_cancel_btn->text(), QString("Cancel"));
    QCOMPARE(window.compress_progress->maximum(), 100);
    QCOMPARE(window.compress_status->text(), QString());
    QVERIFY(window.log_text->isReadOnly());
    QCOMPARE(window.log_text->maximumHeight(), QWIDGETSIZE_MAX); // it takes the spare height
    QVERIFY(window.input_file.isEmpty());
    QVERIFY(window.compressed_file.isEmpty());
    QVERIFY(!window.compression_worker);
    QVERIFY(!window.upload_worker);

    const QStringList lines = log_lines(window);
    QCOMPARE(lines.size(), 3);
    static const QRegularExpression stamp("^\\[([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d\\] ");
    for (const QString &line : lines)
        QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
    QCOMPARE(message_of(lines[0]), QString("✅ VANTOR Compressor started - TRUE 10x+ compression mode!"));
    QCOMPARE(message_of(lines[1]), QString("⚙️ Current level: Fast"));
    QCOMPARE(message_of(lines[2]),
             QString("⚠️ WARNING: Quality will be significantly reduced for maximum compression"));

    // The default level stays in memory; nothing is written at start-up.
    QCOMPARE(window.settings.value("compression_preset"), QString("fast"));
    QVERIFY(!QFile::exists(home.settings_path()));
}

void TestMainWindow::saved_level_is_shown_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("display");
    QTest::newRow("no file") << QByteArray() << "Fast";
    QTest::newRow("saved level") << QByteArray("{\"compression_preset\": \"ultra_fast\"}") << "Ultra Fast";
    QTest::newRow("top-level array") << QByteArray("[1, 2]") << "Fast";
    QTest::newRow("top-level number") << QByteArray("7") << "Fast";
    QTest::newRow("invalid JSON") << QByteArray("{\"compression_preset\": \"extreme\"") << "Fast";
    QTest::newRow("number as level") << QByteArray("{\"compression_preset\": 3}") << "Fast";
    QTest::newRow("unknown key") << QByteArray("{\"compression_preset\": \"turbo_max\"}") << "Turbo Max";
}

void TestMainWindow::saved_level_is_shown()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, display);
    TemporaryHome home;
    if (!file.isEmpty())
        QVERIFY(write_file(home.settings_path(), file));
    VideoCompressorApp window;
    QCOMPARE(window.preset_label->text(), "⚙️ Compression Level: " + display);
    QCOMPARE(message_of(log_lines(window).at(1)), "⚙️ Current level: " + display);
}

void TestMainWindow::load_file_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<qint64>("bytes"); // -1: a directory
    QTest::addColumn<QString>("size_text");
    QTest::addColumn<QString>("estimate_text");
    QTest::addColumn<int>("ratio");

    QTest::newRow("100 MiB at fast") << "fast" << qint64(100) * 1048576 << "100.00"
                                     << "10.00" << 10;
    QTest::newRow("100 MiB at extreme") << "extreme" << qint64(100) * 1048576 << "100.00"
                                        << "5.88" << 17;
    QTest::newRow("rounding at balanced") << "balanced" << qint64(1048576) * 3 / 2 << "1.50"
                                          << "0.19" << 8;
    QTest::newRow("zero bytes") << "ultra_fast" << qint64(0) << "0.00"
                                << "0.00" << 12;
    QTest::newRow("unknown level uses 10") << "turbo" << qint64(5) * 1048576 << "5.00"
                                           << "0.50" << 10;
    QTest::newRow("directory") << "fast" << qint64(-1) << QString() << QString() << 10;
}

void TestMainWindow::load_file()
{
    QFETCH(QString, level);
    QFETCH(qint64, bytes);
    QFETCH(QString, size_text);
    QFETCH(QString, estimate_text);
    QFETCH(int, ratio);

    TemporaryHome home;
    QVERIFY(write_file(home.settings_path(), "{\"compression_preset\": \"" + level.toUtf8() + "\"}"));
    QTemporaryDir dir;
    QString path;
    if (bytes < 0) {
        path = dir.filePath("a folder");
        QVERIFY(QDir().mkdir(path));
        // A directory's size is whatever the file system reports for it.
        const double mb = static_cast<double>(QFileInfo(path).size()) / 1048576.0;
        size_text = QString::number(mb, 'f', 2);
        estimate_text = QString::number(mb / ratio, 'f', 2);
    } else {
        path = sparse_file(dir, "clip.mp4", bytes);
        QVERIFY(!path.isEmpty());
    }
    const QString name = QFileInfo(path).fileName();

    VideoCompressorApp window;
    window.load_file(path);

    QCOMPARE(window.input_file, path);
    QCOMPARE(window.file_label->text(), QString("Selected: %1\nSize: %2 MB → Estimated: ~%3 MB (%4x compression)")
                                            .arg(name, size_text, estimate_text)
                                            .arg(ratio));
    QVERIFY(window.compress_btn->isEnabled());
    QVERIFY(!window.upload_btn->isEnabled());
    QVERIFY(window.compress_progress->isHidden());
    const QStringList lines = log_lines(window);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(message_of(lines[3]), QString("📁 Loaded: %1 (%2 MB)").arg(name, size_text));
    QCOMPARE(message_of(lines[4]), QString("📊 Target: ~%1 MB (%2x compression)").arg(estimate_text).arg(ratio));
}

void TestMainWindow::load_file_missing_path_changes_nothing()
{
    TemporaryHome home;
    QTemporaryDir dir;
    const QString real = sparse_file(dir, "real.mp4", 1024);
    VideoCompressorApp window;
    window.load_file(real);
    const QString label = window.file_label->text();

    window.load_file(dir.filePath("gone.mp4"));
    QCOMPARE(window.input_file, real);
    QCOMPARE(window.file_label->text(), label);
    QCOMPARE(message_of(log_lines(window).constLast()), QString("❌ Error: File does not exist"));
}

void TestMainWindow::drop_of_several_queues_them()
{
    TemporaryHome home;
    QTemporaryDir dir;
    const QString first = sparse_file(dir, "first.mp4", qint64(2) * 1048576);
    const QString second = sparse_file(dir, "second.mp4", 1048576);
    const QString notes = dir.filePath("notes.txt");
    QVERIFY(write_file(notes, "not a video\n"));
    VideoCompressorApp window;
    auto *queue_view = window.findChild<QAbstractItemView *>("queue_view");
    QVERIFY(queue_view);
    QVERIFY(!queue_view->isVisibleTo(&window));
    drop_urls(window, {QUrl::fromLocalFile(first), QUrl::fromLocalFile(notes), QUrl::fromLocalFile(second)});
    // Queued, not loaded one by one: the single-file fields stay as they were.
    QVERIFY(window.input_file.isEmpty());
    QVERIFY(queue_view->isVisibleTo(&window));
    QCOMPARE(queue_view->model()->rowCount(), 2);
    // Name, size and state, each in its column.
    const QAbstractItemModel *rows = queue_view->model();
    QCOMPARE(rows->columnCount(), 3);
    const QStringList first_row{rows->index(0, 0).data().toString(), rows->index(0, 1).data().toString(),
                                rows->index(0, 2).data().toString()};
    QCOMPARE(first_row, (QStringList{"first.mp4", "2.00 MB", "waiting"}));
    QCOMPARE(rows->index(1, 0).data().toString(), QString("second.mp4"));
    QCOMPARE(rows->index(1, 2).data().toString(), QString("waiting"));
    QVERIFY(window.compress_btn->isEnabled());
    const QStringList lines = log_lines(window);
    QCOMPARE(lines.size(), 5);
    QCOMPARE(message_of(lines[3]), QString("⚠️ Skipped 1 file that is not a video"));
    QCOMPARE(message_of(lines[4]), QString("📁 Queued 2 videos (3.00 MB)"));
    QCOMPARE(window.findChild<QLabel *>("queue_status")->text(), QString("0 of 2"));
}

void TestMainWindow::drop_of_non_local_url_reports_missing_file()
{
    TemporaryHome home;
    VideoCompressorApp window;
    drop_urls(window, {QUrl("https://example.com/clip.mp4")});
    QVERIFY(window.input_file.isEmpty());
    QVERIFY(!window.compress_btn->isEnabled());
    QCOMPARE(message_of(log_lines(window).constLast()), QString("❌ Error: File does not exist"));
}

void TestMainWindow::only_drop_zone_takes_url_drags()
{
    TemporaryHome home;
    VideoCompressorApp window;
    QVERIFY(window.drop_zone->acceptDrops());
    QVERIFY(!window.acceptDrops());
    QVERIFY(!window.centralWidget()->acceptDrops());

    QMimeData urls;
    urls.setUrls({QUrl::fromLocalFile("/tmp/a.mp4")});
    QDragEnterEvent with_urls(QPoint(5, 5), Qt::CopyAction, &urls, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.drop_zone, &with_urls);
    QVERIFY(with_urls.isAccepted());

    QMimeData text;
    text.setText("/tmp/a.mp4");
    QDragEnterEvent with_text(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.drop_zone, &with_text);
    QVERIFY(!with_text.isAccepted());
}

void TestMainWindow::drop_zone_frame_drawn_once()
{
    TemporaryHome home;
    VideoCompressorApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLabel *inner = window.drop_zone->findChild<QLabel *>();
    QVERIFY(inner);
    // The zone's dashed orange border, drawn again around the label, would show on the label's edge.
    const QImage image = inner->grab().toImage();
    int orange = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool edge = x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2;
            const QColor c = image.pixelColor(x, y);
            orange += edge && c.red() > 200 && c.green() > 60 && c.green() < 120 && c.blue() < 80;
        }
    }
    QCOMPARE(orange, 0);
    // The zone itself keeps its frame.
    const QImage zone = window.drop_zone->grab().toImage();
    const QColor corner_edge = zone.pixelColor(zone.width() / 2, 0);
    QVERIFY2(corner_edge.red() > 200 && corner_edge.blue() < 80, qPrintable(corner_edge.name()));
}

void TestMainWindow::nothing_overlaps_while_jobs_run()
{
    TemporaryHome home;
    VideoCompressorApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize opened = window.size();
    // Everything both jobs show at once, at the size the window opened with.
    for (QWidget *w :
         {static_cast<QWidget *>(window.compress_progress), static_cast<QWidget *>(window.upload_progress),
          static_cast<QWidget *>(window.compress_cancel_btn), static_cast<QWidget *>(window.upload_cancel_btn)})
        w->show();
    window.compress_status->setText("Compressing... 50%");
    window.upload_status->setText("Uploading... 50%");
    window.file_label->setText("Selected: clip.mp4\nSize: 100.00 MB → Estimated: ~10.00 MB (10x compression)");
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(window.size(), opened);

    QVector<QPair<QString, QRect>> placed;
    const QList<QWidget *> children =
        window.centralWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : children) {
        if (w->isVisible())
            placed.append({w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName(), w->geometry()});
    }
    QVERIFY(placed.size() >= 15);
    for (int i = 0; i < placed.size(); ++i) {
        for (int j = i + 1; j < placed.size(); ++j)
            QVERIFY2(!placed[i].second.intersects(placed[j].second),
                     qPrintable(placed[i].first + " overlaps " + placed[j].first));
    }
}

void TestMainWindow::outside_text_stays_plain_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("markup") << "<b>clip<br>.mp4";
    QTest::newRow("ampersand") << "a & b.mp4";
    QTest::newRow("entity") << "x &amp; y.mp4";
    QTest::newRow("image") << "<img src=x onerror=alert(1)>.mp4";
}

void TestMainWindow::outside_text_stays_plain()
{
    QFETCH(QString, name);
    TemporaryHome home;
    QTemporaryDir dir;
    const QString path = sparse_file(dir, name, 1048576);
    QVERIFY(!path.isEmpty());
    VideoCompressorApp window;
    window.load_file(path);

    QCOMPARE(window.file_label->textFormat(), Qt::PlainText);
    QVERIFY(window.file_label->text().startsWith("Selected: " + name + "\n"));
    QCOMPARE(message_of(log_lines(window).at(3)), "📁 Loaded: " + name + " (1.00 MB)");
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
