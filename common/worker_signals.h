#pragma once

#include <QObject>
#include <QString>

// The signals a worker thread reports through. The object lives on the GUI thread,
// so slots connected with the automatic type run queued there.
class WorkerSignals : public QObject
{
    Q_OBJECT
public:
    explicit WorkerSignals(QObject *parent = nullptr);

Q_SIGNALS:
    void progress(int percent);
    void finished(const QString &payload);
    void error(const QString &message);
    void status(const QString &text);
    // The measure behind a progress report, for estimating the time left: `done` of
    // `total` units (seconds of video encoded, bytes sent) and the worker's own
    // speed in units per second, or a negative value when it reports none.
    void sample(double done, double total, double speed);
    // A line for the activity log about the job's course (an upload tried again).
    void notice(const QString &text);
    // An upload's whole body has left for the server (once per attempt): from here on
    // the server may have stored the file, so sending it again could duplicate it.
    void body_sent();
    // The seconds until an upload is tried again, counting down; 0 once the wait is
    // over. Meanwhile there is no speed or time left to show.
    void retry_wait(int seconds);
};
