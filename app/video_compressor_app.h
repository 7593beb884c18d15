#pragma once

#include "settings/settings_record.h"

#include <QMainWindow>
#include <QString>

class CompressionWorker;
class TokenLoader;
class UploadWorker;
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

    // True while a compression or an upload has not yet reported its outcome.
    bool job_running() const;

    QString input_file;
    QString compressed_file;
    CompressionWorker *compression_worker = nullptr;
    UploadWorker *upload_worker = nullptr;
    SettingsRecord settings;

    QFrame *drop_zone = nullptr;
    QPushButton *select_btn = nullptr;
    QLabel *file_label = nullptr;
    QLabel *preset_label = nullptr;
    QProgressBar *compress_progress = nullptr;
    QProgressBar *upload_progress = nullptr;
    QLabel *compress_status = nullptr;
    QLabel *upload_status = nullptr;
    QPushButton *compress_btn = nullptr;
    QPushButton *upload_btn = nullptr;
    QPushButton *settings_btn = nullptr;
    QTextEdit *log_text = nullptr;

public Q_SLOTS:
    void select_file();
    void start_compression();
    void update_compression_progress(int value);
    void compression_finished(const QString &output_path);
    void compression_error(const QString &error_msg);
    void start_upload();
    void update_upload_progress(int value);
    void upload_finished(const QString &message);
    void upload_error(const QString &error_msg);
    void open_settings();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    static QString _get_timestamp();
    static QString _find_ffmpeg();
    SettingsRecord _load_settings();
    // Writes or removes the stored token only when `token_changed`.
    void _save_settings(bool token_changed);
    QString _preset_key() const;
    // Cancels the running jobs and waits for their threads, with no more reports.
    void _stop_workers();

    bool compression_active_ = false;
    bool upload_active_ = false;
    // compressed_file holds a complete output: the compression that last wrote it succeeded.
    bool compressed_file_complete_ = false;

    // The stored token arrives after construction; whoever needs it waits this long at most.
    static constexpr int token_wait_ms_ = 3000;
    TokenLoader *token_loader_ = nullptr;
};
