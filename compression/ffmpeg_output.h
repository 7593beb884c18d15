#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Readers for what ffprobe and FFmpeg print. Each absorbs bad input.

// HH:MM:SS.ss -> seconds; 0 when the text is not such a time. Fields past the third are ignored.
double time_to_seconds(const QString &time_str);

// ffprobe's duration output -> seconds; 0 for empty, N/A, non-numbers, NaN, infinities
// and negatives, all of which mean the duration could not be determined.
double parse_duration(const QString &probe_output);

// PQ or HLG: pictures that need tone mapping to look right in SDR.
bool is_hdr_transfer(const QString &color_transfer);

// The time text after the first "time=" of a progress line, up to the next white space.
// Empty optional when the line has no "time=" or nothing but white space follows it.
std::optional<QString> progress_time_text(const QString &line);

// FFmpeg's speed= field of a progress line ("speed=2.5x" -> 2.5): seconds of video
// encoded per second. Negative when the line has none or it is not a positive number.
double progress_speed(const QString &line);

// A line of FFmpeg's periodic statistics, as opposed to its own messages.
bool is_progress_line(const QString &line);

// A message that names why FFmpeg failed ("No space left on device", "Permission denied",
// "Error opening output files"), as opposed to its statistics and closing words.
bool is_reason_line(const QString &line);

// FFmpeg's messages to show for a failed encode, at most `limit`: the reason lines first, in
// their order, then the latest of the last lines that are not among them; each on one line.
QStringList pick_reason_lines(const QStringList &reasons, const QStringList &last_lines, int limit);

// The ffprobe program that belongs to an FFmpeg program path: "ffmpeg" replaced by
// "ffprobe" in its file name.
QString ffprobe_path_for(const QString &ffmpeg_path);
