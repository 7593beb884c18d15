#include "compression/source_probe.h"

#include "common/child_process.h"

#include <QDeadlineTimer>

#include <optional>

namespace {
// How often a wait on ffprobe wakes up to look at the cancel flag.
constexpr int poll_ms = 100;

// ffprobe's standard output, or nothing when it could not run to its end in time.
std::optional<QByteArray> run_ffprobe(const QString &program, const QStringList &arguments,
                                      const QDeadlineTimer &deadline, const std::atomic<bool> &cancelled)
{
    ChildProcess probe;
    probe.setStandardInputFile(QProcess::nullDevice());
    probe.start_child(program, arguments);
    if (!probe.waitForStarted(-1))
        return std::nullopt;
    QByteArray output;
    // Drained while it runs: a long packet list would otherwise fill the pipe and stall it.
    while (probe.state() != QProcess::NotRunning) {
        if (cancelled || deadline.hasExpired()) {
            probe.kill_and_reap();
            return std::nullopt;
        }
        probe.waitForReadyRead(poll_ms);
        output += probe.readAllStandardOutput();
        probe.readAllStandardError();
    }
    output += probe.readAllStandardOutput();
    return output;
}
} // namespace

SourceInfo probe_source(const QString &ffprobe_path, const QString &input_path, int timeout_ms,
                        const std::atomic<bool> &cancelled)
{
    const QDeadlineTimer deadline(timeout_ms);
    const std::optional<QByteArray> answer =
        run_ffprobe(ffprobe_path, SourceInfo::probe_arguments() << input_path, deadline, cancelled);
    if (!answer)
        return SourceInfo();
    SourceInfo info = SourceInfo::from_probe_json(*answer);
    if (info.duration > 0.0)
        return info;
    const std::optional<QByteArray> packets =
        run_ffprobe(ffprobe_path, SourceInfo::end_packets_arguments() << input_path, deadline, cancelled);
    if (packets)
        info.duration = SourceInfo::end_from_packets_json(*packets, info.start_time);
    return info;
}

QByteArray list_packets(const QString &ffprobe_path, const QString &input_path, const QString &entries,
                        const QString &intervals, const std::atomic<bool> &cancelled)
{
    QStringList arguments{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                          QStringLiteral("v:0")};
    if (!intervals.isEmpty())
        arguments << QStringLiteral("-read_intervals") << intervals;
    arguments << QStringLiteral("-show_entries") << entries << QStringLiteral("-of") << QStringLiteral("compact=p=1")
              << input_path;
    return run_ffprobe(ffprobe_path, arguments, QDeadlineTimer(QDeadlineTimer::Forever), cancelled)
        .value_or(QByteArray());
}
