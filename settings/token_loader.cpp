#include "settings/token_loader.h"

#include "settings/settings_json.h"
#include "settings/token_store.h"

#include <QEventLoop>
#include <QTimer>

namespace {
const QString token_key = QStringLiteral("auth_token");
} // namespace

TokenLoader::TokenLoader(const QString &settings_path, const QString &file_token, QObject *parent)
    : QObject(parent), settings_path_(settings_path), file_token_(file_token)
{}

void TokenLoader::start()
{
    ++outstanding_;
    token_store::start_read(this, [this](const token_store::ReadResult &result) { _read_answered(result); });
}

bool TokenLoader::wait(int timeout_ms)
{
    if (outstanding_ == 0)
        return true;
    QEventLoop loop;
    QEventLoop *const outer = waiting_;
    waiting_ = &loop;
    QTimer::singleShot(timeout_ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    waiting_ = outer;
    // An answer that came while this wait was nested inside another ends that one too.
    if (outstanding_ == 0 && outer)
        outer->quit();
    return outstanding_ == 0;
}

void TokenLoader::token_set_by_user()
{
    user_set_ = true;
    file_token_.clear();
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
            ++outstanding_;
            const QString token = file_token_;
            token_store::start_write(this, token,
                                     [this, token](const QString &error) { _write_answered(token, error); });
        }
        break;
    case token_store::ReadResult::Failed:
        state_ = State::NotLoaded;
        // Writing now could replace a token the store holds but could not give.
        if (!file_token_.isEmpty())
            Q_EMIT file_token_kept(result.error);
        break;
    }
    _settle();
}

void TokenLoader::_write_answered(const QString &token, const QString &error)
{
    if (!user_set_) {
        if (error.isEmpty()) {
            file_token_.clear();
            _remove_from_file(token);
        } else {
            Q_EMIT file_token_kept(error);
        }
    }
    _settle();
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
        Q_EMIT file_token_kept(error);
}

void TokenLoader::_settle()
{
    --outstanding_;
    if (outstanding_ == 0 && waiting_)
        waiting_->quit();
}
