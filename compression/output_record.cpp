/*
 * Keeps a JSON list of which input made which output, and decides from it whether a path may be
 * written. Functions that change the list hold one process-wide mutex while they read the whole
 * file, edit the entries and write them back, so two threads cannot lose each other's changes. An
 * encode first adds a pending entry; its end replaces that with a finished one carrying size and
 * time, or drops it. The choosing functions take no lock: they work on a list read earlier and
 * compare it with the files on disk.
 */
#include "compression/output_record.h"

#include "common/state_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {
// Oldest entries go first past this; a thousand entries take about 300 KiB.
constexpr int max_entries = 2000;
const StateFileKind record_kind{qint64(16) * 1024 * 1024, output_record_version};
constexpr double max_exact = 9007199254740992.0; // 2^53: JSON numbers stay exact below

// Workers of the queue and of the single flow finish on threads of their own.
QMutex &record_mutex()
{
    // A plain QMutex is not recursive: read_locked and write_locked expect the caller to hold it
    // and must not lock it again.
    static QMutex mutex;
    return mutex;
}

bool same_file(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    // QFileInfo compares canonical paths where the files exist, and case-insensitively
    // where the file system is. Two that do not exist (outputs still being written) both
    // have an empty canonical path and would compare equal: their paths tell them apart.
    if (first.exists() && second.exists())
        return first == second;
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
#endif
    // Reached when at least one file is missing. Cleaning the paths lets "/v/x/../a.mp4" match
    // "/v/a.mp4", but symbolic links are not resolved here.
    return QDir::cleanPath(first.absoluteFilePath()).compare(QDir::cleanPath(second.absoluteFilePath()), sensitivity) ==
           0;
}

// A missing or non-numeric value becomes -1, which parse() takes as invalid; a fraction is cut, so
// 12.7 gives 12.
qint64 number(const QJsonObject &object, const char *key)
{
    const double value = object.value(QLatin1String(key)).toDouble(-1.0);
    // Checked before converting: a double outside qint64's range has no defined conversion.
    return std::isfinite(value) && value >= 0 && value <= max_exact ? static_cast<qint64>(value) : -1;
}

// All or nothing: one bad entry rejects the whole record. Entries read before it are already in
// `entries`, so the caller has to clear them.
bool parse(const QJsonObject &root, QVector<OutputRecordEntry> *entries)
{
    if (!root.value(QLatin1String("outputs")).isArray())
        return false;
    const QJsonArray array = root.value(QLatin1String("outputs")).toArray();
    for (const QJsonValue &value : array) {
        // A value that is no object gives an empty one here, whose empty paths then fail the check
        // below.
        const QJsonObject object = value.toObject();
        OutputRecordEntry entry;
        entry.output = object.value(QLatin1String("output")).toString();
        entry.input = object.value(QLatin1String("input")).toString();
        entry.size = number(object, "size");
        entry.modified_ms = number(object, "modified");
        entry.pending = object.value(QLatin1String("pending")).toBool(false);
        if (entry.output.isEmpty() || entry.input.isEmpty() || entry.size < 0 || entry.modified_ms < 0)
            return false;
        entries->append(entry);
    }
    return true;
}

QVector<OutputRecordEntry> read_locked(const QString &path)
{
    QVector<OutputRecordEntry> entries;
    StateFileRead read = read_state_file(path, record_kind);
    if (read.found && !parse(read.object, &entries)) {
        entries.clear();
        set_state_file_aside(path, QStringLiteral("an entry lacks its paths or has an invalid size"), &read);
    }
    return entries;
}

void write_locked(const QString &path, QVector<OutputRecordEntry> entries)
{
    // New entries are appended, so the oldest are at the front: of 2001 entries the first one
    // goes. The list is passed by value, which leaves the caller's copy whole.
    if (entries.size() > max_entries)
        entries.remove(0, entries.size() - max_entries);
    QJsonArray array;
    for (const OutputRecordEntry &entry : qAsConst(entries)) {
        array.append(QJsonObject{{QStringLiteral("output"), entry.output},
                                 {QStringLiteral("input"), entry.input},
                                 {QStringLiteral("size"), static_cast<double>(entry.size)},
                                 {QStringLiteral("modified"), static_cast<double>(entry.modified_ms)},
                                 {QStringLiteral("pending"), entry.pending}});
    }
    // A failed write costs only a "(2)" later: never worth failing an encode for.
    write_state_file(path, QJsonObject{{QStringLiteral("outputs"), array}}, record_kind, FileAccess::OwnerOnly);
}

// Removes the entries for `output` that `drop` picks; true when one went.
template <typename Drop> bool remove_entries(QVector<OutputRecordEntry> &entries, const QString &output, Drop drop)
{
    // The size before the erase is the only trace of whether something matched. `drop` is asked
    // only about entries already known to be for this output.
    const int before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const OutputRecordEntry &e) { return same_file(e.output, output) && drop(e); }),
                  entries.end());
    return entries.size() != before;
}
} // namespace

QString default_output_record_path()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("outputs.json"));
}

QVector<OutputRecordEntry> read_output_record(const QString &path)
{
    // Reading needs the lock too, since read_locked may move a damaged file aside.
    QMutexLocker locker(&record_mutex());
    return read_locked(path);
}

void record_output_started(const QString &path, const QString &output, const QString &input)
{
    // An empty path turns the record off; the other functions that change it do the same.
    if (path.isEmpty())
        return;
    QMutexLocker locker(&record_mutex());
    QVector<OutputRecordEntry> entries = read_locked(path);
    // Only a pending entry left by an earlier run is replaced. A finished one stays, so the
    // existing output is still known as ours if this encode fails.
    remove_entries(entries, output, [](const OutputRecordEntry &e) { return e.pending; });
    OutputRecordEntry entry;
    entry.output = QFileInfo(output).absoluteFilePath();
    entry.input = QFileInfo(input).absoluteFilePath();
    // Size and time stay 0 until the encode ends, which parse() accepts because it refuses only
    // negative values.
    entry.pending = true;
    entries.append(entry);
    write_locked(path, entries);
}

void record_output_ended(const QString &path, const QString &output, const QString &input, bool made)
{
    if (path.isEmpty())
        return;
    QMutexLocker locker(&record_mutex());
    QVector<OutputRecordEntry> entries = read_locked(path);
    if (made) {
        // The earlier finished entry goes as well as the pending one: may_replace_output stops at
        // the first finished match, so an old one in front would hide the new size and time.
        remove_entries(entries, output, [](const OutputRecordEntry &) { return true; });
        // Size and time are read from disk, so the output must already be complete and under its
        // final name when this is called.
        const QFileInfo info(output);
        OutputRecordEntry entry;
        entry.output = info.absoluteFilePath();
        entry.input = QFileInfo(input).absoluteFilePath();
        entry.size = info.size();
        entry.modified_ms = info.lastModified().toMSecsSinceEpoch();
        entries.append(entry);
    } else if (!remove_entries(entries, output, [](const OutputRecordEntry &e) { return e.pending; })) {
        // Nothing was pending, so the file already says the right thing and is not rewritten.
        return;
    }
    write_locked(path, entries);
}

void forget_pending_outputs(const QString &path, const QStringList &outputs)
{
    if (path.isEmpty() || outputs.isEmpty())
        return;
    QMutexLocker locker(&record_mutex());
    QVector<OutputRecordEntry> entries = read_locked(path);
    bool changed = false;
    // remove_entries stands before the ||, so it runs for each output; the other way round, the
    // first success would skip the rest.
    for (const QString &output : outputs)
        changed = remove_entries(entries, output, [](const OutputRecordEntry &e) { return e.pending; }) || changed;
    if (changed)
        write_locked(path, entries);
}

bool may_replace_output(const QVector<OutputRecordEntry> &record, const QString &output, const QString &input)
{
    const QFileInfo info(output);
    // exists() follows links and is false for a link whose target is gone. Asking isSymLink() too
    // keeps such a link from counting as a free name; the isFile() test below then refuses it.
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!info.isFile())
        return false;
    // The first finished entry for this output decides. With 1000 bytes recorded and 1001 on disk
    // the file was changed since, so it is kept; a file without an entry is kept as well.
    for (const OutputRecordEntry &entry : record) {
        if (!entry.pending && same_file(entry.output, output))
            return same_file(entry.input, input) && entry.size == info.size() &&
                   entry.modified_ms == info.lastModified().toMSecsSinceEpoch();
    }
    return false;
}

// The match on ".mp4" is case-sensitive, and other endings stay in the name: "/v/a.mov" with 2
// gives "/v/a.mov (2).mp4".
QString numbered_output_path(const QString &output, int n)
{
    const QString suffix = QStringLiteral(".mp4");
    const QString base = output.endsWith(suffix) ? output.left(output.size() - suffix.size()) : output;
    return base + QStringLiteral(" (%1)").arg(n) + suffix;
}

QString choose_output_path(const QVector<OutputRecordEntry> &record, const QString &plain, const QString &input,
                           const std::function<bool(const QString &)> &taken)
{
    QString candidate = plain;
    // Bounded: a folder with ten thousand of them is not worth searching further.
    for (int n = 2; n < 10000; ++n) {
        // An empty `taken` has to be ruled out first, because calling an empty std::function
        // throws.
        if ((!taken || !taken(candidate)) && may_replace_output(record, candidate, input))
            return candidate;
        // Numbered from `plain`, not from the last candidate, which would pile up as "a (2)
        // (3).mp4". The name made here is tested in the next round.
        candidate = numbered_output_path(plain, n);
    }
    return candidate;
}
