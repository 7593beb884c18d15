#pragma once

#include <QString>
#include <QStringList>

// Whether the FFmpeg at `ffmpeg_path` has the filters that tone-map HDR to SDR
// (zscale and tonemap). Asked once per program path and remembered for the
// process's life; safe from any thread. False when FFmpeg cannot be asked.
bool ffmpeg_has_tone_mapping(const QString &ffmpeg_path);

// True when FFmpeg's "-filters" listing names every one of `names`.
bool filter_listing_has(const QString &listing, const QStringList &names);
