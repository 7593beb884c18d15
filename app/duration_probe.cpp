#include "app/duration_probe.h"

#include "compression/ffmpeg_locator.h"
#include "compression/ffmpeg_output.h"
#include "compression/source_probe.h"

#include <QThread>

DurationProbe::DurationProbe(QObject *parent) : QObject(parent) {}

DurationProbe::~DurationProbe()
{
    for (const Run &run : qAsConst(runs_))
        *run.cancelled = true;
    // The probe polls its flag, so this is short; the threads post to this object until they end.
    for (const Run &run : qAsConst(runs_)) {
        run.thread->wait();
        delete run.thread;
    }
}

void DurationProbe::probe(const QString &path)
{
    _forget_finished();
    for (const Run &run : qAsConst(runs_))
        *run.cancelled = true;
    const quint64 id = ++latest_;
    const auto cancelled = std::make_shared<std::atomic<bool>>(false);
    const int timeout = timeout_ms;
    QThread *thread = QThread::create([this, id, path, cancelled, timeout] {
        // Looking for FFmpeg may run it too: it belongs off the GUI thread as well.
        const QString ffmpeg = find_ffmpeg();
        const double duration = ffmpeg.isEmpty() || *cancelled
                                    ? 0.0
                                    : probe_source(ffprobe_path_for(ffmpeg), path, timeout, *cancelled).duration;
        if (*cancelled)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, id, path, duration] {
                if (id == latest_)
                    Q_EMIT probed(path, duration);
            },
            Qt::QueuedConnection);
    });
    runs_.append({thread, cancelled});
    thread->start();
}

void DurationProbe::_forget_finished()
{
    for (int i = runs_.size() - 1; i >= 0; --i) {
        if (runs_.at(i).thread->isFinished()) {
            delete runs_.at(i).thread;
            runs_.remove(i);
        }
    }
}
