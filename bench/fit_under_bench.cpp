// Fits generated clips under size limits through the compression worker and prints, per
// row, the result against its limit, whether the second pass ran again, and the time
// against one pass at the same picture size and bitrate. Each time is the best of --runs
// runs (2 unless told), the fit and its reference taking turns, so a burst of other load
// on the machine does not decide a ratio. Prints figures; asserts nothing.

#include "compression/compression_worker.h"
#include "compression/fit_command.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
struct Clip {
    const char *name;
    // static, motion, noisy; or detail that changes: black_busy (black, then noise halfway),
    // filling (noise sliding in over black until it fills the frame), cut (a small moving
    // picture on still bars, then noisy motion for the last third)
    const char *picture;
    int seconds;
    const char *size;
    bool hdr = false;
};

struct Row {
    Clip clip;
    double limit_mb;
};

QString lavfi_video(const Clip &clip)
{
    const QString size = QString::fromLatin1(clip.size);
    const QString picture = QString::fromLatin1(clip.picture);
    if (picture == QLatin1String("static"))
        return QStringLiteral("smptehdbars=size=%1:rate=30").arg(size);
    if (picture == QLatin1String("noisy"))
        return QStringLiteral("testsrc2=size=%1:rate=30,noise=alls=24:allf=t+u").arg(size);
    const int half = clip.seconds / 2;
    if (picture == QLatin1String("black_busy"))
        return QStringLiteral("color=c=black:size=%1:rate=30:duration=%2[a];"
                              "testsrc2=size=%1:rate=30:duration=%3,noise=alls=24:allf=t+u[b];"
                              "[a][b]concat=n=2:v=1:a=0[out0]")
            .arg(size)
            .arg(half)
            .arg(clip.seconds - half);
    if (picture == QLatin1String("filling"))
        return QStringLiteral("color=c=black:size=%1:rate=30:duration=%2[bg];"
                              "testsrc2=size=%1:rate=30:duration=%2,noise=alls=24:allf=t+u[fg];"
                              "[bg][fg]overlay=x='W*(1-t/%2)':y=0:shortest=1[out0]")
            .arg(size)
            .arg(clip.seconds);
    if (picture == QLatin1String("cut")) {
        const int talk = clip.seconds * 2 / 3;
        return QStringLiteral("smptehdbars=size=%1:rate=30:duration=%2[bg];"
                              "testsrc2=size=240x240:rate=30:duration=%2[head];"
                              "[bg][head]overlay=x=(W-w)/2:y=(H-h)/2[a];"
                              "testsrc2=size=%1:rate=30:duration=%3,noise=alls=16:allf=t+u[b];"
                              "[a][b]concat=n=2:v=1:a=0[out0]")
            .arg(size)
            .arg(talk)
            .arg(clip.seconds - talk);
    }
    return QStringLiteral("testsrc2=size=%1:rate=30").arg(size);
}

// User and system time of the child processes that have ended and been waited for.
double children_cpu_seconds()
{
    rusage usage{};
    if (getrusage(RUSAGE_CHILDREN, &usage) != 0)
        return 0.0;
    const auto seconds = [](const timeval &t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool run(const QStringList &command, double *seconds = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "failed: %s\n%s\n", qPrintable(command.join(' ')), process.readAll().right(2000).data());
        return false;
    }
    if (seconds)
        *seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    return true;
}

// A source with noise-like audio, at a high quality so the limit, not the source, decides.
bool make_clip(const Clip &clip, const QString &path)
{
    QStringList video{"-c:v", "libx264", "-preset", "ultrafast", "-crf", "16", "-pix_fmt", "yuv420p"};
    if (clip.hdr)
        video = QStringList{
            "-c:v",       "libx265",     "-preset",          "ultrafast", "-x265-params", "log-level=error:crf=18",
            "-pix_fmt",   "yuv420p10le", "-color_primaries", "bt2020",    "-colorspace",  "bt2020nc",
            "-color_trc", "arib-std-b67"};
    return run(QStringList{"ffmpeg", "-v", "error", "-f", "lavfi", "-i", lavfi_video(clip), "-f", "lavfi", "-i",
                           "anoisesrc=color=pink:amplitude=0.2:sample_rate=44100", "-t",
                           QString::number(clip.seconds)} +
               video + QStringList{"-c:a", "aac", "-b:a", "128k", "-y", path});
}

// The same picture through the SDR chain: an HEVC stream's colour tags rewritten, nothing re-encoded.
bool make_sdr_twin(const QString &hdr, const QString &path)
{
    return run({"ffmpeg", "-v", "error", "-i", hdr, "-c", "copy", "-bsf:v",
                "hevc_metadata=transfer_characteristics=1:colour_primaries=1:matrix_coefficients=1", "-y", path});
}

struct Outcome {
    bool ok = false;
    QString message;
    qint64 bytes = 0;
    double seconds = 0.0;
    double cpu_seconds = 0.0; // of the FFmpeg runs, which the load of other programs moves far less
    bool retried = false;
    int redo_bitrate = 0;
    FitPlan plan;
};

Outcome fit(const QString &input, const QString &output, double limit_mb, const FitTrim &trim = FitTrim())
{
    CompressionWorker worker(input, output, QStringLiteral("fast"));
    worker.fit_under_mb = limit_mb;
    worker.trim = trim;
    Outcome outcome;
    // Direct: the worker's thread writes these, and wait() orders them before the reads below.
    QObject::connect(
        &worker.signals, &WorkerSignals::finished, &worker.signals, [&](const QString &) { outcome.ok = true; },
        Qt::DirectConnection);
    QObject::connect(
        &worker.signals, &WorkerSignals::error, &worker.signals,
        [&](const QString &message) { outcome.message = message; }, Qt::DirectConnection);
    QElapsedTimer clock;
    const double cpu_before = children_cpu_seconds();
    clock.start();
    worker.start();
    worker.wait();
    outcome.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    outcome.cpu_seconds = children_cpu_seconds() - cpu_before;
    outcome.bytes = outcome.ok ? QFileInfo(output).size() : 0;
    outcome.retried = worker.fit_retried;
    outcome.redo_bitrate = worker.fit_redo_bitrate;
    outcome.plan = worker.fit_plan;
    return outcome;
}

// The time of one more fit of the same row; negative when it failed, so it never counts.
double fit_seconds(const QString &input, const QString &output, double limit_mb, const FitTrim &trim = FitTrim())
{
    const Outcome again = fit(input, output, limit_mb, trim);
    return again.ok ? again.seconds : -1.0;
}

// One ordinary pass with the plan's settings, for the time two passes cost against it
// (the SDR rows only); negative when it failed.
double one_pass_seconds(const QString &input, const QString &output, const FitPlan &plan)
{
    QStringList command =
        build_fit_command("ffmpeg", input, output, plan, plan.video_bitrate, FitPass::Encode, QStringLiteral("unused"));
    const int pass = command.indexOf(QStringLiteral("-pass"));
    command.erase(command.begin() + pass, command.begin() + pass + 4); // -pass 2 -passlogfile PREFIX
    double seconds = 0.0;
    return run(command, &seconds) ? seconds : -1.0;
}

// A stream's duration ("v:0", "a:0") as ffprobe reads it; 0 when it cannot.
double stream_seconds(const QString &path, const QString &stream)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", stream, "-show_entries",
                                            "stream=duration", "-of", "default=nw=1:nk=1", path});
    if (!probe.waitForFinished(-1))
        return 0.0;
    return QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toDouble();
}

// The shorter of two times, where a negative one is a run that failed.
double shorter(double a, double b)
{
    if (a < 0.0)
        return b;
    return b < 0.0 ? a : std::min(a, b);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"quick", "Leave out the rows longer than a minute."});
    parser.addOption({"hdr", "Only the HDR rows."});
    parser.addOption({"runs", "Time each encode this many times and keep the best (default 2).", "n", "2"});
    parser.addOption({"only", "Only the rows whose clip name contains this text (\"600s\").", "text"});
    parser.process(app);
    const bool quick = parser.isSet("quick");
    const int runs = std::max(1, parser.value("runs").toInt());

    const Clip still3{"still 3s 720p", "static", 3, "1280x720"};
    const Clip motion3{"motion 3s 1080p", "motion", 3, "1920x1080"};
    const Clip noisy3{"noisy 3s 720p", "noisy", 3, "1280x720"};
    const Clip motion10{"motion 10s 720p", "motion", 10, "1280x720"};
    const Clip noisy10{"noisy 10s 1080p", "noisy", 10, "1920x1080"};
    const Clip still30{"still 30s 720p", "static", 30, "1280x720"};
    const Clip motion30{"motion 30s 720p", "motion", 30, "1280x720"};
    const Clip noisy60{"noisy 60s 720p", "noisy", 60, "1280x720"};
    const Clip motion60{"motion 60s 1080p", "motion", 60, "1920x1080"};
    const Clip still120{"still 120s 720p", "static", 120, "1280x720"};
    const Clip noisy120{"noisy 120s 480p", "noisy", 120, "854x480"};
    const Clip motion600{"motion 600s 360p", "motion", 600, "640x360"};
    const Clip hdr20{"HLG 20s 1080p", "motion", 20, "1920x1080", true};
    const Clip black_busy30{"black>busy 30s 720p", "black_busy", 30, "1280x720"};
    const Clip filling30{"filling 30s 720p", "filling", 30, "1280x720"};
    const Clip cut60{"talk>cut 60s 720p", "cut", 60, "1280x720"};
    std::vector<Row> rows{{still3, 1},       {motion3, 1},      {noisy3, 1},    {motion10, 8},   {noisy10, 10},
                          {still30, 8},      {motion30, 10},    {noisy60, 25},  {motion60, 25},  {motion60, 10},
                          {still120, 10},    {noisy120, 50},    {noisy120, 8},  {motion600, 25}, {motion600, 50},
                          {black_busy30, 3}, {black_busy30, 8}, {filling30, 3}, {filling30, 8},  {cut60, 5},
                          {cut60, 10}};
    if (parser.isSet("hdr"))
        rows.clear();
    if (parser.isSet("only")) {
        const QString only = parser.value("only");
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const Row &r) { return !QString::fromLatin1(r.clip.name).contains(only); }),
                   rows.end());
    }
    if (quick)
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Row &r) { return r.clip.seconds > 60; }),
                   rows.end());

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    std::printf("%-20s %6s %8s %7s %-8s %-9s %-15s %7s %7s %6s %s\n", "clip", "limit", "result", "fill", "retried",
                "redone", "picture", "2-pass", "1-pass", "ratio", "note");
    std::vector<double> fills, ratios;
    int over = 0, low = 0, failed = 0;
    for (const Row &row : rows) {
        const QString source = dir.filePath(QString::fromLatin1(row.clip.name).replace(' ', '_') + ".mp4");
        if (!QFileInfo::exists(source) && !make_clip(row.clip, source))
            return 1;
        const QString output = dir.filePath("out.mp4");
        Outcome o = fit(source, output, row.limit_mb);
        if (!o.ok) {
            ++failed;
            std::printf("%-20s %6.1f %s\n", row.clip.name, row.limit_mb, qPrintable(o.message));
            continue;
        }
        // The fit and its reference take turns, so a spell of load falls on both.
        const auto one_pass = [&] { return one_pass_seconds(source, dir.filePath("one.mp4"), o.plan); };
        double one = one_pass();
        for (int run = 1; run < runs; ++run) {
            o.seconds = shorter(o.seconds, fit_seconds(source, output, row.limit_mb));
            one = shorter(one, one_pass());
        }
        const double fill = static_cast<double>(o.bytes) / static_cast<double>(o.plan.limit_bytes);
        const bool capped = o.plan.source_capped || o.plan.source_fits;
        over += o.bytes > o.plan.limit_bytes;
        if (!capped) {
            fills.push_back(fill);
            low += fill < fit_fill_floor;
        }
        if (one > 0)
            ratios.push_back(o.seconds / one);
        const QString picture = QStringLiteral("%1x%2@%3").arg(o.plan.width).arg(o.plan.height).arg(o.plan.fps);
        const QString redone = o.redo_bitrate > 0 ? QStringLiteral("%1k").arg(o.redo_bitrate / 1000) : "no";
        std::printf("%-20s %6.1f %8.3f %6.1f%% %-8s %-9s %-15s %6.1fs %6.1fs %5.2fx %s\n", row.clip.name, row.limit_mb,
                    static_cast<double>(o.bytes) / 1e6, fill * 100.0, o.retried ? "yes" : "no", qPrintable(redone),
                    qPrintable(picture), o.seconds, one, one > 0 ? o.seconds / one : 0.0,
                    o.plan.source_fits ? "source fits" : (o.plan.source_capped ? "source-capped" : ""));
        std::fflush(stdout);
    }

    // A part of a long source against a source just as long as the part, both fitted under 10 MB.
    if (!parser.isSet("hdr") && (!parser.isSet("only") || QString("trim").contains(parser.value("only")))) {
        const Clip long600{"motion 600s 720p", "motion", 600, "1280x720"};
        const Clip short60{"motion 60s 720p", "motion", 60, "1280x720"};
        const QString whole = dir.filePath("long600.mp4");
        const QString part = dir.filePath("short60.mp4");
        const FitTrim keep{30.0, 90.0};
        if (make_clip(long600, whole) && make_clip(short60, part)) {
            Outcome t = fit(whole, dir.filePath("trim_out.mp4"), 10, keep);
            Outcome d = fit(part, dir.filePath("direct_out.mp4"), 10);
            for (int run = 1; run < runs; ++run) {
                const Outcome t2 = fit(whole, dir.filePath("trim_out.mp4"), 10, keep);
                const Outcome d2 = fit(part, dir.filePath("direct_out.mp4"), 10);
                if (t2.ok) {
                    t.seconds = std::min(t.seconds, t2.seconds);
                    t.cpu_seconds = std::min(t.cpu_seconds, t2.cpu_seconds);
                }
                if (d2.ok) {
                    d.seconds = std::min(d.seconds, d2.seconds);
                    d.cpu_seconds = std::min(d.cpu_seconds, d2.cpu_seconds);
                }
            }
            const double kept = stream_seconds(dir.filePath("trim_out.mp4"), "v:0");
            const double sound = stream_seconds(dir.filePath("trim_out.mp4"), "a:0");
            const double frame = t.plan.fps > 0 ? 1.0 / t.plan.fps : 0.0;
            std::printf("\ntrim %s, keep 0:30-1:30 under 10 MB: %s, %.3f MB, %.3fs kept (60 s %s one frame), "
                        "audio %.3fs, %.1fs; a 60 s source directly %.1fs; %.2fx (FFmpeg's CPU time %.1fs against "
                        "%.1fs: %.2fx)\n",
                        long600.name, t.ok ? "ok" : qPrintable(t.message), static_cast<double>(t.bytes) / 1e6, kept,
                        std::abs(kept - 60.0) <= frame ? "within" : "NOT within", sound, t.seconds, d.seconds,
                        d.seconds > 0 ? t.seconds / d.seconds : 0.0, t.cpu_seconds, d.cpu_seconds,
                        d.cpu_seconds > 0 ? t.cpu_seconds / d.cpu_seconds : 0.0);
            over += t.bytes > t.plan.limit_bytes;
            std::fflush(stdout);
        }
    }

    // HDR against its SDR twin: the same pixels, only the colour tags differ.
    const QString hdr = dir.filePath("hlg.mp4");
    const QString sdr = dir.filePath("sdr.mp4");
    const bool hdr_rows = !parser.isSet("only") || QString::fromLatin1(hdr20.name).contains(parser.value("only"));
    if (hdr_rows && make_clip(hdr20, hdr) && make_sdr_twin(hdr, sdr)) {
        std::printf("\n");
        // At 10 MB the picture stays 1080p, so the tone-mapping runs at full size; at 3 MB it is smaller.
        for (const double limit : {10.0, 3.0}) {
            Outcome h = fit(hdr, dir.filePath("hdr_out.mp4"), limit);
            Outcome s = fit(sdr, dir.filePath("sdr_out.mp4"), limit);
            for (int run = 1; run < runs; ++run) {
                h.seconds = shorter(h.seconds, fit_seconds(hdr, dir.filePath("hdr_out.mp4"), limit));
                s.seconds = shorter(s.seconds, fit_seconds(sdr, dir.filePath("sdr_out.mp4"), limit));
            }
            std::printf("HDR %s under %.0f MB: %.3f MB at %dx%d in %.1fs; SDR twin %.3f MB in %.1fs; HDR/SDR %.2fx\n",
                        hdr20.name, limit, static_cast<double>(h.bytes) / 1e6, h.plan.width, h.plan.height, h.seconds,
                        static_cast<double>(s.bytes) / 1e6, s.seconds, s.seconds > 0 ? h.seconds / s.seconds : 0.0);
            std::fflush(stdout);
        }
    }

    std::printf("\nrows %zu, over the limit %d, failed %d, median fill %.1f%% (rows the limit decides), under 85%% "
                "%d, median time %.2fx one pass, worst %.2fx\n",
                rows.size(), over, failed, median(fills) * 100.0, low, median(ratios),
                ratios.empty() ? 0.0 : *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}
