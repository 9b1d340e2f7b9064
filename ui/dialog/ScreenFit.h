#pragma once

#include <QRect>

#include <algorithm>

class QWidget;

namespace quillmoor {

// A window's frame within the screen's available area (without the task
// bar): no larger than it, and moved inside it, so that no part of the
// window, its status line least of all, opens off the screen.
constexpr QRect fitWithin(const QRect &frame, const QRect &available)
{
    const int width = std::min(frame.width(), available.width());
    const int height = std::min(frame.height(), available.height());
    const int left = std::clamp(frame.left(), available.left(), available.left() + available.width() - width);
    const int top = std::clamp(frame.top(), available.top(), available.top() + available.height() - height);
    return QRect(left, top, width, height);
}

// Fits `window`, frame included, to the available area of its screen.
void fitToScreen(QWidget &window);

} // namespace quillmoor
