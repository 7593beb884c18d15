#include "app/source_lookup.h"

#include "compression/ffmpeg_locator.h"
#include "compression/ffmpeg_output.h"
#include "compression/source_probe.h"

namespace {
// A file on a stalled share must not leave the question open for long.
constexpr int probe_timeout_ms = 15 * 1000;
} // namespace

SourceLookup::SourceLookup(const QString &path, QObject *parent)
    : QThread(parent), path(path), stamp(FileStamp::of(path))
{}

void SourceLookup::run()
{
    const QString ffmpeg = find_ffmpeg();
    if (ffmpeg.isEmpty() || is_cancelled)
        return;
    found = probe_source(ffprobe_path_for(ffmpeg), path, probe_timeout_ms, is_cancelled);
}
