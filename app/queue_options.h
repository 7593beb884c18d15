#pragma once

#include <QString>

// The queue's own choices, in "{AppConfigLocation}/queue_options.json" beside (never in)
// the settings file: {"version": 1, "upload_each": true}. Keys it does not know are kept.
QString queue_options_path();

// False when the file is missing or unreadable.
bool read_upload_each(const QString &path);
// Empty on success, else why not.
QString write_upload_each(const QString &path, bool upload_each);
