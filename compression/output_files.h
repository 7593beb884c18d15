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
// tidying up (killed, a power cut), and their locks: in the same folder, for the same
// name, whatever their age, once the process that held the lock is gone. One without a
// lock (its encode died before FFmpeg started) goes once older than `lockless_min_age_s`
// as a live encode takes its lock only then. Returns how many outputs it removed.
int remove_stale_temporary_outputs(const QString &output_path, qint64 lockless_min_age_s = 3600);
// True while any temporary output for `output_path`, or a lock of one, is there.
bool has_temporary_outputs(const QString &output_path);

// The lock an encode's work folder ("vantor-work-*" in the temporary folder) holds
// inside itself while its process lives.
QString work_folder_lock_path(const QString &work_folder);
// Removes the work folders in `parent` whose process is gone, by the same rule as above.
// Returns how many it removed.
int remove_stale_work_folders(const QString &parent, qint64 lockless_min_age_s = 3600);

// Moves `from` over `to`, replacing a file already there in one step. Returns an
// empty string on success, else the failure's description.
QString replace_file(const QString &from, const QString &to);
