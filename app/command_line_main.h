#pragma once

#include <QStringList>

// The program without its window: --help, --version, usage errors and --headless runs.
// Needs no display: it runs on a QCoreApplication. Returns the process's exit status:
// 0 when every video succeeded, 1 when any failed, 2 for a usage error, 130 after an
// interruption.
int run_command_line(int &argc, char **argv);

// The exit statuses, for callers and tests.
namespace exit_status {
constexpr int ok = 0;
constexpr int failed = 1;
constexpr int usage = 2;
constexpr int interrupted = 130;
} // namespace exit_status
