#include "settings/destination_chooser.h"

#include "app/message_boxes.h"
#include "settings/destination_catalog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>

DestinationChooser::DestinationChooser(DestinationCatalog *catalog, QWidget *parent)
    : QWidget(parent), catalog_(catalog)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    destination_combo = new QComboBox(this);
    destination_combo->setObjectName(QStringLiteral("destination_combo"));
    destination_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    layout->addWidget(destination_combo, 1);
    import_btn = new QPushButton(tr("Import…"), this);
    import_btn->setObjectName(QStringLiteral("import_btn"));
    layout->addWidget(import_btn);
    remove_btn = new QPushButton(tr("Remove"), this);
    remove_btn->setObjectName(QStringLiteral("remove_btn"));
    layout->addWidget(remove_btn);
    connect(import_btn, &QPushButton::clicked, this, &DestinationChooser::_choose_file);
    connect(remove_btn, &QPushButton::clicked, this, &DestinationChooser::remove_current);
    connect(destination_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { remove_btn->setEnabled(!current_id().isEmpty()); });
    _fill(catalog_->current_id());
}

QString DestinationChooser::current_id() const
{
    return destination_combo->currentData().toString();
}

void DestinationChooser::_fill(const QString &selected_id)
{
    destination_combo->clear();
    destination_combo->addItem(tr("Your server (address and token below)"), QString());
    for (const UploadDestination &destination : catalog_->destinations())
        destination_combo->addItem(destination.name, destination.id);
    // Listed so that OK keeps the choice; its uploads stop and say why.
    for (const DestinationCatalog::Unreadable &entry : catalog_->unreadable())
        destination_combo->addItem(tr("%1 (cannot be read)").arg(entry.name), entry.id);
    const int index = destination_combo->findData(selected_id);
    destination_combo->setCurrentIndex(index < 0 ? 0 : index);
    remove_btn->setEnabled(!current_id().isEmpty());
}

void DestinationChooser::_choose_file()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Import Custom Uploader"), QString(),
                                                      tr("Custom uploader (*.sxcu);;All Files (*)"));
    if (!path.isEmpty())
        import_path(path);
}

bool DestinationChooser::import_path(const QString &path)
{
    QString problem;
    const std::optional<QString> id = catalog_->import_file(path, &problem);
    if (!id) {
        show_message_box(this, QMessageBox::Warning, tr("Destination Not Added"),
                         tr("%1 was not added: %2").arg(QFileInfo(path).fileName(), problem));
        return false;
    }
    _fill(*id);
    Q_EMIT imported(catalog_->find(*id)->name);
    return true;
}

void DestinationChooser::remove_current()
{
    const QString id = current_id();
    if (id.isEmpty())
        return;
    catalog_->remove(id);
    _fill(QString());
}
