// How the upload's bytes travel: proxies, Expect: 100-continue, replies that come
// before the body is read, flow control against a slow TLS server, and a cancel
// while the server reads nothing.
#include "support/http_receiver.h"
#include "support/test_env.h"
#include "support/tiny_proxy.h"
#include "support/upload_run.h"
#include "upload/upload_worker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
constexpr qint64 mib = qint64(1024) * 1024;
const QString success = QStringLiteral("Upload completed successfully!");

QByteArray sha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// The process's resident memory in KiB, from /proc.
qint64 resident_kib()
{
    const QList<QByteArray> lines = read_file(QStringLiteral("/proc/self/status")).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Sets and unsets environment variables, and puts them back as they were.
class ScopedEnvironment
{
public:
    ~ScopedEnvironment()
    {
        for (auto it = saved_.crbegin(); it != saved_.crend(); ++it) {
            if (it->was_set)
                qputenv(it->name.constData(), it->value);
            else
                qunsetenv(it->name.constData());
        }
    }
    void set(const char *name, const QByteArray &value)
    {
        _remember(name);
        qputenv(name, value);
    }
    void unset(const char *name)
    {
        _remember(name);
        qunsetenv(name);
    }

private:
    struct Saved {
        QByteArray name;
        bool was_set;
        QByteArray value;
    };
    void _remember(const char *name) { saved_.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)}); }
    QVector<Saved> saved_;
};
} // namespace

class TestUploadTransport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void through_a_proxy_data();
    void through_a_proxy();
    void proxy_choice_data();
    void proxy_choice();
    void expect_100_continue_data();
    void expect_100_continue();
    void file_name_cannot_break_the_part_header_data();
    void file_name_cannot_break_the_part_header();
    void early_answer_data();
    void early_answer();
    void reply_is_kept_for_the_window();
    void file_that_changes_while_sent_data();
    void file_that_changes_while_sent();
    void address_is_sent_percent_encoded();
    void slow_https_server_paces_the_upload();
    void cancel_is_prompt_while_the_server_reads_nothing();
    void progress_keeps_to_a_slow_server();

private:
    QString certificate_path() const { return QDir(dir_.path()).filePath(QStringLiteral("cert.pem")); }
    // A sparse file: its bytes do not matter where only the pace is watched.
    QString make_sparse_file(const QString &name, qint64 size);

    QTemporaryDir dir_;
    QString video_; // ~2 MiB of noise, above libcurl's threshold for Expect
    QByteArray video_bytes_;
    QSslCertificate certificate_;
    QSslKey key_;
};

QString TestUploadTransport::make_sparse_file(const QString &name, qint64 size)
{
    const QString path = QDir(dir_.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
        return QString();
    return path;
}

void TestUploadTransport::initTestCase()
{
    // Failures that are tried again wait milliseconds here: these cases are about the outcome.
    UploadWorker::retry_unit_ms = 1;
    QVERIFY(dir_.isValid());
    video_bytes_ = QByteArray(static_cast<int>(2 * mib + 4099), Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &byte : video_bytes_)
        byte = static_cast<char>(generator.bounded(256));
    video_ = QDir(dir_.path()).filePath(QStringLiteral("clip_compressed_10x.mp4"));
    QVERIFY(write_file(video_, video_bytes_));
    const QString failure = make_self_signed_certificate(dir_.path(), &certificate_, &key_);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestUploadTransport::through_a_proxy_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<bool>("proxy_down");

    QTest::newRow("http: the proxy forwards the POST") << false << false;
    QTest::newRow("https: a CONNECT tunnel through the proxy") << true << false;
    QTest::newRow("proxy down") << false << true;
}

void TestUploadTransport::through_a_proxy()
{
    QFETCH(bool, tls);
    QFETCH(bool, proxy_down);

    HttpReceiver receiver;
    QVERIFY(tls ? receiver.start_tls(certificate_, key_) : receiver.start());
    QTemporaryDir scratch;
    TinyProxy proxy;
    QString proxy_url = QStringLiteral("http://127.0.0.1:%1").arg(HttpReceiver::closed_port());
    if (!proxy_down) {
        const QString failure = proxy.start(scratch.path(), receiver.serverPort());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        proxy_url = proxy.url();
    }
    // libcurl reads these names itself; nothing else may decide the route here.
    ScopedEnvironment environment;
    for (const char *name :
         {"no_proxy", "NO_PROXY", "all_proxy", "ALL_PROXY", "http_proxy", "https_proxy", "HTTPS_PROXY"})
        environment.unset(name);
    environment.set(tls ? "https_proxy" : "http_proxy", proxy_url.toUtf8());

    UploadRun run(video_, receiver.url(), QStringLiteral("proxy-token"));
    if (tls)
        run.worker.ca_file = certificate_path();
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    if (proxy_down) {
        QCOMPARE(run.finished, QStringList());
        QCOMPARE(run.errors.size(), 1);
        QVERIFY2(run.errors.first().startsWith(QLatin1String("Upload error: ")), qPrintable(run.errors.first()));
        QCOMPARE(receiver.connections, 0);
        return;
    }
    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.finished, QStringList{success});
    QCOMPARE(receiver.requests.size(), 1);
    QCOMPARE(receiver.requests.first().header("Authorization"), QByteArray("Bearer proxy-token"));
    QCOMPARE(sha256(receiver.requests.first().parts.value(0).data), sha256(video_bytes_));
    const QString request_line = tls ? QStringLiteral("CONNECT 127.0.0.1:%1 ").arg(receiver.serverPort())
                                     : QStringLiteral("POST %1 ").arg(receiver.url());
    QTRY_VERIFY2(proxy.log().contains(request_line), qPrintable(proxy.log()));
}

void TestUploadTransport::proxy_choice_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<QStringList>("environment"); // NAME=VALUE; PROXY stands for the proxy's address
    QTest::addColumn<bool>("via_proxy");

    QTest::newRow("http_proxy only, https address: direct") << true << QStringList{"http_proxy=PROXY"} << false;
    QTest::newRow("http_proxy only, http address: proxy") << false << QStringList{"http_proxy=PROXY"} << true;
    QTest::newRow("https_proxy only, https address: proxy") << true << QStringList{"https_proxy=PROXY"} << true;
    QTest::newRow("https_proxy only, http address: direct") << false << QStringList{"https_proxy=PROXY"} << false;
    QTest::newRow("no_proxy names the host: direct")
        << false << QStringList{"http_proxy=PROXY", "no_proxy=127.0.0.1"} << false;
    QTest::newRow("no_proxy names another host: proxy")
        << false << QStringList{"http_proxy=PROXY", "no_proxy=uploads.example.org"} << true;
    QTest::newRow("NO_PROXY names the host, https: direct")
        << true << QStringList{"https_proxy=PROXY", "NO_PROXY=127.0.0.1"} << false;
}

void TestUploadTransport::proxy_choice()
{
    QFETCH(bool, tls);
    QFETCH(QStringList, environment);
    QFETCH(bool, via_proxy);

    HttpReceiver receiver;
    QVERIFY(tls ? receiver.start_tls(certificate_, key_) : receiver.start());
    QTemporaryDir scratch;
    TinyProxy proxy;
    const QString failure = proxy.start(scratch.path(), receiver.serverPort());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    ScopedEnvironment scoped;
    for (const char *name :
         {"no_proxy", "NO_PROXY", "all_proxy", "ALL_PROXY", "http_proxy", "https_proxy", "HTTPS_PROXY"})
        scoped.unset(name);
    for (const QString &entry : qAsConst(environment)) {
        const QString name = entry.section('=', 0, 0);
        const QString value = entry.section('=', 1).replace("PROXY", proxy.url());
        scoped.set(name.toLatin1().constData(), value.toUtf8());
    }

    UploadRun run(video_, receiver.url(), QStringLiteral("proxy-token"));
    if (tls)
        run.worker.ca_file = certificate_path();
    run.worker.start();
    QVERIFY(run.wait_until_ended());
    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.finished, QStringList{success});
    QCOMPARE(receiver.requests.size(), 1);
    const QString request_line = tls ? QStringLiteral("CONNECT 127.0.0.1:%1 ").arg(receiver.serverPort())
                                     : QStringLiteral("POST %1 ").arg(receiver.url());
    if (via_proxy) {
        QTRY_VERIFY2(proxy.log().contains(request_line), qPrintable(proxy.log()));
    } else {
        // The receiver has the request, so a proxy that had carried it would have logged it.
        QVERIFY2(!proxy.log().contains("Request "), qPrintable(proxy.log()));
    }
}

void TestUploadTransport::expect_100_continue_data()
{
    QTest::addColumn<bool>("answers");
    QTest::newRow("server answers 100 Continue") << true;
    // libcurl then waits its second for the go-ahead and sends the body anyway.
    QTest::newRow("server ignores Expect") << false;
}

void TestUploadTransport::expect_100_continue()
{
    QFETCH(bool, answers);

    HttpReceiver receiver;
    receiver.answer_continue = answers;
    QVERIFY(receiver.start());
    UploadRun run(video_, receiver.url());
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    QCOMPARE(run.errors, QStringList());
    QCOMPARE(run.finished, QStringList{success});
    QCOMPARE(receiver.requests.size(), 1);
    QCOMPARE(receiver.requests.first().header("Expect"), QByteArray("100-continue"));
    QCOMPARE(receiver.continues_sent, answers ? 1 : 0);
    QCOMPARE(sha256(receiver.requests.first().parts.value(0).data), sha256(video_bytes_));
}

void TestUploadTransport::file_name_cannot_break_the_part_header_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("received"); // as the server reads the filename parameter

    // libcurl escapes as browsers do.
    QTest::newRow("quotes") << "my \"best\" clip.mp4"
                            << "my %22best%22 clip.mp4";
    QTest::newRow("line breaks") << "a\r\nX-Injected: 1.mp4"
                                 << "a%0D%0AX-Injected: 1.mp4";
}

void TestUploadTransport::file_name_cannot_break_the_part_header()
{
    QFETCH(QString, name);
    QFETCH(QString, received);

    const QString path = QDir(dir_.path()).filePath(QStringLiteral("names/") + name);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile::remove(path);
    QVERIFY(QFile::copy(video_, path));
    HttpReceiver receiver;
    QVERIFY(receiver.start());
    UploadRun run(path, receiver.url());
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    QCOMPARE(run.finished, QStringList{success});
    QCOMPARE(receiver.requests.size(), 1);
    const ReceivedRequest &request = receiver.requests.first();
    QVERIFY2(request.multipart_error.isEmpty(), qPrintable(request.multipart_error));
    QCOMPARE(request.parts.size(), 1);
    QCOMPARE(request.parts.first().filename, received);
    QCOMPARE(request.parts.first().content_type, QByteArray("video/mp4"));
    QCOMPARE(sha256(request.parts.first().data), sha256(video_bytes_));
}

void TestUploadTransport::early_answer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("answer_after"); // bytes of the body read first
    QTest::addColumn<bool>("drain");          // lingering close instead of closing at once
    QTest::addColumn<QString>("expected");    // how the error begins
    // A reset that reaches the client before the answer is a failure before the whole body
    // left, which is tried again; an answer that is read never is.
    QTest::addColumn<bool>("reset_may_win");

    QTest::newRow("401 right after the head, then close")
        << 401 << qint64(0) << false << "Upload failed: 401 - Refused: Ошибка 😀" << false;
    QTest::newRow("413 within the body, lingering close")
        << 413 << qint64(256 * 1024) << true << "Upload failed: 413 - Refused: Ошибка 😀" << false;
    QTest::newRow("201 right after the head, then close")
        << 201 << qint64(0) << false << "Upload error: The server answered 201 before the whole file was sent" << false;
    // Either way no success.
    QTest::newRow("201 within the body, then close") << 201 << qint64(256 * 1024) << false << "Upload error: " << true;
}

void TestUploadTransport::early_answer()
{
    QFETCH(int, status);
    QFETCH(qint64, answer_after);
    QFETCH(bool, drain);
    QFETCH(QString, expected);
    QFETCH(bool, reset_may_win);

    HttpReceiver receiver;
    receiver.mode = HttpReceiver::Mode::AnswerEarly;
    receiver.answer_after = answer_after;
    receiver.drain_after_answer = drain;
    receiver.status = status;
    receiver.response_body = QStringLiteral("Refused: Ошибка 😀").toUtf8();
    receiver.response_headers = {{"Content-Type", "text/plain; charset=utf-8"}};
    QVERIFY(receiver.start());
    // Far larger than the socket buffers, so an answer within the body comes while
    // the client is still sending.
    const QString path = make_sparse_file(QStringLiteral("early_compressed_10x.mp4"), 64 * mib);
    QVERIFY(!path.isEmpty());
    UploadRun run(path, receiver.url());
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    if (reset_may_win)
        QVERIFY2(receiver.early_answers >= 1, qPrintable(QString::number(receiver.early_answers)));
    else
        QCOMPARE(receiver.early_answers, 1);
    QCOMPARE(receiver.requests.size(), 0);
    QCOMPARE(run.finished, QStringList());
    QCOMPARE(run.errors.size(), 1);
    QVERIFY2(run.errors.first().startsWith(expected), qPrintable(run.errors.first()));
}

void TestUploadTransport::reply_is_kept_for_the_window()
{
    HttpReceiver receiver;
    receiver.status = 201;
    QByteArray body = "{\"url\": \"https://media.example/v/42\", \"padding\": \"";
    body += QByteArray(UploadReply::body_limit + 10000, 'p') + "\"}";
    receiver.response_body = body;
    receiver.response_headers = {{"Content-Type", "application/json; charset=utf-8"},
                                 {"Location", "https://media.example/v/42"}};
    QVERIFY(receiver.start());
    UploadRun run(video_, receiver.url());
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    // A reply longer than what is kept is still a success.
    QCOMPARE(run.finished, QStringList{success});
    const UploadReply &reply = run.worker.reply;
    QCOMPARE(reply.status_code, 201);
    QCOMPARE(reply.content_type, QByteArray("application/json; charset=utf-8"));
    QCOMPARE(reply.location, QByteArray("https://media.example/v/42"));
    QCOMPARE(reply.body, body.left(UploadReply::body_limit));
}

void TestUploadTransport::file_that_changes_while_sent_data()
{
    QTest::addColumn<qint64>("change"); // bytes added (or, negative, cut) once sending has begun
    QTest::newRow("grows: the request keeps its announced length") << 4 * mib;
    QTest::newRow("shrinks: the upload fails") << -12 * mib;
}

void TestUploadTransport::file_that_changes_while_sent()
{
    QFETCH(qint64, change);

    const qint64 size = 16 * mib;
    QByteArray original(static_cast<int>(size), Qt::Uninitialized);
    QRandomGenerator generator(11);
    for (char &byte : original)
        byte = static_cast<char>(generator.bounded(256));
    const QString path = QDir(dir_.path()).filePath(QStringLiteral("changing_compressed_10x.mp4"));
    QVERIFY(write_file(path, original));
    HttpReceiver receiver;
    receiver.mode = HttpReceiver::Mode::ReadSlowly; // so most of the file is still unread when it changes
    receiver.read_rate = qint64(8) * 1000 * 1000;
    QVERIFY(receiver.start());

    UploadRun run(path, receiver.url());
    bool changed = false;
    run.on_progress = [&](int percent) {
        if (changed || percent == 0)
            return;
        changed = true;
        QFile file(path);
        if (change > 0) {
            if (file.open(QIODevice::Append))
                file.write(QByteArray(static_cast<int>(change), 'x'));
        } else {
            file.resize(size + change);
        }
    };
    run.worker.start();
    QVERIFY(run.wait_until_ended());
    QVERIFY(changed);

    if (change > 0) {
        QCOMPARE(run.finished, QStringList{success});
        QCOMPARE(receiver.requests.size(), 1);
        QVERIFY2(receiver.requests.first().multipart_error.isEmpty(),
                 qPrintable(receiver.requests.first().multipart_error));
        QCOMPARE(sha256(receiver.requests.first().parts.value(0).data), sha256(original));
    } else {
        QCOMPARE(run.finished, QStringList());
        QCOMPARE(run.errors,
                 QStringList{QStringLiteral("Upload error: The file became shorter while it was being sent")});
        QCOMPARE(receiver.requests.size(), 0);
    }
}

void TestUploadTransport::address_is_sent_percent_encoded()
{
    HttpReceiver receiver;
    QVERIFY(receiver.start());
    const QString url =
        QStringLiteral("http://127.0.0.1:%1/api/mes vidéos/up?album=été&x=%C3%A9").arg(receiver.serverPort());
    UploadRun run(video_, url);
    run.worker.start();
    QVERIFY(run.wait_until_ended());

    QCOMPARE(run.finished, QStringList{success});
    QCOMPARE(receiver.requests.size(), 1);
    // What was already encoded stays as it is.
    QCOMPARE(receiver.requests.first().path, QByteArray("/api/mes%20vid%c3%a9os/up?album=%c3%a9t%c3%a9&x=%C3%A9"));
}

void TestUploadTransport::slow_https_server_paces_the_upload()
{
    const qint64 size = 128 * mib;
    const QString path = make_sparse_file(QStringLiteral("slow_compressed_10x.mp4"), size);
    QVERIFY(!path.isEmpty());
    HttpReceiver receiver;
    receiver.mode = HttpReceiver::Mode::ReadSlowly;
    receiver.read_rate = qint64(32) * 1000 * 1000;
    receiver.keep_body = false;
    QVERIFY(receiver.start_tls(certificate_, key_));

    UploadRun run(path, receiver.url());
    run.worker.ca_file = certificate_path();
    // Far shorter than the transfer: only a stretch with no byte moving may end it.
    // (libcurl updates the speed it checks once a second, so 1 s would be too fine.)
    run.worker.timeout_ms = 2000;
    const qint64 resident_before = resident_kib();
    qint64 resident_peak = resident_before;
    qint64 worst_lead = 0; // how far the reported progress ran ahead of what the server had read
    run.on_progress = [&](int percent) {
        resident_peak = std::max(resident_peak, resident_kib());
        worst_lead = std::max(worst_lead, percent * size / 100 - receiver.bytes_read);
    };
    QElapsedTimer clock;
    clock.start();
    run.worker.start();
    QVERIFY(run.wait_until_ended(120000));

    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors.join(QLatin1Char('\n'))));
    QCOMPARE(run.finished, QStringList{success});
    QCOMPARE(receiver.requests.size(), 1);
    QVERIFY2(clock.elapsed() > 3 * run.worker.timeout_ms / 2, "the upload did not outlast the limit");
    QVERIFY2(run.progress.size() > 90, qPrintable(QString::number(run.progress.size())));
    // Loopback socket buffers hold a few MiB; an eager TLS buffer would hold the file.
    QVERIFY2(worst_lead <= 8 * mib, qPrintable(QStringLiteral("progress ran %1 MiB ahead").arg(worst_lead / mib)));
#ifndef __SANITIZE_ADDRESS__ // AddressSanitizer holds freed blocks in quarantine, resident
    const qint64 growth_kib = resident_peak - resident_before;
    QVERIFY2(growth_kib <= qint64(32) * 1024,
             qPrintable(QStringLiteral("resident memory grew by %1 KiB").arg(growth_kib)));
#endif
}

void TestUploadTransport::cancel_is_prompt_while_the_server_reads_nothing()
{
    // Larger than the socket buffers, so the send stalls part-way; small enough that what the
    // buffers take (the unsent part is held to 128 KiB) is a percent of it.
    const QString path = make_sparse_file(QStringLiteral("stalled_compressed_10x.mp4"), 4 * mib);
    QVERIFY(!path.isEmpty());
    HttpReceiver receiver;
    receiver.mode = HttpReceiver::Mode::ReadNothing;
    QVERIFY(receiver.start());
    UploadRun run(path, receiver.url());
    run.worker.start();
    // The body starts once libcurl stops waiting for a "100 Continue" that never comes.
    QTRY_VERIFY_WITH_TIMEOUT(!run.progress.isEmpty() && run.progress.last() > 0, upload_run_limit_ms);
    QTest::qWait(300); // until the buffers are full and nothing moves

    QElapsedTimer clock;
    clock.start();
    run.worker.cancel();
    QVERIFY(run.worker.wait(10000));
    const qint64 latency_ms = clock.elapsed();
    QVERIFY(run.ended());

    // Loose: the benchmark measures it; a missed wake-up costs a whole poll second.
    QVERIFY2(latency_ms < 500, qPrintable(QStringLiteral("%1 ms").arg(latency_ms)));
    QVERIFY2(run.progress.last() < 100, "the whole body was sent; the test shows nothing");
    QCOMPARE(run.outcomes(), 0);
}

void TestUploadTransport::progress_keeps_to_a_slow_server()
{
    // Once the bar said 49 % while the server had 5 %: the kernel took megabytes that
    // libcurl counted as sent.
    const qint64 size = 3 * mib;
    const QString path = make_sparse_file(QStringLiteral("paced_compressed_10x.mp4"), size);
    QVERIFY(!path.isEmpty());
    HttpReceiver receiver;
    receiver.mode = HttpReceiver::Mode::ReadSlowly;
    receiver.read_rate = qint64(512) * 1024;
    receiver.keep_body = false;
    QVERIFY(receiver.start());
    UploadRun run(path, receiver.url());
    qint64 worst_lead = 0;
    run.on_progress = [&](int percent) {
        worst_lead = std::max(worst_lead, percent * size / 100 - receiver.bytes_read);
    };
    run.worker.start();
    QVERIFY(run.wait_until_ended(60000));

    QCOMPARE(run.finished, QStringList{success});
    QVERIFY2(worst_lead <= mib, qPrintable(QStringLiteral("progress ran %1 KiB ahead").arg(worst_lead / 1024)));
    QCOMPARE(run.statuses.constLast(), QStringLiteral("Waiting for the server's answer…"));
}

QTEST_GUILESS_MAIN(TestUploadTransport)
#include "test_upload_transport.moc"
