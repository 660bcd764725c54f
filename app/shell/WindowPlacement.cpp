/*
 * Reckons sizes and places of the main window from plain rectangles. StartFrameGeometry leaves the
 * last correction to FrameWithinArea.
 */
#include "app/shell/WindowPlacement.h"

#include <algorithm>

QSize MinimumWithinArea(const QSize &wanted, const QRect &available, const QMargins &frame)
{
    const QSize room = available.size().shrunkBy(frame);
    // A frame larger than the area would give a negative size, so the result is held at zero or
    // more.
    return wanted.boundedTo(room).expandedTo(QSize(0, 0));
}

QRect StartFrameGeometry(const QRect &available, const QSize &minimum, const QMargins &frame)
{
    // An area of 1920 x 1040 gives margins of 96 and 52, so the wished frame is 1728 x 936.
    const QSize margin(available.width() / 20, available.height() / 20);
    const QSize wished = (available.size() - 2 * margin).expandedTo(minimum.grownBy(frame));
    QRect placed(QPoint(), wished.boundedTo(available.size()));
    placed.moveCenter(available.center());
    return FrameWithinArea(placed, available);
}

QRect FrameWithinArea(const QRect &frame, const QRect &available)
{
    QRect within(frame.topLeft(), frame.size().boundedTo(available.size()));
    // QRect's right is left + width - 1, hence the + 1. The size is cut first, because clamp needs
    // its lower bound not to exceed the upper.
    within.moveLeft(std::clamp(within.left(), available.left(), available.right() - within.width() + 1));
    within.moveTop(std::clamp(within.top(), available.top(), available.bottom() - within.height() + 1));
    return within;
}
