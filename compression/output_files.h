#pragma once

#include <QString>

// Creates a new, empty file beside `output_path` for the encode to write to until it
// has succeeded: hidden, made exclusively (never one that exists), and with the same
// suffix, because FFmpeg picks the container by it. Returns its path, or an empty
// string with the reason in `error`.
// "/v/clip_compressed_10x.mp4" -> "/v/.clip_compressed_10x.1a2b3c4d.mp4"
QString create_temporary_output(const QString &output_path, QString *error);

// The lock file a running encode holds beside its temporary output, so that no other
// run takes the output for one left behind.
QString temporary_output_lock_path(const QString &temporary_path);

// Removes the temporary outputs for `output_path` that an encode ended without
// tidying up (killed, a power cut): in the same folder, for the same name, last
// written more than `min_age_s` ago, and with no running process holding their lock.
// Returns how many it removed.
int remove_stale_temporary_outputs(const QString &output_path, qint64 min_age_s = 3600);

// Moves `from` over `to`, replacing a file already there in one step. Returns an
// empty string on success, else the failure's description.
QString replace_file(const QString &from, const QString &to);
