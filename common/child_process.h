#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Every child process of the app: started from an argument list, never through a
// shell, and never outliving the app. On Linux the child gets SIGKILL when the
// thread that started it ends (so start it on the thread that owns the job); on
// Windows it runs without a console window inside a job object that the system
// closes, killing it, when the app ends however it ends.
class ChildProcess : public QProcess
{
    Q_OBJECT
public:
    explicit ChildProcess(QObject *parent = nullptr);

    // Call waitForStarted() afterwards as usual.
    void start_child(const QString &program, const QStringList &arguments);

    // Kills a child that still runs and waits until it has been reaped.
    void kill_and_reap();

    // Waits for a started child to start and to end, each within `timeout_ms`. A child
    // that takes longer is killed and reaped; false then, and when it never started.
    bool finish_within(int timeout_ms);

protected:
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    void setupChildProcess() override
    {
        _prepare_child();
    }
#endif

private:
    // Runs in the child between fork and exec.
    void _prepare_child() const;

    qint64 parent_pid_ = 0;
};
