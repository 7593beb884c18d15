/*
 * Keeps the saved destinations in memory, backed by one JSON file for each, a small choice file
 * and the credential store. load() fills the lists from disk; add_import(), remove() and
 * set_current() change memory and disk together and then emit changed(). A loaded destination has
 * only the keys of its stored secrets, so resolve() copies it, asks the store for each key and
 * hands the filled copy to a callback. Waiting reads sit in `reads_`, and the last answer, the
 * timeout or cancel_reads(), whichever comes first, ends one through _finish().
 */
#include "settings/destination_catalog.h"

#include "common/one_line.h"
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
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
// {"version": 1, "current": "<id>"}; empty for the configured server.
const StateFileKind choice_kind{qint64(64) * 1024, 1};

// A value that lives in the credential store, and where it goes once read.
struct SecretSlot {
    QString key;
    QString name; // as a problem names it
    // Points into the destination the slot was made from, which must outlive the slot.
    QString *value;
};

// Gathers a slot for each value that has a store key, the address first. The pointers lead into
// `destination`, so its field lists must not grow or shrink while a slot is in use.
QVector<SecretSlot> secret_slots(UploadDestination &destination)
{
    QVector<SecretSlot> slots;
    if (!destination.request_url_secret.isEmpty())
        slots.append({destination.request_url_secret, QStringLiteral("RequestURL"), &destination.request_url});
    for (DestinationFields *list : {&destination.parameters, &destination.headers, &destination.arguments}) {
        for (DestinationField &field : *list) {
            if (!field.secret_key.isEmpty())
                slots.append({field.secret_key, field.name, &field.value});
        }
    }
    return slots;
}

} // namespace

// One resolve() waiting for the store. The callbacks and the timer share it, so it lives on after
// _finish() until the last of them lets go.
struct DestinationCatalog::Read {
    // A copy of its own, so a change to `destinations_` during the wait cannot pull it from under
    // the slots.
    UploadDestination destination;
    // Answers still to come, failed ones included.
    int left = 0;
    // Set once `done` is due; later answers and the timer then do nothing.
    bool over = false;
    // The first failure; later ones do not replace it.
    QString problem;
    Resolved done;
};

DestinationCatalog::DestinationCatalog(QObject *parent) : QObject(parent) {}

// Beside the destinations folder, not in it, so the *.json listing in load() does not take the
// choice for a destination.
QString DestinationCatalog::_choice_path() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/destination_choice.json");
}

// Starts from empty lists, so it can run again. Each file found ends up in either `destinations_`
// or `unreadable_`, and changed() comes once, after sorting.
void DestinationCatalog::load()
{
    destinations_.clear();
    unreadable_.clear();
    load_problems_.clear();
    const QDir dir(destinations_dir());
    // System too: a FIFO or device under our name is set aside and said, not passed over.
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo &info : files) {
        // The id is the file name without ".json", the reverse of destination_path(); an id
        // written inside the file would count for nothing.
        const QString id = info.completeBaseName();
        StateFileRead read = read_state_file(info.filePath(), destination_file_kind);
        std::optional<UploadDestination> destination;
        if (read.found) {
            destination = destination_from_object(read.object, id);
            if (!destination)
                set_state_file_aside(info.filePath(), tr("not a valid destination"), &read);
        }
        if (destination)
            destinations_.append(*destination);
        else
            unreadable_.append(
                {id, id, read.reason.isEmpty() ? tr("it is damaged or from a newer version") : read.reason});
        if (!read.problem.isEmpty())
            load_problems_.append(read.problem);
    }
    current_id_.clear();
    QString current_name;
    StateFileRead choice = read_state_file(_choice_path(), choice_kind);
    if (choice.found) {
        const QJsonValue current = choice.object.value(QStringLiteral("current"));
        if (current.isString()) {
            current_id_ = current.toString();
            // The chosen file may be too damaged, or set aside, to give its name.
            current_name = one_line(choice.object.value(QStringLiteral("name")).toString()).trimmed();
        } else {
            set_state_file_aside(_choice_path(), tr("no destination named"), &choice);
        }
    }
    if (!choice.problem.isEmpty())
        load_problems_.append(choice.problem);
    // A chosen destination that cannot be read (damaged, set aside, gone) stays chosen:
    // its uploads stop and say why, and never go to another server.
    if (!current_id_.isEmpty() && !find(current_id_)) {
        // The chosen file may already be listed as unreadable from the loop above. If not, it is
        // gone from the folder and gets an entry here, so that the choice still has something to
        // show and to refuse uploads with.
        auto entry = std::find_if(unreadable_.begin(), unreadable_.end(),
                                  [this](const Unreadable &e) { return e.id == current_id_; });
        if (entry == unreadable_.end()) {
            unreadable_.append({current_id_, current_id_, tr("its file is missing")});
            entry = unreadable_.end() - 1;
        }
        // The name saved with the choice is easier to recognise than the id, which is all a
        // damaged file leaves.
        if (!current_name.isEmpty())
            entry->name = current_name;
    }
    _sort();
    Q_EMIT changed();
}

// The pointer leads into `destinations_` and holds only until that list is changed or sorted; copy
// the destination to keep it longer.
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
                         // Case is ignored. Names that compare equal keep the order they had: by
                         // file name after load(), then by import.
                         return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                     });
}

// An unreadable destination may be chosen, so confirming the settings does not lose it. An id in
// neither list becomes empty, which means the configured server.
void DestinationCatalog::set_current(const QString &id)
{
    const bool unreadable_choice = std::any_of(unreadable_.cbegin(), unreadable_.cend(),
                                               [&id](const Unreadable &entry) { return entry.id == id; });
    current_id_ = find(id) || unreadable_choice ? id : QString();
    _save_choice();
    Q_EMIT changed();
}

// An unknown id leaves the current choice as it was. No changed() is emitted.
void DestinationCatalog::use_for_this_run(const QString &id)
{
    if (find(id))
        current_id_ = id;
}

// An empty id is written too: load() accepts any string under "current", so choosing the
// configured server is not taken for a damaged file.
void DestinationCatalog::_save_choice()
{
    // The id points at stored credentials: the owner's alone. The name is kept for a file
    // that later cannot be read.
    QJsonObject object{{QStringLiteral("current"), current_id_}};
    // At most one of the two lookups finds the id in the usual case; the unreadable entry passes
    // on the name load() gave it, so the name survives further runs with a damaged file.
    if (const UploadDestination *current = find(current_id_))
        object.insert(QStringLiteral("name"), current->name);
    for (const Unreadable &entry : qAsConst(unreadable_)) {
        if (entry.id == current_id_)
            object.insert(QStringLiteral("name"), entry.name);
    }
    write_state_file(_choice_path(), object, choice_kind, FileAccess::OwnerOnly);
}

std::optional<QString> DestinationCatalog::import_file(const QString &path, QString *problem, SecretRule rule)
{
    const std::optional<UploadDestination> read = read_import(path, problem);
    if (!read)
        return std::nullopt;
    return add_import(*read, problem, rule);
}

std::optional<UploadDestination> DestinationCatalog::read_import(const QString &path, QString *problem)
{
    // Asked before opening: opening a FIFO would wait for a writer.
    const QFileInfo info(path);
    // A path that does not exist passes this test and fails in open() below, which gives the
    // system's own reason.
    if (info.exists() && !info.isFile()) {
        *problem = tr("it is not a regular file");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = file.errorString();
        return std::nullopt;
    }
    // One byte past the limit is enough to tell an oversized file from one of exactly the limit,
    // and it bounds the memory used.
    const SxcuReadResult result = read_sxcu(file.read(sxcu_size_limit + 1));
    if (!result.destination) {
        *problem = result.problem;
        return std::nullopt;
    }
    return result.destination;
}

// Takes a copy because saving fills in its id and store keys. The file is written before any
// secret, so a failed write leaves nothing in the store and nothing in the list.
std::optional<QString> DestinationCatalog::add_import(UploadDestination destination, QString *problem, SecretRule rule)
{
    // Must come before destination_to_json(), which builds the store keys from the id.
    destination.id = new_destination_id(destination.name);
    QVector<DestinationSecret> secrets;
    const QByteArray content = destination_to_json(&destination, &secrets, rule);
    const QString failure = write_file_atomically(destination_path(destination.id), content, FileAccess::OwnerOnly);
    if (!failure.isEmpty()) {
        *problem = failure;
        return std::nullopt;
    }
    const QString name = destination.name;
    // A failed store write does not undo the import; it is only reported through store_failed().
    for (const DestinationSecret &secret : qAsConst(secrets)) {
        secret_store::start_write(this, secret.key, secret.value, [this, name](const QString &error) {
            if (!error.isEmpty())
                Q_EMIT store_failed(tr("A credential of %1 is kept for this session only: %2").arg(name, error));
        });
    }
    // Kept with its values for this run; a later run reads them from the store.
    destinations_.append(destination);
    _sort();
    Q_EMIT changed();
    return destination.id;
}

void DestinationCatalog::remove(const QString &id)
{
    for (int i = 0; i < unreadable_.size(); ++i) {
        if (unreadable_[i].id == id) {
            QFile::remove(destination_path(id));
            unreadable_.remove(i);
            break;
        }
    }
    for (int i = 0; i < destinations_.size(); ++i) {
        if (destinations_[i].id != id)
            continue;
        // The keys are gathered before the entry leaves the list, as they are known only from it.
        const QVector<SecretSlot> slots = secret_slots(destinations_[i]);
        for (const SecretSlot &slot : slots) {
            // A null value stands for removal here, as the message for a failure tells.
            secret_store::start_write(this, slot.key, QString(), [this](const QString &error) {
                if (!error.isEmpty())
                    Q_EMIT store_failed(tr("A credential could not be removed: %1").arg(error));
            });
        }
        QFile::remove(destination_path(id));
        destinations_.remove(i);
        break;
    }
    // Removing the current destination falls back to the configured server; removing another
    // leaves the choice alone.
    if (current_id_ == id)
        current_id_.clear();
    _save_choice();
    Q_EMIT changed();
}

// Unreadable, unknown and already complete destinations are answered before this returns, so a
// caller must be ready for `done` inside the call. The others wait for the store.
void DestinationCatalog::resolve(const QString &id, Resolved done, int timeout_ms)
{
    for (const Unreadable &entry : qAsConst(unreadable_)) {
        if (entry.id == id) {
            done(std::nullopt, tr("Destination %1 could not be read: %2").arg(entry.name, entry.problem));
            return;
        }
    }
    const UploadDestination *found = find(id);
    if (!found) {
        done(std::nullopt, tr("The destination is no longer there"));
        return;
    }
    if (found->secrets_known) {
        done(*found, QString());
        return;
    }
    // From here on `found` is not used: the list may change before the store answers.
    auto read = std::make_shared<Read>();
    read->destination = *found;
    read->done = std::move(done);
    const QVector<SecretSlot> slots = secret_slots(read->destination);
    // Set to the full count before the first request, so that no early answer can bring it to
    // zero.
    read->left = slots.size();
    reads_.append(read);
    // Never stopped: when it fires after the read has ended, _finish() sees `over` and returns.
    // The default of 60,000 ms reads as 60 s in the message.
    QTimer::singleShot(timeout_ms, this, [this, read, timeout_ms] {
        _finish(read, tr("The credential store did not answer within %1 s").arg(timeout_ms / 1000));
    });
    for (const SecretSlot &slot : slots) {
        // The slots stay where they are: `read` owns the destination until the last answer.
        secret_store::start_read(this, slot.key, [this, read, slot, id](const secret_store::ReadResult &r) {
            if (read->over)
                return;
            if (r.found) {
                *slot.value = r.value;
            } else if (read->problem.isEmpty()) {
                // A failure does not end the read at once; the remaining answers are still
                // counted.
                read->problem = r.error.isEmpty()
                                    ? tr("The credential store holds no value for %1").arg(slot.name)
                                    : tr("The credential store did not give %1: %2").arg(slot.name, r.error);
            }
            // With three slots the count goes 3, 2, 1, 0, and only the third answer gets past this
            // line, in whatever order they come.
            if (--read->left > 0)
                return;
            if (read->problem.isEmpty()) {
                // Set only when each slot was filled. After a failure the kept destination stays
                // incomplete, so the next resolve() asks the store again.
                read->destination.secrets_known = true;
                // Later uploads in this run need not ask again.
                for (UploadDestination &kept : destinations_) {
                    // Looked up by id again, as the entry may have moved or been removed during
                    // the wait.
                    if (kept.id == id)
                        kept = read->destination;
                }
            }
            _finish(read, read->problem);
        });
    }
}

// The one way a waiting read ends. `read` must not refer to an element of `reads_` itself, since
// that element is removed before `read` is used again.
void DestinationCatalog::_finish(const std::shared_ptr<Read> &read, const QString &problem)
{
    if (read->over)
        return;
    // Marked and taken off the list before `done` runs, so a callback that calls cancel_reads() or
    // resolve() does not meet this read again.
    read->over = true;
    reads_.removeOne(read);
    if (problem.isEmpty())
        read->done(read->destination, QString());
    else
        read->done(std::nullopt, problem);
}

void DestinationCatalog::cancel_reads()
{
    // Copied: a callback may start another read.
    const QVector<std::shared_ptr<Read>> reads = reads_;
    // A read that a callback starts meanwhile is not in the copy and goes on.
    for (const std::shared_ptr<Read> &read : reads)
        _finish(read, tr("Cancelled"));
}
