#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// How much of a reply's body is looked at for a link: file hosts answer with JSON of a
// few KiB (thumbnails, metadata) that must parse whole; a bigger body is not read further.
constexpr int reply_link_body_limit = 64 * 1024;

// True for an absolute http or https address with a host.
bool is_web_link(const QString &text);

// The link to the uploaded file that a successful reply (200 or 201) offers: in a JSON
// object body the top-level string "url", else "link", else "location"; else the
// Location header. Only an absolute http or https address counts, so a relative or a
// javascript: link, a non-string value or a body that is not JSON gives nothing.
std::optional<QString> find_reply_link(int status_code, const QByteArray &location_header, const QByteArray &body);
