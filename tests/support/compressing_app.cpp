// The application as main() builds it, with a video loaded and its compression
// started, for tests that end the process from outside mid-encode.
// Usage: compressing_app VIDEO

#include "app/termination_signals.h"
#include "app/video_compressor_app.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    VideoCompressorApp window;
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &VideoCompressorApp::stop_and_quit);
    window.load_file(QString::fromLocal8Bit(argv[1]));
    window.start_compression();
    return app.exec();
}
