#pragma once

#include "compression/fit_planner.h"
#include "compression/source_info.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// Planning a preview and a quality measurement: pure arithmetic on what the probe found.

// The part of the source a preview encodes.
struct PreviewSample {
    double start = 0.0;  // seconds from the source's start
    double length = 0.0; // seconds
    bool whole = false;  // the whole video: a short one is encoded as it is
};

// Videos shorter than this are previewed whole.
constexpr double preview_whole_below = 20.0;
constexpr double preview_min_length = 5.0;
constexpr double preview_max_length = 10.0;

// A sample from the middle of a video of `duration` seconds: a thirtieth of it, 5 to 10 s.
PreviewSample preview_sample(double duration);

// The sample moved to start at the source's keyframe (seconds) nearest its start, within a sample's
// length, and kept inside `duration`: a seek decodes from the keyframe before, so a start just
// before one would decode a whole group of pictures for nothing. Unchanged without such a keyframe.
PreviewSample snap_to_keyframe(const PreviewSample &sample, const QVector<double> &keyframes, double duration);

// What the whole video would come to, from a sample of `sample_bytes` that held `sample.length`
// seconds: the streams' rate over the whole length, the container's tables counted apart as they
// grow with the frame count, not the time. `fps` is the output's frame rate.
qint64 predicted_full_bytes(qint64 sample_bytes, const PreviewSample &sample, double duration, double fps,
                            bool has_audio);

// How far the prediction may be off, in percent: a whole video only by the container, a sample
// the more the less of the video it saw (its rate varies with the scenes it missed).
int prediction_spread_percent(const PreviewSample &sample, double duration);

// The time the whole encode would take, from the sample's encode time.
double predicted_full_seconds(double sample_seconds, const PreviewSample &sample, double duration);

// The word for an SSIM figure, from a fixed table.
QString ssim_word(double ssim);

// The reference picture for a result of `width` x `height` at `fps`: the source at the result's
// frame rate, scaled to fit the frame and padded as the encode does, in the result's pixel format.
QString quality_reference_filter(int width, int height, double fps);

// Where the quality of a whole result is sampled: up to `count` of the source's `keyframes`
// (seconds), spread evenly over them, so that each sample decodes from its own keyframe only.
QVector<double> quality_sample_times(const QVector<double> &keyframes, int count);
// One sample a second, at most this many: the measurement costs little beside the encode.
constexpr int quality_max_samples = 24;

// The keyframes' times in ffprobe's compact packet listing (lines "pts_time,flags").
QVector<double> keyframes_from_packets(const QByteArray &csv);

// ffmpeg's ssim filter's summary ("... All:0.953 (13.3)") -> the figure; negative when absent.
double ssim_from_log(const QString &line);
// ffmpeg's psnr filter's summary ("... average:34.51 min:...") -> dB; negative when absent, and
// 100 for "inf" (identical pictures).
double psnr_from_log(const QString &line);
