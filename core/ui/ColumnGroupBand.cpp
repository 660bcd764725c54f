/*
 * Paints bold captions over groups of a tree's columns. No position is stored: scrolling and
 * header changes only request an update, and paintEvent asks GroupRect for each area anew. The
 * signals are bound to the header the tree has at construction, so a header set later would not be
 * followed.
 */
#include "core/ui/ColumnGroupBand.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTreeView>

TColumnGroupBand::TColumnGroupBand(QTreeView *tree, QWidget *parent) : QWidget(parent), FTree(tree)
{
    setObjectName(QStringLiteral("PaintBox"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const auto repaint = [this] { update(); };
    connect(tree->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    connect(tree->header(), &QHeaderView::sectionResized, this, repaint);
    connect(tree->header(), &QHeaderView::sectionCountChanged, this, repaint);
    connect(tree->header(), &QHeaderView::geometriesChanged, this, repaint);
}

void TColumnGroupBand::SetGroups(std::vector<TColumnGroup> groups)
{
    FGroups = std::move(groups);
    update();
}

QSize TColumnGroupBand::sizeHint() const
{
    return {100, fontMetrics().height() + 6};
}

QRect TColumnGroupBand::GroupRect(const TColumnGroup &group) const
{
    const QHeaderView *header = FTree->header();
    // Groups may be set before the tree has its columns; the empty rectangle makes paintEvent skip
    // them.
    if (group.First < 0 || group.Last >= header->count() || group.First > group.Last)
        return {};
    // The header lies inside the tree's frame; the band starts at the tree's left edge.
    const int offset = FTree->viewport()->mapTo(FTree, QPoint(0, 0)).x() + FTree->x() - x();
    // The offset counts on the band and the tree having the same parent, as it subtracts their x
    // positions.
    const int left = header->sectionViewportPosition(group.First) + offset;
    const int right = header->sectionViewportPosition(group.Last) + header->sectionSize(group.Last) + offset;
    // With an offset of 1, a first column at 80 and a last one at 180 that is 60 wide, left is 81,
    // right 241 and the width 160; a MaxWidth of 100 cuts it to 100.
    int width = right - left;
    if (group.MaxWidth > 0)
        width = std::min(width, group.MaxWidth);
    return {left, 0, width, height()};
}

void TColumnGroupBand::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    for (const TColumnGroup &group : FGroups) {
        const QRect area = GroupRect(group);
        if (area.isEmpty() || area.right() < 0 || area.left() > width())
            continue;
        painter.setPen(palette().color(QPalette::Mid));
        // A one-pixel pen draws the right and bottom edges just outside the rectangle, hence one
        // pixel less each way.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(area.adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextSingleLine,
                         fontMetrics().elidedText(group.Caption, Qt::ElideRight, area.width() - 8));
    }
}
