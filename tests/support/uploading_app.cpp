// The application as main() builds it, asked to upload FILE as a finished
// compression's output, for tests that end the process from outside. It prints
// every text of the upload's status line on a line of its own.
// Usage: uploading_app FILE   (the server address comes from the settings file)

#include "app/termination_signals.h"
#include "app/video_compressor_app.h"
#include "support/modal_watcher.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    VideoCompressorApp window;
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &VideoCompressorApp::stop_and_quit);
    ModalWatcher boxes; // closes the result boxes as a user would
    QString last_status;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &window, [&] {
        if (window.upload_status->text() == last_status)
            return;
        last_status = window.upload_status->text();
        std::printf("%s\n", last_status.toUtf8().constData());
        std::fflush(stdout);
    });
    look.start(10);
    window.show(); // as main() does; closing the last box must not end the app
    window.compressed_file = file;
    window.compression_finished(file);
    QTimer::singleShot(0, &window, &VideoCompressorApp::start_upload);
    return app.exec();
}
