#pragma once

#include "app/headless_options.h"
#include "app/headless_report.h"
#include "app/look_ahead_probe.h"
#include "app/queue_model.h"
#include "app/window_state.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <cstdio>

class AppSession;
class JobRunner;

// The headless front end: the videos of one command line through the job runner, as
// the queue runs them (one encode at a time, each result uploaded beside the next
// encode), reporting on the standard streams instead of a window. The queue is saved
// as the window saves it, so a run cut short can be resumed there.
class HeadlessRun : public QObject
{
    Q_OBJECT
public:
    // `out` gets the result lines, `err` progress and errors.
    HeadlessRun(const HeadlessOptions &options, FILE *out, FILE *err, QObject *parent = nullptr);
    ~HeadlessRun() override;

    // Takes in the inputs and starts; finished() comes once every video has its outcome
    // (or at once, for a run that cannot start).
    void start();
    // Ctrl+C or SIGTERM: cancels the running jobs, keeps the queue for a resume, and
    // finishes with the interrupted status.
    void interrupt();

Q_SIGNALS:
    void finished(int exit_status);

private:
    void _say(const QString &line);
    void _progress(const QString &name, int percent, std::optional<double> seconds_left);
    void _end_progress_line();
    void _pump();
    // The row of a job that just ended, with the progress line closed; -1 when it is not ours.
    int _ended_row(quint64 id);
    // Records a failed or cancelled job on its row.
    void _fail(int row, JobState state, const QString &detail);
    void _compression_ended(quint64 id, JobState state, const QString &detail);
    void _upload_ended(quint64 id, JobState state, const QString &detail);
    void _quality_ended(quint64 id, double ssim, double psnr);
    // Reports the rows whose measurement was dropped, without their quality.
    void _report_unmeasured();
    void _report(int row);
    void _finish(int exit_status);
    void _save();

    HeadlessOptions options_;
    FILE *out_;
    FILE *err_;
    bool tty_ = false;
    bool progress_line_open_ = false;
    ProgressSteps steps_;
    AppSession *session_ = nullptr;
    JobRunner *runner_ = nullptr;
    QueueModel model_;
    // The next video is probed while one encodes, so the next encode starts at once.
    LookAheadProbe look_ahead_;
    QString queue_path_;
    QString ffmpeg_;
    QVector<HeadlessResult> results_; // by row
    QVector<bool> reported_;
    QVector<bool> quality_pending_; // a JSON row waits for its measurement
    QVector<bool> report_due_;      // and is reported once that ends
    bool any_failed_ = false;
    bool finished_ = false;
};
