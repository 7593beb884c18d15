#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QString>

// The proxy to give libcurl for `server_url`, from the system's settings (what users
// set on Windows and macOS, which libcurl does not read). Empty when the environment
// names a proxy for the address's scheme, since libcurl reads http_proxy, https_proxy
// and all_proxy itself, and empty when the system names none. no_proxy is libcurl's
// to apply, to this proxy too.
QByteArray system_proxy_for(const QString &server_url);

// A Qt proxy as a libcurl proxy address ("http://host:port", "socks5h://..."), with
// its credentials; empty for a direct connection or a kind libcurl cannot use.
QByteArray curl_proxy_address(const QNetworkProxy &proxy);
