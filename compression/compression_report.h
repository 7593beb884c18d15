#pragma once

#include <QString>
#include <QtGlobal>

// "{dir}/{stem}_compressed_10x.mp4" beside the input. The suffix starts at the last
// dot of the name unless that dot is its first or last character.
QString compressed_output_path(const QString &input_path);

struct CompressionSummary {
    double original_mb = 0.0;
    double compressed_mb = 0.0;
    double ratio = 0.0;     // 0 when the output is empty
    double reduction = 0.0; // percent; 0 when the original is empty, where it has no meaning
};

CompressionSummary summarize_compression(qint64 original_bytes, qint64 compressed_bytes);

// The verdict line, judged on the unrounded ratio.
QString compression_result_line(double ratio);

QString compression_status_text(const CompressionSummary &summary);
QString compression_log_text(const CompressionSummary &summary);
QString compression_dialog_text(const CompressionSummary &summary, const QString &output_name);
// The same box under a size limit: `headline` (the limit's, "✅ Fits under 8 MB") in place of
// the ratio's praise or scolding.
QString compression_dialog_text(const CompressionSummary &summary, const QString &output_name, const QString &headline);

// "📁 Saved in {folder}" when `output_path` is not in `input_path`'s folder (another folder was
// chosen); empty when it is.
QString output_folder_line(const QString &input_path, const QString &output_path);

// Said when the output is not smaller than the source, which is then the better file to share.
QString larger_result_text(const CompressionSummary &summary);
