#include "app/app_icon.h"
#include "app/command_line_main.h"
#include "app/headless_options.h"
#include "app/queue_file.h"
#include "app/termination_signals.h"
#include "app/translations.h"
#include "app/video_compressor_app.h"
#include "common/stray_threads.h"

#include <QApplication>

#include <curl/curl.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    curl_global_init(CURL_GLOBAL_DEFAULT); // before any thread exists
    // Decided before any application object: the command line's forms need no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (wants_command_line(arguments))
        return run_command_line(argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    install_translations(app);
    // Names the queue's folders under the data and config locations; fixed, so that the
    // Windows and macOS executables (named otherwise) find the same files.
    QCoreApplication::setApplicationName(queue_app_name);
    // Wayland compositors find the desktop entry, its name and icon, by this name.
    QGuiApplication::setDesktopFileName(app_id());
    int code = 0;
    {
        VideoCompressorApp window;
        TerminationSignals termination;
        QObject::connect(&termination, &TerminationSignals::received, &window, &VideoCompressorApp::stop_and_quit);
        // A custom-uploader file opened with the app (file manager, command line) becomes a destination.
        // Any other path (file manager's "Open with", or by hand) is taken in as a drop would be.
        const QStringList arguments = QCoreApplication::arguments().mid(1);
        QStringList videos;
        for (const QString &argument : arguments) {
            if (argument.endsWith(QLatin1String(".sxcu"), Qt::CaseInsensitive))
                window.import_destination(argument);
            else
                videos.append(argument);
        }
        window.show();
        window.start_up(videos);
        code = app.exec();
    }
    // A worker that did not stop in time may still be running: end before the static
    // destructors it could still be using run.
    if (stray_threads::any_running()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
