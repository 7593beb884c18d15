#pragma once

#include "settings/settings_record.h"

#include <QDialog>

class DestinationChooser;
class QComboBox;
class QLabel;
class QLineEdit;

// Level, server address and token, shown by raw preset key.
class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget *parent = nullptr, const QString &current_url = QString(),
                            const QString &current_token = QString(),
                            const QString &current_preset = QStringLiteral("fast"));

    // "server_url", "auth_token", "compression_preset", in this order, untrimmed.
    SettingsRecord get_settings() const;

    // For a stored token that could not be read: the token field's placeholder says
    // so, lest an empty field be taken for "no token".
    void show_token_not_loaded(bool store_failed);
    // The store has answered while the dialog is open: a token field the user has
    // not edited shows its token.
    void show_token_loaded(const QString &token);
    // True when the token field no longer holds the token it was given.
    bool token_changed() const;

    // Adds the row that picks the upload destination, above the server's address. While
    // it names another destination, the address and token are greyed, with a note.
    void add_destination_row(DestinationChooser *chooser);

    // An address typed without http:// or https:// (nor any other scheme) asks first
    // whether http:// is meant; No goes back to the address.
    void accept() override;

    QComboBox *preset_combo = nullptr;
    QLineEdit *url_input = nullptr;
    QLineEdit *token_input = nullptr;
    // Says, as the address is typed, why it cannot be uploaded to; hidden when it can.
    QLabel *url_problem_label = nullptr;
    // Shown while another destination is chosen: the fields below are not used then.
    QLabel *destination_note_label = nullptr;

private:
    void _mark_address();
    void _follow_destination();

    DestinationChooser *chooser_ = nullptr;
    QString shown_token_;
};
