#pragma once

#include <QByteArray>
#include <QString>

// The address with the password of its user-info part replaced by "****"; the rest
// stays exactly as configured.
QString mask_url_password(const QString &server_url);

// For the log: the password masked, and every value of the query too ("?key=****").
QString mask_url_secrets(const QString &url);

// `text` with every spelling of the address's password (as written, decoded) masked,
// for error descriptions that may quote the address.
QString mask_password_in(const QString &text, const QString &server_url);

// The first `max_chars` characters (code points, so a surrogate pair stays whole) of
// `body` decoded in `charset`; UTF-8 when the charset is empty or unknown. On one line
// (see one_line()), as every text here that comes from the server.
QString response_excerpt(const QByteArray &body, const QByteArray &charset, int max_chars = 200);

// What an error reply says, for the error line: an HTML page (by its Content-Type, or by
// how it begins) as its visible text, any other reply as it is; the first `max_chars`
// characters of that. Decoded as response_excerpt() does.
QString reply_error_text(const QByteArray &body, const QByteArray &content_type, int max_chars = 200);

// The text a browser shows of an HTML page: its title, else the text of its body
// (no scripts, styles or comments), entities decoded and white space collapsed.
QString html_visible_text(const QString &html);

// One log line that tells the user what to try after a failed upload, or empty: by
// the reply's status (0 when none came), or for a server that could not be reached.
QString upload_hint(int status_code, bool could_not_connect);

// Why an address typed into Settings cannot be uploaded to, or empty when it can be tried
// (or is empty): the upload speaks only http:// and https://, and guesses no scheme.
QString upload_address_problem(const QString &server_url);

// The charset parameter of a Content-Type header value, or empty.
QByteArray charset_of(const QByteArray &content_type);

// False for a token that could end a header line early (CR, LF or another control
// character).
bool is_valid_token(const QString &auth_token);
