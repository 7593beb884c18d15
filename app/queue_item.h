#pragma once

#include <QString>
#include <QtGlobal>

// Where one video of the queue stands. Uploaded, Failed and Cancelled are final;
// Compressed is final unless the queue uploads each result.
enum class QueueState { Waiting, Compressing, Compressed, Uploading, Uploaded, Failed, Cancelled };

// One video of the queue. Kept small: a queue of a thousand items costs well under a
// megabyte beyond their paths.
struct QueueItem {
    quint64 id = 0; // stays with the item while rows move; not saved
    QString input_path;
    QString output_path; // fixed when the item is queued, so two inputs never share one
    qint64 size_bytes = 0;
    QueueState state = QueueState::Waiting;
    int percent = 0;         // of the running compression or upload
    double ratio = 0.0;      // of a finished compression
    bool compressed = false; // the compression succeeded (an upload may still fail)
    QString link;            // the server's link to the upload, when it gave one
    QString reason;          // why it failed
    QString quality;         // the measured quality of a finished compression, as logged
    // The running upload's whole body has left: the server may have it, so a start after a
    // crash must not send it silently again.
    bool body_sent = false;
};

// The reason of an item whose upload was cut off after its body had left:
// "interrupted — it may already be on the server".
QString interrupted_upload_reason();

// What an item saved while it ran becomes at the next start: a compression starts again,
// an upload that may have reached the server fails with interrupted_upload_reason(), and
// one that cannot have is sent again. True when it became that failure.
bool resume_item(QueueItem *item);

// The state as it is stored: "waiting", "compressing", ...
QString queue_state_key(QueueState state);
// The state a stored key names; false for an unknown key.
bool queue_state_from_key(const QString &key, QueueState *state);

// True for the states that end an item whatever the queue does next.
bool queue_state_final(QueueState state);

// What a row says after the name and size: "waiting", "compressing 42 %",
// "compressed → 9.8x", "uploading 7 %", "uploaded: {link}", "failed: {reason}", "cancelled".
QString queue_state_text(const QueueItem &item);

// The whole row: "{name} · {size:.2f} MB · {state}".
QString queue_row_text(const QueueItem &item);
// "{size:.2f} MB"
QString queue_size_text(const QueueItem &item);
// The row's tooltip: the input's whole path, its state in full, the link and the quality,
// each on a line of its own when it has one.
QString queue_tooltip_text(const QueueItem &item);
