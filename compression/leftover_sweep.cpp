#include "compression/leftover_sweep.h"

#include "compression/output_files.h"
#include "compression/output_record.h"

#include <QDir>
#include <QStringList>

LeftoverSweep sweep_leftovers(const QString &record_path)
{
    LeftoverSweep swept;
    QStringList pending;
    const QVector<OutputRecordEntry> entries = read_output_record(record_path);
    for (const OutputRecordEntry &entry : entries) {
        if (!entry.pending)
            continue;
        swept.outputs += remove_stale_temporary_outputs(entry.output);
        // One a live process still writes (a command-line run beside the window) stays
        // pending, so its leftovers are still found if that process is killed.
        if (!has_temporary_outputs(entry.output))
            pending.append(entry.output);
    }
    forget_pending_outputs(record_path, pending);
    swept.work_folders = remove_stale_work_folders(QDir::tempPath());
    return swept;
}
