#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What one headless run was asked for. Every field that is not set leaves the saved
// choice (settings, destination, Fit under) as it is; nothing here is ever saved.
struct HeadlessOptions {
    QStringList inputs; // files and folders, as given
    QString level;      // a preset key, or empty for the saved level
    std::optional<double> fit_under_mb;
    std::optional<double> keep_from_s;
    std::optional<double> keep_to_s; // unset with a "FROM-" range: to the end
    bool upload = false;
    QString destination; // a destination's name; empty for the current one
    QString output_dir;  // empty: beside each input
    bool json = false;
    bool add_to_window = false;
};

// How the command line asks the program to run.
struct CommandLine {
    enum class Mode { Window, Headless, Help, Version, UsageError };
    Mode mode = Mode::Window;
    HeadlessOptions options;
    QString error; // with UsageError: the reason, one line
};

// True when `arguments` (without the program name) ask for anything but the window:
// --headless, --help or --version. The window keeps its own handling of every other
// argument (paths, Qt's options), exactly as before.
bool wants_command_line(const QStringList &arguments);

// Reads the arguments (without the program name).
CommandLine parse_command_line(const QStringList &arguments);

// The text --help prints, and a usage error follows with.
QString command_line_help();

// Seconds from "h:mm:ss.s", "m:ss.s" or "ss.s"; nothing for anything else, a negative
// or a non-finite figure.
std::optional<double> parse_clock_time(const QString &text);
