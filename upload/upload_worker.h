#pragma once

#include "common/worker_signals.h"
#include "upload/upload_destination.h"
#include "upload/uploader_template.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

// What the server answered to the upload: the final response, never an interim 1xx.
struct UploadReply {
    // How much of the body is kept: enough for the JSON a file host answers with.
    static constexpr int body_limit = 64 * 1024;
    int status_code = 0; // 0 when no response arrived
    QByteArray content_type;
    QByteArray location;     // the Location header's value, empty when there is none
    QByteArray body;         // at most the first body_limit bytes
    ResponseHeaders headers; // of the final response
    QString final_url;
    // From a successful answer: the links it offers (absolute http or https), or empty.
    QString link;
    QString deletion_link;
    QString thumbnail_link;
};

// Sends one file to a destination on a thread of its own with libcurl, streamed from
// the open file: as a multipart form (for the configured server, field "file" as
// video/mp4) or as the raw body. An attempt succeeds only when the transfer ended
// cleanly with a success status; one is repeated only where retry_policy.h allows,
// up to `max_attempts` in all and within `total_timeout_ms`.
// Ends with one finished or error on `signals`, or with nothing more once cancelled.
// curl_global_init must have run before the first worker starts.
class UploadWorker : public QThread
{
    Q_OBJECT
public:
    UploadWorker(const QString &file_path, const QString &server_url, const QString &auth_token = QString(),
                 QObject *parent = nullptr);
    UploadWorker(const QString &file_path, const UploadDestination &destination, QObject *parent = nullptr);

    // Safe from any thread; wakes the transfer or the wait before a retry, which then
    // ends without a report.
    void cancel();

    static constexpr int max_attempts = 5;
    // The unit of the waits between attempts (1, 2, 4 and 8 of them): a second.
    // Tests that are not about the waits shorten it.
    static std::atomic<int> retry_unit_ms;
    // A longer Retry-After than this ends the upload instead.
    static constexpr int retry_after_limit_s = 600;

    const QString file_path;
    const UploadDestination destination;
    const QString server_url; // the destination's address as configured, for masking
    const QString auth_token;
    WorkerSignals signals;
    std::atomic<bool> is_cancelled{false};
    // For connecting, and for any stretch of sending without a byte leaving.
    int timeout_ms = 120 * 1000;
    // From the moment the whole body has left until the whole answer has arrived.
    int reply_timeout_ms = 120 * 1000;
    // All attempts and the waits between them; no attempt starts or goes on past it.
    int total_timeout_ms = 15 * 60 * 1000;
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
    struct Request;
    struct Attempt;
    using Clock = std::chrono::steady_clock;
    void _upload();
    Attempt _attempt(const Request &request, Clock::time_point give_up_at);
    // Waits `wait_ms` with a countdown in the status; false when cancelled meanwhile.
    bool _wait_before(int attempt, int wait_ms);
    void _fail(const QString &description);
    void _set_active_multi(CURLM *multi);

    std::mutex wait_mutex_;
    std::condition_variable wake_;

    // The multi handle of the running transfer, for cancel() to wake it.
    std::mutex multi_mutex_;
    CURLM *active_multi_ = nullptr;
};
