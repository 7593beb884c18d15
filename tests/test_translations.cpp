#include "app/translations.h"
#include "app/video_compressor_app.h"
#include "settings/settings_dialog.h"
#include "support/test_env.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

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

private:
    TemporaryHome home_;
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

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
