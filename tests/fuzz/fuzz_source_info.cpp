// The reader of ffprobe's JSON answers about a source. Whatever the bytes, every field
// must come out usable as it is: finite, in range, and consistent with its neighbours.

#include "compression/source_info.h"
#include "fuzz_support.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json = fuzz_bytes(data, size);

    const SourceInfo info = SourceInfo::from_probe_json(json);
    FUZZ_CHECK(std::isfinite(info.duration) && info.duration >= 0.0);
    FUZZ_CHECK(std::isfinite(info.start_time));
    FUZZ_CHECK((info.width == 0) == (info.height == 0));
    FUZZ_CHECK(info.width >= 0 && info.width <= 65536 && info.height >= 0 && info.height <= 65536);
    FUZZ_CHECK(info.rotation == 0 || info.rotation == 90 || info.rotation == 180 || info.rotation == 270);
    FUZZ_CHECK(qint64(info.display_width()) * info.display_height() == qint64(info.width) * info.height);
    FUZZ_CHECK((info.fps_num > 0 && info.fps_den > 0) || (info.fps_num == 0 && info.fps_den == 0));
    FUZZ_CHECK(std::isfinite(info.fps()) && info.fps() >= 0.0);
    FUZZ_CHECK(info.video_bitrate >= 0 && info.bitrate >= 0 && info.size >= 0);

    const double end = SourceInfo::end_from_packets_json(json, info.start_time);
    FUZZ_CHECK(std::isfinite(end) && end >= 0.0);
    return 0;
}
