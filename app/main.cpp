#include "app/termination_signals.h"
#include "app/video_compressor_app.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    VideoCompressorApp window;
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &VideoCompressorApp::stop_and_quit);
    window.show();
    return app.exec();
}
