#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// One name and its value, in the order the destination lists them.
struct DestinationField {
    QString name;
    QString value;
    // The credential-store entry that holds a secret value; empty when the value is inline.
    QString secret_key;
};
using DestinationFields = QVector<DestinationField>;

// Where and how one upload is sent. The server configured in Settings is one of these
// (`custom` false); each imported custom-uploader file is another. Field values may
// hold the input placeholders ({filename}, {random:a|b}); the response texts hold
// the expressions that pick the link out of the answer.
struct UploadDestination {
    enum class Body {
        MultipartFormData, // the file as the form part `file_form_name`, `arguments` as text parts
        Binary,            // the file as the raw body
    };

    QString name;
    QString id; // the saved file's stem; empty for the configured server
    bool custom = false;
    QByteArray method = "POST"; // POST, PUT or PATCH
    QString request_url;
    // The credential-store entry that holds the whole address when it carries a user,
    // a password or a query; `request_url` then lacks them until the store has answered.
    QString request_url_secret;
    // False while values that live in the credential store have not been read.
    bool secrets_known = true;
    DestinationFields parameters; // appended to the address's query
    DestinationFields headers;
    Body body = Body::MultipartFormData;
    DestinationFields arguments;
    QString file_form_name = QStringLiteral("file");
    // The part's or body's type; empty: from the file's name.
    QByteArray file_type;
    QString url_expression;
    QString thumbnail_url_expression;
    QString deletion_url_expression;
    QString error_message_expression;
    QStringList regex_list;

    // A custom destination counts every 2xx as success; the configured server 200 and 201.
    bool is_success(long status_code) const;
};

// The configured server: a multipart POST of field "file" as video/mp4, with the
// bearer token when there is one.
UploadDestination default_destination(const QString &server_url, const QString &auth_token);

// True for a header or argument whose value is a credential: Authorization, Cookie,
// and every name holding token, key, secret, password or auth, in any case.
bool is_secret_name(const QString &name);
