#pragma once

#include <QObject>
#include <QString>

class QEventLoop;
namespace token_store {
struct ReadResult;
}

// Brings the token in from the credential store without holding up start-up: the
// read runs in the background and is answered through the event loop. A token that
// an earlier version left in the settings file moves to the store when the store
// holds none, and leaves the file only once the store has confirmed the write.
// GUI thread only.
class TokenLoader : public QObject
{
    Q_OBJECT
public:
    enum class State {
        Loading,   // the store has not answered yet
        Loaded,    // it answered: it holds a token, or none
        NotLoaded, // it failed
    };

    // `file_token` is the "auth_token" entry of the settings file at `settings_path`
    // (empty when it has none).
    TokenLoader(const QString &settings_path, const QString &file_token, QObject *parent = nullptr);

    void start();
    State state() const { return state_; }

    // Runs a local event loop that ignores user input until the store has answered
    // the read and the move of the file's token, for at most `timeout_ms`. True when
    // nothing is left outstanding.
    bool wait(int timeout_ms);

    // The file's token while it has not reached the store. Until then the file must
    // keep it: it may be the only copy. Empty once moved, replaced or superseded.
    QString file_token() const { return file_token_; }

    // The user has set the token: a late answer from the store must not replace it,
    // and the file's token is no longer wanted.
    void token_set_by_user();

Q_SIGNALS:
    // The store holds `token`; not emitted once the user has set the token.
    void token_found(const QString &token);
    // The file's token could not be moved and stays in the file; at most once.
    void file_token_kept(const QString &reason);

private:
    void _read_answered(const token_store::ReadResult &result);
    void _write_answered(const QString &token, const QString &error);
    void _remove_from_file(const QString &token);
    void _settle();

    QString settings_path_;
    QString file_token_;
    State state_ = State::Loading;
    bool user_set_ = false;
    int outstanding_ = 0; // store jobs not yet answered
    QEventLoop *waiting_ = nullptr;
};
