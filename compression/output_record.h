#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include <functional>

// Which input made each output this app wrote, kept apart from the output itself (the
// encoder's command stays as it is): a small versioned JSON file in the data folder.
// {"version": 1, "outputs": [{"output": ..., "input": ..., "size": ..., "modified": ...,
//   "pending": false}, ...]}. An encode under way is "pending", so the next start knows
// where a killed one may have left its temporary file.
// Every function is safe to call from any thread of this process.
struct OutputRecordEntry {
    QString output;
    QString input;
    qint64 size = 0;        // of the output when it was finished
    qint64 modified_ms = 0; // its last change then, in ms since the epoch (UTC)
    bool pending = false;   // the encode started and has not ended
};

constexpr int output_record_version = 1;

// "{AppDataLocation}/outputs.json"
QString default_output_record_path();

// The entries of the record at `path`; a missing or unreadable file gives none (an
// unreadable one is moved to "{path}.bad" first, so nothing replaces it unseen).
QVector<OutputRecordEntry> read_output_record(const QString &path);

// An encode of `input` into `output` begins: recorded as pending.
void record_output_started(const QString &path, const QString &output, const QString &input);
// It ended: made (the output as it is now is recorded as the input's), or not (the pending
// entry goes, and an earlier finished one for the same output stays).
void record_output_ended(const QString &path, const QString &output, const QString &input, bool made);
// Drops the pending entries for these outputs (their leftovers are swept).
void forget_pending_outputs(const QString &path, const QStringList &outputs);

// True when `output` may be written for `input`: it does not exist, or this app made it
// from the same input and it is unchanged since (same size and time).
bool may_replace_output(const QVector<OutputRecordEntry> &record, const QString &output, const QString &input);

// "/v/a_compressed_10x.mp4", 2 -> "/v/a_compressed_10x (2).mp4"
QString numbered_output_path(const QString &output, int n);

// The first of `plain`, "(2)", "(3)"... that `input` may write (see may_replace_output) and
// that `taken` (other outputs being planned) does not claim.
QString choose_output_path(const QVector<OutputRecordEntry> &record, const QString &plain, const QString &input,
                           const std::function<bool(const QString &)> &taken = {});
