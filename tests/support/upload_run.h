#pragma once

#include "upload/upload_worker.h"

#include <QObject>
#include <QStringList>
#include <QVector>

#include <functional>

// Generous: the default inactivity limit must never be what ends a test.
constexpr int upload_run_limit_ms = 30000;

// Collects a worker's reports on the test thread (queued, as the window gets them)
// and makes sure the thread is gone before the worker is destroyed.
class UploadRun : public QObject
{
public:
    UploadRun(const QString &file, const QString &url, const QString &token = QString());
    UploadRun(const QString &file, const UploadDestination &destination);
    ~UploadRun() override;

    // Everything the worker emitted has arrived once its thread is done.
    bool ended();
    // On a real clock: a flood of events (an endless reply) stretches QTRY's steps.
    bool wait_until_ended(int timeout_ms = upload_run_limit_ms);
    int outcomes() const { return finished.size() + errors.size(); }

    UploadWorker worker;
    QVector<int> progress;
    QStringList statuses;
    QStringList finished;
    QStringList errors;
    QStringList notices;
    QVector<int> retry_waits;
    int bodies_sent = 0;
    std::function<void(int)> on_progress;

private:
    void _connect();
};
