#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The texts of a custom-uploader file that hold expressions: the request's address,
// parameters, headers and arguments (input placeholders only), and the response's
// URL, ThumbnailURL, DeletionURL and ErrorMessage. Both syntaxes are read: the older
// "$json:a.b$", "$regex:1|2$", "$response$", "$responseurl$", "$header:Name$",
// "$filename$", "$random:a|b$", "$base64:text$", and the newer "{json:a.b}",
// "{regex:pattern|group}", "{response}", "{responseurl}", "{header:Name}", "{filename}",
// "{random:a|b}", "{base64:text}". The text of base64 is taken as written (no expressions
// inside) and sent as its UTF-8 bytes in standard Base64 with padding.
// A backslash before { } $ | or \ makes it plain text.
struct TemplatePart {
    enum class Kind { Text, Json, Regex, Response, ResponseUrl, Header, FileName, Random, Base64 };
    Kind kind = Kind::Text;
    QString text;         // plain text, the JSON path, the regex pattern, the header's name or base64's text
    QString group;        // the regex group, a number or a name; empty for the whole match
    int regex_index = -1; // "$regex:N|g$": the RegexList entry (0-based); -1 for an inline pattern
    QStringList choices;  // random
};

struct ParsedTemplate {
    QVector<TemplatePart> parts;
    QString problem; // why the text cannot be used, naming the expression; empty when it can
    bool uses_response() const;
};

// More expressions than this in one text are refused: each costs a lookup per upload.
constexpr int template_expression_limit = 64;

ParsedTemplate parse_template(const QString &text);

// One step of a JSON path: a key, or an index when `index` >= 0.
struct JsonPathStep {
    QString key;
    int index = -1;
};
// "a.b[0].c", "['a']", "[\"a\"]", with an optional leading "$." or "$"; false when not understood.
bool parse_json_path(const QString &path, QVector<JsonPathStep> *steps);

using ResponseHeaders = QList<QPair<QByteArray, QByteArray>>;

// What a template is evaluated against.
struct TemplateContext {
    QByteArray body; // the response body as received (at most what the worker kept)
    ResponseHeaders headers;
    QString final_url;
    QString file_name;
    QStringList regex_list;
};

// Limits that keep an answer from making the evaluation slow: a longer body is neither
// parsed as JSON nor searched, and a regex stops after this many steps.
constexpr int template_body_limit = 1024 * 1024;
constexpr int template_regex_steps = 1000000;

// The template's text with every expression replaced by its value: plain text,
// never markup. The answer is parsed and decoded once per call, whatever the number
// of expressions. A missing key, group or header gives an empty value; so does a
// template that does not parse.
QString evaluate_template(const ParsedTemplate &parsed, const TemplateContext &context);
QString evaluate_template(const QString &text, const TemplateContext &context);
