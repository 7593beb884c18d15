#pragma once

#include <QString>

// Where one job stands. A cancelled job goes back to Idle once its thread has let go.
enum class JobState { Idle, Running, Cancelling, Done, Failed };

// Running or cancelling: the job's thread still has work or files in hand.
bool job_active(JobState state);

// Everything the window's controls depend on. The window fills it from its fields
// and derive_controls() turns it into what every control shows.
struct WindowState {
    JobState compression = JobState::Idle;
    JobState upload = JobState::Idle;
    bool has_input = false;
    // A compression has finished this session and compressed_file is the one to offer.
    bool upload_unlocked = false;
    QString chosen_level;  // display name of the level in the settings
    QString running_level; // display name of the level the running compression uses
    QString output_name;   // file name of compressed_file; empty when there is none
    QString output_source; // name of the input it came from, when that is not the loaded input
    QString destination;   // where uploads go, in a few words; empty when nothing is set
    // The queue of several videos, when there is one: Compress then runs it, not the loaded
    // file, and while it runs its jobs fill the same two rows.
    bool queue_shown = false;
    bool queue_ready = false; // it has work left and is not running
    bool queue_running = false;
    JobState queue_compression = JobState::Idle;
    JobState queue_upload = JobState::Idle;
};

struct WindowControls {
    bool compress_enabled = false;
    bool preview_enabled = false; // as COMPRESS, with a video loaded
    bool select_enabled = false;
    bool upload_enabled = false;
    bool settings_enabled = true;
    bool compress_bar_visible = false;
    bool compress_cancel_visible = false;
    bool compress_cancel_enabled = false;
    bool upload_bar_visible = false;
    bool upload_cancel_visible = false;
    bool upload_cancel_enabled = false;
    // The part to keep belongs to the one loaded video: not shown without one, nor for a queue.
    bool keep_visible = false;
    QString preset_text;
    QString upload_tooltip;
    QString destination_text; // beside Upload; empty when nothing is set
};

WindowControls derive_controls(const WindowState &state);
