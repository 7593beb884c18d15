#pragma once

#include <QRect>
#include <QSize>

// The size a window opens at: what its content asks for, but never beyond the screen's
// available area less room for the window's frame, nor below its own minimum. An
// invalid `available` (no screen known) leaves the content's size.
QSize opening_size(const QSize &wanted, const QSize &minimum, const QRect &available);
