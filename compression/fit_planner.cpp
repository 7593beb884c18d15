#include "compression/fit_planner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
struct Rung {
    int width;
    int height;
    double fps;
};
// Largest first; each is a frame for landscape sources, turned for portrait ones.
constexpr Rung rungs[] = {{1920, 1080, 30}, {1280, 720, 30}, {854, 480, 30}, {640, 360, 24}, {426, 240, 15}};

// Kept to a tenth of the total rate, so the picture keeps nine tenths of the budget.
constexpr double audio_share = 0.10;
constexpr int audio_ladder[] = {64000, 48000, 32000, 24000, fit_min_audio_bitrate};

// The largest bitrate anything here hands x264, far above any limit's need.
constexpr double max_bitrate = 1e9;

bool usable(double value)
{
    return std::isfinite(value) && value > 0.0;
}

int to_bitrate(double bits_per_second)
{
    if (!std::isfinite(bits_per_second) || bits_per_second <= 0.0)
        return 0;
    return static_cast<int>(std::min(bits_per_second, max_bitrate));
}

qint64 to_bytes(double bytes)
{
    if (!std::isfinite(bytes) || bytes <= 0.0)
        return 0;
    // Far above the largest limit the window offers (10^11 bytes).
    return static_cast<qint64>(std::ceil(std::min(bytes, 1e15)));
}

int even_floor(double value)
{
    const int even = 2 * static_cast<int>(std::floor(std::clamp(value, 2.0, 16384.0) / 2.0));
    return std::max(even, 2);
}

struct Picture {
    int width;
    int height;
    double fps;
};

Picture picture_for(const Rung &rung, const FitSource &source)
{
    const bool portrait = source.height > source.width;
    const int box_w = portrait ? rung.height : rung.width;
    const int box_h = portrait ? rung.width : rung.height;
    const double fps = usable(source.fps) ? std::min(rung.fps, source.fps) : rung.fps;
    if (source.width <= 0 || source.height <= 0)
        return {box_w, box_h, fps};
    // Fit inside the frame at the source's shape, and never enlarge.
    const double scale =
        std::min({static_cast<double>(box_w) / source.width, static_cast<double>(box_h) / source.height, 1.0});
    return {even_floor(source.width * scale), even_floor(source.height * scale), fps};
}

qint64 frame_count(double seconds, double fps)
{
    return to_bytes(seconds * fps);
}

int audio_bitrate_for(double total_bps, const FitSource &source)
{
    int chosen = fit_min_audio_bitrate;
    for (const int rate : audio_ladder) {
        if (rate <= total_bps * audio_share) {
            chosen = rate;
            break;
        }
    }
    // Never above what the source carries: re-encoding cannot add what is not there.
    if (usable(source.audio_bitrate))
        chosen = std::min(chosen, to_bitrate(source.audio_bitrate));
    return chosen;
}

double bits_per_pixel(double video_bps, const Picture &picture)
{
    return video_bps / (static_cast<double>(picture.width) * picture.height * picture.fps);
}
} // namespace

double fit_margin_for(double duration)
{
    constexpr double short_clip_s = 3.0;
    constexpr double long_clip_s = 10.0;
    constexpr double short_margin = 0.08;
    if (!std::isfinite(duration) || duration <= short_clip_s)
        return short_margin;
    if (duration >= long_clip_s)
        return fit_safety_margin;
    const double t = (long_clip_s - duration) / (long_clip_s - short_clip_s);
    return fit_safety_margin + t * (short_margin - fit_safety_margin);
}

qint64 mp4_overhead_bytes(qint64 video_frames, qint64 audio_packets)
{
    // Measured on this muxer with +faststart: about 1 KiB of fixed boxes; per video frame
    // 4 bytes of sample size and up to 8 of composition offset (B-frames); per audio
    // packet 4 bytes of sample size; per interleaved chunk a 4-byte offset in each track
    // and a 12-byte samples-per-chunk entry.
    const qint64 video = std::max<qint64>(video_frames, 0);
    const qint64 audio = std::max<qint64>(audio_packets, 0);
    const qint64 chunks = (video > 0 && audio > 0) ? std::min(video, audio) : 0;
    return 1024 + 12 * video + 4 * audio + 20 * chunks;
}

qint64 aac_packet_count(double seconds)
{
    if (!usable(seconds))
        return 0;
    return to_bytes(seconds * fit_audio_sample_rate / 1024.0) + 2;
}

QString h264_level_for(int width, int height, double fps)
{
    struct Level {
        const char *name;
        qint64 frame_mbs;
        qint64 mbs_per_second;
    };
    static constexpr Level levels[] = {{"3.0", 1620, 40500},  {"3.1", 3600, 108000}, {"3.2", 5120, 216000},
                                       {"4.0", 8192, 245760}, {"4.2", 8704, 522240}, {"5.1", 36864, 983040}};
    const qint64 frame = static_cast<qint64>((std::max(width, 0) + 15) / 16) * ((std::max(height, 0) + 15) / 16);
    const double rate = static_cast<double>(frame) * (usable(fps) ? fps : 0.0);
    for (const Level &level : levels) {
        if (frame <= level.frame_mbs && rate <= static_cast<double>(level.mbs_per_second))
            return QString::fromLatin1(level.name);
    }
    return QStringLiteral("5.1");
}

qint64 predicted_size_bytes(double duration, int video_bitrate, int audio_bitrate, double fps)
{
    if (!usable(duration))
        return 0;
    const qint64 frames = frame_count(duration, usable(fps) ? fps : 0.0);
    const qint64 packets = audio_bitrate > 0 ? aac_packet_count(duration) : 0;
    return to_bytes((static_cast<double>(std::max(video_bitrate, 0)) + std::max(audio_bitrate, 0)) * duration / 8.0) +
           mp4_overhead_bytes(frames, packets);
}

qint64 fit_limit_bytes(double limit_mb)
{
    return to_bytes(limit_mb * fit_bytes_per_mb);
}

namespace {
FitPlan plan_for_target(const FitSource &source, double limit_mb, qint64 target_bytes);
} // namespace

FitPlan plan_fit_under(const FitSource &source, double limit_mb)
{
    if (!usable(source.duration) || !usable(limit_mb))
        return FitPlan();
    const qint64 limit = fit_limit_bytes(limit_mb);
    const bool fits = source.file_size > 0 && source.file_size <= limit;
    // Never a file larger than the source.
    FitPlan plan = plan_for_target(source, limit_mb, fits ? source.file_size : limit);
    if (!fits || plan.possible)
        return plan;
    // A source that fits is never refused: planned at the limit, or else delivered as it is.
    plan = plan_for_target(source, limit_mb, limit);
    plan.source_fits = true;
    if (!plan.possible) {
        plan = FitPlan();
        plan.limit_bytes = limit;
        plan.target_bytes = limit;
        plan.source_fits = true;
        plan.copy_source = true;
        plan.possible = true;
    }
    return plan;
}

namespace {
FitPlan plan_for_target(const FitSource &source, double limit_mb, qint64 target_bytes)
{
    FitPlan plan;
    plan.limit_bytes = fit_limit_bytes(limit_mb);
    plan.source_fits = source.file_size > 0 && source.file_size <= plan.limit_bytes;
    plan.target_bytes = target_bytes;
    const double usable_bits = static_cast<double>(plan.target_bytes) * 8.0 * (1.0 - fit_margin_for(source.duration));
    const double duration = source.duration;

    // What the source's own video carries, when the probe could not say: the file's rate less its audio.
    double source_video = source.video_bitrate;
    if (!usable(source_video) && source.file_size > 0) {
        const double audio = source.has_audio ? (usable(source.audio_bitrate) ? source.audio_bitrate : 0.0) : 0.0;
        source_video = static_cast<double>(source.file_size) * 8.0 / duration - audio;
    }
    const bool video_known = usable(source_video);
    const double video_floor = video_known ? std::min<double>(fit_min_video_bitrate, source_video)
                                           : static_cast<double>(fit_min_video_bitrate);

    const auto fill = [&](const Picture &picture, bool &capped) {
        const qint64 frames = frame_count(duration, picture.fps);
        const qint64 packets = source.has_audio ? aac_packet_count(duration) : 0;
        const qint64 overhead = mp4_overhead_bytes(frames, packets);
        const double total = (usable_bits - static_cast<double>(overhead) * 8.0) / duration;
        int audio = source.has_audio ? audio_bitrate_for(total, source) : 0;
        if (source.has_audio && total - audio < video_floor)
            audio = std::min(audio, fit_min_audio_bitrate);
        double video = total - audio;
        capped = video_known && source_video < video;
        if (capped)
            video = source_video;
        plan.width = picture.width;
        plan.height = picture.height;
        plan.fps = picture.fps;
        plan.audio_bitrate = audio;
        plan.video_bitrate = to_bitrate(video);
        plan.expected_overhead_bytes = overhead;
        return video;
    };

    bool chosen = false;
    for (const Rung &rung : rungs) {
        const Picture picture = picture_for(rung, source);
        bool capped = false;
        const double video = fill(picture, capped);
        plan.source_capped = capped;
        if (video >= video_floor && bits_per_pixel(video, picture) >= fit_min_bits_per_pixel) {
            chosen = true;
            break;
        }
    }
    if (!chosen) {
        // The smallest picture, as long as its video stays above the floor.
        const Picture smallest = picture_for(rungs[std::size(rungs) - 1], source);
        bool capped = false;
        const double video = fill(smallest, capped);
        plan.source_capped = capped;
        if (video < video_floor) {
            const qint64 frames = frame_count(duration, smallest.fps);
            const qint64 packets = source.has_audio ? aac_packet_count(duration) : 0;
            const double audio_floor = source.has_audio ? fit_min_audio_bitrate : 0.0;
            const double needed_bits =
                (video_floor + audio_floor) * duration + static_cast<double>(mp4_overhead_bytes(frames, packets)) * 8.0;
            plan = FitPlan();
            plan.limit_bytes = fit_limit_bytes(limit_mb);
            plan.minimum_limit_bytes = to_bytes(needed_bits / 8.0 / (1.0 - fit_margin_for(duration)));
            return plan;
        }
    }
    plan.possible = true;
    plan.profile = QStringLiteral("high");
    plan.level = h264_level_for(plan.width, plan.height, plan.fps);
    // The larger pictures take a faster preset, so every size costs about the same time per second of video.
    plan.x264_preset = static_cast<qint64>(plan.width) * plan.height <= qint64{854} * 480 ? QStringLiteral("medium")
                                                                                          : QStringLiteral("fast");
    return plan;
}
} // namespace

TrimProblem trim_problem(const FitTrim &trim, double duration)
{
    constexpr double slack = 0.01;
    const double to = trim.to > 0.0 ? trim.to : duration;
    if (!std::isfinite(trim.from) || !std::isfinite(to) || !std::isfinite(duration) || trim.from < 0.0 ||
        to > duration + slack)
        return TrimProblem::Outside;
    if (to <= trim.from)
        return TrimProblem::Empty;
    return TrimProblem::None;
}

double trimmed_duration(const FitTrim &trim, double duration)
{
    if (!trim.is_set() || trim_problem(trim, duration) != TrimProblem::None)
        return duration;
    return std::min(trim.to > 0.0 ? trim.to : duration, duration) - trim.from;
}

FitSource trimmed_source(const FitSource &source, const FitTrim &trim)
{
    FitSource part = source;
    part.duration = trimmed_duration(trim, source.duration);
    if (usable(source.duration) && source.file_size > 0 && part.duration < source.duration)
        part.file_size = to_bytes(static_cast<double>(source.file_size) * part.duration / source.duration);
    return part;
}

int longest_fitting_seconds(const FitSource &source, double limit_mb)
{
    if (!usable(source.duration) || !usable(limit_mb))
        return 0;
    const auto fits = [&](int seconds) {
        FitSource part = trimmed_source(source, FitTrim{0.0, static_cast<double>(seconds)});
        return plan_fit_under(part, limit_mb).possible;
    };
    // Whether a length fits only gets harder as it grows (the minimum grows with it): halve the range.
    int low = 0;
    int high = static_cast<int>(std::floor(std::min(source.duration, 1e8)));
    if (high >= 1 && fits(high))
        return high;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

int fill_video_bitrate(const FitPlan &plan, qint64 actual_bytes, double ceiling_bps)
{
    if (!plan.possible || plan.copy_source || plan.source_fits || plan.source_capped || actual_bytes <= 0 ||
        plan.video_bitrate <= 0 || plan.target_bytes <= 0)
        return 0;
    if (static_cast<double>(actual_bytes) >= fit_fill_floor * static_cast<double>(plan.target_bytes))
        return 0;
    int rate = retry_video_bitrate(plan.video_bitrate, plan.target_bytes, actual_bytes);
    if (usable(ceiling_bps))
        rate = std::min(rate, to_bitrate(ceiling_bps));
    return rate > plan.video_bitrate ? rate : 0;
}

int retry_video_bitrate(int video_bitrate, qint64 target_bytes, qint64 actual_bytes)
{
    if (video_bitrate <= 0 || target_bytes <= 0 || actual_bytes <= 0)
        return 0;
    const double scaled = static_cast<double>(video_bitrate) * static_cast<double>(target_bytes) /
                          static_cast<double>(actual_bytes) * (1.0 - fit_safety_margin);
    return to_bitrate(scaled);
}

FitCheck check_fit(const FitSource &whole, const FitTrim &trim, double limit_mb)
{
    FitCheck check;
    check.plan = plan_fit_under(trimmed_source(whole, trim), limit_mb);
    if (check.plan.possible)
        return check;
    // From the trim's start on, the same offer holds.
    FitSource rest = whole;
    rest.duration = std::max(0.0, whole.duration - trim.from);
    rest.file_size = trimmed_source(whole, FitTrim{trim.from, 0.0}).file_size;
    const double part = trimmed_duration(trim, whole.duration);
    check.longest_seconds =
        std::min<int>(longest_fitting_seconds(rest, limit_mb), static_cast<int>(std::max(0.0, part - 1.0)));
    return check;
}

double fit_peak_rate_factor(const QByteArray &first_pass_stats, double buffer_frames)
{
    if (!std::isfinite(buffer_frames) || buffer_frames < 1.0)
        return fit_min_peak_rate_factor;
    // Frames are listed in coding order; "in:" is the display position.
    std::vector<double> weight;
    const QList<QByteArray> lines = first_pass_stats.split('\n');
    for (const QByteArray &line : lines) {
        if (!line.startsWith("in:"))
            continue;
        int in = -1;
        double q = -1.0, tex = -1.0, mv = -1.0;
        const QList<QByteArray> fields = line.split(' ');
        for (const QByteArray &field : fields) {
            const int colon = field.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray key = field.left(colon);
            bool ok = false;
            const double value = field.mid(colon + 1).toDouble(&ok);
            if (!ok || !std::isfinite(value) || value < 0.0)
                continue;
            if (key == "in" && value < 1e7)
                in = static_cast<int>(value);
            else if (key == "q")
                q = value;
            else if (key == "tex")
                tex = value;
            else if (key == "mv")
                mv = value;
        }
        if (in < 0 || q < 0.0 || q > 100.0 || tex < 0.0 || mv < 0.0)
            continue;
        if (static_cast<size_t>(in) >= weight.size())
            weight.resize(static_cast<size_t>(in) + 1, 0.0);
        // x264's own scale of a quantiser, and its model of how texture and motion bits follow it.
        const double qscale = 0.85 * std::pow(2.0, (q - 12.0) / 6.0);
        const double complexity = tex * std::pow(qscale, 1.1) + mv * std::sqrt(std::max(qscale, 1.0));
        // The fixed "misc" bits are left out: they only flatten the spread, which errs towards a higher cap.
        weight[static_cast<size_t>(in)] = std::pow(complexity, 0.6);
    }
    const size_t frames = weight.size();
    const size_t buffer = static_cast<size_t>(std::min(buffer_frames, 1e7));
    if (frames == 0 || buffer >= frames)
        return fit_min_peak_rate_factor;
    double total = 0.0;
    for (const double w : weight)
        total += w;
    if (!(total > 0.0))
        return fit_min_peak_rate_factor;
    // Over a stretch of w frames, x264 may spend maxrate for w frames plus the buffer: the need
    // is the stretch's share less the buffer's, and the longest stretches decide most sources.
    double peak = 0.0;
    for (size_t window = buffer; window < frames; window *= 2) {
        double sum = 0.0, busiest = 0.0;
        for (size_t i = 0; i < frames; ++i) {
            sum += weight[i];
            if (i >= window)
                sum -= weight[i - window];
            busiest = std::max(busiest, sum);
        }
        const double share = busiest / total * static_cast<double>(frames);
        peak = std::max(peak, (share - static_cast<double>(buffer)) / static_cast<double>(window));
    }
    if (!std::isfinite(peak))
        return fit_min_peak_rate_factor;
    return std::clamp(peak * 1.1, fit_min_peak_rate_factor, fit_max_peak_rate_factor);
}
