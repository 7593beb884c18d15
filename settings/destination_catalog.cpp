#include "settings/destination_catalog.h"

#include "common/state_file.h"

#include "settings/destination_file.h"
#include "settings/secret_store.h"
#include "upload/sxcu_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

namespace {
// {"version": 1, "current": "<id>"}; empty for the configured server.
const StateFileKind choice_kind{qint64(64) * 1024, 1};

QVector<DestinationField *> secret_fields(UploadDestination &destination)
{
    QVector<DestinationField *> fields;
    for (DestinationFields *list : {&destination.parameters, &destination.headers, &destination.arguments}) {
        for (DestinationField &field : *list) {
            if (!field.secret_key.isEmpty())
                fields.append(&field);
        }
    }
    return fields;
}
} // namespace

DestinationCatalog::DestinationCatalog(QObject *parent) : QObject(parent) {}

QString DestinationCatalog::_choice_path() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/destination_choice.json");
}

void DestinationCatalog::load()
{
    destinations_.clear();
    load_problems_.clear();
    const QDir dir(destinations_dir());
    // System too: a FIFO or device under our name is set aside and said, not passed over.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo &info : files) {
        StateFileRead read = read_state_file(info.filePath(), destination_file_kind);
        std::optional<UploadDestination> destination;
        if (read.found) {
            destination = destination_from_object(read.object, info.completeBaseName());
            if (!destination)
                set_state_file_aside(info.filePath(), tr("not a valid destination"), &read);
        }
        if (destination)
            destinations_.append(*destination);
        if (!read.problem.isEmpty())
            load_problems_.append(read.problem);
    }
    current_id_.clear();
    StateFileRead choice = read_state_file(_choice_path(), choice_kind);
    if (choice.found) {
        const QJsonValue current = choice.object.value(QStringLiteral("current"));
        if (current.isString())
            current_id_ = current.toString();
        else
            set_state_file_aside(_choice_path(), tr("no destination named"), &choice);
    }
    if (!choice.problem.isEmpty())
        load_problems_.append(choice.problem);
    if (!find(current_id_))
        current_id_.clear();
    _sort();
    Q_EMIT changed();
}

const UploadDestination *DestinationCatalog::find(const QString &id) const
{
    for (const UploadDestination &destination : destinations_) {
        if (destination.id == id)
            return &destination;
    }
    return nullptr;
}

void DestinationCatalog::_sort()
{
    std::stable_sort(destinations_.begin(), destinations_.end(),
                     [](const UploadDestination &a, const UploadDestination &b) {
                         return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                     });
}

void DestinationCatalog::set_current(const QString &id)
{
    current_id_ = find(id) ? id : QString();
    _save_choice();
    Q_EMIT changed();
}

void DestinationCatalog::_save_choice()
{
    // The id points at stored credentials: the owner's alone.
    write_state_file(_choice_path(), QJsonObject{{QStringLiteral("current"), current_id_}}, choice_kind,
                     FileAccess::OwnerOnly);
}

std::optional<QString> DestinationCatalog::import_file(const QString &path, QString *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = file.errorString();
        return std::nullopt;
    }
    const SxcuReadResult result = read_sxcu(file.read(sxcu_size_limit + 1));
    if (!result.destination) {
        *problem = result.problem;
        return std::nullopt;
    }
    UploadDestination destination = *result.destination;
    destination.id = new_destination_id(destination.name);
    QVector<DestinationSecret> secrets;
    const QByteArray content = destination_to_json(&destination, &secrets);
    const QString failure = write_file_atomically(destination_path(destination.id), content, FileAccess::OwnerOnly);
    if (!failure.isEmpty()) {
        *problem = failure;
        return std::nullopt;
    }
    const QString name = destination.name;
    for (const DestinationSecret &secret : qAsConst(secrets)) {
        secret_store::start_write(this, secret.key, secret.value, [this, name](const QString &error) {
            if (!error.isEmpty())
                Q_EMIT store_failed(tr("A credential of %1 is kept for this session only: %2").arg(name, error));
        });
    }
    // Kept with its values for this run; a later run reads them from the store.
    destinations_.append(destination);
    _sort();
    current_id_ = destination.id;
    _save_choice();
    Q_EMIT changed();
    return destination.id;
}

void DestinationCatalog::remove(const QString &id)
{
    for (int i = 0; i < destinations_.size(); ++i) {
        if (destinations_[i].id != id)
            continue;
        const QVector<DestinationField *> fields = secret_fields(destinations_[i]);
        for (DestinationField *field : fields) {
            secret_store::start_write(this, field->secret_key, QString(), [this](const QString &error) {
                if (!error.isEmpty())
                    Q_EMIT store_failed(tr("A credential could not be removed: %1").arg(error));
            });
        }
        QFile::remove(destination_path(id));
        destinations_.remove(i);
        break;
    }
    if (current_id_ == id)
        current_id_.clear();
    _save_choice();
    Q_EMIT changed();
}

void DestinationCatalog::resolve(const QString &id, Resolved done)
{
    const UploadDestination *found = find(id);
    if (!found) {
        done(std::nullopt, tr("The destination is no longer there"));
        return;
    }
    struct Pending {
        UploadDestination destination;
        int left = 0;
        QString problem;
        Resolved done;
    };
    auto pending = std::make_shared<Pending>();
    pending->destination = *found;
    pending->done = std::move(done);
    QVector<DestinationField *> missing;
    const QVector<DestinationField *> fields = secret_fields(pending->destination);
    for (DestinationField *field : fields) {
        if (field->value.isEmpty())
            missing.append(field);
    }
    if (missing.isEmpty()) {
        pending->done(pending->destination, QString());
        return;
    }
    pending->left = missing.size();
    for (DestinationField *field : missing) {
        // The fields stay where they are: `pending` owns the destination until the last answer.
        secret_store::start_read(
            this, field->secret_key, [this, pending, field, id](const secret_store::ReadResult &r) {
                if (r.found) {
                    field->value = r.value;
                } else if (pending->problem.isEmpty()) {
                    pending->problem = r.error.isEmpty()
                                           ? tr("The credential store holds no value for %1").arg(field->name)
                                           : tr("The credential store did not give %1: %2").arg(field->name, r.error);
                }
                if (--pending->left > 0)
                    return;
                if (!pending->problem.isEmpty()) {
                    pending->done(std::nullopt, pending->problem);
                    return;
                }
                // Later uploads in this run need not ask again.
                for (UploadDestination &kept : destinations_) {
                    if (kept.id == id)
                        kept = pending->destination;
                }
                pending->done(pending->destination, QString());
            });
    }
}
