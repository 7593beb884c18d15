#pragma once

#include <QString>

// A name beside `output_path` for the encode to write to until it has succeeded: hidden,
// unique, and with the same suffix, because FFmpeg picks the container by it.
// "/v/clip_compressed_10x.mp4" -> "/v/.clip_compressed_10x.1a2b3c4d.mp4"
QString temporary_output_path(const QString &output_path);

// Moves `from` over `to`, replacing a file already there in one step. Returns an
// empty string on success, else the failure's description.
QString replace_file(const QString &from, const QString &to);
