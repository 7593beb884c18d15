// Prints how long the main window takes to construct and show (settings file, the
// start of the token read from the credential store, widgets), as milliseconds on one line.
#include "app/video_compressor_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    VideoCompressorApp window;
    window.show();
    QApplication::processEvents();
    QTextStream(stdout) << static_cast<double>(clock.nsecsElapsed()) / 1e6 << '\n';
    return 0;
}
