#pragma once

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
class CompressionWorker;
class IntakeWorker;
class DesktopNotifier;
class QueueView;
class UploadWorker;
class VideoCompressorApp;
class QCheckBox;
class QLabel;
class QWidget;

// Runs several videos through the window's compress and upload rows: one compression at
// a time (x264 already uses every core) and, when each result is to be uploaded, one
// upload beside it. The next job starts when one reports its outcome; the next video is
// probed while one encodes, so the encodes follow each other closely. The queue is
// saved after every change, so a crash loses nothing finished. With no queue (the model
// empty) the window's own single-file flow runs unchanged.
class QueueController : public QObject
{
    Q_OBJECT
public:
    explicit QueueController(VideoCompressorApp *window);
    ~QueueController() override;

    QueueModel *model() { return &model_; }
    // The queue's rows for the window's layout: the check, the queue line and the list.
    QWidget *panel() const { return panel_; }

    QCheckBox *auto_upload_check = nullptr;
    QLabel *queue_status = nullptr;
    QueueView *queue_view = nullptr;

    // Dropped, selected or given paths. One file with no queue waiting goes to the
    // window's load_file as ever; more (or a folder) become a queue, or join the one
    // still to run.
    void take_in(const QStringList &paths);
    // After the window is up: offers to resume a queue left by a crash, then takes in
    // `paths` (the command line's).
    void start_up(const QStringList &paths);

    // The window's Compress button runs the queue while it holds videos.
    bool has_queue() const { return model_.size() > 0; }
    // True from start() until the last job reported.
    bool running() const { return running_; }
    bool can_start() const;
    // Videos with work still to do.
    int left() const;
    bool upload_each() const;
    // The queue's jobs in the window's two rows, and the level its encode runs at.
    JobState compression_job() const { return compression_job_; }
    JobState upload_job() const { return upload_job_; }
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

private:
    // Queues what an intake found (off the GUI thread), as take_in's second half.
    void _took_in(const Intake &intake);
    // Hands one video to the window's single-file flow, leaving a finished queue behind.
    void _load_single(const QString &path);
    void _pump();
    void _start_compression(int row);
    void _request_upload(int row);
    void _upload_ready(quint64 generation, UploadWorker *worker, const QString &problem);
    void _launch_upload(UploadWorker *worker, quint64 generation);
    void _upload_cancelled();
    // True when the token allows an upload now; else it waits, or fails `row`.
    bool _token_ready(int row);
    void _wait_and_pump();
    void _compression_progress(int value);
    void _compression_finished(const QString &output_path);
    void _compression_error(const QString &message);
    void _upload_progress(int value);
    void _upload_finished(const QString &message);
    void _upload_error(const QString &message);
    void _upload_thread_finished(quint64 generation);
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
    QString _name(int row) const;

    VideoCompressorApp *window_;
    QueueModel model_;
    QWidget *panel_ = nullptr;
    QString queue_path_;
    QString options_path_;
    QString output_record_path_;
    IntakeWorker *intake_ = nullptr;
    DesktopNotifier *notifier_ = nullptr;

    bool running_ = false;
    bool clear_token_said_ = false; // the warning about a token sent unencrypted, once a run
    bool retry_pending_ = false;    // a later look for an upload that had to wait
    // The wait for the token: when it began, and whether the store was asked again.
    QElapsedTimer token_clock_;
    bool token_asked_again_ = false;
    QString ffmpeg_; // found once per run: the lookup costs a process start per video
    LookAheadProbe look_ahead_;
    int save_holds_ = 0;
    bool save_due_ = false;
    CompressionWorker *compression_ = nullptr;
    UploadWorker *upload_ = nullptr;
    quint64 compressing_id_ = 0; // 0: none
    quint64 uploading_id_ = 0;
    quint64 upload_generation_ = 0;
    JobState compression_job_ = JobState::Idle;
    JobState upload_job_ = JobState::Idle;
    QString running_preset_;

    // For the queue's time left, and the bars' own.
    QElapsedTimer compression_clock_;
    QVector<ProgressSample> compress_samples_;
    QVector<ProgressSample> upload_samples_;
    double compress_total_ = 0.0;
    double upload_total_ = 0.0;
    QElapsedTimer upload_clock_;
    double finished_bytes_ = 0.0;
    double finished_seconds_ = 0.0;
};
