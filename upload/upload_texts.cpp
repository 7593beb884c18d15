#include "upload/upload_texts.h"

#include "common/one_line.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QTextCodec>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <limits>
#include <string>

namespace {
const QString mask = QStringLiteral("****");

// [begin, end) of the password inside `url`, or begin == end when there is none.
QPair<int, int> password_span(const QString &url)
{
    // A "://" ends the scheme only when a scheme stands before it; one later on (in a
    // query of an address written without a scheme) must not hide the user-info.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QRegularExpressionMatch match = scheme.match(url);
    const int authority = match.hasMatch() ? match.capturedEnd() : 0;
    int authority_end = url.size();
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const int at = url.indexOf(stop, authority);
        if (at >= 0 && at < authority_end)
            authority_end = at;
    }
    if (authority_end <= authority)
        return {0, 0}; // no authority at all; lastIndexOf(-1) would search the whole text
    const int at_sign = url.lastIndexOf(QLatin1Char('@'), authority_end - 1);
    if (at_sign < authority)
        return {0, 0};
    const int colon = url.indexOf(QLatin1Char(':'), authority);
    if (colon < 0 || colon > at_sign)
        return {0, 0};
    return {colon + 1, at_sign};
}
} // namespace

QString mask_url_password(const QString &server_url)
{
    const auto span = password_span(server_url);
    if (span.first == span.second)
        return server_url;
    return server_url.left(span.first) + mask + server_url.mid(span.second);
}

QString mask_url_secrets(const QString &url)
{
    const QString masked = mask_url_password(url);
    const int query = masked.indexOf(QLatin1Char('?'));
    if (query < 0)
        return masked;
    int end = masked.indexOf(QLatin1Char('#'), query);
    if (end < 0)
        end = masked.size();
    QStringList pairs = masked.mid(query + 1, end - query - 1).split(QLatin1Char('&'));
    for (QString &pair : pairs) {
        const int equals = pair.indexOf(QLatin1Char('='));
        if (equals >= 0)
            pair = pair.left(equals + 1) + mask;
        else if (!pair.isEmpty())
            pair = mask;
    }
    return masked.left(query + 1) + pairs.join(QLatin1Char('&')) + masked.mid(end);
}

QString mask_password_in(const QString &text, const QString &server_url)
{
    const auto span = password_span(server_url);
    if (span.first == span.second)
        return text;
    const QString raw = server_url.mid(span.first, span.second - span.first);
    QString result = text;
    const QString decoded = QUrl::fromPercentEncoding(raw.toUtf8());
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(decoded));
    for (const QString &form : {raw, decoded, encoded}) {
        if (!form.isEmpty())
            result.replace(form, mask);
    }
    return result;
}

QString response_excerpt(const QByteArray &body, const QByteArray &charset, int max_chars)
{
    QTextCodec *codec = charset.isEmpty() ? nullptr : QTextCodec::codecForName(charset);
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    const std::u32string code_points = codec->toUnicode(body).toStdU32String();
    return one_line(QString::fromStdU32String(code_points.substr(0, static_cast<std::size_t>(qMax(0, max_chars)))));
}

namespace {
// Does a tag named `name` (lower case) open at `at`, the position of its '<'?
bool tag_at(const QString &html, int at, QLatin1String name)
{
    if (QStringView(html).mid(at + 1, name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return false;
    const int after = at + 1 + name.size();
    return after >= html.size() || html.at(after) == QLatin1Char('>') || html.at(after) == QLatin1Char('/') ||
           html.at(after).isSpace();
}

// The position after the '>' that ends the tag opening at `at`, or the end of the text.
int after_tag(const QString &html, int at)
{
    const int end = html.indexOf(QLatin1Char('>'), at);
    return end < 0 ? html.size() : end + 1;
}

// The entity at `at` (its '&') appended to `out`; returns the position after it, or
// -1 when it is none of ours and the '&' stands for itself.
int decode_entity(const QString &html, int at, QString &out)
{
    // Looked for only as far as the longest entity reaches, so "&&&&..." stays linear.
    const qsizetype offset = QStringView(html).mid(at + 1, 10).indexOf(QLatin1Char(';'));
    if (offset < 0)
        return -1;
    const int semicolon = at + 1 + static_cast<int>(offset); // at most 10
    const QString name = html.mid(at + 1, semicolon - at - 1);
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("copy"), QStringLiteral("©")}, {QStringLiteral("hellip"), QStringLiteral("…")},
    };
    const auto found = named.constFind(name);
    if (found != named.constEnd()) {
        out += *found;
        return semicolon + 1;
    }
    if (!name.startsWith(QLatin1Char('#')) || name.size() < 2)
        return -1;
    bool ok = false;
    const bool hex = name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X');
    const uint code = hex ? QStringView(name).mid(2).toUInt(&ok, 16) : QStringView(name).mid(1).toUInt(&ok, 10);
    // No NUL, no lone surrogates, nothing past Unicode.
    if (!ok || code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return -1;
    const char32_t code_point = code;
    out += QString::fromUcs4(&code_point, 1);
    return semicolon + 1;
}

// The text of an HTML fragment; one pass, so a hostile page costs no more than its length.
QString text_of(const QString &html, int begin, int end)
{
    QString out;
    int i = begin;
    while (i < end) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('&')) {
            const int next = decode_entity(html, i, out);
            if (next > 0) {
                i = next;
                continue;
            }
        }
        const QChar following = i + 1 < end ? html.at(i + 1) : QChar();
        const bool tag = c == QLatin1Char('<') && (following.isLetter() || following == QLatin1Char('/') ||
                                                   following == QLatin1Char('!') || following == QLatin1Char('?'));
        if (!tag) {
            out += c;
            ++i;
            continue;
        }
        out += QLatin1Char(' '); // tags separate words: "<td>a</td><td>b</td>"
        if (QStringView(html).mid(i, 4) == QLatin1String("<!--")) {
            const int close = html.indexOf(QLatin1String("-->"), i + 4);
            i = close < 0 ? end : close + 3;
            continue;
        }
        // What is inside these is never shown.
        bool skipped = false;
        for (const QLatin1String hidden : {QLatin1String("script"), QLatin1String("style"), QLatin1String("head"),
                                           QLatin1String("title"), QLatin1String("noscript")}) {
            if (!tag_at(html, i, hidden))
                continue;
            const int close = html.indexOf(QLatin1String("</") + hidden, i + 1, Qt::CaseInsensitive);
            i = close < 0 ? end : after_tag(html, close);
            skipped = true;
            break;
        }
        if (!skipped)
            i = after_tag(html, i);
    }
    return out.simplified();
}

bool looks_like_html(const QByteArray &content_type, const QString &text)
{
    const QByteArray type = content_type.split(';').value(0).trimmed().toLower();
    if (type == "text/html" || type == "application/xhtml+xml")
        return true;
    // Servers that send their error page as text/plain or with no type at all.
    const QStringView start = QStringView(text).left(512).trimmed();
    return start.startsWith(QLatin1String("<!doctype html"), Qt::CaseInsensitive) ||
           start.startsWith(QLatin1String("<html"), Qt::CaseInsensitive);
}
} // namespace

QString html_visible_text(const QString &html)
{
    for (int at = html.indexOf(QLatin1Char('<')); at >= 0; at = html.indexOf(QLatin1Char('<'), at + 1)) {
        if (!tag_at(html, at, QLatin1String("title")))
            continue;
        const int begin = after_tag(html, at);
        int end = html.indexOf(QLatin1String("</title"), begin, Qt::CaseInsensitive);
        if (end < 0)
            end = html.size();
        const QString title = text_of(html, begin, end);
        if (!title.isEmpty())
            return title;
        break;
    }
    int begin = 0;
    for (int at = html.indexOf(QLatin1Char('<')); at >= 0; at = html.indexOf(QLatin1Char('<'), at + 1)) {
        if (tag_at(html, at, QLatin1String("body"))) {
            begin = after_tag(html, at);
            break;
        }
    }
    return text_of(html, begin, html.size());
}

QString reply_error_text(const QByteArray &body, const QByteArray &content_type, int max_chars)
{
    const QString whole = response_excerpt(body, charset_of(content_type), std::numeric_limits<int>::max());
    const QString text = looks_like_html(content_type, whole) ? html_visible_text(whole) : whole;
    const std::u32string code_points = text.toStdU32String();
    return one_line(QString::fromStdU32String(code_points.substr(0, static_cast<std::size_t>(qMax(0, max_chars)))));
}

QString upload_hint(int status_code, bool could_not_connect)
{
    if (status_code == 401 || status_code == 403)
        return QCoreApplication::translate("UploadTexts", "🔑 Check the token in Settings");
    if (status_code == 413)
        return QCoreApplication::translate("UploadTexts", "📦 The server refuses files this large");
    if (status_code == 0 && could_not_connect)
        return QCoreApplication::translate("UploadTexts", "🌐 Check the server address and that the server is running");
    return QString();
}

QString upload_address_problem(const QString &server_url)
{
    const QString address = server_url.trimmed();
    if (address.isEmpty() || address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QString();
    return QCoreApplication::translate(
        "UploadTexts", "⚠️ The address must start with https:// or http://: the upload is sent over "
                       "HTTP, and an address without one is refused");
}

QByteArray charset_of(const QByteArray &content_type)
{
    const QList<QByteArray> params = content_type.split(';');
    for (const QByteArray &param : params) {
        const QByteArray trimmed = param.trimmed();
        if (trimmed.toLower().startsWith("charset=")) {
            QByteArray value = trimmed.mid(8).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return QByteArray();
}

bool is_valid_token(const QString &auth_token)
{
    return std::none_of(auth_token.cbegin(), auth_token.cend(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}
