#include "app/source_lookup.h"

#include "compression/ffmpeg_locator.h"
#include "compression/ffmpeg_output.h"
#include "compression/source_probe.h"

#include <QFileInfo>

namespace {
// A file on a stalled share must not leave the question open for long.
constexpr int probe_timeout_ms = 15 * 1000;
} // namespace

SourceLookup::SourceLookup(const QString &path, QObject *parent) : QThread(parent), path(path)
{
    // Taken first: a change while ffprobe reads the file shows in still_holds().
    const QFileInfo info(path);
    size_ = info.size();
    modified_ = info.lastModified();
}

bool SourceLookup::still_holds() const
{
    const QFileInfo info(path);
    return info.isFile() && info.size() == size_ && info.lastModified() == modified_;
}

void SourceLookup::run()
{
    const QString ffmpeg = find_ffmpeg();
    if (ffmpeg.isEmpty() || is_cancelled)
        return;
    found = probe_source(ffprobe_path_for(ffmpeg), path, probe_timeout_ms, is_cancelled);
}
