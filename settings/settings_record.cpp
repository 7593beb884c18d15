#include "settings/settings_record.h"

#include <algorithm>

SettingsRecord::SettingsRecord(std::initializer_list<Entry> entries)
{
    for (const Entry &e : entries)
        insert(e.first, e.second);
}

bool SettingsRecord::contains(const QString &key) const
{
    return std::any_of(entries_.cbegin(), entries_.cend(), [&](const Entry &e) { return e.first == key; });
}

QString SettingsRecord::value(const QString &key, const QString &fallback) const
{
    for (const Entry &e : entries_) {
        if (e.first == key)
            return e.second;
    }
    return fallback;
}

void SettingsRecord::insert(const QString &key, const QString &value)
{
    for (Entry &e : entries_) {
        if (e.first == key) {
            e.second = value;
            return;
        }
    }
    entries_.append({key, value});
}

void SettingsRecord::remove(const QString &key)
{
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry &e) { return e.first == key; }),
                   entries_.end());
}
