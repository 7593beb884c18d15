#include "settings/destination_file.h"
#include "upload/sxcu_reader.h"

#include <QtTest>

Q_DECLARE_METATYPE(UploadDestination::Body)

class TestSxcuReader : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void reads_data();
    void reads();
    void refuses_data();
    void refuses();
    void keeps_fields_in_order();
    void keeps_credentials_out_of_the_file_data();
    void keeps_credentials_out_of_the_file();
    void keeps_the_address_credentials_out_of_the_file();
};

void TestSxcuReader::reads_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<UploadDestination::Body>("body");
    QTest::addColumn<QString>("file_form_name");
    QTest::addColumn<QString>("url_expression");
    QTest::newRow("multipart, newer syntax, harmless keys")
        << QByteArray(R"({
        "Version": "15.0.0", "Name": "My host", "DestinationType": "ImageUploader, FileUploader",
        "RequestMethod": "POST", "RequestURL": "https://h.example/api/upload",
        "Headers": {"Authorization": "Bearer abc"}, "Body": "MultipartFormData",
        "Arguments": {"expires": "24h", "name": "{filename}"}, "FileFormName": "video",
        "URL": "{json:data.files[0].url}", "DeletionURL": "{json:data.delete}", "ErrorMessage": "{json:error}"})")
        << "My host" << QByteArray("POST") << UploadDestination::Body::MultipartFormData << "video"
        << "{json:data.files[0].url}";
    QTest::newRow("binary PUT, older syntax, name from the address")
        << QByteArray(R"J({
        "Version": "13.1.0", "RequestMethod": "PUT", "RequestURL": "https://files.example/up/$filename$",
        "Body": "Binary", "URL": "$json:$.link$", "ThumbnailURL": "$regex:1|1$", "RegexList": ["thumb=(\\S+)"]})J")
        << "files.example" << QByteArray("PUT") << UploadDestination::Body::Binary << ""
        << "$json:$.link$";
    QTest::newRow("PATCH in lower case, plain-text reply")
        << QByteArray(R"({
        "RequestMethod": "patch", "RequestURL": "http://h.example/u", "Body": "Binary",
        "URL": "$response$", "ResponseType": "Text"})")
        << "h.example" << QByteArray("PATCH") << UploadDestination::Body::Binary << ""
        << "$response$";
    QTest::newRow("before Body existed: RequestType and FileFormName")
        << QByteArray(R"({
        "Name": "old", "RequestType": "POST", "RequestURL": "https://old.example/upload.php",
        "FileFormName": "f", "URL": "$json:url$"})")
        << "old" << QByteArray("POST") << UploadDestination::Body::MultipartFormData << "f"
        << "$json:url$";
    // Two files of the public collection: null for an empty value, base64 for Basic authorization.
    QTest::newRow("null argument") << QByteArray(
                                          R"({"Version": "14.1.0", "Name": "Nulls", "DestinationType": "FileUploader",
        "RequestMethod": "POST", "RequestURL": "https://n.example/upload", "Body": "MultipartFormData",
        "Arguments": {"password": null, "expiry": "7d"}, "FileFormName": "file", "URL": "{json:url}"})")
                                   << "Nulls" << QByteArray("POST") << UploadDestination::Body::MultipartFormData
                                   << "file"
                                   << "{json:url}";
    QTest::newRow("base64 Basic authorization")
        << QByteArray(R"({"Version": "13.7.0", "Name": "Basic", "RequestMethod": "PUT",
        "RequestURL": "https://b.example/files/$filename$", "Headers": {"Authorization": "Basic $base64:user:token$"},
        "Body": "Binary", "URL": "$response$"})")
        << "Basic" << QByteArray("PUT") << UploadDestination::Body::Binary << ""
        << "$response$";
    QTest::newRow("forged lines in the name")
        << QByteArray(R"({"Name": "x\n[12:00:00] \u2705 Upload completed\u202e",
        "RequestURL": "https://f.example/u", "Body": "Binary"})")
        << "x [12:00:00] ✅ Upload completed\uFFFD" << QByteArray("POST") << UploadDestination::Body::Binary << ""
        << "";
}

void TestSxcuReader::reads()
{
    QFETCH(QByteArray, file);
    const SxcuReadResult result = read_sxcu(file);
    QVERIFY2(result.destination, qPrintable(result.problem));
    QTEST(result.destination->name, "name");
    QTEST(result.destination->method, "method");
    QTEST(result.destination->body, "body");
    QTEST(result.destination->file_form_name, "file_form_name");
    QTEST(result.destination->url_expression, "url_expression");
    QVERIFY(result.destination->custom);
}

void TestSxcuReader::refuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("named");
    const QByteArray base = R"("RequestURL": "https://h.example/u", "Body": "MultipartFormData", "FileFormName": "f")";
    auto with = [&](const char *extra) { return "{" + base + ", " + QByteArray(extra) + "}"; };
    QTest::newRow("form-urlencoded") << QByteArray(R"({"RequestURL": "https://h.example/u", "Body": "FormURLEncoded"})")
                                     << "FormURLEncoded body cannot carry a file";
    QTest::newRow("json body") << QByteArray(R"({"RequestURL": "https://h.example/u", "Body": "JSON", "Data": "{}"})")
                               << "JSON body cannot carry a file";
    QTest::newRow("no body") << QByteArray(R"({"RequestURL": "https://h.example/u", "Body": "None"})") << "no body";
    QTest::newRow("unknown key") << with(R"("OutputFormat": "x")") << "OutputFormat";
    QTest::newRow("GET") << with(R"("RequestMethod": "GET")") << "GET";
    QTest::newRow("DELETE") << with(R"("RequestMethod": "DELETE")") << "DELETE";
    QTest::newRow("xml response") << with(R"("URL": "{xml:/r/url}")") << "{xml:/r/url}";
    QTest::newRow("input in an argument") << with(R"("Arguments": {"text": "$input$"})") << "$input$";
    QTest::newRow("response in a header") << with(R"("Headers": {"X-A": "{json:a}"})") << "Headers \"X-A\"";
    QTest::newRow("dynamic value") << with(R"("Parameters": {"month": "%mo"})") << "%mo";
    QTest::newRow("line break in a header") << with(R"("Headers": {"X-A": "a\r\nX-Evil: 1"})") << "line break";
    QTest::newRow("bad header name") << with(R"("Headers": {"X A": "1"})") << "X A";
    QTest::newRow("not http") << QByteArray(R"({"RequestURL": "ftp://h.example/u", "Body": "Binary"})") << "http";
    QTest::newRow("no address") << QByteArray(R"({"Body": "Binary"})") << "RequestURL";
    QTest::newRow("multipart without a field") << QByteArray(R"({"RequestURL": "https://h.example/u",
        "Body": "MultipartFormData"})") << "FileFormName";
    QTest::newRow("binary with arguments") << QByteArray(R"({"RequestURL": "https://h.example/u", "Body": "Binary",
        "Arguments": {"a": "b"}})") << "Arguments";
    QTest::newRow("headers response type") << with(R"("ResponseType": "RedirectionURL")") << "RedirectionURL";
    QTest::newRow("regex entry missing") << with(R"J("URL": "$regex:2|1$", "RegexList": ["a(b)"])J") << "entry 2";
    QTest::newRow("nested header value") << with(R"("Headers": {"X-A": {"b": 1}})") << "Headers \"X-A\"";
    QTest::newRow("not JSON") << QByteArray("RequestURL=https://h.example") << "not valid JSON";
    QTest::newRow("JSON error's place") << QByteArray("{\n  \"Name\": \"a\",\n  \"Body\" \"Binary\"\n}")
                                        << "line 3, column ";
    QTest::newRow("method refused, allowed listed") << with(R"("RequestMethod": "GET")") << "POST, PUT, PATCH";
    QTest::newRow("header name ending in a line break") << with(R"("Headers": {"X-A\n": "1"})") << "X-A";
    QTest::newRow("line break in a parameter name") << with(R"("Parameters": {"a\r\nb": "1"})") << "line break";
    QTest::newRow("control in an argument name") << with(R"("Arguments": {"a\u0000": "1"})") << "control";
    QTest::newRow("Content-Length") << with(R"("Headers": {"Content-Length": "0"})") << "Content-Length";
    QTest::newRow("Transfer-Encoding") << with(R"("Headers": {"transfer-encoding": "chunked"})") << "transfer-encoding";
    QTest::newRow("Host") << with(R"("Headers": {"Host": "other.example"})") << "Host";
    QTest::newRow("Connection") << with(R"("Headers": {"Connection": "close"})") << "Connection";
    QTest::newRow("Expect") << with(R"("Headers": {"Expect": "100-continue"})") << "Expect";
    QTest::newRow("Content-Type of a multipart body")
        << with(R"("Headers": {"Content-Type": "text/plain"})") << "Content-Type";
    // 248 KB: under the size limit, but each expression would cost a lookup per upload.
    QTest::newRow("31,000 expressions")
        << with(QByteArray("\"URL\": \"" + QByteArray("{json:a}").repeated(31000) + "\"").constData()) << "(in URL)";
    QTest::newRow("array") << QByteArray("[1,2]") << "JSON object";
}

void TestSxcuReader::refuses()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, named);
    const SxcuReadResult result = read_sxcu(file);
    QVERIFY(!result.destination);
    QVERIFY2(result.problem.contains(named, Qt::CaseInsensitive), qPrintable(result.problem));
}

void TestSxcuReader::keeps_fields_in_order()
{
    const SxcuReadResult result = read_sxcu(R"({"RequestURL": "https://h.example/u?a=1", "Body": "MultipartFormData",
        "FileFormName": "file", "Parameters": {"key": "k1", "private": true, "n": 3},
        "Arguments": {"expires": "1h"}, "Headers": {"X-Token": "t"}})");
    QVERIFY2(result.destination, qPrintable(result.problem));
    const UploadDestination &d = *result.destination;
    QCOMPARE(d.parameters.size(), 3);
    QCOMPARE(d.parameters[0].name + '=' + d.parameters[0].value, QStringLiteral("key=k1"));
    QCOMPARE(d.parameters[1].name + '=' + d.parameters[1].value, QStringLiteral("n=3"));
    QCOMPARE(d.parameters[2].name + '=' + d.parameters[2].value, QStringLiteral("private=true"));
    QCOMPARE(d.arguments[0].value, QStringLiteral("1h"));
    QCOMPARE(d.headers[0].name, QStringLiteral("X-Token"));
}

void TestSxcuReader::keeps_credentials_out_of_the_file_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("secret");
    QTest::newRow("Authorization header") << "Headers"
                                          << "Authorization" << true;
    QTest::newRow("Cookie header") << "Headers"
                                   << "cookie" << true;
    QTest::newRow("api key header") << "Headers"
                                    << "X-Api-Key" << true;
    QTest::newRow("token argument") << "Arguments"
                                    << "upload_token" << true;
    QTest::newRow("secret argument") << "Arguments"
                                     << "clientSecret" << true;
    QTest::newRow("password argument") << "Arguments"
                                       << "PASSWORD" << true;
    QTest::newRow("auth parameter") << "Parameters"
                                    << "authcode" << true;
    QTest::newRow("plain header") << "Headers"
                                  << "X-Expires" << false;
    // Parameters and arguments go to the store whatever their names.
    QTest::newRow("argument of any name") << "Arguments"
                                          << "album" << true;
    QTest::newRow("pw argument") << "Arguments"
                                 << "pw" << true;
    QTest::newRow("sig parameter") << "Parameters"
                                   << "sig" << true;
}

void TestSxcuReader::keeps_credentials_out_of_the_file()
{
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(bool, secret);
    const QString value = QStringLiteral("v-8d1f27c0e6");
    const QByteArray sxcu =
        QStringLiteral(R"({"Name": "h", "RequestURL": "https://h.example/u", "Body": "MultipartFormData",
        "FileFormName": "file", "%1": {"%2": "%3"}})")
            .arg(section, name, value)
            .toUtf8();
    SxcuReadResult result = read_sxcu(sxcu);
    QVERIFY2(result.destination, qPrintable(result.problem));
    result.destination->id = QStringLiteral("h");
    QVector<DestinationSecret> secrets;
    const QByteArray saved = destination_to_json(&*result.destination, &secrets);
    QCOMPARE(saved.contains(value.toUtf8()), !secret);
    QCOMPARE(secrets.size(), secret ? 1 : 0);
    const std::optional<UploadDestination> back = destination_from_json(saved, QStringLiteral("h"));
    QVERIFY(back);
    const DestinationFields &fields = section == QLatin1String("Headers")     ? back->headers
                                      : section == QLatin1String("Arguments") ? back->arguments
                                                                              : back->parameters;
    QCOMPARE(fields.size(), 1);
    QCOMPARE(fields[0].name, name);
    if (secret) {
        // The file keeps a reference to the store's entry, which holds the value.
        QCOMPARE(fields[0].value, QString());
        QCOMPARE(fields[0].secret_key, secrets[0].key);
        QCOMPARE(secrets[0].value, value);
        QVERIFY(saved.contains(secrets[0].key.toUtf8()));
    } else {
        QCOMPARE(fields[0].value, value);
    }
}

void TestSxcuReader::keeps_the_address_credentials_out_of_the_file()
{
    const QString url = QStringLiteral("https://alice:pw-5c1e@h.example/up?api_key=k-77aa&sig=s-90bb");
    SxcuReadResult result = read_sxcu(QStringLiteral(R"({"RequestURL": "%1", "Body": "Binary"})").arg(url).toUtf8());
    QVERIFY2(result.destination, qPrintable(result.problem));
    result.destination->id = QStringLiteral("h");
    for (const SecretRule rule : {SecretRule::AllValues, SecretRule::ByName}) {
        UploadDestination destination = *result.destination;
        QVector<DestinationSecret> secrets;
        const QByteArray saved = destination_to_json(&destination, &secrets, rule);
        const std::optional<UploadDestination> back = destination_from_json(saved, QStringLiteral("h"));
        QVERIFY(back);
        if (rule == SecretRule::ByName) {
            // Marked plain: the address stays as written.
            QCOMPARE(back->request_url, url);
            QVERIFY(secrets.isEmpty());
            continue;
        }
        for (const char *value : {"pw-5c1e", "k-77aa", "s-90bb", "alice"})
            QVERIFY2(!saved.contains(value), value);
        QCOMPARE(back->request_url, QStringLiteral("https://h.example/up"));
        QVERIFY(!back->secrets_known);
        QCOMPARE(secrets.size(), 1);
        QCOMPARE(secrets[0].key, back->request_url_secret);
        QCOMPARE(secrets[0].value, url);
    }
}

QTEST_GUILESS_MAIN(TestSxcuReader)
#include "test_sxcu_reader.moc"
