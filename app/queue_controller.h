#pragma once

#include "app/job_runner.h"
#include "app/look_ahead_probe.h"
#include "app/queue_model.h"
#include "app/window_state.h"
#include "common/time_left.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

struct Intake;
class IntakeWorker;
class DesktopNotifier;
class QueuePanel;
class QWidget;
struct JobNotice;

// Runs several videos through the job runner: one compression at a time (x264 already
// uses every core) and, when each result is to be uploaded, one upload beside it. The
// next job starts when one reports its outcome; the next video is probed while one
// encodes, so the encodes follow each other closely. The queue is saved after every
// change, so a crash loses nothing finished. With no queue (the model empty) a single
// video goes to the window as ever.
class QueueController : public QObject
{
    Q_OBJECT
public:
    // `fit_under` fills in the Fit under limit and the part to keep as each encode starts.
    QueueController(JobRunner *runner, std::function<void(JobRunner::CompressionJob &)> fit_under, QWidget *parent);
    ~QueueController() override;

    QueueModel *model() { return &model_; }
    // The queue's rows for the window's layout: the check, the queue line and the list.
    QueuePanel *panel() const { return panel_; }

    // Dropped, selected or given paths. One file with no queue waiting goes out as
    // single_file(); more (or a folder) become a queue, or join the one
    // still to run.
    void take_in(const QStringList &paths);
    // After the window is up: offers to resume a queue left by a crash, then takes in
    // `paths` (the command line's).
    void start_up(const QStringList &paths);

    // The window's Compress button runs the queue while it runs or has work left. Finished
    // rows stay listed beside a single video until Clear Finished.
    bool has_queue() const { return running_ || left() > 0; }
    // True from start() until the last job reported.
    bool running() const { return running_; }
    bool can_start() const;
    // Videos with work still to do.
    int left() const;
    bool upload_each() const;
    // The queue's jobs in the window's two rows, and the level its encode runs at.
    JobState compression_job() const;
    JobState upload_job() const;
    QString running_preset() const { return running_preset_; }

    void start();
    // Cancels the running compression or, when none runs, the running upload.
    void cancel_current();
    void cancel_compression();
    void cancel_upload();
    // Ends both jobs without reports and waits for their threads, each for a bounded
    // time (one stuck in a call it cannot leave is let go). The saved queue keeps them
    // as running, so the next start offers them again.
    void stop();

Q_SIGNALS:
    // Something that the window's controls depend on changed.
    void controls_changed();
    void log_line(const QString &message);
    // One video and no queue: the single-video flow takes it.
    void single_file(const QString &path);
    // The queue did not start: what the user is told.
    void refused(const JobNotice &notice);

private:
    // Queues what an intake found (off the GUI thread), as take_in's second half.
    void _took_in(const Intake &intake);
    // Hands one video to the single-video flow, leaving a finished queue behind.
    void _load_single(const QString &path);
    void _pump();
    void _start_compression(int row);
    void _compression_progress(int value);
    void _compression_ended(quint64 id, JobState state, const QString &detail);
    void _upload_progress(int value);
    void _upload_ended(quint64 id, JobState state, const QString &detail);
    void _wait_and_pump();
    void _finish();
    // Starts the probe of the video after the one compressing, while it compresses.
    void _probe_ahead();
    void _save();
    // Between these, changes are saved once, at the release: an encode's end saves after
    // the next encode has started.
    void _hold_saves();
    void _release_saves();
    void _update_panel();
    void _update_queue_status();
    void _remove_rows(const QVector<int> &rows);
    void _move_row(int row, int delta);
    void _cancel_row(int row);
    void _retry_row(int row);
    void _copy_link(int row);
    void _show_in_folder(int row);
    void _clear_finished();
    QString _name(int row) const;

    JobRunner *runner_;
    std::function<void(JobRunner::CompressionJob &)> fit_under_;
    QueueModel model_;
    QueuePanel *panel_ = nullptr;
    QString queue_path_;
    QString options_path_;
    QString output_record_path_;
    IntakeWorker *intake_ = nullptr;
    DesktopNotifier *notifier_ = nullptr;

    bool running_ = false;
    bool retry_pending_ = false; // a later look for an upload that had to wait
    QString ffmpeg_;             // found once per run: the lookup costs a process start per video
    LookAheadProbe look_ahead_;
    int save_holds_ = 0;
    bool save_due_ = false;
    quint64 compressing_id_ = 0; // 0: none
    quint64 uploading_id_ = 0;
    QString running_preset_;
    double finished_bytes_ = 0.0;
    double finished_seconds_ = 0.0;
};
