// The response-template evaluator against hostile answers: it ends, and a template
// that does not parse gives nothing.
//
// Input: the template, a line break, then the response body.

#include "fuzz_support.h"
#include "upload/uploader_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const FuzzFields fields = split_first_line(fuzz_bytes(data, size));
    const QString text = QString::fromUtf8(fields.first);
    const ParsedTemplate parsed = parse_template(text);
    TemplateContext context;
    context.body = fields.rest;
    context.headers = {{"Location", "https://h.example/l"}};
    context.final_url = QStringLiteral("https://h.example/u");
    context.file_name = QStringLiteral("clip.mp4");
    context.regex_list = QStringList{QStringLiteral("(\\w+)"), QStringLiteral("(a|b)*c")};
    const QString value = evaluate_template(parsed, context);
    if (!parsed.problem.isEmpty())
        FUZZ_CHECK(value.isEmpty());
    // Plain text carries over unchanged.
    if (parsed.problem.isEmpty() && parsed.parts.size() == 1 && parsed.parts[0].kind == TemplatePart::Kind::Text)
        FUZZ_CHECK(value == parsed.parts[0].text);
    QVector<JsonPathStep> steps;
    parse_json_path(QString::fromUtf8(fields.rest.left(200)), &steps);
    return 0;
}
