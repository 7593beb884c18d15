#pragma once

#include "common/atomic_file.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// One set of rules for every file of our own (queue, history, destinations, options):
// - a JSON object with an integer "version"; a file without one is version 1, and a newer
//   version than this build knows is not guessed at;
// - a size cap, checked before anything is read;
// - only a regular file is opened: a FIFO would block the caller, a device never ends;
// - written in one step (write_file_atomically), owner-only where it holds paths, links
//   or references to stored secrets;
// - a file that is there but cannot be used is moved to "{path}.bad" (replacing an older
//   one) and the read says so, so it is neither lost to the next write nor read again.
// Nothing here logs: the caller puts `problem` in its log.

struct StateFileKind {
    qint64 max_bytes = 0;
    int version = 1; // the newest this build reads and writes; 0: a layout of its own, unversioned
};

struct StateFileRead {
    bool found = false; // a usable file was read into `object`
    QJsonObject object;
    QString reason;  // why a file that was there could not be used
    QString problem; // the same as one log sentence, naming the file and where it went
};

// A missing file reads as not found with no problem.
StateFileRead read_state_file(const QString &path, const StateFileKind &kind);

// The version checks of read_state_file on bytes already in hand: false with the reason.
bool parse_state_json(const QByteArray &content, const StateFileKind &kind, QJsonObject *object, QString *reason);

// Sets a file aside whose JSON read but whose content the caller rejects; fills in
// `read->reason` and `read->problem` and clears the rest.
void set_state_file_aside(const QString &path, const QString &reason, StateFileRead *read);

// Writes `object` with "version": kind.version, in one step.
QString write_state_file(const QString &path, QJsonObject object, const StateFileKind &kind, FileAccess access);

// For a file with a layout of its own: its bytes, when it is a regular file under
// `max_bytes`. Missing: false with an empty `reason`; unusable: false with the reason.
bool read_state_bytes(const QString &path, qint64 max_bytes, QByteArray *content, QString *reason);
// Moves an unusable file to "{path}.bad"; returns the log sentence.
QString move_state_file_aside(const QString &path, const QString &reason);
