// Measures what the compression worker costs over running FFmpeg by hand, and how
// responsive the GUI thread stays meanwhile. Prints its figures; asserts nothing.

#include "app/video_compressor_app.h"
#include "compression/compression_worker.h"
#include "compression/ffmpeg_locator.h"
#include "compression/presets.h"
#include "compression/source_info.h"
#include "compression/tone_map_lut.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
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

// A phone's "HDR video": HEVC 10-bit, BT.2020 primaries, HLG transfer, 1080p.
bool make_hlg_source(const QString &path, int seconds)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // clang-format off
    ffmpeg.start("ffmpeg", {"-v", "error",
                            "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30",
                            "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000",
                            "-t", QString::number(seconds),
                            "-c:v", "libx265", "-preset", "ultrafast", "-x265-params", "log-level=error",
                            "-pix_fmt", "yuv420p10le",
                            "-color_primaries", "bt2020", "-color_trc", "arib-std-b67", "-colorspace", "bt2020nc",
                            "-c:a", "aac", "-y", path});
    // clang-format on
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        std::fprintf(stderr, "could not make the HLG source: %s\n", ffmpeg.readAll().constData());
        return false;
    }
    return true;
}

// Median wall time of ffprobe with `arguments` and the input.
double probe_ms(const QString &input, QStringList arguments)
{
    arguments.append(input);
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        QProcess probe;
        QElapsedTimer clock;
        clock.start();
        probe.start("ffprobe", arguments);
        probe.waitForFinished(-1);
        probe.readAll();
        times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

// The worker's probe, and the duration alone as it was asked before the transfer was.
QStringList worker_probe()
{
    return SourceInfo::probe_arguments();
}

QStringList duration_probe()
{
    return {"-v", "error", "-show_entries", "format=duration", "-of", "default=noprint_wrappers=1:nokey=1"};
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
struct WindowRun {
    double click_ms = 0;         // start_compression, with its FFmpeg lookup
    double worst_running_ms = 0; // worst event-loop delay while the job ran, its bar visible
    double result_ms = 0;        // the delay that brings up the result box
    bool ok = false;
};

// The job as the user sees it: the real window, Compress clicked, until the result box is up.
WindowRun run_window(const QString &input)
{
    WindowRun run;
    VideoCompressorApp window;
    window.settings.insert("compression_preset", "fast");
    window.show();
    window.load_file(input);
    QEventLoop loop;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(probe_interval_ms);
    QElapsedTimer since_tick;
    bool running = false;
    QObject::connect(&probe, &QTimer::timeout, &loop, [&] {
        const double gap_ms = static_cast<double>(since_tick.nsecsElapsed()) / 1e6 - probe_interval_ms;
        since_tick.restart();
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            run.result_ms = gap_ms;
            run.ok = box->windowTitle() == "Compression Complete!";
            box->done(0);
            loop.quit();
        } else if (running) {
            run.worst_running_ms = std::max(run.worst_running_ms, gap_ms);
        }
    });
    QTimer::singleShot(200, &loop, [&] {
        QElapsedTimer click;
        click.start();
        window.start_compression();
        run.click_ms = static_cast<double>(click.nsecsElapsed()) / 1e6;
        running = window.compress_progress->isVisible();
        since_tick.start();
        probe.start();
    });
    loop.exec();
    probe.stop();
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
    const QCommandLineOption hdr_option("hdr-seconds", "Length of the 1080p HLG source; 0 skips it.", "s", "60");
    parser.addOptions({runs_option, seconds_option, preset_option, hdr_option});
    parser.process(app);
    const int runs = std::max(5, parser.value(runs_option).toInt());
    const int seconds = std::max(30, parser.value(seconds_option).toInt());
    const QString preset = parser.value(preset_option);
    const int hdr_seconds = std::max(0, parser.value(hdr_option).toInt());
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

    // The probe is the worker's one fixed cost on top of the encode; it also asks for size, rate and transfer.
    const double duration_probe_ms = probe_ms(input, duration_probe());
    const double worker_probe_ms = probe_ms(input, worker_probe());

    // The same job driven through the window, which the user watches meanwhile.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8()); // the window reads settings; keep the user's out of it
    std::vector<WindowRun> window_runs;
    for (int i = 0; i < 3; ++i) {
        window_runs.push_back(run_window(input));
        const WindowRun &w = window_runs.back();
        if (!w.ok) {
            std::fprintf(stderr, "window run %d failed\n", i + 1);
            return 1;
        }
        std::printf("  window run %d: Compress click %.1f ms, worst delay while running %.1f ms, result box %.1f ms\n",
                    i + 1, w.click_ms, w.worst_running_ms, w.result_ms);
        std::fflush(stdout);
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
    double worst_window_ms = 0, worst_result_ms = 0;
    for (const WindowRun &w : window_runs) {
        worst_window_ms = std::max(worst_window_ms, w.worst_running_ms);
        worst_result_ms = std::max(worst_result_ms, w.result_ms);
    }
    std::printf("worst GUI stall in the window while the job ran (bar visible): %.1f ms  (target <= 16 ms: %s); "
                "bringing up the result box: %.1f ms\n",
                worst_window_ms, worst_window_ms <= 16 ? "met" : "MISSED", worst_result_ms);
    std::printf("of which the ffprobe probe: median %.1f ms with the transfer, %.1f ms for the duration alone "
                "(adds %.1f ms; target <= 100 ms: %s)\n",
                worker_probe_ms, duration_probe_ms, worker_probe_ms - duration_probe_ms,
                worker_probe_ms - duration_probe_ms <= 100 ? "met" : "MISSED");
    std::printf("worker output identical to the direct run's: %s\n", same_output ? "yes" : "no");
    std::printf("find_ffmpeg() synchronous lookup (\"%s\" -version): first %.1f ms, median of 5 %.1f ms\n",
                qPrintable(found), lookups_ms.front(), median(lookups_ms));

    if (hdr_seconds > 0) {
        const QString hdr_input = dir.filePath("source_1080p_hlg.mp4");
        std::printf("making a %d s 1920x1080 HLG (HEVC 10-bit) source...\n", hdr_seconds);
        std::fflush(stdout);
        if (!make_hlg_source(hdr_input, hdr_seconds))
            return 1;
        const QString hdr_out = dir.filePath("hdr.mp4");
        const QStringList sdr_path = build_compression_command("ffmpeg", hdr_input, hdr_out, preset, DynamicRange::Sdr);
        // The worker's chain, through the table it writes, and the float chain the table replaced.
        const QString cube = dir.filePath("tone-map.cube");
        QFile cube_file(cube);
        if (!cube_file.open(QIODevice::WriteOnly) || cube_file.write(tone_map_cube(HdrTransfer::Hlg)) <= 0)
            return 1;
        cube_file.close();
        const QStringList hdr_path =
            build_compression_command("ffmpeg", hdr_input, hdr_out, preset, DynamicRange::Hdr, SourceInfo(), cube);
        const QStringList float_path =
            build_compression_command("ffmpeg", hdr_input, hdr_out, preset, DynamicRange::Hdr);
        run_direct(sdr_path, ok); // warms the file cache
        std::vector<double> sdr_s, hdr_s, float_s, worker_s;
        for (int i = 0; i < 3; ++i) {
            bool sdr_ok = false, hdr_ok = false, float_ok = false;
            sdr_s.push_back(run_direct(sdr_path, sdr_ok));
            hdr_s.push_back(run_direct(hdr_path, hdr_ok));
            float_s.push_back(run_direct(float_path, float_ok));
            hdr_ok = hdr_ok && float_ok;
            const WorkerRun worker = run_worker(hdr_input, dir.filePath("hdr_worker.mp4"), preset);
            if (!sdr_ok || !hdr_ok || !worker.ok) {
                std::fprintf(stderr, "HDR run %d failed\n", i + 1);
                return 1;
            }
            worker_s.push_back(worker.seconds);
            std::printf("  HDR run %d: SDR chain %.2f s, tone-mapped chain %.2f s (float chain %.2f s), worker (probe, "
                        "check, tone-mapped encode) %.2f s\n",
                        i + 1, sdr_s.back(), hdr_s.back(), float_s.back(), worker_s.back());
            std::fflush(stdout);
        }
        std::printf("HDR source, median of 3: tone-mapped %.2f s against the SDR chain's %.2f s (%.2fx; the float "
                    "chain %.2fx); worker %.2f s\n",
                    median(hdr_s), median(sdr_s), median(hdr_s) / median(sdr_s), median(float_s) / median(sdr_s),
                    median(worker_s));
        const double hdr_probe = probe_ms(hdr_input, worker_probe());
        const double hdr_duration_probe = probe_ms(hdr_input, duration_probe());
        std::printf("HDR source probe: %.1f ms with the transfer, %.1f ms for the duration alone (adds %.1f ms)\n",
                    hdr_probe, hdr_duration_probe, hdr_probe - hdr_duration_probe);
    }
    return 0;
}
