/*
 * Plans which short pieces of a video to encode as a preview, and estimates the full encode from
 * them. The pieces are spread over the kept part and moved to nearby keyframes; the packet list of
 * the encoded sample is then summed and scaled up to a full size, and its encoding time to a full
 * duration. Further helpers build the reference picture's filter, choose moments to compare and
 * read quality scores from log lines. The functions share no state, and most answer unusable input
 * with an empty result, 0 or -1 instead of an error.
 */
#include "compression/preview_plan.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace {
// Where the kept part starts and how long it is; false when the range is unusable.
bool kept_part(double duration, const FitTrim &keep, double *from, double *length)
{
    // NaN compares false with everything and would pass the `<=` test alone, hence isfinite()
    // first.
    if (!std::isfinite(duration) || duration <= 0.0)
        return false;
    if (keep.is_set() && trim_problem(keep, duration) != TrimProblem::None)
        return false;
    *from = keep.is_set() ? keep.from : 0.0;
    *length = trimmed_duration(keep, duration);
    return *length > 0.0;
}
} // namespace

PreviewSample preview_sample(double duration, const FitTrim &keep)
{
    PreviewSample sample;
    double from = 0.0;
    double length = 0.0;
    if (!kept_part(duration, keep, &from, &length))
        return sample;
    // A short part is encoded whole, as a single piece that snap_to_keyframes leaves alone.
    if (length < preview_whole_below) {
        sample.starts = {from};
        sample.piece = length;
        sample.whole = true;
        return sample;
    }
    // A thirtieth of the kept part, within the limits: 300 s asks for 10 s in all, shared equally
    // by the pieces.
    const double total = std::clamp(length / 30.0, preview_min_length, preview_max_length);
    sample.piece = total / preview_pieces;
    const double share = length / preview_pieces;
    // Each piece is centred in its own equal share. With shares of 100 s and pieces of 4 s from 0,
    // they start at 50 - 2 = 48, then 148, and so on.
    for (int i = 0; i < preview_pieces; ++i)
        sample.starts.append(from + (i + 0.5) * share - sample.piece / 2.0);
    return sample;
}

PreviewSample snap_to_keyframes(const PreviewSample &sample, const QVector<double> &keyframes, double duration,
                                const FitTrim &keep)
{
    double from = 0.0;
    double length = 0.0;
    if (sample.whole || sample.starts.isEmpty() || !kept_part(duration, keep, &from, &length))
        return sample;
    PreviewSample snapped = sample;
    const double share = length / static_cast<double>(sample.starts.size());
    for (int i = 0; i < snapped.starts.size(); ++i) {
        // Within its own share, so the pieces stay apart and inside the kept part.
        const double lowest = from + i * share;
        // The last start at which the piece still ends inside its share: with shares of 100 s and
        // a piece of 4 s, the second may start from 100 to 196.
        const double highest = from + (i + 1) * share - sample.piece;
        const double wanted = sample.starts.at(i);
        // Starting from the reach means a keyframe farther away never wins; with none close enough
        // the planned start stays.
        double best = preview_snap_reach;
        for (const double t : keyframes) {
            if (!std::isfinite(t) || t < lowest || t > highest)
                continue;
            const double distance = std::abs(t - wanted);
            if (distance <= best) {
                best = distance;
                snapped.starts[i] = t;
            }
        }
    }
    return snapped;
}

// Reads lines such as "packet|pts_time=1.5|size=900|flags=K__", whose first field names the
// section. Fields are looked up by name, so their order does not matter, and other sections are
// ignored.
SampleCoding sample_coding_from_probe(const QByteArray &compact)
{
    SampleCoding coded;
    const QList<QByteArray> lines = compact.split('\n');
    for (const QByteArray &raw : lines) {
        const QList<QByteArray> fields = raw.trimmed().split('|');
        QMap<QByteArray, QByteArray> values;
        for (const QByteArray &field : fields) {
            const int equals = field.indexOf('=');
            // Skips the section name, which has no "=". Only the first "=" splits, so a value may
            // contain more of them.
            if (equals > 0)
                values.insert(field.left(equals), field.mid(equals + 1));
        }
        if (fields.first() == "packet") {
            const bool key = values.value("flags").contains('K');
            bool ok = false;
            // Done before the size check, so a keyframe without a usable size still gives its
            // time. A time such as "N/A" fails the conversion and is left out.
            if (key && values.contains("pts_time")) {
                const double t = values.value("pts_time").toDouble(&ok);
                if (ok && std::isfinite(t) && t >= 0.0)
                    coded.keyframes.append(t);
            }
            if (!values.contains("size"))
                continue;
            const qint64 size = values.value("size").toLongLong(&ok);
            if (!ok || size < 0)
                continue;
            // Keyframes are far larger than the others and are counted apart, because
            // predicted_full_bytes scales the two by different numbers of frames.
            if (key) {
                coded.key_bytes += size;
                ++coded.key_frames;
            } else {
                coded.other_bytes += size;
                ++coded.other_frames;
            }
        } else if (fields.first() == "stream") {
            coded.width = std::max(0, values.value("width").toInt());
            coded.height = std::max(0, values.value("height").toInt());
            // A fraction: "30000/1001" gives about 29.97. "0/0" ends as 0, which means unknown,
            // and a rate without a slash is divided by 1.
            const QList<QByteArray> rate = values.value("r_frame_rate").split('/');
            const double num = rate.value(0).toDouble();
            const double den = rate.size() > 1 ? rate.at(1).toDouble() : 1.0;
            const double fps = den > 0.0 ? num / den : 0.0;
            coded.fps = std::isfinite(fps) && fps > 0.0 && fps < 1000.0 ? fps : 0.0;
        } else if (fields.first() == "format") {
            bool ok = false;
            const double duration = values.value("duration").toDouble(&ok);
            coded.duration = ok && std::isfinite(duration) && duration > 0.0 && duration < 1e7 ? duration : 0.0;
        }
    }
    return coded;
}

// Multiplies mean frame sizes by the frame counts of the full length. For 60 s at 25 fps and a
// keyframe every 250 frames that is 1500 frames, 6 of them keys: means of 20000 and 1000 bytes
// give 120000 + 1494000 bytes, 64 kbit/s audio adds 480000, and the container's overhead comes on
// top. Returns 0 when no estimate is possible.
qint64 predicted_full_bytes(const SampleCoding &coded, double length, double fps, int gop_frames, int audio_bitrate)
{
    const int frames_seen = coded.key_frames + coded.other_frames;
    if (frames_seen <= 0 || !std::isfinite(length) || length <= 0.0 || length > 1e7)
        return 0;
    // The caller's rate comes first, then the one probed from the sample, then 25.
    const double rate = std::isfinite(fps) && fps > 0.0 ? fps : (coded.fps > 0.0 ? coded.fps : 25.0);
    const double frames = std::min(length * rate, 1e10);
    // Rounding up could exceed a fractional count, as with 0.5 frames, and make the number of
    // other frames negative; min() prevents that. max() avoids dividing by zero.
    const double keys = std::min(frames, std::ceil(frames / std::max(1, gop_frames)));
    const double mean = static_cast<double>(coded.key_bytes + coded.other_bytes) / frames_seen;
    // A sample without frames of one kind uses the overall mean for that kind.
    const double mean_key = coded.key_frames > 0 ? static_cast<double>(coded.key_bytes) / coded.key_frames : mean;
    const double mean_other =
        coded.other_frames > 0 ? static_cast<double>(coded.other_bytes) / coded.other_frames : mean;
    const double audio = audio_bitrate > 0 ? static_cast<double>(audio_bitrate) * length / 8.0 : 0.0;
    const double full = mean_key * keys + mean_other * (frames - keys) + audio +
                        static_cast<double>(mp4_overhead_bytes(static_cast<qint64>(std::llround(frames)),
                                                               audio_bitrate > 0 ? aac_packet_count(length) : 0));
    // 9e18 lies just under the largest qint64, so the rounding below cannot overflow.
    if (!std::isfinite(full) || full > 9e18)
        return 0;
    return static_cast<qint64>(std::llround(full));
}

int prediction_spread_percent(const PreviewSample &sample, double length)
{
    // Written as a negation so that a NaN length is caught too.
    if (sample.whole || !(length > 0.0))
        return 3;
    // Seeing 10 s of 500 gives 0.02 and so 15 %; seeing 250 s gives 0.5 and about 10 %.
    const double seen = std::clamp(sample.length() / length, 0.0, 1.0);
    // 15 % for a sample that saw a fiftieth or less, falling towards 5 % as it sees more.
    return static_cast<int>(std::lround(5.0 + 10.0 * std::min(1.0, (1.0 - seen) / 0.98)));
}

double predicted_full_seconds(double sample_seconds, const PreviewSample &sample, double length)
{
    if (!std::isfinite(sample_seconds) || sample_seconds <= 0.0 || !(sample.length() > 0.0) || !std::isfinite(length))
        return 0.0;
    // Assumes time grows evenly with length: 4 s for a 10 s sample of a 600 s video predicts 240
    // s.
    return sample_seconds * length / sample.length();
}

QString ssim_word(double ssim)
{
    // Tested from the best downwards. The -1 that ssim_from_log returns for no value would end as
    // the worst word, so callers must sort it out first.
    if (ssim >= 0.98)
        return QCoreApplication::translate("PreviewPlan", "nearly identical");
    if (ssim >= 0.95)
        return QCoreApplication::translate("PreviewPlan", "good");
    if (ssim >= 0.90)
        return QCoreApplication::translate("PreviewPlan", "visibly softer");
    return QCoreApplication::translate("PreviewPlan", "heavily degraded");
}

// Uses the same scale, pad and pixel format steps as the padded chain in video_filter, but no
// denoising, so that source and result can be compared at one picture size.
QString quality_reference_filter(int width, int height, double fps)
{
    const QString w = QString::number(width);
    const QString h = QString::number(height);
    QString chain;
    // Ten significant digits keep 30000/1001 as 29.97002997. An unknown rate leaves the frame rate
    // as it is.
    if (std::isfinite(fps) && fps > 0.0)
        chain = QStringLiteral("fps=%1,").arg(QString::number(fps, 'g', 10));
    return chain + QStringLiteral("scale=%1:%2:force_original_aspect_ratio=decrease,"
                                  "pad=%1:%2:(ow-iw)/2:(oh-ih)/2,format=yuv420p")
                       .arg(w, h);
}

QVector<double> quality_sample_times(const QVector<double> &keyframes, int count, const QVector<double> &avoid,
                                     double stretch)
{
    // Printed times are rounded: a result keyframe a little before the stretch is still its first frame.
    constexpr double slack = 0.05;
    QVector<double> sorted;
    for (const double t : keyframes) {
        // Drops a keyframe when a time to avoid falls in the stretch it opens: for one at 10 s and
        // a stretch of 2 s, anything from 9.95 up to but not including 12.
        const bool shows_one =
            std::any_of(avoid.cbegin(), avoid.cend(), [&](double a) { return a >= t - slack && a < t + stretch; });
        if (!shows_one)
            sorted.append(t);
    }
    // When every keyframe was dropped, showing an avoided moment is preferred to showing nothing.
    if (sorted.isEmpty())
        sorted = keyframes;
    std::sort(sorted.begin(), sorted.end());
    if (count <= 0 || sorted.isEmpty())
        return {};
    if (sorted.size() <= count)
        return sorted;
    QVector<double> picked;
    // With 10 keyframes and a count of 3 the indexes are 10/6, 30/6 and 50/6, cut to 1, 5 and 8.
    // Since there are more keyframes than picks, no index repeats.
    for (int i = 0; i < count; ++i) {
        // The middle of each of `count` equal shares of the keyframes.
        const int index = static_cast<int>((2 * qint64(i) + 1) * sorted.size() / (2 * qint64(count)));
        picked.append(sorted.at(index));
    }
    return picked;
}

namespace {
double number_after(const QString &line, const QString &marker)
{
    // The last marker on the line counts. The number ends at the next space, so "All:0.9876
    // (19.07)" gives 0.9876.
    const int at = line.lastIndexOf(marker);
    if (at < 0)
        return -1.0;
    QString text = line.mid(at + marker.size()).trimmed();
    text = text.left(text.indexOf(QLatin1Char(' ')) < 0 ? text.size() : text.indexOf(QLatin1Char(' ')));
    // Identical pictures have an infinite PSNR, printed as "inf"; 100 keeps the result finite.
    if (text == QLatin1String("inf"))
        return 100.0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Negative numbers are refused, which leaves -1 free to mean "no value".
    return ok && std::isfinite(value) && value >= 0.0 ? value : -1.0;
}
} // namespace

double ssim_from_log(const QString &line)
{
    if (!line.contains(QLatin1String("SSIM ")))
        return -1.0;
    const double value = number_after(line, QStringLiteral("All:"));
    // SSIM cannot exceed 1, so a larger number, including the 100 for "inf", counts as no value.
    return value <= 1.0 ? value : -1.0;
}

double psnr_from_log(const QString &line)
{
    if (!line.contains(QLatin1String("PSNR ")))
        return -1.0;
    return number_after(line, QStringLiteral("average:"));
}
