#include "upload/upload_worker.h"

#include "common/size_format.h"
#include "upload/upload_texts.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <exception>
#include <memory>

namespace {
// 200 characters need at most 800 bytes in any charset; an endless error page is
// never read further than this.
constexpr qint64 error_body_limit = 4096;
constexpr qint64 read_buffer_size = 64 * 1024;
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

void UploadWorker::_upload()
{
    const QFileInfo info(file_path);
    if (!info.exists() || info.isDir()) {
        _fail(QStringLiteral("No such file: %1").arg(info.fileName()));
        return;
    }
    const qint64 file_size = info.size();

    QNetworkRequest request{QUrl(server_url)};
    if (!auth_token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + auth_token.toUtf8());
    // Following a redirect would hand the bearer token to wherever it points.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(timeout_ms);

    Q_EMIT signals.status(QStringLiteral("Uploading to server..."));

    // Nothing here is parented to this QThread object, which lives on the GUI thread.
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    auto *file = new QFile(file_path, multipart.get());
    if (!file->open(QIODevice::ReadOnly)) {
        _fail(file->errorString());
        return;
    }
    if (file_size == 0) {
        _fail(QStringLiteral("The file is empty; there is nothing to upload"));
        return;
    }
    if (!request.url().isValid()) {
        _fail(QStringLiteral("Invalid server URL: %1").arg(request.url().errorString()));
        return;
    }

    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QByteArray("form-data; name=\"file\"; filename=\"") + quoted_filename(info.fileName()) + '"');
    part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("video/mp4"));
    // A random-access device keeps the body streamed; QFile is one.
    part.setBodyDevice(file);
    multipart->append(part);

    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.post(request, multipart.get());
    reply->setReadBufferSize(read_buffer_size);

    QEventLoop loop;
    bool aborted_by_us = false;
    bool body_enough = false;
    QByteArray error_body;

    const auto abort_reply = [&] {
        aborted_by_us = true;
        reply->abort();
    };
    const auto status_code = [&] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
    const auto drain = [&] {
        const int code = status_code();
        if (code == 0 || is_success(code)) {
            reply->read(reply->bytesAvailable()); // a success body is not needed
            return;
        }
        error_body += reply->read(error_body_limit - error_body.size());
        if (error_body.size() >= error_body_limit && !body_enough) {
            body_enough = true;
            abort_reply();
        }
    };

    QObject::connect(reply, &QNetworkReply::uploadProgress, &loop, [&](qint64 sent, qint64 total) {
        if (total <= 0)
            return; // Qt's trailing (0, 0) after the end is not progress
        if (is_cancelled) {
            abort_reply();
            return;
        }
        const int percent = truncated_percent(static_cast<double>(sent), static_cast<double>(file_size));
        Q_EMIT signals.progress(percent);
        Q_EMIT signals.status(QStringLiteral("Uploading... %1%").arg(percent));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, drain);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    // Cancel must also work while no progress arrives, e.g. waiting for an answer.
    QTimer cancel_poll;
    QObject::connect(&cancel_poll, &QTimer::timeout, &loop, [&] {
        if (is_cancelled && !reply->isFinished())
            abort_reply();
    });
    cancel_poll.start(cancel_poll_ms);

    if (!reply->isFinished())
        loop.exec();
    cancel_poll.stop();
    QObject::disconnect(reply, nullptr, &loop, nullptr);

    if (is_cancelled)
        return;

    const int code = status_code();
    if (code != 0 && !is_success(code)) {
        if (reply->isOpen() && !body_enough)
            error_body += reply->read(error_body_limit - error_body.size());
        const QByteArray charset = charset_of(reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
        Q_EMIT signals.error(
            QStringLiteral("Upload failed: %1 - %2").arg(QString::number(code), response_excerpt(error_body, charset)));
        return;
    }
    if (reply->error() == QNetworkReply::OperationCanceledError && !aborted_by_us) {
        // Qt's transfer time-out aborts the reply just as a cancel would.
        _fail(QStringLiteral("Timed out: no progress from the server for %1 s").arg(timeout_ms / 1000.0));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        _fail(reply->errorString());
        return;
    }
    Q_EMIT signals.finished(QStringLiteral("Upload completed successfully!"));
}
