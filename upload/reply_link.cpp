#include "upload/reply_link.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

bool is_web_link(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

std::optional<QString> find_reply_link(int status_code, const QByteArray &location_header, const QByteArray &body)
{
    if (status_code != 200 && status_code != 201)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(body.left(reply_link_body_limit));
    if (document.isObject()) {
        const QJsonObject object = document.object();
        for (const QString &key : {QStringLiteral("url"), QStringLiteral("link"), QStringLiteral("location")}) {
            const QJsonValue value = object.value(key);
            if (value.isString() && is_web_link(value.toString()))
                return value.toString();
        }
    }
    const QString location = QString::fromUtf8(location_header.trimmed());
    if (is_web_link(location))
        return location;
    return std::nullopt;
}
