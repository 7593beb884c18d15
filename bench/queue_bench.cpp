// The queue benchmark's program; bench/queue_bench.sh runs it and prints the figures.
//
//   queue_bench run URL VIDEO...   queues the videos in the window with "Upload each when
//                                  compressed" on and the server at URL, clicks Compress and
//                                  waits for the summary: prints wall_s, start_s (the click
//                                  on the wall clock) and the summary line
//   queue_bench memory N DIR       queues N empty *.mp4 files made in DIR, shows the list and
//                                  prints the resident memory before and the peak after

#include "app/queue_controller.h"
#include "app/queue_file.h"
#include "app/queue_panel.h"
#include "app/queue_view.h"
#include "app/video_compressor_app.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <curl/curl.h>

#include <cstdio>

namespace {
// VmRSS or VmHWM of this process, in KiB.
long status_kib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field))
            return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

QString summary_of(const VideoCompressorApp &window)
{
    const QStringList lines = window.log_text->toPlainText().split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int at = line.indexOf(QStringLiteral("✅ Queue finished: "));
        if (at >= 0)
            return line.mid(at);
    }
    return QString();
}

int run_queue(const QString &url, const QStringList &videos)
{
    VideoCompressorApp window;
    window.show();
    window.settings.insert(QStringLiteral("server_url"), url);
    window.queue()->panel()->auto_upload_check->setChecked(true);
    window.queue()->take_in(videos);
    if (window.queue()->model()->size() != videos.size()) {
        std::fprintf(stderr, "queue_bench: %d of %d videos queued\n", window.queue()->model()->size(),
                     static_cast<int>(videos.size()));
        return 1;
    }
    QElapsedTimer clock;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (!summary_of(window).isEmpty())
            QCoreApplication::quit();
    });
    QObject::connect(window.queue(), &QueueController::controls_changed, &window, [&] {
        if (!window.queue()->running() && !summary_of(window).isEmpty())
            QCoreApplication::quit();
    });
    poll.start(100);
    // On the wall clock too, to place the queue's start among the tools' logged calls.
    const qint64 start_us = QDateTime::currentMSecsSinceEpoch() * 1000;
    clock.start();
    window.compress_btn->click();
    QCoreApplication::exec();
    std::printf("wall_s=%.3f start_s=%.3f summary=%s\n", static_cast<double>(clock.nsecsElapsed()) / 1e9,
                static_cast<double>(start_us) / 1e6, qPrintable(summary_of(window)));
    return 0;
}

int run_memory(int n, const QString &dir)
{
    QStringList paths;
    for (int i = 0; i < n; ++i) {
        const QString path = QDir(dir).filePath(QStringLiteral("clip%1.mp4").arg(i, 4, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        paths.append(path);
    }
    VideoCompressorApp window;
    window.show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const long before = status_kib("VmRSS:");
    window.queue()->take_in(paths);
    // Lay out and paint the list, and scroll it to its end and back, as a user would.
    auto *view = window.queue()->panel()->queue_view;
    settle.restart();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    view->scrollToBottom();
    view->repaint();
    view->scrollToTop();
    view->repaint();
    QCoreApplication::processEvents();
    const long peak = status_kib("VmHWM:");
    std::printf("items=%d rss_before_kib=%ld peak_kib=%ld growth_kib=%ld queued=%d\n", n, before, peak, peak - before,
                window.queue()->model()->size());
    return window.queue()->model()->size() == n ? 0 : 1;
}
} // namespace

int main(int argc, char *argv[])
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(queue_app_name);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("run"))
        return run_queue(args[2], args.mid(3));
    if (args.size() == 4 && args[1] == QLatin1String("memory"))
        return run_memory(args[2].toInt(), args[3]);
    std::fprintf(stderr, "usage: queue_bench run URL VIDEO... | queue_bench memory N DIR\n");
    return 2;
}
