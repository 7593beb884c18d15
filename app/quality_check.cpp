#include "app/quality_check.h"

#include "compression/quality_worker.h"

QualityCheck::QualityCheck(QObject *parent) : QObject(parent) {}

QualityCheck::~QualityCheck()
{
    stop_all();
}

void QualityCheck::measure(const QString &source_path, const QString &result_path, const QString &ffmpeg_path,
                           const std::function<void(const QString &line, double ssim, double psnr)> &done)
{
    auto *worker = new QualityWorker(source_path, result_path, ffmpeg_path);
    // The figures are written before finished is sent, and the worker lives until its thread's end.
    connect(&worker->signals, &WorkerSignals::finished, this,
            [done, worker](const QString &line) { done(line, worker->ssim, worker->psnr); });
    connect(&worker->signals, &WorkerSignals::error, this, [done] { done(QString(), -1.0, -1.0); });
    connect(worker, &QThread::finished, this, [this, worker] { _ended(worker); });
    workers_.append(worker);
    worker->start();
}

void QualityCheck::_ended(QualityWorker *worker)
{
    if (!workers_.removeOne(worker))
        return;
    worker->wait();
    worker->deleteLater();
}

void QualityCheck::cancel_all()
{
    // Not waited for here: each thread ends within a poll interval and is deleted as it does.
    for (QualityWorker *worker : qAsConst(workers_)) {
        QObject::disconnect(&worker->signals, nullptr, this, nullptr);
        worker->cancel();
    }
}

void QualityCheck::stop_all()
{
    cancel_all();
    const QVector<QualityWorker *> workers = workers_;
    workers_.clear();
    for (QualityWorker *worker : workers) {
        QObject::disconnect(worker, nullptr, this, nullptr);
        worker->wait();
        delete worker;
    }
}
