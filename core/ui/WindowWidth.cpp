#include "core/ui/WindowWidth.h"

#include <QWidget>
#include <algorithm>

void WidenWithin(QWidget &window, int wanted, const QRect &available)
{
    const int frame = window.frameGeometry().width() - window.width();
    const int width = std::min(wanted, available.width() - frame);
    if (width <= window.width())
        return;
    const int left = std::clamp(window.x() - (width - window.width()) / 2, available.left(),
                                std::max(available.left(), available.right() + 1 - width - frame));
    window.resize(width, window.height());
    window.move(left, window.y());
}
