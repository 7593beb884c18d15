// Where the FFmpeg program is taken from: the working directory, the application's
// directory, then the search path. The search path holds Debian's real ffmpeg, or
// nothing at all.
#include "compression/ffmpeg_locator.h"
#include "support/test_env.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// What is put under a name: nothing, a directory, or a file with or without the execute bit.
enum class Entry { None, Directory, PlainFile, Program };

bool place(const QString &path, Entry entry)
{
    switch (entry) {
    case Entry::None:
        return true;
    case Entry::Directory:
        return QDir().mkpath(path);
    case Entry::PlainFile:
    case Entry::Program:
        if (!write_file(path, "#!/bin/sh\nexit 0\n"))
            return false;
        if (entry == Entry::PlainFile)
            return true;
        return QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    }
    return false;
}
} // namespace

Q_DECLARE_METATYPE(Entry)

class TestFfmpegLocator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void lookup_data();
    void lookup();

private:
    QString start_dir_;
    QByteArray start_path_;
};

void TestFfmpegLocator::initTestCase()
{
    start_dir_ = QDir::currentPath();
    start_path_ = qgetenv("PATH");
}

void TestFfmpegLocator::cleanupTestCase()
{
    QDir::setCurrent(start_dir_);
    qputenv("PATH", start_path_);
}

void TestFfmpegLocator::lookup_data()
{
    QTest::addColumn<QString>("working_name"); // the name placed in the working directory
    QTest::addColumn<Entry>("working");
    QTest::addColumn<Entry>("beside_app"); // "ffmpeg" in the application's directory
    QTest::addColumn<bool>("on_path");     // the search path holds the system's ffmpeg
    QTest::addColumn<QString>("found");    // APP stands for the path beside the app

    QTest::newRow("a directory named ffmpeg") << "ffmpeg" << Entry::Directory << Entry::None << true << "ffmpeg";
    QTest::newRow("a directory named ffmpeg, no ffmpeg anywhere")
        << "ffmpeg" << Entry::Directory << Entry::None << false << "";
    QTest::newRow("a non-executable ffmpeg") << "ffmpeg" << Entry::PlainFile << Entry::None << true << "ffmpeg";
    QTest::newRow("ffmpeg.exe on Linux") << "ffmpeg.exe" << Entry::Program << Entry::None << true << "ffmpeg";
    QTest::newRow("an executable ffmpeg") << "ffmpeg" << Entry::Program << Entry::None << true << "./ffmpeg";
    QTest::newRow("the working directory first") << "ffmpeg" << Entry::Program << Entry::Program << true << "./ffmpeg";
    QTest::newRow("beside the app only") << "ffmpeg" << Entry::None << Entry::Program << false << "APP";
    QTest::newRow("beside the app before the search path")
        << "ffmpeg" << Entry::None << Entry::Program << true << "APP";
    QTest::newRow("a non-executable ffmpeg beside the app")
        << "ffmpeg" << Entry::None << Entry::PlainFile << true << "ffmpeg";
    QTest::newRow("nowhere") << "ffmpeg" << Entry::None << Entry::None << false << "";
}

void TestFfmpegLocator::lookup()
{
    QFETCH(QString, working_name);
    QFETCH(Entry, working);
    QFETCH(Entry, beside_app);
    QFETCH(bool, on_path);
    QFETCH(QString, found);

    QTemporaryDir work;
    QTemporaryDir app;
    QTemporaryDir empty;
    QVERIFY(work.isValid() && app.isValid() && empty.isValid());
    QVERIFY(place(work.filePath(working_name), working));
    QVERIFY(place(app.filePath("ffmpeg"), beside_app));
    QVERIFY(QDir::setCurrent(work.path()));
    qputenv("PATH", on_path ? start_path_ : empty.path().toUtf8());
    if (on_path)
        QVERIFY2(!QStandardPaths::findExecutable("ffmpeg").isEmpty(), "the test needs ffmpeg on the search path");

    found.replace("APP", QDir(app.path()).absoluteFilePath("ffmpeg"));
    QCOMPARE(find_ffmpeg(app.path()), found);
    QDir::setCurrent(start_dir_);
}

QTEST_GUILESS_MAIN(TestFfmpegLocator)
#include "test_ffmpeg_locator.moc"
