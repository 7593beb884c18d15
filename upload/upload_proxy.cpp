#include "upload/upload_proxy.h"

#include <QNetworkProxyFactory>
#include <QUrl>

namespace {
// no_proxy is left out: libcurl applies it to a proxy it is given as well.
bool environment_names_proxy(const QString &scheme)
{
    // The names libcurl reads; it ignores HTTP_PROXY, which a CGI server derives
    // from a request's "Proxy:" header.
    QByteArrayList names{"all_proxy", "ALL_PROXY"};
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

// Where Qt's system proxy is the environment, it answers an https query from
// http_proxy when https_proxy is unset; libcurl, and the convention, go direct then.
bool is_http_proxy_fallback(const QNetworkProxy &proxy)
{
    const QByteArray http_proxy = qgetenv("http_proxy");
    if (http_proxy.isEmpty())
        return false;
    const QUrl named(QString::fromLocal8Bit(http_proxy));
    return proxy.hostName() == named.host() && proxy.port() == named.port(8080);
}
} // namespace

QByteArray system_proxy_for(const QString &server_url)
{
    const QUrl url(server_url);
    const QString scheme = url.scheme().toLower();
    if (environment_names_proxy(scheme))
        return QByteArray();
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    if (proxies.isEmpty() || (scheme == QLatin1String("https") && is_http_proxy_fallback(proxies.first())))
        return QByteArray();
    return curl_proxy_address(proxies.first());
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
