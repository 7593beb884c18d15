#pragma once

#include <QtGlobal>

#include <curl/curl.h>

// How one attempt ended, as far as trying again goes.
struct AttemptEnd {
    int status_code = 0;          // the final answer's status; 0 when none arrived
    CURLcode result = CURLE_OK;   // libcurl's result for the transfer
    bool whole_body_sent = false; // every byte of the body left for the server
};

// May the request be sent again without the risk of storing the file twice? Only
// while the server cannot have acted on it: before the whole body left (a connection
// that failed, broke or stalled; 408, 502, 504), or when its answer says it did
// nothing (429, 503).
bool may_retry(const AttemptEnd &end);

// The wait before attempt `next` (2 for the first retry): 1, 2, 4, 8... units.
qint64 retry_backoff_ms(int next, int unit_ms);
