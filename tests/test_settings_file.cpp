/*
 * Checks how settings are turned into JSON text and back, and how that text is written to disk.
 * The first tests work in memory with serialize_settings and parse_settings: exact layout,
 * escapes, and what is left of malformed input. The later ones use write_settings_file in a
 * temporary directory and look at the content, the permissions, leftover files and the error text,
 * which is empty on success.
 */
#include "settings/settings_json.h"
#include "support/test_env.h"

#include <QtTest>

#include <sys/stat.h>

// Lets SettingsRecord be used as a test data column, which stores its values in QVariant.
Q_DECLARE_METATYPE(SettingsRecord)

class TestSettingsFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void escapes_read_back_data();
    void escapes_read_back();
    void file_is_pure_ascii();
    void malformed_content_data();
    void malformed_content();
    void keeps_extra_keys_and_legacy_token();
    void write_replaces_the_file();
    void only_the_owner_may_read_data();
    void only_the_owner_may_read();
    void failed_write_keeps_old_content();
    void missing_directory_is_reported();
};

void TestSettingsFile::layout_data()
{
    QTest::addColumn<SettingsRecord>("record");
    QTest::addColumn<QByteArray>("newline");
    QTest::addColumn<QByteArray>("expected");

    const SettingsRecord defaults{{"server_url", ""}, {"compression_preset", "fast"}};
    // The text is compared byte for byte: two spaces of indent, and no line break after the
    // closing brace.
    QTest::newRow("LF") << defaults << QByteArray("\n")
                        << QByteArray("{\n  \"server_url\": \"\",\n  \"compression_preset\": \"fast\"\n}");
    QTest::newRow("CR LF") << defaults << QByteArray("\r\n")
                           << QByteArray("{\r\n  \"server_url\": \"\",\r\n  \"compression_preset\": \"fast\"\r\n}");
    // "zeta" stays before "alpha": a record keeps the order in which its entries were given.
    QTest::newRow("record order, not key order") << SettingsRecord{{"zeta", "1"}, {"alpha", "2"}} << QByteArray("\n")
                                                 << QByteArray("{\n  \"zeta\": \"1\",\n  \"alpha\": \"2\"\n}");
    QTest::newRow("non-ASCII as escapes")
        << SettingsRecord{{"server_url", "https://b\u00fccher.example/\u00e9"}} << QByteArray("\n")
        << QByteArray("{\n  \"server_url\": \"https://b\\u00fccher.example/\\u00e9\"\n}");
    // U+1F3AC lies above U+FFFF. Less 0x10000 it is 0xF3AC, whose upper bits 0x3C give d83c and
    // lower ten bits 0x3AC give dfac.
    QTest::newRow("beyond the basic plane as a surrogate pair")
        << SettingsRecord{{"k", QString::fromUtf8("\xf0\x9f\x8e\xac")}} << QByteArray("\n")
        << QByteArray("{\n  \"k\": \"\\ud83c\\udfac\"\n}");
    QTest::newRow("quotes, backslash and controls")
        << SettingsRecord{{"k", QString("a\"b\\c\nd\te") + QChar(0x01) + QChar(0x7f)}} << QByteArray("\n")
        << QByteArray("{\n  \"k\": \"a\\\"b\\\\c\\nd\\te\\u0001\\u007f\"\n}");
    QTest::newRow("empty record") << SettingsRecord() << QByteArray("\n") << QByteArray("{\n}");
}

void TestSettingsFile::layout()
{
    QFETCH(SettingsRecord, record);
    QFETCH(QByteArray, newline);
    QFETCH(QByteArray, expected);
    QCOMPARE(serialize_settings(record, newline), expected);
}

void TestSettingsFile::escapes_read_back_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("umlauts") << QString("https://b\u00fccher.example/upl\u00f6ad");
    QTest::newRow("CJK and emoji") << QString::fromUtf8("https://\xe4\xbe\x8b.jp/\xf0\x9f\x8e\xac/api/upload");
    QTest::newRow("JSON metacharacters") << QString("a\"b\\c/d\n\r\t");
}

void TestSettingsFile::escapes_read_back()
{
    QFETCH(QString, value);
    const SettingsRecord record{{"server_url", value}, {"compression_preset", "extreme"}};
    // Line breaks within a value are escaped, so the newline style of the file must not affect
    // what is read back.
    for (const QByteArray &newline : {QByteArray("\n"), QByteArray("\r\n")})
        QCOMPARE(parse_settings(serialize_settings(record, newline)).value("server_url"), value);
}

void TestSettingsFile::file_is_pure_ascii()
{
    const SettingsRecord record{{"server_url", QString::fromUtf8("https://\xe4\xbe\x8b.jp/\xf0\x9f\x8e\xac")}};
    const QByteArray bytes = serialize_settings(record, native_newline());
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison; the
    // cast prevents that.
    for (const char c : bytes)
        QVERIFY2(static_cast<unsigned char>(c) < 0x80, bytes.constData());
}

void TestSettingsFile::malformed_content_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("invalid JSON") << QByteArray("{\"server_url\": ") << QStringList();
    QTest::newRow("top-level array") << QByteArray("[\"fast\"]") << QStringList();
    QTest::newRow("top-level number") << QByteArray("42") << QStringList();
    QTest::newRow("top-level string") << QByteArray("\"fast\"") << QStringList();
    // Bad bytes inside one value cost the whole record, unlike a value of the wrong type, which is
    // dropped alone.
    QTest::newRow("invalid UTF-8") << QByteArray("{\"server_url\": \"\xff\xfe\"}") << QStringList();
    QTest::newRow("non-string values are left out")
        << QByteArray("{\"compression_preset\": 5, \"server_url\": null, \"auth_token\": [1], \"x\": {}, "
                      "\"ok\": \"yes\"}")
        << QStringList{"ok"};
    // QByteArrayLiteral keeps the NUL bytes; a QByteArray built from a plain char pointer would
    // end at the first one. The keys are expected in file order, whereas sorting would put ")"
    // before "a".
    QTest::newRow("raw NUL bytes in keys") << QByteArrayLiteral("{\"\0a\": \"x\", \"\0)a\": \"y\"}")
                                           << QStringList{QChar(0) + QString("a"), QChar(0) + QString(")a")};
}

void TestSettingsFile::malformed_content()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, keys);
    const SettingsRecord record = parse_settings(content);
    QStringList seen;
    for (const auto &entry : record.entries())
        seen << entry.first;
    QCOMPARE(seen, keys);
}

void TestSettingsFile::keeps_extra_keys_and_legacy_token()
{
    // Keys the program may not know, such as "window", and a token from an older file are both
    // kept by the parser.
    const SettingsRecord record =
        parse_settings("{\n  \"server_url\": \"https://h/api/upload\",\n  \"auth_token\": \"legacy\",\n"
                       "  \"compression_preset\": \"balanced\",\n  \"window\": \"wide\"\n}");
    QCOMPARE(record.size(), 4);
    QCOMPARE(record.value("server_url"), QString("https://h/api/upload"));
    QCOMPARE(record.value("auth_token"), QString("legacy"));
    QCOMPARE(record.value("compression_preset"), QString("balanced"));
    QCOMPARE(record.value("window"), QString("wide"));
}

void TestSettingsFile::write_replaces_the_file()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    // If the old file were overwritten without being cut, the rest of its 4096 bytes would remain
    // after the new JSON.
    QVERIFY(write_file(path, QByteArray(4096, 'x'))); // longer than the new content
    const SettingsRecord record{{"server_url", "https://h/\u00fc"}, {"compression_preset", "fast"}};
    QCOMPARE(write_settings_file(path, record), QString());
    QCOMPARE(read_file(path), serialize_settings(record, native_newline()));
    QCOMPARE(read_settings_file(path), record);
    // Hidden files are listed too, so a temporary file left behind by the write would be found
    // even under a dotted name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.json"});
}

void TestSettingsFile::only_the_owner_may_read_data()
{
    QTest::addColumn<int>("existing_mode"); // -1: no file yet
    QTest::newRow("first write") << -1;
    QTest::newRow("over a file readable by all") << 0644;
    QTest::newRow("over a file writable by all") << 0666;
}

void TestSettingsFile::only_the_owner_may_read()
{
    QFETCH(int, existing_mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(".video_compressor_settings.json");
    if (existing_mode >= 0) {
        QVERIFY(write_file(path, "{\n}"));
        // The mode is set explicitly because the one the file was created with depends on the
        // umask.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(existing_mode)), 0);
    }
    // The usual umask, under which a new file would be readable by all.
    const mode_t old_umask = ::umask(022);
    // Under umask 022 an ordinary new file gets 0644, so 0600 has to come from the write itself.
    // The umask is restored before the first check, since a failing QCOMPARE leaves the function
    // at once.
    const QString error = write_settings_file(path, SettingsRecord{{"server_url", "https://user:pw@h/api/upload"}});
    ::umask(old_umask);
    QCOMPARE(error, QString());
    // Neither 0644 nor 0666 of an existing file may carry over to the new content.
    QCOMPARE(file_mode(path), 0600);
    QCOMPARE(read_settings_file(path).value("server_url"), QString("https://user:pw@h/api/upload"));
}

void TestSettingsFile::failed_write_keeps_old_content()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    const QByteArray old_content = "{\n  \"server_url\": \"https://old/\",\n  \"compression_preset\": \"extreme\"\n}";
    QVERIFY(write_file(path, old_content));

    // A file-size limit makes the write fail part way, as a full disk would.
    const QString error = with_file_size_limit(16, [&] {
        // The address alone has 200 characters, so the 16-byte limit is hit long before the new
        // content is complete.
        return write_settings_file(path,
                                   SettingsRecord{{"server_url", QString(200, 'n')}, {"compression_preset", "fast"}});
    });

    QVERIFY2(!error.isEmpty(), "the failed write was reported as success");
    // The old file must be intact to the byte, and the next check wants no partly written file
    // beside it.
    QCOMPARE(read_file(path), old_content);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.json"});
}

void TestSettingsFile::missing_directory_is_reported()
{
    QTemporaryDir dir;
    // Missing parent directories lead to an error text for the caller.
    const QString error = write_settings_file(dir.filePath("no/such/dir/settings.json"), SettingsRecord{{"a", "b"}});
    QVERIFY(!error.isEmpty());
}

// Nothing here needs a window, so an application object without GUI support is enough.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
