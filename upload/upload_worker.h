#pragma once

#include "common/worker_signals.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <curl/curl.h>

#include <atomic>
#include <mutex>

// What the server answered to the upload: the final response, never an interim 1xx.
struct UploadReply {
    int status_code = 0; // 0 when no response arrived
    QByteArray content_type;
    QByteArray location; // the Location header's value, empty when there is none
    QByteArray body;     // at most the first 4 KiB
};

// Posts one file as a multipart form (field "file", type video/mp4) on a thread of
// its own with libcurl, streamed from the open file. Ends with one finished or error
// on `signals`, or with nothing more once cancelled.
// curl_global_init must have run before the first worker starts.
class UploadWorker : public QThread
{
    Q_OBJECT
public:
    UploadWorker(const QString &file_path, const QString &server_url, const QString &auth_token = QString(),
                 QObject *parent = nullptr);

    // Safe from any thread; wakes the transfer, which then ends without a report.
    void cancel();

    const QString file_path;
    const QString server_url;
    const QString auth_token;
    WorkerSignals signals;
    std::atomic<bool> is_cancelled{false};
    // Inactivity limit: for connecting, and for any stretch without a byte moving.
    int timeout_ms = 600 * 1000;
    // Authorities to trust in place of the system's (a PEM file); empty for the system's.
    // Only tests and the benchmark set it.
    QString ca_file;

    // Written by the thread before it emits its final signal: read it only after that
    // signal has arrived or the thread has finished.
    UploadReply reply;
    // With an error: one line that tells the user what to try, or empty (upload_hint()).
    // Written, and to be read, as `reply` is.
    QString hint;

protected:
    void run() override;

private:
    void _upload();
    void _fail(const QString &description);
    void _set_active_multi(CURLM *multi);

    // The multi handle of the running transfer, for cancel() to wake it.
    std::mutex multi_mutex_;
    CURLM *active_multi_ = nullptr;
};
