// Runs one UploadWorker, as the window does, and reports its wall time and the
// process's peak resident memory on one line for upload_bench.sh. With --cancel it
// instead measures how long the worker takes to end after cancel() while a server
// that reads nothing holds the send, over `trials` fresh uploads.
//
//   upload_bench FILE URL
//   upload_bench --cancel TRIALS FILE
//
// VANTOR_BENCH_CA_FILE names a certificate to trust for this process only.

#include "upload/upload_worker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {
int upload(const QString &file, const QString &url, QCoreApplication &app)
{
    UploadWorker worker(file, url);
    worker.ca_file = qEnvironmentVariable("VANTOR_BENCH_CA_FILE");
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

// A listening socket that is never accepted from: the kernel takes the connection
// and fills its buffers, and then nothing moves.
int silent_listener(quint16 *port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return -1;
    *port = ntohs(address.sin_port);
    return fd;
}

int cancel_latency(int trials, const QString &file)
{
    quint16 port = 0;
    const int listener = silent_listener(&port);
    if (listener < 0) {
        std::perror("upload_bench: listen");
        return 1;
    }
    const QString url = QStringLiteral("http://127.0.0.1:%1/api/upload").arg(port);
    double worst_ms = 0;
    int reports = 0;
    for (int trial = 1; trial <= trials; ++trial) {
        UploadWorker worker(file, url);
        std::atomic<int> percent{-1};
        std::atomic<int> outcomes{0};
        // Without a context object these run on the worker thread; they only set counters.
        QObject::connect(&worker.signals, &WorkerSignals::progress, [&](int p) { percent = p; });
        QObject::connect(&worker.signals, &WorkerSignals::finished, [&] { ++outcomes; });
        QObject::connect(&worker.signals, &WorkerSignals::error, [&] { ++outcomes; });
        worker.start();
        // The body starts after libcurl's wait for "100 Continue"; then let the buffers fill.
        QElapsedTimer waited;
        waited.start();
        while (percent <= 0 && waited.elapsed() < 10000)
            QThread::msleep(5);
        QThread::msleep(500);
        const int stalled_at = percent;

        QElapsedTimer clock;
        clock.start();
        worker.cancel();
        worker.wait();
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        worst_ms = std::max(worst_ms, ms);
        reports += outcomes;
        std::printf("cancel trial %d: ended %.2f ms after cancel() (send stalled at %d%%)\n", trial, ms, stalled_at);
    }
    ::close(listener);
    std::printf("cancel_worst_ms=%.2f reports_after_cancel=%d\n", worst_ms, reports);
    return reports == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char **argv)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--cancel")
        return cancel_latency(QByteArray(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]));
    if (argc != 3) {
        std::fprintf(stderr, "usage: upload_bench FILE URL | upload_bench --cancel TRIALS FILE\n");
        return 2;
    }
    return upload(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), app);
}
