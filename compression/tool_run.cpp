#include "compression/tool_run.h"

#include "common/child_process.h"

namespace {
// How often the wait wakes up to look at the cancel flag.
constexpr int poll_ms = 50;
} // namespace

ToolRun run_tool(const QStringList &command, const std::atomic<bool> &cancelled)
{
    ToolRun run;
    if (command.isEmpty())
        return run;
    ChildProcess child;
    child.setStandardInputFile(QProcess::nullDevice()); // FFmpeg reads key commands from stdin
    child.start_child(command.first(), command.mid(1));
    if (!child.waitForStarted(-1)) {
        run.error = child.errorString();
        return run;
    }
    run.started = true;
    while (child.state() != QProcess::NotRunning) {
        if (cancelled) {
            child.kill_and_reap();
            run.cancelled = true;
            return run;
        }
        child.waitForFinished(poll_ms);
        // Drained as it comes, so a chatty child never blocks on a full pipe.
        run.output += child.readAllStandardOutput();
        run.diagnostics += child.readAllStandardError();
    }
    run.output += child.readAllStandardOutput();
    run.diagnostics += child.readAllStandardError();
    run.exit_code = child.exitCode();
    run.succeeded = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return run;
}
