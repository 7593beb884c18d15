#pragma once

#include <QObject>

class JobRunner;
class PreviewLauncher;
class QueueController;
class QWidget;

// What the window does as it closes or quits: asks before stopping a running job, then
// stops every job and helper process so none outlives the window.
class QuitGuard : public QObject
{
    Q_OBJECT
public:
    QuitGuard(JobRunner *runner, QueueController *queue, PreviewLauncher *preview_launcher, QObject *parent);

    // True while a compression or an upload has not yet reported its outcome.
    bool job_running() const;
    // Asks `parent`'s user whether to stop a running job; false when they keep working.
    // Otherwise every job and helper process is stopped, ready for the window to close.
    bool confirm_close(QWidget *parent);
    // Cancels the running jobs and waits for their threads, with no more reports.
    void stop_workers();

private:
    JobRunner *runner_;
    QueueController *queue_;
    PreviewLauncher *preview_launcher_;
};
