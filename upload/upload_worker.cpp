#include "upload/upload_worker.h"

#include "common/size_format.h"
#include "upload/http_response_reader.h"
#include "upload/multipart_body.h"
#include "upload/upload_request.h"
#include "upload/upload_texts.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <exception>
#include <memory>

namespace {
// 200 characters need at most 800 bytes in any charset; an endless error page is
// never read further than this.
constexpr qint64 error_body_limit = 4096;
// The file is read in pieces of this size, and no more than `queue_limit` bytes wait
// in the socket's buffer, so memory stays flat whatever the file's size.
constexpr qint64 piece_size = 2 * 1024 * 1024;
constexpr qint64 queue_limit = 8 * 1024 * 1024;
constexpr int cancel_poll_ms = 100;

bool is_success(int status_code)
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

// The request is written straight to a socket owned by this thread: Qt's network
// access manager hands every 16 KiB of an upload between its own HTTP thread and this
// one, which holds a local upload to a small fraction of the link's speed.
void UploadWorker::_upload()
{
    const QFileInfo info(file_path);
    if (!info.exists() || info.isDir()) {
        _fail(QStringLiteral("No such file: %1").arg(info.fileName()));
        return;
    }
    const qint64 file_size = info.size();

    const QUrl url(server_url);
    const QString scheme = url.scheme().toLower();
    const bool tls = scheme == QLatin1String("https");
    if (!url.isValid()) {
        _fail(QStringLiteral("Invalid server URL: %1").arg(url.errorString()));
        return;
    }
    if (scheme != QLatin1String("http") && !tls) {
        _fail(QStringLiteral("Protocol \"%1\" is unknown; the address must start with http:// or https://")
                  .arg(url.scheme()));
        return;
    }
    if (url.host().isEmpty()) {
        _fail(QStringLiteral("The server URL names no host"));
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

    const MultipartBody body(QStringLiteral("file"), info.fileName(), QByteArrayLiteral("video/mp4"));
    const qint64 body_size = body.size(file_size);
    const QByteArray head = upload_request_head(url, body.content_type(), body_size, auth_token);
    const qint64 request_size = head.size() + body_size;
    const qint64 file_end = request_size - body.suffix().size(); // where the file's bytes end in the request
    const quint16 port = static_cast<quint16>(url.port(default_port(url)));

    // Created here, so they live on this thread; nothing is parented to this QThread object.
    std::unique_ptr<QTcpSocket> socket(tls ? new QSslSocket : new QTcpSocket);
    QEventLoop loop;
    QTimer idle;
    idle.setSingleShot(true);
    QTimer cancel_poll;
    HttpResponseReader response(error_body_limit);

    bool connected = false;
    bool timed_out = false;
    QString failure;
    qint64 queued = 0;  // bytes of the request handed to the socket
    qint64 written = 0; // bytes of the request the socket has passed on
    int last_percent = -1;

    const auto stop = [&] { loop.quit(); };
    const auto report_progress = [&] {
        const qint64 body_sent = qMax<qint64>(0, written - head.size());
        const int percent = truncated_percent(static_cast<double>(body_sent), static_cast<double>(file_size));
        if (percent == last_percent && body_sent < body_size)
            return; // one report per percent keeps the GUI thread's queue short
        last_percent = percent;
        Q_EMIT signals.progress(percent);
        Q_EMIT signals.status(QStringLiteral("Uploading... %1%").arg(percent));
    };
    const auto pump = [&] {
        while (connected && queued < request_size && socket->bytesToWrite() < queue_limit) {
            QByteArray piece;
            if (queued < head.size()) {
                piece = head + body.prefix();
            } else if (queued < file_end) {
                piece = file.read(piece_size);
                if (piece.isEmpty()) {
                    failure = file.atEnd() ? QStringLiteral("The file became shorter while it was being sent")
                                           : file.errorString();
                    stop();
                    return;
                }
            } else {
                piece = body.suffix();
            }
            if (socket->write(piece) != piece.size()) {
                failure = socket->errorString();
                stop();
                return;
            }
            queued += piece.size();
        }
    };
    const auto start_sending = [&] {
        idle.start();
        connected = true;
        pump();
    };

    idle.setInterval(timeout_ms);
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
        timed_out = true;
        stop();
    });
    QObject::connect(&cancel_poll, &QTimer::timeout, &loop, [&] {
        if (is_cancelled)
            stop();
    });
    QObject::connect(socket.get(), &QAbstractSocket::bytesWritten, &loop, [&](qint64 n) {
        idle.start();
        written += n;
        report_progress();
        pump();
    });
    QObject::connect(socket.get(), &QIODevice::readyRead, &loop, [&] {
        idle.start();
        response.feed(socket->readAll());
        // An answer may come before the body is sent (a refusal); it ends the request either way.
        if (response.malformed() || (response.headers_complete() && is_success(response.status_code())) ||
            response.body_complete())
            stop();
    });
    QObject::connect(socket.get(), &QAbstractSocket::disconnected, &loop, [&] {
        response.end_of_stream();
        stop();
    });
    QObject::connect(socket.get(), &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return; // disconnected() follows; what was read so far decides
        failure = socket->errorString();
        stop();
    });

    idle.start();
    cancel_poll.start(cancel_poll_ms);
    if (tls) {
        auto *ssl = static_cast<QSslSocket *>(socket.get());
        // Certificates are verified against the system's authorities and the host name.
        QObject::connect(ssl, &QSslSocket::encrypted, &loop, start_sending);
        ssl->connectToHostEncrypted(url.host(), port);
    } else {
        QObject::connect(socket.get(), &QAbstractSocket::connected, &loop, start_sending);
        socket->connectToHost(url.host(), port);
    }
    loop.exec();

    idle.stop();
    cancel_poll.stop();
    QObject::disconnect(socket.get(), nullptr, &loop, nullptr);
    if (socket->bytesAvailable() > 0 && !is_cancelled)
        response.feed(socket->readAll());
    socket->abort();

    if (is_cancelled)
        return;
    if (response.headers_complete()) {
        const int code = response.status_code();
        if (is_success(code)) {
            Q_EMIT signals.finished(QStringLiteral("Upload completed successfully!"));
        } else {
            const QByteArray charset = charset_of(response.header("Content-Type"));
            Q_EMIT signals.error(QStringLiteral("Upload failed: %1 - %2")
                                     .arg(QString::number(code), response_excerpt(response.body(), charset)));
        }
        return;
    }
    if (timed_out) {
        _fail(QStringLiteral("Timed out: no progress from the server for %1 s").arg(timeout_ms / 1000.0));
        return;
    }
    if (response.malformed()) {
        _fail(QStringLiteral("The server's answer is not valid HTTP"));
        return;
    }
    _fail(failure.isEmpty() ? QStringLiteral("The server closed the connection without an answer") : failure);
}
