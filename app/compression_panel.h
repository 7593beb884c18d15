#pragma once

#include "app/job_rows.h"

#include <QObject>

class FitUnderRow;
class JobRunner;
class QCheckBox;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
struct WindowControls;

// The compression's widgets: the level label with the Fit under row beside it, and the
// job's column (bar, Cancel, status, COMPRESS). The bar and status show what the runner
// reports, for the single video and for the queue alike.
class CompressionPanel : public QObject
{
    Q_OBJECT
public:
    CompressionPanel(JobRunner *runner, QWidget *parent);

    // The level label and the Fit under row, for the window's layout.
    QHBoxLayout *level_row() const { return level_row_; }
    const JobRows &rows() const { return rows_; }
    void show_controls(const WindowControls &controls);
    // The size limit in MB that Fit under asks for, or 0 when it is off.
    double fit_under_limit_mb() const;

    QLabel *preset_label = nullptr;
    FitUnderRow *fit_under_row = nullptr;
    QProgressBar *compress_progress = nullptr;
    QPushButton *compress_cancel_btn = nullptr;
    QLabel *compress_status = nullptr;
    QPushButton *compress_btn = nullptr;
    // A sample encoded with COMPRESS's settings; usable when COMPRESS is, with a video loaded.
    QPushButton *preview_btn = nullptr;

public Q_SLOTS:
    void show_progress(int value);

private:
    JobRunner *runner_;
    JobRows rows_;
    QHBoxLayout *level_row_ = nullptr;
};
