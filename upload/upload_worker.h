#pragma once

#include "common/worker_signals.h"

#include <QString>
#include <QThread>

#include <atomic>

// Posts one file as a multipart form (field "file", type video/mp4) on a thread of
// its own, streamed from the open file. Ends with one finished or error on
// `signals`, or with nothing more once cancelled.
class UploadWorker : public QThread
{
    Q_OBJECT
public:
    UploadWorker(const QString &file_path, const QString &server_url, const QString &auth_token = QString(),
                 QObject *parent = nullptr);

    // Safe from any thread; the transfer is aborted by the worker's own loop.
    void cancel();

    const QString file_path;
    const QString server_url;
    const QString auth_token;
    WorkerSignals signals;
    std::atomic<bool> is_cancelled{false};
    // Inactivity limit for connecting and for each wait on the server.
    int timeout_ms = 600 * 1000;

protected:
    void run() override;

private:
    void _upload();
    void _fail(const QString &description);
};
