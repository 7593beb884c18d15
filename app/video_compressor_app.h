#pragma once

#include "app/file_estimate.h"
#include "app/window_state.h"
#include "common/time_left.h"
#include "settings/settings_record.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QString>
#include <QVector>

#include <functional>

class CompressionWorker;
class DesktopNotifier;
class FitUnderRow;
class DestinationCatalog;
class QueueController;
class TokenLoader;
class TokenWait;
class UploadWorker;
class QCheckBox;
class QDoubleSpinBox;
class QDragEnterEvent;
class QDropEvent;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

// The main window: takes in one video, runs the compression and upload workers and
// shows what they report. Every widget is touched on the GUI thread only.
class VideoCompressorApp : public QMainWindow
{
    Q_OBJECT
public:
    explicit VideoCompressorApp(QWidget *parent = nullptr);
    ~VideoCompressorApp() override;

    void init_ui();
    void drag_enter_event(QDragEnterEvent *event);
    void drop_event(QDropEvent *event);
    void load_file(const QString &file_path);
    void log(const QString &message);
    // After the window is shown: offers to resume a queue an earlier run left, then
    // takes in `paths` (the command line's) as a drop would.
    void start_up(const QStringList &paths);
    QueueController *queue() const { return queue_; }

    // Where uploads go, for the queue as for the Upload button: the current destination,
    // else the server address with the token.
    bool upload_target_set() const;
    // Whether the token an upload carries is known (or not needed: a destination carries
    // its own credentials), still to come from the store, or could not be read (why in
    // `read_error`). An upload is never sent without it.
    enum class TokenReadiness { Known, Loading, Failed };
    TokenReadiness token_readiness(QString *read_error) const;
    // After a failed read: the store may have been unlocked since.
    void ask_token_again();
    // What a failed upload says when the token could not be read.
    static QString token_failure_text(const QString &reason);
    // The worker that sends `file` there, not started. `done` gets it, or none and why
    // not; it runs from the event loop when a destination's credentials must come first.
    using UploadReady = std::function<void(UploadWorker *worker, const QString &problem)>;
    void make_upload_worker(const QString &file, const UploadReady &done);
    // Adds a finished upload to the history.
    void record_upload(const UploadWorker &worker);
    // The size limit in MB that Fit under asks for, or 0 when it is off.
    double fit_under_limit_mb() const;

    // True while a compression or an upload has not yet reported its outcome.
    bool job_running() const;
    JobState compression_state() const { return compression_state_; }
    // The size the window opens at when the screen has room for it.
    QSize preferred_size() const;
    JobState upload_state() const { return upload_state_; }

    QString input_file;
    QString compressed_file;
    CompressionWorker *compression_worker = nullptr;
    UploadWorker *upload_worker = nullptr;
    SettingsRecord settings;

    QFrame *drop_zone = nullptr;
    QPushButton *select_btn = nullptr;
    QLabel *file_label = nullptr;
    QLabel *preset_label = nullptr;
    // "Fit under" and its limit, in a row of their own under the level label.
    QCheckBox *fit_under_check = nullptr;
    QDoubleSpinBox *fit_under_spin = nullptr;
    QProgressBar *compress_progress = nullptr;
    QProgressBar *upload_progress = nullptr;
    QPushButton *compress_cancel_btn = nullptr;
    QPushButton *upload_cancel_btn = nullptr;
    QLabel *compress_status = nullptr;
    QLabel *upload_status = nullptr;
    QPushButton *compress_btn = nullptr;
    QPushButton *upload_btn = nullptr;
    QPushButton *settings_btn = nullptr;
    QPushButton *history_btn = nullptr;
    QTextEdit *log_text = nullptr;

public Q_SLOTS:
    void select_file();
    void start_compression();
    void cancel_compression();
    void update_compression_progress(int value);
    void compression_finished(const QString &output_path);
    void compression_error(const QString &error_msg);
    void start_upload();
    void cancel_upload();
    void update_upload_progress(int value);
    void upload_finished(const QString &message);
    void upload_error(const QString &error_msg);
    void open_settings();
    void open_history();
    // Adds the custom-uploader file at `path` as a destination and makes it current;
    // false when it was refused (the log says why).
    bool import_destination(const QString &path);
    // Stops every job without asking, as "Stop and Quit" does, and ends the event loop.
    void stop_and_quit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    static QString _get_timestamp();
    static QString _find_ffmpeg();
    SettingsRecord _load_settings();
    // Files of ours found unreadable and set aside before the log existed: logged once it does.
    QStringList state_problems_;
    enum class TokenSave {
        IfKnown,   // store the token, unless the store has not said yet what it holds
        Changed,   // the user has just set it
        Unchanged, // leave the store's entry as it is
    };
    // Writes the file now; the store answers later, and only a failure is logged. Never
    // writes a token that is not known, which would replace or remove the stored one.
    void _save_settings(TokenSave token = TokenSave::IfKnown);
    QString _preset_key() const;
    // The file label's size line for input_file: the estimate, or the limit while "Fit under" is on.
    FileEstimate _show_input_size();
    // Cancels the running jobs and waits for their threads, with no more reports.
    void _stop_workers();
    void _compression_cancelled();
    void _upload_thread_finished();
    void _launch_upload();
    void _start_upload_worker(UploadWorker *worker, const QString &log_line);
    void _token_not_available(const QString &reason);
    void _show_upload_cancelled();
    void _end_compression_display();
    void _end_upload_display();
    // A job's outcome as a desktop notification, when the user is looking elsewhere.
    void _notify_if_inactive(const QString &title, const QString &text);
    void _log_sending(const QString &file);
    // Keeps the window at least as large as what it shows needs.
    void _fit_minimum();
    // Where the output of `input` goes: beside it, or in the folder the user chose for it.
    QString _output_path_for(const QString &input) const;
    // Asks for another folder for the output of `input`; true when one was chosen.
    bool _choose_output_folder(const QString &input);

    // Sets every control from the state below; called after every change to it.
    void _update_controls();
    WindowState _window_state() const;

    JobState compression_state_ = JobState::Idle;
    JobState upload_state_ = JobState::Idle;
    // compressed_file holds a complete output: the compression that last wrote it succeeded.
    bool compressed_file_complete_ = false;
    bool upload_unlocked_ = false;
    // The input compressed_file was made from.
    QString compressed_source_;
    // The level the running compression encodes at; the settings may have moved on.
    QString running_preset_;
    // What the output fields were before the running compression, for a cancel to restore.
    struct OutputFields {
        QString file;
        QString source;
        bool complete = false;
        bool upload_unlocked = false;
    };
    OutputFields previous_output_;
    // A folder the user chose for one input's output, when its own folder could not take it.
    QString output_folder_;
    QString output_folder_input_;

    // What a running job has reported of its progress, for the time left in its bar.
    struct JobSamples {
        void restart();
        void add(double done, double job_total, double speed);

        QElapsedTimer clock;
        QVector<ProgressSample> samples;
        double total = 0.0;
    };
    JobSamples compress_samples_;
    JobSamples upload_samples_;

    DesktopNotifier *notifier_ = nullptr;
    FitUnderRow *fit_under_row_ = nullptr;
    // Several videos at once; idle (and empty) in the single-file flow.
    QueueController *queue_ = nullptr;

    // The stored token arrives after construction; an upload waits this long for it at most.
    static constexpr int token_wait_ms_ = 60 * 1000;
    // How long quitting waits for each job's thread on the GUI thread.
    static constexpr int stop_wait_ms_ = 2000;
    TokenLoader *token_loader_ = nullptr;
    // Where uploads go besides the configured server, and which one is current.
    DestinationCatalog *destinations_ = nullptr;
    // A custom destination's credentials are being read for the upload just started.
    bool resolving_destination_ = false;
    TokenWait *token_wait_ = nullptr;
    // What an upload waiting for the token will send, and where, as they were when Upload was clicked.
    QString pending_upload_file_;
    QString pending_upload_url_;
};
