// The settings file reader: whatever the file holds, the record read from it has every
// top-level string entry, and what the writer makes of that record reads back to it.

#include "fuzz_support.h"
#include "settings/settings_json.h"

#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content = fuzz_bytes(data, size);
    const SettingsRecord record = parse_settings(content);

    // Qt's own reading of the document decides which entries there are.
    const QJsonDocument doc = QJsonDocument::fromJson(content);
    const QJsonObject object = doc.isObject() ? doc.object() : QJsonObject();
    int strings = 0;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isString())
            continue;
        ++strings;
        FUZZ_CHECK(record.contains(it.key()));
        FUZZ_CHECK(record.value(it.key()) == it.value().toString());
    }
    FUZZ_CHECK(record.size() == strings);

    for (const QByteArray &newline : {QByteArray("\n"), QByteArray("\r\n")}) {
        const QByteArray written = serialize_settings(record, newline);
        for (const char c : written)
            FUZZ_CHECK(static_cast<unsigned char>(c) < 0x80);
        FUZZ_CHECK(parse_settings(written) == record);
    }
    return 0;
}
