#include "core/ui/WindowWidth.h"

#include "core/ui/TreeList.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScrollArea>
#include <QToolBar>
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

void GrowToShowWhole(QWidget &window, const QRect &available)
{
    // A tool bar, a scrolled editor or a list takes only a part of what the
    // window grows by: grown again while something is still cut.
    for (int pass = 0; pass < 10; ++pass) {
        if (window.layout())
            window.layout()->activate();
        // The scrolled editors decide their scroll bars on the layout
        // requests the last resize posted: measured with the bars they keep.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QSize missing(0, 0);
        for (const QToolBar *bar : window.findChildren<QToolBar *>())
            if (bar->isVisibleTo(&window))
                missing.rwidth() = std::max(missing.width(), bar->sizeHint().width() - bar->width());
        for (const QScrollArea *area : window.findChildren<QScrollArea *>()) {
            if (!area->isVisibleTo(&window) || !area->widget())
                continue;
            const QSize whole = area->widget()->sizeHint();
            missing.rwidth() = std::max(missing.width(), whole.width() - area->viewport()->width());
            missing.rheight() = std::max(missing.height(), whole.height() - area->viewport()->height());
        }
        for (TTreeList *list : window.findChildren<TTreeList *>())
            if (list->isVisibleTo(&window))
                missing.rwidth() = std::max(missing.width(), list->MissingWidth());
        const QSize before = window.size();
        GrowWithin(window, window.size() + missing.expandedTo(QSize(0, 0)), available);
        if (window.size() == before)
            return;
    }
}

void KeepWithin(QWidget &window, const QRect &available)
{
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize size = window.size().boundedTo(available.size() - frame).expandedTo(window.minimumSize());
    if (size != window.size())
        window.resize(size);
    const QSize whole = size + frame;
    const QPoint at = window.pos();
    const QPoint placed(
        std::clamp(at.x(), available.left(), std::max(available.left(), available.right() + 1 - whole.width())),
        std::clamp(at.y(), available.top(), std::max(available.top(), available.bottom() + 1 - whole.height())));
    if (placed != at)
        window.move(placed);
}
