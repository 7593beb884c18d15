#pragma once

#include <QByteArray>
#include <QString>

enum class FileAccess {
    Default,   // a new file gets the usual mode; an existing one keeps its own
    OwnerOnly, // 0600 before the first byte lands, and an existing file is tightened first
};

// Replaces `path` with `content` in one step, creating its folder if needed: on any failure
// (a full disk included) the previous file stays as it was. Returns "" or the reason.
QString write_file_atomically(const QString &path, const QByteArray &content, FileAccess access);
