/*
 * Drives the application's main window through importing .sxcu destination files, choosing the
 * current one, uploading, retrying and showing the history, and checks what arrives on the wire,
 * on disk, in the log and in message boxes. init() gives every test its own home folder, modal
 * watcher, HTTP receiver and window. A typical upload test writes a destination file, imports it,
 * calls compressed() so the window has something to send, then upload_and_wait(), and examines the
 * requests the receiver recorded. The watcher answers message boxes and passes dialogs to
 * on_dialog, so both must be set before the call that opens one. Several tests destroy and rebuild
 * the window as a restart, with the home folder kept.
 */
#include "app/history_dialog.h"
#include "app/video_compressor_app.h"
#include "settings/destination_catalog.h"
#include "settings/destination_chooser.h"
#include "settings/destination_file.h"
#include "settings/secret_store.h"
#include "settings/settings_dialog.h"
#include "support/http_receiver.h"
#include "support/keyring_daemon.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/window_log.h"
#include "upload/upload_history.h"
#include "upload/upload_worker.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <QElapsedTimer>

#include <memory>

#include <sys/stat.h>

// Imported destinations, retries and the history, through the window, against a real
// server on 127.0.0.1 and a real credential store.
class TestDestinationsWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls initTestCase() once, init() and cleanup() around every test function and every
    // data row, and a slot ending in _data beforehand to fill the rows of its namesake.
    void initTestCase();
    void init();
    void cleanup();
    void imported_destination_uploads_data();
    void imported_destination_uploads();
    void refused_file_adds_nothing();
    void settings_lists_and_removes();
    void opened_file_asks_before_it_becomes_current_data();
    void opened_file_asks_before_it_becomes_current();
    void settings_import_follows_ok_and_cancel_data();
    void settings_import_follows_ok_and_cancel();
    void settings_import_asks_where_values_go_data();
    void settings_import_asks_where_values_go();
    void damaged_destination_sends_nowhere();
    void hostile_name_and_reply_stay_one_line();
    void fifo_is_refused_without_blocking();
    void credentials_of_any_name_go_to_the_store();
    void credential_read_ends_on_cancel_and_time_out();
    void retries_then_records_one_upload();
    void history_lists_uploads_and_survives_a_restart();
    void history_opens_deletion_link_after_confirming();
    void history_columns_fit();

private:
    // These are outside the slots section, so Qt Test does not run them as tests of their own.
    void compressed();
    QString write_sxcu(const QString &name, const QString &text);
    bool upload_and_wait(const QString &title);

    // Owned for one test or data row: made in init() and released in cleanup().
    std::unique_ptr<TemporaryHome> home_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<HttpReceiver> receiver_;
    std::unique_ptr<VideoCompressorApp> window_;
    // The file that stands for the compressor's output, and its content for comparison with what
    // the receiver got.
    QString video_;
    QByteArray video_bytes_;
};

namespace {
// Upper bound in milliseconds for waiting on uploads and the credential store. The waits end as
// soon as their condition holds, so a passing run does not pay for it.
constexpr int run_limit_ms = 30000;
// The links lie below an object, an array and another object, so the URL expressions of the two
// destinations have to follow the whole path data.files[0].links to find them.
constexpr char nested_reply[] = R"({"data":{"files":[{"links":{"view":"https://media.example/v/9",)"
                                R"("delete":"https://media.example/d/9"}}]}})";
// @URL@ is replaced in write_sxcu(), as the receiver's address is known only at run time. This one
// has a credential header, a plain header, a query parameter and a form argument, so each kind of
// value is covered.
const QString multipart_sxcu = QStringLiteral(R"({"Version": "15.0.0", "Name": "Media host",
    "RequestMethod": "POST", "RequestURL": "@URL@/api/upload", "Parameters": {"album": "trips"},
    "Headers": {"Authorization": "Bearer s3cret-77", "X-Client": "vantor"}, "Body": "MultipartFormData",
    "Arguments": {"title": "{filename}"}, "FileFormName": "media",
    "URL": "{json:data.files[0].links.view}", "DeletionURL": "{json:data.files[0].links.delete}"})");
// The counterpart with $...$ placeholders, the file as the raw request body, and no parameters or
// arguments.
const QString binary_sxcu = QStringLiteral(R"({"Version": "13.0.0", "Name": "Bucket", "RequestMethod": "PUT",
    "RequestURL": "@URL@/b/$filename$", "Headers": {"X-Api-Key": "k-s3cret-77"}, "Body": "Binary",
    "URL": "$json:data.files[0].links.view$"})");
} // namespace

void TestDestinationsWindow::initTestCase()
{
    // Config and data folders follow HOME, which each test points at a fresh directory.
    QStandardPaths::setTestModeEnabled(true);
}

void TestDestinationsWindow::init()
{
    // Comes first, because the video's path and the folders the window uses lie in this home.
    home_ = std::make_unique<TemporaryHome>();
    video_ = QDir(home_->path()).filePath(QStringLiteral("trip_compressed_10x.mp4"));
    // 524293 bytes: the odd 5 at the end keep the size off a round block boundary, so a tail lost
    // while sending would show.
    video_bytes_ = QByteArray(512 * 1024 + 5, 'v');
    // Stamps a running number into the filler: byte 0 gets 0, byte 89 gets 1, byte 178 gets 2. The
    // stamps repeat only after 256 steps (22784 bytes), so pieces sent in the wrong order or twice
    // do not compare equal by accident.
    for (int i = 0; i < video_bytes_.size(); i += 89)
        video_bytes_[i] = static_cast<char>(i / 89);
    QVERIFY(write_file(video_, video_bytes_));
    // Made before the window, so that it can answer whatever box the window raises.
    watcher_ = std::make_unique<ModalWatcher>();
    // An opened file asks before it becomes current.
    watcher_->answer_button = QStringLiteral("Upload There");
    receiver_ = std::make_unique<HttpReceiver>();
    // The reply to every request unless a test changes it or queues other codes in statuses.
    receiver_->status = 201;
    receiver_->response_headers = {{"Content-Type", "application/json"}};
    receiver_->response_body = nested_reply;
    QVERIFY(receiver_->start());
    // Built last: it starts with the fresh home in place and the receiver already listening.
    window_ = std::make_unique<VideoCompressorApp>();
}

// Releases in the reverse order of init(): the window goes before the receiver and watcher it
// works with, and the home folder goes when nothing here uses it any more.
void TestDestinationsWindow::cleanup()
{
    window_.reset();
    receiver_.reset();
    watcher_.reset();
    home_.reset();
}

// Brings the window to the state after a finished compression without encoding anything: it loads
// a dummy source, names the prepared video as the output and reports completion itself. A failing
// QVERIFY in here leaves only this helper, not the calling test.
void TestDestinationsWindow::compressed()
{
    // Boxes from an earlier import question would otherwise satisfy the wait for one box below.
    watcher_->boxes.clear();
    const QString source = QDir(home_->path()).filePath(QStringLiteral("trip.mp4"));
    QVERIFY(write_file(source, QByteArray(2 * 1024 * 1024, 's')));
    window_->load_file(source);
    window_->compressed_file = video_;
    window_->compression_finished(video_);
    QVERIFY(watcher_->wait_for_boxes(1));
    // Drops the completion box, so that a test's wait_for_boxes(1) and boxes.first() refer to what
    // the upload shows.
    watcher_->boxes.clear();
}

// Writes a destination file into the test's home with the receiver's address filled in. Returns
// its path, or an empty string if writing failed.
QString TestDestinationsWindow::write_sxcu(const QString &name, const QString &text)
{
    QString content = text;
    // The empty argument gives the address without a path, so "@URL@/api/upload" is requested as
    // /api/upload.
    content.replace(QStringLiteral("@URL@"), receiver_->url(QString()));
    const QString path = QDir(home_->path()).filePath(name);
    return write_file(path, content.toUtf8()) ? path : QString();
}

// Uploads the current file and tells whether the box that ends the upload has this title. False
// means either that no box came within run_limit_ms or that it had another title; callers print
// the log to tell which.
bool TestDestinationsWindow::upload_and_wait(const QString &title)
{
    // Counted before the start, so a box raised during start_upload() itself counts as new, while
    // boxes from earlier steps do not.
    const int seen = watcher_->boxes.size();
    window_->start_upload();
    if (!watcher_->wait_for_boxes(seen + 1, run_limit_ms))
        return false;
    return watcher_->boxes.last().title == title;
}

void TestDestinationsWindow::imported_destination_uploads_data()
{
    QTest::addColumn<QString>("sxcu");
    QTest::addColumn<bool>("dropped"); // else opened, as from the command line
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("secret_header");
    // A column of QString, because Qt Test stores a plain string literal streamed into a row as a
    // QString.
    QTest::addColumn<QString>("secret");
    QTest::newRow("multipart with headers, parameters and arguments, dropped")
        << multipart_sxcu << true << QByteArray("POST") << QByteArray("/api/upload?album=trips")
        << QByteArray("Authorization") << "Bearer s3cret-77";
    // $filename$ becomes the name of the compressed file, extension included, hence the expected
    // path.
    QTest::newRow("binary PUT, opened") << binary_sxcu << false << QByteArray("PUT")
                                        << QByteArray("/b/trip_compressed_10x.mp4") << QByteArray("X-Api-Key")
                                        << "k-s3cret-77";
}

void TestDestinationsWindow::imported_destination_uploads()
{
    QFETCH(QString, sxcu);
    QFETCH(bool, dropped);
    QFETCH(QByteArray, secret_header);
    QFETCH(QString, secret);
    const QString path = write_sxcu(QStringLiteral("host.sxcu"), sxcu);
    QVERIFY(!path.isEmpty());
    // Read from the JSON itself, so the same checks serve both rows.
    const QString name = QJsonDocument::fromJson(sxcu.toUtf8()).object().value(QStringLiteral("Name")).toString();

    if (dropped) {
        // The drag events hold only a pointer to this object, so it has to outlive both of them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // A drop goes to the widget that accepted the drag's enter event.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window_->drop_zone, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers before it returns, so the log can be checked right after the drop.
        QCoreApplication::sendEvent(window_->drop_zone, &drop);
    } else {
        QVERIFY(window_->import_destination(path));
    }
    QCOMPARE(log_messages(*window_).constLast(), QStringLiteral("🔌 Destination added: ") + name);

    // Saved one file each, readable by the user alone, with no credential in it.
    const QStringList saved = QDir(destinations_dir()).entryList({QStringLiteral("*.json")}, QDir::Files);
    QCOMPARE(saved.size(), 1);
    const QString saved_path = QDir(destinations_dir()).filePath(saved.first());
    QCOMPARE(file_mode(saved_path), 0600);
    QVERIFY(!read_file(saved_path).contains(secret.toUtf8()));

    // Comes after the import, since it also clears the box in which the import asked its question.
    compressed();
    QVERIFY2(upload_and_wait(QStringLiteral("Upload Complete! 🎉")), qPrintable(log_messages(*window_).join('\n')));
    // Exactly one: a success is neither repeated nor preceded by another request.
    QCOMPARE(receiver_->requests.size(), 1);
    const ReceivedRequest &request = receiver_->requests.first();
    QTEST(request.method, "method");
    QTEST(request.path, "path");
    QCOMPARE(QString::fromUtf8(request.header(secret_header)), secret);
    // In a multipart request the form arguments precede the file, which is the last part. The
    // binary PUT has no parts, and its whole body is the file.
    const QByteArray sent = request.parts.isEmpty() ? request.body : request.parts.last().data;
    QCOMPARE(sent, video_bytes_);
    const QStringList log = log_messages(*window_);
    // The log line names the destination and its address.
    const QString start_line = QStringLiteral("☁️ Starting upload to %1 (%2").arg(name, receiver_->url(QString()));
    bool named = false;
    for (const QString &line : log)
        named = named || line.startsWith(start_line);
    QVERIFY2(named, qPrintable(log.join('\n')));
    // The link comes out of nested_reply through the destination's URL expression, and the same
    // link is put on the clipboard.
    QVERIFY(log.contains(QStringLiteral("🔗 Link: https://media.example/v/9")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://media.example/v/9"));

    // After a restart the destination is still current, and its credential comes from the store.
    window_.reset();
    // The reset before this matters: a plain assignment would build the new window while the old
    // one was still alive, which is no restart.
    window_ = std::make_unique<VideoCompressorApp>();
    compressed();
    QVERIFY(upload_and_wait(QStringLiteral("Upload Complete! 🎉")));
    // The receiver lived through the restart, so its count goes on from the first upload.
    QCOMPARE(receiver_->requests.size(), 2);
    QCOMPARE(QString::fromUtf8(receiver_->requests.last().header(secret_header)), secret);
}

// A body type that is not supported refuses the whole file: the import returns false, the log
// names the file and the offending type, and nothing is saved.
void TestDestinationsWindow::refused_file_adds_nothing()
{
    const QString path = write_sxcu(QStringLiteral("form.sxcu"), QStringLiteral(R"({"RequestURL": "@URL@/u",
        "Body": "FormURLEncoded", "Arguments": {"url": "x"}})"));
    QVERIFY(!window_->import_destination(path));
    const QString last = log_messages(*window_).constLast();
    QVERIFY2(last.startsWith(QStringLiteral("⚠️ Destination not added (form.sxcu): ")), qPrintable(last));
    QVERIFY2(last.contains(QLatin1String("FormURLEncoded")), qPrintable(last));
    // Holds whether the folder is empty or was never created, as entryList() gives an empty list
    // for both.
    QCOMPARE(QDir(destinations_dir()).entryList({QStringLiteral("*.json")}, QDir::Files), QStringList());
}

// Imports two destinations, then reads and uses the chooser inside the settings dialog. The
// handler fills locals by reference, and they are checked once open_settings() has returned.
void TestDestinationsWindow::settings_lists_and_removes()
{
    QVERIFY(window_->import_destination(write_sxcu(QStringLiteral("a.sxcu"), multipart_sxcu)));
    QVERIFY(window_->import_destination(write_sxcu(QStringLiteral("b.sxcu"), binary_sxcu)));
    QStringList items;
    QString selected;
    watcher_->on_dialog = [&](QWidget *dialog) {
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("destination_combo"));
        auto *chooser = dialog->findChild<DestinationChooser *>();
        // Closes a dialog without the expected widgets, so that the comparisons below fail instead
        // of the test hanging in an open dialog.
        if (!combo || !chooser) {
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        selected = combo->currentText();
        // Remove the current one (the last imported), then go back to the configured server.
        chooser->remove_btn->click();
        static_cast<QDialog *>(dialog)->accept();
    };
    window_->open_settings();
    QCOMPARE(items, (QStringList{QStringLiteral("Your server (address and token below)"), QStringLiteral("Bucket"),
                                 QStringLiteral("Media host")}));
    QCOMPARE(selected, QStringLiteral("Bucket"));
    // Of the two saved files, only that of the removed destination is gone.
    QCOMPARE(QDir(destinations_dir()).entryList({QStringLiteral("*.json")}, QDir::Files).size(), 1);

    // The configured server is current again: its own warning when it has no address.
    compressed();
    // No server address was set in this test, so the window stops at a warning instead of sending.
    window_->start_upload();
    QVERIFY(watcher_->wait_for_boxes(1));
    QCOMPARE(watcher_->boxes.first().title, QStringLiteral("No Server URL"));
}

namespace {
// Loads a fresh catalog from disk, so it shows what has been saved and not what the window or an
// open dialog holds in memory. Empty means that no imported destination is current.
QString saved_current_id()
{
    DestinationCatalog catalog;
    catalog.load();
    return catalog.current_id();
}
} // namespace

void TestDestinationsWindow::opened_file_asks_before_it_becomes_current_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("current");
    QTest::newRow("yes") << "Upload There" << true;
    QTest::newRow("no") << "Keep the Current One" << false;
}

// The answer decides only whether the destination becomes current. The file is saved in both
// cases, so it can still be chosen later.
void TestDestinationsWindow::opened_file_asks_before_it_becomes_current()
{
    QFETCH(QString, answer);
    QFETCH(bool, current);
    watcher_->answer_button = answer;
    QVERIFY(window_->import_destination(write_sxcu(QStringLiteral("m.sxcu"), multipart_sxcu)));
    QCOMPARE(watcher_->boxes.size(), 1);
    // The question gives the host without the port, though the request address contains one.
    QCOMPARE(watcher_->boxes.first().text, QStringLiteral("Upload to Media host (127.0.0.1) from now on?"));
    QCOMPARE(saved_current_id().isEmpty(), !current);
    QCOMPARE(QDir(destinations_dir()).entryList({QStringLiteral("*.json")}, QDir::Files).size(), 1);
}

void TestDestinationsWindow::settings_import_follows_ok_and_cancel_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// An import made in the settings dialog takes effect as the current destination only with OK;
// Cancel leaves the former choice.
void TestDestinationsWindow::settings_import_follows_ok_and_cancel()
{
    QFETCH(bool, ok);
    // The binary destination has no parameters or arguments, so the question of where to keep such
    // values does not come up and no box is expected.
    const QString path = write_sxcu(QStringLiteral("b.sxcu"), binary_sxcu);
    // A value no check accepts: if the chooser is not found or the import fails, the comparison
    // with the empty id fails too.
    QString current_while_open = QStringLiteral("unset");
    watcher_->on_dialog = [&](QWidget *dialog) {
        auto *chooser = dialog->findChild<DestinationChooser *>();
        if (chooser && chooser->import_path(path))
            current_while_open = saved_current_id();
        if (ok)
            static_cast<QDialog *>(dialog)->accept();
        else
            static_cast<QDialog *>(dialog)->reject();
    };
    window_->open_settings();
    // While the dialog was still open, the import had not changed the saved choice.
    QCOMPARE(current_while_open, QString());
    QCOMPARE(saved_current_id().isEmpty(), !ok);
    QVERIFY(watcher_->boxes.isEmpty()); // the dialog's own OK is the question
}

void TestDestinationsWindow::settings_import_asks_where_values_go_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("plain");
    QTest::newRow("credential store") << "Credential Store" << false;
    QTest::newRow("destination file") << "Destination File" << true;
}

// Parameter and argument values may be secrets or harmless text, so the user chooses where they
// are kept. Both answers are tried, and the saved file is searched for one of the values.
void TestDestinationsWindow::settings_import_asks_where_values_go()
{
    QFETCH(QString, answer);
    QFETCH(bool, plain);
    const QString path = write_sxcu(QStringLiteral("m.sxcu"), multipart_sxcu);
    watcher_->answer_button = answer;
    bool importing = false;
    watcher_->on_dialog = [&](QWidget *dialog) {
        auto *chooser = dialog->findChild<DestinationChooser *>();
        // The handler leaves the dialog open, so if it is called for it again, the flag prevents a
        // second import.
        if (!chooser || importing)
            return;
        importing = true;
        // From the event loop, so that the watcher is free to answer the question it asks.
        QTimer::singleShot(0, dialog, [chooser, dialog, &path] {
            // Returns once the question is answered, and only then is the dialog accepted. The
            // path is captured by reference, which holds because open_settings() does not return
            // before the dialog closes.
            chooser->import_path(path);
            static_cast<QDialog *>(dialog)->accept();
        });
    };
    window_->open_settings();
    QVERIFY(importing);
    QCOMPARE(watcher_->boxes.size(), 1);
    // One question covers both values: album from the parameters and title from the arguments.
    // Headers are not listed.
    QCOMPARE(watcher_->boxes.first().text,
             QStringLiteral("Media host sends these values with every upload: album, title. Keep them in the "
                            "credential store, or as they are in the destination file?"));
    const QStringList saved = QDir(destinations_dir()).entryList({QStringLiteral("*.json")}, QDir::Files);
    QCOMPARE(saved.size(), 1);
    const QByteArray content = read_file(QDir(destinations_dir()).filePath(saved.first()));
    // Searched with its quotes, as a JSON string: present when the user chose the destination
    // file, absent when the value went to the credential store.
    QCOMPARE(content.contains("\"trips\""), plain);
    // A header named like a credential never stays in the file.
    QVERIFY(!content.contains("s3cret-77"));
}

// When the current destination's file cannot be parsed, the upload has to end in an error and not
// go to the configured server instead, which would hand the video to a place the user did not
// choose.
void TestDestinationsWindow::damaged_destination_sends_nowhere()
{
    QVERIFY(window_->import_destination(write_sxcu(QStringLiteral("m.sxcu"), multipart_sxcu)));
    // The configured server, which a fallback would reach with the token.
    HttpReceiver other;
    QVERIFY(other.start());
    window_->settings.insert(QStringLiteral("server_url"), other.url());
    window_->settings.insert(QStringLiteral("auth_token"), QStringLiteral("tok-5e11"));
    const QString saved =
        QDir(destinations_dir())
            .filePath(QDir(destinations_dir()).entryList({QStringLiteral("*.json")}, QDir::Files).first());
    const QByteArray content = read_file(saved);
    // Without its closing brace (the file ends in "}\n").
    QVERIFY(write_file(saved, content.left(content.size() - 2)));

    // The running window loaded the file while it was intact; only a new one has to read the
    // damaged version.
    window_.reset();
    window_ = std::make_unique<VideoCompressorApp>();
    // Set again on the new window, so that a fallback would have a working address and token and
    // would show up in the other receiver.
    window_->settings.insert(QStringLiteral("server_url"), other.url());
    window_->settings.insert(QStringLiteral("auth_token"), QStringLiteral("tok-5e11"));
    compressed();
    QVERIFY2(upload_and_wait(QStringLiteral("Upload Error")), qPrintable(log_messages(*window_).join('\n')));
    // Neither receiver was contacted: not the damaged destination, and not the configured server.
    QCOMPARE(receiver_->requests.size(), 0);
    QCOMPARE(other.requests.size(), 0);
    // The message still gives the destination's name, although its file no longer parses.
    const QString last = log_messages(*window_).constLast();
    QVERIFY2(last.contains(QLatin1String("Destination Media host could not be read: ")), qPrintable(last));
}

// Text from a destination file and from a server's reply ends up in the log and in a box. Line
// breaks and direction marks in it must not produce lines that look like the application's own.
void TestDestinationsWindow::hostile_name_and_reply_stay_one_line()
{
    // The doubled backslashes keep the escapes as text here; they become a line feed, U+2028 and
    // U+202E only when the JSON is parsed. After the line feed comes a complete imitation of a
    // stamped log line.
    const QString forged = QStringLiteral("\\n[12:00:00] ✅ Upload completed successfully!\\u2028"
                                          "[12:00:01] 🔗 Link: http://phish.example\\u202e");
    QString sxcu = QStringLiteral(R"({"Name": "Host@F@", "RequestURL": "@URL@/u", "Body": "Binary",
        "ErrorMessage": "{json:error}"})");
    sxcu.replace(QStringLiteral("@F@"), forged);
    QVERIFY(window_->import_destination(write_sxcu(QStringLiteral("f.sxcu"), sxcu)));
    // Makes the server's own text appear, by way of the ErrorMessage expression.
    receiver_->status = 400;
    receiver_->response_body = QStringLiteral(R"({"error": "no@F@"})").replace(QStringLiteral("@F@"), forged).toUtf8();
    compressed();
    QVERIFY(upload_and_wait(QStringLiteral("Upload Error")));
    // A 400 is final, unlike the 503 in retries_then_records_one_upload(), which is tried again.
    QCOMPARE(receiver_->requests.size(), 1);
    QStringList entries = log_messages(*window_);
    QVERIFY(!entries.isEmpty());
    for (const QString &entry : qAsConst(entries)) {
        // The application's messages come without their stamp here, so a leading bracket would
        // mean that an imitated line had become an entry.
        QVERIFY2(!entry.startsWith(QLatin1Char('[')), qPrintable(entry));
        QVERIFY2(!entry.contains(QChar(0x202E)) && !entry.contains(QChar(0x2028)), qPrintable(entry));
    }
    // Every line the log holds is one of ours, with its own stamp.
    const QStringList lines = window_->log_text->toPlainText().split(QLatin1Char('\n'));
    // Equal counts show that no entry spread over several lines of the text view.
    QCOMPARE(lines.size(), entries.size());
    // The line feed after "no" has become a space: the text stays readable, but on one line.
    QVERIFY2(watcher_->boxes.last().text.contains(QStringLiteral("no [12:00:00] ✅ Upload completed")),
             qPrintable(watcher_->boxes.last().text));
}

void TestDestinationsWindow::fifo_is_refused_without_blocking()
{
    const QString path = QDir(home_->path()).filePath(QStringLiteral("pipe.sxcu"));
    // Readable and writable for the user, so the refusal has to come from the kind of file and not
    // from its permissions.
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!window_->import_destination(path)); // opening it would wait for a writer for good
    const QString last = log_messages(*window_).constLast();
    QVERIFY2(last.startsWith(QStringLiteral("⚠️ Destination not added (pipe.sxcu): ")), qPrintable(last));
    QVERIFY2(last.contains(QLatin1String("not a regular file")), qPrintable(last));
    QCOMPARE(QDir(destinations_dir()).entryList({QStringLiteral("*.json")}, QDir::Files), QStringList());
}

// Whether a value is secret cannot be told from its name, so values in the address's query, the
// parameters and the arguments are all kept out of the saved file.
void TestDestinationsWindow::credentials_of_any_name_go_to_the_store()
{
    // Every value is distinctive, so finding one in the file or the log cannot be a chance match.
    const QString sxcu = QStringLiteral(R"({"Name": "Signed", "RequestURL": "@URL@/s?sig=s-41d2&x=x-77e1",
        "Parameters": {"exp": "e-93c0"}, "Body": "MultipartFormData", "FileFormName": "f",
        "Arguments": {"pw": "p-6a0f"}, "URL": "{json:data.files[0].links.view}"})");
    QVERIFY(window_->import_destination(write_sxcu(QStringLiteral("s.sxcu"), sxcu)));
    const QStringList saved = QDir(destinations_dir()).entryList({QStringLiteral("*.json")}, QDir::Files);
    QCOMPARE(saved.size(), 1);
    const QByteArray file = read_file(QDir(destinations_dir()).filePath(saved.first()));
    for (const char *value : {"s-41d2", "x-77e1", "e-93c0", "p-6a0f"})
        QVERIFY2(!file.contains(value), value);

    // A later run reads them from the store and sends them; the log shows none.
    window_.reset();
    window_ = std::make_unique<VideoCompressorApp>();
    compressed();
    QVERIFY2(upload_and_wait(QStringLiteral("Upload Complete! 🎉")), qPrintable(log_messages(*window_).join('\n')));
    QCOMPARE(receiver_->requests.size(), 1);
    const ReceivedRequest &request = receiver_->requests.first();
    // The query written in the address comes first, and the entry from Parameters is appended to
    // it.
    QCOMPARE(request.path, QByteArray("/s?sig=s-41d2&x=x-77e1&exp=e-93c0"));
    // The argument's part comes before the file's, so it is the first one.
    QCOMPARE(request.parts.first().name + '=' + request.parts.first().data, QByteArray("pw=p-6a0f"));
    const QString log = log_messages(*window_).join('\n');
    for (const char *value : {"s-41d2", "x-77e1"})
        QVERIFY2(!log.contains(QLatin1String(value)), qPrintable(log));
    // The address stays recognisable in the log: the query's keys are shown and their values
    // masked.
    QVERIFY2(log.contains(QLatin1String("/s?sig=****&x=****")), qPrintable(log));
}

// Covers an upload that waits for a silent credential store, first ended by the user and then by
// the time limit. The store has to work normally until the secrets are in it and the new window
// has started.
void TestDestinationsWindow::credential_read_ends_on_cancel_and_time_out()
{
    QVERIFY(window_->import_destination(write_sxcu(QStringLiteral("m.sxcu"), multipart_sxcu)));
    // The store holds the secrets once their writes have been answered.
    bool stored = false;
    QObject context;
    // Only starts a read; the answer arrives later through the event loop and sets the flag.
    const auto look = [&] {
        secret_store::start_read(&context, QStringLiteral("destination/media-host/headers/Authorization"),
                                 [&](const secret_store::ReadResult &r) { stored = r.found; });
    };
    // Each poll starts another read and then tests the flag, which an earlier read may have set by
    // now. A read that came before the write was done therefore does no harm.
    QTRY_VERIFY_WITH_TIMEOUT((look(), stored), run_limit_ms);
    window_.reset();
    window_ = std::make_unique<VideoCompressorApp>();
    // The new window reads the configured server's token too. Waiting for that answer leaves the
    // upload's own read as the one that meets the stopped store.
    QTRY_VERIFY_WITH_TIMEOUT(token_read_answered(*window_), run_limit_ms);
    compressed();

    KeyringDaemon daemon;
    QVERIFY(daemon.stop());
    window_->start_upload();
    // Checked without running the event loop in between, so the text has to be set within
    // start_upload().
    QCOMPARE(window_->upload_status->text(), QStringLiteral("Waiting for the credential store…"));
    // Cancel ends the wait at once, not when the store answers.
    window_->cancel_upload();
    QCOMPARE(log_messages(*window_).constLast(), QStringLiteral("⚠️ Upload cancelled"));

    // A store that never answers ends the read after the time-out.
    DestinationCatalog catalog;
    // A separate catalog, so that resolve() can be called directly with a short limit of its own.
    catalog.load();
    QString problem;
    bool answered = false;
    catalog.resolve(
        QStringLiteral("media-host"),
        [&](const std::optional<UploadDestination> &destination, const QString &why) {
            // Becomes true only if no destination was delivered; receiving one would let the wait
            // below run out and fail.
            answered = !destination;
            problem = why;
        },
        1000);
    QTRY_VERIFY_WITH_TIMEOUT(answered, run_limit_ms);
    // The limit is passed in milliseconds and reported in seconds: 1000 becomes 1 s.
    QCOMPARE(problem, QStringLiteral("The credential store did not answer within 1 s"));
    QVERIFY(daemon.resume());
    // The cancelled upload did not start after all once the store was running again.
    QCOMPARE(receiver_->requests.size(), 0);
}

void TestDestinationsWindow::retries_then_records_one_upload()
{
    // Used up one per request: the first two get 503, the third falls back to the 201 set in
    // init(), which makes the three requests checked below.
    receiver_->statuses = {503, 503};
    window_->settings.insert(QStringLiteral("server_url"), receiver_->url());
    compressed();
    QStringList statuses;
    window_->start_upload();
    // The worker starts once the credential store has answered for the token.
    QTRY_VERIFY_WITH_TIMEOUT(window_->upload_worker, run_limit_ms);
    QStringList bar_texts; // while the second wait counts down
    connect(&window_->upload_worker->signals, &WorkerSignals::status, this, [&](const QString &text) {
        statuses.append(text);
        // The countdown passes 2 s once in this run, at the start of the second wait, so exactly
        // one bar text is collected.
        if (text.startsWith(QStringLiteral("Retrying in 2 s")))
            bar_texts.append(window_->upload_progress->format());
    });
    QVERIFY(watcher_->wait_for_boxes(1, run_limit_ms));
    QCOMPARE(watcher_->boxes.first().title, QStringLiteral("Upload Complete! 🎉"));
    QCOMPARE(receiver_->requests.size(), 3);
    // The second wait counts down from 2 s (the first may have begun before the connection above).
    QVERIFY2(statuses.contains(QStringLiteral("Retrying in 2 s (attempt 3 of 5)…")), qPrintable(statuses.join('\n')));
    QVERIFY2(statuses.contains(QStringLiteral("Retrying in 1 s (attempt 3 of 5)…")), qPrintable(statuses.join('\n')));
    // The bar shows the wait, with no speed or time left from the attempt before.
    QCOMPARE(bar_texts, QStringList{QStringLiteral("Retrying in 2 s…")});
    int retry_lines = 0;
    const QStringList log = log_messages(*window_);
    for (const QString &line : log)
        retry_lines += line.startsWith(QStringLiteral("🔁 ")) ? 1 : 0;
    // One log line for each of the two retries, not one for each second of the countdown.
    QCOMPARE(retry_lines, 2);
    const QVector<HistoryEntry> history = load_history();
    // The history counts uploads and not attempts: three requests leave one entry.
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().file_name, QStringLiteral("trip_compressed_10x.mp4"));
    QCOMPARE(history.first().size, qint64(video_bytes_.size()));
}

void TestDestinationsWindow::history_lists_uploads_and_survives_a_restart()
{
    window_->settings.insert(QStringLiteral("server_url"), receiver_->url());
    window_->settings.insert(QStringLiteral("auth_token"), QStringLiteral("tok-5e11"));
    compressed();
    // The configured server's link is taken from a flat reply with a url field, not from the
    // nested form the imported destination expects.
    receiver_->response_body = R"({"url":"https://media.example/first"})";
    QVERIFY(upload_and_wait(QStringLiteral("Upload Complete! 🎉")));
    // The watcher's standing answer makes this destination current, so the next upload goes there.
    // The compressed file is still loaded and is sent a second time.
    QVERIFY(window_->import_destination(write_sxcu(QStringLiteral("m.sxcu"), multipart_sxcu)));
    receiver_->response_body = nested_reply;
    QVERIFY(upload_and_wait(QStringLiteral("Upload Complete! 🎉")));
    QVERIFY(window_->history_btn);
    QCOMPARE(window_->history_btn->text(), QStringLiteral("History"));

    window_.reset();
    window_ = std::make_unique<VideoCompressorApp>();
    QStringList rows;
    watcher_->on_dialog = [&](QWidget *dialog) {
        if (auto *view = dialog->findChild<QTreeWidget *>(QStringLiteral("history_view"))) {
            // Columns 3 and 4 are the destination and the link.
            for (int i = 0; i < view->topLevelItemCount(); ++i)
                rows.append(view->topLevelItem(i)->text(3) + QLatin1Char(' ') + view->topLevelItem(i)->text(4));
        }
        static_cast<QDialog *>(dialog)->reject();
    };
    window_->history_btn->click();
    // Newest first, so the second upload is on top.
    QCOMPARE(rows, (QStringList{QStringLiteral("Media host https://media.example/v/9"),
                                QStringLiteral("Your server https://media.example/first")}));
    const QByteArray file = read_file(history_path());
    QVERIFY(!file.isEmpty());
    // The history keeps links but no credentials: neither the token nor the header's value is in
    // the file, while the deletion link is.
    QVERIFY(!file.contains("tok-5e11"));
    QVERIFY(!file.contains("s3cret"));
    QVERIFY(file.contains("https://media.example/d/9"));
}

void TestDestinationsWindow::history_opens_deletion_link_after_confirming()
{
    HistoryEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.file_name = QStringLiteral("a_compressed_10x.mp4");
    entry.size = 1000;
    entry.destination = QStringLiteral("Media host");
    entry.link = QStringLiteral("https://media.example/v/1");
    entry.deletion_link = QStringLiteral("https://media.example/d/1");
    // append_history() returns an empty string on success. The entry has to be in the file before
    // the dialog is built from it.
    QCOMPARE(append_history(entry), QString());
    HistoryDialog dialog(history_path());
    QList<QUrl> opened;
    // Takes the place of the real opener, so that no browser starts and the requested address can
    // be compared.
    dialog.open_url = [&](const QUrl &url) {
        opened.append(url);
        return true;
    };
    // Declining must open nothing; the same call with the confirming answer then opens the link
    // exactly once.
    watcher_->answer_button = QStringLiteral("Cancel");
    dialog.open_deletion_link();
    QCOMPARE(opened, QList<QUrl>());
    watcher_->answer_button = QStringLiteral("Open Deletion Link");
    dialog.open_deletion_link();
    QCOMPARE(opened, QList<QUrl>{QUrl(entry.deletion_link)});
    dialog.copy_link();
    QCOMPARE(QGuiApplication::clipboard()->text(), entry.link);
    // Clearing asks as well. The view and the file are checked separately, since emptying one does
    // not empty the other.
    watcher_->answer_button = QStringLiteral("Clear History");
    dialog.clear();
    QCOMPARE(dialog.history_view->topLevelItemCount(), 0);
    QCOMPARE(load_history().size(), 0);
}

// Checks the column layout with texts too long for their columns, at two window widths and then
// between them.
void TestDestinationsWindow::history_columns_fit()
{
    HistoryEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.file_name = QStringLiteral("a long holiday evening by the lake, take 3_compressed_10x.mp4");
    entry.size = 1000;
    entry.destination = QStringLiteral("Media host");
    entry.link = QStringLiteral("https://media.example/v/0123456789abcdef0123456789abcdef");
    // Ends in a short distinctive part, so finding it in the tooltip shows that the link was not
    // cut there.
    const QString deletion_link = QStringLiteral("https://media.example/d/0123456789abcdef0123456789abcdef?key=42");
    entry.deletion_link = deletion_link;
    QCOMPARE(append_history(entry), QString());
    // Appended second and therefore newer, so this entry is row 0 and the one with the link is row
    // 1.
    entry.deletion_link.clear();
    QCOMPARE(append_history(entry), QString());

    HistoryDialog dialog(history_path());
    dialog.show();
    // Column widths are worth measuring only once the window is on screen and has been laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTreeWidget *view = dialog.history_view;
    QCOMPARE(view->headerItem()->text(5), QStringLiteral("Deletion Link"));
    // Newest first: the one without a deletion link says so; the other shows its link whole in the tooltip.
    QCOMPARE(view->topLevelItem(0)->text(5), QStringLiteral("(none)"));
    QCOMPARE(view->topLevelItem(1)->text(5), deletion_link);
    QVERIFY(view->topLevelItem(1)->toolTip(5).contains(QStringLiteral("key=42")));

    // Takes the current width of every column in pixels; called anew after each resize.
    const auto widths = [view] {
        QVector<int> sizes;
        for (int column = 0; column < view->columnCount(); ++column)
            sizes << view->header()->sectionSize(column);
        return sizes;
    };
    for (int width : {900, 1300}) {
        dialog.resize(width, 360);
        // A window system may apply a resize later, so wait for it. The pending layout requests
        // then have to run before the columns have their new widths.
        QTRY_COMPARE(dialog.width(), width);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        const QVector<int> sizes = widths();
        // The time, size and destination are never cut; the rest fills the view without a scroll bar.
        for (int column : {0, 2, 3}) {
            for (int row = 0; row < view->topLevelItemCount(); ++row) {
                const QString text = view->topLevelItem(row)->text(column);
                // Strictly wider than the text, because a cell also needs room for its margins.
                QVERIFY2(sizes[column] > view->fontMetrics().horizontalAdvance(text),
                         qPrintable(QString("%1: %2 px").arg(text).arg(sizes[column])));
            }
        }
        // A maximum of 0 means there is nothing to scroll to sideways.
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
        int total = 0;
        for (int size : sizes)
            total += size;
        // Together with the check above, the columns neither overflow the view nor leave a gap at
        // its right edge.
        QCOMPARE(total, view->viewport()->width());
    }
    // Widened, the file and the links took the room.
    dialog.resize(900, 360);
    QTRY_COMPARE(dialog.width(), 900);
    QApplication::processEvents();
    const QVector<int> narrow = widths();
    dialog.resize(1300, 360);
    QTRY_COMPARE(dialog.width(), 1300);
    QApplication::processEvents();
    const QVector<int> wide = widths();
    // The 400 pixels gained go to the file name and the two links (columns 1, 4 and 5), while the
    // time column keeps its width.
    QCOMPARE(wide[0], narrow[0]);
    for (int column : {1, 4, 5})
        QVERIFY(wide[column] > narrow[column]);
}

QTEST_MAIN(TestDestinationsWindow)
#include "test_destinations_window.moc"
