#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What a headless run says of one video when it is done.
struct HeadlessResult {
    QString input;
    QString output; // empty when no output was made
    qint64 input_bytes = -1;
    qint64 output_bytes = -1;
    std::optional<double> ssim;
    std::optional<double> psnr_db;
    QString link;
    QString deletion_link;
    QString error; // empty on success
};

// The line standard output gets: the output path, then a tab and the link when there is
// one. Empty for a video that failed (its error goes to standard error).
QString headless_result_line(const HeadlessResult &result);

// One JSON object on one line, for --json: every field, null where unknown.
QByteArray headless_result_json(const HeadlessResult &result);

// The progress of one job as a terminal shows it: "clip.mp4  43 %  0:12 left".
QString headless_progress_text(const QString &name, int percent, std::optional<double> seconds_left);

// Where standard error is not a terminal, progress is said every 10 %: true when
// `percent` has reached the next step since the last true answer.
class ProgressSteps
{
public:
    bool passed(int percent);
    void restart() { last_step_ = -1; }

private:
    int last_step_ = -1;
};
