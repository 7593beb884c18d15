#include "app/window_state.h"

#include <QCoreApplication>

bool job_active(JobState state)
{
    return state == JobState::Running || state == JobState::Cancelling;
}

WindowControls derive_controls(const WindowState &state)
{
    const bool compressing = job_active(state.compression) || job_active(state.queue_compression);
    const bool uploading = job_active(state.upload) || job_active(state.queue_upload);
    WindowControls c;
    // One job at a time per kind: a second encode could write the same output, and an
    // encode during an upload could replace the file being sent.
    const bool can_run = state.queue_shown ? state.queue_ready : state.has_input;
    c.compress_enabled = can_run && !compressing && !uploading && !state.queue_running;
    c.preview_enabled = c.compress_enabled && state.has_input;
    // A running queue takes more videos; only the single file's encode holds the input.
    c.select_enabled = !job_active(state.compression);
    // While an encode runs, compressed_file names the file it is still writing.
    c.upload_enabled = state.upload_unlocked && !uploading && !compressing && !state.queue_running;
    c.settings_enabled = true;
    c.keep_visible = state.has_input && !state.queue_shown;

    // A finished job keeps its full bar; a failed or cancelled one hides it.
    c.compress_bar_visible =
        compressing || state.compression == JobState::Done || state.queue_compression == JobState::Done;
    c.compress_cancel_visible = compressing;
    c.compress_cancel_enabled = state.compression == JobState::Running || state.queue_compression == JobState::Running;
    c.upload_bar_visible = uploading || state.upload == JobState::Done || state.queue_upload == JobState::Done;
    c.upload_cancel_visible = uploading;
    c.upload_cancel_enabled = state.upload == JobState::Running || state.queue_upload == JobState::Running;

    c.preset_text = compressing && state.running_level != state.chosen_level
                        ? QCoreApplication::translate("WindowState", "⚙️ Compression Level: %1 (next job)")
                        : QCoreApplication::translate("WindowState", "⚙️ Compression Level: %1");
    c.preset_text = c.preset_text.arg(state.chosen_level);

    if (!state.output_name.isEmpty()) {
        c.upload_tooltip = state.output_source.isEmpty()
                               ? QCoreApplication::translate("WindowState", "Sends %1").arg(state.output_name)
                               : QCoreApplication::translate("WindowState", "Sends %1 (from %2)")
                                     .arg(state.output_name, state.output_source);
    }
    if (!state.destination.isEmpty()) {
        c.destination_text = QCoreApplication::translate("WindowState", "To: %1").arg(state.destination);
        c.upload_tooltip =
            c.upload_tooltip.isEmpty() ? c.destination_text : c.upload_tooltip + QLatin1Char('\n') + c.destination_text;
    }
    return c;
}
