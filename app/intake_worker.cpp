/*
 * Expands queued path lists on a thread that runs only while there is work. add() queues a list
 * and starts the thread if busy_ is false. run() then takes lists through _next(), expands each
 * and emits ready().
 */
#include "app/intake_worker.h"

#include "compression/ffmpeg_locator.h"
#include "compression/ffmpeg_output.h"

#include <QMutexLocker>

IntakeWorker::IntakeWorker(QObject *parent) : QThread(parent)
{
    // ready() carries an Intake from the worker to another thread, and a queued connection can
    // only copy types known to the meta-object system.
    qRegisterMetaType<Intake>();
}

IntakeWorker::~IntakeWorker()
{
    cancel();
    wait();
}

void IntakeWorker::add(const QStringList &paths)
{
    {
        QMutexLocker locker(&mutex_);
        requests_.enqueue(paths);
        if (busy_)
            return;
        busy_ = true;
    }
    is_cancelled = false;
    // The last run may still be on its way out after it found no more requests.
    wait();
    start();
}

void IntakeWorker::cancel()
{
    QMutexLocker locker(&mutex_);
    requests_.clear();
    is_cancelled = true;
}

bool IntakeWorker::busy() const
{
    QMutexLocker locker(&mutex_);
    return busy_;
}

bool IntakeWorker::_next(QStringList *paths)
{
    QMutexLocker locker(&mutex_);
    if (requests_.isEmpty() || is_cancelled) {
        // Cleared under the lock that saw the queue empty, so a list added after that finds busy_
        // false and starts the thread again.
        busy_ = false;
        return false;
    }
    *paths = requests_.dequeue();
    return true;
}

void IntakeWorker::run()
{
    QString ffprobe;
    bool looked = false;
    // Looked up once, and only when a file's type needs a probe.
    const auto find_ffprobe = [&] {
        if (!looked) {
            looked = true;
            const QString ffmpeg = find_ffmpeg();
            ffprobe = ffmpeg.isEmpty() ? QString() : ffprobe_path_for(ffmpeg);
        }
        return ffprobe;
    };
    QStringList paths;
    while (_next(&paths)) {
        const Intake intake = expand_intake(paths, find_ffprobe, &is_cancelled);
        if (!is_cancelled)
            Q_EMIT ready(intake);
    }
}
