#include "upload/upload_worker.h"

#include "common/one_line.h"
#include "common/size_format.h"
#include "upload/reply_link.h"
#include "upload/retry_after.h"
#include "upload/retry_policy.h"
#include "upload/upload_proxy.h"
#include "upload/upload_texts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#if __has_include(<netinet/tcp.h>)
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif
#include <exception>
#include <initializer_list>
#include <memory>
#include <string>

namespace {
// A reply that never ends is read no further than this.
constexpr int reply_body_limit = UploadReply::body_limit;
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
using Clock = std::chrono::steady_clock;

// Which of the worker's own limits ended a transfer.
enum class Limit { None, Stall, Reply, Total };

// What the callbacks record during the transfer; the outcome is decided from it
// afterwards. Each callback writes only its own fields.
struct TransferContext {
    QFile *file = nullptr;
    qint64 file_size = 0;
    qint64 delivered = 0;       // file bytes handed to libcurl
    QString read_failure;       // why reading stopped the transfer
    QByteArray reply_body;      // the first reply_body_limit bytes of the reply
    bool reply_cut = false;     // reading stopped at reply_body_limit, not at the reply's end
    bool head_complete = false; // the last response's head reached its blank line
    int reported_percent = -1;
    bool said_waiting = false; // the status says the whole body has left
    // For the limits, which the transfer loop checks.
    curl_off_t last_sent = -1;      // -1 until the request has begun
    Clock::time_point last_sent_at; // when last_sent last grew
    bool body_left = false;
    Clock::time_point body_left_at;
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
            got < 0 ? context->file->errorString()
                    : QCoreApplication::translate("UploadWorker", "The file became shorter while it was being sent");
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
    if (context->reply_body.size() < reply_body_limit)
        return length;
    // Returning less ends the transfer: the status is known and the rest unneeded.
    context->reply_cut = true;
    return 0;
}

// Shows how far the body has gone; also after the transfer, for its last bytes.
void show_progress(TransferContext *context, curl_off_t upload_total, curl_off_t body_sent)
{
    // libcurl's total is the whole body, boundaries and part headers included, so the
    // percent ends at 100; the file's size stands in until libcurl knows the total.
    const double total = static_cast<double>(upload_total > 0 ? upload_total : context->file_size);
    const int percent = truncated_percent(static_cast<double>(body_sent), total);
    if (percent != context->reported_percent) {
        // One report per percent keeps the GUI thread's queue short.
        context->reported_percent = percent;
        Q_EMIT context->signals->sample(static_cast<double>(body_sent), total, -1.0);
        Q_EMIT context->signals->progress(percent);
        Q_EMIT context->signals->status(QCoreApplication::translate("UploadWorker", "Uploading... %1%").arg(percent));
    }
    // The server may take long to store the file; the bar at its end should not look stuck.
    if (upload_total > 0 && body_sent >= upload_total && !context->said_waiting) {
        context->said_waiting = true;
        Q_EMIT context->signals->body_sent();
        Q_EMIT context->signals->status(
            QCoreApplication::translate("UploadWorker", "Waiting for the server's answer…"));
    }
}

// libcurl takes a connection closed amid the headers for their end; the blank line
// that really ends them is looked for here.
size_t see_header(char *data, size_t size, size_t count, void *arg)
{
    auto *context = static_cast<TransferContext *>(arg);
    const size_t length = size * count;
    const QByteArray line = QByteArray::fromRawData(data, static_cast<int>(length));
    if (line.startsWith("HTTP/"))
        context->head_complete = false; // the status line of a response, interim or final
    else if (line == "\r\n" || line == "\n")
        context->head_complete = true;
    return length;
}

int report_progress(void *arg, curl_off_t, curl_off_t, curl_off_t upload_total, curl_off_t body_sent)
{
    auto *context = static_cast<TransferContext *>(arg);
    if (context->cancelled->load())
        return 1;
    show_progress(context, upload_total, body_sent);
    // libcurl knows the total once the request has begun, after connecting.
    if (upload_total > 0) {
        const Clock::time_point now = Clock::now();
        if (body_sent != context->last_sent) {
            context->last_sent = body_sent;
            context->last_sent_at = now;
        }
        if (body_sent >= upload_total && !context->body_left) {
            context->body_left = true;
            context->body_left_at = now;
        }
    }
    return 0;
}

// The first of the limits that applies now, and when it falls due.
Limit next_limit(const TransferContext &context, Clock::time_point give_up_at, int stall_ms, int reply_ms,
                 Clock::time_point *due)
{
    *due = give_up_at;
    Limit limit = Limit::Total;
    if (context.body_left) {
        const Clock::time_point reply_due = context.body_left_at + std::chrono::milliseconds(reply_ms);
        if (reply_due < *due) {
            *due = reply_due;
            limit = Limit::Reply;
        }
    } else if (context.last_sent >= 0) {
        const Clock::time_point stall_due = context.last_sent_at + std::chrono::milliseconds(stall_ms);
        if (stall_due < *due) {
            *due = stall_due;
            limit = Limit::Stall;
        }
    }
    return limit;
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

// A limit as the messages name it: whole minutes, else seconds.
QString span_text(int ms)
{
    if (ms >= 60000 && ms % 60000 == 0)
        return QCoreApplication::translate("UploadWorker", "%1 min").arg(ms / 60000);
    return QCoreApplication::translate("UploadWorker", "%1 s").arg((qint64(ms) + 999) / 1000);
}

bool has_control_character(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

QString first_code_points(const QString &text, int count)
{
    const std::u32string points = text.toStdU32String();
    const auto limit = static_cast<std::size_t>(qMax(0, count));
    return points.size() <= limit ? text : QString::fromStdU32String(points.substr(0, limit));
}

// The wait in whole units, rounded, at least 1: a jittered 1.2 s reads "1 s".
qint64 shown_seconds(qint64 ms, int unit)
{
    return std::max<qint64>(1, (ms + unit / 2) / unit);
}

QString fill(const QString &text, const QString &file_name)
{
    TemplateContext context;
    context.file_name = file_name;
    return evaluate_template(text, context);
}
} // namespace

std::atomic<int> UploadWorker::retry_unit_ms{1000};

// What one request sends, worked out once so that every attempt sends the same.
struct UploadWorker::Request {
    QByteArray url;
    QVector<QByteArray> query; // "name=value", encoded by libcurl
    QVector<QByteArray> header_lines;
    QVector<QPair<QByteArray, QByteArray>> arguments;
    QByteArray file_form_name;
    QByteArray file_name;
    QByteArray content_type;
    qint64 file_size = 0;
};

struct UploadWorker::Attempt {
    bool success = false;
    bool retry = false;
    qint64 retry_after_s = -1;
    QString message; // the error to report when this is the last attempt
};

UploadWorker::UploadWorker(const QString &file_path, const QString &server_url, const QString &auth_token,
                           QObject *parent)
    : QThread(parent), file_path(file_path), destination(default_destination(server_url, auth_token)),
      server_url(server_url), auth_token(auth_token)
{}

UploadWorker::UploadWorker(const QString &file_path, const UploadDestination &destination, QObject *parent)
    : QThread(parent), file_path(file_path), destination(destination), server_url(destination.request_url)
{}

void UploadWorker::cancel()
{
    is_cancelled = true;
    {
        const std::lock_guard<std::mutex> lock(multi_mutex_);
        if (active_multi_)
            curl_multi_wakeup(active_multi_);
    }
    // Taken once so that a wait checking the flag cannot miss the notification.
    {
        const std::lock_guard<std::mutex> lock(wait_mutex_);
    }
    wake_.notify_all();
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
        //: Follows "Upload error: ".
        _fail(tr("unknown failure"));
    }
}

void UploadWorker::_fail(const QString &description)
{
    if (!is_cancelled)
        Q_EMIT signals.error(tr("Upload error: %1").arg(mask_password_in(description, server_url)));
}

void UploadWorker::_upload()
{
    const QFileInfo info(file_path);
    if (!info.exists() || info.isDir()) {
        _fail(tr("No such file: %1").arg(info.fileName()));
        return;
    }
    const QString file_name = info.fileName();

    Request request;
    request.file_size = info.size();
    request.file_name = file_name.toUtf8();
    request.url = fill(destination.request_url, file_name).toUtf8();
    for (const DestinationField &parameter : destination.parameters)
        request.query.append((parameter.name + QLatin1Char('=') + fill(parameter.value, file_name)).toUtf8());
    if (!destination.custom && !is_valid_token(auth_token)) {
        _fail(tr("The auth token contains a line break or another control character"));
        return;
    }
    bool typed = false;
    for (const DestinationField &header : destination.headers) {
        const QString value = fill(header.value, file_name);
        if (has_control_character(value) || has_control_character(header.name)) {
            _fail(tr("The header %1 would hold a line break or another control character").arg(header.name));
            return;
        }
        const bool content_type = header.name.compare(QLatin1String("Content-Type"), Qt::CaseInsensitive) == 0;
        // A multipart body's type carries its boundary, which only libcurl knows.
        if (content_type && destination.body == UploadDestination::Body::MultipartFormData)
            continue;
        typed = typed || content_type;
        // "Name;" is libcurl's spelling of a header sent with an empty value.
        request.header_lines.append(value.isEmpty() ? (header.name + QLatin1Char(';')).toUtf8()
                                                    : (header.name + QStringLiteral(": ") + value).toUtf8());
    }
    for (const DestinationField &argument : destination.arguments)
        request.arguments.append({argument.name.toUtf8(), fill(argument.value, file_name).toUtf8()});
    request.file_form_name = fill(destination.file_form_name, file_name).toUtf8();
    request.content_type = destination.file_type;
    if (request.content_type.isEmpty())
        request.content_type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).name().toUtf8();
    if (destination.body == UploadDestination::Body::Binary && !typed)
        request.header_lines.append("Content-Type: " + request.content_type);

    Q_EMIT signals.status(tr("Uploading to server..."));
    const Clock::time_point give_up_at = Clock::now() + std::chrono::milliseconds(std::max(0, total_timeout_ms));
    for (int attempt = 1;; ++attempt) {
        const Attempt outcome = _attempt(request, give_up_at);
        if (is_cancelled)
            return;
        if (outcome.success)
            return;
        const bool last = attempt >= max_attempts;
        if (!outcome.retry || last || outcome.retry_after_s > retry_after_limit_s) {
            Q_EMIT signals.error(outcome.message);
            return;
        }
        // Never sooner than the server asked (its seconds are below the limit here).
        const int unit = std::max(1, retry_unit_ms.load());
        qint64 wait_ms = retry_backoff_ms(attempt + 1, unit);
        if (outcome.retry_after_s >= 0)
            wait_ms = std::max(wait_ms, outcome.retry_after_s * unit);
        if (Clock::now() + std::chrono::milliseconds(wait_ms) >= give_up_at) {
            Q_EMIT signals.notice(tr("⏱️ Not tried again: the upload has used the %1 it may take in all")
                                      .arg(span_text(total_timeout_ms)));
            Q_EMIT signals.error(outcome.message);
            return;
        }
        const qint64 shown_s = shown_seconds(wait_ms, unit);
        Q_EMIT signals.notice(tr("🔁 Upload attempt %1 of %2 failed (%3); retrying in %4 s")
                                  .arg(QString::number(attempt), QString::number(max_attempts), outcome.message,
                                       QString::number(shown_s)));
        if (!_wait_before(attempt + 1, static_cast<int>(std::min<qint64>(wait_ms, INT_MAX))))
            return;
        Q_EMIT signals.status(tr("Uploading to server..."));
    }
}

bool UploadWorker::_wait_before(int attempt, int wait_ms)
{
    using Clock = std::chrono::steady_clock;
    const int unit = std::max(1, retry_unit_ms.load());
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(wait_ms);
    qint64 shown = -1;
    std::unique_lock<std::mutex> lock(wait_mutex_);
    while (!is_cancelled) {
        const qint64 left_ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left_ms <= 0)
            break;
        const qint64 seconds = shown_seconds(left_ms, unit);
        if (seconds != shown) {
            shown = seconds;
            Q_EMIT signals.retry_wait(static_cast<int>(std::min<qint64>(seconds, INT_MAX)));
            Q_EMIT signals.status(
                tr("Retrying in %1 s (attempt %2 of %3)…").arg(seconds).arg(attempt).arg(max_attempts));
        }
        // Wakes when the shown count goes down, or at once on cancel().
        const qint64 step_ms =
            seconds > 1 ? std::max<qint64>(1, left_ms - ((seconds - 1) * unit + unit / 2) + 1) : left_ms;
        wake_.wait_for(lock, std::chrono::milliseconds(step_ms), [this] { return is_cancelled.load(); });
    }
    if (!is_cancelled)
        Q_EMIT signals.retry_wait(0);
    return !is_cancelled;
}

UploadWorker::Attempt UploadWorker::_attempt(const Request &request, Clock::time_point give_up_at)
{
    Attempt outcome;
    auto failure = [&](const QString &description) {
        outcome.message = tr("Upload error: %1").arg(mask_password_in(description, server_url));
        return outcome;
    };
    reply = UploadReply();
    hint.clear();

    // libcurl's own parser decides what the address means; it guesses no scheme.
    // Spaces and non-ASCII characters are percent-encoded, as a browser sends them.
    const UrlHandle url(curl_url());
    if (!url)
        return failure(tr("Out of memory"));
    const CURLUcode url_code =
        curl_url_set(url.get(), CURLUPART_URL, request.url.constData(), CURLU_URLENCODE | CURLU_ALLOW_SPACE);
    if (url_code != CURLUE_OK)
        return failure(tr("Invalid server URL: %1").arg(QString::fromUtf8(curl_url_strerror(url_code))));
    char *scheme_text = nullptr;
    curl_url_get(url.get(), CURLUPART_SCHEME, &scheme_text, 0);
    const QString scheme = QString::fromUtf8(scheme_text);
    curl_free(scheme_text);
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return failure(tr("Protocol \"%1\" is unknown; the address must start with http:// or https://").arg(scheme));
    for (const QByteArray &pair : request.query) {
        if (curl_url_set(url.get(), CURLUPART_QUERY, pair.constData(), CURLU_APPENDQUERY | CURLU_URLENCODE) !=
            CURLUE_OK)
            return failure(tr("The query parameter %1 cannot be sent").arg(QString::fromUtf8(pair)));
    }

    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(file.errorString());
    const qint64 file_size = request.file_size;
    if (file_size == 0)
        return failure(tr("The file is empty; there is nothing to upload"));

    TransferContext context;
    context.file = &file;
    context.file_size = file_size;
    context.signals = &signals;
    context.cancelled = &is_cancelled;
    char error_text[CURL_ERROR_SIZE] = {};

    const bool binary = destination.body == UploadDestination::Body::Binary;
    const EasyHandle easy(curl_easy_init());
    const MultiHandle multi(curl_multi_init());
    const MimeHandle mime(easy && !binary ? curl_mime_init(easy.get()) : nullptr);
    curl_mimepart *part = nullptr;
    CURLcode setup = CURLE_OK;
    if (mime) {
        // Text fields first, as browsers send them, so a server can read them before the file.
        for (const auto &argument : request.arguments) {
            curl_mimepart *field = curl_mime_addpart(mime.get());
            setup = first_failure(
                {setup, field ? CURLE_OK : CURLE_OUT_OF_MEMORY,
                 field ? curl_mime_name(field, argument.first.constData()) : CURLE_OK,
                 field ? curl_mime_data(field, argument.second.constData(), argument.second.size()) : CURLE_OK});
        }
        part = curl_mime_addpart(mime.get());
    }
    if (!easy || !multi || (!binary && !part))
        return failure(tr("libcurl could not set up the transfer"));
    curl_slist *header_list = nullptr;
    for (const QByteArray &line : request.header_lines) {
        // Present, an Authorization header also keeps libcurl from sending credentials found in the address.
        curl_slist *appended = curl_slist_append(header_list, line.constData());
        if (!appended) {
            curl_slist_free_all(header_list);
            return failure(tr("Out of memory"));
        }
        header_list = appended;
    }
    const HeaderList headers(header_list);
    const QByteArray proxy = system_proxy_for(QString::fromUtf8(request.url));
    const QByteArray ca_path = ca_file.toLocal8Bit();
    const bool default_method = destination.method == (binary ? "PUT" : "POST");
    if (binary) {
        setup = first_failure({
            setup,
            curl_easy_setopt(easy.get(), CURLOPT_UPLOAD, 1L),
            curl_easy_setopt(easy.get(), CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file_size)),
            curl_easy_setopt(easy.get(), CURLOPT_READFUNCTION, read_file),
            curl_easy_setopt(easy.get(), CURLOPT_READDATA, &context),
            curl_easy_setopt(easy.get(), CURLOPT_SEEKFUNCTION, seek_file),
            curl_easy_setopt(easy.get(), CURLOPT_SEEKDATA, &context),
        });
    } else {
        // The part's file name is escaped by libcurl as browsers do (%22, %0D, %0A).
        setup = first_failure({
            setup,
            curl_mime_name(part, request.file_form_name.constData()),
            curl_mime_filename(part, request.file_name.constData()),
            curl_mime_type(part, request.content_type.constData()),
            curl_mime_data_cb(part, file_size, read_file, seek_file, nullptr, &context),
            curl_easy_setopt(easy.get(), CURLOPT_MIMEPOST, mime.get()),
        });
    }
    setup = first_failure({
        setup,
        default_method ? CURLE_OK : curl_easy_setopt(easy.get(), CURLOPT_CUSTOMREQUEST, destination.method.constData()),
        curl_easy_setopt(easy.get(), CURLOPT_CURLU, url.get()),
        curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https"),
        curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 0L),
        curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get()),
        curl_easy_setopt(easy.get(), CURLOPT_USERAGENT, "VantorVideoCompressor/1.0"),
        curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L),
        // Without it, ending the transfer waits for the resolver thread's getaddrinfo, which a
        // hung DNS server holds for as long as it likes; cancel must not wait for that.
        curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L),
        curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, error_text),
        // An upload may take hours: the transfer loop ends a stretch with no byte leaving,
        // and a reply that is slow to come or to finish.
        curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(1, timeout_ms))),
        curl_easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L),
        curl_easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, report_progress),
        curl_easy_setopt(easy.get(), CURLOPT_XFERINFODATA, &context),
        curl_easy_setopt(easy.get(), CURLOPT_SOCKOPTFUNCTION, set_socket_options),
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, keep_reply),
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &context),
        curl_easy_setopt(easy.get(), CURLOPT_HEADERFUNCTION, see_header),
        curl_easy_setopt(easy.get(), CURLOPT_HEADERDATA, &context),
        // Windows' own certificate store with an OpenSSL build; other systems ignore it.
        curl_easy_setopt(easy.get(), CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA)),
        ca_path.isEmpty() ? CURLE_OK : curl_easy_setopt(easy.get(), CURLOPT_CAINFO, ca_path.constData()),
        proxy.isEmpty() ? CURLE_OK : curl_easy_setopt(easy.get(), CURLOPT_PROXY, proxy.constData()),
    });
    if (setup != CURLE_OK)
        return failure(QString::fromUtf8(curl_easy_strerror(setup)));

    // A multi handle drives the transfer so that cancel() can wake its wait at once.
    CURLcode result = CURLE_OK;
    Limit reached = Limit::None;
    CURLMcode multi_code = curl_multi_add_handle(multi.get(), easy.get());
    if (multi_code == CURLM_OK) {
        _set_active_multi(multi.get());
        int running = 1;
        while (!is_cancelled) {
            multi_code = curl_multi_perform(multi.get(), &running);
            if (multi_code != CURLM_OK || running == 0)
                break;
            Clock::time_point due;
            const Limit limit = next_limit(context, give_up_at, timeout_ms, reply_timeout_ms, &due);
            const qint64 due_ms = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
            if (due_ms <= 0) {
                reached = limit; // leaving the loop ends the transfer, as cancel does
                break;
            }
            multi_code =
                curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(std::min<qint64>(due_ms, poll_ms)), nullptr);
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
        return outcome;
    if (multi_code != CURLM_OK)
        return failure(QString::fromUtf8(curl_multi_strerror(multi_code)));

    curl_off_t body_sent = 0;
    curl_off_t body_size = -1;
    long status_code = 0;
    char *content_type = nullptr;
    char *final_url = nullptr;
    curl_easy_getinfo(easy.get(), CURLINFO_SIZE_UPLOAD_T, &body_sent);
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_UPLOAD_T, &body_size);
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status_code);
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_TYPE, &content_type);
    curl_easy_getinfo(easy.get(), CURLINFO_EFFECTIVE_URL, &final_url);
    show_progress(&context, body_size, body_sent); // the last bytes may have left after the last report
    const bool whole_body_sent = body_size > 0 && body_sent == body_size && context.read_failure.isEmpty();

    // An interim 1xx alone is no answer.
    if (status_code >= 200) {
        reply.status_code = static_cast<int>(status_code);
        reply.content_type = QByteArray(content_type);
        reply.final_url = QString::fromUtf8(final_url);
        // Origin CURLH_HEADER leaves out the headers of 1xx responses; -1 is the last request.
        curl_header *header = nullptr;
        while ((header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header)))
            reply.headers.append({QByteArray(header->name), QByteArray(header->value)});
        for (const auto &header_pair : qAsConst(reply.headers)) {
            if (header_pair.first.compare("Location", Qt::CaseInsensitive) == 0)
                reply.location = header_pair.second;
        }
        reply.body = context.reply_body;
    }
    TemplateContext answer;
    answer.body = reply.body;
    answer.headers = reply.headers;
    answer.final_url = reply.final_url;
    answer.file_name = QString::fromUtf8(request.file_name);
    answer.regex_list = destination.regex_list;

    // Our own limits end a transfer as cancel does, with no result from libcurl.
    QString limit_text;
    if (reached == Limit::Total)
        limit_text = tr("Stopped after %1, the most an upload may take in all").arg(span_text(total_timeout_ms));
    else if (reached == Limit::Stall)
        limit_text = tr("Timed out: nothing could be sent for %1").arg(span_text(timeout_ms));
    else if (reached == Limit::Reply)
        limit_text = tr("Timed out: no complete answer within %1 of sending the file").arg(span_text(reply_timeout_ms));
    QString detail = limit_text;
    if (detail.isEmpty() && result == CURLE_OK && !context.head_complete)
        detail = tr("the connection closed before the headers ended");
    if (detail.isEmpty())
        detail = one_line(QString::fromUtf8(error_text[0] != '\0' ? error_text : curl_easy_strerror(result)).trimmed());
    // A reply longer than we read was stopped by us, not cut short by the server.
    const bool reply_complete = reached == Limit::None && context.head_complete &&
                                (result == CURLE_OK || (result == CURLE_WRITE_ERROR && context.reply_cut));
    AttemptEnd end;
    end.status_code = status_code >= 200 ? static_cast<int>(status_code) : 0;
    end.result = reached == Limit::Stall || reached == Limit::Reply ? CURLE_OPERATION_TIMEDOUT : result;
    end.whole_body_sent = whole_body_sent;
    if (reached == Limit::Total)
        return failure(detail); // and no attempt after it

    if (destination.is_success(status_code)) {
        // A server may answer before it has read the body; that is no delivery.
        if (!whole_body_sent)
            return failure(tr("The server answered %1 before the whole file was sent (%2 of %3 bytes)")
                               .arg(status_code)
                               .arg(body_sent)
                               .arg(body_size));
        // The status line alone proves nothing: the rest of the answer may say otherwise.
        if (!reply_complete)
            return failure(tr("The server answered %1, but its reply was cut short or malformed: %2")
                               .arg(status_code)
                               .arg(detail));
        auto web_link = [&](const QString &expression) {
            const QString text = evaluate_template(expression, answer).trimmed();
            return is_web_link(text) ? text : QString();
        };
        if (destination.custom) {
            reply.link = web_link(destination.url_expression);
            reply.deletion_link = web_link(destination.deletion_url_expression);
            reply.thumbnail_link = web_link(destination.thumbnail_url_expression);
        }
        if (reply.link.isEmpty()) {
            // Without a URL expression, the rules of the configured server; any 2xx is a success here.
            const int as_status = destination.custom ? 200 : reply.status_code;
            if (const std::optional<QString> link = find_reply_link(as_status, reply.location, reply.body))
                reply.link = *link;
        }
        outcome.success = true;
        Q_EMIT signals.finished(tr("Upload completed successfully!"));
        return outcome;
    }
    if (status_code >= 200) {
        hint = upload_hint(static_cast<int>(status_code), false);
        QString text;
        if (destination.custom && !destination.error_message_expression.isEmpty())
            text = one_line(
                first_code_points(evaluate_template(destination.error_message_expression, answer).trimmed(), 200));
        if (text.isEmpty())
            text = reply_error_text(reply.body, reply.content_type);
        outcome.message = tr("Upload failed: %1 - %2").arg(QString::number(status_code), text);
        outcome.retry = may_retry(end);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const auto &header_pair : qAsConst(reply.headers)) {
            if (header_pair.first.compare("Retry-After", Qt::CaseInsensitive) == 0)
                outcome.retry_after_s = retry_after_seconds(header_pair.second, now);
        }
        return outcome;
    }
    if (!context.read_failure.isEmpty())
        return failure(context.read_failure);
    outcome.retry = may_retry(end);
    curl_off_t connect_time = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_CONNECT_TIME_T, &connect_time);
    // A wrong address or a server that is down, as opposed to a connection that broke later.
    const bool unreachable = result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_CONNECT ||
                             (result == CURLE_OPERATION_TIMEDOUT && connect_time == 0);
    hint = upload_hint(0, unreachable);
    if (!limit_text.isEmpty())
        return failure(limit_text);
    if (result == CURLE_OPERATION_TIMEDOUT)
        return failure(tr("Timed out: %1").arg(detail));
    return failure(result == CURLE_OK ? tr("The server sent no final answer") : detail);
}
