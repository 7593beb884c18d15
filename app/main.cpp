#include "app/video_compressor_app.h"

#include <QApplication>

#include <curl/curl.h>

int main(int argc, char *argv[])
{
    curl_global_init(CURL_GLOBAL_DEFAULT); // before any thread exists
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    VideoCompressorApp window;
    window.show();
    return app.exec();
}
