#include "upload/uploader_template.h"

#include <QtTest>

class TestUploaderTemplate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void evaluates_data();
    void evaluates();
    void refuses_data();
    void refuses();
    void random_picks_one_choice();
    void backtracking_regex_ends();
};

namespace {
constexpr char nested[] = R"({"data":{"files":[{"url":"https://h.example/a.mp4","del":"https://h.example/d/1"},)"
                          R"({"url":"https://h.example/b.mp4"}],"my key":"spaced","n":42,"ok":true,"x":1.5}})";
} // namespace

void TestUploaderTemplate::evaluates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    QTest::newRow("old json nested index")
        << "$json:data.files[1].url$" << QByteArray(nested) << "https://h.example/b.mp4";
    QTest::newRow("old json with $. prefix")
        << "$json:$.data.files[0].del$" << QByteArray(nested) << "https://h.example/d/1";
    QTest::newRow("new json") << "{json:data.files[0].url}" << QByteArray(nested) << "https://h.example/a.mp4";
    QTest::newRow("quoted keys") << "{json:$.data['files'][0][\"url\"]}" << QByteArray(nested)
                                 << "https://h.example/a.mp4";
    QTest::newRow("key with a space") << "{json:data['my key']}" << QByteArray(nested) << "spaced";
    QTest::newRow("number and bool") << "{json:data.n}-{json:data.ok}-{json:data.x}" << QByteArray(nested)
                                     << "42-true-1.5";
    QTest::newRow("text around") << "https://cdn.example/{json:data.n}.mp4" << QByteArray(nested)
                                 << "https://cdn.example/42.mp4";
    QTest::newRow("missing key") << "{json:data.nothing.url}" << QByteArray(nested) << "";
    QTest::newRow("index past the end") << "$json:data.files[5].url$" << QByteArray(nested) << "";
    QTest::newRow("index into an object") << "{json:data[0]}" << QByteArray(nested) << "";
    QTest::newRow("root array") << "{json:[1].id}" << QByteArray(R"([{"id":"a"},{"id":"b"}])") << "b";
    QTest::newRow("non-JSON body") << "{json:url}" << QByteArray("<html>url</html>") << "";
    QTest::newRow("huge JSON body") << "{json:url}"
                                    << QByteArray(R"({"url":"https://h.example/x","pad":")") +
                                           QByteArray(template_body_limit, 'a') + QByteArray("\"}")
                                    << "";
    QTest::newRow("regex whole match") << "{regex:https://\\S+}" << QByteArray("see https://h.example/z ok")
                                       << "https://h.example/z";
    QTest::newRow("regex group number") << "{regex:id=(\\d+)&k=(\\w+)|2}" << QByteArray("id=77&k=abc") << "abc";
    QTest::newRow("regex named group") << "{regex:id=(?<id>\\d+)|id}" << QByteArray("id=77") << "77";
    QTest::newRow("regex alternation, no group") << "{regex:cat|dog}" << QByteArray("a dog") << "dog";
    QTest::newRow("regex quantifier braces") << "{regex:[0-9]{3}}" << QByteArray("ab12345") << "123";
    QTest::newRow("regex missing group") << "{regex:(a)|4}" << QByteArray("a") << "";
    QTest::newRow("regex no match") << "{regex:zzz(\\d)|1}" << QByteArray("abc") << "";
    QTest::newRow("old regex list") << "$regex:2|1$" << QByteArray("name=f.mp4 id=9") << "9";
    QTest::newRow("response") << "$response$" << QByteArray("https://h.example/t") << "https://h.example/t";
    QTest::newRow("responseurl") << "{responseurl}" << QByteArray() << "https://up.example/final";
    QTest::newRow("header any case") << "$header:location$|{header:X-Id}" << QByteArray() << "/f/1|7";
    QTest::newRow("filename") << "https://h.example/{filename}" << QByteArray() << "https://h.example/clip.mp4";
    QTest::newRow("escaped braces stay text") << "\\{json:a\\}" << QByteArray(R"({"a":"x"})") << "{json:a}";
    QTest::newRow("lone dollar in address")
        << "https://h.example/pay$money" << QByteArray() << "https://h.example/pay$money";
    QTest::newRow("old base64, Basic authorization")
        << "Basic $base64:user:token$" << QByteArray() << "Basic dXNlcjp0b2tlbg==";
    QTest::newRow("new base64, UTF-8") << "{base64:é\\}}" << QByteArray() << "w6l9";
    QTest::newRow("at the expression limit")
        << QStringLiteral("{json:a}").repeated(template_expression_limit) << QByteArray(R"({"a":"x"})")
        << QStringLiteral("x").repeated(template_expression_limit);
    QTest::newRow("JSON literal in text") << "{\"a\":1}" << QByteArray() << "{\"a\":1}";
}

void TestUploaderTemplate::evaluates()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    const ParsedTemplate parsed = parse_template(text);
    QVERIFY2(parsed.problem.isEmpty(), qPrintable(parsed.problem));
    TemplateContext context;
    context.body = body;
    context.headers = {{"Location", "/f/1"}, {"x-id", " 7 "}};
    context.final_url = QStringLiteral("https://up.example/final");
    context.file_name = QStringLiteral("clip.mp4");
    context.regex_list = QStringList{QStringLiteral("name=(\\S+)"), QStringLiteral("id=(\\d+)")};
    QCOMPARE(evaluate_template(parsed, context), expected);
}

void TestUploaderTemplate::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::newRow("xml") << "{xml:/a/b}"
                         << "{xml:/a/b}";
    QTest::newRow("old input") << "$input$"
                               << "$input$";
    QTest::newRow("prompt") << "{prompt:Password}"
                            << "{prompt:Password}";
    QTest::newRow("json from another source") << "{json:{response}|a}"
                                              << "{json:";
    QTest::newRow("bad json path") << "{json:a..b}"
                                   << "a..b";
    QTest::newRow("bad regex") << "{regex:(unclosed}"
                               << "(unclosed";
    QTest::newRow("engine options") << "{regex:(*LIMIT_MATCH=99999999)a}"
                                    << "LIMIT_MATCH";
    QTest::newRow("never closed") << "{json:a.b"
                                  << "{json:";
    QTest::newRow("base64 without text") << "{base64}"
                                         << "{base64}";
    QTest::newRow("one expression too many")
        << QStringLiteral("{json:a}").repeated(template_expression_limit + 1) << "more than 64 expressions";
    QTest::newRow("argument to response") << "{response:x}"
                                          << "{response:x}";
}

void TestUploaderTemplate::refuses()
{
    QFETCH(QString, text);
    QFETCH(QString, named);
    const ParsedTemplate parsed = parse_template(text);
    QVERIFY2(parsed.problem.contains(named), qPrintable(parsed.problem));
    QCOMPARE(evaluate_template(parsed, TemplateContext()), QString());
}

void TestUploaderTemplate::random_picks_one_choice()
{
    const ParsedTemplate parsed = parse_template(QStringLiteral("https://{random:a|b|c}.example/"));
    QVERIFY(parsed.problem.isEmpty());
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(evaluate_template(parsed, TemplateContext()));
    const QSet<QString> all{QStringLiteral("https://a.example/"), QStringLiteral("https://b.example/"),
                            QStringLiteral("https://c.example/")};
    QCOMPARE(seen, all);
}

void TestUploaderTemplate::backtracking_regex_ends()
{
    // Catastrophic backtracking against a hostile answer: the step limit ends it.
    TemplateContext context;
    context.body = QByteArray(40, 'a') + '!';
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(evaluate_template(QStringLiteral("{regex:^(a+)+$}"), context), QString());
    QVERIFY2(clock.elapsed() < 20000, "the regex did not stop"); // proves "does not hang"
}

QTEST_GUILESS_MAIN(TestUploaderTemplate)
#include "test_uploader_template.moc"
