#include "common/one_line.h"
#include "upload/retry_after.h"
#include "upload/retry_policy.h"
#include "upload/sxcu_reader.h"
#include "upload/token_in_clear.h"
#include "upload/upload_proxy.h"
#include "upload/upload_texts.h"

#include <QTextCodec>
#include <QtTest>

class TestUploadUnits : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void mask_url_password_data();
    void mask_url_password();
    void mask_url_secrets_data();
    void mask_url_secrets();
    void one_line_data();
    void one_line();
    void mask_password_in_data();
    void mask_password_in();
    void response_excerpt_data();
    void response_excerpt();
    void reply_error_text_data();
    void reply_error_text();
    void charset_of_data();
    void charset_of();
    void is_valid_token_data();
    void is_valid_token();
    void token_sent_in_clear_data();
    void token_sent_in_clear();
    void credentials_sent_in_clear_data();
    void credentials_sent_in_clear();
    void curl_proxy_address_data();
    void curl_proxy_address();
    void retry_decision_data();
    void retry_decision();
    void retry_backoff();
    void retry_after_forms_data();
    void retry_after_forms();
};

void TestUploadUnits::mask_url_password_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no user-info") << "https://media.example.com/api/upload"
                                  << "https://media.example.com/api/upload";
    QTest::newRow("user without password") << "https://alice@media.example.com/api/upload"
                                           << "https://alice@media.example.com/api/upload";
    QTest::newRow("user and password") << "https://alice:s3cret@media.example.com/api/upload"
                                       << "https://alice:****@media.example.com/api/upload";
    QTest::newRow("password and port") << "http://alice:s3cret@127.0.0.1:8080/api/upload"
                                       << "http://alice:****@127.0.0.1:8080/api/upload";
    QTest::newRow("'@' in password") << "https://alice:p@ss@media.example.com/up"
                                     << "https://alice:****@media.example.com/up";
    QTest::newRow("':' in password") << "https://alice:pa:ss@media.example.com/up"
                                     << "https://alice:****@media.example.com/up";
    QTest::newRow("percent-encoded password") << "https://alice:p%40ss%3Aw@media.example.com/up"
                                              << "https://alice:****@media.example.com/up";
    QTest::newRow("'@' only in the query") << "https://media.example.com/up?by=alice:x@y"
                                           << "https://media.example.com/up?by=alice:x@y";
    QTest::newRow("port without user-info") << "http://127.0.0.1:8080/up"
                                            << "http://127.0.0.1:8080/up";
    QTest::newRow("no scheme") << "alice:s3cret@media.example.com/up"
                               << "alice:****@media.example.com/up";
    QTest::newRow("no scheme, no user-info") << "media.example.com:8080/up"
                                             << "media.example.com:8080/up";
    QTest::newRow("a path, no authority") << "/a:b@c"
                                          << "/a:b@c";
    QTest::newRow("no scheme, an address in the query") << "alice:s3cret@host.example/up?next=http://x"
                                                        << "alice:****@host.example/up?next=http://x";
}

void TestUploadUnits::mask_url_password()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(::mask_url_password(url), expected);
}

void TestUploadUnits::mask_url_secrets_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no query") << "https://alice:pw@h.example/up"
                              << "https://alice:****@h.example/up";
    QTest::newRow("values of any name") << "https://h.example/up?api_key=k1&sig=s2&flag"
                                        << "https://h.example/up?api_key=****&sig=****&****";
    QTest::newRow("empty value and fragment kept") << "http://h.example/up?a=&b=2#top"
                                                   << "http://h.example/up?a=****&b=****#top";
}

void TestUploadUnits::mask_url_secrets()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(::mask_url_secrets(url), expected);
    QCOMPARE(::mask_url_secrets(expected), expected);
}

void TestUploadUnits::one_line_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Media host ✅"
                           << "Media host ✅";
    QTest::newRow("line breaks") << QStringLiteral("a\r\nb\u2028c\u2029d\u0085e\vf") << QStringLiteral("a  b c d e f");
    QTest::newRow("bidi controls") << QStringLiteral("\u202Ea\u202Ab\u2066c\u2069d\u200E\u200F\u061C")
                                   << QStringLiteral("\uFFFDa\uFFFDb\uFFFDc\uFFFDd\uFFFD\uFFFD\uFFFD");
    QTest::newRow("other controls") << QStringLiteral("a\u0000b\u001Bc\u007F")
                                    << QStringLiteral("a\uFFFDb\uFFFDc\uFFFD");
}

void TestUploadUnits::one_line()
{
    QFETCH(QString, text);
    QTEST(::one_line(text), "expected");
}

void TestUploadUnits::mask_password_in_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");

    QTest::newRow("address quoted as configured")
        << "Error transferring http://bob:p%40ss@host.example/up - server replied: Forbidden"
        << "http://bob:p%40ss@host.example/up"
        << "Error transferring http://bob:****@host.example/up - server replied: Forbidden";
    QTest::newRow("password quoted decoded") << "Cannot log in as bob with p@ss:w"
                                             << "http://bob:p%40ss%3Aw@host.example/up"
                                             << "Cannot log in as bob with ****";
    QTest::newRow("password quoted encoded") << "Request to http://bob:p%40ss@host.example/up failed"
                                             << "http://bob:p@ss@host.example/up"
                                             << "Request to http://bob:****@host.example/up failed";
    QTest::newRow("address without password") << "Connection refused to http://bob@host.example/up"
                                              << "http://bob@host.example/up"
                                              << "Connection refused to http://bob@host.example/up";
    QTest::newRow("text without the password") << "Connection refused"
                                               << "http://bob:hunter2@host.example/up"
                                               << "Connection refused";
}

void TestUploadUnits::mask_password_in()
{
    QFETCH(QString, text);
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(::mask_password_in(text, url), expected);
}

void TestUploadUnits::response_excerpt_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QString>("expected");

    const QString emoji = QStringLiteral("😀"); // one code point, two UTF-16 units
    const QString latin = QStringLiteral("Fehler: Größe überschritten, ÄÖÜ ß. ");
    const QString japanese = QStringLiteral("サーバーでエラーが発生しました。");
    QString long_latin;
    while (long_latin.size() < 400)
        long_latin += latin;
    QString long_japanese;
    while (long_japanese.size() < 400)
        long_japanese += japanese;
    QString emojis;
    for (int i = 0; i < 300; ++i)
        emojis += emoji;
    QString first_200_emojis;
    for (int i = 0; i < 200; ++i)
        first_200_emojis += emoji;

    QTest::newRow("empty") << QByteArray() << QByteArray() << QString();
    QTest::newRow("short") << QByteArray("Bad request") << QByteArray("utf-8") << "Bad request";
    QTest::newRow("ascii cut at 200") << QByteArray(500, 'x') << QByteArray() << QString(200, 'x');
    QTest::newRow("pair across the 200th unit")
        << (QString(199, 'a') + emoji + "tail").toUtf8() << QByteArray("UTF-8") << QString(199, 'a') + emoji;
    QTest::newRow("200 code points, 400 units") << emojis.toUtf8() << QByteArray() << first_200_emojis;
    QTest::newRow("ISO-8859-1") << QTextCodec::codecForName("ISO-8859-1")->fromUnicode(long_latin)
                                << QByteArray("ISO-8859-1") << long_latin.left(200);
    QTest::newRow("Shift_JIS, name in lower case") << QTextCodec::codecForName("Shift_JIS")->fromUnicode(long_japanese)
                                                   << QByteArray("shift_jis") << long_japanese.left(200);
    QTest::newRow("unknown charset reads as UTF-8")
        << long_japanese.toUtf8() << QByteArray("x-no-such-charset") << long_japanese.left(200);
    QTest::newRow("no charset reads as UTF-8") << long_latin.toUtf8() << QByteArray() << long_latin.left(200);
}

void TestUploadUnits::response_excerpt()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, charset);
    QFETCH(QString, expected);
    QCOMPARE(::response_excerpt(body, charset), expected);
}

void TestUploadUnits::reply_error_text_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");

    const QByteArray html = "text/html; charset=utf-8";
    QTest::newRow("nginx 413") << html
                               << QByteArray("<html>\r\n<head><title>413 Request Entity Too Large</title></head>\r\n"
                                             "<body>\r\n<center><h1>413 Request Entity Too Large</h1></center>\r\n"
                                             "<hr><center>nginx</center>\r\n</body>\r\n</html>\r\n")
                               << "413 Request Entity Too Large";
    QTest::newRow("title with entities and line breaks")
        << QByteArray("text/html")
        << QByteArray("<!DOCTYPE html><html><head><TITLE lang=en>\n  Fehler &amp; Gr&#246;&#xDF;e\n  &lt;1&gt;"
                      "</TITLE></head><body>x</body></html>")
        << QString::fromUtf8("Fehler & Größe <1>");
    QTest::newRow("no title: the body's text")
        << html
        << QByteArray("<html><head><style>p{color:red}</style><script>var a = '<b>';</script></head>"
                      "<body><!-- hidden --><h1>Forbidden</h1>\n\n<p>You   may not <b>upload</b>&nbsp;here.</p>"
                      "<script>alert(1)</script></body></html>")
        << "Forbidden You may not upload here.";
    QTest::newRow("empty title") << html << QByteArray("<title>  </title><body><p>Bad gateway</p></body>")
                                 << "Bad gateway";
    QTest::newRow("fragment without html or body")
        << html << QByteArray("<b>html</b> &amp; <a href='x'>link</a>") << "html & link";
    QTest::newRow("stray less-than") << html << QByteArray("<p>size < 5 MB & 2 > 1</p>") << "size < 5 MB & 2 > 1";
    QTest::newRow("unclosed comment") << html << QByteArray("<body>Quota<!-- never ends") << "Quota";
    QTest::newRow("unknown and broken entities")
        << html << QByteArray("<p>&bogus; &#0; &#xD800; &#1114112; &</p>") << "&bogus; &#0; &#xD800; &#1114112; &";
    QTest::newRow("HTML page sent as text")
        << QByteArray("text/plain") << QByteArray("  <!doctype html><title>502 Bad Gateway</title>")
        << "502 Bad Gateway";
    QTest::newRow("markup in plain text stays")
        << QByteArray("text/plain") << QByteArray("<b>html</b> &amp; <a href='x'>link</a>")
        << "<b>html</b> &amp; <a href='x'>link</a>";
    QTest::newRow("JSON stays") << QByteArray("application/json") << QByteArray(R"({"error": "<too big>"})")
                                << R"({"error": "<too big>"})";
    QTest::newRow("Latin-1 page") << QByteArray("text/html; charset=ISO-8859-1")
                                  << QByteArray("<title>Gr\xf6\xdf"
                                                "e</title>")
                                  << QString::fromUtf8("Größe");
    const QByteArray words = QByteArray("<p>") + QByteArray("word ").repeated(100) + "</p>";
    QTest::newRow("cut at 200 after collapsing")
        << html << QByteArray("<body>\n\n\n") + words + "</body>" << QString("word ").repeated(40).left(200);
}

void TestUploadUnits::reply_error_text()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QCOMPARE(::reply_error_text(body, type), text);
}

void TestUploadUnits::charset_of_data()
{
    QTest::addColumn<QByteArray>("content_type");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("plain") << QByteArray("text/plain; charset=utf-8") << QByteArray("utf-8");
    QTest::newRow("quoted, no space") << QByteArray("text/html;charset=\"ISO-8859-1\"") << QByteArray("ISO-8859-1");
    QTest::newRow("upper-case name, more parameters")
        << QByteArray("text/plain; format=flowed; CHARSET=Shift_JIS; delsp=yes") << QByteArray("Shift_JIS");
    QTest::newRow("none") << QByteArray("application/json") << QByteArray();
    QTest::newRow("no header") << QByteArray() << QByteArray();
}

void TestUploadUnits::charset_of()
{
    QFETCH(QByteArray, content_type);
    QFETCH(QByteArray, expected);
    QCOMPARE(::charset_of(content_type), expected);
}

void TestUploadUnits::is_valid_token_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty") << "" << true;
    QTest::newRow("token characters") << "tok-3f9a.b_c~+/=" << true;
    QTest::newRow("non-ASCII") << QStringLiteral("jeton-été") << true;
    QTest::newRow("CR LF") << "abc\r\nX-Injected: 1" << false;
    QTest::newRow("LF alone") << "abc\ndef" << false;
    QTest::newRow("NUL") << QString(QStringLiteral("ab") + QChar(0) + QStringLiteral("c")) << false;
    QTest::newRow("DEL") << "ab\x7f" << false;
}

void TestUploadUnits::is_valid_token()
{
    QFETCH(QString, token);
    QFETCH(bool, valid);
    QCOMPARE(::is_valid_token(token), valid);
}

void TestUploadUnits::token_sent_in_clear_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("in_clear");
    QTest::newRow("http to a remote host") << "http://media.example.com/api/upload"
                                           << "tok" << true;
    QTest::newRow("scheme in capitals") << "HTTP://media.example.com/api/upload"
                                        << "tok" << true;
    QTest::newRow("private address is no loopback") << "http://192.168.1.20:8080/upload"
                                                    << "tok" << true;
    QTest::newRow("no token") << "http://media.example.com/api/upload"
                              << "" << false;
    QTest::newRow("https") << "https://media.example.com/api/upload"
                           << "tok" << false;
    QTest::newRow("localhost") << "http://localhost:8080/upload"
                               << "tok" << false;
    QTest::newRow("a name under localhost") << "http://media.localhost/upload"
                                            << "tok" << false;
    QTest::newRow("127.0.0.1") << "http://127.0.0.1:8080/upload"
                               << "tok" << false;
    QTest::newRow("elsewhere in 127/8") << "http://127.1.2.3/upload"
                                        << "tok" << false;
    QTest::newRow("IPv6 loopback") << "http://[::1]:8080/upload"
                                   << "tok" << false;
}

void TestUploadUnits::token_sent_in_clear()
{
    QFETCH(QString, url);
    QFETCH(QString, token);
    QFETCH(bool, in_clear);
    QCOMPARE(::token_sent_in_clear(url, token), in_clear);
}

void TestUploadUnits::credentials_sent_in_clear_data()
{
    QTest::addColumn<QString>("sxcu");
    QTest::addColumn<bool>("in_clear");
    const char *header = R"({"RequestURL": "%1", "Body": "Binary", "Headers": {"%2": "v"}})";
    QTest::newRow("custom Authorization over http")
        << QString::fromLatin1(header).arg("http://h.example/u", "Authorization") << true;
    QTest::newRow("over https") << QString::fromLatin1(header).arg("https://h.example/u", "Authorization") << false;
    QTest::newRow("to loopback") << QString::fromLatin1(header).arg("http://127.0.0.1:8/u", "Authorization") << false;
    QTest::newRow("a plain header") << QString::fromLatin1(header).arg("http://h.example/u", "X-Client") << false;
    QTest::newRow("password in the address")
        << QString::fromLatin1(header).arg("http://a:b@h.example/u", "X-Client") << true;
}

void TestUploadUnits::credentials_sent_in_clear()
{
    QFETCH(QString, sxcu);
    const SxcuReadResult result = read_sxcu(sxcu.toUtf8());
    QVERIFY2(result.destination, qPrintable(result.problem));
    QTEST(::credentials_sent_in_clear(*result.destination), "in_clear");
}

void TestUploadUnits::curl_proxy_address_data()
{
    QTest::addColumn<QNetworkProxy>("proxy");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("HTTP") << QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 3128)
                          << QByteArray("http://proxy.example:3128");
    QTest::newRow("SOCKS5, names resolved by the proxy")
        << QNetworkProxy(QNetworkProxy::Socks5Proxy, "10.0.0.1", 1080) << QByteArray("socks5h://10.0.0.1:1080");
    QTest::newRow("IPv6 literal") << QNetworkProxy(QNetworkProxy::HttpProxy, "::1", 8080)
                                  << QByteArray("http://[::1]:8080");
    // The first ':' ends the user name, so one in the password may stay.
    QTest::newRow("credentials are percent-encoded")
        << QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 3128, "ann", "p@ss:w/rd")
        << QByteArray("http://ann:p%40ss:w%2Frd@proxy.example:3128");
    QTest::newRow("direct") << QNetworkProxy(QNetworkProxy::NoProxy) << QByteArray();
    QTest::newRow("FTP proxy is no use for HTTP")
        << QNetworkProxy(QNetworkProxy::FtpCachingProxy, "ftp.example", 21) << QByteArray();
}

void TestUploadUnits::curl_proxy_address()
{
    QFETCH(QNetworkProxy, proxy);
    QFETCH(QByteArray, expected);
    QCOMPARE(::curl_proxy_address(proxy), expected);
}

void TestUploadUnits::retry_decision_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("result"); // a CURLcode
    QTest::addColumn<bool>("before_body_left");
    QTest::addColumn<bool>("after_body_left");

    // What the server says it did not process may always come again.
    QTest::newRow("429") << 429 << int(CURLE_OK) << true << true;
    QTest::newRow("503") << 503 << int(CURLE_OK) << true << true;
    QTest::newRow("503 whose reply broke off") << 503 << int(CURLE_RECV_ERROR) << true << true;
    // A gateway's or a timer's word: the origin may still be storing what reached it.
    QTest::newRow("408") << 408 << int(CURLE_OK) << true << false;
    QTest::newRow("502") << 502 << int(CURLE_OK) << true << false;
    QTest::newRow("504") << 504 << int(CURLE_OK) << true << false;
    // The server's own answer on the request.
    QTest::newRow("500") << 500 << int(CURLE_OK) << false << false;
    QTest::newRow("413") << 413 << int(CURLE_OK) << false << false;
    QTest::newRow("201 whose reply broke off") << 201 << int(CURLE_RECV_ERROR) << false << false;
    // No answer: only while the body was still on its way.
    QTest::newRow("connect failed") << 0 << int(CURLE_COULDNT_CONNECT) << true << false;
    QTest::newRow("reset while sending") << 0 << int(CURLE_SEND_ERROR) << true << false;
    QTest::newRow("reset while receiving") << 0 << int(CURLE_RECV_ERROR) << true << false;
    QTest::newRow("timed out") << 0 << int(CURLE_OPERATION_TIMEDOUT) << true << false;
    QTest::newRow("closed with nothing") << 0 << int(CURLE_GOT_NOTHING) << true << false;
    // Faults that would only repeat.
    QTest::newRow("name not found") << 0 << int(CURLE_COULDNT_RESOLVE_HOST) << false << false;
    QTest::newRow("certificate refused") << 0 << int(CURLE_PEER_FAILED_VERIFICATION) << false << false;
    QTest::newRow("malformed reply") << 0 << int(CURLE_WEIRD_SERVER_REPLY) << false << false;
}

void TestUploadUnits::retry_decision()
{
    QFETCH(int, status);
    QFETCH(int, result);
    QFETCH(bool, before_body_left);
    QFETCH(bool, after_body_left);
    AttemptEnd end;
    end.status_code = status;
    end.result = static_cast<CURLcode>(result);
    end.whole_body_sent = false;
    QCOMPARE(may_retry(end), before_body_left);
    end.whole_body_sent = true;
    QCOMPARE(may_retry(end), after_body_left);
}

void TestUploadUnits::retry_backoff()
{
    // The waits the README promises, before attempts 2 to 5.
    QCOMPARE((QVector<qint64>{retry_backoff_ms(2, 1000), retry_backoff_ms(3, 1000), retry_backoff_ms(4, 1000),
                              retry_backoff_ms(5, 1000)}),
             (QVector<qint64>{1000, 2000, 4000, 8000}));
}

void TestUploadUnits::retry_after_forms_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint64>("seconds");

    const qint64 most = std::numeric_limits<qint64>::max();
    // "now" is Sun, 06 Nov 1994 08:49:37 GMT; the dates are two hours later.
    QTest::newRow("seconds") << QByteArray("120") << qint64(120);
    QTest::newRow("seconds with white space") << QByteArray(" 7 ") << qint64(7);
    QTest::newRow("zero") << QByteArray("0") << qint64(0);
    QTest::newRow("IMF-fixdate") << QByteArray("Sun, 06 Nov 1994 10:49:37 GMT") << qint64(7200);
    QTest::newRow("RFC 850") << QByteArray("Sunday, 06-Nov-94 10:49:37 GMT") << qint64(7200);
    QTest::newRow("RFC 850, a year of the next century")
        << QByteArray("Sunday, 06-Nov-44 10:49:37 GMT") << qint64(18263) * 86400 + 7200;
    QTest::newRow("asctime") << QByteArray("Sun Nov  6 10:49:37 1994") << qint64(7200);
    QTest::newRow("asctime, two-digit day") << QByteArray("Wed Nov 16 08:49:37 1994") << qint64(10 * 86400);
    QTest::newRow("date in the past") << QByteArray("Sat, 05 Nov 1994 08:49:37 GMT") << qint64(0);
    // Beyond 64 bits is still a number: far too long a wait, never "absent".
    QTest::newRow("twenty digits") << QByteArray("99999999999999999999") << most;
    QTest::newRow("empty") << QByteArray("") << qint64(-1);
    QTest::newRow("negative") << QByteArray("-5") << qint64(-1);
    QTest::newRow("fraction") << QByteArray("1.5") << qint64(-1);
    QTest::newRow("garbage") << QByteArray("soon") << qint64(-1);
    QTest::newRow("date in another zone") << QByteArray("Sun, 06 Nov 1994 10:49:37 +0200") << qint64(-1);
    QTest::newRow("impossible date") << QByteArray("Sun, 31 Feb 1994 10:49:37 GMT") << qint64(-1);
}

void TestUploadUnits::retry_after_forms()
{
    QFETCH(QByteArray, value);
    QFETCH(qint64, seconds);
    const QDateTime now(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC);
    QCOMPARE(retry_after_seconds(value, now), seconds);
}

QTEST_GUILESS_MAIN(TestUploadUnits)
#include "test_upload_units.moc"
