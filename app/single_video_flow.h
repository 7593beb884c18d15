#pragma once

#include "app/file_estimate.h"
#include "app/job_runner.h"
#include "app/window_state.h"

#include <QObject>
#include <QString>

class AppSession;
class DurationProbe;
class CompressionPanel;
class QLabel;
class QueueController;
class QWidget;
struct JobNotice;

// The single video's flow: the loaded input and its size line, where its output goes, the
// checks before COMPRESS and Upload, and what the runner's outcome leaves to send. Its
// boxes and dialogs open over `window`; the queue's videos are the queue's own.
class SingleVideoFlow : public QObject
{
    Q_OBJECT
public:
    SingleVideoFlow(AppSession *session, JobRunner *runner, QWidget *window);
    // The parts the window builds after the flow; called once, before any other call.
    void attach(QueueController *queue, CompressionPanel *compression_panel, QLabel *file_label);

    QString input_file;
    QString compressed_file;

    void load_file(const QString &file_path);
    // Refreshes the file label's size line, when a video is loaded.
    void refresh_input_size();
    void start_compression();
    void start_upload();
    // A notice of the runner's as a box; `wait` shows it at once and returns the action.
    QString show_notice(const JobNotice &notice, bool wait);
    // The Fit under limit and the part to keep, as a job starts.
    void fill_fit_under(JobRunner::CompressionJob &job) const;

    // The single video's jobs (a queue's are the queue's own).
    JobState compression_state() const;
    JobState upload_state() const;
    WindowState window_state() const;

Q_SIGNALS:
    // A line for the activity log.
    void log_line(const QString &message);
    // The state the window's controls show has changed.
    void controls_changed();
    // The upload has no destination: the settings come next.
    void settings_wanted();

private:
    // The file label's size line for input_file: the estimate, or the limit while "Fit under" is on.
    FileEstimate _show_input_size();
    void _compression_ended(quint64 id, JobState state, const QString &detail);
    // Where the output of `input` goes: beside it, or in the folder the user chose for it.
    QString _output_path_for(const QString &input) const;
    // Asks for another folder for the output of `input`; true when one was chosen.
    bool _choose_output_folder(const QString &input);

    AppSession *session_;
    JobRunner *runner_;
    QWidget *window_;
    QueueController *queue_ = nullptr;
    CompressionPanel *compression_panel_ = nullptr;
    QLabel *file_label_ = nullptr;

    // How long input_file lasts, for the estimate of a part kept; 0 until its probe answers.
    DurationProbe *duration_probe_ = nullptr;
    double input_duration_ = 0.0;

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
};
