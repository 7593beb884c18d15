#pragma once

#include "app/file_estimate.h"
#include "app/job_runner.h"
#include "app/window_state.h"
#include "common/file_stamp.h"
#include "compression/source_info.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class AppSession;
class CompressionPanel;
class QLabel;
class QueueController;
class SourceLookup;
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
    // Waits for the source lookups still running (each ends within its probe's time-out).
    ~SingleVideoFlow() override;
    // The parts the window builds after the flow; called once, before any other call.
    void attach(QueueController *queue, CompressionPanel *compression_panel, QLabel *file_label);

    QString input_file;
    QString compressed_file;

    void load_file(const QString &file_path);
    // Refreshes the file label's size line, when a video is loaded.
    void refresh_input_size();
    // The file label: the queue while one is loaded, else the loaded video's size line.
    void show_file_label();
    void start_compression();
    void start_upload();
    // A notice of the runner's as a box; `wait` shows it at once and returns the action.
    QString show_notice(const JobNotice &notice, bool wait);
    // The Fit under limit and the part to keep, as a job starts.
    void fill_fit_under(JobRunner::CompressionJob &job) const;
    // What the load's probe found of input_file, while the file is still the one probed.
    std::optional<SourceInfo> known_source() const { return _known_source(); }

    // True while a probe of a loaded video runs on its own thread.
    bool looking_up() const { return !lookups_.isEmpty(); }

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
    // The file label's size line for input_file: the estimate, or the limit while "Fit under" is on
    // (or that the limit cannot be met, once the planner knows the source).
    FileEstimate _show_input_size();
    // Asks ffprobe about input_file off the GUI thread, once per file as it is.
    void _look_up();
    void _lookup_ended(SourceLookup *lookup);
    // What the lookup found of input_file, while the file is still the one probed.
    std::optional<SourceInfo> _known_source() const;
    // The single video's texts and outcomes give way to a queue.
    void _clear_single_outcome();
    // Asks before sending an output that was not made from the loaded input; true to send it.
    bool _confirm_other_source() const;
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
    // The lookups still running; the last one is for input_file.
    QList<SourceLookup *> lookups_;
    QString looked_up_path_; // the input the last lookup was for
    std::optional<SourceInfo> looked_up_;
    bool lookup_done_ = false;
    FileStamp looked_up_stamp_; // the file as it was probed
    // COMPRESS was clicked while the lookup ran: the encode starts when it has answered.
    bool start_pending_ = false;
    // A folder the user chose for one input's output, when its own folder could not take it.
    QString output_folder_;
    QString output_folder_input_;
};
