#pragma once

#include "upload/upload_destination.h"

#include <QString>

// True when `auth_token` is set and `server_url` is plain http:// to a host other
// than this machine's loopback, where anyone on the way can read the token.
bool token_sent_in_clear(const QString &server_url, const QString &auth_token);

// The same for a custom destination: true when its address is plain http:// beyond
// loopback and it sends a credential, that is a user or password in the address, a
// value kept in the credential store, or a field whose name says it is one.
bool credentials_sent_in_clear(const UploadDestination &destination);
