// Runs with a session bus address that leads nowhere: no credential store answers.
#include "app/video_compressor_app.h"
#include "settings/settings_dialog.h"
#include "settings/token_store.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/window_log.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

class TestNoCredentialStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void read_reports_failure_not_hang();
    void legacy_file_token_serves();
    void save_logs_error_and_keeps_token_in_memory();
};

void TestNoCredentialStore::read_reports_failure_not_hang()
{
    const token_store::ReadResult read = token_store::read_token();
    QCOMPARE(read.outcome, token_store::ReadResult::Failed);
    QVERIFY2(!read.error.isEmpty(), "a missing store must be told apart from a missing entry");
}

void TestNoCredentialStore::legacy_file_token_serves()
{
    TemporaryHome home;
    QVERIFY(write_file(home.settings_path(), "{\"server_url\": \"https://h/\", \"auth_token\": \"legacy\"}"));
    const QByteArray old_file = read_file(home.settings_path());
    VideoCompressorApp window;
    QCOMPARE(window.settings.value("auth_token"), QString("legacy"));
    QCOMPARE(window.preset_label->text(), QString("⚙️ Compression Level: Fast"));
    // It stays in the file, said once.
    QTRY_COMPARE(log_messages(window).filter("settings file").size(), 1);
    QCOMPARE(read_file(home.settings_path()), old_file);
}

void TestNoCredentialStore::save_logs_error_and_keeps_token_in_memory()
{
    TemporaryHome home;
    VideoCompressorApp window;
    ModalWatcher watcher;
    watcher.on_dialog = [](QWidget *w) {
        if (auto *dialog = qobject_cast<SettingsDialog *>(w)) {
            dialog->url_input->setText("https://h/api/upload");
            dialog->token_input->setText("only-in-memory");
            dialog->accept();
        }
    };
    window.open_settings();

    QCOMPARE(window.settings.value("auth_token"), QString("only-in-memory"));
    const QStringList lines = window.log_text->toPlainText().split('\n');
    const QStringList errors = lines.filter("❌ Error saving settings: ");
    QCOMPARE(errors.size(), 1);
    QVERIFY(!errors.first().endsWith("Error saving settings: "));
    QVERIFY(!window.log_text->toPlainText().contains("only-in-memory"));
    // The file part of the save still happened, without the token.
    const QByteArray file = read_file(home.settings_path());
    QVERIFY(file.contains("https://h/api/upload"));
    QVERIFY(!file.contains("only-in-memory"));
}

QTEST_MAIN(TestNoCredentialStore)
#include "test_no_credential_store.moc"
