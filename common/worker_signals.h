#pragma once

#include <QObject>
#include <QString>

// The four signals a worker thread reports through. The object lives on the GUI
// thread, so slots connected with the automatic type run queued there.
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
};
