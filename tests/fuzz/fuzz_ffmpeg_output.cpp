// The readers of ffprobe's duration and FFmpeg's progress lines. The input is read as one
// line of either: a number must come out finite (the progress bar divides by it and
// converts to int), and a time text must be a run of non-space after the first "time=".

#include "compression/ffmpeg_output.h"
#include "fuzz_support.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz_bytes(data, size));

    const double duration = parse_duration(text);
    FUZZ_CHECK(std::isfinite(duration) && duration >= 0.0);

    FUZZ_CHECK(std::isfinite(time_to_seconds(text)));
    if (text.count(QLatin1Char(':')) < 2)
        FUZZ_CHECK(time_to_seconds(text) == 0.0);

    const std::optional<QString> time_text = progress_time_text(text);
    const int marker = text.indexOf(QStringLiteral("time="));
    FUZZ_CHECK(time_text.has_value() == (marker >= 0 && !text.mid(marker + 5).trimmed().isEmpty()));
    if (time_text) {
        FUZZ_CHECK(!time_text->isEmpty());
        for (const QChar c : *time_text)
            FUZZ_CHECK(!c.isSpace());
        FUZZ_CHECK(text.indexOf(*time_text, marker + 5) >= 0);
        FUZZ_CHECK(std::isfinite(time_to_seconds(*time_text)));
    }
    return 0;
}
