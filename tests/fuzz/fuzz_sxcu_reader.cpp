// The custom-uploader file reader: any bytes give a destination or a named refusal,
// never both, and an accepted destination holds only what the request can carry.
//
// Input: the file's bytes.

#include "fuzz_support.h"
#include "upload/sxcu_reader.h"
#include "upload/uploader_template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const SxcuReadResult result = read_sxcu(fuzz_bytes(data, size));
    FUZZ_CHECK(result.destination.has_value() == result.problem.isEmpty());
    if (!result.destination)
        return 0;
    const UploadDestination &destination = *result.destination;
    FUZZ_CHECK(destination.custom);
    FUZZ_CHECK(destination.method == "POST" || destination.method == "PUT" || destination.method == "PATCH");
    FUZZ_CHECK(!destination.name.isEmpty());
    FUZZ_CHECK(destination.body == UploadDestination::Body::Binary || !destination.file_form_name.isEmpty());
    for (const DestinationFields *fields : {&destination.headers, &destination.parameters, &destination.arguments}) {
        for (const DestinationField &field : *fields) {
            const ParsedTemplate parsed = parse_template(field.value);
            FUZZ_CHECK(parsed.problem.isEmpty() && !parsed.uses_response());
            FUZZ_CHECK(!field.value.contains(QLatin1Char('\n')) && !field.value.contains(QLatin1Char('\r')));
        }
    }
    for (const QString *text : {&destination.url_expression, &destination.deletion_url_expression,
                                &destination.thumbnail_url_expression, &destination.error_message_expression})
        FUZZ_CHECK(parse_template(*text).problem.isEmpty());
    return 0;
}
