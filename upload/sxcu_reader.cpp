#include "upload/sxcu_reader.h"

#include "common/one_line.h"
#include "upload/uploader_template.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace {
struct Refusal {
    QString problem;
};

QString text_of(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        throw Refusal{QCoreApplication::translate("SxcuReader", "The value of %1 is not a text").arg(key)};
    return value.toString();
}

// "%mo", "%rn" and the like are dynamic values we do not fill in; "%2F" is an escape.
void refuse_dynamic_values(const QString &where, const ParsedTemplate &parsed)
{
    static const QRegularExpression dynamic(QStringLiteral("%(?![0-9A-Fa-f]{2})[A-Za-z]+"));
    for (const TemplatePart &part : parsed.parts) {
        if (part.kind != TemplatePart::Kind::Text)
            continue;
        const QRegularExpressionMatch match = dynamic.match(part.text);
        if (match.hasMatch())
            throw Refusal{QCoreApplication::translate("SxcuReader", "The dynamic value %1 in %2 is not supported")
                              .arg(match.captured(0), where)};
    }
}

void check_no_control(const QString &where, const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            throw Refusal{
                QCoreApplication::translate("SxcuReader", "%1 holds a line break or another control character")
                    .arg(where)};
    }
}

// Headers that libcurl or the body decide: a file that set them would send a request
// that says something else than what is sent.
bool is_forbidden_header(const QString &name, bool multipart)
{
    static const QStringList forbidden{QStringLiteral("content-length"), QStringLiteral("transfer-encoding"),
                                       QStringLiteral("host"), QStringLiteral("connection"), QStringLiteral("expect")};
    const QString lower = name.toLower();
    return forbidden.contains(lower) || (multipart && lower == QLatin1String("content-type"));
}

// "line 3, column 7" of a byte offset into the file.
QString position_of(const QByteArray &content, int offset)
{
    offset = qBound(0, offset, static_cast<int>(content.size()));
    const QByteArray before = content.left(offset);
    const int line = static_cast<int>(before.count('\n')) + 1;
    const int line_start = static_cast<int>(before.lastIndexOf('\n')) + 1;
    const int column = static_cast<int>(QString::fromUtf8(before.mid(line_start)).size()) + 1;
    return QCoreApplication::translate("SxcuReader", "line %1, column %2").arg(line).arg(column);
}

// A text sent with the request: input placeholders only, and nothing that could end a
// header line.
void check_request_text(const QString &where, const QString &text)
{
    const ParsedTemplate parsed = parse_template(text);
    if (!parsed.problem.isEmpty())
        //: A problem with an expression, then the key or field that holds it.
        throw Refusal{QCoreApplication::translate("SxcuReader", "%1 (in %2)").arg(parsed.problem, where)};
    if (parsed.uses_response())
        throw Refusal{QCoreApplication::translate(
                          "SxcuReader", "%1 reads the response, which does not exist yet when the request is sent")
                          .arg(where)};
    refuse_dynamic_values(where, parsed);
    check_no_control(where, text);
}

DestinationFields fields_of(const QJsonObject &object, const QString &key, bool header_names)
{
    DestinationFields fields;
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return fields;
    if (!value.isObject())
        throw Refusal{
            QCoreApplication::translate("SxcuReader", "The value of %1 is not an object of names and values").arg(key)};
    // \A and \z: '$' would also match before a final line break.
    static const QRegularExpression header_name(QStringLiteral("\\A[!#$%&'*+.^_`|~0-9A-Za-z-]+\\z"));
    const QJsonObject entries = value.toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QString where = QStringLiteral("%1 \"%2\"").arg(key, one_line(it.key()));
        QString text;
        if (it.value().isNull())
            text = QString(); // sent as an empty value, as the files that write null mean
        else if (it.value().isString())
            text = it.value().toString();
        else if (it.value().isDouble() || it.value().isBool())
            text = it.value().toVariant().toString();
        else
            throw Refusal{QCoreApplication::translate("SxcuReader", "The value of %1 is not a text").arg(where)};
        if (header_names && !header_name.match(it.key()).hasMatch())
            throw Refusal{QCoreApplication::translate("SxcuReader", "%1 is not a valid header name").arg(where)};
        if (it.key().isEmpty())
            throw Refusal{QCoreApplication::translate("SxcuReader", "%1 has an empty name").arg(key)};
        check_no_control(where, it.key());
        check_request_text(where, text);
        fields.append({it.key(), text, QString()});
    }
    return fields;
}

QString response_text(const QJsonObject &object, const QString &key)
{
    const QString text = text_of(object, key);
    const ParsedTemplate parsed = parse_template(text);
    if (!parsed.problem.isEmpty())
        //: A problem with an expression, then the key or field that holds it.
        throw Refusal{QCoreApplication::translate("SxcuReader", "%1 (in %2)").arg(parsed.problem, key)};
    return text;
}

UploadDestination read(const QByteArray &content)
{
    if (content.size() > sxcu_size_limit)
        throw Refusal{QCoreApplication::translate("SxcuReader", "The file is too large for a custom uploader")};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError)
        //: The parser's description, then where it is ("line 3, column 7").
        throw Refusal{QCoreApplication::translate("SxcuReader", "The file is not valid JSON: %1 at %2")
                          .arg(error.errorString(), position_of(content, error.offset))};
    if (!document.isObject())
        throw Refusal{QCoreApplication::translate("SxcuReader", "The file does not hold a JSON object")};
    const QJsonObject object = document.object();

    static const QStringList known{
        QStringLiteral("Version"),       QStringLiteral("Name"),         QStringLiteral("DestinationType"),
        QStringLiteral("RequestMethod"), QStringLiteral("RequestType"),  QStringLiteral("RequestURL"),
        QStringLiteral("Parameters"),    QStringLiteral("Headers"),      QStringLiteral("Body"),
        QStringLiteral("Arguments"),     QStringLiteral("FileFormName"), QStringLiteral("Data"),
        QStringLiteral("ResponseType"),  QStringLiteral("URL"),          QStringLiteral("ThumbnailURL"),
        QStringLiteral("DeletionURL"),   QStringLiteral("ErrorMessage"), QStringLiteral("RegexList"),
    };
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            throw Refusal{QCoreApplication::translate("SxcuReader", "The key %1 is not supported").arg(it.key())};
    }
    // Informational only; any text will do.
    text_of(object, QStringLiteral("Version"));
    text_of(object, QStringLiteral("DestinationType"));

    UploadDestination destination;
    destination.custom = true;

    // Files of older versions call the method RequestType.
    QString method = text_of(object, QStringLiteral("RequestMethod"));
    if (method.isEmpty())
        method = text_of(object, QStringLiteral("RequestType"));
    method = method.isEmpty() ? QStringLiteral("POST") : method.toUpper();
    if (method != QLatin1String("POST") && method != QLatin1String("PUT") && method != QLatin1String("PATCH"))
        throw Refusal{QCoreApplication::translate("SxcuReader",
                                                  "The request method %1 cannot carry a file (allowed: POST, PUT, "
                                                  "PATCH)")
                          .arg(one_line(method))};
    destination.method = method.toLatin1();

    destination.request_url = text_of(object, QStringLiteral("RequestURL"));
    if (destination.request_url.isEmpty())
        throw Refusal{QCoreApplication::translate("SxcuReader", "The file names no RequestURL")};
    check_request_text(QStringLiteral("RequestURL"), destination.request_url);
    const ParsedTemplate url_template = parse_template(destination.request_url);
    const QString url_start = url_template.parts.isEmpty() ? QString() : url_template.parts[0].text;
    if (url_template.parts.isEmpty() || url_template.parts[0].kind != TemplatePart::Kind::Text ||
        !(url_start.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
          url_start.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)))
        throw Refusal{
            QCoreApplication::translate("SxcuReader", "The RequestURL is not an http:// or https:// address")};

    destination.parameters = fields_of(object, QStringLiteral("Parameters"), false);
    destination.headers = fields_of(object, QStringLiteral("Headers"), true);
    destination.arguments = fields_of(object, QStringLiteral("Arguments"), false);

    const QString file_form_name = text_of(object, QStringLiteral("FileFormName"));
    QString body = text_of(object, QStringLiteral("Body"));
    // Files from before Body existed sent a multipart form whenever they named the file's field.
    if (body.isEmpty() && !file_form_name.isEmpty())
        body = QStringLiteral("MultipartFormData");
    if (body == QLatin1String("MultipartFormData")) {
        destination.body = UploadDestination::Body::MultipartFormData;
        if (file_form_name.isEmpty())
            throw Refusal{QCoreApplication::translate("SxcuReader", "A MultipartFormData body needs a FileFormName")};
        check_request_text(QStringLiteral("FileFormName"), file_form_name);
        destination.file_form_name = file_form_name;
    } else if (body == QLatin1String("Binary")) {
        destination.body = UploadDestination::Body::Binary;
        if (!destination.arguments.isEmpty())
            throw Refusal{QCoreApplication::translate("SxcuReader", "A Binary body cannot carry Arguments")};
        destination.file_form_name.clear();
    } else if (body == QLatin1String("FormURLEncoded") || body == QLatin1String("JSON") ||
               body == QLatin1String("XML")) {
        throw Refusal{QCoreApplication::translate("SxcuReader", "A %1 body cannot carry a file").arg(body)};
    } else if (body.isEmpty() || body == QLatin1String("None")) {
        throw Refusal{QCoreApplication::translate("SxcuReader", "The file sends no body, so it cannot carry a file")};
    } else {
        throw Refusal{QCoreApplication::translate("SxcuReader", "The Body %1 is not supported").arg(body)};
    }
    for (const DestinationField &header : qAsConst(destination.headers)) {
        if (is_forbidden_header(header.name, destination.body == UploadDestination::Body::MultipartFormData))
            throw Refusal{QCoreApplication::translate("SxcuReader", "The header %1 is set by the upload itself and "
                                                                    "cannot be set by the file")
                              .arg(header.name)};
    }
    if (!text_of(object, QStringLiteral("Data")).isEmpty())
        throw Refusal{
            QCoreApplication::translate("SxcuReader", "The key Data is not supported with a %1 body").arg(body)};

    const QString response_type = text_of(object, QStringLiteral("ResponseType"));
    if (!response_type.isEmpty() && response_type != QLatin1String("Text"))
        throw Refusal{
            QCoreApplication::translate("SxcuReader", "The ResponseType %1 is not supported").arg(response_type)};

    const QJsonValue regex_list = object.value(QStringLiteral("RegexList"));
    if (!regex_list.isUndefined() && !regex_list.isNull()) {
        if (!regex_list.isArray())
            throw Refusal{QCoreApplication::translate("SxcuReader", "The value of RegexList is not a list of texts")};
        const QJsonArray entries = regex_list.toArray();
        for (const QJsonValue &entry : entries) {
            if (!entry.isString())
                throw Refusal{
                    QCoreApplication::translate("SxcuReader", "The value of RegexList is not a list of texts")};
            const QRegularExpression regex(entry.toString());
            if (!regex.isValid() || entry.toString().startsWith(QLatin1String("(*")))
                throw Refusal{QCoreApplication::translate("SxcuReader", "The RegexList entry %1 is not a usable regex")
                                  .arg(entry.toString())};
            destination.regex_list.append(entry.toString());
        }
    }

    destination.url_expression = response_text(object, QStringLiteral("URL"));
    destination.thumbnail_url_expression = response_text(object, QStringLiteral("ThumbnailURL"));
    destination.deletion_url_expression = response_text(object, QStringLiteral("DeletionURL"));
    destination.error_message_expression = response_text(object, QStringLiteral("ErrorMessage"));
    for (const QString &key : {QStringLiteral("URL"), QStringLiteral("ThumbnailURL"), QStringLiteral("DeletionURL"),
                               QStringLiteral("ErrorMessage")}) {
        const ParsedTemplate parsed = parse_template(text_of(object, key));
        for (const TemplatePart &part : parsed.parts) {
            if (part.kind == TemplatePart::Kind::Regex && part.regex_index >= destination.regex_list.size())
                throw Refusal{QCoreApplication::translate("SxcuReader",
                                                          "%1 uses RegexList entry %2, which the file does not have")
                                  .arg(key)
                                  .arg(part.regex_index + 1)};
        }
    }

    destination.name = one_line(text_of(object, QStringLiteral("Name"))).trimmed();
    if (destination.name.isEmpty())
        destination.name = QUrl(url_start).host();
    if (destination.name.isEmpty())
        destination.name = QCoreApplication::translate("SxcuReader", "Custom uploader");
    return destination;
}
} // namespace

SxcuReadResult read_sxcu(const QByteArray &content)
{
    SxcuReadResult result;
    try {
        result.destination = read(content);
    } catch (const Refusal &refusal) {
        // It may quote the file's own texts.
        result.problem = one_line(refusal.problem);
    }
    return result;
}
