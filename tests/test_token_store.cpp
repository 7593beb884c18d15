// Runs against a real Secret Service (gnome-keyring in a private D-Bus session).
#include "app/video_compressor_app.h"
#include "settings/settings_dialog.h"
#include "settings/settings_json.h"
#include "support/http_receiver.h"
#include "support/keyring_daemon.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/token_store_sync.h"
#include "support/window_log.h"

#include <QComboBox>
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

// The lines that say a token could not leave the settings file.
QStringList kept_token_lines(const VideoCompressorApp &window)
{
    return log_messages(window).filter(QStringLiteral("settings file"));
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
    void file_token_leaves_the_file_data();
    void file_token_leaves_the_file();
    void token_never_reaches_file_or_log();
    void stopped_store_keeps_its_token();
    void upload_waits_for_the_stored_token();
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

void TestTokenStore::file_token_leaves_the_file_data()
{
    QTest::addColumn<QString>("store_token"); // held before start-up; empty for none
    QTest::addColumn<QString>("token");       // the window's, and the store's afterwards
    QTest::newRow("store holds none: the file's token moves there") << ""
                                                                    << "legacy-secret";
    QTest::newRow("store holds one: it wins") << "from-store"
                                              << "from-store";
}

void TestTokenStore::file_token_leaves_the_file()
{
    QFETCH(QString, store_token);
    QFETCH(QString, token);
    QCOMPARE(token_store::write_token(store_token), QString());
    TemporaryHome home;
    // As an earlier version wrote it, with an entry of a kind this one does not know.
    QVERIFY(write_file(home.settings_path(), "{\n  \"server_url\": \"https://h/api/upload\",\n  \"auth_token\": "
                                             "\"legacy-secret\",\n  \"compression_preset\": \"balanced\",\n  "
                                             "\"window\": \"wide\"\n}"));
    VideoCompressorApp window;
    QCOMPARE(window.settings.value("auth_token"), QString("legacy-secret")); // serves until the store answers

    // Rewritten without the token only, with its other entries in their order.
    QTRY_COMPARE(read_file(home.settings_path()),
                 QByteArray("{\n  \"server_url\": \"https://h/api/upload\",\n  \"compression_preset\": "
                            "\"balanced\",\n  \"window\": \"wide\"\n}"));
    QCOMPARE(file_mode(home.settings_path()), 0600);
    QCOMPARE(secret_tool_lookup(), token);
    QCOMPARE(window.settings.value("auth_token"), token);
    QCOMPARE(kept_token_lines(window), QStringList());

    // The next run finds it in the store.
    VideoCompressorApp next;
    QTRY_COMPARE(next.settings.value("auth_token"), token);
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
    QTRY_COMPARE(secret_tool_lookup(), QString("s3cr3t-t0ken"));

    // Clearing the token in the dialog removes the entry.
    accept_settings(watcher, "https://h/api/upload", "");
    window.open_settings();
    QTRY_COMPARE(secret_tool_lookup(), QString());
    QCOMPARE(token_store::read_token().outcome, token_store::ReadResult::Absent);
}

void TestTokenStore::stopped_store_keeps_its_token()
{
    QCOMPARE(token_store::write_token("kept-token"), QString());
    TemporaryHome home;
    QVERIFY(write_file(home.settings_path(), "{\n  \"server_url\": \"https://h/api/upload\",\n  "
                                             "\"compression_preset\": \"fast\"\n}"));
    KeyringDaemon daemon;
    QVERIFY(daemon.stop());

    QElapsedTimer clock;
    clock.start();
    VideoCompressorApp window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Loose: the window used to wait 2 s for the store before it was built.
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(log_messages(window).size(), 3);
    QCOMPARE(window.settings.value("auth_token"), QString());

    ModalWatcher watcher;
    QString shown_token;
    QString placeholder;
    watcher.on_dialog = [&](QWidget *w) {
        if (auto *dialog = qobject_cast<SettingsDialog *>(w)) {
            shown_token = dialog->token_input->text();
            placeholder = dialog->token_input->placeholderText();
            dialog->preset_combo->setCurrentText("extreme"); // the token field stays untouched
            dialog->accept();
        }
    };
    window.open_settings();
    QCOMPARE(shown_token, QString());
    QVERIFY2(placeholder.startsWith("Token not loaded"), qPrintable(placeholder));

    // The rest of confirming happened as ever.
    QCOMPARE(read_file(home.settings_path()),
             QByteArray("{\n  \"server_url\": \"https://h/api/upload\",\n  \"compression_preset\": \"extreme\"\n}"));
    QCOMPARE(log_messages(window).constLast(), QStringLiteral("⚙️ Settings updated - Level: Extreme"));
    QVERIFY(!window.log_text->toPlainText().contains("Error saving settings"));

    QVERIFY(daemon.resume());
    // The late answer still completes the record, since the user left the token alone.
    QTRY_COMPARE(window.settings.value("auth_token"), QString("kept-token"));
    // Asked after anything the window left queued for the store.
    QCOMPARE(token_store::read_token().token, QString("kept-token"));
    QCOMPARE(secret_tool_lookup(), QString("kept-token"));
}

void TestTokenStore::upload_waits_for_the_stored_token()
{
    QCOMPARE(token_store::write_token("upload-token"), QString());
    TemporaryHome home;
    HttpReceiver receiver;
    QVERIFY(receiver.start());
    QVERIFY(write_file(home.settings_path(), QStringLiteral("{\"server_url\": \"%1\"}").arg(receiver.url()).toUtf8()));
    const QString video = QDir(home.path()).filePath("clip_compressed_10x.mp4");
    QVERIFY(write_file(video, QByteArray(4096, 'v')));
    KeyringDaemon daemon;
    QVERIFY(daemon.stop());

    VideoCompressorApp window;
    ModalWatcher watcher;
    window.compressed_file = video;
    window.compression_finished(video);
    QVERIFY(watcher.wait_for_boxes(1));
    watcher.boxes.clear();

    // The store comes back while the upload waits for it.
    QTimer::singleShot(300, &window, [&] { daemon.resume(); });
    window.start_upload();
    QVERIFY(watcher.wait_for_boxes(1, 30000));
    QCOMPARE(watcher.boxes.first().title, QStringLiteral("Upload Complete! 🎉"));
    QCOMPARE(receiver.requests.size(), 1);
    QCOMPARE(receiver.requests.first().header("Authorization"), QByteArray("Bearer upload-token"));
}

QTEST_MAIN(TestTokenStore)
#include "test_token_store.moc"
