#include "app/preview_dialog.h"

#include "common/time_left.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QLabel *plain(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

PreviewDialog::PreviewDialog(const PreviewResult &result, QWidget *parent) : QDialog(parent), result_(result)
{
    setObjectName(QStringLiteral("preview_dialog"));
    setWindowTitle(tr("Preview"));
    auto *layout = new QVBoxLayout(this);

    preview_image = plain(this, QStringLiteral("preview_image"));
    preview_image->setAlignment(Qt::AlignCenter);
    layout->addWidget(preview_image, 1);

    auto *split_row = new QHBoxLayout;
    auto *original_caption = plain(this, QStringLiteral("preview_original_caption"));
    original_caption->setText(tr("Original"));
    split_row->addWidget(original_caption);
    preview_split = new QSlider(Qt::Horizontal, this);
    preview_split->setObjectName(QStringLiteral("preview_split"));
    preview_split->setRange(0, 100);
    preview_split->setValue(50);
    // The arrow keys step through frames; the split follows the mouse.
    preview_split->setFocusPolicy(Qt::NoFocus);
    split_row->addWidget(preview_split, 1);
    auto *result_caption = plain(this, QStringLiteral("preview_result_caption"));
    result_caption->setText(tr("Result"));
    split_row->addWidget(result_caption);
    layout->addLayout(split_row);
    connect(preview_split, &QSlider::valueChanged, this, [this] { _paint(); });

    preview_frame_label = plain(this, QStringLiteral("preview_frame_label"));
    preview_size_label = plain(this, QStringLiteral("preview_size_label"));
    preview_quality_label = plain(this, QStringLiteral("preview_quality_label"));
    preview_time_label = plain(this, QStringLiteral("preview_time_label"));
    for (QLabel *label : {preview_frame_label, preview_size_label, preview_quality_label, preview_time_label})
        layout->addWidget(label);
    const QLocale c = QLocale::c();
    preview_size_label->setText(tr("Expected size: %1 MB (±%2 %)")
                                    .arg(c.toString(static_cast<double>(result.expected_bytes) / 1048576.0, 'f', 2),
                                         QString::number(result.spread_percent)));
    preview_quality_label->setText(
        tr("Quality: SSIM %1 — %2").arg(c.toString(result.ssim, 'f', 3), ssim_word(result.ssim)));
    preview_time_label->setText(
        tr("The whole video takes about %1 to compress").arg(format_time_left(result.full_seconds)));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    preview_close_btn = new QPushButton(tr("Close"), this);
    preview_close_btn->setObjectName(QStringLiteral("preview_close_btn"));
    preview_close_btn->setAutoDefault(false);
    preview_compress_btn = new QPushButton(tr("🔥 Compress"), this);
    preview_compress_btn->setObjectName(QStringLiteral("preview_compress_btn"));
    buttons->addWidget(preview_close_btn);
    buttons->addWidget(preview_compress_btn);
    layout->addLayout(buttons);
    connect(preview_close_btn, &QPushButton::clicked, this, &QDialog::reject);
    connect(preview_compress_btn, &QPushButton::clicked, this, &QDialog::accept);

    show_frame(0);
}

int PreviewDialog::frame_count() const
{
    return static_cast<int>(std::min(result_.originals.size(), result_.results.size()));
}

QImage PreviewDialog::result_image(int index) const
{
    return index >= 0 && index < frame_count() ? result_.results.at(index) : QImage();
}

QImage PreviewDialog::original_image(int index) const
{
    const QImage coded = result_image(index);
    if (coded.isNull())
        return QImage();
    const QImage &original = result_.originals.at(index);
    // Already made in the result's frame; kept to it should a frame come out otherwise.
    return original.size() == coded.size()
               ? original
               : original.scaled(coded.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void PreviewDialog::show_frame(int index)
{
    if (frame_count() == 0)
        return;
    frame_ = std::clamp(index, 0, frame_count() - 1);
    preview_frame_label->setText(tr("Frame %1 of %2 (← → to step)").arg(frame_ + 1).arg(frame_count()));
    _paint();
}

void PreviewDialog::_paint()
{
    QImage picture = result_image(frame_);
    if (picture.isNull())
        return;
    picture = picture.convertToFormat(QImage::Format_RGB32);
    const int split = picture.width() * preview_split->value() / 100;
    QPainter painter(&picture);
    painter.drawImage(QRect(0, 0, split, picture.height()), original_image(frame_),
                      QRect(0, 0, split, picture.height()));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(split, 0, split, picture.height());
    painter.end();
    preview_image->setPixmap(QPixmap::fromImage(picture));
}

void PreviewDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left) {
        show_frame(frame_ - 1);
        return;
    }
    if (event->key() == Qt::Key_Right) {
        show_frame(frame_ + 1);
        return;
    }
    QDialog::keyPressEvent(event);
}
