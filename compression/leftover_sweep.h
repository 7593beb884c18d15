#pragma once

#include <QString>

// What a start's sweep removed, for one log line.
struct LeftoverSweep {
    int outputs = 0; // hidden temporary outputs (with their locks)
    int work_folders = 0;
};

// Removes what killed encodes left behind, whatever its age, once their process is gone:
// the temporary outputs beside every output the record at `record_path` holds as pending
// (queue items and single files alike), and the work folders in the temporary folder.
// Those entries are then no longer pending, unless something of theirs is left (a live
// process's, or one without a lock that is not yet old). Meant for the start, before any
// encode of this process runs.
LeftoverSweep sweep_leftovers(const QString &record_path);
