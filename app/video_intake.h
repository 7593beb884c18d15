#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What a drop, a file dialog or the command line brings in, as videos to queue.
struct Intake {
    QStringList videos; // in the order given; a folder's in name order
    int skipped = 0;    // files that are not videos (or are gone), for one log line
};

// Expands `paths`: a file stays itself; a folder gives the files directly in it (not
// those of its subfolders, nor hidden ones), in name order as a file manager sorts
// them. Only videos are kept. `ffprobe` gives the ffprobe program, asked for only when
// a file's type does not settle it.
Intake expand_intake(const QStringList &paths, const std::function<QString()> &ffprobe);

// A video is a regular file that the MIME database calls video/*, or one in which
// ffprobe finds a video stream that is neither a cover picture nor a still image.
// Images are never probed: ffprobe reads a JPEG as a one-frame video.
bool is_video_file(const QString &path, const std::function<QString()> &ffprobe);

// What ffprobe's JSON (-show_entries format=format_name:stream=codec_type with the
// attached_pic disposition) says: true when it lists a moving video stream.
bool probe_shows_video(const QByteArray &json);
