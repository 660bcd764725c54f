#include "core/ui/WindowWidth.h"

#include <QWidget>
#include <algorithm>

namespace {

// The start of a window of length that grew by grown from start, on both
// sides alike, within [first, last] with its frame.
int WindowWidthStart(int start, int grown, int length, int first, int last)
{
    return std::clamp(start - grown / 2, first, std::max(first, last + 1 - length));
}

} // namespace

void GrowWithin(QWidget &window, const QSize &wanted, const QRect &available)
{
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize size = wanted.boundedTo(available.size() - frame).expandedTo(window.size());
    const QSize grown = size - window.size();
    const QPoint at = window.pos();
    window.resize(size);
    const QPoint placed(grown.width() > 0 ? WindowWidthStart(at.x(), grown.width(), size.width() + frame.width(),
                                                             available.left(), available.right())
                                          : at.x(),
                        grown.height() > 0 ? WindowWidthStart(at.y(), grown.height(), size.height() + frame.height(),
                                                              available.top(), available.bottom())
                                           : at.y());
    if (placed != at)
        window.move(placed);
}

void WidenWithin(QWidget &window, int wanted, const QRect &available)
{
    GrowWithin(window, QSize(wanted, window.height()), available);
}
