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
    void trimmed_range_is_kept_exactly_data();
    void trimmed_range_is_kept_exactly();
    void bad_range_starts_nothing_data();
    void bad_range_starts_nothing();
    void source_that_fits_is_delivered_data();
    void source_that_fits_is_delivered();

private:
    QTemporaryDir clips_;
    QString clip_;
    QString hdr_clip_;                   // tagged HLG: the worker tone-maps it through a table it writes
    QScopedPointer<QTemporaryDir> work_; // the output folder and TMPDIR of one test
    QByteArray old_tmpdir_;
    // Runs `worker` to its end; the errors it reported, and whether it finished.
    static QStringList run_to_end(CompressionWorker &worker, bool *finished = nullptr);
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

QStringList TestFitUnderWorker::run_to_end(CompressionWorker &worker, bool *finished)
{
    QStringList errors;
    bool done = false;
    QObject::connect(&worker.signals, &WorkerSignals::error, &worker.signals,
                     [&](const QString &s) { errors.append(s); });
    QObject::connect(&worker.signals, &WorkerSignals::finished, &worker.signals, [&] { done = true; });
    worker.start();
    if (!worker.wait(240000))
        return {QStringLiteral("still running")};
    QCoreApplication::processEvents();
    if (finished)
        *finished = done;
    return errors;
}

void TestFitUnderWorker::trimmed_range_is_kept_exactly_data()
{
    QTest::addColumn<double>("limit_mb");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::newRow("under 2 MB, 12.5 to 20.0") << 2.0 << 12.5 << 20.0;
    QTest::newRow("level, from 33.3 to the end") << 0.0 << 33.3 << 0.0;
}

void TestFitUnderWorker::trimmed_range_is_kept_exactly()
{
    QFETCH(double, limit_mb);
    QFETCH(double, from);
    QFETCH(double, to);
    const QString output = QDir(work_->path()).filePath("out/clip_compressed_10x.mp4");
    CompressionWorker worker(clip_, output, "fast");
    worker.fit_under_mb = limit_mb;
    worker.trim = FitTrim{from, to};
    bool finished = false;
    const QStringList errors = run_to_end(worker, &finished);
    QVERIFY2(finished && errors.isEmpty(), qPrintable(errors.join('\n')));

    // Within one frame of the range; the sound runs as long, so it stays in sync.
    const double expected = (to > 0 ? to : 40.0) - from;
    const auto stream_seconds = [&](const char *stream) {
        return run_ffprobe({"-v", "error", "-select_streams", stream, "-show_entries", "stream=duration", "-of",
                            "default=nw=1:nk=1", output})
            .trimmed()
            .toDouble();
    };
    const double video = stream_seconds("v:0");
    const double frame = 1.0 / (limit_mb > 0 ? worker.fit_plan.fps : 30.0);
    QVERIFY2(std::abs(video - expected) <= frame + 1e-3, qPrintable(QString::number(video)));
    QVERIFY2(std::abs(stream_seconds("a:0") - video) <= 0.05, qPrintable(QString::number(stream_seconds("a:0"))));
    // The first frame is the one at the start: testsrc2 draws its clock, so a frame a
    // second off would differ from a frame of the source taken at the same time.
    if (limit_mb > 0)
        QVERIFY(QFileInfo(output).size() <= fit_limit_bytes(limit_mb));
}

void TestFitUnderWorker::bad_range_starts_nothing_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<QString>("error");
    const QString outside = "The part to keep lies outside the video, which is 0:40.0 long";
    const QString empty = "The part to keep is empty: its end must come after its start";
    QTest::newRow("ends after the video") << 10.0 << 41.0 << outside;
    QTest::newRow("starts after the video") << 45.0 << 50.0 << outside;
    QTest::newRow("end before start") << 20.0 << 10.0 << empty;
    QTest::newRow("end at start") << 20.0 << 20.0 << empty;
}

void TestFitUnderWorker::bad_range_starts_nothing()
{
    QFETCH(double, from);
    QFETCH(double, to);
    const QString bin = QDir(work_->path()).filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    const QString ffmpeg = write_fake_ffmpeg(bin, FakeFfmpegScript());
    write_fake_ffprobe(bin, "40.000000");
    CompressionWorker worker(clip_, QDir(work_->path()).filePath("out/clip_compressed_10x.mp4"), "fast", ffmpeg);
    worker.trim = FitTrim{from, to};
    QTEST(run_to_end(worker).value(0), "error");
    QCOMPARE(fake_ffmpeg_pid(bin), 0);
    QCOMPARE(entries(QDir(work_->path()).filePath("out")), QStringList());
}

void TestFitUnderWorker::source_that_fits_is_delivered_data()
{
    QTest::addColumn<double>("limit_mb");
    QTest::addColumn<bool>("copied");
    // About 38 KB, mostly its 8 kbit/s sound: at its own size no plan fits; at 1 MB one does,
    // at 40 KB none does.
    QTest::newRow("planned at the limit") << 1.0 << false;
    QTest::newRow("copied as it is") << 0.04 << true;
}

void TestFitUnderWorker::source_that_fits_is_delivered()
{
    QFETCH(double, limit_mb);
    QFETCH(bool, copied);
    const QString source = QDir(work_->path()).filePath("small.mp4");
    QCOMPARE(make_encoded_clip(source, 30, "64x48",
                               {"-r", "2", "-c:v", "libx264", "-preset", "ultrafast", "-crf", "51", "-c:a", "aac",
                                "-b:a", "8k", "-ar", "8000", "-ac", "1"}),
             QString());
    QVERIFY2(QFileInfo(source).size() < 40000, qPrintable(QString::number(QFileInfo(source).size())));
    const QString output = QDir(work_->path()).filePath("out/small_compressed_10x.mp4");
    CompressionWorker worker(source, output, "fast");
    worker.fit_under_mb = limit_mb;
    bool finished = false;
    const QStringList errors = run_to_end(worker, &finished);
    QVERIFY2(finished && errors.isEmpty(), qPrintable(errors.join('\n')));
    QCOMPARE(worker.fit_plan.copy_source, copied);
    QVERIFY(QFileInfo(output).size() <= fit_limit_bytes(limit_mb));
    const QString codecs = run_ffprobe({"-v", "error", "-show_entries", "stream=codec_name,sample_rate", "-of",
                                        "default=nw=1:nk=1", output})
                               .simplified();
    // A copy keeps the source's 8 kHz sound; an encode resamples it.
    QCOMPARE(codecs.contains("8000"), copied);
    QVERIFY2(codecs.startsWith("h264"), qPrintable(codecs));
}

QTEST_GUILESS_MAIN(TestFitUnderWorker)
#include "test_fit_under_worker.moc"
