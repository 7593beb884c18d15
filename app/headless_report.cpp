/*
 * Turns the outcome or the progress of one video into text and decides how often progress is worth
 * a line. Apart from the step counter nothing is kept between calls, and the caller does the
 * writing and adds the line ends.
 */
#include "app/headless_report.h"

#include "common/time_left.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace {
// A figure JSON can hold; NaN and infinities become null.
QJsonValue number(std::optional<double> value)
{
    return value && std::isfinite(*value) ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue text(const QString &value)
{
    return value.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

// A negative size means unknown and becomes null, while an empty file stays 0.
QJsonValue size(qint64 bytes)
{
    return bytes < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(static_cast<double>(bytes));
}
} // namespace

QString headless_result_line(const HeadlessResult &result)
{
    // The error wins over the path: a video that was compressed but failed to upload has an output
    // and still gets no line.
    if (!result.error.isEmpty() || result.output.isEmpty())
        return QString();
    return result.link.isEmpty() ? result.output : result.output + QLatin1Char('\t') + result.link;
}

QByteArray headless_result_json(const HeadlessResult &result)
{
    QJsonObject object;
    object.insert(QStringLiteral("input"), result.input);
    object.insert(QStringLiteral("output"), text(result.output));
    object.insert(QStringLiteral("input_bytes"), size(result.input_bytes));
    object.insert(QStringLiteral("output_bytes"), size(result.output_bytes));
    std::optional<double> ratio;
    // 100 MB made into 25 MB gives 4. An unknown size, or an output of 0 bytes that cannot be
    // divided by, leaves the ratio null.
    if (result.input_bytes >= 0 && result.output_bytes > 0)
        ratio = static_cast<double>(result.input_bytes) / static_cast<double>(result.output_bytes);
    object.insert(QStringLiteral("ratio"), number(ratio));
    object.insert(QStringLiteral("ssim"), number(result.ssim));
    object.insert(QStringLiteral("psnr_db"), number(result.psnr_db));
    object.insert(QStringLiteral("link"), text(result.link));
    object.insert(QStringLiteral("deletion_link"), text(result.deletion_link));
    object.insert(QStringLiteral("error"), text(result.error));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString headless_progress_text(const QString &name, int percent, std::optional<double> seconds_left)
{
    QString line = QStringLiteral("%1  %2 %").arg(name).arg(percent);
    if (seconds_left)
        line += QStringLiteral("  ") +
                QCoreApplication::translate("CommandLine", "%1 left").arg(format_time_left(*seconds_left));
    return line;
}

// After restart() 0 % passes as step 0, 9 % does not, and 10 % does. A jump from 10 to 37 passes
// once, as step 3, and a figure that falls back never passes.
bool ProgressSteps::passed(int percent)
{
    const int step = qBound(0, percent, 100) / 10;
    if (step <= last_step_)
        return false;
    last_step_ = step;
    return true;
}
