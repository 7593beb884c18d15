#include "app/window_main.h"

#include "app/app_icon.h"
#include "app/instance_guard.h"
#include "app/queue_file.h"
#include "app/termination_signals.h"
#include "app/translations.h"
#include "app/video_compressor_app.h"
#include "common/stray_threads.h"
#include "compression/leftover_sweep.h"
#include "compression/output_record.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {
// A second launch is done well within half a second; the owner answers at once unless busy.
constexpr int hand_over_ms = 400;

// A launch from the desktop has no terminal: the one who started it is told in a box.
int tell_headless_owns_queue(int argc, char *argv[])
{
    QApplication app(argc, argv);
    install_translations(app);
    const QString text = QCoreApplication::translate(
        "WindowMain", "A headless run is compressing videos and owns the queue. Open the window again when it has "
                      "finished.");
    std::fprintf(stderr, "vantor-video-compressor: %s\n", text.toLocal8Bit().constData());
    QMessageBox box(QMessageBox::Information, QStringLiteral("Vantor Video Compressor"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowIcon(app_icon());
    box.exec();
    return 1;
}
} // namespace

int run_window(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Names the queue's folders under the data and config locations; fixed, so that the
    // Windows and macOS executables (named otherwise) find the same files.
    QCoreApplication::setApplicationName(queue_app_name);
    // One process owns the queue and its files. Decided before the window's toolkit starts,
    // so a second launch hands its paths over and ends at once.
    InstanceGuard guard(InstanceGuard::default_data_folder());
    if (!guard.claim()) {
        QString error;
        switch (guard.hand_over(arguments, hand_over_ms, &error)) {
        case InstanceGuard::HandOver::Taken:
            return 0;
        case InstanceGuard::HandOver::Refused:
            return tell_headless_owns_queue(argc, argv);
        case InstanceGuard::HandOver::Unanswered:
            break;
        }
        std::fprintf(stderr, "vantor-video-compressor: another instance runs but did not answer: %s\n",
                     error.toLocal8Bit().constData());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    install_translations(app);
    // Wayland compositors find the desktop entry, its name and icon, by this name.
    QGuiApplication::setDesktopFileName(app_id());
    guard.listen();
    // Killed runs' leftovers, found by the record of encodes under way. None runs yet.
    sweep_leftovers(default_output_record_path());
    int code = 0;
    {
        VideoCompressorApp window;
        TerminationSignals termination;
        QObject::connect(&termination, &TerminationSignals::received, &window, &VideoCompressorApp::stop_and_quit);
        // Another launch's paths (file manager's "Open with", a .sxcu opened) come here.
        QObject::connect(&guard, &InstanceGuard::received, &window, [&window](const QStringList &paths) {
            window.open_paths(paths);
            window.show();
            window.raise();
            window.activateWindow();
        });
        // A custom-uploader file opened with the app (file manager, command line) becomes a destination.
        // Any other path (file manager's "Open with", or by hand) is taken in as a drop would be.
        // Only a regular file is read as one: a pipe named on the command line must not block the start.
        const QStringList opened = QCoreApplication::arguments().mid(1);
        QStringList videos;
        for (const QString &argument : opened) {
            if (argument.endsWith(QLatin1String(".sxcu"), Qt::CaseInsensitive) && QFileInfo(argument).isFile())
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
