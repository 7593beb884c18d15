#include "app/video_compressor_app.h"
#include "settings/settings_dialog.h"
#include "support/test_env.h"

#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QtTest>

#include <memory>
#include <vector>

class TestWindowIcon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void window_icon_has_each_render_data();
    void window_icon_has_each_render();
    void dialogs_show_the_window_icon();
};

void TestWindowIcon::window_icon_has_each_render_data()
{
    QTest::addColumn<int>("side");
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%d px", side) << side;
}

// Each size comes from its own render of the drawing, not from scaling another one.
void TestWindowIcon::window_icon_has_each_render()
{
    QFETCH(int, side);
    TemporaryHome home;
    VideoCompressorApp window;
    const QIcon icon = window.windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY2(icon.availableSizes().contains(QSize(side, side)), "no render of this size in the resource");

    const QImage image = icon.pixmap(QSize(side, side)).toImage();
    QCOMPARE(image.size(), QSize(side, side));
    // The tile has rounded corners and a solid middle: an empty or failed render has neither.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
}

// Dialogs are created with the window as parent, and take its icon from there.
void TestWindowIcon::dialogs_show_the_window_icon()
{
    TemporaryHome home;
    VideoCompressorApp window;
    const qint64 window_icon = window.windowIcon().cacheKey();
    QVERIFY(!window.windowIcon().isNull());

    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.emplace_back(new QMessageBox(QMessageBox::Information, "title", "text", QMessageBox::Ok, &window));
    dialogs.emplace_back(new SettingsDialog(&window));
    dialogs.emplace_back(new QFileDialog(&window));
    for (const auto &dialog : dialogs) {
        QVERIFY(dialog->isWindow());
        QCOMPARE(dialog->windowIcon().cacheKey(), window_icon);
    }
}

QTEST_MAIN(TestWindowIcon)
#include "test_window_icon.moc"
