#include "settings/settings_json.h"

#include "common/state_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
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

namespace {
// The top-level keys of a valid JSON object in document order; Qt's object sorts them.
QStringList top_level_keys(const QByteArray &json)
{
    QStringList keys;
    int depth = 0;
    bool expect_key = false;
    for (int i = 0; i < json.size(); ++i) {
        const char c = json.at(i);
        if (c == '"') {
            const int start = i;
            for (++i; i < json.size() && json.at(i) != '"'; ++i) {
                if (json.at(i) == '\\')
                    ++i;
            }
            if (depth == 1 && expect_key) {
                // Let Qt decode the escapes of the key.
                const QByteArray literal = '[' + json.mid(start, i - start + 1) + ']';
                keys.append(QJsonDocument::fromJson(literal).array().at(0).toString());
                expect_key = false;
            }
        } else if (c == '{' || c == '[') {
            ++depth;
            expect_key = (c == '{' && depth == 1);
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expect_key = true;
        }
    }
    return keys;
}
} // namespace

SettingsRecord parse_settings(const QByteArray &content)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
    SettingsRecord record;
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return record;
    // Qt's parser takes raw NUL bytes in keys, and QJsonObject::value() then misses such
    // keys (its lookup and its order disagree), so the values are taken while iterating.
    QHash<QString, QString> strings;
    const QJsonObject object = doc.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.value().isString())
            strings.insert(it.key(), it.value().toString());
    }
    const QStringList keys = top_level_keys(content);
    for (const QString &key : keys) {
        const auto found = strings.constFind(key);
        if (found != strings.constEnd())
            record.insert(key, *found);
    }
    return record;
}

SettingsRecord read_settings_file(const QString &path, QString *problem)
{
    // Two entries; a hand-edited file is still far below this.
    const StateFileKind kind{qint64(1024) * 1024, 0};
    QByteArray content;
    QString reason;
    QJsonObject object;
    if (read_state_bytes(path, kind.max_bytes, &content, &reason) && parse_state_json(content, kind, &object, &reason))
        return parse_settings(content);
    if (problem && !reason.isEmpty())
        *problem = move_state_file_aside(path, reason);
    return SettingsRecord();
}

QString write_settings_file(const QString &path, const SettingsRecord &record)
{
    // The file belongs in an existing home folder; a missing one is reported, never made.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        return QCoreApplication::translate("SettingsJson", "The folder %1 does not exist").arg(folder);
    // The address may carry a password: only the owner may read the file.
    return write_file_atomically(path, serialize_settings(record, native_newline()), FileAccess::OwnerOnly);
}
