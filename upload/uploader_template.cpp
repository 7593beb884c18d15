/*
 * Turns small text templates into strings, filling in expressions such as {json:a.b} or $json:$.a$
 * from an HTTP response, a file name or a random pick. Work happens in two stages:
 * parse_template() splits the text into an ordered list of parts and checks each expression, then
 * evaluate_template() walks the parts and concatenates their values. A malformed or unsupported
 * expression sets `problem` during parsing, and such a template later evaluates to an empty
 * string. A value that the response doesn't hold simply contributes nothing, so evaluation has no
 * error path. JSON paths are validated while parsing and parsed again at evaluation, because a
 * part keeps just the path's text.
 */
#include "upload/uploader_template.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextCodec>

#include <cmath>
#include <optional>

namespace {
using Kind = TemplatePart::Kind;

// A name has to start with an ASCII letter, which keeps "$5" and a JSON body such as {"a":1} as
// plain text without any escaping.
bool is_name_start(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool is_name_char(QChar c)
{
    return is_name_start(c) || c.isDigit() || c == QLatin1Char('_');
}

// A backslash before any other character is kept as it is, so "C:\temp" survives, and so do regex
// escapes such as \d.
bool is_escapable(QChar c)
{
    return c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('$') || c == QLatin1Char('|') ||
           c == QLatin1Char('\\');
}

// An expression's argument, with the positions of its unescaped '|' separators.
struct Argument {
    // Already unescaped. Separators are offsets into this text, not into the template, so an
    // escaped '|' is present here but has no entry there.
    QString text;
    QVector<int> separators;
    bool present = false; // a ':' followed the name
};

// Splits at the first separators and leaves the rest in the last piece: "a|b|c" with max_pieces 2
// gives "a" and "b|c". There is at least one piece, even for an empty argument, so callers may
// read piece 0 unchecked.
QStringList split_at(const Argument &argument, int max_pieces)
{
    QStringList pieces;
    int from = 0;
    for (int i = 0; i < argument.separators.size() && pieces.size() + 1 < max_pieces; ++i) {
        pieces.append(argument.text.mid(from, argument.separators[i] - from));
        from = argument.separators[i] + 1;
    }
    pieces.append(argument.text.mid(from));
    return pieces;
}

// Reads the argument after "name:" up to the closing delimiter; -1 when it never closes.
int read_argument(const QString &text, int from, bool braces, Argument *argument)
{
    // Counts braces nested inside a "{...}" argument, so the quantifier in "{regex:a{2}|1}"
    // doesn't end the expression. It stays 0 in the '$' form, where braces are ordinary
    // characters.
    int depth = 0;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        // Escapes are resolved first, so an escaped brace changes no depth, an escaped '$' closes
        // nothing and an escaped '|' separates nothing.
        if (c == QLatin1Char('\\') && i + 1 < text.size() && is_escapable(text[i + 1])) {
            argument->text.append(text[++i]);
            continue;
        }
        if (braces) {
            if (c == QLatin1Char('{')) {
                ++depth;
            } else if (c == QLatin1Char('}')) {
                if (depth == 0)
                    return i + 1;
                --depth;
            }
        } else if (c == QLatin1Char('$')) {
            // "$json:$.a$": a '$' that starts a JSON path belongs to the argument.
            const bool path_start =
                i + 1 < text.size() && (text[i + 1] == QLatin1Char('.') || text[i + 1] == QLatin1Char('['));
            if (!(path_start && i == from))
                return i + 1;
        }
        // The offset is taken before the '|' itself is appended, so it points at that character. A
        // '|' inside nested braces is not a separator.
        if (c == QLatin1Char('|') && depth == 0)
            argument->separators.append(argument->text.size());
        argument->text.append(c);
    }
    return -1;
}

// Rebuilds the expression for error messages. It works from the unescaped argument, so backslashes
// the user typed before special characters don't appear.
QString spelled(const QString &name, const Argument &argument, bool braces)
{
    const QString inner = argument.present ? name + QLatin1Char(':') + argument.text : name;
    return braces ? QLatin1Char('{') + inner + QLatin1Char('}') : QLatin1Char('$') + inner + QLatin1Char('$');
}

// Turns one expression into a part; the problem names it when it is not supported.
QString make_part(const QString &name, const Argument &argument, bool braces, TemplatePart *part)
{
    // Names match without regard to case, while messages show them as typed.
    const QString lower = name.toLower();
    const QString shown = spelled(name, argument, braces);
    // Rejects even an empty argument: "{response:}" is an error because the ':' alone sets
    // `present`.
    auto without_argument = [&](Kind kind) {
        part->kind = kind;
        return argument.present
                   ? QCoreApplication::translate("UploaderTemplate", "The expression %1 takes no argument").arg(shown)
                   : QString();
    };
    if (lower == QLatin1String("response"))
        return without_argument(Kind::Response);
    if (lower == QLatin1String("responseurl"))
        return without_argument(Kind::ResponseUrl);
    if (lower == QLatin1String("filename"))
        return without_argument(Kind::FileName);
    if (lower == QLatin1String("header")) {
        part->kind = Kind::Header;
        part->text = argument.text.trimmed();
        return part->text.isEmpty()
                   ? QCoreApplication::translate("UploaderTemplate", "The expression %1 names no header").arg(shown)
                   : QString();
    }
    if (lower == QLatin1String("base64")) {
        part->kind = Kind::Base64;
        part->text = argument.text;
        return argument.present
                   ? QString()
                   : QCoreApplication::translate("UploaderTemplate", "The expression %1 has no text to encode")
                         .arg(shown);
    }
    if (lower == QLatin1String("random")) {
        part->kind = Kind::Random;
        // One piece more than there are separators means no limit: "a|b|c" has two, giving three
        // choices. Empty choices are kept.
        part->choices = split_at(argument, argument.separators.size() + 1);
        return argument.present
                   ? QString()
                   : QCoreApplication::translate("UploaderTemplate", "The expression %1 lists no choices").arg(shown);
    }
    if (lower == QLatin1String("json")) {
        part->kind = Kind::Json;
        part->text = argument.text;
        QVector<JsonPathStep> steps;
        // An unescaped '|' is refused here; a key that contains one must be written with "\|".
        if (!argument.separators.isEmpty())
            return QCoreApplication::translate(
                       "UploaderTemplate", "The expression %1 reads JSON from another source, which is not supported")
                .arg(shown);
        // The steps are thrown away: this call just checks the syntax, so that a bad path is
        // reported before evaluation. evaluate_json() parses the path again.
        return parse_json_path(argument.text, &steps)
                   ? QString()
                   : QCoreApplication::translate("UploaderTemplate", "The JSON path of %1 is not understood")
                         .arg(shown);
    }
    if (lower == QLatin1String("regex")) {
        part->kind = Kind::Regex;
        if (!braces) {
            // The older form points into RegexList: "$regex:1|2$" is entry 1, group 2.
            const QStringList pieces = split_at(argument, 2);
            bool ok = false;
            const int index = pieces[0].trimmed().toInt(&ok);
            if (!ok || index < 1)
                return QCoreApplication::translate("UploaderTemplate", "The expression %1 names no RegexList entry")
                    .arg(shown);
            // Stored from zero, while the template counts from one. Whether the entry exists isn't
            // checked here, since the list arrives with the context; a number past its end
            // evaluates to nothing.
            part->regex_index = index - 1;
            part->group = pieces.size() > 1 ? pieces[1].trimmed() : QString();
            return QString();
        }
        // "{regex:pattern|group}": the last '|' separates a group only when a number or
        // a group of the pattern follows it; otherwise it belongs to the pattern.
        part->text = argument.text;
        // "{regex:a|2}" becomes pattern "a" with group 2, while "{regex:a|b}" stays the
        // alternation "a|b", because "a" has no group named b.
        if (!argument.separators.isEmpty()) {
            const int last = argument.separators.last();
            const QString tail = argument.text.mid(last + 1).trimmed();
            const QString head = argument.text.left(last);
            bool numeric = false;
            tail.toInt(&numeric);
            if (numeric || QRegularExpression(head).namedCaptureGroups().contains(tail)) {
                part->text = head;
                part->group = tail;
            }
        }
        if (part->text.startsWith(QLatin1String("(*")))
            return QCoreApplication::translate("UploaderTemplate",
                                               "The expression %1 sets regex engine options, which is not supported")
                .arg(shown);
        const QRegularExpression regex(part->text);
        // Both values go into one arg() call, so a "%2" inside the user's expression is not taken
        // for the placeholder of the error text.
        return regex.isValid() ? QString()
                               : QCoreApplication::translate("UploaderTemplate", "The regex of %1 is not valid: %2")
                                     .arg(shown, regex.errorString());
    }
    return QCoreApplication::translate("UploaderTemplate", "The expression %1 is not supported").arg(shown);
}

// Header names compare without regard to case. With duplicates the first one wins, and a missing
// header gives an empty value.
QByteArray header_value(const ResponseHeaders &headers, const QString &name)
{
    const QByteArray wanted = name.toLatin1().toLower();
    for (const auto &header : headers) {
        if (header.first.toLower() == wanted)
            return header.second;
    }
    return QByteArray();
}

// Strings come out without quotes, arrays and objects as compact JSON, and null or undefined as an
// empty string.
QString json_text(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers as a server writes them ("42", not "42.0" or "4.2e+01").
        if (std::isfinite(number) && std::fabs(number) < 9.0e15 && number == std::trunc(number))
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', 17);
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return QString();
    }
}

// Gives a null value for a body that is over the limit, isn't JSON or has no object or array at
// the top. evaluate_json() treats null as nothing to find.
QJsonValue json_root(const QByteArray &body)
{
    if (body.size() > template_body_limit)
        return QJsonValue();
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject()  ? QJsonValue(document.object())
           : document.isArray() ? QJsonValue(document.array())
                                : QJsonValue();
}

QString evaluate_json(const QString &path, const QJsonValue &root)
{
    QVector<JsonPathStep> steps;
    if (root.isUndefined() || root.isNull() || !parse_json_path(path, &steps))
        return QString();
    QJsonValue value = root;
    for (const JsonPathStep &step : qAsConst(steps)) {
        // An index of 0 or more marks an array step and a negative one a key step. A step that
        // doesn't fit the value's type ends the lookup, so "a.0" finds nothing when "a" is an
        // array; that takes "a[0]".
        if (step.index >= 0) {
            if (!value.isArray() || step.index >= value.toArray().size())
                return QString();
            value = value.toArray().at(step.index);
        } else {
            if (!value.isObject() || !value.toObject().contains(step.key))
                return QString();
            value = value.toObject().value(step.key);
        }
    }
    return json_text(value);
}

QString evaluate_regex(const TemplatePart &part, const QString &subject, const QStringList &regex_list)
{
    QString pattern = part.text;
    // An index of 0 or more selects the RegexList form, where the part's own text isn't used.
    if (part.regex_index >= 0)
        pattern = part.regex_index < regex_list.size() ? regex_list[part.regex_index] : QString();
    // make_part() never sees RegexList patterns, so the test for leading engine options is
    // repeated here. An option there would also join the limit that is put in front of the pattern
    // below.
    if (pattern.isEmpty() || pattern.startsWith(QLatin1String("(*")))
        return QString();
    // The engine gives up after this many steps, so a pattern that backtracks without
    // end against a hostile answer finds nothing instead of hanging the upload.
    const QRegularExpression regex(QStringLiteral("(*LIMIT_MATCH=%1)").arg(template_regex_steps) + pattern);
    const QRegularExpressionMatch match = regex.match(subject);
    if (!match.hasMatch())
        return QString();
    bool numeric = false;
    const int number = part.group.toInt(&numeric);
    // No group means the whole match. The limit prefix adds no capture group, so numbers count as
    // in the user's pattern, and one beyond its last group gives an empty string.
    if (part.group.isEmpty())
        return match.captured(0);
    return numeric ? (number >= 0 && number <= regex.captureCount() ? match.captured(number) : QString())
                   : match.captured(part.group);
}

QString decoded(const QByteArray &body)
{
    // With a state object the codec holds back a multi-byte character cut off at the end of the
    // body, instead of turning it into a replacement character.
    QTextCodec::ConverterState state;
    return QTextCodec::codecForName("UTF-8")->toUnicode(body.constData(), body.size(), &state);
}
} // namespace

// Lists the kinds that work without a response, so a newly added kind counts as needing one until
// it is named here. After a parse problem it sees just the parts collected before it.
bool ParsedTemplate::uses_response() const
{
    for (const TemplatePart &part : parts) {
        if (part.kind != Kind::Text && part.kind != Kind::FileName && part.kind != Kind::Random &&
            part.kind != Kind::Base64)
            return true;
    }
    return false;
}

ParsedTemplate parse_template(const QString &text)
{
    ParsedTemplate parsed;
    QString literal;
    int expressions = 0;
    auto flush = [&] {
        if (!literal.isEmpty()) {
            // The kind isn't set, so this relies on a new TemplatePart starting out as Kind::Text.
            TemplatePart part;
            part.text = literal;
            parsed.parts.append(part);
            literal.clear();
        }
    };
    int i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size() && is_escapable(text[i + 1])) {
            literal.append(text[i + 1]);
            i += 2;
            continue;
        }
        const bool braces = c == QLatin1Char('{');
        if ((braces || c == QLatin1Char('$')) && i + 1 < text.size() && is_name_start(text[i + 1])) {
            int end = i + 1;
            while (end < text.size() && is_name_char(text[end]))
                ++end;
            const QString name = text.mid(i + 1, end - i - 1);
            const QChar close = braces ? QLatin1Char('}') : QLatin1Char('$');
            Argument argument;
            int next = -1;
            if (end < text.size() && text[end] == close) {
                next = end + 1;
            } else if (end < text.size() && text[end] == QLatin1Char(':')) {
                argument.present = true;
                next = read_argument(text, end + 1, braces, &argument);
                // An unclosed "{name:" is an error, but an unclosed "$name:" falls through as
                // plain text, since '$' is common in ordinary text.
                if (next < 0 && braces) {
                    parsed.problem =
                        QCoreApplication::translate("UploaderTemplate", "The expression {%1: is never closed")
                            .arg(name);
                    return parsed;
                }
            }
            if (next > 0) {
                // The pending literal has to become a part before the expression does, or the
                // output order would change.
                flush();
                TemplatePart part;
                const QString problem = make_part(name, argument, braces, &part);
                if (!problem.isEmpty()) {
                    parsed.problem = problem;
                    return parsed;
                }
                parsed.parts.append(part);
                // Counted after appending, so exactly template_expression_limit expressions are
                // accepted and the next one fails. Literal parts don't count.
                if (++expressions > template_expression_limit) {
                    parsed.problem =
                        QCoreApplication::translate("UploaderTemplate", "The text holds more than %1 expressions")
                            .arg(template_expression_limit);
                    return parsed;
                }
                i = next;
                continue;
            }
            // "{word" without a close, or "$word" in an address: plain text.
        }
        // Takes just this one character, so scanning resumes right behind it and later expressions
        // are still found.
        literal.append(c);
        ++i;
    }
    flush();
    return parsed;
}

// Accepts keys, dots, [index] and quoted ['key'], with an optional leading '$'. "$.data[0]['a.b']"
// gives key "data", index 0, key "a.b". On false, `steps` may hold the steps read so far and must
// not be used.
bool parse_json_path(const QString &path, QVector<JsonPathStep> *steps)
{
    steps->clear();
    int i = 0;
    const int n = path.size();
    if (n > 0 && path[0] == QLatin1Char('$')) {
        i = 1;
        if (i < n && path[i] == QLatin1Char('.'))
            ++i;
        // "$" and "$." succeed with no steps, which makes evaluate_json() return the root itself.
        if (i == n)
            return true; // the whole document
    }
    // Just an empty path gets here, so "{json}" without an argument is refused.
    if (i == n)
        return false;
    bool first = true;
    while (i < n) {
        const QChar c = path[i];
        if (c == QLatin1Char('[')) {
            ++i;
            if (i < n && (path[i] == QLatin1Char('\'') || path[i] == QLatin1Char('"'))) {
                const QChar quote = path[i];
                const int close = path.indexOf(quote, i + 1);
                // A quoted key ends at the next quote of the same kind, with no escapes inside,
                // and ']' must follow at once. A key holding one kind of quote can be written in
                // the other.
                if (close < 0 || close + 1 >= n || path[close + 1] != QLatin1Char(']'))
                    return false;
                steps->append({path.mid(i + 1, close - i - 1), -1});
                i = close + 2;
            } else {
                const int close = path.indexOf(QLatin1Char(']'), i);
                if (close < 0)
                    return false;
                bool ok = false;
                const QString digits = path.mid(i, close - i);
                const int index = digits.toInt(&ok);
                // toInt() would accept a plus sign and surrounding spaces, so those are refused
                // separately. Negative numbers must not pass, because -1 marks a key step.
                if (!ok || index < 0 || digits.contains(QLatin1Char('+')) || digits.trimmed() != digits)
                    return false;
                steps->append({QString(), index});
                i = close + 1;
            }
        } else {
            if (c == QLatin1Char('.')) {
                // A dot may only stand between steps; the one after '$' is already consumed, so
                // ".a" and "$..a" fail here.
                if (first)
                    return false;
                ++i;
            }
            int end = i;
            while (end < n && path[end] != QLatin1Char('.') && path[end] != QLatin1Char('['))
                ++end;
            // Catches an empty key, as in "a..b", "a." or "a.[0]".
            if (end == i)
                return false;
            steps->append({path.mid(i, end - i), -1});
            i = end;
        }
        first = false;
    }
    return true;
}

QString evaluate_template(const ParsedTemplate &parsed, const TemplateContext &context)
{
    if (!parsed.problem.isEmpty())
        return QString();
    // Parsed and decoded at most once, when the first expression needs it.
    std::optional<QJsonValue> root;
    std::optional<QString> text;
    const auto body_text = [&]() -> const QString & {
        if (!text)
            text = decoded(context.body);
        return *text;
    };
    QString result;
    for (const TemplatePart &part : parsed.parts) {
        switch (part.kind) {
        case Kind::Text:
            result += part.text;
            break;
        case Kind::Json:
            // A failed parse is stored as a null value, so a body that isn't JSON is not parsed
            // again for each expression.
            if (!root)
                root = json_root(context.body);
            result += evaluate_json(part.text, *root);
            break;
        case Kind::Regex:
            // The size is tested first, so an oversized body is neither searched nor decoded for a
            // regex.
            if (context.body.size() <= template_body_limit)
                result += evaluate_regex(part, body_text(), context.regex_list);
            break;
        case Kind::Response:
            result += body_text();
            break;
        case Kind::ResponseUrl:
            result += context.final_url;
            break;
        case Kind::Header:
            result += QString::fromLatin1(header_value(context.headers, part.text)).trimmed();
            break;
        case Kind::FileName:
            result += context.file_name;
            break;
        case Kind::Base64:
            // The argument is encoded as written: "{base64:a:b}" gives "YTpi", and an expression
            // nested inside it is not evaluated.
            result += QString::fromLatin1(part.text.toUtf8().toBase64());
            break;
        case Kind::Random:
            // bounded(n) yields 0 to n - 1, so the list must not be empty. Each evaluation draws
            // again and may give a different result.
            if (!part.choices.isEmpty())
                result += part.choices[QRandomGenerator::global()->bounded(part.choices.size())];
            break;
        }
    }
    return result;
}

// Parses on each call and drops the problem: a broken template looks the same as an empty result.
// Call parse_template() first where the message matters.
QString evaluate_template(const QString &text, const TemplateContext &context)
{
    return evaluate_template(parse_template(text), context);
}
