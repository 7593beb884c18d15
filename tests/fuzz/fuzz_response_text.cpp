// The server reply shown after a failed upload: the charset taken from the Content-Type
// header, and the excerpt of the body decoded in it.
//
// Input: the Content-Type header's value, a line break, then the body.

#include "fuzz_support.h"
#include "upload/upload_texts.h"

#include <QVector>

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFields fields = split_first_line(fuzz_bytes(data, size));

    const QByteArray charset = charset_of(fields.first);
    FUZZ_CHECK(fields.first.contains(charset));
    FUZZ_CHECK(!charset.contains(';'));

    const QString excerpt = response_excerpt(fields.rest, charset);
    const QString whole = response_excerpt(fields.rest, charset, std::numeric_limits<int>::max());
    FUZZ_CHECK(whole.startsWith(excerpt));
    FUZZ_CHECK(excerpt.toUcs4().size() == qMin(200, whole.toUcs4().size()));
    // The cut falls between code points, never inside a surrogate pair.
    FUZZ_CHECK(!has_lone_surrogate(excerpt));
    return 0;
}
