/*
 * Pins down which link, if any, is picked from a server's reply to an upload. Each row of
 * link_data gives a status, a Location header and a body, and link() passes them to
 * find_reply_link and compares the outcome. A usable link in the JSON body goes before the header,
 * and the header serves when the body yields nothing. An empty expected link means that no link
 * may be returned at all.
 */
#include "upload/reply_link.h"

#include <QtTest>

class TestReplyLink : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void link_data();
    void link();
};

void TestReplyLink::link_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("link"); // empty: none

    // Stands for a reply that carries no Location header.
    const QByteArray none;
    QTest::newRow("JSON url") << 201 << none << QByteArray(R"({"id": 7, "url": "https://media.example.com/v/7"})")
                              << "https://media.example.com/v/7";
    QTest::newRow("JSON link") << 200 << none << QByteArray(R"({"link": "http://h.example/a?b=1#c"})")
                               << "http://h.example/a?b=1#c";
    QTest::newRow("JSON location") << 200 << none << QByteArray(R"({"location": "https://h.example/x"})")
                                   << "https://h.example/x";
    QTest::newRow("url before link") << 200 << none
                                     << QByteArray(R"({"link": "https://h.example/l", "url": "https://h.example/u"})")
                                     << "https://h.example/u";
    QTest::newRow("JSON before the header")
        << 201 << QByteArray("https://h.example/header") << QByteArray(R"({"url": "https://h.example/body"})")
        << "https://h.example/body";
    // The body is not JSON, so the header is used, with the spaces around it trimmed off.
    QTest::newRow("Location header") << 201 << QByteArray(" https://h.example/files/9 ") << QByteArray("Created")
                                     << "https://h.example/files/9";
    // A url that is an object does not end the search: the link key is still tried.
    QTest::newRow("non-string url, then link")
        << 200 << none << QByteArray(R"({"url": {"href": "https://h.example/a"}, "link": "https://h.example/b"})")
        << "https://h.example/b";
    QTest::newRow("number") << 200 << none << QByteArray(R"({"url": 42})") << "";
    QTest::newRow("not JSON") << 200 << none << QByteArray("url=https://h.example/a") << "";
    QTest::newRow("JSON array") << 200 << none << QByteArray(R"(["https://h.example/a"])") << "";
    QTest::newRow("nested only") << 200 << none << QByteArray(R"({"file": {"url": "https://h.example/a"}})") << "";
    // The raw string needs the delimiter j because the text itself contains a bracket followed by
    // a quote, which would end a plain R"( literal.
    QTest::newRow("javascript:") << 200 << none << QByteArray(R"j({"url": "javascript:alert(1)"})j") << "";
    QTest::newRow("javascript: in the header") << 201 << QByteArray("javascript:alert(1)") << QByteArray() << "";
    QTest::newRow("relative") << 200 << QByteArray("/files/9") << QByteArray(R"({"url": "/v/7"})") << "";
    QTest::newRow("scheme-relative") << 200 << none << QByteArray(R"({"url": "//h.example/v/7"})") << "";
    QTest::newRow("file:") << 200 << none << QByteArray(R"({"url": "file:///etc/passwd"})") << "";
    QTest::newRow("no host") << 200 << none << QByteArray(R"({"url": "https:///v/7"})") << "";
    // In a raw string \n stays two characters, so it is the JSON parser that turns it into a real
    // line break.
    QTest::newRow("line break inside") << 200 << none << QByteArray(R"({"url": "https://h.example/a\nb"})") << "";
    // Header and body both hold a usable link here, so nothing but the status can make the result
    // empty.
    QTest::newRow("failure status") << 500 << QByteArray("https://h.example/a")
                                    << QByteArray(R"({"url": "https://h.example/a"})") << "";
    QTest::newRow("204 is no success") << 204 << QByteArray("https://h.example/a") << QByteArray() << "";
    // A huge reply is read no further than the limit: its JSON is cut and does not parse.
    QTest::newRow("huge JSON body") << 200 << none
                                    << QByteArray(R"({"pad": ")") + QByteArray(100000, 'x') +
                                           R"(", "url": "https://h.example/late"})"
                                    << "";
    // 1 << 20 is 1 MiB of opening braces, which never parses; a useless body must not hide a good
    // header.
    QTest::newRow("huge body, header serves")
        << 201 << QByteArray("https://h.example/h") << QByteArray(1 << 20, '{') << "https://h.example/h";
}

void TestReplyLink::link()
{
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(QByteArray, body);
    QFETCH(QString, link);
    const std::optional<QString> found = find_reply_link(status, location, body);
    QCOMPARE(found.value_or(QString()), link);
    // value_or makes a missing link and a present but empty one look alike, so presence is
    // compared separately.
    QCOMPARE(found.has_value(), !link.isEmpty());
}

QTEST_APPLESS_MAIN(TestReplyLink)
#include "test_reply_link.moc"
