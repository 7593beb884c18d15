#include "upload/upload_worker.h"

#include "common/size_format.h"
#include "upload/upload_proxy.h"
#include "upload/upload_texts.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#if __has_include(<netinet/tcp.h>)
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif
#include <exception>
#include <initializer_list>
#include <memory>

namespace {
// 200 characters need at most 800 bytes in any charset; a reply that never ends is
// read no further than this.
constexpr int reply_body_limit = 4096;
// The longest a wait for the socket lasts; cancel() ends it at once.
constexpr int poll_ms = 1000;
// The most the kernel holds unsent for us; without a bound it takes megabytes, which
// libcurl counts as sent, and the bar runs far ahead of the server.
constexpr int unsent_limit = 128 * 1024;

struct EasyCleanup {
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
struct MultiCleanup {
    void operator()(CURLM *handle) const { curl_multi_cleanup(handle); }
};
struct MimeFree {
    void operator()(curl_mime *mime) const { curl_mime_free(mime); }
};
struct SlistFree {
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
struct UrlCleanup {
    void operator()(CURLU *url) const { curl_url_cleanup(url); }
};
using EasyHandle = std::unique_ptr<CURL, EasyCleanup>;
using MultiHandle = std::unique_ptr<CURLM, MultiCleanup>;
using MimeHandle = std::unique_ptr<curl_mime, MimeFree>;
using HeaderList = std::unique_ptr<curl_slist, SlistFree>;
using UrlHandle = std::unique_ptr<CURLU, UrlCleanup>;

// What the callbacks record during the transfer; the outcome is decided from it
// afterwards. Each callback writes only its own fields.
struct TransferContext {
    QFile *file = nullptr;
    qint64 file_size = 0;
    qint64 delivered = 0;  // file bytes handed to libcurl
    QString read_failure;  // why reading stopped the transfer
    QByteArray reply_body; // the first reply_body_limit bytes of the reply
    int reported_percent = -1;
    bool said_waiting = false; // the status says the whole body has left
    WorkerSignals *signals = nullptr;
    const std::atomic<bool> *cancelled = nullptr;
};

// Never more than the size announced in the part, so a file that grows while it is
// sent cannot run past the request's length; one that shrinks fails the upload.
size_t read_file(char *buffer, size_t size, size_t count, void *arg)
{
    auto *context = static_cast<TransferContext *>(arg);
    const qint64 wanted = std::min(static_cast<qint64>(size * count), context->file_size - context->delivered);
    if (wanted <= 0)
        return 0;
    const qint64 got = context->file->read(buffer, wanted);
    if (got <= 0) {
        context->read_failure =
            got < 0 ? context->file->errorString() : QStringLiteral("The file became shorter while it was being sent");
        return CURL_READFUNC_ABORT;
    }
    context->delivered += got;
    return static_cast<size_t>(got);
}

// libcurl rewinds the body when it must send it again (a 417 to Expect).
int seek_file(void *arg, curl_off_t offset, int origin)
{
    auto *context = static_cast<TransferContext *>(arg);
    if (origin != SEEK_SET || offset < 0 || offset > context->file_size || !context->file->seek(offset))
        return CURL_SEEKFUNC_CANTSEEK;
    context->delivered = offset;
    return CURL_SEEKFUNC_OK;
}

size_t keep_reply(char *data, size_t size, size_t count, void *arg)
{
    auto *context = static_cast<TransferContext *>(arg);
    const size_t length = size * count;
    const size_t room = static_cast<size_t>(reply_body_limit - context->reply_body.size());
    context->reply_body.append(data, static_cast<int>(std::min(room, length)));
    // Returning less ends the transfer: the status is known and the rest unneeded.
    return context->reply_body.size() < reply_body_limit ? length : 0;
}

int report_progress(void *arg, curl_off_t, curl_off_t, curl_off_t upload_total, curl_off_t body_sent)
{
    auto *context = static_cast<TransferContext *>(arg);
    if (context->cancelled->load())
        return 1;
    const int percent = truncated_percent(static_cast<double>(body_sent), static_cast<double>(context->file_size));
    if (percent != context->reported_percent) {
        // One report per percent keeps the GUI thread's queue short.
        context->reported_percent = percent;
        Q_EMIT context->signals->sample(static_cast<double>(body_sent), static_cast<double>(context->file_size), -1.0);
        Q_EMIT context->signals->progress(percent);
        Q_EMIT context->signals->status(QStringLiteral("Uploading... %1%").arg(percent));
    }
    // The server may take long to store the file; the bar at its end should not look stuck.
    if (upload_total > 0 && body_sent >= upload_total && !context->said_waiting) {
        context->said_waiting = true;
        Q_EMIT context->signals->status(QStringLiteral("Waiting for the server's answer…"));
    }
    return 0;
}

int set_socket_options(void *, curl_socket_t socket, curlsocktype purpose)
{
#ifdef TCP_NOTSENT_LOWAT
    if (purpose == CURLSOCKTYPE_IPCXN) {
        const int limit = unsent_limit;
        // A failure only leaves the kernel's default; the upload works either way.
        ::setsockopt(socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &limit, sizeof(limit));
    }
#else
    Q_UNUSED(socket);
    Q_UNUSED(purpose);
#endif
    return CURL_SOCKOPT_OK;
}

CURLcode first_failure(std::initializer_list<CURLcode> codes)
{
    for (const CURLcode code : codes) {
        if (code != CURLE_OK)
            return code;
    }
    return CURLE_OK;
}

bool is_success(long status_code)
{
    return status_code == 200 || status_code == 201;
}
} // namespace

UploadWorker::UploadWorker(const QString &file_path, const QString &server_url, const QString &auth_token,
                           QObject *parent)
    : QThread(parent), file_path(file_path), server_url(server_url), auth_token(auth_token)
{}

void UploadWorker::cancel()
{
    is_cancelled = true;
    const std::lock_guard<std::mutex> lock(multi_mutex_);
    if (active_multi_)
        curl_multi_wakeup(active_multi_);
}

void UploadWorker::_set_active_multi(CURLM *multi)
{
    const std::lock_guard<std::mutex> lock(multi_mutex_);
    active_multi_ = multi;
}

void UploadWorker::run()
{
    try {
        _upload();
    } catch (const std::exception &e) {
        _fail(QString::fromStdString(e.what()));
    } catch (...) {
        _fail(QStringLiteral("unknown failure"));
    }
}

void UploadWorker::_fail(const QString &description)
{
    if (!is_cancelled)
        Q_EMIT signals.error(QStringLiteral("Upload error: ") + mask_password_in(description, server_url));
}

void UploadWorker::_upload()
{
    const QFileInfo info(file_path);
    if (!info.exists() || info.isDir()) {
        _fail(QStringLiteral("No such file: %1").arg(info.fileName()));
        return;
    }
    const qint64 file_size = info.size();

    // libcurl's own parser decides what the address means; it guesses no scheme.
    // Spaces and non-ASCII characters are percent-encoded, as a browser sends them.
    const UrlHandle url(curl_url());
    if (!url) {
        _fail(QStringLiteral("Out of memory"));
        return;
    }
    const CURLUcode url_code =
        curl_url_set(url.get(), CURLUPART_URL, server_url.toUtf8().constData(), CURLU_URLENCODE | CURLU_ALLOW_SPACE);
    if (url_code != CURLUE_OK) {
        _fail(QStringLiteral("Invalid server URL: %1").arg(QString::fromUtf8(curl_url_strerror(url_code))));
        return;
    }
    char *scheme_text = nullptr;
    curl_url_get(url.get(), CURLUPART_SCHEME, &scheme_text, 0);
    const QString scheme = QString::fromUtf8(scheme_text);
    curl_free(scheme_text);
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        _fail(
            QStringLiteral("Protocol \"%1\" is unknown; the address must start with http:// or https://").arg(scheme));
        return;
    }
    if (!is_valid_token(auth_token)) {
        _fail(QStringLiteral("The auth token contains a line break or another control character"));
        return;
    }

    Q_EMIT signals.status(QStringLiteral("Uploading to server..."));

    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly)) {
        _fail(file.errorString());
        return;
    }
    if (file_size == 0) {
        _fail(QStringLiteral("The file is empty; there is nothing to upload"));
        return;
    }

    TransferContext context;
    context.file = &file;
    context.file_size = file_size;
    context.signals = &signals;
    context.cancelled = &is_cancelled;
    char error_text[CURL_ERROR_SIZE] = {};

    const EasyHandle easy(curl_easy_init());
    const MultiHandle multi(curl_multi_init());
    const MimeHandle mime(easy ? curl_mime_init(easy.get()) : nullptr);
    curl_mimepart *part = mime ? curl_mime_addpart(mime.get()) : nullptr;
    if (!easy || !multi || !part) {
        _fail(QStringLiteral("libcurl could not set up the transfer"));
        return;
    }
    HeaderList headers;
    if (!auth_token.isEmpty()) {
        // Present, it also keeps libcurl from sending credentials found in the address.
        headers.reset(curl_slist_append(nullptr, ("Authorization: Bearer " + auth_token.toUtf8()).constData()));
        if (!headers) {
            _fail(QStringLiteral("Out of memory"));
            return;
        }
    }
    const QByteArray proxy = system_proxy_for(server_url);
    const QByteArray ca_path = ca_file.toLocal8Bit();
    // The part's file name is escaped by libcurl as browsers do (%22, %0D, %0A).
    const CURLcode setup = first_failure({
        curl_mime_name(part, "file"),
        curl_mime_filename(part, info.fileName().toUtf8().constData()),
        curl_mime_type(part, "video/mp4"),
        curl_mime_data_cb(part, file_size, read_file, seek_file, nullptr, &context),
        curl_easy_setopt(easy.get(), CURLOPT_CURLU, url.get()),
        curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https"),
        curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 0L),
        curl_easy_setopt(easy.get(), CURLOPT_MIMEPOST, mime.get()),
        curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get()),
        curl_easy_setopt(easy.get(), CURLOPT_USERAGENT, "VantorVideoCompressor/1.0"),
        curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L),
        curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, error_text),
        curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout_ms)),
        // An upload may take hours: what ends it is a stretch with no byte moving.
        curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_LIMIT, 1L),
        curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_TIME, std::max(1L, (timeout_ms + 999L) / 1000L)),
        curl_easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L),
        curl_easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, report_progress),
        curl_easy_setopt(easy.get(), CURLOPT_XFERINFODATA, &context),
        curl_easy_setopt(easy.get(), CURLOPT_SOCKOPTFUNCTION, set_socket_options),
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, keep_reply),
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &context),
        // Windows' own certificate store with an OpenSSL build; other systems ignore it.
        curl_easy_setopt(easy.get(), CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA)),
        ca_path.isEmpty() ? CURLE_OK : curl_easy_setopt(easy.get(), CURLOPT_CAINFO, ca_path.constData()),
        proxy.isEmpty() ? CURLE_OK : curl_easy_setopt(easy.get(), CURLOPT_PROXY, proxy.constData()),
    });
    if (setup != CURLE_OK) {
        _fail(QString::fromUtf8(curl_easy_strerror(setup)));
        return;
    }

    // A multi handle drives the transfer so that cancel() can wake its wait at once.
    CURLcode result = CURLE_OK;
    CURLMcode multi_code = curl_multi_add_handle(multi.get(), easy.get());
    if (multi_code == CURLM_OK) {
        _set_active_multi(multi.get());
        int running = 1;
        while (!is_cancelled) {
            multi_code = curl_multi_perform(multi.get(), &running);
            if (multi_code != CURLM_OK || running == 0)
                break;
            multi_code = curl_multi_poll(multi.get(), nullptr, 0, poll_ms, nullptr);
            if (multi_code != CURLM_OK)
                break;
        }
        _set_active_multi(nullptr);
        int queued = 0;
        while (CURLMsg *message = curl_multi_info_read(multi.get(), &queued)) {
            if (message->msg == CURLMSG_DONE)
                result = message->data.result;
        }
        curl_multi_remove_handle(multi.get(), easy.get());
    }
    if (is_cancelled)
        return;
    if (multi_code != CURLM_OK) {
        _fail(QString::fromUtf8(curl_multi_strerror(multi_code)));
        return;
    }

    curl_off_t body_sent = 0;
    curl_off_t body_size = -1;
    long status_code = 0;
    char *content_type = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_SIZE_UPLOAD_T, &body_sent);
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_UPLOAD_T, &body_size);
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status_code);
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_TYPE, &content_type);
    report_progress(&context, 0, 0, 0, body_sent); // the last bytes may have left after the last report

    // An interim 1xx alone is no answer.
    if (status_code >= 200) {
        reply.status_code = static_cast<int>(status_code);
        reply.content_type = QByteArray(content_type);
        curl_header *location = nullptr;
        // Origin CURLH_HEADER leaves out the headers of 1xx responses; -1 is the last request.
        if (curl_easy_header(easy.get(), "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK)
            reply.location = QByteArray(location->value);
        reply.body = context.reply_body;
    }

    if (is_success(status_code)) {
        // A server may answer before it has read the body; that is no delivery.
        if (body_size > 0 && body_sent == body_size && context.read_failure.isEmpty()) {
            Q_EMIT signals.finished(QStringLiteral("Upload completed successfully!"));
        } else {
            _fail(QStringLiteral("The server answered %1 before the whole file was sent (%2 of %3 bytes)")
                      .arg(status_code)
                      .arg(body_sent)
                      .arg(body_size));
        }
        return;
    }
    if (status_code >= 200) {
        hint = upload_hint(static_cast<int>(status_code), false);
        Q_EMIT signals.error(QStringLiteral("Upload failed: %1 - %2")
                                 .arg(QString::number(status_code), reply_error_text(reply.body, reply.content_type)));
        return;
    }
    if (!context.read_failure.isEmpty()) {
        _fail(context.read_failure);
        return;
    }
    curl_off_t connect_time = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_CONNECT_TIME_T, &connect_time);
    // A wrong address or a server that is down, as opposed to a connection that broke later.
    const bool unreachable = result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_CONNECT ||
                             (result == CURLE_OPERATION_TIMEDOUT && connect_time == 0);
    hint = upload_hint(0, unreachable);
    const QString detail = QString::fromUtf8(error_text[0] != '\0' ? error_text : curl_easy_strerror(result)).trimmed();
    if (result == CURLE_OPERATION_TIMEDOUT) {
        _fail(QStringLiteral("Timed out: %1").arg(detail));
        return;
    }
    _fail(result == CURLE_OK ? QStringLiteral("The server sent no final answer") : detail);
}
