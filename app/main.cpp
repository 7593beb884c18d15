#include "app/video_compressor_app.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    VideoCompressorApp window;
    window.show();
    return app.exec();
}
