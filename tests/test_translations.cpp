#include "app/translations.h"
#include "app/video_compressor_app.h"
#include "settings/settings_dialog.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/window_log.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// Run with LANG=de_DE.UTF-8 (see CMakeLists.txt): the window speaks German, the log's
// figures keep the English format so that it can still be parsed.
class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void window_is_german();
    void standard_buttons_are_german();
    void log_sizes_still_parse();
    void compression_result_is_german_data();
    void compression_result_is_german();

private:
    // The texts of one real compression, run the first time a row asks for them.
    struct Result {
        QStringList log;
        QString status, dialog_title, dialog;
        double original_mb = 0, compressed_mb = 0;
    };
    const Result &_compressed();

    TemporaryHome home_;
    std::unique_ptr<Result> result_;
};

void TestTranslations::initTestCase()
{
    QVERIFY(install_translations(*QCoreApplication::instance()));
}

void TestTranslations::window_is_german()
{
    VideoCompressorApp window;
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Vantor Video-Kompressor & Uploader"));
    QCOMPARE(window.compress_btn->text(), QString::fromUtf8("🔥 KOMPRIMIEREN (10x+)"));
    QCOMPARE(window.upload_btn->text(), QString::fromUtf8("☁️ Auf den Server hochladen"));
    QCOMPARE(window.select_btn->text(), QString::fromUtf8("Videodatei auswählen"));
}

void TestTranslations::standard_buttons_are_german()
{
    SettingsDialog dialog;
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("button_box"));
    QVERIFY(box);
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

void TestTranslations::log_sizes_still_parse()
{
    const QString clip = home_.path() + QStringLiteral("/clip.mp4");
    const qint64 bytes = qint64(3) * 1048576 + 524288;
    QVERIFY(write_file(clip, QByteArray(bytes, 'x')));
    VideoCompressorApp window;
    window.load_file(clip);
    const QRegularExpression size(QStringLiteral("\\((\\d+\\.\\d\\d) MB\\)"));
    const QRegularExpressionMatch match = size.match(window.log_text->toPlainText());
    QVERIFY2(match.hasMatch(), qPrintable(window.log_text->toPlainText()));
    QCOMPARE(match.captured(1).toDouble(), double(bytes) / 1048576);
}

const TestTranslations::Result &TestTranslations::_compressed()
{
    if (result_)
        return *result_;
    result_ = std::make_unique<Result>();
    // ffmpeg is looked for in the working directory first: keep the build's stand-ins out of the way.
    const QString start_dir = QDir::currentPath();
    QDir().mkpath(home_.path() + QStringLiteral("/run"));
    QDir::setCurrent(home_.path() + QStringLiteral("/run"));
    const QString input = home_.path() + QStringLiteral("/run/clip.mp4");
    const QString made = make_clip(input, 2);
    if (made.isEmpty()) {
        VideoCompressorApp window;
        ModalWatcher watcher;
        window.load_file(input);
        window.start_compression();
        if (watcher.wait_for_boxes(1, 60000)) {
            result_->dialog_title = watcher.boxes[0].title;
            result_->dialog = watcher.boxes[0].text;
        }
        result_->log = log_messages(window);
        result_->status = window.compress_status->text();
        result_->original_mb = double(QFileInfo(input).size()) / 1048576;
        result_->compressed_mb = double(QFileInfo(window.compressed_file).size()) / 1048576;
    } else {
        qWarning("%s", qPrintable(made));
    }
    QDir::setCurrent(start_dir);
    return *result_;
}

void TestTranslations::compression_result_is_german_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("german"); // a German phrase the text holds
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<bool>("reduction");
    QTest::newRow("log line") << "log" << QString::fromUtf8("✅ Komprimierung abgeschlossen: ")
                              << QStringList{"compressed"} << false;
    QTest::newRow("status line") << "status" << QString::fromUtf8("✅ Fertig! ") << QStringList{"original", "compressed"}
                                 << true;
    QTest::newRow("dialog") << "dialog" << QString::fromUtf8("\nKomprimiert: ") << QStringList{"original", "compressed"}
                            << true;
}

// The texts change language, the figures in them do not: what parses the English log parses these.
void TestTranslations::compression_result_is_german()
{
    QFETCH(QString, where);
    QFETCH(QString, german);
    QFETCH(QStringList, sizes);
    QFETCH(bool, reduction);
    const Result &r = _compressed();
    QCOMPARE(r.dialog_title, QString::fromUtf8("Komprimierung abgeschlossen!"));
    QVERIFY(r.compressed_mb > 0);
    QString text = where == "status" ? r.status : r.dialog;
    if (where == "log") {
        const QStringList found = r.log.filter(german);
        text = found.isEmpty() ? r.log.join('\n') : found.first();
    }
    QVERIFY2(text.contains(german), qPrintable(text));
    if (german.startsWith(QString::fromUtf8("✅")))
        QVERIFY2(text.startsWith(german), qPrintable(text));

    const double ratio = r.original_mb / r.compressed_mb;
    QVector<double> shown;
    auto it = QRegularExpression(QStringLiteral("(\\d+\\.\\d\\d) MB")).globalMatch(text);
    while (it.hasNext())
        shown.append(it.next().captured(1).toDouble());
    QCOMPARE(shown.size(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const double expected = sizes[i] == "original" ? r.original_mb : r.compressed_mb;
        QVERIFY2(qAbs(shown[i] - expected) <= 0.0051, qPrintable(text));
    }
    const QRegularExpressionMatch times = QRegularExpression(QStringLiteral("(\\d+\\.\\d)x ")).match(text);
    QVERIFY2(times.hasMatch(), qPrintable(text));
    QVERIFY2(qAbs(times.captured(1).toDouble() - ratio) <= 0.051, qPrintable(text));
    const QRegularExpressionMatch percent = QRegularExpression(QStringLiteral("(-?\\d+\\.\\d)% ")).match(text);
    QCOMPARE(percent.hasMatch(), reduction);
    if (reduction)
        QVERIFY2(qAbs(percent.captured(1).toDouble() - (1 - r.compressed_mb / r.original_mb) * 100) <= 0.051,
                 qPrintable(text));
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
