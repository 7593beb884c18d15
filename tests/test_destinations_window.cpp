#include "app/history_dialog.h"
#include "app/video_compressor_app.h"
#include "settings/destination_chooser.h"
#include "settings/destination_file.h"
#include "settings/settings_dialog.h"
#include "support/http_receiver.h"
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
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

// Imported destinations, retries and the history, through the window, against a real
// server on 127.0.0.1 and a real credential store.
class TestDestinationsWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void imported_destination_uploads_data();
    void imported_destination_uploads();
    void refused_file_adds_nothing();
    void settings_lists_and_removes();
    void retries_then_records_one_upload();
    void history_lists_uploads_and_survives_a_restart();
    void history_opens_deletion_link_after_confirming();

private:
    void compressed();
    QString write_sxcu(const QString &name, const QString &text);
    bool upload_and_wait(const QString &title);

    std::unique_ptr<TemporaryHome> home_;
    std::unique_ptr<ModalWatcher> watcher_;
    std::unique_ptr<HttpReceiver> receiver_;
    std::unique_ptr<VideoCompressorApp> window_;
    QString video_;
    QByteArray video_bytes_;
};

namespace {
constexpr int run_limit_ms = 30000;
constexpr char nested_reply[] = R"({"data":{"files":[{"links":{"view":"https://media.example/v/9",)"
                                R"("delete":"https://media.example/d/9"}}]}})";
const QString multipart_sxcu = QStringLiteral(R"({"Version": "15.0.0", "Name": "Media host",
    "RequestMethod": "POST", "RequestURL": "@URL@/api/upload", "Parameters": {"album": "trips"},
    "Headers": {"Authorization": "Bearer s3cret-77", "X-Client": "vantor"}, "Body": "MultipartFormData",
    "Arguments": {"title": "{filename}"}, "FileFormName": "media",
    "URL": "{json:data.files[0].links.view}", "DeletionURL": "{json:data.files[0].links.delete}"})");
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
    home_ = std::make_unique<TemporaryHome>();
    video_ = QDir(home_->path()).filePath(QStringLiteral("trip_compressed_10x.mp4"));
    video_bytes_ = QByteArray(512 * 1024 + 5, 'v');
    for (int i = 0; i < video_bytes_.size(); i += 89)
        video_bytes_[i] = static_cast<char>(i / 89);
    QVERIFY(write_file(video_, video_bytes_));
    watcher_ = std::make_unique<ModalWatcher>();
    receiver_ = std::make_unique<HttpReceiver>();
    receiver_->status = 201;
    receiver_->response_headers = {{"Content-Type", "application/json"}};
    receiver_->response_body = nested_reply;
    QVERIFY(receiver_->start());
    window_ = std::make_unique<VideoCompressorApp>();
}

void TestDestinationsWindow::cleanup()
{
    window_.reset();
    receiver_.reset();
    watcher_.reset();
    home_.reset();
}

void TestDestinationsWindow::compressed()
{
    watcher_->boxes.clear();
    const QString source = QDir(home_->path()).filePath(QStringLiteral("trip.mp4"));
    QVERIFY(write_file(source, QByteArray(2 * 1024 * 1024, 's')));
    window_->load_file(source);
    window_->compressed_file = video_;
    window_->compression_finished(video_);
    QVERIFY(watcher_->wait_for_boxes(1));
    watcher_->boxes.clear();
}

QString TestDestinationsWindow::write_sxcu(const QString &name, const QString &text)
{
    QString content = text;
    content.replace(QStringLiteral("@URL@"), receiver_->url(QString()));
    const QString path = QDir(home_->path()).filePath(name);
    return write_file(path, content.toUtf8()) ? path : QString();
}

bool TestDestinationsWindow::upload_and_wait(const QString &title)
{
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
    QTest::addColumn<QString>("secret");
    QTest::newRow("multipart with headers, parameters and arguments, dropped")
        << multipart_sxcu << true << QByteArray("POST") << QByteArray("/api/upload?album=trips")
        << QByteArray("Authorization") << "Bearer s3cret-77";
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
    const QString name = QJsonDocument::fromJson(sxcu.toUtf8()).object().value(QStringLiteral("Name")).toString();

    if (dropped) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // A drop goes to the widget that accepted the drag's enter event.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window_->drop_zone, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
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

    compressed();
    QVERIFY2(upload_and_wait(QStringLiteral("Upload Complete! 🎉")), qPrintable(log_messages(*window_).join('\n')));
    QCOMPARE(receiver_->requests.size(), 1);
    const ReceivedRequest &request = receiver_->requests.first();
    QTEST(request.method, "method");
    QTEST(request.path, "path");
    QCOMPARE(QString::fromUtf8(request.header(secret_header)), secret);
    const QByteArray sent = request.parts.isEmpty() ? request.body : request.parts.last().data;
    QCOMPARE(sent, video_bytes_);
    const QStringList log = log_messages(*window_);
    // The log line names the destination and its address.
    const QString start_line = QStringLiteral("☁️ Starting upload to %1 (%2").arg(name, receiver_->url(QString()));
    bool named = false;
    for (const QString &line : log)
        named = named || line.startsWith(start_line);
    QVERIFY2(named, qPrintable(log.join('\n')));
    QVERIFY(log.contains(QStringLiteral("🔗 Link: https://media.example/v/9")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://media.example/v/9"));

    // After a restart the destination is still current, and its credential comes from the store.
    window_.reset();
    window_ = std::make_unique<VideoCompressorApp>();
    compressed();
    QVERIFY(upload_and_wait(QStringLiteral("Upload Complete! 🎉")));
    QCOMPARE(receiver_->requests.size(), 2);
    QCOMPARE(QString::fromUtf8(receiver_->requests.last().header(secret_header)), secret);
}

void TestDestinationsWindow::refused_file_adds_nothing()
{
    const QString path = write_sxcu(QStringLiteral("form.sxcu"), QStringLiteral(R"({"RequestURL": "@URL@/u",
        "Body": "FormURLEncoded", "Arguments": {"url": "x"}})"));
    QVERIFY(!window_->import_destination(path));
    const QString last = log_messages(*window_).constLast();
    QVERIFY2(last.startsWith(QStringLiteral("⚠️ Destination not added (form.sxcu): ")), qPrintable(last));
    QVERIFY2(last.contains(QLatin1String("FormURLEncoded")), qPrintable(last));
    QCOMPARE(QDir(destinations_dir()).entryList({QStringLiteral("*.json")}, QDir::Files), QStringList());
}

void TestDestinationsWindow::settings_lists_and_removes()
{
    QVERIFY(window_->import_destination(write_sxcu(QStringLiteral("a.sxcu"), multipart_sxcu)));
    QVERIFY(window_->import_destination(write_sxcu(QStringLiteral("b.sxcu"), binary_sxcu)));
    QStringList items;
    QString selected;
    watcher_->on_dialog = [&](QWidget *dialog) {
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("destination_combo"));
        auto *chooser = dialog->findChild<DestinationChooser *>();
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
    QCOMPARE(QDir(destinations_dir()).entryList({QStringLiteral("*.json")}, QDir::Files).size(), 1);

    // The configured server is current again: its own warning when it has no address.
    compressed();
    window_->start_upload();
    QVERIFY(watcher_->wait_for_boxes(1));
    QCOMPARE(watcher_->boxes.first().title, QStringLiteral("No Server URL"));
}

void TestDestinationsWindow::retries_then_records_one_upload()
{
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
    QCOMPARE(retry_lines, 2);
    const QVector<HistoryEntry> history = load_history();
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().file_name, QStringLiteral("trip_compressed_10x.mp4"));
    QCOMPARE(history.first().size, qint64(video_bytes_.size()));
}

void TestDestinationsWindow::history_lists_uploads_and_survives_a_restart()
{
    window_->settings.insert(QStringLiteral("server_url"), receiver_->url());
    window_->settings.insert(QStringLiteral("auth_token"), QStringLiteral("tok-5e11"));
    compressed();
    receiver_->response_body = R"({"url":"https://media.example/first"})";
    QVERIFY(upload_and_wait(QStringLiteral("Upload Complete! 🎉")));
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
            for (int i = 0; i < view->topLevelItemCount(); ++i)
                rows.append(view->topLevelItem(i)->text(3) + QLatin1Char(' ') + view->topLevelItem(i)->text(4));
        }
        static_cast<QDialog *>(dialog)->reject();
    };
    window_->history_btn->click();
    QCOMPARE(rows, (QStringList{QStringLiteral("Media host https://media.example/v/9"),
                                QStringLiteral("Your server https://media.example/first")}));
    const QByteArray file = read_file(history_path());
    QVERIFY(!file.isEmpty());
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
    QCOMPARE(append_history(entry), QString());
    HistoryDialog dialog(history_path());
    QList<QUrl> opened;
    dialog.open_url = [&](const QUrl &url) {
        opened.append(url);
        return true;
    };
    watcher_->answer_button = QStringLiteral("Cancel");
    dialog.open_deletion_link();
    QCOMPARE(opened, QList<QUrl>());
    watcher_->answer_button = QStringLiteral("Open Deletion Link");
    dialog.open_deletion_link();
    QCOMPARE(opened, QList<QUrl>{QUrl(entry.deletion_link)});
    dialog.copy_link();
    QCOMPARE(QGuiApplication::clipboard()->text(), entry.link);
    watcher_->answer_button = QStringLiteral("Clear History");
    dialog.clear();
    QCOMPARE(dialog.history_view->topLevelItemCount(), 0);
    QCOMPARE(load_history().size(), 0);
}

QTEST_MAIN(TestDestinationsWindow)
#include "test_destinations_window.moc"
