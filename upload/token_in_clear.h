#pragma once

#include <QString>

// True when `auth_token` is set and `server_url` is plain http:// to a host other
// than this machine's loopback, where anyone on the way can read the token.
bool token_sent_in_clear(const QString &server_url, const QString &auth_token);
