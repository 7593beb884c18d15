#include "upload/retry_policy.h"

#include <algorithm>

bool may_retry(const AttemptEnd &end)
{
    switch (end.status_code) {
    case 429:
    case 503:
        return true;
    case 408:
    case 502:
    case 504:
        // A gateway that gave up may still be storing what reached the origin.
        return !end.whole_body_sent;
    default:
        break;
    }
    // Any other answer is the server's word on this request.
    if (end.status_code != 0)
        return false;
    switch (end.result) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
        return !end.whole_body_sent;
    default:
        return false;
    }
}

qint64 retry_backoff_ms(int next, int unit_ms)
{
    const int doublings = std::clamp(next - 2, 0, 30);
    return qint64(std::max(1, unit_ms)) << doublings;
}
