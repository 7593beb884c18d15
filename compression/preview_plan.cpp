#include "compression/preview_plan.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

PreviewSample preview_sample(double duration)
{
    PreviewSample sample;
    if (!std::isfinite(duration) || duration <= 0.0)
        return sample;
    if (duration < preview_whole_below) {
        sample.length = duration;
        sample.whole = true;
        return sample;
    }
    sample.length = std::clamp(duration / 30.0, preview_min_length, preview_max_length);
    sample.start = (duration - sample.length) / 2.0;
    return sample;
}

PreviewSample snap_to_keyframe(const PreviewSample &sample, const QVector<double> &keyframes, double duration)
{
    if (sample.whole)
        return sample;
    PreviewSample snapped = sample;
    double best = sample.length;
    for (const double t : keyframes) {
        if (!std::isfinite(t) || t < 0.0 || t + sample.length > duration)
            continue;
        const double distance = std::abs(t - sample.start);
        if (distance < best) {
            best = distance;
            snapped.start = t;
        }
    }
    return snapped;
}

qint64 predicted_full_bytes(qint64 sample_bytes, const PreviewSample &sample, double duration, double fps,
                            bool has_audio)
{
    if (sample_bytes <= 0 || !(sample.length > 0.0) || !std::isfinite(duration) || duration <= 0.0)
        return 0;
    const double rate_fps = std::isfinite(fps) && fps > 0.0 ? fps : 25.0;
    const auto overhead = [&](double seconds) {
        const double frames = std::min(seconds * rate_fps, 1e12);
        return static_cast<double>(
            mp4_overhead_bytes(static_cast<qint64>(std::llround(frames)), has_audio ? aac_packet_count(seconds) : 0));
    };
    const double streams = std::max(0.0, static_cast<double>(sample_bytes) - overhead(sample.length));
    const double full = streams * (duration / sample.length) + overhead(duration);
    if (!std::isfinite(full) || full > 9e18)
        return 0;
    return static_cast<qint64>(std::llround(full));
}

int prediction_spread_percent(const PreviewSample &sample, double duration)
{
    if (sample.whole || !(duration > 0.0))
        return 3;
    const double seen = std::clamp(sample.length / duration, 0.0, 1.0);
    // 15 % for a sample that saw a fiftieth or less, falling towards 5 % as it sees more.
    return static_cast<int>(std::lround(5.0 + 10.0 * std::min(1.0, (1.0 - seen) / 0.98)));
}

double predicted_full_seconds(double sample_seconds, const PreviewSample &sample, double duration)
{
    if (!std::isfinite(sample_seconds) || sample_seconds <= 0.0 || !(sample.length > 0.0) || !std::isfinite(duration))
        return 0.0;
    return sample_seconds * duration / sample.length;
}

QString ssim_word(double ssim)
{
    if (ssim >= 0.98)
        return QCoreApplication::translate("PreviewPlan", "nearly identical");
    if (ssim >= 0.95)
        return QCoreApplication::translate("PreviewPlan", "good");
    if (ssim >= 0.90)
        return QCoreApplication::translate("PreviewPlan", "visibly softer");
    return QCoreApplication::translate("PreviewPlan", "heavily degraded");
}

QString quality_reference_filter(int width, int height, double fps)
{
    const QString w = QString::number(width);
    const QString h = QString::number(height);
    QString chain;
    if (std::isfinite(fps) && fps > 0.0)
        chain = QStringLiteral("fps=%1,").arg(QString::number(fps, 'g', 10));
    return chain + QStringLiteral("scale=%1:%2:force_original_aspect_ratio=decrease,"
                                  "pad=%1:%2:(ow-iw)/2:(oh-ih)/2,format=yuv420p")
                       .arg(w, h);
}

QVector<double> quality_sample_times(const QVector<double> &keyframes, int count)
{
    QVector<double> sorted = keyframes;
    std::sort(sorted.begin(), sorted.end());
    if (count <= 0 || sorted.isEmpty())
        return {};
    if (sorted.size() <= count)
        return sorted;
    QVector<double> picked;
    for (int i = 0; i < count; ++i) {
        // The middle of each of `count` equal shares of the keyframes.
        const int index = static_cast<int>((2 * qint64(i) + 1) * sorted.size() / (2 * qint64(count)));
        picked.append(sorted.at(index));
    }
    return picked;
}

QVector<double> keyframes_from_packets(const QByteArray &csv)
{
    QVector<double> times;
    const QList<QByteArray> lines = csv.split('\n');
    for (const QByteArray &raw : lines) {
        const QList<QByteArray> fields = raw.trimmed().split(',');
        if (fields.size() < 2 || !fields.at(1).contains('K'))
            continue;
        bool ok = false;
        const double t = fields.at(0).toDouble(&ok);
        if (ok && std::isfinite(t) && t >= 0.0)
            times.append(t);
    }
    return times;
}

namespace {
double number_after(const QString &line, const QString &marker)
{
    const int at = line.lastIndexOf(marker);
    if (at < 0)
        return -1.0;
    QString text = line.mid(at + marker.size()).trimmed();
    text = text.left(text.indexOf(QLatin1Char(' ')) < 0 ? text.size() : text.indexOf(QLatin1Char(' ')));
    if (text == QLatin1String("inf"))
        return 100.0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0.0 ? value : -1.0;
}
} // namespace

double ssim_from_log(const QString &line)
{
    if (!line.contains(QLatin1String("SSIM ")))
        return -1.0;
    const double value = number_after(line, QStringLiteral("All:"));
    return value <= 1.0 ? value : -1.0;
}

double psnr_from_log(const QString &line)
{
    if (!line.contains(QLatin1String("PSNR ")))
        return -1.0;
    return number_after(line, QStringLiteral("average:"));
}
