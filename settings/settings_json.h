#pragma once

#include "settings/settings_record.h"

#include <QByteArray>
#include <QString>

// The settings file: ".video_compressor_settings.json" in the home directory.
QString settings_file_path();

// The file's exact layout: a two-space indented object, entries in record order,
// pure ASCII (\uXXXX escapes, surrogate pairs past the basic plane), `newline`
// between lines and none after the closing brace.
QByteArray serialize_settings(const SettingsRecord &record, const QByteArray &newline);

// The platform's text line ending.
QByteArray native_newline();

// Every string entry of a top-level JSON object, in document order. Anything else (invalid JSON or
// UTF-8, an array, a number) gives an empty record; entries whose values are not
// strings are left out.
SettingsRecord parse_settings(const QByteArray &content);

// Reads the file at `path`; a missing or unreadable file gives an empty record. With
// `problem` (the start-up read), a file that is there but unreadable (not a regular file,
// too large, not a JSON object) is first moved to "{path}.bad", and `problem` gets the
// log's sentence, so the next save cannot overwrite the only copy.
SettingsRecord read_settings_file(const QString &path, QString *problem = nullptr);

// Replaces the file at `path` atomically: the old content stays until the new one
// is complete. The file is left readable and writable by its owner only. Returns an
// empty string on success, else the failure's description.
QString write_settings_file(const QString &path, const SettingsRecord &record);
