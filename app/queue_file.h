#pragma once

#include "app/queue_item.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The saved queue: versioned JSON, so a later version can tell what it reads.
// {"version": 1, "items": [{"input": ..., "output": ..., "size": ..., "state": "waiting",
//   "ratio": ..., "compressed": false, "link": ..., "reason": ..., "sent": true,
//   "keep": {"from": 30.0, "to": 90.0}}, ...]}
// ("sent": an upload under way whose whole body has left; "keep": the part to compress, in
// seconds, "to" 0 for the end. Both are left out when unset, and a file without them reads
// as before.)
constexpr int queue_file_version = 1;

// The application name that main() sets, which AppDataLocation and AppConfigLocation
// carry; whoever builds the window in its own process sets it too.
constexpr char queue_app_name[] = "vantor-video-compressor";

// "{AppDataLocation}/queue.json"
QString queue_file_path();

QByteArray serialize_queue(const QVector<QueueItem> &items);
// The items `content` holds; on any fault (not JSON, another version, a field of the
// wrong kind) false with `problem` saying what, and nothing in `items`.
bool parse_queue(const QByteArray &content, QVector<QueueItem> *items, QString *problem);

// Replaces the file in one step, creating its folder. Empty on success, else why not.
QString write_queue_file(const QString &path, const QVector<QueueItem> &items);
// write_queue_file for the running queue: when the write fails and the file left in place
// would offer an item as less far along than it is, that file is removed, so a finished
// video is never offered again; the next save writes it anew.
QString save_queue_file(const QString &path, const QVector<QueueItem> &items);

struct QueueFileRead {
    QVector<QueueItem> items;
    // Set when the file was there but could not be used: it has been moved to
    // "{path}.bad" (when that worked) and this says why, for one log line.
    // A missing version is version 1; a newer one is not read.
    QString problem;
};
// A missing file reads as an empty queue. Never fails.
QueueFileRead read_queue_file(const QString &path);
