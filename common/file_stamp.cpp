#include "common/file_stamp.h"

#include <QFileInfo>

FileStamp FileStamp::of(const QString &path)
{
    const QFileInfo info(path);
    FileStamp stamp;
    stamp.exists = info.isFile();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
        // A file put in its place by a rename keeps its own modification time, not this one.
        stamp.changed = info.metadataChangeTime();
    }
    return stamp;
}
