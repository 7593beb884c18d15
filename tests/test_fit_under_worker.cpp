#include "compression/compression_worker.h"
#include "compression/ffmpeg_filters.h"
#include "support/fake_ffmpeg.h"
#include "support/test_env.h"

#include <QtTest>

namespace {
// Everything a directory holds, hidden entries included.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The files under `dir` whose names match `patterns`, in its subfolders too.
QStringList files_under(const QString &dir, const QStringList &patterns)
{
    QStringList found;
    QDirIterator it(dir, patterns, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

// The x264 statistics files of running passes under `dir`.
QStringList pass_logs(const QString &dir)
{
    return files_under(dir, {"*.log", "*.mbtree", "*.temp"});
}
} // namespace

class TestFitUnderWorker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cancel_leaves_nothing_data();
    void cancel_leaves_nothing();
    void refusal_starts_nothing();

private:
    QTemporaryDir clips_;
    QString clip_;
    QString hdr_clip_;                   // tagged HLG: the worker tone-maps it through a table it writes
    QScopedPointer<QTemporaryDir> work_; // the output folder and TMPDIR of one test
    QByteArray old_tmpdir_;
};

void TestFitUnderWorker::initTestCase()
{
    QVERIFY(clips_.isValid());
    clip_ = clips_.filePath("source.mp4");
    // Long enough that each pass runs for a while after its first progress line.
    QCOMPARE(make_clip(clip_, 40, "1280x720", 30, true), QString());
    hdr_clip_ = clips_.filePath("hlg.mp4");
    QCOMPARE(make_encoded_clip(hdr_clip_, 40, "1280x720",
                               {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-color_primaries",
                                "bt2020", "-colorspace", "bt2020nc", "-color_trc", "arib-std-b67", "-c:a", "aac"},
                               true),
             QString());
}

void TestFitUnderWorker::init()
{
    work_.reset(new QTemporaryDir);
    QVERIFY(work_->isValid());
    QVERIFY(QDir(work_->path()).mkpath("tmp"));
    QVERIFY(QDir(work_->path()).mkpath("out"));
    // The pass log goes to the temporary folder: this test's own, so it can be watched.
    qputenv("TMPDIR", QDir(work_->path()).filePath("tmp").toUtf8());
}

void TestFitUnderWorker::cancel_leaves_nothing_data()
{
    QTest::addColumn<QString>("pass");
    QTest::addColumn<bool>("hdr");
    QTest::newRow("in pass 1") << "Pass 1 of 2: analysing... " << false;
    QTest::newRow("in pass 2") << "Pass 2 of 2: encoding... " << false;
    QTest::newRow("HDR, in pass 1") << "Pass 1 of 2: analysing... " << true;
    QTest::newRow("HDR, in pass 2") << "Pass 2 of 2: encoding... " << true;
}

void TestFitUnderWorker::cancel_leaves_nothing()
{
    QFETCH(QString, pass);
    QFETCH(bool, hdr);
    const QString tmp = QDir(work_->path()).filePath("tmp");
    const QString out = QDir(work_->path()).filePath("out");
    CompressionWorker worker(hdr ? hdr_clip_ : clip_, QDir(out).filePath("clip_compressed_10x.mp4"), "fast");
    worker.fit_under_mb = 5.0;
    QStringList statuses, errors;
    int finished = 0;
    connect(&worker.signals, &WorkerSignals::status, this, [&](const QString &s) { statuses.append(s); });
    connect(&worker.signals, &WorkerSignals::error, this, [&](const QString &s) { errors.append(s); });
    connect(&worker.signals, &WorkerSignals::finished, this, [&] { ++finished; });
    worker.start();

    // A progress line of that pass, so FFmpeg is running it.
    QVERIFY2(QTest::qWaitFor([&] { return !statuses.isEmpty() && statuses.last().startsWith(pass); }, 120000),
             qPrintable(statuses.join('\n')));
    // The first pass's statistics exist by now, so their removal below is seen.
    QVERIFY(QTest::qWaitFor([&] { return !pass_logs(tmp).isEmpty(); }, 30000));
    // The tone-mapping table lives as long as the passes that read it.
    QCOMPARE(files_under(tmp, {"*.cube"}).size(), hdr && ffmpeg_has_tone_mapping("ffmpeg") ? 1 : 0);
    worker.cancel();
    QVERIFY(worker.wait(30000));
    QCoreApplication::processEvents();

    QCOMPARE(errors, QStringList{"Compression cancelled"});
    QCOMPARE(finished, 0);
    QCOMPARE(entries(out), QStringList());
    QCOMPARE(entries(tmp), QStringList());
    QVERIFY(!worker.fit_retried);
}

void TestFitUnderWorker::refusal_starts_nothing()
{
    // 62 minutes cannot fit under 5 MB: the worker says so after the probe and starts no encoder.
    const QString bin = QDir(work_->path()).filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    const QString ffmpeg = write_fake_ffmpeg(bin, FakeFfmpegScript());
    write_fake_ffprobe(bin, "3720.000000");
    const QString out = QDir(work_->path()).filePath("out");
    CompressionWorker worker(clip_, QDir(out).filePath("clip_compressed_10x.mp4"), "fast", ffmpeg);
    worker.fit_under_mb = 5.0;
    QStringList errors;
    connect(&worker.signals, &WorkerSignals::error, this, [&](const QString &s) { errors.append(s); });
    worker.start();
    QVERIFY(worker.wait(30000));
    QCoreApplication::processEvents();

    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith("A 62-minute video cannot fit under 5 MB; it needs at least "),
             qPrintable(errors.first()));
    // The stand-in probe names no audio stream: 25 kbit/s of video alone take 11.6 MB in 62 minutes.
    const double minimum = errors.first().section(' ', -2, -2).toDouble();
    QVERIFY2(minimum > 11.6, qPrintable(errors.first()));
    QVERIFY(!worker.fit_plan.possible);
    QCOMPARE(fake_ffmpeg_pid(bin), 0);
    QCOMPARE(entries(out), QStringList());
    QCOMPARE(entries(QDir(work_->path()).filePath("tmp")), QStringList());
}

QTEST_GUILESS_MAIN(TestFitUnderWorker)
#include "test_fit_under_worker.moc"
