#pragma once

#include "settings/destination_file.h"
#include "upload/upload_destination.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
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
    // Makes `id` current without saving the choice: for one run of the command line.
    void use_for_this_run(const QString &id);

    // A saved destination whose file cannot be read: its id, a name to show and why.
    struct Unreadable {
        QString id;
        QString name;
        QString problem;
    };
    // Kept so that a choice of one never turns into another server.
    const QVector<Unreadable> &unreadable() const { return unreadable_; }

    // Reads and saves a custom-uploader file (a regular file only): its id, or none with
    // `problem` saying why nothing was added. It does not become current.
    std::optional<QString> import_file(const QString &path, QString *problem, SecretRule rule = SecretRule::AllValues);
    // The two halves of import_file, for a caller that asks the user between them.
    static std::optional<UploadDestination> read_import(const QString &path, QString *problem);
    std::optional<QString> add_import(UploadDestination destination, QString *problem,
                                      SecretRule rule = SecretRule::AllValues);
    void remove(const QString &id);

    using Resolved = std::function<void(const std::optional<UploadDestination> &, const QString &problem)>;
    // The destination with its secret values filled in; `done` runs once, from the
    // event loop when the credential store must answer first, and with a problem when
    // the store has not answered within `timeout_ms` or cancel_reads() came first.
    void resolve(const QString &id, Resolved done, int timeout_ms = 60 * 1000);
    // Ends every read `resolve` is waiting for, at once.
    void cancel_reads();

Q_SIGNALS:
    void changed();
    // A credential could not be stored or removed; the text says which and why.
    void store_failed(const QString &message);

private:
    QString _choice_path() const;
    void _save_choice();
    // By name, as the Settings list shows them.
    void _sort();

    struct Read;
    void _finish(const std::shared_ptr<Read> &read, const QString &problem);

    QVector<UploadDestination> destinations_;
    QVector<Unreadable> unreadable_;
    QVector<std::shared_ptr<Read>> reads_;
    QString current_id_;
    QStringList load_problems_;
};
