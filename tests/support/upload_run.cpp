#include "support/upload_run.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

UploadRun::UploadRun(const QString &file, const QString &url, const QString &token) : worker(file, url, token)
{
    _connect();
}

UploadRun::UploadRun(const QString &file, const UploadDestination &destination) : worker(file, destination)
{
    _connect();
}

void UploadRun::_connect()
{
    connect(&worker.signals, &WorkerSignals::progress, this, [this](int percent) {
        progress.append(percent);
        if (on_progress)
            on_progress(percent);
    });
    connect(&worker.signals, &WorkerSignals::status, this, [this](const QString &text) { statuses.append(text); });
    connect(&worker.signals, &WorkerSignals::finished, this,
            [this](const QString &message) { finished.append(message); });
    connect(&worker.signals, &WorkerSignals::error, this, [this](const QString &message) { errors.append(message); });
    connect(&worker.signals, &WorkerSignals::notice, this, [this](const QString &text) { notices.append(text); });
    connect(&worker.signals, &WorkerSignals::retry_wait, this, [this](int seconds) { retry_waits.append(seconds); });
    connect(&worker.signals, &WorkerSignals::body_sent, this, [this] { ++bodies_sent; });
}

UploadRun::~UploadRun()
{
    worker.cancel();
    // A worker that ignores cancel would otherwise hang the whole test run.
    if (!worker.wait(15000))
        qFatal("the upload thread did not end within 15 s of cancel()");
}

bool UploadRun::ended()
{
    if (!worker.isFinished())
        return false;
    QCoreApplication::sendPostedEvents(this);
    return true;
}

bool UploadRun::wait_until_ended(int timeout_ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!ended() && clock.elapsed() < timeout_ms)
        QTest::qWait(10);
    return ended();
}
