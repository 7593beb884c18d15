/*
 * Runs the settings dialog once and, when it is accepted, stores the destination and the settings
 * in the session and saves them. The auth token may still be on its way from its store while the
 * dialog is open, so the token is handled apart from the other fields: unless the user edited it,
 * the session's value wins over the dialog's.
 */
#include "app/settings_flow.h"

#include "app/app_session.h"
#include "settings/destination_catalog.h"
#include "settings/destination_chooser.h"
#include "settings/settings_dialog.h"
#include "settings/token_loader.h"

namespace {
const QString url_key = QStringLiteral("server_url");
const QString token_key = QStringLiteral("auth_token");
} // namespace

SettingsFlow::SettingsFlow(AppSession *session, QObject *parent) : QObject(parent), session_(session) {}

bool SettingsFlow::run(QWidget *parent)
{
    SettingsRecord &settings = session_->settings;
    TokenLoader *token_loader = session_->token_loader();
    SettingsDialog dialog(parent, settings.value(url_key), settings.value(token_key), session_->preset_key());
    auto *chooser = new DestinationChooser(session_->destinations(), &dialog);
    connect(chooser, &DestinationChooser::imported, this,
            [this](const QString &name) { Q_EMIT log_line(tr("🔌 Destination added: %1").arg(name)); });
    dialog.add_destination_row(chooser);
    // The store may answer while the dialog is open: a field the user has not edited then shows its token.
    const auto show_token_state = [&] {
        if (token_loader->state() == TokenLoader::State::Loaded)
            dialog.show_token_loaded(settings.value(token_key));
        else
            dialog.show_token_not_loaded(token_loader->state() == TokenLoader::State::NotLoaded);
    };
    // A token loaded earlier was already given to the dialog's constructor.
    if (token_loader->state() != TokenLoader::State::Loaded)
        show_token_state();
    // With the dialog as context the connection ends with it, so the lambda cannot run after the
    // locals it refers to are gone.
    connect(token_loader, &TokenLoader::read_answered, &dialog, show_token_state);
    // On cancel the session's settings and current destination are left as they are.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    session_->destinations()->set_current(chooser->current_id());
    const bool token_changed = dialog.token_changed();
    // Read after the dialog closes, so it includes a token that arrived meanwhile, and before the
    // next line replaces the whole record.
    const QString current_token = settings.value(token_key);
    settings = dialog.get_settings();
    if (!token_changed) {
        // Puts the session's token back, as the unedited field may not have held it.
        settings.insert(token_key, current_token);
        // Told that the store could not be read, the user has confirmed the field as it is.
        if (token_loader->state() == TokenLoader::State::NotLoaded && !token_loader->token_known())
            token_loader->token_set_by_user();
    }
    session_->save_settings(token_changed ? AppSession::TokenSave::Changed : AppSession::TokenSave::Unchanged);
    return true;
}
