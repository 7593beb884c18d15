#pragma once

#include <QString>

#include <optional>

// Readers for what ffprobe and FFmpeg print. Each absorbs bad input.

// HH:MM:SS.ss -> seconds; 0 when the text is not such a time. Fields past the third are ignored.
double time_to_seconds(const QString &time_str);

// ffprobe's duration output -> seconds; 0 for empty, N/A, non-numbers, NaN, infinities
// and negatives, all of which mean the duration could not be determined.
double parse_duration(const QString &probe_output);

// The time text after the first "time=" of a progress line, up to the next white space.
// Empty optional when the line has no "time=" or nothing but white space follows it.
std::optional<QString> progress_time_text(const QString &line);

// The ffprobe program that belongs to an FFmpeg program path.
QString ffprobe_path_for(const QString &ffmpeg_path);
