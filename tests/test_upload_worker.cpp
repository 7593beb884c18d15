#include "support/http_receiver.h"
#include "support/test_env.h"
#include "support/upload_run.h"
#include "upload/upload_worker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

namespace {
constexpr int run_limit_ms = upload_run_limit_ms;

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QString excerpt_of(const QString &text)
{
    return QString::fromStdU32String(text.toStdU32String().substr(0, 200));
}
} // namespace

class TestUploadWorker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void sends_the_file_as_a_form_part_data();
    void sends_the_file_as_a_form_part();
    void status_decides_the_outcome_data();
    void status_decides_the_outcome();
    void broken_reply_is_a_failure_data();
    void broken_reply_is_a_failure();
    void total_time_is_bounded_data();
    void total_time_is_bounded();
    void redirect_is_not_followed();
    void error_reply_is_cut_to_200_characters_data();
    void error_reply_is_cut_to_200_characters();
    void fails_without_a_response_data();
    void fails_without_a_response();
    void times_out_when_the_server_stalls_data();
    void times_out_when_the_server_stalls();
    void cancel_ends_without_a_report_data();
    void cancel_ends_without_a_report();
    void address_parts_reach_the_request_data();
    void address_parts_reach_the_request();
    void https_certificate_is_verified_data();
    void https_certificate_is_verified();

private:
    QString make_file(const QString &relative_path, qint64 size);
    QString certificate_path() const { return QDir(dir_.path()).filePath(QStringLiteral("cert.pem")); }

    QTemporaryDir dir_;
    QString video_; // ~2 MiB of noise
    QByteArray video_bytes_;
    QSslCertificate certificate_;
    QSslKey key_;
};

QString TestUploadWorker::make_file(const QString &relative_path, qint64 size)
{
    const QString path = QDir(dir_.path()).filePath(relative_path);
    QDir().mkpath(QFileInfo(path).path());
    QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
    QRandomGenerator generator(static_cast<quint32>(size));
    for (char &byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestUploadWorker::initTestCase()
{
    // Failures that are tried again wait milliseconds here: these cases are about the outcome.
    UploadWorker::retry_unit_ms = 1;
    QVERIFY(dir_.isValid());
    // An odd size, so a lost or duplicated piece shows in the length as well.
    video_ = make_file(QStringLiteral("out/clip_compressed_10x.mp4"), 2 * 1024 * 1024 + 4099);
    QVERIFY(!video_.isEmpty());
    QFile file(video_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    video_bytes_ = file.readAll();
    const QString failure = make_self_signed_certificate(dir_.path(), &certificate_, &key_);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestUploadWorker::sends_the_file_as_a_form_part_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("size"); // 0: the 2 MiB clip

    QTest::newRow("with token") << "clip_compressed_10x.mp4"
                                << "tok-3f9a.b_c" << 0;
    QTest::newRow("without token") << "clip_compressed_10x.mp4"
                                   << "" << 0;
    QTest::newRow("spaces and non-ASCII in the name") << QStringLiteral("mon été 2024_compressed_10x.mp4") << "t" << 0;
    // The boundaries and part headers outweigh the file: a percent of the file's size would end far past 100.
    QTest::newRow("a file smaller than its part headers") << "tiny_compressed_10x.mp4"
                                                          << "t" << 150;
}

void TestUploadWorker::sends_the_file_as_a_form_part()
{
    QFETCH(QString, name);
    QFETCH(QString, token);
    QFETCH(int, size);

    const QString path = QDir(dir_.path()).filePath(QStringLiteral("deep/dir/") + name);
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    QByteArray bytes = video_bytes_;
    if (size == 0) {
        QVERIFY(QFile::copy(video_, path));
    } else {
        QCOMPARE(make_file(QStringLiteral("deep/dir/") + name, size), path);
        bytes = read_file(path);
    }

    HttpReceiver receiver;
    QVERIFY(receiver.start());
    UploadRun run(path, receiver.url(), token);
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.finished, QStringList{QStringLiteral("Upload completed successfully!")});
    QCOMPARE(receiver.requests.size(), 1);
    const ReceivedRequest &request = receiver.requests.first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/api/upload"));
    QVERIFY2(request.multipart_error.isEmpty(), qPrintable(request.multipart_error));
    QCOMPARE(request.parts.size(), 1);
    const ReceivedPart &part = request.parts.first();
    QCOMPARE(part.name, QByteArray("file"));
    QCOMPARE(part.filename, name);
    QCOMPARE(part.content_type, QByteArray("video/mp4"));
    QCOMPARE(part.data.size(), bytes.size());
    QCOMPARE(sha256(part.data), sha256(bytes));

    if (token.isEmpty())
        QVERIFY(!request.has_header("Authorization"));
    else
        QCOMPARE(request.header("Authorization"), "Bearer " + token.toUtf8());

    // Progress counts the encoded body (boundaries included) against the body's own
    // length, never steps back (no trailing 0) and ends at 100 with the whole body.
    QVERIFY(!run.progress.isEmpty());
    for (int i = 1; i < run.progress.size(); ++i)
        QVERIFY2(run.progress[i] >= run.progress[i - 1], qPrintable(QStringLiteral("step %1").arg(i)));
    QVERIFY2(request.body.size() > bytes.size(), "the body holds the part headers");
    QCOMPARE(run.progress.last(), 100);

    QStringList expected_statuses{QStringLiteral("Uploading to server...")};
    for (int percent : qAsConst(run.progress))
        expected_statuses.append(QStringLiteral("Uploading... %1%").arg(percent));
    // Once the last byte has left, until the answer.
    expected_statuses.append(QStringLiteral("Waiting for the server's answer…"));
    QCOMPARE(run.statuses, expected_statuses);
}

void TestUploadWorker::status_decides_the_outcome_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("finished");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("hint");

    QTest::newRow("200") << 200 << QByteArray("{\"id\": 7}") << "Upload completed successfully!"
                         << ""
                         << "";
    QTest::newRow("201") << 201 << QByteArray("created") << "Upload completed successfully!"
                         << ""
                         << "";
    QTest::newRow("204") << 204 << QByteArray() << ""
                         << "Upload failed: 204 - "
                         << "";
    QTest::newRow("404") << 404 << QByteArray("no such endpoint") << ""
                         << "Upload failed: 404 - no such endpoint"
                         << "";
    QTest::newRow("500") << 500 << QByteArray("database is down") << ""
                         << "Upload failed: 500 - database is down"
                         << "";
    QTest::newRow("401") << 401 << QByteArray("token expired") << ""
                         << "Upload failed: 401 - token expired" << QString::fromUtf8("🔑 Check the token in Settings");
    QTest::newRow("403") << 403 << QByteArray("forbidden") << ""
                         << "Upload failed: 403 - forbidden" << QString::fromUtf8("🔑 Check the token in Settings");
    QTest::newRow("413") << 413 << QByteArray("too large") << ""
                         << "Upload failed: 413 - too large"
                         << QString::fromUtf8("📦 The server refuses files this large");
}

void TestUploadWorker::status_decides_the_outcome()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, finished);
    QFETCH(QString, error);
    QFETCH(QString, hint);

    HttpReceiver receiver;
    receiver.status = status;
    receiver.response_body = body;
    receiver.response_headers = {{"Content-Type", "text/plain; charset=utf-8"}};
    QVERIFY(receiver.start());
    UploadRun run(video_, receiver.url());
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    QCOMPARE(run.outcomes(), 1);
    QCOMPARE(run.finished, finished.isEmpty() ? QStringList() : QStringList{finished});
    QCOMPARE(run.errors, error.isEmpty() ? QStringList() : QStringList{error});
    QCOMPARE(run.worker.hint, hint);
    QCOMPARE(receiver.requests.size(), 1);
}

void TestUploadWorker::broken_reply_is_a_failure_data()
{
    using RawEnd = HttpReceiver::RawEnd;
    QTest::addColumn<QByteArray>("answer"); // sent as it is once the whole request has arrived
    QTest::addColumn<int>("end");           // how the server ends the connection after it
    QTest::addColumn<int>("trickle_ms");
    QTest::addColumn<int>("posts"); // complete requests the server received
    QTest::addColumn<QString>("error");

    const QByteArray created = "HTTP/1.1 201 Created\r\n";
    const QString cut_short =
        QStringLiteral("Upload error: The server answered 201, but its reply was cut short or malformed: ");
    // The whole body has left in each of these: the server may have the file, so none is sent twice.
    QTest::newRow("cut after the status line") << created << int(RawEnd::Close) << 0 << 1 << cut_short;
    QTest::newRow("reset mid-headers") << created + "Content-Ty" << int(RawEnd::Reset) << 0 << 1 << cut_short;
    QTest::newRow("reset after the head") << created + "Content-Length: 40\r\n\r\n"
                                          << int(RawEnd::Reset) << 0 << 1 << cut_short;
    QTest::newRow("body shorter than its length")
        << created + "Content-Length: 100\r\n\r\n{\"ok\":1}" << int(RawEnd::Close) << 0 << 1 << cut_short;
    QTest::newRow("unreadable length") << created + "Content-Length: ten\r\n\r\n{\"ok\":1}" << int(RawEnd::Close) << 0
                                       << 1 << cut_short;
    QTest::newRow("headers trickled") << created + "X-Padding: " + QByteArray(80, 'p') +
                                             "\r\nContent-Length: 2\r\n\r\nok"
                                      << int(RawEnd::Close) << 40 << 1
                                      << cut_short + "Timed out: no complete answer within 2 s of sending the file";
    QTest::newRow("504 after the body was read")
        << QByteArray("HTTP/1.1 504 Gateway Timeout\r\nContent-Length: 4\r\nConnection: close\r\n\r\nlate")
        << int(RawEnd::Close) << 0 << 1 << QStringLiteral("Upload failed: 504 - late");
    // A 503 says the request was not processed, however its reply ends.
    QTest::newRow("503 cut after the status line")
        << QByteArray("HTTP/1.1 503 Service Unavailable\r\n") << int(RawEnd::Close) << 0 << UploadWorker::max_attempts
        << QStringLiteral("Upload failed: 503 - ");
}

void TestUploadWorker::broken_reply_is_a_failure()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, end);
    QFETCH(int, trickle_ms);
    QFETCH(int, posts);
    QFETCH(QString, error);

    HttpReceiver receiver;
    receiver.mode = HttpReceiver::Mode::Raw;
    receiver.raw_answer = answer;
    receiver.raw_end = static_cast<HttpReceiver::RawEnd>(end);
    receiver.trickle_ms = trickle_ms;
    QVERIFY(receiver.start());
    UploadRun run(video_, receiver.url());
    run.worker.reply_timeout_ms = 2000;
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    QCOMPARE(run.finished, QStringList());
    QCOMPARE(run.errors.size(), 1);
    if (error.endsWith(QLatin1String(": ")) || error.endsWith(QLatin1String("- ")))
        QVERIFY2(run.errors.first().startsWith(error), qPrintable(run.errors.first()));
    else
        QCOMPARE(run.errors.first(), error);
    QCOMPARE(receiver.requests.size(), posts);
    // Each attempt said when its whole body had left.
    QCOMPARE(run.bodies_sent, posts);
}

void TestUploadWorker::total_time_is_bounded_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<HeaderList>("headers");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("notices");

    // The reply deadline would come much later: the total ends the attempt.
    QTest::newRow("an attempt that runs past the end")
        << int(HttpReceiver::Mode::NeverAnswer) << HeaderList()
        << QStringLiteral("Upload error: Stopped after 2 s, the most an upload may take in all") << QStringList();
    // A wait that would end past the limit is not begun.
    QTest::newRow("a wait that would end past it")
        << int(HttpReceiver::Mode::Respond) << HeaderList{{"Retry-After", "5"}}
        << QStringLiteral("Upload failed: 503 - ")
        << QStringList{QStringLiteral("⏱️ Not tried again: the upload has used the 2 s it may take in all")};
}

void TestUploadWorker::total_time_is_bounded()
{
    QFETCH(int, mode);
    QFETCH(HeaderList, headers);
    QFETCH(QString, error);
    QFETCH(QStringList, notices);

    const int unit = UploadWorker::retry_unit_ms;
    UploadWorker::retry_unit_ms = 1000; // Retry-After in real seconds
    HttpReceiver receiver;
    receiver.mode = static_cast<HttpReceiver::Mode>(mode);
    receiver.status = 503;
    receiver.response_headers = headers;
    QVERIFY(receiver.start());
    UploadRun run(video_, receiver.url());
    run.worker.reply_timeout_ms = 60000;
    run.worker.total_timeout_ms = 2000;
    QElapsedTimer clock;
    clock.start();
    run.worker.start();
    const bool ended = run.wait_until_ended();
    UploadWorker::retry_unit_ms = unit;
    QVERIFY(ended);

    QCOMPARE(run.finished, QStringList());
    QCOMPARE(run.errors.size(), 1);
    QVERIFY2(run.errors.first().startsWith(error), qPrintable(run.errors.first()));
    QCOMPARE(run.notices, notices);
    QCOMPARE(receiver.requests.size(), 1);
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
}

void TestUploadWorker::redirect_is_not_followed()
{
    HttpReceiver elsewhere;
    QVERIFY(elsewhere.start());
    HttpReceiver receiver;
    receiver.status = 302;
    receiver.response_headers = {{"Location", elsewhere.url().toUtf8()}, {"Content-Type", "text/plain"}};
    receiver.response_body = "Moved to the other host";
    QVERIFY(receiver.start());

    UploadRun run(video_, receiver.url(), QStringLiteral("secret-token"));
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    QCOMPARE(run.finished, QStringList());
    QCOMPARE(run.errors, QStringList{QStringLiteral("Upload failed: 302 - Moved to the other host")});
    QCOMPARE(receiver.requests.size(), 1);
    // Following would have needed an answer from there before the run could end;
    // the token must not travel on to the other address.
    QCOMPARE(elsewhere.connections, 0);
}

void TestUploadWorker::error_reply_is_cut_to_200_characters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("charset"); // in the reply's Content-Type; empty for none
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<bool>("endless");

    QString cyrillic_and_emoji;
    while (cyrillic_and_emoji.size() < 2000)
        cyrillic_and_emoji += QStringLiteral("Ошибка сервера 😀 – ");
    // The 200th character is a surrogate pair; cutting 200 UTF-16 units would halve it.
    const QString pair_at_the_cut = QString(199, 'e') + QStringLiteral("🎬") + cyrillic_and_emoji;
    QString japanese;
    while (japanese.size() < 600)
        japanese += QStringLiteral("アップロードに失敗しました。");
    QString latin;
    while (latin.size() < 600)
        latin += QStringLiteral("Größe überschritten - ÄÖÜ ß; ");
    QString huge;
    while (huge.size() < 300000)
        huge += cyrillic_and_emoji;

    QTest::newRow("UTF-8 multibyte") << cyrillic_and_emoji << QByteArray("utf-8") << QByteArray("UTF-8") << false;
    QTest::newRow("surrogate pair at the cut")
        << pair_at_the_cut << QByteArray("UTF-8") << QByteArray("UTF-8") << false;
    QTest::newRow("Shift_JIS") << japanese << QByteArray("Shift_JIS") << QByteArray("Shift_JIS") << false;
    QTest::newRow("ISO-8859-1") << latin << QByteArray("\"ISO-8859-1\"") << QByteArray("ISO-8859-1") << false;
    QTest::newRow("no charset") << cyrillic_and_emoji << QByteArray() << QByteArray("UTF-8") << false;
    QTest::newRow("unknown charset") << cyrillic_and_emoji << QByteArray("x-unheard-of") << QByteArray("UTF-8")
                                     << false;
    QTest::newRow("body of megabytes") << huge << QByteArray("utf-8") << QByteArray("UTF-8") << false;
    QTest::newRow("body that never ends") << cyrillic_and_emoji << QByteArray("utf-8") << QByteArray("UTF-8") << true;
}

void TestUploadWorker::error_reply_is_cut_to_200_characters()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, charset);
    QFETCH(QByteArray, encoding);
    QFETCH(bool, endless);

    QTextCodec *codec = QTextCodec::codecForName(encoding);
    QVERIFY(codec);
    HttpReceiver receiver;
    receiver.status = 500;
    receiver.mode = endless ? HttpReceiver::Mode::EndlessBody : HttpReceiver::Mode::Respond;
    receiver.response_body = codec->fromUnicode(text);
    receiver.response_headers = {
        {"Content-Type", charset.isEmpty() ? QByteArray("text/plain") : "text/plain; charset=" + charset}};
    QVERIFY(receiver.start());

    UploadRun run(video_, receiver.url());
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    QCOMPARE(run.finished, QStringList());
    QCOMPARE(run.errors, QStringList{QStringLiteral("Upload failed: 500 - ") + excerpt_of(text)});
}

void TestUploadWorker::fails_without_a_response_data()
{
    QTest::addColumn<QString>("file"); // relative to the test directory; "*" for the test video
    QTest::addColumn<QString>("url");  // {live} and {closed} stand for receiver ports
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("token");

    QTest::newRow("closed port") << "*"
                                 << "http://127.0.0.1:{closed}/api/upload"
                                 << "" << QString();
    QTest::newRow("closed port, password in the address") << "*"
                                                          << "http://uploader:hunter2@127.0.0.1:{closed}/api/upload"
                                                          << "" << QString();
    QTest::newRow("no scheme") << "*"
                               << "127.0.0.1:{live}/api/upload"
                               << "" << QString();
    QTest::newRow("no scheme, host name") << "*"
                                          << "localhost:{live}/api/upload"
                                          << "" << QString();
    QTest::newRow("empty address") << "*"
                                   << ""
                                   << "" << QString();
    QTest::newRow("missing file") << "out/never_written.mp4"
                                  << "http://127.0.0.1:{live}/api/upload"
                                  << "" << QString();
    QTest::newRow("line break in the token") << "*"
                                             << "http://127.0.0.1:{live}/api/upload"
                                             << "" << QStringLiteral("abc\r\nX-Injected: 1");
    QTest::newRow("zero-length file") << "empty.mp4"
                                      << "http://127.0.0.1:{live}/api/upload"
                                      << "Upload error: The file is empty; there is nothing to upload" << QString();
}

void TestUploadWorker::fails_without_a_response()
{
    QFETCH(QString, file);
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QFETCH(QString, token);

    HttpReceiver receiver;
    QVERIFY(receiver.start());
    const quint16 closed = HttpReceiver::closed_port();
    QVERIFY(closed != 0);
    url.replace(QStringLiteral("{live}"), QString::number(receiver.serverPort()));
    url.replace(QStringLiteral("{closed}"), QString::number(closed));
    QString path = video_;
    if (file == QLatin1String("empty.mp4")) {
        path = QDir(dir_.path()).filePath(file);
        QVERIFY(write_file(path, QByteArray()));
    } else if (file != QLatin1String("*")) {
        path = QDir(dir_.path()).filePath(file);
    }

    UploadRun run(path, url, token);
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    QCOMPARE(run.finished, QStringList());
    QCOMPARE(run.errors.size(), 1);
    const QString &message = run.errors.first();
    if (!expected.isEmpty())
        QCOMPARE(message, expected);
    QVERIFY2(message.startsWith(QLatin1String("Upload error: ")), qPrintable(message));
    QVERIFY2(message.size() > QStringLiteral("Upload error: ").size(), "the description is missing");
    QVERIFY2(!message.contains(QLatin1String("hunter2")), qPrintable(message));
    QCOMPARE(receiver.connections, 0);
}

void TestUploadWorker::times_out_when_the_server_stalls_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("attempts");
    // The body never all left (the kernel holds little of it unsent), so it is tried again.
    // The stall limit ends each attempt.
    QTest::newRow("stops reading") << int(HttpReceiver::Mode::StopReading) << UploadWorker::max_attempts;
    // The whole body went: the server may have kept it, so it is not sent twice. The reply
    // deadline ends it.
    QTest::newRow("never answers") << int(HttpReceiver::Mode::NeverAnswer) << 1;
}

void TestUploadWorker::times_out_when_the_server_stalls()
{
    QFETCH(int, mode);
    QFETCH(int, attempts);

    HttpReceiver receiver;
    receiver.mode = static_cast<HttpReceiver::Mode>(mode);
    QVERIFY(receiver.start());
    UploadRun run(video_, receiver.url());
    run.worker.timeout_ms = 1000;
    run.worker.reply_timeout_ms = 1000;
    run.worker.start();
    // Each attempt takes a few seconds: libcurl averages the speed it checks over several.
    QVERIFY(run.wait_until_ended(attempts * 15000));

    QCOMPARE(run.finished, QStringList());
    QCOMPARE(run.errors.size(), 1);
    QVERIFY2(run.errors.first().startsWith(QLatin1String("Upload error: ")), qPrintable(run.errors.first()));
    QVERIFY2(run.errors.first().contains(QLatin1String("timed out"), Qt::CaseInsensitive),
             qPrintable(run.errors.first()));
    QCOMPARE(receiver.connections, attempts);
}

void TestUploadWorker::cancel_ends_without_a_report_data()
{
    QTest::addColumn<bool>("while_sending");
    QTest::newRow("while sending the body") << true;
    QTest::newRow("while waiting for the answer") << false;
}

void TestUploadWorker::cancel_ends_without_a_report()
{
    QFETCH(bool, while_sending);

    HttpReceiver receiver;
    receiver.mode = while_sending ? HttpReceiver::Mode::StopReading : HttpReceiver::Mode::NeverAnswer;
    QVERIFY(receiver.start());
    // The default ten-minute limit stays, so only the cancel can end this run.
    UploadRun run(video_, receiver.url());
    if (while_sending)
        run.on_progress = [&run](int) { run.worker.cancel(); };
    run.worker.start();
    if (!while_sending) {
        QTRY_COMPARE_WITH_TIMEOUT(receiver.requests.size(), 1, run_limit_ms);
        run.worker.cancel();
    }
    QVERIFY(run.wait_until_ended());

    QVERIFY(!run.progress.isEmpty());
    QCOMPARE(run.finished, QStringList());
    QCOMPARE(run.errors, QStringList());
    if (while_sending) {
        QCOMPARE(receiver.requests.size(), 0);
    } else {
        // The abort closed the connection rather than leaving it waiting.
        // (A server that stops reading sees the close only once the kernel's
        // buffers drain, so it is not checked there.)
        QTRY_COMPARE(receiver.closed_connections, 1);
    }
}

void TestUploadWorker::address_parts_reach_the_request_data()
{
    QTest::addColumn<QString>("user_info");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("authorization");

    QTest::newRow("query kept") << ""
                                << "/api/upload?album=2024&x=%C3%A9"
                                << "" << QByteArray();
    QTest::newRow("credentials in the address") << "ann:p%40ss@"
                                                << "/api/upload"
                                                << "" << QByteArray("Basic " + QByteArray("ann:p@ss").toBase64());
    QTest::newRow("a token wins over credentials") << "ann:pass@"
                                                   << "/api/upload"
                                                   << "tok" << QByteArray("Bearer tok");
}

void TestUploadWorker::address_parts_reach_the_request()
{
    QFETCH(QString, user_info);
    QFETCH(QString, path);
    QFETCH(QString, token);
    QFETCH(QByteArray, authorization);

    HttpReceiver receiver;
    QVERIFY(receiver.start());
    const QString url =
        QStringLiteral("http://") + user_info + QStringLiteral("127.0.0.1:%1").arg(receiver.serverPort()) + path;
    UploadRun run(video_, url, token);
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors.join(QLatin1Char('\n'))));
    QCOMPARE(run.finished.size(), 1);
    QCOMPARE(receiver.requests.size(), 1);
    const ReceivedRequest &request = receiver.requests.first();
    QCOMPARE(request.path, path.toUtf8());
    QCOMPARE(request.header("Host"), QByteArray("127.0.0.1:") + QByteArray::number(receiver.serverPort()));
    QCOMPARE(request.header("Content-Length").toLongLong(), request.body.size());
    QCOMPARE(request.has_header("Authorization"), !authorization.isEmpty());
    if (!authorization.isEmpty())
        QCOMPARE(request.header("Authorization"), authorization);
}

void TestUploadWorker::https_certificate_is_verified_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::newRow("self-signed, not trusted") << false;
    QTest::newRow("self-signed, trusted as an authority") << true;
}

void TestUploadWorker::https_certificate_is_verified()
{
    QFETCH(bool, trusted);

    HttpReceiver receiver;
    QVERIFY(receiver.start_tls(certificate_, key_));
    UploadRun run(video_, receiver.url(), QStringLiteral("tls-token"));
    if (trusted)
        run.worker.ca_file = certificate_path();
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    QCOMPARE(run.outcomes(), 1);
    QCOMPARE(receiver.connections, 1);
    if (trusted) {
        QCOMPARE(run.finished, QStringList{QStringLiteral("Upload completed successfully!")});
        QCOMPARE(receiver.requests.size(), 1);
        QCOMPARE(receiver.requests.first().header("Authorization"), QByteArray("Bearer tls-token"));
        QCOMPARE(sha256(receiver.requests.first().parts.value(0).data), sha256(video_bytes_));
    } else {
        QCOMPARE(run.errors.size(), 1);
        QVERIFY2(run.errors.first().startsWith(QLatin1String("Upload error: ")), qPrintable(run.errors.first()));
        // Nothing, the token least of all, reached a server that could not prove its name.
        QCOMPARE(receiver.requests.size(), 0);
    }
}

QTEST_GUILESS_MAIN(TestUploadWorker)
#include "test_upload_worker.moc"
