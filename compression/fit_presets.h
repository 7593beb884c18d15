#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// Named size limits for the places people send video ("Discord (free)", 10,000,000 bytes).
// A list ships with the app; a file of the user's own adds to it, or replaces an entry of
// the same name. Both hold {"version": 1, "presets": [{"name": ..., "limit_bytes": ...}]};
// any other key of an entry ("source") is a comment.
struct FitPreset {
    QString name;
    qint64 limit_bytes = 0; // decimal bytes: a limit counted in MiB is stored as its MB figure
};

struct FitPresetList {
    QVector<FitPreset> presets; // the shipped order, then the user's additions
    // When the user's file was there but unusable: one sentence naming it and where it went.
    QString problem;
};

// The limits a preset may have, and how many entries and bytes a file may hold.
constexpr qint64 fit_preset_min_bytes = 100000;
constexpr qint64 fit_preset_max_bytes = qint64{100000} * 1000000;
constexpr int fit_preset_max_entries = 100;
constexpr qint64 fit_preset_max_file_bytes = qint64{64} * 1024;

// Reads the shipped list at `shipped_path` and the user's at `user_path`. A user file that
// cannot be read as a list is moved aside to "{user_path}.bad"; entries without a name or
// with a limit out of range are left out of either.
FitPresetList read_fit_presets(const QString &shipped_path, const QString &user_path);

// The list shipped with the app, compiled in.
QString shipped_fit_presets_path();
// fit_presets.json in the application's config folder.
QString user_fit_presets_path();
