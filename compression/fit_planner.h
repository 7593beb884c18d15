#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Planning an encode that must come out under a size limit. Pure arithmetic on what
// the probe found; nothing here starts a process or touches a file.

// What the planner needs of the source. Zero means "not known" for every number but
// the duration, which must be known.
struct FitSource {
    double duration = 0.0; // seconds
    int width = 0;         // as displayed, after rotation
    int height = 0;
    double fps = 0.0;
    double video_bitrate = 0.0; // bit/s
    double audio_bitrate = 0.0; // bit/s
    bool has_audio = false;
    qint64 file_size = 0; // bytes
};

struct FitPlan {
    bool possible = false;
    // When not possible: the smallest limit, in bytes, that a plan could meet.
    qint64 minimum_limit_bytes = 0;

    qint64 limit_bytes = 0;     // the user's limit: 1 MB = 1,000,000 bytes
    qint64 target_bytes = 0;    // what the result must stay under: the limit, or the source's size if smaller
    bool source_fits = false;   // the source itself is no larger than the limit
    bool source_capped = false; // the source's own bitrate, not the limit, set the video bitrate
    // The source fits and no encode of it can be planned to: it is delivered as it is, its
    // streams copied. The rest of the plan is then empty.
    bool copy_source = false;

    int width = 0; // even, never larger than the source
    int height = 0;
    double fps = 0.0;      // never above the source's
    int video_bitrate = 0; // bit/s, the two-pass target
    int audio_bitrate = 0; // bit/s; 0 when the source has no audio
    QString x264_preset;
    QString profile;
    QString level;

    qint64 expected_overhead_bytes = 0; // the container's share, from the frame and packet counts
    // Pass 2's -maxrate as a multiple of its bitrate; raised after pass 1 for a source whose
    // detail is uneven (see fit_peak_rate_factor()).
    double peak_rate_factor = 1.5;
};

// 1 MB of a limit, in bytes.
constexpr double fit_bytes_per_mb = 1000000.0;
// A limit of `limit_mb` in bytes (rounded up); 0 for a limit that is not a positive number.
qint64 fit_limit_bytes(double limit_mb);
// Kept free below the limit for the encoder's own error: two-pass x264 lands within
// about 1-2 % of its target on all but the shortest clips.
constexpr double fit_safety_margin = 0.03;
// Short clips give two-pass rate control too few frames to correct itself in (6 % over at
// 3 s, measured): the margin grows to 8 % at 3 s and below, so a retry stays rare.
double fit_margin_for(double duration);
// The least bits per pixel per frame at which a picture size counts as watchable. The
// levels that users accept run at 0.039 (854x480 at 25 fps, 400 kbit/s) to 0.098
// (426x240 at 15 fps, 150 kbit/s); two-pass x264 with B-frames and the high profile
// spends its bits better than their single pass, so 0.04 keeps the larger size only
// while it looks at least as good as the "balanced" level.
constexpr double fit_min_bits_per_pixel = 0.04;
// Below this video bitrate even 426x240 at 15 fps turns to blocks: refuse instead.
constexpr int fit_min_video_bitrate = 25000;
// The smallest mono AAC that still carries speech at 22050 Hz.
constexpr int fit_min_audio_bitrate = 16000;
constexpr int fit_audio_sample_rate = 22050;

// The MP4 container's bytes besides the coded frames: a fixed part plus the sample
// tables, which grow with every video frame and audio packet and, when both streams
// interleave, with every chunk (about one per packet of the rarer stream).
qint64 mp4_overhead_bytes(qint64 video_frames, qint64 audio_packets);

// AAC packets of `seconds` of audio (1024 samples each, plus the encoder's priming).
qint64 aac_packet_count(double seconds);

// Bytes of a file with these streams: both rates as averages, plus the container.
qint64 predicted_size_bytes(double duration, int video_bitrate, int audio_bitrate, double fps);

// The plan for `source` under `limit_mb` megabytes; possible == false with the
// minimum when even the smallest picture cannot fit.
FitPlan plan_fit_under(const FitSource &source, double limit_mb);

// The part of a source to keep, in seconds from its start. `to` at 0 means the end.
struct FitTrim {
    double from = 0.0;
    double to = 0.0;
    bool is_set() const { return from > 0.0 || to > 0.0; }
};

enum class TrimProblem { None, Empty, Outside };
// Empty: To is not after From; Outside: the range starts before 0 or ends after `duration`
// (a hundredth of a second of slack, as probes round). NaN and infinities are Outside.
TrimProblem trim_problem(const FitTrim &trim, double duration);
// Seconds of the range within a source of `duration`; the whole duration without a trim.
double trimmed_duration(const FitTrim &trim, double duration);
// The source as the encode sees it once trimmed: the range's length, and its share of the
// file's bytes (the rates stay).
FitSource trimmed_source(const FitSource &source, const FitTrim &trim);

// The longest part from the start, in whole seconds, that a plan under `limit_mb` fits;
// 0 when not even a second does.
int longest_fitting_seconds(const FitSource &source, double limit_mb);

// The plan for the part `trim` of `whole` under `limit_mb`, and when it is refused, the longest
// part from the trim's start that fits (whole seconds, shorter than the part; 0 when none does).
// The one rule for a refusal, whether said before the encode or by it.
struct FitCheck {
    FitPlan plan;
    int longest_seconds = 0;
};
FitCheck check_fit(const FitSource &whole, const FitTrim &trim, double limit_mb);

// A result that leaves more than this share of its limit unused is redone once.
constexpr double fit_fill_floor = 0.85;
// The pass-2 rate that fills the room a result of `actual_bytes` left under `target_bytes`:
// scaled by target/actual, the margin kept, and never above `ceiling_bps` (the source's own
// video rate, when known). 0 when no redo is due: the result fills at least fit_fill_floor of
// the target, the plan copies or is capped by the source, or the source fits already.
int fill_video_bitrate(const FitPlan &plan, qint64 actual_bytes, double ceiling_bps = 0.0);

// The least and the most pass 2's -maxrate may be, as multiples of its bitrate. The least
// bounds what pass 2 spends where the first pass misjudged a flat source (noise: seven times
// the target without a cap, measured).
constexpr double fit_min_peak_rate_factor = 1.5;
constexpr double fit_max_peak_rate_factor = 4.0;
// The -maxrate factor that lets every stretch of a source take the share of the bits x264's
// second pass will plan for it, beyond what a rate buffer `buffer_frames` long (at the average
// rate) absorbs; read from x264's first-pass statistics (one "in:N ... q:Q tex:T mv:M misc:X
// ..." line per frame). A pass-2 frame's bits grow as its complexity to the power qcomp (0.6),
// where complexity is its first-pass texture and motion bits at qscale 1. Between fit_min_peak_rate_factor and
// fit_max_peak_rate_factor, with a tenth to spare; the least for statistics that cannot be read.
double fit_peak_rate_factor(const QByteArray &first_pass_stats, double buffer_frames);

// The second-pass bitrate after a result of `actual_bytes` came out over `target_bytes`.
int retry_video_bitrate(int video_bitrate, qint64 target_bytes, qint64 actual_bytes);

// H.264 level that holds `width`x`height` at `fps`: "3.0", "3.1", "4.0", "4.2" or "5.1".
QString h264_level_for(int width, int height, double fps);
