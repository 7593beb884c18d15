#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

// One successful upload, as the history keeps it: no token, header or argument.
struct HistoryEntry {
    QDateTime time; // UTC
    QString file_name;
    qint64 size = 0;
    QString destination;
    QString link;
    QString deletion_link;
};

// The history file under the application's data folder, oldest upload first. A file
// that cannot be read is set aside as "{path}.bad" (see common/state_file.h) and
// `problem`, when given, gets the sentence for the log; the history then starts anew.
QString history_path();
QVector<HistoryEntry> load_history(const QString &path = history_path(), QString *problem = nullptr);
// Empty on success, else why the file could not be written. Appends and clears hold a
// lock beside the file, so two processes appending at once both keep their entry.
QString append_history(const HistoryEntry &entry, const QString &path = history_path(), QString *problem = nullptr);
QString clear_history(const QString &path = history_path());

QByteArray history_to_json(const QVector<HistoryEntry> &entries);
QVector<HistoryEntry> history_from_json(const QByteArray &content);
