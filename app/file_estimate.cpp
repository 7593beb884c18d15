/*
 * Turns a file's size and a preset key into a rough result size and words it for the file label
 * and the log. estimate_file does the arithmetic once and the text functions only format its
 * result, so label and log show the same numbers. The Fit under texts put the limit, or the
 * refusal, in place of the estimate.
 */
#include "app/file_estimate.h"

#include "common/size_format.h"
#include "compression/fit_report.h"

#include <QCoreApplication>
#include <QMap>

int nominal_ratio(const QString &preset_key)
{
    static const QMap<QString, int> compression_ratios{
        {QStringLiteral("extreme"), 17},
        {QStringLiteral("ultra_fast"), 12},
        {QStringLiteral("fast"), 10},
        {QStringLiteral("balanced"), 8},
    };
    // The fallback equals the "fast" entry, and no ratio is 0, which estimate_file relies on when
    // it divides.
    return compression_ratios.value(preset_key, 10);
}

FileEstimate estimate_file(qint64 bytes, const QString &preset_key)
{
    FileEstimate e;
    e.size_mb = to_megabytes(bytes);
    e.ratio = nominal_ratio(preset_key);
    // With "balanced", a file of 80 MB gives 80 / 8 = 10 MB.
    e.estimated_mb = e.size_mb / e.ratio;
    return e;
}

QString file_label_text(const QString &name, const FileEstimate &e)
{
    // One arg() call with all the strings fills the places in a single pass, so a file name that
    // contains "%2" is left as it is. Chained calls would replace it.
    return QCoreApplication::translate("FileEstimate",
                                       "Selected: %1\nSize: %2 MB → Estimated: ~%3 MB (%4x compression)")
        .arg(name, fixed(e.size_mb, 2), fixed(e.estimated_mb, 2), QString::number(e.ratio));
}

QString loaded_log_text(const QString &name, const FileEstimate &e)
{
    return QCoreApplication::translate("FileEstimate", "📁 Loaded: %1 (%2 MB)").arg(name, fixed(e.size_mb, 2));
}

QString target_log_text(const FileEstimate &e)
{
    return QCoreApplication::translate("FileEstimate", "📊 Target: ~%1 MB (%2x compression)")
        .arg(fixed(e.estimated_mb, 2), QString::number(e.ratio));
}

QString fit_file_label_text(const QString &name, const FileEstimate &e, double limit_mb)
{
    return QCoreApplication::translate("FileEstimate", "Selected: %1\nSize: %2 MB → Target: under %3 MB")
        .arg(name, fixed(e.size_mb, 2), fit_limit_text(limit_mb));
}

QString fit_refused_file_label_text(const QString &name, const FileEstimate &e, const QString &refusal)
{
    return QCoreApplication::translate("FileEstimate", "Selected: %1\nSize: %2 MB → %3")
        .arg(name, fixed(e.size_mb, 2), refusal);
}

QString fit_target_log_text(double limit_mb)
{
    return QCoreApplication::translate("FileEstimate", "📊 Target: under %1 MB (1 MB = 1,000,000 bytes)")
        .arg(fit_limit_text(limit_mb));
}
