/*
 * Names the output file of a compression and words its outcome for the user. Byte counts are
 * turned once into a summary of megabytes, ratio and percentage, and the text builders format that
 * summary without measuring anything themselves. Nothing here keeps state or changes a file; only
 * the folder comparison looks at the disk.
 */
#include "compression/compression_report.h"

#include "common/size_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString compressed_output_path(const QString &input_path)
{
    // Stays -1 for a bare file name, so that mid(sep + 1) below takes the whole string.
    int sep = input_path.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    sep = qMax(sep, input_path.lastIndexOf(QLatin1Char('\\')));
#endif
    const QString name = input_path.mid(sep + 1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // "clip.tar.mov" gives the stem "clip.tar", while ".hidden" and "clip." stay whole.
    const QString stem = (dot > 0 && dot < name.size() - 1) ? name.left(dot) : name;
    const QString output_name = stem + QStringLiteral("_compressed_10x.mp4");
    if (sep < 0)
        return output_name;
    // A file directly under the root keeps the root as its directory.
    if (sep == 0)
        return input_path.at(0) + output_name;
    return input_path.left(sep) + QDir::separator() + output_name;
}

CompressionSummary summarize_compression(qint64 original_bytes, qint64 compressed_bytes)
{
    CompressionSummary s;
    s.original_mb = to_megabytes(original_bytes);
    s.compressed_mb = to_megabytes(compressed_bytes);
    // Both divisions are guarded against an empty file. 200 MB down to 20 MB gives ratio 10 and
    // reduction 90; growth from 10 MB to 12 MB gives a ratio below 1 and a reduction of -20.
    s.ratio = s.compressed_mb > 0 ? s.original_mb / s.compressed_mb : 0.0;
    s.reduction = s.original_mb > 0 ? (1.0 - s.compressed_mb / s.original_mb) * 100.0 : 0.0;
    return s;
}

QString compression_result_line(double ratio)
{
    const QString shown = fixed(ratio, 1);
    // The thresholds test the raw value, so 9.96 gets the second verdict even though one decimal
    // shows it as 10.0.
    if (ratio >= 10)
        return QCoreApplication::translate("CompressionReport", "🎉 EXCELLENT! Achieved %1x compression!").arg(shown);
    if (ratio >= 8)
        return QCoreApplication::translate("CompressionReport", "👍 GOOD! Achieved %1x compression!").arg(shown);
    return QCoreApplication::translate("CompressionReport", "⚠️ Only %1x compression. Try 'Extreme' mode for more!")
        .arg(shown);
}

QString compression_status_text(const CompressionSummary &s)
{
    return QCoreApplication::translate("CompressionReport", "✅ Complete! %1 MB → %2 MB (%3x smaller, %4% reduction)")
        .arg(fixed(s.original_mb, 2), fixed(s.compressed_mb, 2), fixed(s.ratio, 1), fixed(s.reduction, 1));
}

QString compression_log_text(const CompressionSummary &s)
{
    return QCoreApplication::translate("CompressionReport", "✅ Compression complete: %1 MB (%2x compression)")
        .arg(fixed(s.compressed_mb, 2), fixed(s.ratio, 1));
}

QString compression_dialog_text(const CompressionSummary &s, const QString &output_name)
{
    return compression_dialog_text(s, output_name, compression_result_line(s.ratio));
}

QString compression_dialog_text(const CompressionSummary &s, const QString &output_name, const QString &headline)
{
    // One arg() call with all the strings fills the places in a single pass, so a "%1" inside the
    // file name stays as it is; chained calls would replace it.
    return QCoreApplication::translate(
               "CompressionReport",
               "%1\n\nOriginal: %2 MB\nCompressed: %3 MB\nCompression: %4x smaller (%5% reduction)\n\n"
               "Saved to: %6\n\nNote: Quality has been reduced for maximum compression.")
        .arg(headline, fixed(s.original_mb, 2), fixed(s.compressed_mb, 2), fixed(s.ratio, 1), fixed(s.reduction, 1),
             output_name);
}

namespace {
QString folder_of(const QString &path)
{
    // Canonical where it exists, so a link to the same folder is no other folder.
    const QFileInfo info(path);
    const QString canonical = info.canonicalPath();
    // canonicalPath() is empty for a file that does not exist, and two such paths would otherwise
    // compare as the same folder.
    return canonical.isEmpty() ? info.absolutePath() : canonical;
}
} // namespace

QString output_folder_line(const QString &input_path, const QString &output_path)
{
    if (input_path.isEmpty() || folder_of(input_path) == folder_of(output_path))
        return QString();
    // Shows the absolute path with links unresolved, unlike the comparison above, so the folder
    // reads as it was given.
    return QCoreApplication::translate("CompressionReport", "📁 Saved in %1")
        .arg(QDir::toNativeSeparators(QFileInfo(output_path).absolutePath()));
}

QString larger_result_text(const CompressionSummary &s)
{
    // Does not compare the sizes itself: the caller must have found the result larger.
    return QCoreApplication::translate(
               "CompressionReport", "⚠️ The result is larger than the original (%1 MB → %2 MB); the original is "
                                    "the better file to share")
        .arg(fixed(s.original_mb, 2), fixed(s.compressed_mb, 2));
}
