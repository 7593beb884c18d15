// The line splitter: a child's output cut anywhere gives the same lines as the same bytes
// in one piece, and no line holds a line break.
//
// Input: a first line of chunk lengths ("3 0 12", cycled; none means one byte per chunk)
// and an optional "*N" that repeats the stream N times (up to 128), so a few bytes of input
// can make lines far longer than one read; then the stream itself.

#include "compression/line_splitter.h"
#include "fuzz_support.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace {
// Lines longer than this many UTF-16 units would break the reader's memory bound.
// Each byte decodes to at most one unit, so a bound in bytes is also one in units.
const std::optional<int> max_line_units = LineSplitter::max_line_bytes;

void check_line(const QString &line)
{
    FUZZ_CHECK(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')));
    if (max_line_units)
        FUZZ_CHECK(line.size() <= *max_line_units);
}

QStringList split_whole(const QByteArray &stream)
{
    LineSplitter splitter;
    return splitter.feed(stream) + splitter.finish();
}

QStringList split_in_chunks(const QByteArray &stream, const QList<int> &lengths)
{
    LineSplitter splitter;
    QStringList lines;
    // After one round of nothing but empty chunks, the rest goes at once so the loop ends.
    const bool all_empty = std::all_of(lengths.begin(), lengths.end(), [](int length) { return length == 0; });
    int at = 0;
    for (int i = 0; at < stream.size(); ++i) {
        const bool stuck = all_empty && i >= lengths.size();
        const QByteArray chunk = stuck ? stream.mid(at) : stream.mid(at, lengths.at(i % lengths.size()));
        lines += splitter.feed(chunk);
        at += chunk.size();
    }
    return lines + splitter.finish();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFields fields = split_first_line(fuzz_bytes(data, size));
    QList<int> lengths;
    int repeat = 1;
    const QList<QByteArray> words = fields.first.split(' ');
    for (const QByteArray &word : words) {
        bool ok = false;
        if (word.startsWith('*')) {
            const int n = word.mid(1).toInt(&ok);
            if (ok && n >= 1 && n <= 128)
                repeat = n;
        } else {
            const int n = word.toInt(&ok);
            if (ok && n >= 0 && n <= 1 << 20)
                lengths.append(n);
        }
    }
    if (lengths.isEmpty())
        lengths.append(1);
    const QByteArray stream = fields.rest.repeated(repeat);

    const QStringList whole = split_whole(stream);
    for (const QString &line : whole)
        check_line(line);
    FUZZ_CHECK(split_in_chunks(stream, lengths) == whole);
    return 0;
}
