#pragma once

#include <QString>
#include <QtGlobal>

// The nominal ratio of a preset key, used only for the estimate; 10 for unknown keys.
int nominal_ratio(const QString &preset_key);

struct FileEstimate {
    double size_mb = 0.0;
    double estimated_mb = 0.0;
    int ratio = 10;
};

FileEstimate estimate_file(qint64 bytes, const QString &preset_key);

// "Selected: {name}\nSize: ... → Estimated: ~... MB ({ratio}x compression)"
QString file_label_text(const QString &name, const FileEstimate &estimate);
QString loaded_log_text(const QString &name, const FileEstimate &estimate);
QString target_log_text(const FileEstimate &estimate);

// With "Fit under" on: "Selected: {name}\nSize: {size} MB → Target: under {limit} MB", and the
// log's target line naming the limit.
QString fit_file_label_text(const QString &name, const FileEstimate &estimate, double limit_mb);
QString fit_target_log_text(double limit_mb);
// "Selected: {name}\nSize: {size} MB → {refusal}", when the planner refuses the limit.
QString fit_refused_file_label_text(const QString &name, const FileEstimate &estimate, const QString &refusal);
