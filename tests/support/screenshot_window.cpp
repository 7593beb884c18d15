// Shows the main window on the X server in DISPLAY with a generated clip loaded, and
// saves what the screen shows of it.
// Usage: screenshot_window OUTPUT.png [--compressing] [--minimum]
// With --compressing the shot is taken mid-encode, once the bar shows the time left;
// with --minimum the window is at its minimum size.
// scripts/screenshot.sh runs it under Xvfb, with a scratch home and keyring.

#include "app/translations.h"
#include "app/video_compressor_app.h"
#include "support/test_env.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    install_translations(app); // the language of LANGUAGE/LANG, as the app itself
    bool compressing = false;
    bool minimum = false;
    for (int i = 2; i < argc; ++i) {
        compressing = compressing || QByteArray(argv[i]) == "--compressing";
        minimum = minimum || QByteArray(argv[i]) == "--minimum";
    }
    if (argc < 2 || argc - 2 != int(compressing) + int(minimum)) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [--compressing] [--minimum]\n", argv[0]);
        return 2;
    }

    QTemporaryDir dir;
    const QString clip = dir.filePath(QStringLiteral("holiday_2026.mp4"));
    const QString failure = make_clip(clip, compressing ? 120 : 20, QStringLiteral("1280x720"), 30);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "could not make the clip:\n%s\n", qPrintable(failure));
        return 1;
    }

    VideoCompressorApp window;
    window.load_file(clip);
    if (minimum)
        window.resize(window.minimumSize());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    if (compressing) {
        QDir::setCurrent(dir.path()); // FFmpeg from the search path
        window.start_compression();
        // The time left ("m:ss") is the one part of the bar's text no translation changes.
        const QRegularExpression time_left(QStringLiteral("\\d+:\\d\\d"));
        if (!QTest::qWaitFor([&] { return time_left.match(window.compress_progress->text()).hasMatch(); }, 60000)) {
            std::fprintf(stderr, "the bar never showed the time left\n");
            return 1;
        }
    }
    // Exposed is not yet painted: let the first paint reach the server.
    QTest::qWait(500);
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not save %s\n", argv[1]);
        return 1;
    }
    return 0;
}
