#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

// One run of FFmpeg or ffprobe to its end, on the calling thread, for the preview and the
// quality measurement: output gathered whole (these runs print little), the run killed and
// reaped as soon as `cancelled` is set.
struct ToolRun {
    bool started = false;
    bool cancelled = false;
    bool succeeded = false; // exited normally with status 0
    int exit_code = -1;
    QByteArray output;      // standard output
    QByteArray diagnostics; // standard error
    QString error;          // why it did not start
};

ToolRun run_tool(const QStringList &command, const std::atomic<bool> &cancelled);
