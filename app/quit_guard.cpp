/*
 * Decides whether the window may close. It looks for running work in the queue, the job states and
 * the worker threads, asks the user when it finds some, and stops everything on a yes. Keeping on
 * working leaves all of it untouched, previews included.
 */
#include "app/quit_guard.h"

#include "app/job_runner.h"
#include "app/message_boxes.h"
#include "app/preview_launcher.h"
#include "app/quality_check.h"
#include "app/queue_controller.h"
#include "compression/compression_worker.h"
#include "upload/upload_worker.h"

QuitGuard::QuitGuard(JobRunner *runner, QueueController *queue, PreviewLauncher *preview_launcher, QObject *parent)
    : QObject(parent), runner_(runner), queue_(queue), preview_launcher_(preview_launcher)
{}

bool QuitGuard::job_running() const
{
    const CompressionWorker *compression_worker = runner_->compression_worker;
    const UploadWorker *upload_worker = runner_->upload_worker;
    // The threads are asked as well as the states, so a worker whose state is no longer active
    // still counts until its thread ends. Either worker pointer may be null.
    return queue_->running() || job_active(runner_->compression_state()) || job_active(runner_->upload_state()) ||
           (compression_worker && compression_worker->isRunning()) || (upload_worker && upload_worker->isRunning());
}

bool QuitGuard::confirm_close(QWidget *parent)
{
    if (job_running()) {
        // Zero stands for a job outside the queue or a queue with no items left; the text then
        // names the compression or the upload instead of a number.
        const int left = queue_->running() ? queue_->left() : 0;
        QString text;
        if (left == 0)
            text = job_active(runner_->compression_state()) ? tr("A compression is still running. Stop it and quit?")
                                                            : tr("An upload is still running. Stop it and quit?");
        else if (left == 1)
            text = tr("The queue is still running, with 1 video left. Stop it and quit?");
        else
            text = tr("The queue is still running, with %1 videos left. Stop it and quit?").arg(left);
        if (!ask_question(parent, tr("Job Running"), text, tr("Stop and Quit"), tr("Keep Working")))
            return false;
        // This stops the preview launcher too, and it is stopped again below, so its stop has to
        // bear a second call.
        stop_workers();
    }
    // A preview or a measurement is dropped with the window, its FFmpeg reaped.
    preview_launcher_->stop();
    runner_->quality_check()->stop_all();
    return true;
}

void QuitGuard::stop_workers()
{
    queue_->stop();
    preview_launcher_->stop();
    runner_->stop();
}
