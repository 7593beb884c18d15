#include "upload/token_in_clear.h"

#include <QHostAddress>
#include <QUrl>

namespace {
bool readable_on_the_way(const QString &address)
{
    const QUrl url(address);
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0)
        return false;
    const QString host = url.host();
    if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")))
        return false;
    return !QHostAddress(host).isLoopback();
}
} // namespace

bool token_sent_in_clear(const QString &server_url, const QString &auth_token)
{
    return !auth_token.isEmpty() && readable_on_the_way(server_url);
}

bool credentials_sent_in_clear(const UploadDestination &destination)
{
    if (!readable_on_the_way(destination.request_url))
        return false;
    const QUrl url(destination.request_url);
    if (!url.userInfo().isEmpty() || !destination.request_url_secret.isEmpty())
        return true;
    for (const DestinationFields *fields : {&destination.parameters, &destination.headers, &destination.arguments}) {
        for (const DestinationField &field : *fields) {
            if (!field.secret_key.isEmpty() || (is_secret_name(field.name) && !field.value.isEmpty()))
                return true;
        }
    }
    return false;
}
