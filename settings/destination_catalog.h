#pragma once

#include "upload/upload_destination.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

// The saved upload destinations and which one is current, read once and kept in
// memory. Secret values live in the credential store; `resolve` fetches them for an
// upload. GUI thread only, as the credential store requires.
class DestinationCatalog : public QObject
{
    Q_OBJECT
public:
    explicit DestinationCatalog(QObject *parent = nullptr);

    // Files that cannot be read are set aside as "{name}.bad"; load_problems() then holds
    // one log sentence for each.
    void load();
    const QStringList &load_problems() const { return load_problems_; }
    const QVector<UploadDestination> &destinations() const { return destinations_; }
    const UploadDestination *find(const QString &id) const;
    // Empty for the configured server.
    QString current_id() const { return current_id_; }
    void set_current(const QString &id);

    // Reads and saves a custom-uploader file and makes it current: its id, or none with
    // `problem` saying why nothing was added.
    std::optional<QString> import_file(const QString &path, QString *problem);
    void remove(const QString &id);

    using Resolved = std::function<void(const std::optional<UploadDestination> &, const QString &problem)>;
    // The destination with its secret values filled in; `done` runs once, from the
    // event loop when the credential store must answer first.
    void resolve(const QString &id, Resolved done);

Q_SIGNALS:
    void changed();
    // A credential could not be stored or removed; the text says which and why.
    void store_failed(const QString &message);

private:
    QString _choice_path() const;
    void _save_choice();
    // By name, as the Settings list shows them.
    void _sort();

    QVector<UploadDestination> destinations_;
    QString current_id_;
    QStringList load_problems_;
};
