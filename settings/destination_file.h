#pragma once

#include "common/state_file.h"
#include "upload/upload_destination.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// A saved destination: one JSON file each under the application's config folder,
// mode 0600. Credential values never enter it: the file names the credential-store
// entry that holds each one.
struct DestinationSecret {
    QString key;
    QString value;
};

// Which values go to the credential store. Every value of a parameter or an argument
// and the address's user, password and query, unless the user has marked them plain:
// then only those whose names say they are credentials. Headers always by name.
enum class SecretRule { AllValues, ByName };

// What goes to the credential store only because every value does: the names of the
// values that SecretRule::ByName would keep in the file.
QStringList values_stored_by_rule(const UploadDestination &destination);

// The file's content; the secrets to store go to `secrets`, and `destination`'s
// secret fields get their entry keys.
QByteArray destination_to_json(UploadDestination *destination, QVector<DestinationSecret> *secrets,
                               SecretRule rule = SecretRule::AllValues);
// The destination saved as `id`; secret values are empty, their keys set. A file without
// a version is version 1; a newer one is not read.
std::optional<UploadDestination> destination_from_json(const QByteArray &content, const QString &id);
std::optional<UploadDestination> destination_from_object(const QJsonObject &object, const QString &id);

// What a destination file may be: its size cap and the newest version read.
extern const StateFileKind destination_file_kind;

// The address without its user-info, query and fragment, as it may be shown and saved.
QString address_without_credentials(const QString &url);

QString destinations_dir();
QString destination_path(const QString &id);
// An id for `name` that no saved file uses yet: lower-case letters, digits and '-'.
QString new_destination_id(const QString &name);
