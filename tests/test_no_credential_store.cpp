// Runs with a session bus address that leads nowhere: no credential store answers.
#include "app/video_compressor_app.h"
#include "settings/settings_dialog.h"
#include "support/http_receiver.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/token_store_sync.h"
#include "support/window_log.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

class TestNoCredentialStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void read_reports_failure_not_hang();
    void legacy_file_token_serves();
    void save_logs_error_and_keeps_token_in_memory();
    void upload_refused_while_the_token_is_unknown();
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
    // The store's refusal is reported when it comes.
    const auto errors = [&] { return log_messages(window).filter("❌ Error saving settings: "); };
    QTRY_COMPARE(errors().size(), 1);
    QVERIFY(!errors().constFirst().endsWith("Error saving settings: "));
    QVERIFY(!window.log_text->toPlainText().contains("only-in-memory"));
    // The file part of the save still happened, without the token.
    const QByteArray file = read_file(home.settings_path());
    QVERIFY(file.contains("https://h/api/upload"));
    QVERIFY(!file.contains("only-in-memory"));
}

void TestNoCredentialStore::upload_refused_while_the_token_is_unknown()
{
    TemporaryHome home;
    HttpReceiver receiver;
    QVERIFY(receiver.start());
    const QString video = QDir(home.path()).filePath("clip_compressed_10x.mp4");
    QVERIFY(write_file(video, QByteArray(4096, 'v')));
    VideoCompressorApp window;
    ModalWatcher watcher;
    window.settings.insert("server_url", receiver.url());
    window.compressed_file = video;
    window.compression_finished(video);
    QVERIFY(watcher.wait_for_boxes(1));
    watcher.boxes.clear();

    window.start_upload();
    QVERIFY(watcher.wait_for_boxes(1));
    const ModalWatcher::Box box = watcher.boxes.first();
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QString("Upload Error"));
    const QString opening = "Nothing was sent: the token could not be read from the credential store (";
    QVERIFY2(box.text.startsWith(opening), qPrintable(box.text));
    QVERIFY2(!box.text.startsWith(opening + "it failed)"), "the store's own reason is named");
    QCOMPARE(window.upload_status->text(), "❌ Error: " + box.text);
    QVERIFY(window.upload_btn->isEnabled());
    QCOMPARE(receiver.connections, 0);

    // Told so, the user confirms Settings with the field as it is: no token, then.
    watcher.boxes.clear();
    watcher.on_dialog = [](QWidget *w) {
        if (auto *dialog = qobject_cast<SettingsDialog *>(w))
            dialog->accept();
    };
    window.open_settings();
    window.start_upload();
    QVERIFY(watcher.wait_for_boxes(1));
    QCOMPARE(watcher.boxes.first().title, QString("Upload Complete! 🎉"));
    QCOMPARE(receiver.requests.size(), 1);
    QVERIFY(!receiver.requests.first().has_header("Authorization"));
}

QTEST_MAIN(TestNoCredentialStore)
#include "test_no_credential_store.moc"
