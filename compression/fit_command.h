#pragma once

#include "compression/fit_planner.h"
#include "compression/presets.h"

#include <QString>
#include <QStringList>

// The two FFmpeg runs of an encode that must fit under a size: the first pass only
// analyses (x264's statistics to `passlog_prefix`, nothing muxed), the second writes
// the file at `video_bitrate` using them.
enum class FitPass { Analyse, Encode };

// The rate buffer (-bufsize) holds this many seconds at the pass's bitrate.
constexpr double fit_buffer_seconds = 2.0;

// The -vf chain: the frame rate first, so dropped frames are never scaled, then the
// plan's size, denoise (second pass only) and 8-bit 4:2:0. HDR is tone-mapped as for the
// levels (see hdr_to_sdr_filter()). In the first pass `analysis_luma_curve`
// (tone_map_luma_expression()) stands in for the tone-mapping of an HDR source.
QString fit_video_filter(const FitPlan &plan, DynamicRange range, FitPass pass, const QString &tone_map_lut = QString(),
                         const QString &analysis_luma_curve = QString());

QStringList build_fit_command(const QString &ffmpeg_path, const QString &input_path, const QString &output_path,
                              const FitPlan &plan, int video_bitrate, FitPass pass, const QString &passlog_prefix,
                              DynamicRange range = DynamicRange::Sdr, const QString &tone_map_lut = QString(),
                              const QString &analysis_luma_curve = QString());

// Keeps only `trim` of the input: its start and length as input options just before the
// first "-i", where FFmpeg seeks exactly (decoding from the keyframe before, dropping what
// precedes the start) and output times begin at 0. Nothing is added without a trim.
void add_trim(QStringList &command, const FitTrim &trim, double duration);

// The source as it is, its first video and audio streams copied into an MP4.
QStringList build_copy_command(const QString &ffmpeg_path, const QString &input_path, const QString &output_path);
