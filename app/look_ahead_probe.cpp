/*
 * Runs ffprobe on one file in a child process and holds the parsed result until it is taken.
 * probe() records the item, path and file stamp, then starts the child and a timer; the child's
 * exit, a failed start or the timeout leads to _ended(), which keeps a result only after a clean
 * exit. A non-null process_ means the probe is still running, and take() relies on that.
 */
#include "app/look_ahead_probe.h"

#include "common/child_process.h"

LookAheadProbe::LookAheadProbe(QObject *parent) : QObject(parent)
{
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, [this] { _ended(false); });
}

LookAheadProbe::~LookAheadProbe()
{
    _end_process();
}

void LookAheadProbe::probe(quint64 id, const QString &path, const QString &ffprobe_path)
{
    // An ended probe keeps its id and path, so asking again does not run it twice, even when it
    // found nothing.
    if (id == 0 || (id == id_ && path == path_))
        return;
    reset();
    // Taken first: a change while ffprobe reads the file shows at the hand-over.
    const FileStamp stamp = FileStamp::of(path);
    if (!stamp.exists)
        return;
    id_ = id;
    path_ = path;
    stamp_ = stamp;
    process_ = new ChildProcess(this);
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->setStandardErrorFile(QProcess::nullDevice());
    // Qt 5 has a deprecated finished(int) beside it.
    connect(process_, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int code, QProcess::ExitStatus status) { _ended(status == QProcess::NormalExit && code == 0); });
    // A process that fails to start emits no finished(), so without this the probe would last
    // until the timeout.
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            _ended(false);
    });
    timeout_.start(timeout_ms);
    process_->start_child(ffprobe_path, SourceInfo::probe_arguments() << path);
}

void LookAheadProbe::_ended(bool ok)
{
    if (!process_)
        return;
    timeout_.stop();
    if (ok) {
        const SourceInfo info = SourceInfo::from_probe_json(process_->readAllStandardOutput());
        // Without a duration the encode's own probe reads the last packets as well.
        if (info.duration > 0.0)
            found_ = info;
    }
    _end_process();
}

void LookAheadProbe::_end_process()
{
    if (!process_)
        return;
    // Cleared and disconnected before the kill, so a finished() raised by it cannot re-enter
    // _ended().
    ChildProcess *process = process_;
    process_ = nullptr;
    process->disconnect(this);
    process->kill_and_reap();
    // Possibly inside one of its own signals.
    process->deleteLater();
}

std::optional<SourceInfo> LookAheadProbe::take(quint64 id, const QString &path)
{
    std::optional<SourceInfo> found;
    if (id == id_ && path == path_ && !process_ && FileStamp::of(path) == stamp_)
        found = found_;
    reset();
    return found;
}

void LookAheadProbe::reset()
{
    timeout_.stop();
    _end_process();
    id_ = 0;
    path_.clear();
    stamp_ = FileStamp();
    found_.reset();
}
