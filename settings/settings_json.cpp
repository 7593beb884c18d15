#include "settings/settings_json.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

QString settings_file_path()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral(".video_compressor_settings.json"));
}

namespace {
void append_json_string(QByteArray &out, const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    // Per UTF-16 unit, so characters past the basic plane come out as surrogate pairs.
    for (const QChar c : text) {
        const ushort u = c.unicode();
        switch (u) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        default:
            if (u >= 0x20 && u < 0x7f) {
                out.append(static_cast<char>(u));
            } else {
                out.append("\\u");
                for (int shift = 12; shift >= 0; shift -= 4)
                    out.append(hex[(u >> shift) & 0xf]);
            }
        }
    }
    out.append('"');
}
} // namespace

QByteArray serialize_settings(const SettingsRecord &record, const QByteArray &newline)
{
    QByteArray out = "{";
    const auto &entries = record.entries();
    for (int i = 0; i < entries.size(); ++i) {
        out.append(newline);
        out.append("  ");
        append_json_string(out, entries.at(i).first);
        out.append(": ");
        append_json_string(out, entries.at(i).second);
        if (i + 1 < entries.size())
            out.append(',');
    }
    out.append(newline);
    out.append('}');
    return out;
}

QByteArray native_newline()
{
#ifdef Q_OS_WIN
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

SettingsRecord parse_settings(const QByteArray &content)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
    SettingsRecord record;
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return record;
    const QJsonObject object = doc.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.value().isString())
            record.insert(it.key(), it.value().toString());
    }
    return record;
}

SettingsRecord read_settings_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SettingsRecord();
    return parse_settings(file.readAll());
}

QString write_settings_file(const QString &path, const SettingsRecord &record)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray content = serialize_settings(record, native_newline());
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
