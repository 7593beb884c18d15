#include "settings/token_loader.h"

#include "settings/settings_json.h"
#include "settings/token_store.h"

#include <QFile>

namespace {
const QString token_key = QStringLiteral("auth_token");
} // namespace

TokenLoader::TokenLoader(const QString &settings_path, const QString &file_token, QObject *parent)
    : QObject(parent), settings_path_(settings_path), file_token_(file_token)
{
    // An earlier version wrote the file with the default mode, often readable by all; it may
    // have to keep the token a while (or for good, without a store), so it is private from now on.
    if (!file_token_.isEmpty())
        QFile::setPermissions(settings_path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TokenLoader::start()
{
    state_ = State::Loading;
    read_error_.clear();
    token_store::start_read(this, [this](const token_store::ReadResult &result) { _read_answered(result); });
}

bool TokenLoader::token_known() const
{
    return user_set_ || state_ == State::Loaded || (state_ == State::NotLoaded && !file_token_.isEmpty());
}

void TokenLoader::read_again()
{
    if (state_ == State::NotLoaded && !token_known())
        start();
}

void TokenLoader::token_set_by_user()
{
    user_set_ = true;
    file_token_.clear();
    Q_EMIT token_set();
}

void TokenLoader::_read_answered(const token_store::ReadResult &result)
{
    switch (result.outcome) {
    case token_store::ReadResult::Found:
        state_ = State::Loaded;
        if (!user_set_) {
            // The store's token wins; the file's copy is stale and needs no keeping.
            if (!file_token_.isEmpty()) {
                _remove_from_file(file_token_);
                file_token_.clear();
            }
            Q_EMIT token_found(result.token);
        }
        break;
    case token_store::ReadResult::Absent:
        state_ = State::Loaded;
        if (!file_token_.isEmpty()) {
            const QString token = file_token_;
            token_store::start_write(this, token,
                                     [this, token](const QString &error) { _write_answered(token, error); });
        }
        break;
    case token_store::ReadResult::Failed:
        state_ = State::NotLoaded;
        read_error_ = result.error;
        // Writing now could replace a token the store holds but could not give.
        if (!file_token_.isEmpty())
            _keep_file_token(result.error);
        break;
    }
    Q_EMIT read_answered();
}

void TokenLoader::_write_answered(const QString &token, const QString &error)
{
    if (!user_set_) {
        if (error.isEmpty()) {
            file_token_.clear();
            _remove_from_file(token);
        } else {
            _keep_file_token(error);
        }
    }
}

void TokenLoader::_remove_from_file(const QString &token)
{
    // Read again: a save may have rewritten the file since start-up.
    SettingsRecord record = read_settings_file(settings_path_);
    if (!record.contains(token_key) || record.value(token_key) != token)
        return;
    record.remove(token_key);
    const QString error = write_settings_file(settings_path_, record);
    if (!error.isEmpty())
        _keep_file_token(error);
}

void TokenLoader::_keep_file_token(const QString &reason)
{
    if (kept_said_)
        return;
    kept_said_ = true;
    Q_EMIT file_token_kept(reason);
}
