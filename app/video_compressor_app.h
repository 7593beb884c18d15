#pragma once

#include "app/job_runner.h"
#include "app/window_state.h"
#include "settings/settings_record.h"

#include <QMainWindow>
#include <QString>

class AppSession;
class CompressionPanel;
class CompressionWorker;
class DesktopNotifier;
class IntakePanel;
class LogPanel;
class PreviewLauncher;
class QueueController;
class SingleVideoFlow;
class QuitGuard;
class SettingsFlow;
class UploadPanel;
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
struct JobNotice;

// The main window: takes in videos, lays out the panels and shows the job runner's
// notices as boxes. The single video is one job of the runner, as each of a queue's is.
// Every widget is touched on the GUI thread only.
class VideoCompressorApp : public QMainWindow
{
    Q_OBJECT
    // First: the fields below refer into them.
    AppSession *session_;
    JobRunner *runner_;
    SingleVideoFlow *flow_;

public:
    explicit VideoCompressorApp(QWidget *parent = nullptr);
    ~VideoCompressorApp() override;

    void init_ui();
    void drag_enter_event(QDragEnterEvent *event);
    void drop_event(QDropEvent *event);
    // Takes paths in as a drop does: custom-uploader files become destinations, the rest videos.
    void open_paths(const QStringList &paths);
    void load_file(const QString &file_path);
    void log(const QString &message);
    // After the window is shown: offers to resume a queue an earlier run left, then
    // takes in `paths` (the command line's) as a drop would.
    void start_up(const QStringList &paths);
    QueueController *queue() const { return queue_; }
    PreviewLauncher *preview_launcher() const { return preview_launcher_; }
    SingleVideoFlow *flow() const { return flow_; }
    JobRunner *runner() const { return runner_; }
    AppSession *session() const { return session_; }
    // The size limit in MB that Fit under asks for, or 0 when it is off.
    double fit_under_limit_mb() const;

    // True while a compression or an upload has not yet reported its outcome.
    bool job_running() const;
    // The single video's jobs (a queue's are the queue's own).
    JobState compression_state() const;
    JobState upload_state() const;
    // The size the window opens at when the screen has room for it.
    QSize preferred_size() const;

    // The single video's, kept by its flow.
    QString &input_file;
    QString &compressed_file;
    // The runner's workers of the last jobs.
    CompressionWorker *&compression_worker;
    UploadWorker *&upload_worker;
    SettingsRecord &settings;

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
    QPushButton *preview_btn = nullptr;
    QPushButton *upload_btn = nullptr;
    QPushButton *settings_btn = nullptr;
    QPushButton *history_btn = nullptr;
    QTextEdit *log_text = nullptr;

public Q_SLOTS:
    void select_file();
    void start_compression();
    // Encodes a sample with the settings start_compression() would use and shows it.
    void start_preview();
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
    // A job's outcome as a desktop notification, when the user is looking elsewhere.
    void _notify_if_inactive(const QString &title, const QString &text);
    // Keeps the window at least as large as what it shows needs.
    void _fit_minimum();
    // Sets every control from the single video's and the queue's state; called after every change to it.
    void _update_controls();

    IntakePanel *intake_ = nullptr;
    CompressionPanel *compression_panel_ = nullptr;
    UploadPanel *upload_panel_ = nullptr;
    LogPanel *log_panel_ = nullptr;
    DesktopNotifier *notifier_ = nullptr;
    // Several videos at once; idle (and empty) in the single-file flow.
    QueueController *queue_ = nullptr;
    PreviewLauncher *preview_launcher_ = nullptr;
    QuitGuard *quit_guard_ = nullptr;
    SettingsFlow *settings_flow_ = nullptr;
};
