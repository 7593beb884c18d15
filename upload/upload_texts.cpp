#include "upload/upload_texts.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTextCodec>
#include <QUrl>
#include <QVector>

#include <algorithm>

namespace {
const QString mask = QStringLiteral("****");

// [begin, end) of the password inside `url`, or begin == end when there is none.
QPair<int, int> password_span(const QString &url)
{
    // A "://" ends the scheme only when a scheme stands before it; one later on (in a
    // query of an address written without a scheme) must not hide the user-info.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QRegularExpressionMatch match = scheme.match(url);
    const int authority = match.hasMatch() ? match.capturedEnd() : 0;
    int authority_end = url.size();
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const int at = url.indexOf(stop, authority);
        if (at >= 0 && at < authority_end)
            authority_end = at;
    }
    if (authority_end <= authority)
        return {0, 0}; // no authority at all; lastIndexOf(-1) would search the whole text
    const int at_sign = url.lastIndexOf(QLatin1Char('@'), authority_end - 1);
    if (at_sign < authority)
        return {0, 0};
    const int colon = url.indexOf(QLatin1Char(':'), authority);
    if (colon < 0 || colon > at_sign)
        return {0, 0};
    return {colon + 1, at_sign};
}
} // namespace

QString mask_url_password(const QString &server_url)
{
    const auto span = password_span(server_url);
    if (span.first == span.second)
        return server_url;
    return server_url.left(span.first) + mask + server_url.mid(span.second);
}

QString mask_password_in(const QString &text, const QString &server_url)
{
    const auto span = password_span(server_url);
    if (span.first == span.second)
        return text;
    const QString raw = server_url.mid(span.first, span.second - span.first);
    QString result = text;
    const QString decoded = QUrl::fromPercentEncoding(raw.toUtf8());
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(decoded));
    for (const QString &form : {raw, decoded, encoded}) {
        if (!form.isEmpty())
            result.replace(form, mask);
    }
    return result;
}

QString response_excerpt(const QByteArray &body, const QByteArray &charset, int max_chars)
{
    QTextCodec *codec = charset.isEmpty() ? nullptr : QTextCodec::codecForName(charset);
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    const QVector<uint> code_points = codec->toUnicode(body).toUcs4();
    return QString::fromUcs4(code_points.constData(), qBound(0, max_chars, code_points.size()));
}

QByteArray charset_of(const QByteArray &content_type)
{
    const QList<QByteArray> params = content_type.split(';');
    for (const QByteArray &param : params) {
        const QByteArray trimmed = param.trimmed();
        if (trimmed.toLower().startsWith("charset=")) {
            QByteArray value = trimmed.mid(8).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return QByteArray();
}

bool is_valid_token(const QString &auth_token)
{
    return std::none_of(auth_token.cbegin(), auth_token.cend(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

bool token_sent_in_clear(const QString &server_url, const QString &auth_token)
{
    if (auth_token.isEmpty())
        return false;
    const QUrl url(server_url);
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")))
        return false;
    return !QHostAddress(host).isLoopback();
}
