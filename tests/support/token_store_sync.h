#pragma once

#include "settings/token_store.h"

// Blocking forms of the store's calls, for tests only: each waits in a local event
// loop that ignores user input, for at most `timeout_ms`; a job still running then
// goes on and deletes itself when done. The app itself never waits like this.
namespace token_store {

ReadResult read_token(int timeout_ms = 2000);
QString write_token(const QString &token, int timeout_ms = 10000);

} // namespace token_store
