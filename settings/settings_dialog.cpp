#include "settings/settings_dialog.h"

#include "app/message_boxes.h"
#include "settings/destination_chooser.h"
#include "upload/upload_texts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

SettingsDialog::SettingsDialog(QWidget *parent, const QString &current_url, const QString &current_token,
                               const QString &current_preset)
    : QDialog(parent), shown_token_(current_token)
{
    setWindowTitle(tr("Settings"));
    setMinimumWidth(500);
    auto *layout = new QFormLayout(this);

    preset_combo = new QComboBox(this);
    preset_combo->setObjectName(QStringLiteral("preset_combo"));
    preset_combo->setEditable(false);
    preset_combo->addItems(
        {QStringLiteral("extreme"), QStringLiteral("ultra_fast"), QStringLiteral("fast"), QStringLiteral("balanced")});
    // An unknown key matches nothing, so the first item stays selected.
    preset_combo->setCurrentText(current_preset);
    layout->addRow(tr("Compression Level:"), preset_combo);

    auto *info_label = new QLabel(tr("🔥 EXTREME: 240p, 15fps, mono audio - Maximum compression (15-20x)\n"
                                     "⚡ Ultra Fast: 270p, 20fps - Very high compression (10-15x)\n"
                                     "🚀 Fast: 360p, 24fps - High compression (8-12x)\n"
                                     "⚖️ Balanced: 480p, 25fps - Good compression (6-10x)\n"
                                     "\n"
                                     "Note: Lower quality = smaller file size"),
                                  this);
    info_label->setObjectName(QStringLiteral("info_label"));
    info_label->setTextFormat(Qt::PlainText);
    info_label->setWordWrap(true);
    info_label->setStyleSheet(QStringLiteral(
        "QLabel { color: #666; font-size: 9px; padding: 5px; background-color: #fff3cd; border-radius: 3px; }"));
    layout->addRow(QString(), info_label);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addRow(line);

    url_input = new QLineEdit(current_url, this);
    url_input->setObjectName(QStringLiteral("url_input"));
    url_input->setPlaceholderText(QStringLiteral("https://media.example.com/api/upload"));
    layout->addRow(tr("Server URL:"), url_input);
    url_problem_label = new QLabel(this);
    url_problem_label->setObjectName(QStringLiteral("url_problem_label"));
    url_problem_label->setTextFormat(Qt::PlainText);
    url_problem_label->setWordWrap(true);
    url_problem_label->setStyleSheet(QStringLiteral("QLabel { color: #b02a37; }"));
    layout->addRow(QString(), url_problem_label);
    connect(url_input, &QLineEdit::textChanged, this, &SettingsDialog::_mark_address);
    _mark_address();

    token_input = new QLineEdit(current_token, this);
    token_input->setObjectName(QStringLiteral("token_input"));
    token_input->setEchoMode(QLineEdit::Password);
    token_input->setPlaceholderText(tr("Optional bearer token"));
    layout->addRow(tr("Auth Token:"), token_input);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("button_box"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

SettingsRecord SettingsDialog::get_settings() const
{
    return SettingsRecord{{QStringLiteral("server_url"), url_input->text()},
                          {QStringLiteral("auth_token"), token_input->text()},
                          {QStringLiteral("compression_preset"), preset_combo->currentText()}};
}

void SettingsDialog::_mark_address()
{
    // A greyed address is not used, so nothing is wrong with it.
    const QString problem = url_input->isEnabled() ? upload_address_problem(url_input->text()) : QString();
    url_problem_label->setText(problem);
    url_problem_label->setVisible(!problem.isEmpty());
    url_input->setStyleSheet(problem.isEmpty() ? QString()
                                               : QStringLiteral("QLineEdit { border: 2px solid #b02a37; }"));
}

void SettingsDialog::show_token_not_loaded(bool store_failed)
{
    token_input->setPlaceholderText(store_failed ? tr("Token not loaded: the credential store could not be read")
                                                 : tr("Token not loaded yet: waiting for the credential store…"));
}

void SettingsDialog::show_token_loaded(const QString &token)
{
    token_input->setPlaceholderText(tr("Optional bearer token"));
    if (!token_input->isModified() && token_input->text() == shown_token_)
        token_input->setText(token);
    shown_token_ = token;
}

bool SettingsDialog::token_changed() const
{
    return token_input->text() != shown_token_;
}

void SettingsDialog::add_destination_row(DestinationChooser *chooser)
{
    auto *form = static_cast<QFormLayout *>(layout());
    int row = 0;
    QFormLayout::ItemRole role;
    form->getWidgetPosition(url_input, &row, &role);
    form->insertRow(row, tr("Destination:"), chooser);
    destination_note_label = new QLabel(this);
    destination_note_label->setObjectName(QStringLiteral("destination_note_label"));
    destination_note_label->setTextFormat(Qt::PlainText);
    destination_note_label->setWordWrap(true);
    destination_note_label->setStyleSheet(QStringLiteral("QLabel { color: #666; }"));
    form->insertRow(row + 1, QString(), destination_note_label);
    chooser_ = chooser;
    connect(chooser->destination_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SettingsDialog::_follow_destination);
    _follow_destination();
}

void SettingsDialog::_follow_destination()
{
    const bool custom = chooser_ && !chooser_->current_id().isEmpty();
    url_input->setEnabled(!custom);
    token_input->setEnabled(!custom);
    // The imported name is outside text: shown as it is.
    destination_note_label->setText(
        custom ? tr("Uploads go to %1. The address and token below are kept for when you choose your server again.")
                     .arg(chooser_->current_name())
               : QString());
    destination_note_label->setVisible(custom);
    _mark_address();
}

void SettingsDialog::accept()
{
    const QString address = url_input->text().trimmed();
    if (url_input->isEnabled() && !address.isEmpty() && !address.contains(QLatin1String("://"))) {
        if (!ask_question(this, tr("Server URL"), tr("Use http://%1?").arg(address), tr("Use http://"),
                          tr("Edit Address"))) {
            url_input->setFocus(Qt::OtherFocusReason);
            return;
        }
        url_input->setText(QStringLiteral("http://") + address);
    }
    QDialog::accept();
}
