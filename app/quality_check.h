#pragma once

#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class QualityWorker;

// The quality measurements of finished results, each on a thread of its own so neither the
// success box nor the next video waits for one. cancel_all() drops them: their FFmpeg is
// killed and reaped, and nothing is reported; stop_all() also waits until they have ended.
class QualityCheck : public QObject
{
    Q_OBJECT
public:
    explicit QualityCheck(QObject *parent = nullptr);
    ~QualityCheck() override;

    // `done` comes on the GUI thread once the measurement ends, unless it is dropped: with the
    // log line and the figures, or with an empty line and negative figures when it failed.
    void measure(const QString &source_path, const QString &result_path, const QString &ffmpeg_path,
                 const std::function<void(const QString &line, double ssim, double psnr)> &done);
    void cancel_all();
    void stop_all();
    int running() const { return static_cast<int>(workers_.size()); }

private:
    void _ended(QualityWorker *worker);

    QVector<QualityWorker *> workers_;
};
