#pragma once
// Where the main window stands on its screen: a rectangle of the window
// with its frame (the title bar and the borders) always lies within the
// screen's free area (the screen less its task bars), so that the title
// bar can be grabbed; the window's first place and size, and a place that
// would leave the area, are reckoned here without widgets.

#include <QMargins>
#include <QRect>
#include <QSize>

// What a window manager's frame may add around a window before the window
// is shown and its real frame known: a title bar and thin borders.
inline constexpr QMargins KFrameAllowance(8, 40, 8, 8);

// The smallest the window may be on a screen of the free area available:
// wanted, or less where the area holds no more with the frame.
QSize MinimumWithinArea(const QSize &wanted, const QRect &available, const QMargins &frame);

// The first place of the window with its frame: the free area less a
// twentieth on every side, centred, as large as minimum with the frame at
// least, and within the area whatever minimum says.
QRect StartFrameGeometry(const QRect &available, const QSize &minimum, const QMargins &frame);

// frame moved the least to lie within available; taller or wider than the
// area, cut down to it.
QRect FrameWithinArea(const QRect &frame, const QRect &available);
