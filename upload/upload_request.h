#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtGlobal>

// The request line and headers of the upload POST, up to and including the blank
// line. The body's Authorization is the bearer token when one is set, else Basic
// credentials from the address's user-info, else none.
QByteArray upload_request_head(const QUrl &url, const QByteArray &content_type, qint64 content_length,
                               const QString &auth_token);

// 80 for http, 443 for https.
int default_port(const QUrl &url);

// A token that could end a header line early (CR, LF or another control character).
bool is_valid_token(const QString &auth_token);
