#pragma once

#include <QDateTime>
#include <QString>

// What a file was when something about it was learnt (a probe of it): a later stamp that
// differs says the file changed since, and what was learnt no longer holds.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QDateTime changed;

    static FileStamp of(const QString &path);
    bool operator==(const FileStamp &other) const
    {
        return exists == other.exists && size == other.size && modified == other.modified && changed == other.changed;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};
