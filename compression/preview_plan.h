#pragma once

#include "compression/fit_planner.h"
#include "compression/source_info.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// Planning a preview and a quality measurement: pure arithmetic on what the probe found.

// The part of the source a preview encodes: a few short pieces spread over the part the encode
// would keep, so that the sample's rate stands for all its scenes, not one.
struct PreviewSample {
    QVector<double> starts; // seconds from the source's start, one per piece
    double piece = 0.0;     // each piece's length, seconds
    bool whole = false;     // the whole kept part: a short one is encoded as it is
    double length() const { return piece * static_cast<double>(starts.size()); }
};

// Kept parts shorter than this are previewed whole.
constexpr double preview_whole_below = 20.0;
constexpr double preview_min_length = 5.0;
constexpr double preview_max_length = 10.0;
constexpr int preview_pieces = 5;
// How far a piece may move to start at a keyframe.
constexpr double preview_snap_reach = 5.0;

// A sample of the part `keep` keeps of a video of `duration` seconds (all of it without a
// trim): a thirtieth of its length, 5 to 10 s, in preview_pieces pieces, each from the middle of
// its own equal share. Empty when the duration or the range is unusable.
PreviewSample preview_sample(double duration, const FitTrim &keep = {});

// Each piece moved to start at the source's keyframe (seconds) nearest its start, within
// preview_snap_reach and its share of the kept part: a seek decodes from the keyframe before,
// so a start just before one would decode a whole group of pictures for nothing. A piece
// without such a keyframe stays.
PreviewSample snap_to_keyframes(const PreviewSample &sample, const QVector<double> &keyframes, double duration,
                                const FitTrim &keep = {});

// What ffprobe found in a coded file: its picture, and its video packets, keyframes apart.
struct SampleCoding {
    int width = 0;
    int height = 0;
    double fps = 0.0;
    double duration = 0.0;     // the container's, seconds; 0 when not listed
    QVector<double> keyframes; // the keyframes' times, seconds, when listed
    qint64 key_bytes = 0;
    int key_frames = 0;
    qint64 other_bytes = 0;
    int other_frames = 0;
};
// ffprobe's compact listing ("packet|pts_time=..|size=..|flags=K_",
// "stream|width=..|height=..|r_frame_rate=a/b", "format|duration=..").
SampleCoding sample_coding_from_probe(const QByteArray &compact);

// What a whole encode of `length` seconds at `fps` would come to, from the sample's frames:
// its keyframes as often as a group of `gop_frames` frames brings one (every piece of the sample
// starts with one, far more often), its other frames for the rest, the audio at its rate, and
// the container's tables. 0 when there is nothing to go by.
qint64 predicted_full_bytes(const SampleCoding &coded, double length, double fps, int gop_frames, int audio_bitrate);

// How far the prediction may be off, in percent: a whole video only by the container, a sample
// the more the less of the video it saw (its rate varies with the scenes it missed).
int prediction_spread_percent(const PreviewSample &sample, double length);

// The time the whole encode would take, from the sample's encode time.
double predicted_full_seconds(double sample_seconds, const PreviewSample &sample, double length);

// The word for an SSIM figure, from a fixed table.
QString ssim_word(double ssim);

// The reference picture for a result of `width` x `height` at `fps`: the source at the result's
// frame rate, scaled to fit the frame and padded as the encode does, in the result's pixel format.
QString quality_reference_filter(int width, int height, double fps);

// Where the quality of a whole result is sampled: up to `count` of the source's `keyframes`
// (seconds), spread evenly over them, so that each sample decodes from its own keyframe only.
// Keyframes whose stretch of `stretch` seconds would show one of the result's own keyframes
// (`avoid`) are left out while others remain: those frames are coded better than the rest.
QVector<double> quality_sample_times(const QVector<double> &keyframes, int count, const QVector<double> &avoid = {},
                                     double stretch = 0.0);
// One sample a second, at most this many: the measurement costs little beside the encode.
constexpr int quality_max_samples = 12;

// ffmpeg's ssim filter's summary ("... All:0.953 (13.3)") -> the figure; negative when absent.
double ssim_from_log(const QString &line);
// ffmpeg's psnr filter's summary ("... average:34.51 min:...") -> dB; negative when absent, and
// 100 for "inf" (identical pictures).
double psnr_from_log(const QString &line);
