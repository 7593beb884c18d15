// Measures what the compression worker costs over running FFmpeg by hand, and how
// responsive the GUI thread stays meanwhile. Prints its figures; asserts nothing.

#include "compression/compression_worker.h"
#include "compression/ffmpeg_locator.h"
#include "compression/presets.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace {
constexpr int probe_interval_ms = 5;

// The cores this process may use: under taskset that is fewer than the machine has.
int usable_cores()
{
#ifdef Q_OS_LINUX
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return CPU_COUNT(&set);
#endif
    return QThread::idealThreadCount();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

bool make_source(const QString &path, int seconds)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start("ffmpeg", {"-v",       "error",
                            "-f",       "lavfi",
                            "-i",       "testsrc2=size=1280x720:rate=30",
                            "-f",       "lavfi",
                            "-i",       "sine=frequency=440:sample_rate=44100",
                            "-t",       QString::number(seconds),
                            "-pix_fmt", "yuv420p",
                            "-c:v",     "libx264",
                            "-preset",  "ultrafast",
                            "-c:a",     "aac",
                            "-y",       path});
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        std::fprintf(stderr, "could not make the source clip: %s\n", ffmpeg.readAll().constData());
        return false;
    }
    return true;
}

QByteArray file_hash(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

// The same command the worker builds, run and drained the plain way.
double run_direct(const QStringList &command, bool &ok)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer wall;
    wall.start();
    ffmpeg.start(command.first(), command.mid(1));
    ok = ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
    const double seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    ffmpeg.readAll();
    return seconds;
}

struct WorkerRun {
    double seconds = 0;
    double worst_delay_ms = 0;
    bool ok = false;
};

// The whole job as the window runs it: probe plus encode on the worker thread, the
// GUI thread in its event loop, with a short timer standing in for the user.
WorkerRun run_worker(const QString &input, const QString &output, const QString &preset)
{
    WorkerRun run;
    CompressionWorker worker(input, output, preset, "ffmpeg");
    QEventLoop loop;
    QObject::connect(&worker.signals, &WorkerSignals::finished, &loop, [&] {
        run.ok = true;
        loop.quit();
    });
    QObject::connect(&worker.signals, &WorkerSignals::error, &loop, [&](const QString &message) {
        std::fprintf(stderr, "worker error: %s\n", qPrintable(message));
        loop.quit();
    });

    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(probe_interval_ms);
    QElapsedTimer since_tick;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double gap_ms = static_cast<double>(since_tick.nsecsElapsed()) / 1e6;
        since_tick.restart();
        run.worst_delay_ms = std::max(run.worst_delay_ms, gap_ms - probe_interval_ms);
    });

    QElapsedTimer wall;
    wall.start();
    worker.start();
    since_tick.start();
    probe.start();
    loop.exec();
    probe.stop();
    worker.wait();
    run.seconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    return run;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Compression worker against FFmpeg run directly.");
    parser.addHelpOption();
    const QCommandLineOption runs_option("runs", "Paired runs (at least 5).", "n", "7");
    const QCommandLineOption seconds_option("seconds", "Length of the 720p source (at least 30).", "s", "60");
    const QCommandLineOption preset_option("preset", "Compression preset key.", "key", "fast");
    parser.addOptions({runs_option, seconds_option, preset_option});
    parser.process(app);
    const int runs = std::max(5, parser.value(runs_option).toInt());
    const int seconds = std::max(30, parser.value(seconds_option).toInt());
    const QString preset = parser.value(preset_option);
    if (!presets().contains(preset)) {
        std::fprintf(stderr, "unknown preset '%s'\n", qPrintable(preset));
        return 2;
    }

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString input = dir.filePath("source_720p.mp4");
    std::printf("making a %d s 1280x720 30 fps source clip...\n", seconds);
    std::fflush(stdout);
    if (!make_source(input, seconds))
        return 1;
    const QString direct_out = dir.filePath("direct.mp4");
    const QString worker_out = dir.filePath("worker.mp4");
    const QStringList command = build_compression_command("ffmpeg", input, direct_out, preset);

    bool ok = false;
    run_direct(command, ok); // warms the file cache; not counted
    if (!ok) {
        std::fprintf(stderr, "FFmpeg failed on the source clip\n");
        return 1;
    }

    std::printf("compression benchmark: preset %s, %d paired runs (%d-argument command), %d cores\n",
                qPrintable(preset), runs, int(command.size()), usable_cores());
    std::vector<double> ratios;
    double worst_delay_ms = 0;
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so a drift in machine load favours neither.
        double direct = 0;
        WorkerRun worker;
        if (i % 2 == 0) {
            direct = run_direct(command, ok);
            worker = run_worker(input, worker_out, preset);
        } else {
            worker = run_worker(input, worker_out, preset);
            direct = run_direct(command, ok);
        }
        if (!ok || !worker.ok) {
            std::fprintf(stderr, "run %d failed\n", i + 1);
            return 1;
        }
        ratios.push_back(worker.seconds / direct);
        worst_delay_ms = std::max(worst_delay_ms, worker.worst_delay_ms);
        std::printf("  pair %d: direct %.3f s, worker %.3f s, ratio %.3f, worst GUI delay %.1f ms\n", i + 1, direct,
                    worker.seconds, ratios.back(), worker.worst_delay_ms);
        std::fflush(stdout);
    }
    const bool same_output = file_hash(direct_out) == file_hash(worker_out);

    // The probe is the worker's one fixed cost on top of the encode.
    std::vector<double> probes_ms;
    for (int i = 0; i < 5; ++i) {
        QProcess probe;
        QElapsedTimer clock;
        clock.start();
        probe.start("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of",
                                "default=noprint_wrappers=1:nokey=1", input});
        probe.waitForFinished(-1);
        probes_ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }

    // The lookup the window does on the GUI thread each time Compress is clicked.
    QDir::setCurrent(dir.path()); // no ffmpeg here, so it asks `ffmpeg -version` on the search path
    std::vector<double> lookups_ms;
    QString found;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer clock;
        clock.start();
        found = find_ffmpeg();
        lookups_ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }

    const double median_ratio = median(ratios);
    std::printf("median wall-time ratio (worker / direct FFmpeg): %.3f  (target <= 1.03: %s)\n", median_ratio,
                median_ratio <= 1.03 ? "met" : "MISSED");
    std::printf("worst GUI event-loop delay while the worker ran: %.1f ms  (target <= 50 ms: %s)\n", worst_delay_ms,
                worst_delay_ms <= 50 ? "met" : "MISSED");
    std::printf("of which the ffprobe duration probe: median %.1f ms\n", median(probes_ms));
    std::printf("worker output identical to the direct run's: %s\n", same_output ? "yes" : "no");
    std::printf("find_ffmpeg() synchronous lookup (\"%s\" -version): first %.1f ms, median of 5 %.1f ms\n",
                qPrintable(found), lookups_ms.front(), median(lookups_ms));
    return 0;
}
