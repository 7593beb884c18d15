#include "upload/upload_request.h"

#include <algorithm>

namespace {
QByteArray host_header(const QUrl &url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']'; // an IPv6 literal
    const int port = url.port(default_port(url));
    if (port != default_port(url))
        host += ':' + QByteArray::number(port);
    return host;
}

QByteArray request_target(const QUrl &url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    return target;
}
} // namespace

int default_port(const QUrl &url)
{
    return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
}

bool is_valid_token(const QString &auth_token)
{
    return std::none_of(auth_token.cbegin(), auth_token.cend(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

QByteArray upload_request_head(const QUrl &url, const QByteArray &content_type, qint64 content_length,
                               const QString &auth_token)
{
    QByteArray head = "POST " + request_target(url) + " HTTP/1.1\r\nHost: " + host_header(url) +
                      "\r\nUser-Agent: VantorVideoCompressor/1.0\r\nAccept: */*\r\nConnection: close\r\n"
                      "Content-Type: " +
                      content_type + "\r\nContent-Length: " + QByteArray::number(content_length) + "\r\n";
    if (!auth_token.isEmpty()) {
        head += "Authorization: Bearer " + auth_token.toUtf8() + "\r\n";
    } else if (!url.userName().isEmpty()) {
        const QString credentials =
            url.userName(QUrl::FullyDecoded) + QLatin1Char(':') + url.password(QUrl::FullyDecoded);
        head += "Authorization: Basic " + credentials.toUtf8().toBase64() + "\r\n";
    }
    return head + "\r\n";
}
