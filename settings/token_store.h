#pragma once

#include <QString>

// The bearer token's entry in the platform's credential store, through QtKeychain,
// never with its plain-text fallback. Use from the GUI thread only: QtKeychain binds
// its job executor to the thread of the first job. Each call waits for the store in
// a local event loop that ignores user input, for at most `timeout_ms`; a job still
// running then is left to delete itself, since deleting it would crash later.
namespace token_store {

struct ReadResult {
    bool found = false;
    QString token;
    QString error; // set when the store failed rather than holding no entry
};

ReadResult read_token(int timeout_ms = 2000);

// Stores `token`, or removes the entry when it is empty. Returns an empty string on
// success, else the failure's description.
QString write_token(const QString &token, int timeout_ms = 10000);

QString service_name();

} // namespace token_store
