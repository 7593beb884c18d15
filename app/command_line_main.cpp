/*
 * Takes the program from its arguments to an exit status without a window. Help, version and usage
 * errors are answered before the queue is touched. After that the instance guard decides the path:
 * hand the files to the process that owns the queue, stop because another process owns it, or own
 * it and run the job in the event loop. The guard is a local of this function, so it outlives the
 * run it protects.
 */
#include "app/command_line_main.h"

#include "app/headless_options.h"
#include "app/headless_run.h"
#include "app/instance_guard.h"
#include "app/queue_file.h"
#include "app/termination_signals.h"
#include "app/translations.h"
#include "common/one_line.h"
#include "common/stray_threads.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {
// A script can wait longer than a launch from the file manager for a busy window to answer.
constexpr int hand_over_ms = 2000;

// Writes by length and not as a format string, so a % in a message is printed as it is. The flush
// puts the text out at once, in order with whatever is written next.
void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}
} // namespace

int run_command_line(int &argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(queue_app_name);
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTOR_VERSION));
    install_translations(app);
    const CommandLine line = parse_command_line(QCoreApplication::arguments().mid(1));
    switch (line.mode) {
    case CommandLine::Mode::Help:
        print(stdout, command_line_help());
        return exit_status::ok;
    case CommandLine::Mode::Version:
        print(stdout, QStringLiteral("vantor-video-compressor %1\n").arg(QCoreApplication::applicationVersion()));
        return exit_status::ok;
    case CommandLine::Mode::UsageError:
        print(stderr, QStringLiteral("vantor-video-compressor: %1\n\n").arg(line.error) + command_line_help());
        return exit_status::usage;
    // Window is treated like Headless here, as this function has no window to open.
    case CommandLine::Mode::Window:
    case CommandLine::Mode::Headless:
        break;
    }
    // The same queue ownership as the window's: never a second queue beside a running one.
    InstanceGuard guard(InstanceGuard::default_data_folder());
    const bool owner = guard.claim();
    if (line.options.add_to_window) {
        // Winning the claim means no other process holds the queue, so there is nobody to hand the
        // files to.
        if (owner) {
            print(stderr, QCoreApplication::translate("CommandLine", "❌ No window is running to take the files") +
                              QLatin1Char('\n'));
            return exit_status::failed;
        }
        QString error;
        switch (guard.hand_over(line.options.inputs, hand_over_ms, &error)) {
        case InstanceGuard::HandOver::Taken:
            break;
        // This is the answer of a process that listens with Answer::Refuse, as a headless run does
        // further down.
        case InstanceGuard::HandOver::Refused:
            print(stderr, QCoreApplication::translate("CommandLine", "❌ A headless run owns the queue and takes no "
                                                                     "files: run this again when it has finished") +
                              QLatin1Char('\n'));
            return exit_status::failed;
        case InstanceGuard::HandOver::Unanswered:
            print(stderr, QCoreApplication::translate("CommandLine", "❌ The running window did not take the files: %1")
                                  .arg(one_line(error)) +
                              QLatin1Char('\n'));
            return exit_status::failed;
        }
        print(stderr,
              QCoreApplication::translate("CommandLine", "Handed the files to the running window") + QLatin1Char('\n'));
        return exit_status::ok;
    }
    if (!owner) {
        print(stderr,
              QCoreApplication::translate("CommandLine", "❌ The window or another headless run owns the "
                                                         "queue: --add-to-window hands the files to the window") +
                  QLatin1Char('\n'));
        return exit_status::failed;
    }
    // A window or another run started meanwhile is told at once that this run owns the queue.
    guard.listen(InstanceGuard::Answer::Refuse);
    HeadlessRun run(line.options, stdout, stderr);
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &run, &HeadlessRun::interrupt);
    // The status given to exit() becomes the return value of exec() below.
    QObject::connect(&run, &HeadlessRun::finished, &app, [](int status) { QCoreApplication::exit(status); });
    // Delayed until the event loop runs: exit() has no effect before exec(), so a run that
    // finished inside a direct start() would leave the process waiting for ever.
    QTimer::singleShot(0, &run, &HeadlessRun::start);
    const int status = app.exec();
    // A worker that did not stop in time may still be running: end before the static
    // destructors it could still be using run.
    if (stray_threads::any_running()) {
        // _Exit runs no destructors and may leave buffered output unwritten, so all output streams
        // are flushed by hand first.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
