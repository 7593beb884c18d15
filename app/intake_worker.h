#pragma once

#include "app/video_intake.h"

#include <QMetaType>
#include <QMutex>
#include <QQueue>
#include <QStringList>
#include <QThread>

#include <atomic>

Q_DECLARE_METATYPE(Intake)

// Expands dropped, selected or handed-over paths into videos off the GUI thread: a
// folder's files are read and typed, and a probe of one of unknown type can take
// seconds. Requests are taken in the order given, one after the other.
class IntakeWorker : public QThread
{
    Q_OBJECT
public:
    explicit IntakeWorker(QObject *parent = nullptr);
    ~IntakeWorker() override;

    // Queues `paths` for expansion; ready() reports them in turn.
    void add(const QStringList &paths);
    // Drops what is queued and ends the running expansion between two files.
    void cancel();
    // True while requests are queued or running: a later one must wait its turn.
    bool busy() const;

Q_SIGNALS:
    // Emitted on the worker thread; connected slots run queued on the GUI thread.
    void ready(const Intake &intake);

protected:
    void run() override;

private:
    bool _next(QStringList *paths);

    mutable QMutex mutex_;
    QQueue<QStringList> requests_;
    bool busy_ = false; // guarded by mutex_: run() takes requests until none is left
    std::atomic<bool> is_cancelled{false};
};
