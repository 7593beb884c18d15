#pragma once

#include <QString>

// The queue's own choices, in "{AppConfigLocation}/queue_options.json" beside (never in)
// the settings file: {"version": 1, "upload_each": true}. Keys it does not know are kept.
QString queue_options_path();

// False when the file is missing or unreadable; an unreadable one is set aside as
// "{path}.bad" and `problem`, when given, gets the log's sentence.
bool read_upload_each(const QString &path, QString *problem = nullptr);
// Empty on success, else why not.
QString write_upload_each(const QString &path, bool upload_each);
