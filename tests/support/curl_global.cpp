// libcurl's global set-up must happen before any other thread exists; a static
// object in the test executable runs it before main.
#include <curl/curl.h>

namespace {
[[maybe_unused]] const CURLcode curl_global = curl_global_init(CURL_GLOBAL_DEFAULT);
} // namespace
