#pragma once

#include "app/job_notice.h"
#include "app/window_state.h"
#include "common/progress_samples.h"
#include "compression/fit_planner.h"
#include "compression/source_info.h"

#include <QObject>
#include <QString>

#include <optional>

class AppSession;
class CompressionWorker;
class QualityCheck;
class TokenWait;
class UploadWorker;

// Runs one compression and one upload at a time, for the single video and for a queue
// alike: it makes each worker and wires its signals, keeps the progress samples for the
// time left, cancels, stops and waits on quit, checks what must hold before a job starts,
// and reports each outcome in the words the user sees. It shows nothing itself: the
// front end turns status lines, log lines and notices into widgets or printed text.
// A job carries the queue row's id; 0 is the single video, reported with boxes.
class JobRunner : public QObject
{
    Q_OBJECT
public:
    explicit JobRunner(AppSession *session, QObject *parent = nullptr);
    ~JobRunner() override;

    AppSession *session() const { return session_; }

    struct CompressionJob;
    // Pre-checks: nothing when the job may go ahead, else what the user is told.
    // The output folder must exist, take writes and have room for the estimate: of the part
    // `job` keeps, when its source's length is known, and never more than its Fit under limit.
    std::optional<JobNotice> check_output(const CompressionJob &job) const;
    // FFmpeg is found (its path in `ffmpeg`).
    std::optional<JobNotice> check_ffmpeg(QString *ffmpeg) const;
    // Somewhere to upload to is set.
    std::optional<JobNotice> check_upload_target() const;
    // The actions the notices offer.
    static QString show_in_folder_action();
    static QString other_folder_action();
    // A refused fit's: the part from the start that fits, and the least limit that does.
    static QString keep_part_action();
    static QString use_limit_action(double limit_mb);
    // What a failed upload says when the token could not be read.
    static QString token_failure_text(const QString &reason);

    struct CompressionJob {
        quint64 id = 0;
        QString input;
        QString output;
        QString preset;
        QString ffmpeg;
        double fit_under_mb = 0.0;
        FitTrim trim; // the part to keep; the whole video when not set
        std::optional<SourceInfo> known_source;
        // The record of which input made each output (see output_record.h); empty: none kept.
        QString output_record_path;
        int position = 0; // in a queue: its row, and how many there are
        int count = 1;
    };
    void start_compression(const CompressionJob &job);
    void cancel_compression();
    JobState compression_state() const { return compression_state_; }
    // The job the state belongs to.
    quint64 compression_id() const { return compression_id_; }
    const ProgressSamples &compression_samples() const { return compress_samples_; }
    // The bar's text at `percent`, with the time left once there is a basis.
    QString compression_bar_text(int percent) const;
    // A finished or failed compression's outcome no longer applies (another input is loaded).
    void clear_compression_outcome();
    // The same for the upload's (a queue now fills the rows); its status and bar start empty.
    void clear_upload_outcome();
    // Fit under: the refusal the planner gives for `job` on its known source, before anything
    // starts; nothing when it fits, or when the source or the limit is not known.
    std::optional<JobNotice> check_fit(const CompressionJob &job) const;

    struct UploadJob {
        quint64 id = 0;
        QString file;
        // The input the file came from, when that is not the loaded one (single video only).
        QString source_name;
    };
    // Sends the file to the current destination, else the server with the token, which
    // is waited for when the store has not answered yet. Any refusal comes as an outcome.
    void start_upload(const UploadJob &job);
    void cancel_upload();
    JobState upload_state() const { return upload_state_; }
    quint64 upload_id() const { return upload_id_; }
    // An upload is on its way (or waits for the token or a destination's credentials).
    bool upload_busy() const;
    const ProgressSamples &upload_samples() const { return upload_samples_; }
    QString upload_bar_text(int percent) const;

    // Cancels both jobs and the quality measurements with no more reports and waits for
    // their threads, each for a bounded time: one stuck in a call it cannot leave is let go,
    // never deleted.
    void stop();
    // Measures every successful result after its outcome is reported; a cancelled
    // compression or stop() drops the measurements still running.
    QualityCheck *quality_check() const { return quality_check_; }
    // Off for a front end that shows no quality: the measurement would only take CPU from the
    // next encode. Each result still reports quality_ended, with no figures.
    void set_measures_quality(bool measures) { measures_quality_ = measures; }
    // A run of uploads starts: the warning about a token sent unencrypted comes once in it.
    void begin_run();

    // The outcomes, as the workers report them (also reachable for a report from elsewhere).
    void report_compression_finished(const QString &output_path, const QString &input_if_unknown);
    void report_compression_error(const QString &message);
    void report_upload_finished(const QString &message);
    void report_upload_error(const QString &message, bool from_worker = false);

    // The workers of the last jobs, owned here; null before the first or once let go.
    CompressionWorker *compression_worker = nullptr;
    UploadWorker *upload_worker = nullptr;

Q_SIGNALS:
    void log_line(const QString &message);
    void compression_progress(int value);
    void compression_status(const QString &text);
    void upload_progress(int value);
    void upload_status(const QString &text);
    // The upload's whole body has left: a crash from now on must not send it again unasked.
    void upload_body_sent(quint64 id);
    // The upload waits `seconds` before it tries again.
    void upload_retry_wait(int seconds);
    // A job has started, or the bar is to start again from nothing.
    void compression_started(quint64 id);
    void upload_started(quint64 id);
    // The outcome: Done, Failed, or Idle when cancelled, after its status and log lines,
    // before its notice. `detail` is the output (the link for an upload) when Done, the
    // error when Failed.
    void compression_ended(quint64 id, JobState state, const QString &detail);
    void upload_ended(quint64 id, JobState state, const QString &detail);
    // The single video's outcome box, and the desktop notification for it.
    void notice(const JobNotice &notice);
    void notify(const QString &title, const QString &text);
    // A finished result's quality line, also sent as a log line; after its outcome.
    void quality_measured(quint64 id, const QString &line);
    // Every measurement's end but a dropped one's: the figures, negative when it failed.
    void quality_ended(quint64 id, double ssim, double psnr);
    // A state the controls depend on changed.
    void states_changed();

private:
    QString _name(const QString &path) const;
    // A refused fit's box: the refusal, with the part from the start that fits and the least limit.
    static JobNotice _fit_refusal(const QString &text, const FitCheck &check, const FitTrim &trim);
    void _compression_cancelled();
    void _measure_quality(quint64 id, const QString &source, const QString &result, const QString &ffmpeg);
    // The single video's outcome box and desktop notification.
    void _tell(quint64 id, const JobNotice &box, const QString &notification);
    // The single video's line, or the queue's that names its video.
    void _log_for(quint64 id, const QString &single, const QString &in_queue);
    void _upload_resolved(quint64 generation, UploadWorker *worker, const QString &problem);
    void _launch_upload(UploadWorker *worker);
    void _token_ready();
    void _upload_thread_finished(quint64 generation);
    void _upload_cancelled();
    void _set_upload_state(JobState state);

    AppSession *session_;
    TokenWait *token_wait_ = nullptr;
    QualityCheck *quality_check_ = nullptr;
    JobState compression_state_ = JobState::Idle;
    JobState upload_state_ = JobState::Idle;
    quint64 compression_id_ = 0;
    quint64 upload_id_ = 0;
    CompressionJob compression_job_;
    UploadJob upload_job_;
    // Counts the uploads started: an answer for an earlier one (a destination read, a
    // thread's end) is not this one's.
    quint64 upload_generation_ = 0;
    bool clear_token_said_ = false;
    bool measures_quality_ = true;
    bool to_destination_ = false; // the running upload goes to a destination, not the server

    ProgressSamples compress_samples_;
    ProgressSamples upload_samples_;
};
