// Times the preview and the quality measurement against the full encode on generated clips
// (and a real one when given), and prints, per row: the preview's wall time as a share of the
// encode's, its expected size against the real result (under Fit under, against the limit),
// the measurement's share of the encode's time, its sampled SSIM against SSIM over every frame,
// and the longest the GUI thread went without serving its event loop meanwhile (beside the same
// meter on an idle loop, and apart from the turn that builds and shows the dialog). Prints
// figures; asserts nothing.

#include "app/preview_dialog.h"
#include "app/preview_launcher.h"
#include "compression/compression_worker.h"
#include "compression/preview_plan.h"
#include "compression/preview_worker.h"
#include "compression/quality_worker.h"
#include "compression/source_probe.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <time.h>

namespace {
bool run(const QStringList &command, QByteArray *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "failed: %s\n%s\n", qPrintable(command.join(' ')), process.readAll().right(2000).data());
        return false;
    }
    if (output)
        *output = process.readAll();
    return true;
}

qint64 thread_cpu_ns()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The longest gap between two turns of the GUI thread's event loop, in wall time, and the most
// CPU time the GUI thread itself spent between two turns: on a loaded machine the wall gaps
// include the time the scheduler gave the thread to others, which the CPU time leaves out.
struct StallMeter {
    QElapsedTimer clock;
    qint64 last_ns = 0;
    qint64 worst_ns = 0;
    qint64 last_cpu_ns = 0;
    qint64 worst_cpu_ns = 0;
    QTimer timer;
    StallMeter()
    {
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] { _tick(); });
    }
    void start()
    {
        worst_ns = 0;
        worst_cpu_ns = 0;
        clock.start();
        last_ns = 0;
        last_cpu_ns = thread_cpu_ns();
        timer.start();
    }
    void stop() { timer.stop(); }
    // True once the dialog is up: the gap that built and showed it is counted apart.
    std::function<bool()> opened;
    bool was_open = false;
    qint64 opening_ns = 0;
    void _tick()
    {
        const qint64 now = clock.nsecsElapsed();
        const qint64 cpu = thread_cpu_ns();
        const bool open = opened && opened();
        if (open && !was_open) {
            opening_ns = now - last_ns;
        } else {
            worst_ns = std::max(worst_ns, now - last_ns);
            worst_cpu_ns = std::max(worst_cpu_ns, cpu - last_cpu_ns);
        }
        was_open = open;
        last_ns = now;
        last_cpu_ns = cpu;
    }
    double worst_ms() const { return static_cast<double>(worst_ns) / 1e6; }
    double worst_cpu_ms() const { return static_cast<double>(worst_cpu_ns) / 1e6; }
};

// CPU seconds this process and its reaped children (FFmpeg, ffprobe) have used so far: beside
// the wall times, the share that does not depend on how loaded the machine is.
double cpu_seconds()
{
    double total = 0.0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        total += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

void spin_until(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

double full_ssim(const QString &source, const QString &result)
{
    QByteArray probe;
    if (!run({"ffprobe", "-v", "error", "-select_streams", "v:0", "-show_entries", "stream=width,height,r_frame_rate",
              "-of", "csv=p=0", result},
             &probe))
        return -1.0;
    const QList<QByteArray> fields = probe.trimmed().split(',');
    if (fields.size() < 3)
        return -1.0;
    const QList<QByteArray> rate = fields.at(2).split('/');
    const double fps = rate.size() == 2 ? rate.at(0).toDouble() / std::max(1.0, rate.at(1).toDouble()) : 0.0;
    const QString graph = QStringLiteral("[1:v]%1[r];[0:v]format=yuv420p[d];[d][r]ssim")
                              .arg(quality_reference_filter(fields.at(0).toInt(), fields.at(1).toInt(), fps));
    QByteArray log;
    if (!run({"ffmpeg", "-hide_banner", "-nostats", "-i", result, "-i", source, "-lavfi", graph, "-f", "null", "-"},
             &log))
        return -1.0;
    double ssim = -1.0;
    const QList<QByteArray> lines = log.split('\n');
    for (const QByteArray &line : lines)
        ssim = std::max(ssim, ssim_from_log(QString::fromUtf8(line)));
    return ssim;
}

struct Figures {
    bool ok = false;
    double preview_s = 0, encode_s = 0, quality_s = 0;
    double preview_cpu = 0, encode_cpu = 0, quality_cpu = 0;
    qint64 expected = 0, real = 0;
    int spread = 0;
    double sampled_ssim = -1, every_ssim = -1, stall_ms = 0, busy_ms = 0, idle_stall_ms = 0, opening_ms = 0;
};

Figures measure(QWidget *window, const QString &clip, const QString &level, double fit_mb, const QString &out)
{
    Figures f;
    StallMeter stall;
    QElapsedTimer clock;
    // What the window's own probe found when the video was loaded: the preview and the encode are
    // handed it, as the window hands it to them.
    const std::atomic<bool> never{false};
    const SourceInfo known = probe_source(QStringLiteral("ffprobe"), clip, 30000, never);

    PreviewLauncher launcher(window);
    stall.opened = [&launcher] { return launcher.dialog() != nullptr; };
    stall.start();
    double cpu = cpu_seconds();
    clock.start();
    launcher.start(clip, level, QStringLiteral("ffmpeg"), fit_mb, {}, known);
    spin_until([&] { return launcher.dialog() != nullptr || !launcher.running(); });
    spin_until([&] { return launcher.dialog() != nullptr || !launcher.worker() || launcher.worker()->isFinished(); });
    QCoreApplication::processEvents();
    f.preview_s = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    f.preview_cpu = cpu_seconds() - cpu;
    QCoreApplication::processEvents();
    double worst = stall.worst_ms();
    double busy = stall.worst_cpu_ms();
    f.opening_ms = static_cast<double>(stall.opening_ns) / 1e6;
    stall.stop();
    stall.opened = nullptr;
    if (!launcher.dialog()) {
        std::fprintf(stderr, "preview failed for %s\n", qPrintable(clip));
        return f;
    }
    f.expected = launcher.worker()->result.expected_bytes;
    f.spread = launcher.worker()->result.spread_percent;
    launcher.dialog()->close();

    CompressionWorker encode(clip, out, level, QStringLiteral("ffmpeg"));
    encode.fit_under_mb = fit_mb;
    encode.known_source = known;
    bool ended = false;
    bool good = false;
    QObject::connect(&encode.signals, &WorkerSignals::finished, [&] { ended = good = true; });
    QObject::connect(&encode.signals, &WorkerSignals::error, [&](const QString &message) {
        std::fprintf(stderr, "encode failed: %s\n", qPrintable(message));
        ended = true;
    });
    cpu = cpu_seconds();
    clock.restart();
    encode.start();
    spin_until([&] { return ended; });
    encode.wait();
    f.encode_s = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    f.encode_cpu = cpu_seconds() - cpu;
    if (!good)
        return f;
    f.real = QFileInfo(out).size();

    QualityWorker quality(clip, out, QStringLiteral("ffmpeg"));
    bool measured = false;
    QObject::connect(&quality.signals, &WorkerSignals::finished, [&] { measured = true; });
    QObject::connect(&quality.signals, &WorkerSignals::error, [&](const QString &message) {
        std::fprintf(stderr, "quality failed: %s\n", qPrintable(message));
        measured = true;
    });
    stall.start();
    cpu = cpu_seconds();
    clock.restart();
    quality.start();
    spin_until([&] { return measured; });
    quality.wait();
    f.quality_s = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    f.quality_cpu = cpu_seconds() - cpu;
    worst = std::max(worst, stall.worst_ms());
    busy = std::max(busy, stall.worst_cpu_ms());
    stall.stop();
    f.stall_ms = worst;
    f.busy_ms = busy;
    // The same meter while nothing runs: what the machine's own load costs the event loop.
    stall.start();
    clock.restart();
    spin_until([&] { return clock.elapsed() >= static_cast<qint64>(1000.0 * (f.preview_s + f.quality_s)); });
    f.idle_stall_ms = stall.worst_ms();
    stall.stop();
    f.sampled_ssim = quality.ssim;
    f.every_ssim = full_ssim(clip, out);
    f.ok = f.sampled_ssim >= 0.0;
    return f;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption clips_option("clips", "Clip lengths in seconds, comma-separated.", "list", "30,120,600");
    QCommandLineOption levels_option("levels", "Levels, comma-separated.", "list", "ultra_fast,fast,balanced,extreme");
    QCommandLineOption real_option("real", "A real clip, looped to 60 s, for one more set of rows.", "path");
    QCommandLineOption size_option("size", "The generated clips' picture size.", "WxH", "1280x720");
    parser.addOptions({clips_option, levels_option, real_option, size_option});
    parser.process(app);

    QTemporaryDir work;
    QWidget window;
    window.resize(640, 480);
    // Text and a button, as the app's window has: the first box would otherwise pay for loading
    // the fonts and the style, which the app has done before any preview.
    auto *label = new QLabel(QStringLiteral("Vantor"), &window);
    new QPushButton(QStringLiteral("Preview"), &window);
    window.show();
    spin_until([label] { return label->isVisible(); });
    QCoreApplication::processEvents();

    struct Source {
        QString name;
        QString path;
        double seconds;
    };
    QVector<Source> sources;
    const QStringList clip_lengths = parser.value(clips_option).split(',', Qt::SkipEmptyParts);
    for (const QString &text : clip_lengths) {
        const int seconds = text.toInt();
        const QString path = work.filePath(QStringLiteral("clip_%1.mp4").arg(seconds));
        std::fprintf(stderr, "generating %d s...\n", seconds);
        // x264 ultrafast: a 10-minute clip is made in a fraction of the time, and decodes as fast as a camera's.
        const QStringList generate{
            "ffmpeg",    "-v",
            "error",     "-y",
            "-f",        "lavfi",
            "-i",        QStringLiteral("testsrc2=size=%1:rate=30").arg(parser.value(size_option)),
            "-f",        "lavfi",
            "-i",        "sine=frequency=440",
            "-t",        QString::number(seconds),
            "-c:v",      "libx264",
            "-preset",   "ultrafast",
            "-pix_fmt",  "yuv420p",
            "-c:a",      "aac",
            "-shortest", path};
        if (!run(generate))
            return 1;
        sources.append({QStringLiteral("testsrc2 %1 s").arg(seconds), path, static_cast<double>(seconds)});
    }
    if (parser.isSet(real_option)) {
        const QString path = work.filePath(QStringLiteral("real.mp4"));
        // Re-encoded looped to a minute of real footage, as a camera's H.264 would hold it.
        if (!run({"ffmpeg",       "-v",      "error",   "-y",
                  "-stream_loop", "8",       "-i",      parser.value(real_option),
                  "-t",           "60",      "-vf",     "crop=trunc(iw/2)*2:trunc(ih/2)*2",
                  "-c:v",         "libx264", "-preset", "veryfast",
                  "-pix_fmt",     "yuv420p", "-an",     path}))
            return 1;
        sources.append({QStringLiteral("city (real) 60 s"), path, 60.0});
    }

    std::printf(
        "(stall: the longest wall-clock gap between two turns of the GUI thread while the preview or the\n"
        " measurement ran; idle: the same on an idle loop afterwards, the machine's own share; busy: the most\n"
        " CPU time the GUI thread itself spent between two turns meanwhile, the part this program causes;\n"
        " cpu%%: the preview's and the measurement's CPU time, with their tools', as a share of the encode's)\n");
    std::printf("%-18s %-11s %8s %8s %7s %9s %9s %7s %7s %7s %8s %8s %7s %7s %7s %7s %13s\n", "clip", "level", "encode",
                "preview", "prev%", "expected", "real", "err%", "±%", "qual%", "ssim~", "ssim", "stall", "idle", "busy",
                "dialog", "cpu% prev/qual");
    for (const Source &source : qAsConst(sources)) {
        QStringList levels = parser.value(levels_option).split(',', Qt::SkipEmptyParts);
        // Each row of the long clip costs minutes: unless told, the fastest and the slowest level only.
        if (source.seconds > 300.0 && !parser.isSet(levels_option))
            levels = QStringList{QStringLiteral("extreme"), QStringLiteral("balanced")};
        for (const QString &level : qAsConst(levels)) {
            const Figures f = measure(&window, source.path, level, 0.0, work.filePath("out.mp4"));
            if (!f.ok)
                continue;
            std::printf(
                "%-18s %-11s %7.2fs %7.2fs %6.1f%% %7.2fMB %7.2fMB %+6.1f%% %6d%% %6.1f%% %8.4f %8.4f "
                "%5.1fms %5.1fms %5.1fms %5.1fms %5.1f%%/%5.1f%%\n",
                qPrintable(source.name), qPrintable(level), f.encode_s, f.preview_s, 100.0 * f.preview_s / f.encode_s,
                static_cast<double>(f.expected) / 1048576.0, static_cast<double>(f.real) / 1048576.0,
                100.0 * (static_cast<double>(f.expected) / static_cast<double>(f.real) - 1.0), f.spread,
                100.0 * f.quality_s / f.encode_s, f.sampled_ssim, f.every_ssim, f.stall_ms, f.idle_stall_ms, f.busy_ms,
                f.opening_ms, 100.0 * f.preview_cpu / f.encode_cpu, 100.0 * f.quality_cpu / f.encode_cpu);
            std::fflush(stdout);
        }
        // Fit under a limit a little below what the fast level makes, so the passes run.
        const double limit = std::max(0.5, std::round(source.seconds * 0.026 * 10.0) / 10.0);
        const Figures f = measure(&window, source.path, QStringLiteral("fast"), limit, work.filePath("out.mp4"));
        if (f.ok)
            std::printf("%-18s %-11s %7.2fs %7.2fs %6.1f%% %7.2fMB %7.2fMB %+6.1f%% %6d%% %6.1f%% %8.4f %8.4f "
                        "%5.1fms %5.1fms %5.1fms %5.1fms %5.1f%%/%5.1f%%  (limit %.1f MB; err%% is expected against "
                        "the limit)\n",
                        qPrintable(source.name), qPrintable(QStringLiteral("fit %1MB").arg(limit)), f.encode_s,
                        f.preview_s, 100.0 * f.preview_s / f.encode_s, static_cast<double>(f.expected) / 1048576.0,
                        static_cast<double>(f.real) / 1048576.0,
                        100.0 * (static_cast<double>(f.expected) / (limit * 1e6) - 1.0), f.spread,
                        100.0 * f.quality_s / f.encode_s, f.sampled_ssim, f.every_ssim, f.stall_ms, f.idle_stall_ms,
                        f.busy_ms, f.opening_ms, 100.0 * f.preview_cpu / f.encode_cpu,
                        100.0 * f.quality_cpu / f.encode_cpu, limit);
        std::fflush(stdout);
    }
    return 0;
}
