#include "upload/token_in_clear.h"

#include <QHostAddress>
#include <QUrl>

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
