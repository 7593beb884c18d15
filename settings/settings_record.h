#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// String keys to string values, kept in insertion order (the file is written in it).
class SettingsRecord
{
public:
    using Entry = QPair<QString, QString>;

    SettingsRecord() = default;
    SettingsRecord(std::initializer_list<Entry> entries);

    bool contains(const QString &key) const;
    // The value, or `fallback` when the key is missing.
    QString value(const QString &key, const QString &fallback = QString()) const;
    // Replaces the value in place, or appends a new entry.
    void insert(const QString &key, const QString &value);
    void remove(const QString &key);

    const QVector<Entry> &entries() const { return entries_; }
    int size() const { return entries_.size(); }
    bool operator==(const SettingsRecord &other) const { return entries_ == other.entries_; }

private:
    QVector<Entry> entries_;
};
