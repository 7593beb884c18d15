#include "app/video_compressor_app.h"
#include "settings/settings_dialog.h"
#include "support/http_receiver.h"
#include "support/modal_watcher.h"
#include "support/test_env.h"
#include "support/window_log.h"
#include "upload/upload_worker.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(HeaderList)

namespace {
constexpr int run_limit_ms = 30000;
} // namespace

class TestUploadWorkflow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void no_file_data();
    void no_file();
    void no_server_url_opens_the_settings();
    void success_data();
    void success();
    void failure_data();
    void failure();
    void link_from_reply_data();
    void link_from_reply();
    void cancel_mid_upload();

private:
    // The state a successful compression leaves: its output is the file to send.
    void compressed(const QString &path);

    std::unique_ptr<TemporaryHome> home_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<VideoCompressorApp> window_;
    std::unique_ptr<HttpReceiver> receiver_;
    QString video_;
    QByteArray video_bytes_;
};

void TestUploadWorkflow::init()
{
    // Failures that are tried again wait milliseconds here: these cases are about the outcome.
    UploadWorker::retry_unit_ms = 1;
    home_ = std::make_unique<TemporaryHome>(); // before the window reads HOME
    video_ = QDir(home_->path()).filePath(QStringLiteral("trip_compressed_10x.mp4"));
    video_bytes_ = QByteArray(1024 * 1024 + 17, 'v');
    for (int i = 0; i < video_bytes_.size(); i += 97)
        video_bytes_[i] = static_cast<char>(i / 97);
    QVERIFY(write_file(video_, video_bytes_));
    watcher_ = std::make_unique<ModalWatcher>();
    window_ = std::make_unique<VideoCompressorApp>();
    QTRY_VERIFY(token_read_answered(*window_));
    receiver_ = std::make_unique<HttpReceiver>();
    QVERIFY(receiver_->start());
}

void TestUploadWorkflow::cleanup()
{
    window_.reset(); // waits for a worker still running
    receiver_.reset();
    watcher_.reset();
    home_.reset();
}

void TestUploadWorkflow::compressed(const QString &path)
{
    const QString source = QDir(home_->path()).filePath(QStringLiteral("trip.mp4"));
    QVERIFY(write_file(source, QByteArray(4 * 1024 * 1024, 's')));
    window_->load_file(source);
    window_->compressed_file = path;
    window_->compression_finished(path);
    QVERIFY(watcher_->wait_for_boxes(1)); // shown once the window has painted the result
    QCOMPARE(watcher_->boxes.size(), 1);
    QCOMPARE(watcher_->boxes.first().title, QStringLiteral("Compression Complete!"));
    watcher_->boxes.clear();
}

void TestUploadWorkflow::no_file_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("before any compression") << "none";
    QTest::newRow("output deleted after compression") << "deleted";
    QTest::newRow("last compression failed") << "failed";
}

void TestUploadWorkflow::no_file()
{
    QFETCH(QString, situation);
    VideoCompressorApp &window = *window_;
    window.settings.insert(QStringLiteral("server_url"), receiver_->url());

    if (situation != QLatin1String("none")) {
        compressed(video_);
        if (situation == QLatin1String("deleted")) {
            QVERIFY(QFile::remove(video_));
        } else {
            // A later encode of the same output failed and left a partial file behind.
            window.compression_error(QStringLiteral("Compression error: FFmpeg failed with return code 1"));
            QVERIFY(watcher_->wait_for_boxes(1));
            QCOMPARE(watcher_->boxes.size(), 1);
            watcher_->boxes.clear();
            QVERIFY(QFile::exists(video_));
        }
    }
    const bool upload_enabled = window.upload_btn->isEnabled();
    const int log_lines = log_messages(window).size();

    window.start_upload();

    QCOMPARE(watcher_->boxes.size(), 1);
    QCOMPARE(watcher_->boxes.first().icon, QMessageBox::Warning);
    QCOMPARE(watcher_->boxes.first().title, QStringLiteral("No File"));
    QCOMPARE(watcher_->boxes.first().text, QStringLiteral("Please compress a video first."));
    QCOMPARE(window.upload_worker, nullptr);
    QCOMPARE(window.upload_btn->isEnabled(), upload_enabled);
    QCOMPARE(log_messages(window).size(), log_lines);
    QCOMPARE(receiver_->connections, 0);
}

void TestUploadWorkflow::no_server_url_opens_the_settings()
{
    VideoCompressorApp &window = *window_;
    compressed(video_);
    QVERIFY(window.settings.value(QStringLiteral("server_url")).isEmpty());

    int dialogs = 0;
    int boxes_before_dialog = -1;
    watcher_->on_dialog = [&](QWidget *modal) {
        auto *dialog = qobject_cast<SettingsDialog *>(modal);
        if (!dialog)
            return;
        ++dialogs;
        boxes_before_dialog = watcher_->boxes.size();
        dialog->url_input->setText(receiver_->url());
        dialog->accept();
    };
    window.start_upload();

    QCOMPARE(boxes_before_dialog, 1);
    QCOMPARE(dialogs, 1);
    QCOMPARE(watcher_->boxes.size(), 1);
    QCOMPARE(watcher_->boxes.first().icon, QMessageBox::Warning);
    QCOMPARE(watcher_->boxes.first().title, QStringLiteral("No Server URL"));
    QCOMPARE(watcher_->boxes.first().text,
             QStringLiteral("Please configure the server URL in Settings before uploading."));
    QCOMPARE(window.settings.value(QStringLiteral("server_url")), receiver_->url());
    // Confirming the address does not start the upload by itself.
    QCOMPARE(window.upload_worker, nullptr);
    QVERIFY(window.upload_btn->isEnabled());
    QCOMPARE(receiver_->connections, 0);

    // The next click does.
    window.start_upload();
    QVERIFY(watcher_->wait_for_boxes(2, run_limit_ms));
    QCOMPARE(watcher_->boxes.at(1).title, QStringLiteral("Upload Complete! 🎉"));
    QCOMPARE(receiver_->requests.size(), 1);
}

void TestUploadWorkflow::success_data()
{
    QTest::addColumn<QString>("url");   // {port} stands for the receiver's
    QTest::addColumn<QString>("shown"); // in the start line
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("secret"); // must never reach the log

    QTest::newRow("token") << "http://127.0.0.1:{port}/api/upload"
                           << "http://127.0.0.1:{port}/api/upload"
                           << "tok-Zq81.secret"
                           << "tok-Zq81.secret";
    QTest::newRow("password in the address") << "http://uploader:pa55-w0rd@127.0.0.1:{port}/api/upload"
                                             << "http://uploader:****@127.0.0.1:{port}/api/upload"
                                             << ""
                                             << "pa55-w0rd";
}

void TestUploadWorkflow::success()
{
    QFETCH(QString, url);
    QFETCH(QString, shown);
    QFETCH(QString, token);
    QFETCH(QString, secret);
    const QString port = QString::number(receiver_->serverPort());
    url.replace(QStringLiteral("{port}"), port);
    shown.replace(QStringLiteral("{port}"), port);

    VideoCompressorApp &window = *window_;
    window.settings.insert(QStringLiteral("server_url"), url);
    window.settings.insert(QStringLiteral("auth_token"), token);
    compressed(video_);

    window.start_upload();
    QVERIFY(!window.upload_btn->isEnabled());
    QVERIFY(!window.compress_btn->isEnabled());
    QVERIFY(!window.upload_progress->isHidden());
    QCOMPARE(window.upload_progress->value(), 0);
    QCOMPARE(log_messages(window).constLast(), QStringLiteral("☁️ Starting upload to %1...").arg(shown));

    QVERIFY(watcher_->wait_for_boxes(1, run_limit_ms));
    const ModalWatcher::Box box = watcher_->boxes.first();
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.title, QStringLiteral("Upload Complete! 🎉"));
    QCOMPARE(box.text, QStringLiteral("Upload completed successfully!"));
    QCOMPARE(window.upload_status->text(), QStringLiteral("✅ Upload completed successfully!"));
    QCOMPARE(log_messages(window).constLast(), QStringLiteral("✅ Upload completed successfully!"));
    QVERIFY(window.upload_btn->isEnabled());
    QVERIFY(window.compress_btn->isEnabled());
    QVERIFY(!window.upload_progress->isHidden());
    QCOMPARE(window.upload_progress->value(), 100);

    QCOMPARE(receiver_->requests.size(), 1);
    const ReceivedRequest &request = receiver_->requests.first();
    QCOMPARE(request.parts.value(0).filename, QStringLiteral("trip_compressed_10x.mp4"));
    QCOMPARE(QCryptographicHash::hash(request.parts.value(0).data, QCryptographicHash::Sha256),
             QCryptographicHash::hash(video_bytes_, QCryptographicHash::Sha256));
    if (!token.isEmpty())
        QCOMPARE(request.header("Authorization"), "Bearer " + token.toUtf8());
    const QString log = window.log_text->toPlainText();
    QVERIFY2(!log.contains(secret), qPrintable(log));
    QVERIFY(!window.upload_status->text().contains(secret));
}

void TestUploadWorkflow::failure_data()
{
    QTest::addColumn<int>("status"); // 0: nothing listens
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message"); // empty: any "Upload error: ..."
    QTest::addColumn<bool>("early");      // answered right after the request head, then closed
    QTest::addColumn<QString>("hint");    // the log line after the error line and the box's second text; empty for none

    const QByteArray html = "text/html; charset=utf-8";
    const QByteArray nginx_413 = "<html>\r\n<head><title>413 Request Entity Too Large</title></head>\r\n<body>\r\n"
                                 "<center><h1>413 Request Entity Too Large</h1></center>\r\n"
                                 "<hr><center>nginx/1.22.1</center>\r\n</body>\r\n</html>\r\n";
    QTest::newRow("500 with markup, as text")
        << 500 << QByteArray("text/plain; charset=utf-8") << QByteArray("<b>html</b> &amp; <a href='x'>link</a>")
        << "Upload failed: 500 - <b>html</b> &amp; <a href='x'>link</a>" << false << "";
    QTest::newRow("500 as an HTML page") << 500 << html << QByteArray("<b>html</b> &amp; <a href='x'>link</a>")
                                         << "Upload failed: 500 - html & link" << false << "";
    QTest::newRow("413 HTML page") << 413 << html << nginx_413 << "Upload failed: 413 - 413 Request Entity Too Large"
                                   << false << QString::fromUtf8("📦 The server refuses files this large");
    QTest::newRow("413 before the body is read")
        << 413 << html << QByteArray("Files up to 1 MB") << "Upload failed: 413 - Files up to 1 MB" << true
        << QString::fromUtf8("📦 The server refuses files this large");
    QTest::newRow("401") << 401 << QByteArray("application/json") << QByteArray(R"({"error": "bad token"})")
                         << R"(Upload failed: 401 - {"error": "bad token"})" << false
                         << QString::fromUtf8("🔑 Check the token in Settings");
    QTest::newRow("connection refused") << 0 << html << QByteArray() << "" << false
                                        << QString::fromUtf8(
                                               "🌐 Check the server address and that the server is running");
}

void TestUploadWorkflow::failure()
{
    QFETCH(int, status);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    QFETCH(bool, early);
    QFETCH(QString, hint);

    VideoCompressorApp &window = *window_;
    QString url = receiver_->url();
    if (status == 0)
        url = QStringLiteral("http://127.0.0.1:%1/api/upload").arg(HttpReceiver::closed_port());
    receiver_->status = status;
    if (early)
        receiver_->mode = HttpReceiver::Mode::AnswerEarly;
    receiver_->response_body = body;
    receiver_->response_headers = {{"Content-Type", type}};
    window.settings.insert(QStringLiteral("server_url"), url);
    compressed(video_);

    window.start_upload();
    QVERIFY(watcher_->wait_for_boxes(1, run_limit_ms));
    const ModalWatcher::Box box = watcher_->boxes.first();
    if (message.isEmpty()) {
        QVERIFY2(box.text.startsWith(QLatin1String("Upload error: ")), qPrintable(box.text));
        message = box.text;
    }
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QStringLiteral("Upload Error"));
    QCOMPARE(box.text, message);
    // What to check is in the box too, not only in the log.
    QCOMPARE(box.informative, hint);
    // Server replies are shown as they are, never rendered as HTML.
    QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(window.upload_status->textFormat(), Qt::PlainText);
    QCOMPARE(window.upload_status->text(), QStringLiteral("❌ Error: ") + message);
    const QStringList log = log_messages(window);
    const QStringList expected_end = hint.isEmpty() ? QStringList{QStringLiteral("❌ Upload error: ") + message}
                                                    : QStringList{QStringLiteral("❌ Upload error: ") + message, hint};
    QCOMPARE(log.mid(log.size() - expected_end.size()), expected_end);

    QVERIFY(window.upload_btn->isEnabled());
    QVERIFY(window.compress_btn->isEnabled());
    QVERIFY(window.upload_progress->isHidden());
}

void TestUploadWorkflow::link_from_reply_data()
{
    QTest::addColumn<HeaderList>("headers");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("link"); // empty: none shown
    QTest::newRow("JSON url") << HeaderList{{"Content-Type", "application/json"}}
                              << QByteArray(R"({"id": 3, "url": "https://media.example.com/v/3"})")
                              << "https://media.example.com/v/3";
    QTest::newRow("Location header") << HeaderList{{"Location", "https://media.example.com/v/4"}}
                                     << QByteArray("Created") << "https://media.example.com/v/4";
    // Past the first 4 KiB, where the reply used to be cut and no longer parsed.
    QTest::newRow("JSON url after 5 KB of fields")
        << HeaderList{{"Content-Type", "application/json"}}
        << QByteArray(R"({"thumbnails": ")") + QByteArray(5000, 't') + R"(", "url": "https://media.example.com/v/5"})"
        << "https://media.example.com/v/5";
    QTest::newRow("javascript: is no link")
        << HeaderList{{"Content-Type", "application/json"}} << QByteArray(R"j({"url": "javascript:alert(1)"})j") << "";
}

void TestUploadWorkflow::link_from_reply()
{
    QFETCH(HeaderList, headers);
    QFETCH(QByteArray, body);
    QFETCH(QString, link);
    VideoCompressorApp &window = *window_;
    receiver_->status = 201;
    receiver_->response_headers = headers;
    receiver_->response_body = body;
    window.settings.insert(QStringLiteral("server_url"), receiver_->url());
    compressed(video_);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    window.start_upload();
    QVERIFY(watcher_->wait_for_boxes(1, run_limit_ms));
    QCOMPARE(watcher_->boxes.first().text, QStringLiteral("Upload completed successfully!"));
    // The file sent, then the link when the reply named one.
    const QString sent = QStringLiteral("Sent: ") + QFileInfo(window.compressed_file).fileName();
    QCOMPARE(watcher_->boxes.first().informative,
             link.isEmpty() ? sent : sent + QStringLiteral("\nLink copied: ") + link);
    const QStringList log = log_messages(window);
    if (link.isEmpty()) {
        QCOMPARE(log.constLast(), QStringLiteral("✅ Upload completed successfully!"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        return;
    }
    QCOMPARE(log.mid(log.size() - 2),
             QStringList({QStringLiteral("✅ Upload completed successfully!"), QStringLiteral("🔗 Link: ") + link}));
    QCOMPARE(QGuiApplication::clipboard()->text(), link);
}

void TestUploadWorkflow::cancel_mid_upload()
{
    // 8 MiB to a receiver taking 1 MB/s: the upload is under way for seconds.
    const QString big = QDir(home_->path()).filePath(QStringLiteral("long_compressed_10x.mp4"));
    QVERIFY(write_file(big, QByteArray(8 * 1024 * 1024, 'v')));
    receiver_->mode = HttpReceiver::Mode::ReadSlowly;
    receiver_->read_rate = qint64(1000) * 1000;
    receiver_->keep_body = false;
    VideoCompressorApp &window = *window_;
    window.settings.insert(QStringLiteral("server_url"), receiver_->url());
    compressed(big);

    window.start_upload();
    QVERIFY(window.upload_cancel_btn->isVisibleTo(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.upload_progress->value() >= 5, run_limit_ms);
    // A basis for the time left shows in the bar by now.
    QTRY_VERIFY_WITH_TIMEOUT(window.upload_progress->text().contains(QStringLiteral(" MB/s · ")), run_limit_ms);
    QTest::mouseClick(window.upload_cancel_btn, Qt::LeftButton);

    QTRY_COMPARE_WITH_TIMEOUT(window.upload_status->text(), QStringLiteral("Upload cancelled"), 5000);
    QCOMPARE(log_messages(window).constLast(), QStringLiteral("⚠️ Upload cancelled"));
    QVERIFY(window.upload_progress->isHidden());
    QVERIFY(window.upload_cancel_btn->isHidden());
    QVERIFY(window.upload_btn->isEnabled());
    QVERIFY(window.compress_btn->isEnabled());
    QVERIFY(window.upload_worker->isFinished());
    QCOMPARE(window.upload_progress->text(), QStringLiteral("%1%").arg(window.upload_progress->value()));
    QTest::qWait(200);
    QCOMPARE(watcher_->boxes.size(), 0);
    QVERIFY(receiver_->requests.isEmpty()); // the request never completed
}

QTEST_MAIN(TestUploadWorkflow)
#include "test_upload_workflow.moc"
