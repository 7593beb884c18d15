#include "compression/fit_presets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {
constexpr int file_version = 1;
constexpr int max_name_chars = 64;

// The reading rules of our own files, in one place: a regular file under the cap, a JSON
// object whose "version" (1 when absent) this build knows; one that is there but unusable
// is set aside as "{path}.bad" and named.
struct VersionedRead {
    bool found = false;
    QJsonObject object;
    QString problem;
};

QString set_aside(const QString &path, const QString &reason)
{
    const QString bad = path + QStringLiteral(".bad");
    QFile::remove(bad);
    const bool moved = QFile::rename(path, bad);
    const QString name = QFileInfo(path).fileName();
    if (!moved)
        return QCoreApplication::translate("FitPresets", "⚠️ %1 was not used (%2)").arg(name, reason);
    return QCoreApplication::translate("FitPresets", "⚠️ %1 was not used (%2); it was moved to %3")
        .arg(name, reason, QFileInfo(bad).fileName());
}

VersionedRead read_versioned(const QString &path, bool may_set_aside)
{
    VersionedRead read;
    const QFileInfo info(path);
    if (!info.exists())
        return read;
    const auto unusable = [&](const QString &reason) {
        if (may_set_aside)
            read.problem = set_aside(path, reason);
        return read;
    };
    // A FIFO would block, a device never ends: only a regular file is opened.
    if (!info.isFile())
        return unusable(QCoreApplication::translate("FitPresets", "not a regular file"));
    if (info.size() > fit_preset_max_file_bytes)
        return unusable(
            QCoreApplication::translate("FitPresets", "larger than %1 KiB").arg(fit_preset_max_file_bytes / 1024));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return read; // not ours to move: it may be readable later
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.read(fit_preset_max_file_bytes + 1), &error);
    file.close();
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return unusable(QCoreApplication::translate("FitPresets", "not a JSON object"));
    const QJsonObject object = document.object();
    const double version = object.value(QStringLiteral("version")).toDouble(1.0);
    // A newer file is a later build's: left alone, neither read nor moved.
    if (version > file_version)
        return read;
    if (version != file_version)
        return unusable(QCoreApplication::translate("FitPresets", "unknown version"));
    read.found = true;
    read.object = object;
    return read;
}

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
    const VersionedRead shipped = read_versioned(shipped_path, false);
    if (shipped.found)
        entries_of(shipped.object, &list.presets);
    VersionedRead user = read_versioned(user_path, true);
    list.problem = user.problem;
    QVector<FitPreset> own;
    if (user.found && !entries_of(user.object, &own))
        list.problem = set_aside(user_path, QCoreApplication::translate("FitPresets", "no list of presets"));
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
