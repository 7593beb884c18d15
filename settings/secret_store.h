#pragma once

#include <QString>

#include <functional>

class QObject;

// Named entries of the application's credential store, for the secrets of saved
// upload destinations. The same rules as for the token: GUI thread only, never the
// plain-text fallback, and a job is never deleted before it has answered.
namespace secret_store {

struct ReadResult {
    bool found = false;
    QString value;
    QString error; // why the read failed; empty when the store answered
};

// `done` runs from the event loop when the store answers, unless `context` is gone.
void start_read(QObject *context, const QString &key, std::function<void(const ReadResult &)> done);
// Stores `value`, or removes the entry when it is empty; `done` gets the failure's
// description, or an empty string.
void start_write(QObject *context, const QString &key, const QString &value, std::function<void(const QString &)> done);

} // namespace secret_store
