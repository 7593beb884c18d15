// Runs against a real Secret Service (gnome-keyring in a private D-Bus session).
#include "app/video_compressor_app.h"
#include "settings/settings_dialog.h"
#include "settings/settings_json.h"
#include "settings/token_store.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

namespace {
// What the Secret Service itself holds, asked outside the program.
QString secret_tool_lookup()
{
    QProcess tool;
    tool.start("secret-tool", {"lookup", "server", token_store::service_name(), "user", "auth_token"});
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

void accept_settings(ModalWatcher &watcher, const QString &url, const QString &token)
{
    watcher.on_dialog = [=](QWidget *w) {
        if (auto *dialog = qobject_cast<SettingsDialog *>(w)) {
            dialog->url_input->setText(url);
            dialog->token_input->setText(token);
            dialog->accept();
        }
    };
}
} // namespace

class TestTokenStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void round_trip_data();
    void round_trip();
    void empty_token_removes_the_entry();
    void store_token_wins_over_file_token();
    void legacy_file_token_moves_to_the_store();
    void token_never_reaches_file_or_log();
};

void TestTokenStore::init()
{
    QCOMPARE(token_store::write_token(QString()), QString());
}

void TestTokenStore::round_trip_data()
{
    QTest::addColumn<QString>("token");
    QTest::newRow("plain") << "abc123";
    QTest::newRow("non-ASCII") << QString::fromUtf8("t\xc3\xb6ken-\xf0\x9f\x94\x91");
    QTest::newRow("long with spaces") << QString(2000, 'z') + " end";
}

void TestTokenStore::round_trip()
{
    QFETCH(QString, token);
    QCOMPARE(token_store::write_token(token), QString());
    const token_store::ReadResult read = token_store::read_token();
    QCOMPARE(read.outcome, token_store::ReadResult::Found);
    QCOMPARE(read.token, token);
    QCOMPARE(secret_tool_lookup(), token);
}

void TestTokenStore::empty_token_removes_the_entry()
{
    QCOMPARE(token_store::write_token("to-be-removed"), QString());
    QCOMPARE(token_store::write_token(QString()), QString());
    const token_store::ReadResult read = token_store::read_token();
    QCOMPARE(read.outcome, token_store::ReadResult::Absent);
    QCOMPARE(secret_tool_lookup(), QString());
}

void TestTokenStore::store_token_wins_over_file_token()
{
    TemporaryHome home;
    QVERIFY(write_file(home.settings_path(), "{\"auth_token\": \"from-file\", \"server_url\": \"https://h/\"}"));
    QCOMPARE(token_store::write_token("from-store"), QString());
    VideoCompressorApp window;
    QCOMPARE(window.settings.value("auth_token"), QString("from-store"));
}

void TestTokenStore::legacy_file_token_moves_to_the_store()
{
    TemporaryHome home;
    QVERIFY(write_file(home.settings_path(), "{\n  \"server_url\": \"https://h/api/upload\",\n  \"auth_token\": "
                                             "\"legacy-secret\",\n  \"compression_preset\": \"balanced\"\n}"));
    VideoCompressorApp window;
    QCOMPARE(window.settings.value("auth_token"), QString("legacy-secret"));

    ModalWatcher watcher;
    watcher.on_dialog = [](QWidget *w) {
        if (auto *dialog = qobject_cast<SettingsDialog *>(w))
            dialog->accept(); // confirm unchanged
    };
    window.open_settings();

    QCOMPARE(read_file(home.settings_path()),
             QByteArray("{\n  \"server_url\": \"https://h/api/upload\",\n  \"compression_preset\": \"balanced\"\n}"));
    QCOMPARE(token_store::read_token().token, QString("legacy-secret"));
    QCOMPARE(secret_tool_lookup(), QString("legacy-secret"));
    QVERIFY(!window.log_text->toPlainText().contains("Error saving settings"));

    // The next run reads it from the store.
    VideoCompressorApp next;
    QCOMPARE(next.settings.value("auth_token"), QString("legacy-secret"));
}

void TestTokenStore::token_never_reaches_file_or_log()
{
    TemporaryHome home;
    VideoCompressorApp window;
    ModalWatcher watcher;
    accept_settings(watcher, "https://h/api/upload", "s3cr3t-t0ken");
    window.open_settings();

    QCOMPARE(window.settings.value("auth_token"), QString("s3cr3t-t0ken"));
    QVERIFY(!read_file(home.settings_path()).contains("s3cr3t"));
    QVERIFY(!read_file(home.settings_path()).contains("auth_token"));
    QVERIFY(!window.log_text->toPlainText().contains("s3cr3t"));
    QCOMPARE(secret_tool_lookup(), QString("s3cr3t-t0ken"));

    // Clearing the token in the dialog removes the entry.
    accept_settings(watcher, "https://h/api/upload", "");
    window.open_settings();
    QCOMPARE(secret_tool_lookup(), QString());
    QCOMPARE(token_store::read_token().outcome, token_store::ReadResult::Absent);
}

QTEST_MAIN(TestTokenStore)
#include "test_token_store.moc"
