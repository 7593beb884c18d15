#pragma once

#include "app/job_rows.h"

#include <QObject>

class JobRunner;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
struct WindowControls;

// The upload's widgets: the job's column (bar, Cancel, status, Upload) and History.
// The bar and status show what the runner reports, for the single video and the queue.
class UploadPanel : public QObject
{
    Q_OBJECT
public:
    UploadPanel(JobRunner *runner, QWidget *parent);

    const JobRows &rows() const { return rows_; }
    void show_controls(const WindowControls &controls);

    QProgressBar *upload_progress = nullptr;
    QPushButton *upload_cancel_btn = nullptr;
    QLabel *upload_status = nullptr;
    QPushButton *upload_btn = nullptr;
    QPushButton *history_btn = nullptr;
    // Where Upload sends to, beside the column's caption.
    QLabel *destination_label = nullptr;

public Q_SLOTS:
    void show_progress(int value);
    // The uploads made so far, in a dialog over the window.
    void open_history();

Q_SIGNALS:
    void log_line(const QString &message);

private:
    JobRunner *runner_;
    JobRows rows_;
};
