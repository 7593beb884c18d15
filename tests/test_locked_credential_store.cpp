// Runs against a Secret Service whose keyring is locked: it answers reads with "no
// entry" and refuses writes, since unlocking would need a prompt.
#include "app/video_compressor_app.h"
#include "settings/settings_dialog.h"
#include "support/keyring_daemon.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/window_log.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

class TestLockedCredentialStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void file_token_stays_where_the_store_cannot_take_it();
};

void TestLockedCredentialStore::initTestCase()
{
    KeyringDaemon daemon;
    QVERIFY(daemon.lock_default_collection());
}

void TestLockedCredentialStore::file_token_stays_where_the_store_cannot_take_it()
{
    TemporaryHome home;
    const QByteArray old_file = "{\n  \"server_url\": \"https://h/api/upload\",\n  \"auth_token\": \"legacy-secret\",\n"
                                "  \"compression_preset\": \"balanced\"\n}";
    QVERIFY(write_file(home.settings_path(), old_file));
    QVERIFY(QFile::setPermissions(home.settings_path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QCOMPARE(file_mode(home.settings_path()), 0644);

    VideoCompressorApp window;
    const auto kept_lines = [&] { return log_messages(window).filter(QStringLiteral("settings file")); };
    QTRY_COMPARE(kept_lines().size(), 1);
    QVERIFY2(kept_lines().constFirst().startsWith(QStringLiteral("⚠️ ")), qPrintable(kept_lines().constFirst()));
    QVERIFY(!kept_lines().constFirst().contains("legacy-secret"));
    QCOMPARE(read_file(home.settings_path()), old_file);
    // Kept, but no longer readable by others.
    QCOMPARE(file_mode(home.settings_path()), 0600);
    QCOMPARE(window.settings.value("auth_token"), QString("legacy-secret"));

    // Confirming without touching the token must not drop its only copy from the file.
    ModalWatcher watcher;
    QString shown_token;
    QString placeholder;
    watcher.on_dialog = [&](QWidget *w) {
        if (auto *dialog = qobject_cast<SettingsDialog *>(w)) {
            shown_token = dialog->token_input->text();
            placeholder = dialog->token_input->placeholderText();
            dialog->preset_combo->setCurrentText("extreme");
            dialog->accept();
        }
    };
    window.open_settings();
    QCOMPARE(shown_token, QString("legacy-secret"));
    QCOMPARE(placeholder, QString("Optional bearer token")); // the store did answer
    QCOMPARE(read_file(home.settings_path()),
             QByteArray("{\n  \"server_url\": \"https://h/api/upload\",\n  \"auth_token\": \"legacy-secret\",\n  "
                        "\"compression_preset\": \"extreme\"\n}"));
    QCOMPARE(file_mode(home.settings_path()), 0600);
    QCOMPARE(kept_lines().size(), 1);
    QVERIFY(!window.log_text->toPlainText().contains("Error saving settings"));
}

QTEST_MAIN(TestLockedCredentialStore)
#include "test_locked_credential_store.moc"
