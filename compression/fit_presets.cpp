#include "compression/fit_presets.h"

#include "common/state_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {
// Read by the rules of every file of ours: versioned, capped, a broken one set aside and named.
const StateFileKind presets_kind{fit_preset_max_file_bytes, 1};
constexpr int max_name_chars = 64;

// False when "presets" is not a list; bad entries are left out.
bool entries_of(const QJsonObject &object, QVector<FitPreset> *entries)
{
    const QJsonValue list = object.value(QStringLiteral("presets"));
    if (!list.isArray())
        return false;
    const QJsonArray array = list.toArray();
    for (const QJsonValue &value : array) {
        if (entries->size() >= fit_preset_max_entries)
            break;
        const QJsonObject entry = value.toObject();
        const QString name = entry.value(QStringLiteral("name")).toString().simplified();
        const double bytes = entry.value(QStringLiteral("limit_bytes")).toDouble(-1.0);
        if (name.isEmpty() || name.size() > max_name_chars || !std::isfinite(bytes) ||
            bytes < static_cast<double>(fit_preset_min_bytes) || bytes > static_cast<double>(fit_preset_max_bytes))
            continue;
        entries->append(FitPreset{name, static_cast<qint64>(bytes)});
    }
    return true;
}
} // namespace

FitPresetList read_fit_presets(const QString &shipped_path, const QString &user_path)
{
    FitPresetList list;
    // The shipped list is never moved: it may be compiled in, and it is ours to get right.
    QByteArray content;
    QString reason;
    QJsonObject shipped;
    if (read_state_bytes(shipped_path, presets_kind.max_bytes, &content, &reason) &&
        parse_state_json(content, presets_kind, &shipped, &reason))
        entries_of(shipped, &list.presets);
    StateFileRead user;
    if (!user_path.isEmpty())
        user = read_state_file(user_path, presets_kind);
    QVector<FitPreset> own;
    if (user.found && !entries_of(user.object, &own))
        set_state_file_aside(user_path, QCoreApplication::translate("FitPresets", "no list of presets"), &user);
    list.problem = user.problem;
    for (const FitPreset &preset : qAsConst(own)) {
        const auto same = std::find_if(list.presets.begin(), list.presets.end(),
                                       [&](const FitPreset &p) { return p.name == preset.name; });
        if (same != list.presets.end())
            same->limit_bytes = preset.limit_bytes;
        else if (list.presets.size() < fit_preset_max_entries)
            list.presets.append(preset);
    }
    return list;
}

// At file scope: the initialiser's name is declared in the global namespace.
static void init_presets_resource()
{
    Q_INIT_RESOURCE(vantor_fit_presets);
}

QString shipped_fit_presets_path()
{
    init_presets_resource();
    return QStringLiteral(":/data/fit_presets.json");
}

QString user_fit_presets_path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("fit_presets.json"));
}
