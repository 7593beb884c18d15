// Runs one UploadWorker, as the window does, and reports its wall time and the
// process's peak resident memory on one line for upload_bench.sh.
//
//   upload_bench FILE URL

#include "upload/upload_worker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <sys/resource.h>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: upload_bench FILE URL\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString url = QString::fromLocal8Bit(argv[2]);

    UploadWorker worker(file, url);
    QString outcome;
    bool ok = false;
    QObject::connect(&worker.signals, &WorkerSignals::finished, &app, [&](const QString &message) {
        ok = true;
        outcome = message;
    });
    QObject::connect(&worker.signals, &WorkerSignals::error, &app, [&](const QString &message) { outcome = message; });
    // Queued after the outcome, which the worker emits before its thread ends.
    QObject::connect(&worker, &QThread::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    QElapsedTimer clock;
    clock.start();
    worker.start();
    app.exec();
    worker.wait();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const qint64 bytes = QFileInfo(file).size();
    std::printf("result=%s seconds=%.3f bytes=%lld mb_per_s=%.1f peak_rss_kib=%ld message=%s\n", ok ? "ok" : "error",
                seconds, static_cast<long long>(bytes), static_cast<double>(bytes) / 1e6 / seconds, usage.ru_maxrss,
                outcome.toLocal8Bit().constData());
    return ok ? 0 : 1;
}
