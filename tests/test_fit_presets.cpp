#include "compression/fit_presets.h"

#include <QtTest>

namespace {
void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

qint64 limit_of(const FitPresetList &list, const QString &name)
{
    for (const FitPreset &preset : list.presets) {
        if (preset.name == name)
            return preset.limit_bytes;
    }
    return -1;
}
} // namespace

class TestFitPresets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void shipped_list();
    void user_file_adds_and_overrides();
    void broken_user_file_is_set_aside_data();
    void broken_user_file_is_set_aside();

private:
    QScopedPointer<QTemporaryDir> dir_;
    QString user_;
};

void TestFitPresets::init()
{
    dir_.reset(new QTemporaryDir);
    QVERIFY(dir_->isValid());
    user_ = dir_->filePath("fit_presets.json");
}

void TestFitPresets::shipped_list()
{
    const FitPresetList list = read_fit_presets(shipped_fit_presets_path(), user_);
    QVERIFY(list.problem.isEmpty());
    QVERIFY(list.presets.size() >= 5);
    for (const FitPreset &preset : list.presets) {
        QVERIFY(!preset.name.isEmpty());
        // Decimal figures: a service's MiB are stored as its MB, the smaller reading.
        QCOMPARE(preset.limit_bytes % 1000000, 0);
    }
    QCOMPARE(limit_of(list, "Discord (free)"), 10000000);
}

void TestFitPresets::user_file_adds_and_overrides()
{
    write(user_, R"json({"version": 1, "presets": [
        {"name": "Discord (free)", "limit_bytes": 8000000},
        {"name": "Team wiki", "limit_bytes": 20000000, "source": "our admin"},
        {"name": "", "limit_bytes": 5000000},
        {"name": "Too small", "limit_bytes": 10},
        {"name": "Not a number", "limit_bytes": "ten"}]})json");
    const FitPresetList shipped = read_fit_presets(shipped_fit_presets_path(), QString());
    const FitPresetList list = read_fit_presets(shipped_fit_presets_path(), user_);
    QVERIFY(list.problem.isEmpty());
    QCOMPARE(limit_of(list, "Discord (free)"), 8000000);
    // The override keeps its place; the addition comes last; the bad entries are left out.
    QCOMPARE(list.presets.size(), shipped.presets.size() + 1);
    QCOMPARE(list.presets.first().name, shipped.presets.first().name);
    QCOMPARE(list.presets.last().name, "Team wiki");
    QCOMPARE(list.presets.last().limit_bytes, 20000000);
    QVERIFY(QFileInfo::exists(user_));
}

void TestFitPresets::broken_user_file_is_set_aside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not JSON") << QByteArray("{\"version\": 1, \"presets\": [") << "not JSON";
    QTest::newRow("an array") << QByteArray("[]") << "not a JSON object";
    QTest::newRow("no list") << QByteArray(R"({"version": 1, "presets": {"a": 1}})") << "no list of presets";
    QTest::newRow("newer version") << QByteArray(R"({"version": 2, "presets": []})") << "version 2 is newer";
    QTest::newRow("too large") << QByteArray(fit_preset_max_file_bytes + 1, ' ') << "larger than 64 KiB";
}

void TestFitPresets::broken_user_file_is_set_aside()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    write(user_, content);
    const FitPresetList list = read_fit_presets(shipped_fit_presets_path(), user_);
    // The shipped list stays whole; the file is moved aside and named.
    QCOMPARE(list.presets.size(), read_fit_presets(shipped_fit_presets_path(), QString()).presets.size());
    // One sentence in the state files' own words: the file, why, and where it went.
    QVERIFY2(list.problem.contains(user_ + " ") && list.problem.contains(user_ + ".bad") &&
                 list.problem.contains(reason),
             qPrintable(list.problem));
    QVERIFY(!QFileInfo::exists(user_));
    QFile bad(user_ + ".bad");
    QVERIFY(bad.open(QIODevice::ReadOnly));
    QCOMPARE(bad.readAll(), content);
    // Read again, nothing more is said.
    QVERIFY(read_fit_presets(shipped_fit_presets_path(), user_).problem.isEmpty());
}

QTEST_GUILESS_MAIN(TestFitPresets)
#include "test_fit_presets.moc"
