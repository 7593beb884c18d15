#include "compression/compression_report.h"
#include "compression/compression_worker.h"
#include "compression/output_files.h"
#include "compression/presets.h"
#include "support/fake_ffmpeg.h"
#include "support/test_env.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QtTest>

#include <csignal>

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

// The hidden temporary outputs an encode may have left in `dir`.
QStringList leftovers(const QString &dir)
{
    return QDir(dir).entryList({".*.mp4"}, QDir::Files | QDir::Hidden);
}

// The process's peak resident memory in KiB since it was last reset.
qint64 peak_rss_kib()
{
    const QByteArray status = read_file("/proc/self/status");
    const int at = status.indexOf("VmHWM:");
    return at < 0 ? -1
                  : status.mid(at + 6, status.indexOf('\n', at) - at - 6).trimmed().split(' ').value(0).toLongLong();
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
    void sdr_output_unchanged_by_format_filter();
    void source_shape_decides_frame_data();
    void source_shape_decides_frame();
    void recording_without_duration();

    void progress_follows_output_data();
    void progress_follows_output();
    void failure_reason_comes_first_data();
    void failure_reason_comes_first();
    void cancel_kills_ffmpeg();
    void interrupted_encode_leaves_no_file_data();
    void interrupted_encode_leaves_no_file();
    void temporary_output_is_made_exclusively();
    void stale_temporary_outputs_data();
    void stale_temporary_outputs();
    void unbroken_output_keeps_memory_flat();
    void hung_probe_gives_up();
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
    // 4:3, larger than every frame and 30 fps, so every preset scales down, pads and lowers the rate.
    QCOMPARE(make_clip(clip_, 2, "960x720", 30, true), QString());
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
    QCOMPARE(leftovers(bin_->path()), QStringList());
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

void TestCompressionWorker::sdr_output_unchanged_by_format_filter()
{
    // For a source that is 8-bit 4:2:0 already, the trailing format filter changes no byte.
    QStringList command = build_compression_command("ffmpeg", clip_, QString(), "extreme");
    const int filter = command.indexOf("-vf") + 1;
    QVERIFY(command.at(filter).endsWith(",format=yuv420p"));
    command.insert(command.indexOf("-y"), "-threads");
    command.insert(command.indexOf("-y"), "1"); // one thread, so two runs can be byte-identical at all
    command.removeFirst();

    QStringList without_format = command;
    without_format[filter - 1].chop(QStringLiteral(",format=yuv420p").size());
    const QString with_path = QDir(bin_->path()).filePath("with.mp4");
    const QString without_path = QDir(bin_->path()).filePath("without.mp4");
    command.last() = with_path;
    without_format.last() = without_path;
    QCOMPARE(run_ffmpeg(QStringList{"-v", "error"} + command), QString());
    QCOMPARE(run_ffmpeg(QStringList{"-v", "error"} + without_format), QString());

    const QByteArray with = read_file(with_path);
    QVERIFY(with.size() > 1000);
    QCOMPARE(QCryptographicHash::hash(with, QCryptographicHash::Sha1).toHex(),
             QCryptographicHash::hash(read_file(without_path), QCryptographicHash::Sha1).toHex());
}

void TestCompressionWorker::source_shape_decides_frame_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("rotate"); // the tag a remux writes; empty for none
    QTest::addColumn<QString>("preset");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("max_rate");
    // Scaling it up to 640x360 at 24 fps made a lecture several times its size.
    QTest::newRow("small, slow lecture") << "320x180" << 15 << ""
                                         << "fast" << 320 << 180 << 15;
    QTest::newRow("odd size made even") << "321x179" << 30 << ""
                                        << "extreme" << 320 << 178 << 15;
    // A phone held upright: stored landscape, shown portrait.
    QTest::newRow("phone, rotation -90") << "1920x1080" << 30 << "-90"
                                         << "fast" << 360 << 640 << 24;
    QTest::newRow("phone, rotation 90") << "1920x1080" << 30 << "90"
                                        << "extreme" << 240 << 426 << 15;
    QTest::newRow("large landscape") << "1920x1080" << 30 << ""
                                     << "fast" << 640 << 360 << 24;
}

void TestCompressionWorker::source_shape_decides_frame()
{
    QFETCH(QString, size);
    QFETCH(int, rate);
    QFETCH(QString, rotate);
    QFETCH(QString, preset);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, max_rate);

    QString input = QDir(bin_->path()).filePath("source.mp4");
    QCOMPARE(make_clip(input, 1, size, rate, true), QString());
    if (!rotate.isEmpty()) {
        const QString turned = QDir(bin_->path()).filePath("turned.mp4");
        QCOMPARE(
            run_ffmpeg({"-v", "error", "-i", input, "-c", "copy", "-metadata:s:v:0", "rotate=" + rotate, "-y", turned}),
            QString());
        input = turned;
    }
    const QString output = QDir(bin_->path()).filePath("out.mp4");
    CompressionWorker worker(input, output, preset);
    SignalLog log(worker);
    QVERIFY(run_to_end(worker, log));
    QCOMPARE(log.events.last(), "finished " + output);

    const QJsonObject video = probe_streams(output).value("video").toObject();
    QCOMPARE(video.value("width").toInt(), width);
    QCOMPARE(video.value("height").toInt(), height);
    const QStringList fraction = video.value("r_frame_rate").toString().split('/');
    QCOMPARE(fraction.size(), 2);
    const double fps = fraction.at(0).toDouble() / fraction.at(1).toDouble();
    QVERIFY2(fps > 0.0 && fps <= max_rate, qPrintable(video.value("r_frame_rate").toString()));
}

void TestCompressionWorker::recording_without_duration()
{
    // A browser's recorder writes WebM as it goes and never comes back to note the length.
    const QString input = QDir(bin_->path()).filePath("recording.webm");
    QCOMPARE(make_encoded_clip(input, 3, "640x360",
                               {"-c:v", "libvpx", "-deadline", "realtime", "-cpu-used", "8", "-b:v", "500k", "-c:a",
                                "libopus", "-live", "1"}),
             QString());
    QCOMPARE(run_ffprobe({"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", input}).trimmed(),
             QString("N/A"));

    const QString output = QDir(bin_->path()).filePath("out.mp4");
    CompressionWorker worker(input, output, "extreme");
    SignalLog log(worker);
    QVERIFY(run_to_end(worker, log));
    QCOMPARE(log.events.last(), "finished " + output);
    // Progress against the length read from the last packets: it climbs and ends near 100.
    int last_percent = -1;
    static const QRegularExpression compressing("^status Compressing\\.\\.\\. (\\d+)%$");
    for (const QString &event : qAsConst(log.events)) {
        const QRegularExpressionMatch m = compressing.match(event);
        if (m.hasMatch())
            last_percent = m.captured(1).toInt();
    }
    QVERIFY2(last_percent >= 80 && last_percent <= 110, qPrintable(log.events.join('\n')));
    const double seconds =
        run_ffprobe({"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", output}).toDouble();
    QVERIFY2(seconds > 2.5 && seconds < 3.5, qPrintable(QString::number(seconds)));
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
                                       << QStringList{"progress 99", "status Compressing... 99%", "progress 100",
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
    script.output_bytes = 0; // FFmpeg always leaves a file behind when it succeeds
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

void TestCompressionWorker::failure_reason_comes_first_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("messages");

    const QByteArray statistics = "video:48kB audio:12kB subtitle:0kB other streams:0kB global headers:0kB\n"
                                  "[libx264 @ 0x5581] frame I:1     Avg QP:20.00  size: 1234\n"
                                  "[libx264 @ 0x5581] frame P:29    Avg QP:23.10  size:  456\n"
                                  "[libx264 @ 0x5581] mb I  I16..4: 30.0%  0.0% 70.0%\n"
                                  "[libx264 @ 0x5581] kb/s:190.42\n"
                                  "[aac @ 0x5582] Qavg: 211.455\n";
    // Once five such lines buried the reason.
    QTest::newRow("full disk") << "ffmpeg version 5.1\n" + progress_line("00:00:10.00").toUtf8() +
                                      "\rav_interleaved_write_frame(): No space left on device\n"
                                      "[mp4 @ 0x5583] Error writing trailer of out.mp4: No space left on device\n" +
                                      statistics + "Conversion failed!\n"
                               << QStringList{
                                      "av_interleaved_write_frame(): No space left on device",
                                      "[mp4 @ 0x5583] Error writing trailer of out.mp4: No space left on device",
                                      "[libx264 @ 0x5581] kb/s:190.42", "[aac @ 0x5582] Qavg: 211.455",
                                      "Conversion failed!"};
    QTest::newRow("read-only folder, said last")
        << QByteArray("ffmpeg version 5.1\nInput #0, mov, from 'in.mov':\n/ro/out.mp4: Read-only file system\n")
        << QStringList{"/ro/out.mp4: Read-only file system", "ffmpeg version 5.1", "Input #0, mov, from 'in.mov':"};
    QTest::newRow("unknown option") << "ffmpeg version 5.1\nUnrecognized option 'foo'.\nError splitting the "
                                       "argument list: Option not found\n" +
                                           statistics
                                    << QStringList{"Error splitting the argument list: Option not found",
                                                   "[libx264 @ 0x5581] frame P:29    Avg QP:23.10  size:  456",
                                                   "[libx264 @ 0x5581] mb I  I16..4: 30.0%  0.0% 70.0%",
                                                   "[libx264 @ 0x5581] kb/s:190.42", "[aac @ 0x5582] Qavg: 211.455"};
    // Without any such line the last ones stay what is shown.
    QTest::newRow("no reason given") << "ffmpeg version 5.1\n" + statistics + "Conversion failed!\n"
                                     << QStringList{"[libx264 @ 0x5581] frame P:29    Avg QP:23.10  size:  456",
                                                    "[libx264 @ 0x5581] mb I  I16..4: 30.0%  0.0% 70.0%",
                                                    "[libx264 @ 0x5581] kb/s:190.42", "[aac @ 0x5582] Qavg: 211.455",
                                                    "Conversion failed!"};
    QTest::newRow("the latest reasons") << QByteArray("Error 1\nError 2\nerror 3\nInvalid 4\nnot found 5\n"
                                                      "Permission denied 6\nConversion failed!\n")
                                        << QStringList{"Error 2", "error 3", "Invalid 4", "not found 5",
                                                       "Permission denied 6"};
}

void TestCompressionWorker::failure_reason_comes_first()
{
    QFETCH(QByteArray, output);
    QFETCH(QStringList, messages);
    FakeFfmpegScript script;
    script.output = output;
    script.exit_code = 1;
    const QString ffmpeg = write_fake_ffmpeg(bin_->path(), script);
    QVERIFY(!write_fake_ffprobe(bin_->path(), "60\n").isEmpty());
    CompressionWorker worker("/in.mov", QDir(bin_->path()).filePath("out.mp4"), "fast", ffmpeg);
    SignalLog log(worker);
    QVERIFY(run_to_end(worker, log));
    QCOMPARE(log.events.last(), QStringLiteral("error FFmpeg error (code 1)"));
    QCOMPARE(worker.ffmpeg_messages, messages);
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

void TestCompressionWorker::interrupted_encode_leaves_no_file_data()
{
    QTest::addColumn<bool>("gated");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<int>("stop"); // 0: none, 1: cancel, 2: SIGKILL to FFmpeg
    QTest::addColumn<QString>("outcome");
    QTest::newRow("cancelled") << true << 0 << 1 << "error Compression cancelled";
    QTest::newRow("FFmpeg killed") << true << 0 << 2 << "error Compression error: FFmpeg crashed";
    QTest::newRow("FFmpeg fails") << false << 1 << 0 << "error FFmpeg error (code 1)";
    QTest::newRow("FFmpeg succeeds") << false << 0 << 0 << "finished ";
}

void TestCompressionWorker::interrupted_encode_leaves_no_file()
{
    QFETCH(bool, gated);
    QFETCH(int, exit_code);
    QFETCH(int, stop);
    QFETCH(QString, outcome);

    FakeFfmpegScript script;
    script.early_output_bytes = 4096; // a partial file exists while FFmpeg runs
    script.output = progress_line("00:00:06.00").toUtf8() + "\r";
    if (gated)
        script.gate_path = QDir(bin_->path()).filePath("never");
    script.exit_code = exit_code;
    const QString ffmpeg = write_fake_ffmpeg(bin_->path(), script);
    write_fake_ffprobe(bin_->path(), "60\n");
    const QString output = QDir(bin_->path()).filePath("out.mp4");
    const QByteArray earlier = "an earlier, complete output";
    QVERIFY(write_file(output, earlier));

    CompressionWorker worker("/in.mov", output, "fast", ffmpeg);
    SignalLog log(worker);
    worker.start();
    if (stop != 0) {
        QTRY_VERIFY_WITH_TIMEOUT(log.events.contains("progress 10"), 20000);
        QCOMPARE(leftovers(bin_->path()).size(), 1);
        if (stop == 1)
            worker.cancel();
        else
            QCOMPARE(::kill(static_cast<pid_t>(fake_ffmpeg_pid(bin_->path())), SIGKILL), 0);
    }
    QVERIFY(worker.wait(20000));
    QCoreApplication::processEvents();
    QCOMPARE(log.outcomes(), 1);
    QVERIFY2(log.events.last().startsWith(outcome), qPrintable(log.events.last()));
    QCOMPARE(leftovers(bin_->path()), QStringList());
    // Only a successful encode replaces what was there.
    QCOMPARE(read_file(output), exit_code == 0 && stop == 0 ? QByteArray(4096, '\0') : earlier);
}

void TestCompressionWorker::temporary_output_is_made_exclusively()
{
    QTemporaryDir videos;
    QVERIFY(videos.isValid());
    const QString output = videos.filePath("clip_compressed_10x.mp4");
    QString error;
    const QString first = create_temporary_output(output, &error);
    const QString second = create_temporary_output(output, &error);
    QCOMPARE(error, QString());
    static const QRegularExpression hidden_name("^\\.clip_compressed_10x\\.[0-9a-f]{8}\\.mp4$");
    for (const QString &path : {first, second}) {
        QCOMPARE(QFileInfo(path).absolutePath(), videos.path());
        QVERIFY2(hidden_name.match(QFileInfo(path).fileName()).hasMatch(), qPrintable(path));
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(QFileInfo(path).size(), qint64(0));
    }
    QVERIFY(first != second);

    QCOMPARE(create_temporary_output(videos.filePath("gone/clip_compressed_10x.mp4"), &error), QString());
    QVERIFY(!error.isEmpty());
}

void TestCompressionWorker::stale_temporary_outputs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("age_minutes");
    QTest::addColumn<QString>("lock"); // empty: none; "live": held by this process; "dead": its process is gone
    QTest::addColumn<bool>("removed");
    const QString ours = ".clip_compressed_10x.0123abcd.mp4";
    QTest::newRow("ours, two hours old") << ours << 120 << "" << true;
    QTest::newRow("ours, ten minutes old") << ours << 10 << "" << false;
    QTest::newRow("ours, old, held by a live process") << ours << 120 << "live" << false;
    QTest::newRow("ours, old, its process gone") << ours << 120 << "dead" << true;
    // A killed encode's: its lock says so at once, whatever the age.
    QTest::newRow("ours, just written, its process gone") << ours << 0 << "dead" << true;
    QTest::newRow("another output's") << ".holiday_compressed_10x.0123abcd.mp4" << 120 << "" << false;
    QTest::newRow("not our token") << ".clip_compressed_10x.backup00.mp4" << 120 << "" << false;
    QTest::newRow("not hidden") << "clip_compressed_10x.0123abcd.mp4" << 120 << "" << false;
}

void TestCompressionWorker::stale_temporary_outputs()
{
    QFETCH(QString, name);
    QFETCH(int, age_minutes);
    QFETCH(QString, lock);
    QFETCH(bool, removed);

    FakeFfmpegScript script;
    script.output_bytes = 64;
    const QString ffmpeg = write_fake_ffmpeg(bin_->path(), script);
    QVERIFY(!write_fake_ffprobe(bin_->path(), "60\n").isEmpty());
    QTemporaryDir videos;
    QVERIFY(videos.isValid());
    const QString left = videos.filePath(name);
    QFile file(left);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("left behind"), qint64(11));
    QVERIFY(file.flush()); // a later flush would set the time again
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-qint64(60) * age_minutes),
                             QFileDevice::FileModificationTime));
    file.close();

    const QString lock_path = temporary_output_lock_path(left);
    QLockFile held(lock_path);
    if (!lock.isEmpty())
        QVERIFY(held.tryLock(0));
    if (lock == "dead") {
        // The same lock, as a process that has ended would have left it.
        const QByteArray mine = read_file(lock_path);
        held.unlock();
        QProcess gone;
        gone.start("true", QStringList());
        QVERIFY(gone.waitForFinished(10000));
        QVERIFY(write_file(lock_path, QByteArray::number(gone.processId() > 0 ? gone.processId() : 999999) +
                                          mine.mid(mine.indexOf('\n'))));
    }

    const QString output = videos.filePath("clip_compressed_10x.mp4");
    CompressionWorker worker("/in.mov", output, "fast", ffmpeg);
    SignalLog log(worker);
    QVERIFY(run_to_end(worker, log));
    QCOMPARE(log.events.last(), "finished " + output);
    QCOMPARE(QFileInfo::exists(left), !removed);
    if (removed)
        QVERIFY(!QFileInfo::exists(lock_path));
    QVERIFY(QFileInfo::exists(output));
}

void TestCompressionWorker::unbroken_output_keeps_memory_flat()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer keeps freed memory resident in its quarantine");
#endif
    // Writing 5 resets the peak to what is resident now.
    QFile clear("/proc/self/clear_refs");
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        QSKIP("the peak resident size cannot be reset here");
    clear.close();
    const qint64 before = peak_rss_kib();
    QVERIFY(before > 0);

    FakeFfmpegScript script;
    script.output = "ffmpeg version 5.1\n";
    script.unbroken_bytes = 384LL * 1024 * 1024;
    script.output_bytes = 0;
    const QString ffmpeg = write_fake_ffmpeg(bin_->path(), script);
    write_fake_ffprobe(bin_->path(), "60\n");
    CompressionWorker worker("/in.mov", QDir(bin_->path()).filePath("out.mp4"), "fast", ffmpeg);
    SignalLog log(worker);
    QVERIFY(run_to_end(worker, log));
    QVERIFY2(log.events.last().startsWith("finished "), qPrintable(log.events.last()));
    const qint64 growth_kib = peak_rss_kib() - before;
    QVERIFY2(growth_kib < qint64(48) * 1024, qPrintable(QString("peak grew by %1 KiB").arg(growth_kib)));
}

void TestCompressionWorker::hung_probe_gives_up()
{
    const QString ffmpeg = write_fake_ffmpeg(bin_->path(), FakeFfmpegScript{});
    QVERIFY(!write_hanging_ffprobe(bin_->path()).isEmpty());
    CompressionWorker worker("/in.mov", QDir(bin_->path()).filePath("out.mp4"), "fast", ffmpeg);
    worker.probe_timeout_ms = 300;
    SignalLog log(worker);
    QVERIFY(run_to_end(worker, log));
    QCOMPARE(log.events, QStringList{"error Could not determine video duration"});
    const qint64 probe_pid = read_file(hanging_probe_pid_path(bin_->path())).trimmed().toLongLong();
    QVERIFY(probe_pid > 0);
    QVERIFY(!process_exists(probe_pid)); // killed and reaped, not left sleeping
    QVERIFY(!QFile::exists(fake_pid_path(bin_->path())));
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
