#include "app/opening_size.h"

#include <QtGlobal>

namespace {
// Title bar and borders, which the window manager adds outside the window's own size.
constexpr int frame_width = 16;
constexpr int frame_height = 48;
} // namespace

QSize opening_size(const QSize &wanted, const QSize &minimum, const QRect &available)
{
    QSize size = wanted.expandedTo(minimum);
    if (available.isValid()) {
        size = size.boundedTo(QSize(available.width() - frame_width, available.height() - frame_height));
        size = size.expandedTo(minimum); // a screen smaller than the minimum: the minimum still holds
    }
    return size;
}
