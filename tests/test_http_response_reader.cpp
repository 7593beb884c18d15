#include "upload/http_response_reader.h"

#include <QtTest>

class TestHttpResponseReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reads_in_any_pieces_data();
    void reads_in_any_pieces();
    void body_is_capped_at_the_limit();
    void malformed_answers_data();
    void malformed_answers();
};

void TestHttpResponseReader::reads_in_any_pieces_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("content_type");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("content length") << QByteArray("HTTP/1.1 500 Internal Server Error\r\nContent-Type: text/plain; "
                                                  "charset=utf-8\r\nContent-Length: 7\r\n\r\nbroken!trailing junk")
                                    << false << 500 << QByteArray("text/plain; charset=utf-8") << QByteArray("broken!");
    QTest::newRow("chunked") << QByteArray("HTTP/1.1 413 Too Large\r\ntransfer-encoding: chunked\r\n\r\n"
                                           "5;ext=1\r\nhello\r\n6\r\n world\r\n0\r\n\r\n")
                             << false << 413 << QByteArray() << QByteArray("hello world");
    QTest::newRow("until close") << QByteArray("HTTP/1.0 403 Forbidden\nContent-Type: text/html\n\nno way") << true
                                 << 403 << QByteArray("text/html") << QByteArray("no way");
    QTest::newRow("interim 100 first") << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\n"
                                                     "Content-Length: 2\r\n\r\nok")
                                       << false << 201 << QByteArray() << QByteArray("ok");
    QTest::newRow("204 has no body") << QByteArray("HTTP/1.1 204 No Content\r\nContent-Length: 99\r\n\r\n") << false
                                     << 204 << QByteArray() << QByteArray();
}

void TestHttpResponseReader::reads_in_any_pieces()
{
    QFETCH(QByteArray, wire);
    QFETCH(bool, closes);
    QFETCH(int, status);
    QFETCH(QByteArray, content_type);
    QFETCH(QByteArray, body);

    // Every split point, and byte by byte, must give the same answer as one piece.
    for (int piece = 1; piece <= wire.size(); piece = piece < 4 ? piece + 1 : piece * 2) {
        HttpResponseReader reader(4096);
        for (int at = 0; at < wire.size(); at += piece)
            reader.feed(wire.mid(at, piece));
        if (closes) {
            QVERIFY(!reader.body_complete());
            reader.end_of_stream();
        }
        QVERIFY2(reader.body_complete(), qPrintable(QStringLiteral("pieces of %1").arg(piece)));
        QCOMPARE(reader.status_code(), status);
        QCOMPARE(reader.header("content-type"), content_type);
        QCOMPARE(reader.body(), body);
    }
}

void TestHttpResponseReader::body_is_capped_at_the_limit()
{
    HttpResponseReader reader(10);
    reader.feed("HTTP/1.1 500 Oops\r\nContent-Length: 100000\r\n\r\n");
    QVERIFY(reader.headers_complete());
    QVERIFY(!reader.body_complete());
    reader.feed(QByteArray(6, 'a'));
    reader.feed(QByteArray(6, 'b'));
    QVERIFY(reader.body_complete());
    QCOMPARE(reader.body(), QByteArray("aaaaaabbbb"));
}

void TestHttpResponseReader::malformed_answers_data()
{
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH_9.2\r\n");
    QTest::newRow("no status number") << QByteArray("HTTP/1.1 OK\r\n\r\n");
    QTest::newRow("bad length") << QByteArray("HTTP/1.1 500 X\r\nContent-Length: -5\r\n\r\n");
    QTest::newRow("endless status line") << QByteArray("HTTP/1.1 200 ") + QByteArray(70000, 'x');
}

void TestHttpResponseReader::malformed_answers()
{
    QFETCH(QByteArray, wire);
    HttpResponseReader reader(4096);
    reader.feed(wire);
    QVERIFY(reader.malformed());
    QVERIFY(!reader.headers_complete());
}

QTEST_APPLESS_MAIN(TestHttpResponseReader)
#include "test_http_response_reader.moc"
