#include "compression/compression_report.h"
#include "compression/compression_worker.h"
#include "support/fake_ffmpeg.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
// Every signal of one run, in the order the GUI thread receives them.
class SignalLog : public QObject
{
public:
    explicit SignalLog(CompressionWorker &worker) : worker_(worker)
    {
        connect(&worker.signals, &WorkerSignals::progress, this,
                [this](int v) { events.append(QStringLiteral("progress %1").arg(v)); });
        connect(&worker.signals, &WorkerSignals::status, this,
                [this](const QString &s) { events.append(QStringLiteral("status ") + s); });
        connect(&worker.signals, &WorkerSignals::finished, this,
                [this](const QString &s) { events.append(QStringLiteral("finished ") + s); });
        connect(&worker.signals, &WorkerSignals::error, this,
                [this](const QString &s) { events.append(QStringLiteral("error ") + s); });
    }

    int outcomes() const
    {
        int n = 0;
        for (const QString &e : events)
            n += e.startsWith(QLatin1String("finished ")) || e.startsWith(QLatin1String("error "));
        return n;
    }

    // A failed check returns early: the thread must not outlive its QThread object.
    ~SignalLog() override
    {
        worker_.cancel();
        if (!worker_.wait(30000))
            qFatal("the worker ignored its cancel flag");
    }

    QStringList events;

private:
    CompressionWorker &worker_;
};

// Runs the worker to its end and checks that it reported exactly one outcome, last.
bool run_to_end(CompressionWorker &worker, SignalLog &log)
{
    worker.start();
    if (!QTest::qWaitFor([&] { return log.outcomes() > 0; }, 60000))
        return false;
    worker.wait();
    QCoreApplication::processEvents(); // anything still queued behind the outcome
    return log.outcomes() == 1 && (log.events.last().startsWith(QLatin1String("finished ")) ||
                                   log.events.last().startsWith(QLatin1String("error ")));
}

QJsonObject probe_streams(const QString &path)
{
    const QString entries = "stream=codec_type,codec_name,profile,width,height,r_frame_rate,sample_rate,channels";
    const QString json = run_ffprobe({"-v", "error", "-show_entries", entries, "-of", "json", path});
    const QJsonArray streams = QJsonDocument::fromJson(json.toUtf8()).object().value("streams").toArray();
    QJsonObject by_type;
    for (const QJsonValue &stream : streams)
        by_type.insert(stream.toObject().value("codec_type").toString(), stream);
    return by_type;
}

QString progress_line(const char *time)
{
    return QStringLiteral("frame=  10 fps=0.0 q=28.0 size=       0kB time=%1 bitrate=N/A speed=12x").arg(time);
}
} // namespace

class TestCompressionWorker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void presets_encode_as_configured_data();
    void presets_encode_as_configured();
    void awkward_name_reaches_ffmpeg_whole();
    void clip_without_audio();

    void progress_follows_output_data();
    void progress_follows_output();
    void cancel_kills_ffmpeg();
    void fails_before_encoding_data();
    void fails_before_encoding();

private:
    QTemporaryDir clips_;
    QString clip_;
    QString silent_clip_;
    QScopedPointer<QTemporaryDir> bin_; // a fresh directory of stand-ins per test
};

void TestCompressionWorker::initTestCase()
{
    QVERIFY(clips_.isValid());
    clip_ = clips_.filePath("source.mp4");
    silent_clip_ = clips_.filePath("silent.mp4");
    // 4:3 and 30 fps, so every preset both pads and changes the frame rate.
    QCOMPARE(make_clip(clip_, 2, "320x240", 30, true), QString());
    QCOMPARE(make_clip(silent_clip_, 2, "320x240", 30, false), QString());
}

void TestCompressionWorker::init()
{
    bin_.reset(new QTemporaryDir);
    QVERIFY(bin_->isValid());
    QVERIFY2(!bin_->path().contains("ffmpeg"), "the ffprobe path is derived by replacing \"ffmpeg\"");
}

void TestCompressionWorker::cleanup()
{
    bin_.reset();
}

void TestCompressionWorker::presets_encode_as_configured_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("rate");
    QTest::newRow("extreme") << "extreme" << 426 << 240 << "15/1";
    QTest::newRow("ultra_fast") << "ultra_fast" << 480 << 270 << "20/1";
    QTest::newRow("fast") << "fast" << 640 << 360 << "24/1";
    QTest::newRow("balanced") << "balanced" << 854 << 480 << "25/1";
}

void TestCompressionWorker::presets_encode_as_configured()
{
    QFETCH(QString, preset);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, rate);

    const QString output = QDir(bin_->path()).filePath(preset + ".mp4");
    CompressionWorker worker(clip_, output, preset);
    SignalLog log(worker);
    QVERIFY(run_to_end(worker, log));
    QCOMPARE(log.events.last(), "finished " + output);
    QCOMPARE(log.events.first(), QStringLiteral("status Starting EXTREME compression (%1 mode)...").arg(preset));
    // FFmpeg's own progress lines were read, and 100 came only at the end.
    QVERIFY2(log.events.filter(QRegularExpression("^status Compressing\\.\\.\\. \\d+%$")).size() >= 1,
             qPrintable(log.events.join('\n')));
    QCOMPARE(log.events.at(log.events.size() - 2), QStringLiteral("progress 100"));
    QCOMPARE(log.events.filter("progress 100").size(), 1);

    const QJsonObject streams = probe_streams(output);
    const QJsonObject video = streams.value("video").toObject();
    const QJsonObject audio = streams.value("audio").toObject();
    QCOMPARE(video.value("codec_name").toString(), "h264");
    QVERIFY2(video.value("profile").toString().contains("Baseline"), qPrintable(video.value("profile").toString()));
    QCOMPARE(video.value("width").toInt(), width);
    QCOMPARE(video.value("height").toInt(), height);
    QCOMPARE(video.value("r_frame_rate").toString(), rate);
    QCOMPARE(audio.value("codec_name").toString(), "aac");
    QCOMPARE(audio.value("channels").toInt(), 1);
    QCOMPARE(audio.value("sample_rate").toString(), "22050");
}

void TestCompressionWorker::awkward_name_reaches_ffmpeg_whole()
{
    // Would break if any path went through a shell or were split at spaces.
    const QString input = QDir(bin_->path()).filePath(QString::fromUtf8("-it's a \"clip\" $HOME ñü 日本.mov"));
    QVERIFY(QFile::copy(clip_, input));
    const QString output = compressed_output_path(input);
    CompressionWorker worker(input, output, "extreme");
    SignalLog log(worker);
    QVERIFY(run_to_end(worker, log));
    QCOMPARE(log.events.last(), "finished " + output);
    QCOMPARE(probe_streams(output).value("video").toObject().value("width").toInt(), 426);
}

void TestCompressionWorker::clip_without_audio()
{
    const QString output = QDir(bin_->path()).filePath("silent_out.mp4");
    CompressionWorker worker(silent_clip_, output, "extreme");
    SignalLog log(worker);
    QVERIFY(run_to_end(worker, log));
    QCOMPARE(log.events.last(), "finished " + output);
    const QJsonObject streams = probe_streams(output);
    QVERIFY(streams.contains("video"));
    QVERIFY(!streams.contains("audio"));
}

void TestCompressionWorker::progress_follows_output_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QStringList>("events");

    // The stand-in reports a 60 s duration.
    const QByteArray header = "ffmpeg version 5.1\nInput #0, mov, from 'in.mov':\r\n  Duration: 00:01:00.00\n";
    QTest::newRow("CR-only progress lines")
        << header + progress_line("00:00:06.00").toUtf8() + "\r" + progress_line("00:00:30.00").toUtf8() + "\r" +
               progress_line("00:00:59.99").toUtf8() + "\r\n"
        << 0 << QStringList{"progress 10", "status Compressing... 10%", "progress 50",  "status Compressing... 50%",
                            "progress 99", "status Compressing... 99%", "progress 100", "finished OUT"};
    QTest::newRow("time=N/A") << header + progress_line("N/A").toUtf8() + "\r" << 0
                              << QStringList{"progress 0", "status Compressing... 0%", "progress 100", "finished OUT"};
    QTest::newRow("past the duration") << header + progress_line("00:01:02.00").toUtf8() + "\r" << 0
                                       << QStringList{"progress 99", "status Compressing... 103%", "progress 100",
                                                      "finished OUT"};
    QTest::newRow("nothing after time=") << header + "frame=1 time=   \r" << 0
                                         << QStringList{"progress 100", "finished OUT"};
    QTest::newRow("last line unterminated")
        << header + progress_line("00:00:45.00").toUtf8() << 0
        << QStringList{"progress 75", "status Compressing... 75%", "progress 100", "finished OUT"};
    QTest::newRow("exit status 1") << header + progress_line("00:00:30.00").toUtf8() + "\r" + "Conversion failed!\n"
                                   << 1
                                   << QStringList{"progress 50", "status Compressing... 50%",
                                                  "error FFmpeg error (code 1)"};
    QTest::newRow("exit status 255, silent") << QByteArray() << 255 << QStringList{"error FFmpeg error (code 255)"};
}

void TestCompressionWorker::progress_follows_output()
{
    QFETCH(QByteArray, output);
    QFETCH(int, exit_code);
    QFETCH(QStringList, events);

    FakeFfmpegScript script;
    script.output = output;
    script.exit_code = exit_code;
    const QString ffmpeg = write_fake_ffmpeg(bin_->path(), script);
    QVERIFY(!write_fake_ffprobe(bin_->path(), "60.000000\n").isEmpty());
    const QString out = QDir(bin_->path()).filePath("out.mp4");

    CompressionWorker worker("/in.mov", out, "fast", ffmpeg);
    SignalLog log(worker);
    QVERIFY(run_to_end(worker, log));
    events.replaceInStrings(QRegularExpression(" OUT$"), " " + out);
    events.prepend("status Starting EXTREME compression (fast mode)...");
    QCOMPARE(log.events, events);
}

void TestCompressionWorker::cancel_kills_ffmpeg()
{
    FakeFfmpegScript script;
    script.output = progress_line("00:00:06.00").toUtf8() + "\r";
    script.gate_path = QDir(bin_->path()).filePath("never");
    script.output_after_gate = progress_line("00:00:12.00").toUtf8() + "\r";
    const QString ffmpeg = write_fake_ffmpeg(bin_->path(), script);
    write_fake_ffprobe(bin_->path(), "60\n");

    CompressionWorker worker("/in.mov", QDir(bin_->path()).filePath("out.mp4"), "fast", ffmpeg);
    SignalLog log(worker);
    worker.start();
    // The stand-in has spoken once and is now silent: the cancel must not wait for output.
    QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("progress 10"), 20000);
    const qint64 pid = fake_ffmpeg_pid(bin_->path());
    QVERIFY(process_exists(pid));
    worker.cancel();
    QVERIFY(worker.wait(20000));
    QCoreApplication::processEvents();
    QCOMPARE(log.outcomes(), 1);
    QCOMPARE(log.events.last(), QStringLiteral("error Compression cancelled"));
    QVERIFY(!process_exists(pid));
}

void TestCompressionWorker::fails_before_encoding_data()
{
    QTest::addColumn<bool>("with_ffprobe");
    QTest::addColumn<QByteArray>("duration");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("with_ffmpeg");
    QTest::addColumn<QString>("error");
    const QString no_duration = "Could not determine video duration";
    QTest::newRow("ffprobe missing") << false << QByteArray() << "fast" << true << no_duration;
    QTest::newRow("ffprobe prints N/A") << true << QByteArray("N/A\n") << "fast" << true << no_duration;
    QTest::newRow("ffprobe prints nan") << true << QByteArray("nan\n") << "fast" << true << no_duration;
    QTest::newRow("unknown preset") << true << QByteArray("60\n") << "turbo" << true << "Compression error: 'turbo'";
    QTest::newRow("preset in wrong case")
        << true << QByteArray("60\n") << "Fast" << true << "Compression error: 'Fast'";
    QTest::newRow("ffmpeg missing") << true << QByteArray("60\n") << "fast" << false << "Compression error: ";
}

void TestCompressionWorker::fails_before_encoding()
{
    QFETCH(bool, with_ffprobe);
    QFETCH(QByteArray, duration);
    QFETCH(QString, preset);
    QFETCH(bool, with_ffmpeg);
    QFETCH(QString, error);

    const QString ffmpeg = QDir(bin_->path()).filePath("ffmpeg");
    if (with_ffmpeg)
        QCOMPARE(write_fake_ffmpeg(bin_->path(), FakeFfmpegScript{}), ffmpeg);
    if (with_ffprobe)
        QVERIFY(!write_fake_ffprobe(bin_->path(), duration).isEmpty());

    CompressionWorker worker("/in.mov", QDir(bin_->path()).filePath("out.mp4"), preset, ffmpeg);
    SignalLog log(worker);
    QVERIFY(run_to_end(worker, log));
    QVERIFY2(log.events.last().startsWith("error " + error), qPrintable(log.events.join('\n')));
    // Only the missing program itself gets a description after the prefix.
    QCOMPARE(log.events.last().size() > QStringLiteral("error ").size() + error.size(), !with_ffmpeg);
    QVERIFY2(!QFile::exists(fake_pid_path(bin_->path())), "the stand-in ffmpeg was started");
    QVERIFY(log.events.filter("progress").isEmpty());
}

QTEST_GUILESS_MAIN(TestCompressionWorker)
#include "test_compression_worker.moc"
