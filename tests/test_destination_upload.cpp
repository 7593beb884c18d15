#include "support/http_receiver.h"
#include "support/test_env.h"
#include "support/upload_run.h"
#include "upload/sxcu_reader.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

// Uploads to imported destinations and the retries, against a real server on 127.0.0.1.
class TestDestinationUpload : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void sends_what_the_file_says_data();
    void sends_what_the_file_says();
    void error_message_from_the_reply();
    void error_message_stays_one_line();
    void retries_busy_answers();
    void does_not_retry_data();
    void does_not_retry();
    void cancel_ends_the_wait();
    void retries_a_refused_connection();
    void retries_after_a_reset_part_way();

private:
    UploadDestination destination(const QString &sxcu, const QString &url);
    QTemporaryDir dir_;
    QString video_;
    QByteArray video_bytes_;
};

void TestDestinationUpload::initTestCase()
{
    QVERIFY(dir_.isValid());
    video_bytes_ = QByteArray(300 * 1024 + 7, Qt::Uninitialized);
    QRandomGenerator generator(3);
    for (char &byte : video_bytes_)
        byte = static_cast<char>(generator.bounded(256));
    video_ = QDir(dir_.path()).filePath(QStringLiteral("trip_compressed_10x.mp4"));
    QVERIFY(write_file(video_, video_bytes_));
}

UploadDestination TestDestinationUpload::destination(const QString &sxcu, const QString &url)
{
    QString text = sxcu;
    text.replace(QStringLiteral("@URL@"), url);
    const SxcuReadResult result = read_sxcu(text.toUtf8());
    if (!result.destination)
        qFatal("the test's file does not read: %s", qPrintable(result.problem));
    return *result.destination;
}

namespace {
constexpr char nested_reply[] =
    R"({"status":"ok","data":{"files":[{"id":1,"links":{"view":"https://media.example/v/9",)"
    R"("delete":"https://media.example/d/9?k=x"}}]}})";
} // namespace

void TestDestinationUpload::sends_what_the_file_says_data()
{
    QTest::addColumn<QString>("sxcu");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<HeaderList>("headers");
    QTest::addColumn<QStringList>("fields");    // "name=value" of the text parts
    QTest::addColumn<QByteArray>("file_field"); // empty: the file is the raw body
    QTest::addColumn<QString>("link");

    QTest::newRow("multipart POST with headers, parameters and arguments")
        << R"({"Version": "15.0.0", "Name": "Media host", "DestinationType": "FileUploader",
               "RequestMethod": "POST", "RequestURL": "@URL@/api/v2/upload",
               "Parameters": {"album": "trips 2026", "format": "json"},
               "Headers": {"Authorization": "Bearer s3cret", "X-Client": "vantor"},
               "Body": "MultipartFormData", "Arguments": {"title": "{filename}", "expires": "7d"},
               "FileFormName": "media", "URL": "{json:data.files[0].links.view}",
               "DeletionURL": "{json:$.data.files[0]['links'][\"delete\"]}"})"
        << QByteArray("POST") << QByteArray("/api/v2/upload?album=trips+2026&format=json")
        << HeaderList{{"Authorization", "Bearer s3cret"}, {"X-Client", "vantor"}}
        << QStringList{QStringLiteral("expires=7d"), QStringLiteral("title=trip_compressed_10x.mp4")}
        << QByteArray("media") << "https://media.example/v/9";
    QTest::newRow("binary PUT, older syntax")
        << R"({"Version": "13.2.1", "RequestMethod": "PUT", "RequestURL": "@URL@/files/$filename$",
               "Parameters": {"overwrite": "1"}, "Headers": {"X-Api-Key": "k-77"}, "Body": "Binary",
               "URL": "$json:data.files[0].links.view$"})"
        << QByteArray("PUT") << QByteArray("/files/trip_compressed_10x.mp4?overwrite=1")
        << HeaderList{{"X-Api-Key", "k-77"}, {"Content-Type", "video/mp4"}} << QStringList() << QByteArray()
        << "https://media.example/v/9";
    QTest::newRow("null argument, Basic authorization from base64")
        << R"({"RequestURL": "@URL@/n", "Headers": {"Authorization": "Basic $base64:user:token$"},
               "Body": "MultipartFormData", "Arguments": {"expiry": "7d", "password": null}, "FileFormName": "file"})"
        << QByteArray("POST") << QByteArray("/n") << HeaderList{{"Authorization", "Basic dXNlcjp0b2tlbg=="}}
        << QStringList{QStringLiteral("expiry=7d"), QStringLiteral("password=")} << QByteArray("file")
        << "https://media.example/plain";
    QTest::newRow("multipart PATCH, link by the usual rules")
        << R"({"RequestMethod": "PATCH", "RequestURL": "@URL@/u", "Body": "MultipartFormData",
               "FileFormName": "file"})"
        << QByteArray("PATCH") << QByteArray("/u") << HeaderList() << QStringList() << QByteArray("file")
        << "https://media.example/plain";
}

void TestDestinationUpload::sends_what_the_file_says()
{
    QFETCH(QString, sxcu);
    QFETCH(HeaderList, headers);
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, file_field);

    HttpReceiver receiver;
    receiver.status = 201;
    receiver.response_headers = {{"Content-Type", "application/json"}};
    receiver.response_body =
        file_field == "file" ? QByteArray(R"({"url":"https://media.example/plain"})") : QByteArray(nested_reply);
    QVERIFY(receiver.start());
    UploadRun run(video_, destination(sxcu, receiver.url(QString())));
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors.join('\n')));
    QCOMPARE(run.finished.size(), 1);
    QCOMPARE(receiver.requests.size(), 1);
    const ReceivedRequest &request = receiver.requests.first();
    QTEST(request.method, "method");
    QTEST(request.path, "path");
    for (const auto &header : headers)
        QCOMPARE(request.header(header.first), header.second);
    if (file_field.isEmpty()) {
        QCOMPARE(request.body, video_bytes_);
    } else {
        QVERIFY2(request.multipart_error.isEmpty(), qPrintable(request.multipart_error));
        QStringList sent_fields;
        const ReceivedPart *file_part = nullptr;
        for (const ReceivedPart &part : request.parts) {
            if (part.filename.isNull())
                sent_fields.append(QString::fromUtf8(part.name + '=' + part.data));
            else
                file_part = &part;
        }
        QCOMPARE(sent_fields, fields);
        QVERIFY(file_part);
        QCOMPARE(file_part->name, file_field);
        QCOMPARE(file_part->filename, QStringLiteral("trip_compressed_10x.mp4"));
        QCOMPARE(file_part->content_type, QByteArray("video/mp4"));
        QCOMPARE(file_part->data, video_bytes_);
    }
    QTEST(run.worker.reply.link, "link");
}

void TestDestinationUpload::error_message_from_the_reply()
{
    HttpReceiver receiver;
    receiver.status = 400;
    const QString reason = QStringLiteral("Ä") + QString(300, QLatin1Char('x'));
    receiver.response_body = QJsonDocument(QJsonObject{{QStringLiteral("error"), reason}}).toJson();
    QVERIFY(receiver.start());
    UploadRun run(video_, destination(R"({"RequestURL": "@URL@/u", "Body": "Binary", "ErrorMessage": "{json:error}"})",
                                      receiver.url(QString())));
    run.worker.start();
    QVERIFY(run.wait_until_ended());
    // The server's own words, cut at 200 characters, in place of the raw body.
    QCOMPARE(run.errors, QStringList{QStringLiteral("Upload failed: 400 - ") + reason.left(200)});
}

void TestDestinationUpload::error_message_stays_one_line()
{
    HttpReceiver receiver;
    receiver.status = 400;
    receiver.response_body = QJsonDocument(QJsonObject{{QStringLiteral("error"),
                                                        QStringLiteral("no\n[12:00:00] 🔗 Link: http://phish\u202e")}})
                                 .toJson();
    QVERIFY(receiver.start());
    UploadRun run(video_, destination(R"({"RequestURL": "@URL@/u", "Body": "Binary", "ErrorMessage": "{json:error}"})",
                                      receiver.url(QString())));
    run.worker.start();
    QVERIFY(run.wait_until_ended());
    QCOMPARE(run.errors, QStringList{QStringLiteral("Upload failed: 400 - no [12:00:00] 🔗 Link: http://phish\uFFFD")});
}

void TestDestinationUpload::retries_busy_answers()
{
    HttpReceiver receiver;
    receiver.statuses = {503, 503};
    receiver.status = 201;
    receiver.response_body = nested_reply;
    QVERIFY(receiver.start());
    UploadRun run(video_, destination(R"({"RequestURL": "@URL@/u", "Body": "MultipartFormData", "FileFormName": "f",
                                          "URL": "{json:data.files[0].links.view}"})",
                                      receiver.url(QString())));
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors.join('\n')));
    QCOMPARE(run.finished.size(), 1);
    QCOMPARE(receiver.requests.size(), 3);
    QCOMPARE(receiver.requests.last().parts.last().data, video_bytes_);
    QCOMPARE(run.worker.reply.link, QStringLiteral("https://media.example/v/9"));
    // The countdown before each retry, and one log line for each.
    QVERIFY2(run.statuses.contains(QStringLiteral("Retrying in 1 s (attempt 2 of 5)…")),
             qPrintable(run.statuses.join('\n')));
    QVERIFY2(run.statuses.contains(QStringLiteral("Retrying in 2 s (attempt 3 of 5)…")),
             qPrintable(run.statuses.join('\n')));
    QCOMPARE(run.notices.size(), 2);
    QVERIFY2(run.notices[0].contains(QLatin1String("503")), qPrintable(run.notices[0]));
    // The same countdown for the bar, each wait ending at 0.
    QCOMPARE(run.retry_waits, (QVector<int>{1, 0, 2, 1, 0}));
}

void TestDestinationUpload::does_not_retry_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<HeaderList>("headers");
    QTest::newRow("500") << 500 << HeaderList();
    QTest::newRow("401") << 401 << HeaderList();
    QTest::newRow("503 asking for more than ten minutes") << 503 << HeaderList{{"Retry-After", "601"}};
    QTest::newRow("503 asking for more seconds than 64 bits hold")
        << 503 << HeaderList{{"Retry-After", "99999999999999999999"}};
    const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(qint64{2} * 3600);
    QTest::newRow("503 asking to come back in two hours, by date")
        << 503
        << HeaderList{{"Retry-After", QLocale::c().toString(later, "ddd, dd MMM yyyy HH:mm:ss 'GMT'").toLatin1()}};
}

void TestDestinationUpload::does_not_retry()
{
    QFETCH(int, status);
    QFETCH(HeaderList, headers);
    HttpReceiver receiver;
    receiver.status = status;
    receiver.response_headers = headers;
    receiver.response_body = "no";
    QVERIFY(receiver.start());
    UploadRun run(video_, destination(R"({"RequestURL": "@URL@/u", "Body": "Binary"})", receiver.url(QString())));
    run.worker.start();
    QVERIFY(run.wait_until_ended());
    QCOMPARE(run.errors, QStringList{QStringLiteral("Upload failed: %1 - no").arg(status)});
    QCOMPARE(receiver.requests.size(), 1);
    QCOMPARE(run.notices, QStringList());
}

void TestDestinationUpload::cancel_ends_the_wait()
{
    HttpReceiver receiver;
    receiver.status = 503;
    receiver.response_headers = {{"Retry-After", "600"}};
    QVERIFY(receiver.start());
    UploadRun run(video_, destination(R"({"RequestURL": "@URL@/u", "Body": "Binary"})", receiver.url(QString())));
    run.worker.start();
    // The server's Retry-After sets the wait.
    QTRY_VERIFY_WITH_TIMEOUT(run.statuses.contains(QStringLiteral("Retrying in 600 s (attempt 2 of 5)…")),
                             upload_run_limit_ms);
    QElapsedTimer clock;
    clock.start();
    run.worker.cancel();
    QVERIFY(run.worker.wait(10000));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed()))); // proves "does not wait on"
    QVERIFY(run.ended());
    QCOMPARE(run.outcomes(), 0);
    QCOMPARE(receiver.requests.size(), 1);
}

void TestDestinationUpload::retries_a_refused_connection()
{
    const int unit = UploadWorker::retry_unit_ms;
    UploadWorker::retry_unit_ms = 1; // about the count, not the waits
    const QString url = QStringLiteral("http://127.0.0.1:%1").arg(HttpReceiver::closed_port());
    UploadRun run(video_, destination(R"({"RequestURL": "@URL@/u", "Body": "Binary"})", url));
    run.worker.start();
    const bool ended = run.wait_until_ended();
    UploadWorker::retry_unit_ms = unit;
    QVERIFY(ended);
    QCOMPARE(run.errors.size(), 1);
    QVERIFY2(run.errors.first().startsWith(QLatin1String("Upload error: ")), qPrintable(run.errors.first()));
    // Five attempts in all: four retries, each with its log line; the error box only after the last.
    QCOMPARE(run.notices.size(), UploadWorker::max_attempts - 1);
    QVERIFY2(run.notices.last().contains(QLatin1String("attempt 4 of 5")), qPrintable(run.notices.last()));
}

void TestDestinationUpload::retries_after_a_reset_part_way()
{
    // Larger than the loopback buffers, so the reset comes while the body is still going.
    const QString big = QDir(dir_.path()).filePath(QStringLiteral("big_compressed_10x.mp4"));
    QByteArray bytes(32 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(5);
    for (int i = 0; i < bytes.size(); i += 4096)
        bytes[i] = static_cast<char>(generator.bounded(256));
    QVERIFY(write_file(big, bytes));
    HttpReceiver receiver;
    receiver.reset_first = 1;
    receiver.stop_reading_after = qint64{256} * 1024;
    receiver.status = 201;
    QVERIFY(receiver.start());
    const int unit = UploadWorker::retry_unit_ms;
    UploadWorker::retry_unit_ms = 1; // about what is retried, not the wait
    UploadRun run(big, destination(R"({"RequestURL": "@URL@/u", "Body": "Binary"})", receiver.url(QString())));
    run.worker.start();
    const bool ended = run.wait_until_ended(120000);
    UploadWorker::retry_unit_ms = unit;
    QVERIFY(ended);
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors.join('\n')));
    QCOMPARE(receiver.resets, 1);
    QCOMPARE(receiver.connections, 2);
    QCOMPARE(run.notices.size(), 1);
    QCOMPARE(receiver.requests.size(), 1);
    QCOMPARE(receiver.requests.first().body, bytes);
}

QTEST_GUILESS_MAIN(TestDestinationUpload)
#include "test_destination_upload.moc"
