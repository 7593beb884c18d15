#pragma once

#include "settings/destination_file.h"

#include <QString>
#include <QWidget>

class DestinationCatalog;
class QComboBox;
class QPushButton;

// The Settings row that picks where uploads go: the configured server first, then the
// imported destinations, with Import… and Remove beside them.
class DestinationChooser : public QWidget
{
    Q_OBJECT
public:
    explicit DestinationChooser(DestinationCatalog *catalog, QWidget *parent = nullptr);

    // The chosen destination's id; empty for the configured server.
    QString current_id() const;
    // Its whole name, however the list shows it.
    QString current_name() const;
    // Imports the custom-uploader file at `path` and selects it, so that it becomes
    // current with the dialog's OK only; false (after telling the user why) when
    // nothing was added. Values not named like credentials go to the credential store
    // unless the user, asked, keeps them in the destination file.
    bool import_path(const QString &path);
    void remove_current();

    QComboBox *destination_combo = nullptr;
    QPushButton *import_btn = nullptr;
    QPushButton *remove_btn = nullptr;

Q_SIGNALS:
    void imported(const QString &name);

private:
    void _fill(const QString &selected_id);
    void _add_item(const QString &name, const QString &id);
    void _choose_file();
    // Where the values that are not named like credentials go; asked only when there are any.
    SecretRule _ask_secret_rule(const UploadDestination &destination);

    DestinationCatalog *catalog_;
};
