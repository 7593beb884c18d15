#pragma once

#include "compression/preview_worker.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSlider;

// Shows a preview: the same frame of the original and of the encoded sample, both in the
// result's frame, split by a slider (left of it the original); the arrow keys step through
// the sample's frames. Accepted when the user asks for the real compression.
class PreviewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PreviewDialog(const PreviewResult &result, QWidget *parent = nullptr);

    int frame_count() const;
    int current_frame() const { return frame_; }
    void show_frame(int index);
    // The pictures of one frame, each in the result's frame.
    QImage original_image(int index) const;
    QImage result_image(int index) const;

    QLabel *preview_image = nullptr;
    QSlider *preview_split = nullptr;
    QLabel *preview_frame_label = nullptr;
    QLabel *preview_size_label = nullptr;
    QLabel *preview_quality_label = nullptr;
    QLabel *preview_time_label = nullptr;
    QPushButton *preview_compress_btn = nullptr;
    QPushButton *preview_close_btn = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void _paint();

    PreviewResult result_;
    int frame_ = 0;
};
