// The text of an error reply that is an HTML page: its title, else its body's text.
// Whatever the page, the text is plain (white space collapsed), whole code points,
// at most 200 of them, and found in one pass (libFuzzer's -timeout catches a slow one).
//
// Input: the Content-Type header's value, a line break, then the body.

#include "common/one_line.h"
#include "fuzz_support.h"
#include "upload/upload_texts.h"

#include <QVector>

#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFields fields = split_first_line(fuzz_bytes(data, size));

    const QString text = reply_error_text(fields.rest, fields.first);
    FUZZ_CHECK(text.toUcs4().size() <= 200);
    FUZZ_CHECK(!has_lone_surrogate(text));

    // Decoded as the reply is, so invalid bytes become the same replacement characters.
    const QString page = response_excerpt(fields.rest, "utf-8", std::numeric_limits<int>::max());
    const QString visible = html_visible_text(page);
    FUZZ_CHECK(visible == visible.simplified());
    FUZZ_CHECK(!has_lone_surrogate(visible));
    if (fields.first.trimmed().toLower() == "text/html; charset=utf-8") {
        // Kept to one line as every outside text is: a control character (such as one from
        // an entity) turns into U+FFFD.
        FUZZ_CHECK(text == one_line(QString::fromStdU32String(visible.toStdU32String().substr(0, 200))));
    }
    return 0;
}
