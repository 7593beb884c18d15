/*
 * Keeps one settings record in memory and connects it to the settings file, the credential store,
 * the destination catalog and the upload history. Construction reads the file first, because the
 * token loader is given the token found there, and a token from the store later replaces the one
 * in the record. Uploads use the catalog's current destination, and fall back to the record's
 * server address and token when there is none. Saving writes a changed copy of the record, so the
 * token in memory and the one in the file can differ. Problems met while loading are collected for
 * later, and failures to save go out as log lines.
 */
#include "app/app_session.h"

#include "settings/destination_catalog.h"
#include "settings/settings_json.h"
#include "settings/token_loader.h"
#include "settings/token_store.h"
#include "upload/upload_destination.h"
#include "upload/upload_history.h"
#include "upload/upload_worker.h"

#include <QDateTime>
#include <QFileInfo>
#include <QUrl>

namespace {
const QString preset_key_name = QStringLiteral("compression_preset");
const QString url_key = QStringLiteral("server_url");
const QString token_key = QStringLiteral("auth_token");
} // namespace

AppSession::AppSession(QObject *parent) : QObject(parent)
{
    const QString path = settings_file_path();
    QString problem;
    settings = read_settings_file(path, &problem);
    load_problems += problem;
    if (!settings.contains(preset_key_name))
        settings.insert(preset_key_name, QStringLiteral("fast"));
    // A token left in the file by earlier versions serves until the store answers; one
    // in the store then replaces it. The answers come through the event loop.
    token_loader_ = new TokenLoader(path, settings.value(token_key), this);
    // From here on the record can change while the event loop runs, so a token read from it before
    // this signal may be the file's or empty.
    connect(token_loader_, &TokenLoader::token_found, this,
            [this](const QString &token) { settings.insert(token_key, token); });
    connect(token_loader_, &TokenLoader::file_token_kept, this, [this](const QString &reason) {
        Q_EMIT log_line(tr("⚠️ The token could not be moved out of the settings file: %1").arg(reason));
    });
    // Started only after both signals are connected, so that no answer can be missed.
    token_loader_->start();
    destinations_ = new DestinationCatalog(this);
    destinations_->load();
    load_problems += destinations_->load_problems();
    connect(destinations_, &DestinationCatalog::store_failed, this,
            [this](const QString &message) { Q_EMIT log_line(QStringLiteral("⚠️ %1").arg(message)); });
}

QString AppSession::preset_key() const
{
    // Repeats the constructor's default because the record is public and the key may have been
    // removed since.
    return settings.value(preset_key_name, QStringLiteral("fast"));
}

// A server address is enough without a token, and a current destination id counts even when the
// catalog has no entry for it.
bool AppSession::upload_target_set() const
{
    return !destinations_->current_id().isEmpty() || !settings.value(url_key).isEmpty();
}

QString AppSession::upload_target_name() const
{
    // Never the whole address: it may carry a user, a password or a key in its query.
    const auto host_of = [](const QString &address) {
        // Accepts an address typed without a scheme: "myserver:8080/up?key=1" is read as an http
        // address, and only "myserver:8080" is shown.
        const QUrl url = QUrl::fromUserInput(address);
        // port() is -1 when the address names none, so a default port is not shown.
        return url.port() > 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
    };
    const QString id = destinations_->current_id();
    if (!id.isEmpty()) {
        const UploadDestination *destination = destinations_->find(id);
        // The id is shown when no destination matches it, so the caller still sees that something
        // is selected.
        if (!destination)
            return id;
        const QString host = host_of(destination->request_url);
        return host.isEmpty() ? destination->name : QStringLiteral("%1 (%2)").arg(destination->name, host);
    }
    const QString address = settings.value(url_key).trimmed();
    if (address.isEmpty())
        return QString();
    const QString host = host_of(address);
    return host.isEmpty() ? address : host;
}

void AppSession::make_upload_worker(const QString &file, const UploadReady &done)
{
    const QString destination_id = destinations_->current_id();
    if (destination_id.isEmpty()) {
        // This branch calls done before make_upload_worker returns, so a caller must have its own
        // state ready before the call.
        done(new UploadWorker(file, settings.value(url_key), settings.value(token_key)), QString());
        return;
    }
    // The callback holds copies of the file path and of done, since the answer may come after this
    // call has returned and its arguments are gone.
    destinations_->resolve(destination_id,
                           [file, done](const std::optional<UploadDestination> &destination, const QString &problem) {
                               if (destination)
                                   done(new UploadWorker(file, *destination), QString());
                               else
                                   done(nullptr, problem);
                           });
}

void AppSession::record_upload(const UploadWorker &worker)
{
    // Size is read from the disk now, not when the upload began: a file deleted meanwhile is
    // recorded with size 0.
    const QFileInfo sent(worker.file_path);
    HistoryEntry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.file_name = sent.fileName();
    entry.size = sent.size();
    entry.destination = worker.destination.name;
    entry.link = worker.reply.link;
    entry.deletion_link = worker.reply.deletion_link;
    QString set_aside;
    // The two results are reported separately: a history file can have been set aside even though
    // the new entry was then saved.
    const QString failure = append_history(entry, history_path(), &set_aside);
    if (!set_aside.isEmpty())
        Q_EMIT log_line(QStringLiteral("⚠️ %1").arg(set_aside));
    if (!failure.isEmpty())
        Q_EMIT log_line(tr("⚠️ The upload history could not be saved: %1").arg(failure));
}

void AppSession::save_settings(TokenSave token)
{
    // Comes first, so that the loader knows of the user's token before it is asked below what the
    // file keeps and whether the store may be written.
    if (token == TokenSave::Changed)
        token_loader_->token_set_by_user();
    // A copy, so that taking the token out for the file leaves it in the record that uploads use.
    SettingsRecord file_record = settings;
    // An earlier version's token stays in the file until the store holds it.
    const QString file_token = token_loader_->file_token();
    // The file gets the loader's token, not the record's, so a token that came from the store is
    // not written out in plain text.
    if (file_token.isEmpty())
        file_record.remove(token_key);
    else
        file_record.insert(token_key, file_token);
    // A failure here does not stop the store write below: the two are saved and reported
    // independently.
    const QString file_error = write_settings_file(settings_file_path(), file_record);
    if (!file_error.isEmpty())
        Q_EMIT log_line(tr("❌ Error saving settings: %1").arg(file_error));
    if (token == TokenSave::Unchanged || !token_loader_->store_may_be_written())
        return;
    // The store may be slow to answer (a keyring waiting to be unlocked): its answer is reported when it comes.
    token_store::start_write(this, settings.value(token_key), [this](const QString &error) {
        if (!error.isEmpty())
            Q_EMIT log_line(tr("❌ Error saving settings: %1").arg(error));
    });
}
