#include "app/video_compressor_app.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {
QString accessible_name(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

bool interactive(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QTextEdit *>(w);
}
} // namespace

// Keyboard and screen-reader use of the main window.
class TestWindowAccess : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void every_control_has_a_name();
    void drop_zone_and_log_say_what_they_are();
    void tab_order_runs_top_to_bottom();
    void shortcut_clicks_its_button_data();
    void shortcut_clicks_its_button();

private:
    std::unique_ptr<TemporaryHome> home_;
    std::unique_ptr<VideoCompressorApp> window_;
};

void TestWindowAccess::init()
{
    home_ = std::make_unique<TemporaryHome>();
    window_ = std::make_unique<VideoCompressorApp>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TestWindowAccess::cleanup()
{
    window_.reset();
    home_.reset();
}

void TestWindowAccess::every_control_has_a_name()
{
    const QList<QWidget *> all = window_->findChildren<QWidget *>();
    int checked = 0;
    for (QWidget *w : all) {
        if (!interactive(w) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A spin box's line edit and a view's scroll bars belong to their owner's name.
        if (qobject_cast<QLineEdit *>(w) && qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            continue;
        ++checked;
        QVERIFY2(!accessible_name(w).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("%1 (%2) has no accessible name")
                                .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))));
    }
    QVERIFY(checked > 0);
}

void TestWindowAccess::drop_zone_and_log_say_what_they_are()
{
    QVERIFY(accessible_name(window_->drop_zone).contains(QLatin1String("Drop"), Qt::CaseInsensitive));
    QVERIFY(!window_->drop_zone->accessibleDescription().isEmpty());
    QVERIFY(accessible_name(window_->log_text).contains(QLatin1String("log"), Qt::CaseInsensitive));
}

void TestWindowAccess::tab_order_runs_top_to_bottom()
{
    // Every job control shown, so the whole chain is visible.
    for (QWidget *w :
         {static_cast<QWidget *>(window_->compress_cancel_btn), static_cast<QWidget *>(window_->upload_cancel_btn)})
        w->show();
    QApplication::processEvents();
    QWidget *start = window_->select_btn;
    QWidget *w = start;
    int last_top = -1;
    QStringList order;
    do {
        if (w->isVisible() && w->focusPolicy() & Qt::TabFocus && w->window() == window_.get() &&
            !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            const int top = w->mapTo(window_.get(), QPoint(0, 0)).y();
            order << w->objectName();
            QVERIFY2(top + 2 >= last_top, qPrintable(QStringLiteral("%1 comes after a widget below it: %2")
                                                         .arg(w->objectName(), order.join(QLatin1String(", ")))));
            last_top = qMax(last_top, top);
        }
        w = w->nextInFocusChain();
    } while (w != start && w->window() == window_.get());
    QVERIFY(order.contains(QLatin1String("compress_btn")));
    QVERIFY(order.contains(QLatin1String("log_text")));
}

void TestWindowAccess::shortcut_clicks_its_button_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("with_file");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Ctrl+, settings") << QKeySequence(QStringLiteral("Ctrl+,")) << "settings_btn" << false << 1;
    QTest::newRow("Ctrl+Return compress") << QKeySequence(QStringLiteral("Ctrl+Return")) << "compress_btn" << true << 1;
    QTest::newRow("Ctrl+Return, nothing to compress")
        << QKeySequence(QStringLiteral("Ctrl+Return")) << "compress_btn" << false << 0;
    QTest::newRow("Ctrl+U, nothing to upload") << QKeySequence(QStringLiteral("Ctrl+U")) << "upload_btn" << false << 0;
}

void TestWindowAccess::shortcut_clicks_its_button()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, button);
    QFETCH(bool, with_file);
    QFETCH(int, clicks);
    if (with_file) {
        const QString clip = home_->path() + QStringLiteral("/clip.mp4");
        QVERIFY(write_file(clip, QByteArray(1024, 'x')));
        window_->load_file(clip);
    }
    auto *target = window_->findChild<QPushButton *>(button);
    QVERIFY(target);
    // Whatever the click opens (the settings, a box about FFmpeg) is closed again.
    ModalWatcher watcher;
    watcher.on_dialog = [](QWidget *dialog) { dialog->close(); };
    QSignalSpy clicked(target, &QPushButton::clicked);
    QTest::keySequence(window_.get(), keys);
    QTRY_COMPARE(clicked.count(), clicks);
    if (clicks == 0) {
        QTest::qWait(100); // nothing can be waited for: a click that never comes
        QCOMPARE(clicked.count(), 0);
    }
}

QTEST_MAIN(TestWindowAccess)
#include "test_window_access.moc"
