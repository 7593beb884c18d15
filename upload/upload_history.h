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

// The history file under the application's data folder, oldest upload first.
QString history_path();
QVector<HistoryEntry> load_history(const QString &path = history_path());
// Empty on success, else why the file could not be written.
QString append_history(const HistoryEntry &entry, const QString &path = history_path());
QString clear_history(const QString &path = history_path());

QByteArray history_to_json(const QVector<HistoryEntry> &entries);
QVector<HistoryEntry> history_from_json(const QByteArray &content);
