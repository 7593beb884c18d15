// How far the upload bar runs ahead of the server. A receiver on 127.0.0.1 reads the
// request at a fixed rate (128 KiB/s unless told otherwise) and answers 200 once the
// whole body is in; one UploadWorker posts a file to it. For every progress report
// the bench notes the bytes the worker counts as sent against the bytes the receiver
// has read, and prints the largest lead (in bytes and in points of the bar), and how
// long the bar stood at 100 % before the answer came.
//
//   upload_lead_bench [file MiB, default 4] [reader KiB/s, default 128]

#include "upload/upload_worker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {
std::atomic<long long> received{0}; // bytes of the request the receiver has read

// Reads one request at `rate` bytes/s and answers it; the body's end is found by its length.
void slow_receiver(int listener, long long rate)
{
    const int peer = ::accept(listener, nullptr, nullptr);
    if (peer < 0)
        return;
    std::string head;
    long long body_length = -1;
    long long body_read = 0;
    char buffer[4096];
    const auto start = std::chrono::steady_clock::now();
    while (body_length < 0 || body_read < body_length) {
        // Never ahead of the rate: wait until the next chunk is due.
        const auto due = start + std::chrono::microseconds(received.load() * 1000000 / rate);
        std::this_thread::sleep_until(due);
        const ssize_t got = ::recv(peer, buffer, sizeof(buffer), 0);
        if (got <= 0)
            break;
        received += got;
        if (body_length >= 0) {
            body_read += got;
            continue;
        }
        head.append(buffer, static_cast<size_t>(got));
        const size_t end = head.find("\r\n\r\n");
        if (end == std::string::npos)
            continue;
        std::string lower = head.substr(0, end);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        const size_t at = lower.find("content-length:");
        body_length = at == std::string::npos ? 0 : std::stoll(lower.substr(at + 15));
        body_read = static_cast<long long>(head.size() - end - 4);
        if (lower.find("expect: 100-continue") != std::string::npos) {
            const char go[] = "HTTP/1.1 100 Continue\r\n\r\n";
            ::send(peer, go, sizeof(go) - 1, MSG_NOSIGNAL);
        }
    }
    const char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    ::send(peer, answer, sizeof(answer) - 1, MSG_NOSIGNAL);
    ::close(peer);
}
} // namespace

int main(int argc, char **argv)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    QCoreApplication app(argc, argv);
    const long long mib = argc > 1 ? std::atoll(argv[1]) : 4;
    const long long rate = (argc > 2 ? std::atoll(argv[2]) : 128) * 1024;
    if (mib <= 0 || rate <= 0) {
        std::fprintf(stderr, "usage: upload_lead_bench [file MiB] [reader KiB/s]\n");
        return 2;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("lead_compressed_10x.mp4");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(mib * 1024 * 1024))
            return 1;
    }

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 ||
        ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return 1;
    std::thread receiver(slow_receiver, listener, rate);

    UploadWorker worker(path, QStringLiteral("http://127.0.0.1:%1/upload").arg(ntohs(address.sin_port)));
    long long worst_bytes = 0;
    double worst_points = 0.0;
    double total_bytes = 0.0;
    QElapsedTimer clock;
    qint64 full_at_ms = -1;
    qint64 answer_at_ms = -1;
    QString waiting_status;
    QObject::connect(&worker.signals, &WorkerSignals::sample, &app, [&](double done, double total, double) {
        // `done` counts the body's bytes; the receiver's count has the request head on top, a few hundred bytes.
        total_bytes = total;
        const long long lead = static_cast<long long>(done) - received.load();
        worst_bytes = std::max(worst_bytes, lead);
        worst_points = std::max(worst_points, static_cast<double>(lead) * 100.0 / total);
        if (done >= total && full_at_ms < 0)
            full_at_ms = clock.elapsed();
    });
    QObject::connect(&worker.signals, &WorkerSignals::status, &app, [&](const QString &text) {
        if (text.startsWith(QLatin1String("Waiting")))
            waiting_status = text;
    });
    QString outcome;
    const auto ended = [&](const QString &text) {
        outcome = text;
        answer_at_ms = clock.elapsed();
    };
    QObject::connect(&worker.signals, &WorkerSignals::finished, &app, ended);
    QObject::connect(&worker.signals, &WorkerSignals::error, &app, ended);
    QObject::connect(&worker, &QThread::finished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    clock.start();
    worker.start();
    app.exec();
    worker.wait();
    receiver.join();
    ::close(listener);

    std::printf("file %lld MiB, receiver reading %lld KiB/s: %s\n", mib, rate / 1024, qPrintable(outcome));
    std::printf("largest lead of the bar over the receiver: %lld KiB (%.1f points of %.0f KiB)\n", worst_bytes / 1024,
                worst_points, total_bytes / 1024);
    if (full_at_ms >= 0 && answer_at_ms >= 0)
        std::printf("bar at 100 %% for %.1f s before the answer; status then: %s\n",
                    static_cast<double>(answer_at_ms - full_at_ms) / 1000.0,
                    waiting_status.isEmpty() ? "(no waiting status)" : qPrintable(waiting_status));
    return outcome.startsWith(QLatin1String("Upload completed")) ? 0 : 1;
}
