#include "app/command_line_main.h"

#include "app/headless_options.h"
#include "app/headless_run.h"
#include "app/queue_file.h"
#include "app/termination_signals.h"
#include "app/translations.h"
#include "common/stray_threads.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {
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
    case CommandLine::Mode::Window:
    case CommandLine::Mode::Headless:
        break;
    }
    HeadlessRun run(line.options, stdout, stderr);
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &run, &HeadlessRun::interrupt);
    QObject::connect(&run, &HeadlessRun::finished, &app, [](int status) { QCoreApplication::exit(status); });
    QTimer::singleShot(0, &run, &HeadlessRun::start);
    const int status = app.exec();
    // A worker that did not stop in time may still be running: end before the static
    // destructors it could still be using run.
    if (stray_threads::any_running()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
