/*
 * Turns a destination into its JSON file and back, and decides file names and ids. On saving,
 * values that count as secret are replaced by store keys and handed to the caller, who must write
 * them to the credential store. On loading, those keys come back without their values, and
 * `secrets_known` tells whether the store has to be asked. The id has to be settled before saving,
 * because it is part of each key as well as of the path.
 */
#include "settings/destination_file.h"

#include "common/one_line.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <utility>

const StateFileKind destination_file_kind{qint64(1024) * 1024, 1};

namespace {
constexpr int file_version = 1;

// Besides building the array it sets `secret_key` in `fields` and appends the value to `secrets`;
// the value in `fields` stays for use in this run.
QJsonArray fields_to_json(const QString &section, const QString &id, DestinationFields *fields,
                          QVector<DestinationSecret> *secrets, bool all_values)
{
    QJsonArray array;
    for (DestinationField &field : *fields) {
        QJsonObject entry{{QStringLiteral("name"), field.name}};
        // An empty value is not worth a store entry and gets no key.
        if ((all_values || is_secret_name(field.name)) && !field.value.isEmpty()) {
            // An argument "token" of destination "my-host" gets the key
            // "destination/my-host/arguments/token". The section keeps a header and an argument of
            // the same name apart.
            field.secret_key = QStringLiteral("destination/%1/%2/%3").arg(id, section, field.name);
            secrets->append({field.secret_key, field.value});
        }
        // Tests the key, not the rule above: a field that already had a key but no value loaded
        // keeps its reference instead of being written as an empty value.
        if (field.secret_key.isEmpty())
            entry.insert(QStringLiteral("value"), field.value);
        else
            entry.insert(QStringLiteral("secret"), field.secret_key);
        array.append(entry);
    }
    return array;
}

// A missing section counts as an empty list, but any other non-array, null included, is refused.
// After false, `fields` may hold the items read so far, so the caller must drop it.
bool fields_from_json(const QJsonValue &value, DestinationFields *fields)
{
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    const QJsonArray items = value.toArray();
    for (const QJsonValue &item : items) {
        const QJsonObject entry = item.toObject();
        DestinationField field;
        field.name = entry.value(QStringLiteral("name")).toString();
        field.value = entry.value(QStringLiteral("value")).toString();
        field.secret_key = entry.value(QStringLiteral("secret")).toString();
        // Also catches an item that is not an object, since it converts to an empty one.
        if (field.name.isEmpty())
            return false;
        fields->append(field);
    }
    return true;
}

// destination_from_object() accepts just these two spellings, so change both places together.
QString body_name(UploadDestination::Body body)
{
    return body == UploadDestination::Body::Binary ? QStringLiteral("Binary") : QStringLiteral("MultipartFormData");
}
} // namespace

// Names the values whose place depends on the rule. Both savings work on copies and only build
// JSON in memory, so nothing reaches the disk or the store.
QStringList values_stored_by_rule(const UploadDestination &destination)
{
    // Saved both ways, the keys only the first way gives are the answer: the rule lives in
    // destination_to_json alone.
    UploadDestination all = destination;
    UploadDestination by_name = destination;
    QVector<DestinationSecret> unused;
    destination_to_json(&all, &unused, SecretRule::AllValues);
    destination_to_json(&by_name, &unused, SecretRule::ByName);
    QStringList names;
    if (all.request_url_secret != by_name.request_url_secret)
        names.append(QStringLiteral("RequestURL"));
    const std::pair<const DestinationFields *, const DestinationFields *> lists[] = {
        {&all.parameters, &by_name.parameters}, {&all.headers, &by_name.headers}, {&all.arguments, &by_name.arguments}};
    for (const auto &[stored, kept] : lists) {
        // Both lists come from the same destination, so equal indexes mean the same field. A field
        // with a secret name has the same key in both and is left out; a filled argument "title"
        // that is_secret_name() does not accept has a key only in `all` and is listed.
        for (int i = 0; i < stored->size() && i < kept->size(); ++i) {
            if (stored->at(i).secret_key != kept->at(i).secret_key)
                names.append(stored->at(i).name);
        }
    }
    return names;
}

// Changes `destination`: values moved to `secrets` leave their keys in it, while the values
// themselves, the whole address included, stay.
QByteArray destination_to_json(UploadDestination *destination, QVector<DestinationSecret> *secrets, SecretRule rule)
{
    const QString &id = destination->id;
    const bool all = rule == SecretRule::AllValues;
    QString saved_url = destination->request_url;
    const QString shown_url = address_without_credentials(destination->request_url);
    // Under AllValues an address that has user info, a query or a fragment goes to the store
    // whole, and the file gets the shortened one. Even then "request_url" must not be empty, or
    // loading refuses the file.
    if (all && shown_url != destination->request_url) {
        destination->request_url_secret = QStringLiteral("destination/%1/request_url").arg(id);
        secrets->append({destination->request_url_secret, destination->request_url});
        saved_url = shown_url;
    }
    // Headers are passed false, so under either rule only their names decide; parameters and
    // arguments follow the rule.
    QJsonObject object{
        {QStringLiteral("version"), file_version},
        {QStringLiteral("name"), destination->name},
        {QStringLiteral("method"), QString::fromLatin1(destination->method)},
        {QStringLiteral("request_url"), saved_url},
        {QStringLiteral("parameters"),
         fields_to_json(QStringLiteral("parameters"), id, &destination->parameters, secrets, all)},
        {QStringLiteral("headers"),
         fields_to_json(QStringLiteral("headers"), id, &destination->headers, secrets, false)},
        {QStringLiteral("body"), body_name(destination->body)},
        {QStringLiteral("arguments"),
         fields_to_json(QStringLiteral("arguments"), id, &destination->arguments, secrets, all)},
        {QStringLiteral("file_form_name"), destination->file_form_name},
        {QStringLiteral("url"), destination->url_expression},
        {QStringLiteral("thumbnail_url"), destination->thumbnail_url_expression},
        {QStringLiteral("deletion_url"), destination->deletion_url_expression},
        {QStringLiteral("error_message"), destination->error_message_expression},
        {QStringLiteral("regex_list"), QJsonArray::fromStringList(destination->regex_list)},
    };
    if (!destination->request_url_secret.isEmpty())
        object.insert(QStringLiteral("request_url_secret"), destination->request_url_secret);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<UploadDestination> destination_from_json(const QByteArray &content, const QString &id)
{
    QJsonObject object;
    QString reason;
    if (!parse_state_json(content, destination_file_kind, &object, &reason))
        return std::nullopt;
    return destination_from_object(object, id);
}

// Reads all parts first and then refuses the whole object if one required part is wrong. A value
// of the wrong JSON type reads as an empty string, so the checks for empty text catch it too. The
// id comes from the caller, not from the object.
std::optional<UploadDestination> destination_from_object(const QJsonObject &object, const QString &id)
{
    UploadDestination destination;
    destination.custom = true;
    destination.id = id;
    // Edited by hand, the file may hold anything.
    destination.name = one_line(object.value(QStringLiteral("name")).toString());
    destination.method = object.value(QStringLiteral("method")).toString().toLatin1();
    destination.request_url = object.value(QStringLiteral("request_url")).toString();
    destination.request_url_secret = object.value(QStringLiteral("request_url_secret")).toString();
    const QString body = object.value(QStringLiteral("body")).toString();
    // Any other text gives MultipartFormData for the moment, but `known_body` below refuses it.
    destination.body =
        body == QLatin1String("Binary") ? UploadDestination::Body::Binary : UploadDestination::Body::MultipartFormData;
    destination.file_form_name = object.value(QStringLiteral("file_form_name")).toString();
    destination.url_expression = object.value(QStringLiteral("url")).toString();
    destination.thumbnail_url_expression = object.value(QStringLiteral("thumbnail_url")).toString();
    destination.deletion_url_expression = object.value(QStringLiteral("deletion_url")).toString();
    destination.error_message_expression = object.value(QStringLiteral("error_message")).toString();
    const QJsonArray regexes = object.value(QStringLiteral("regex_list")).toArray();
    for (const QJsonValue &regex : regexes)
        destination.regex_list.append(regex.toString());
    // The comparison is exact: "post" in lower case is refused.
    const bool known_method =
        destination.method == "POST" || destination.method == "PUT" || destination.method == "PATCH";
    const bool known_body = body == QLatin1String("Binary") || body == QLatin1String("MultipartFormData");
    if (!known_method || !known_body || destination.name.isEmpty() || destination.request_url.isEmpty() ||
        !fields_from_json(object.value(QStringLiteral("parameters")), &destination.parameters) ||
        !fields_from_json(object.value(QStringLiteral("headers")), &destination.headers) ||
        !fields_from_json(object.value(QStringLiteral("arguments")), &destination.arguments))
        return std::nullopt;
    // One key anywhere is enough to make the destination incomplete until its values have been
    // fetched; without keys it can be used at once.
    bool stored = !destination.request_url_secret.isEmpty();
    for (const DestinationFields *fields : {&destination.parameters, &destination.headers, &destination.arguments}) {
        for (const DestinationField &field : *fields)
            stored = stored || !field.secret_key.isEmpty();
    }
    destination.secrets_known = !stored;
    return destination;
}

QString address_without_credentials(const QString &url)
{
    const int scheme_end = url.indexOf(QLatin1String("://"));
    const int authority = scheme_end < 0 ? 0 : scheme_end + 3;
    int authority_end = url.size();
    // The earliest of the three ends the authority, so an '@' later in the path or query is not
    // taken for the end of user info.
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const int at = url.indexOf(stop, authority);
        if (at >= 0 && at < authority_end)
            authority_end = at;
    }
    // lastIndexOf(-1) would search the whole text.
    const int at_sign = authority_end > authority ? url.lastIndexOf(QLatin1Char('@'), authority_end - 1) : -1;
    // An '@' found before the authority does not count, and neither does -1.
    const int host = at_sign >= authority ? at_sign + 1 : authority;
    int end = url.size();
    for (const QChar stop : {QLatin1Char('?'), QLatin1Char('#')}) {
        const int at = url.indexOf(stop, authority_end);
        if (at >= 0 && at < end)
            end = at;
    }
    return url.left(authority) + url.mid(host, end - host);
}

QString destinations_dir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/destinations");
}

// load() takes the id back from this name, so the two must agree.
QString destination_path(const QString &id)
{
    return destinations_dir() + QLatin1Char('/') + id + QStringLiteral(".json");
}

// Builds an id of lower-case ASCII letters, digits and dashes that has no file yet. "My Host (EU)"
// gives "my-host-eu-", then "my-host-eu"; with that file present the next import gets
// "my-host-eu-2".
QString new_destination_id(const QString &name)
{
    QString stem;
    const QString lower = name.toLower();
    for (const QChar c : lower) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            stem.append(c);
        else if (!stem.endsWith(QLatin1Char('-')))
            stem.append(QLatin1Char('-'));
    }
    // Cut before the dashes are trimmed, so a dash left at the cut goes as well. A number added
    // below may take the id past 40 characters.
    stem = stem.mid(0, 40);
    while (stem.startsWith(QLatin1Char('-')))
        stem.remove(0, 1);
    while (stem.endsWith(QLatin1Char('-')))
        stem.chop(1);
    // Reached when the name has no ASCII letter or digit, for example one written wholly in
    // Cyrillic.
    if (stem.isEmpty())
        stem = QStringLiteral("destination");
    QString id = stem;
    for (int n = 2; QFile::exists(destination_path(id)); ++n)
        id = QStringLiteral("%1-%2").arg(stem).arg(n);
    return id;
}
