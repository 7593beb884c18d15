#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// What a drop, a file dialog or the command line brings in, as videos to queue.
struct Intake {
    QStringList videos;        // in the order given; a folder's in name order
    int skipped = 0;           // files that are not videos (or are gone), for one log line
    QStringList empty_folders; // folders given that held no video
};

// Expands `paths`: a file stays itself; a folder gives the files directly in it (not
// those of its subfolders, nor hidden ones), in name order as a file manager sorts
// them. Only videos are kept. `ffprobe` gives the ffprobe program, asked for only when
// a file's type does not settle it.
// A set `cancelled` ends the work between two files, with what was found so far.
Intake expand_intake(const QStringList &paths, const std::function<QString()> &ffprobe,
                     const std::atomic<bool> *cancelled = nullptr);

// True when every path is a loose file (no folder) whose kind its first bytes tell, so
// that expanding them reads a few bytes each and starts no probe.
bool intake_is_quick(const QStringList &paths);

enum class ContentKind { Video, NotVideo, Unknown };
// What a file's first bytes say, by the MIME database's content rules (its name aside:
// a text file named notes.mp4 is text): a video, something else (text, an image, a
// document), or nothing known, which only a probe can settle. Not a regular file (a
// pipe, a device, a folder) is NotVideo, and is never opened.
ContentKind video_content_kind(const QString &path);

// A video is a regular file whose content the MIME database takes for video/*, or one
// in which ffprobe finds a video stream that is neither a cover picture nor a still
// image. Only files of unknown content are probed (or whose name says video while the
// content names another kind, as Ogg does): never text or images, and ffprobe reads a
// JPEG as a one-frame video.
bool is_video_file(const QString &path, const std::function<QString()> &ffprobe);

// What ffprobe's JSON (-show_entries format=format_name:stream=codec_type with the
// attached_pic disposition) says: true when it lists a moving video stream.
bool probe_shows_video(const QByteArray &json);
