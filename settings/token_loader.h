#pragma once

#include <QObject>
#include <QString>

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
    // Why the last read failed; empty unless NotLoaded.
    QString read_error() const { return read_error_; }

    // True when the token to send is known: the store has answered, the user has set
    // it, or the store failed and the settings file's token serves as before. Until
    // then the record's token may be empty only because the answer is still out.
    bool token_known() const;

    // True when writing the record's token cannot replace or remove a stored token
    // that was never read: the store has answered, or the user has set the token.
    bool store_may_be_written() const { return user_set_ || state_ == State::Loaded; }

    // After a failed read, asks the store again (it may have been unlocked since);
    // read_answered() follows. Does nothing while a read is under way or once known.
    void read_again();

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
    // A read has been answered, whatever the outcome; after token_found.
    void read_answered();
    // The user has set the token (token_set_by_user).
    void token_set();

private:
    void _read_answered(const token_store::ReadResult &result);
    void _write_answered(const QString &token, const QString &error);
    void _remove_from_file(const QString &token);
    void _keep_file_token(const QString &reason);

    QString settings_path_;
    QString file_token_;
    State state_ = State::Loading;
    QString read_error_;
    bool user_set_ = false;
    bool kept_said_ = false;
};
