#include "upload/upload_proxy.h"

#include <QNetworkProxyFactory>
#include <QUrl>

namespace {
bool environment_names_proxy(const QString &scheme)
{
    // The names libcurl reads; it ignores HTTP_PROXY, which a CGI server derives
    // from a request's "Proxy:" header.
    QByteArrayList names{"all_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"};
    if (scheme == QLatin1String("https"))
        names << "https_proxy"
              << "HTTPS_PROXY";
    else
        names << "http_proxy";
    for (const QByteArray &name : qAsConst(names)) {
        if (!qEnvironmentVariableIsEmpty(name.constData()))
            return true;
    }
    return false;
}
} // namespace

QByteArray system_proxy_for(const QString &server_url)
{
    const QUrl url(server_url);
    if (environment_names_proxy(url.scheme().toLower()))
        return QByteArray();
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    return proxies.isEmpty() ? QByteArray() : curl_proxy_address(proxies.first());
}

QByteArray curl_proxy_address(const QNetworkProxy &proxy)
{
    QUrl address;
    switch (proxy.type()) {
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        address.setScheme(QStringLiteral("http"));
        break;
    case QNetworkProxy::Socks5Proxy:
        // Names are resolved by the proxy, as Qt does.
        address.setScheme(QStringLiteral("socks5h"));
        break;
    default:
        return QByteArray();
    }
    if (proxy.hostName().isEmpty())
        return QByteArray();
    address.setHost(proxy.hostName());
    address.setPort(proxy.port());
    address.setUserName(proxy.user());
    address.setPassword(proxy.password());
    return address.toEncoded();
}
