#pragma once

#include <QString>

#include <functional>

class QObject;

// The bearer token's entry in the platform's credential store, through QtKeychain,
// never with its plain-text fallback. Use from the GUI thread only: QtKeychain binds
// its job executor to the thread of the first job, and runs one job at a time, in
// the order they were started. A job is never deleted before it has finished (the
// store may still call back into it); each one deletes itself once it has answered.
namespace token_store {

struct ReadResult {
    enum Outcome {
        Found,
        Absent, // the store answered and holds no entry
        Failed, // the store failed, or did not answer in time
    };
    Outcome outcome = Failed;
    QString token;
    QString error; // why the read failed
};

// Starts reading the entry; `done` runs from the event loop when the store answers,
// unless `context` has been destroyed by then.
void start_read(QObject *context, std::function<void(const ReadResult &)> done);

// Starts storing `token`, or removing the entry when it is empty; `done` gets an
// empty string on success, else the failure's description, as for start_read.
void start_write(QObject *context, const QString &token, std::function<void(const QString &)> done);

QString service_name();

} // namespace token_store
