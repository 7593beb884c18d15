/*
 * Shows the catalog's destinations in a combo box and lets the user import or remove one. Each
 * entry carries its id and its whole name as item data, and current_id() and current_name() read
 * the selection from there. Import and removal reach the catalog at once and then rebuild the list
 * through _fill(), while the selection alone is never written to the catalog here: whoever owns
 * the widget reads current_id() and applies it.
 */
#include "settings/destination_chooser.h"

#include "app/message_boxes.h"
#include "common/one_line.h"
#include "settings/destination_catalog.h"
#include "settings/destination_file.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextDocument>

namespace {
// Qt::UserRole itself holds the id, which addItem() and currentData() use by default.
constexpr int full_name_role = Qt::UserRole + 1;
} // namespace

DestinationChooser::DestinationChooser(DestinationCatalog *catalog, QWidget *parent)
    : QWidget(parent), catalog_(catalog)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    destination_combo = new QComboBox(this);
    destination_combo->setObjectName(QStringLiteral("destination_combo"));
    // As wide as its longest entry, so nothing is cut; _add_item shortens only names too long for any dialog.
    destination_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout->addWidget(destination_combo, 1);
    import_btn = new QPushButton(tr("Import…"), this);
    import_btn->setObjectName(QStringLiteral("import_btn"));
    layout->addWidget(import_btn);
    remove_btn = new QPushButton(tr("Remove"), this);
    remove_btn->setObjectName(QStringLiteral("remove_btn"));
    layout->addWidget(remove_btn);
    connect(import_btn, &QPushButton::clicked, this, &DestinationChooser::_choose_file);
    connect(remove_btn, &QPushButton::clicked, this, &DestinationChooser::remove_current);
    // Connected before the first _fill(), so it also runs while the list is being rebuilt.
    connect(destination_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        remove_btn->setEnabled(!current_id().isEmpty());
        destination_combo->setToolTip(Qt::convertFromPlainText(current_name(), Qt::WhiteSpaceNormal));
    });
    _fill(catalog_->current_id());
}

QString DestinationChooser::current_id() const
{
    return destination_combo->currentData().toString();
}

// Rebuilds the list from the catalog and selects `selected_id`. The configured server must stay
// the first entry: index 0 is the fallback, and its empty id is what disables Remove.
void DestinationChooser::_fill(const QString &selected_id)
{
    destination_combo->clear();
    _add_item(tr("Your server (address and token below)"), QString());
    for (const UploadDestination &destination : catalog_->destinations())
        _add_item(destination.name, destination.id);
    // Listed so that OK keeps the choice; its uploads stop and say why.
    for (const DestinationCatalog::Unreadable &entry : catalog_->unreadable())
        _add_item(tr("%1 (cannot be read)").arg(entry.name), entry.id);
    // An id that is no longer listed gives -1 and so selects the configured server.
    const int index = destination_combo->findData(selected_id);
    destination_combo->setCurrentIndex(index < 0 ? 0 : index);
    // Repeated from the signal handler, because setCurrentIndex(0) emits nothing when entry 0 is
    // already current. The signal from adding that entry came before its whole name was set, so
    // the tooltip would stay empty.
    remove_btn->setEnabled(!current_id().isEmpty());
    destination_combo->setToolTip(Qt::convertFromPlainText(current_name(), Qt::WhiteSpaceNormal));
    // The form would squeeze it to its minimum, cutting even the first entry.
    destination_combo->setMinimumWidth(destination_combo->sizeHint().width());
}

void DestinationChooser::_add_item(const QString &name, const QString &id)
{
    // An imported name can be any length: past 60 average characters it is cut in the middle
    // (hosts often differ at the end), and the whole name stays in the tooltip.
    const QFontMetrics metrics = destination_combo->fontMetrics();
    // With an average character of 8 pixels the limit is 480 pixels; a name within the limit is
    // shown unchanged.
    const QString shown = metrics.elidedText(name, Qt::ElideMiddle, 60 * metrics.averageCharWidth());
    destination_combo->addItem(shown, id);
    // A tooltip guesses markup; the name is outside text.
    destination_combo->setItemData(destination_combo->count() - 1, Qt::convertFromPlainText(name, Qt::WhiteSpaceNormal),
                                   Qt::ToolTipRole);
    // current_name() reads this, as the item's text may be shortened.
    destination_combo->setItemData(destination_combo->count() - 1, name, full_name_role);
}

QString DestinationChooser::current_name() const
{
    return destination_combo->currentData(full_name_role).toString();
}

void DestinationChooser::_choose_file()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Import Custom Uploader"), QString(),
                                                      tr("Custom uploader (*.sxcu);;All Files (*)"));
    // The path is empty when the user cancels the dialog.
    if (!path.isEmpty())
        import_path(path);
}

// Reading comes first, so the user is asked about secrets only for a file that can be imported.
// Either half leaves `id` empty on failure and its reason in `problem`, so one message serves
// both.
bool DestinationChooser::import_path(const QString &path)
{
    QString problem;
    const std::optional<UploadDestination> read = DestinationCatalog::read_import(path, &problem);
    std::optional<QString> id;
    if (read)
        id = catalog_->add_import(*read, &problem, _ask_secret_rule(*read));
    if (!id) {
        show_message_box(this, QMessageBox::Warning, tr("Destination Not Added"),
                         tr("%1 was not added: %2").arg(QFileInfo(path).fileName(), problem));
        return false;
    }
    // The list is rebuilt before the signal, so a slot of imported() already sees the new
    // selection.
    _fill(*id);
    Q_EMIT imported(catalog_->find(*id)->name);
    return true;
}

// Asks only when the answer would change where some value is kept.
SecretRule DestinationChooser::_ask_secret_rule(const UploadDestination &destination)
{
    // Values named like credentials always go to the store; the rest only where the user lets them.
    QStringList names = values_stored_by_rule(destination);
    if (names.isEmpty())
        return SecretRule::AllValues;
    // The names come from the imported file, so line breaks in them must not shape the message.
    for (QString &name : names)
        name = one_line(name);
    BoxContent box;
    box.icon = QMessageBox::Question;
    box.title = tr("Import Custom Uploader");
    box.text = tr("%1 sends these values with every upload: %2. Keep them in the credential store, or as they are "
                  "in the destination file?")
                   .arg(one_line(destination.name), names.join(QStringLiteral(", ")));
    box.informative = tr("Values named like keys, tokens or passwords go to the credential store either way.");
    const QString in_store = tr("Credential Store");
    const QString in_file = tr("Destination File");
    box.actions = QStringList{in_store, in_file};
    box.default_action = in_store;
    // Only an explicit choice of the file gives ByName; any other result, such as a closed box,
    // keeps the values in the store.
    return show_message_box(this, box) == in_file ? SecretRule::ByName : SecretRule::AllValues;
}

// Takes effect in the catalog immediately, without waiting for the dialog's OK, and selects the
// configured server afterwards. That first entry has an empty id and cannot be removed.
void DestinationChooser::remove_current()
{
    const QString id = current_id();
    if (id.isEmpty())
        return;
    catalog_->remove(id);
    _fill(QString());
}
