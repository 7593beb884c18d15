// The saved queue's reader: whatever the file holds, it either yields items whose
// fields are in range or refuses the whole file, and what it yields writes back to
// the same items.

#include "app/queue_file.h"
#include "fuzz_support.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QVector<QueueItem> items;
    QString problem;
    if (!parse_queue(fuzz_bytes(data, size), &items, &problem)) {
        FUZZ_CHECK(items.isEmpty());
        FUZZ_CHECK(!problem.isEmpty());
        return 0;
    }
    for (const QueueItem &item : qAsConst(items)) {
        FUZZ_CHECK(!item.input_path.isEmpty() && !item.output_path.isEmpty());
        FUZZ_CHECK(item.size_bytes >= 0);
        FUZZ_CHECK(std::isfinite(item.ratio) && item.ratio >= 0);
        FUZZ_CHECK(item.percent == 0);
    }
    QVector<QueueItem> again;
    FUZZ_CHECK(parse_queue(serialize_queue(items), &again, &problem));
    FUZZ_CHECK(again.size() == items.size());
    for (int i = 0; i < items.size(); ++i) {
        const QueueItem &a = items.at(i), &b = again.at(i);
        FUZZ_CHECK(a.input_path == b.input_path && a.output_path == b.output_path);
        FUZZ_CHECK(a.size_bytes == b.size_bytes && a.state == b.state && a.ratio == b.ratio);
        FUZZ_CHECK(a.compressed == b.compressed && a.link == b.link && a.reason == b.reason);
    }
    return 0;
}
