// The application as main() builds it, given videos on the command line, that also
// clicks Compress once they are queued: for tests that end the process from outside
// mid-queue. Usage: queue_app VIDEO...

#include "app/queue_file.h"
#include "app/termination_signals.h"
#include "app/video_compressor_app.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(queue_app_name);
    if (argc < 3)
        return 2;
    VideoCompressorApp window;
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &VideoCompressorApp::stop_and_quit);
    window.start_up(QCoreApplication::arguments().mid(1));
    // Posted after start_up's own turn of the event loop, so the videos are queued by then.
    QTimer::singleShot(0, &window, [&window] { window.compress_btn->click(); });
    return app.exec();
}
