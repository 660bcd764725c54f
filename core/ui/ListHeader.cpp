/*
 * Puts a header over a tree list and draws its captions itself. The constructor installs the
 * header and passes a click on as SortRequested without touching the sort column, so the colour
 * moves only once SetSortColumn is called. sizeHint reserves the height for the wanted lines,
 * while paintSection works from the height a section really has and lets WrapCaption break the
 * caption to fit.
 */
#include "core/ui/ListHeader.h"

#include "core/ui/TreeList.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace {

constexpr int CaptionMargin = 3;

} // namespace

TListHeader::TListHeader(TTreeList *tree, int lines) : QHeaderView(Qt::Horizontal, tree), FLines(qMax(1, lines))
{
    setHighlightSections(false);
    setSortIndicatorShown(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    tree->ReplaceHeader(this);
    tree->setHeaderHidden(false);
    setSectionsClickable(true); // after setHeader, which resets it
    connect(this, &QHeaderView::sectionClicked, this, &TListHeader::SortRequested);
}

void TListHeader::SetSortColumn(int column)
{
    if (FSortColumn == column)
        return;
    FSortColumn = column;
    // The sections are painted on the viewport; repainting it whole takes the colour off the old
    // column too.
    viewport()->update();
}

void TListHeader::SetSortCaptionColor(const QColor &color)
{
    FSortCaptionColor = color;
    viewport()->update();
}

// Fills each line greedily with words. maxLines must be at least 1, as the last kept line is
// written to below.
QStringList TListHeader::WrapCaption(const QString &caption, const QFontMetrics &metrics, int width, int maxLines)
{
    QStringList lines;
    // A caption written on several lines keeps its own breaks.
    const QStringList paragraphs = caption.split(QLatin1Char('\n'));
    QString current;
    auto flush = [&]() {
        lines << current;
        current.clear();
    };
    for (const QString &paragraph : paragraphs) {
        for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            // A word wider than the width still gets a line of its own; without the empty test a
            // blank line would come before it.
            if (current.isEmpty() || metrics.horizontalAdvance(candidate) <= width)
                current = candidate;
            else {
                flush();
                current = word;
            }
        }
        // Runs for an empty paragraph too, so a blank line in the caption is kept.
        flush();
    }
    // The surplus joins the last kept line: a, b, c, d with maxLines 2 become a and "b c d", which
    // is then elided if too wide.
    if (lines.size() > maxLines) {
        QStringList kept = lines.mid(0, maxLines);
        kept.last() = kept.last() + QLatin1Char(' ') + lines.mid(maxLines).join(QLatin1Char(' '));
        lines = kept;
    }
    for (QString &line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, width);
    return lines;
}

QSize TListHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // With a line height of 16 and 2 lines this gives 32 + 6 + 2 = 40.
    size.setHeight(fontMetrics().height() * FLines + 2 * CaptionMargin + 2);
    return size;
}

void TListHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    // The frame and background of the style, without its text.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text.clear();
    // The style may leave the painter clipped to nothing; its state is kept.
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();

    const QString caption = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    // An empty caption still has its frame drawn. Past this point model() is not null.
    if (caption.isEmpty())
        return;
    const auto alignment =
        Qt::Alignment(model()->headerData(logicalIndex, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
    // Captions of centred and right-aligned columns are centred, the others
    // left-aligned with a small margin.
    const Qt::Alignment horizontal =
        (alignment & (Qt::AlignHCenter | Qt::AlignRight)) ? Qt::AlignHCenter : Qt::AlignLeft;
    const QRect area = rect.adjusted(CaptionMargin, CaptionMargin, -CaptionMargin, -CaptionMargin);
    const QFontMetrics metrics = fontMetrics();
    // A section 40 high leaves 34 inside the margins, so 34 / 16 = 2 lines; a lower one still asks
    // for 1.
    const QStringList lines = WrapCaption(caption, metrics, area.width(), qMax(1, area.height() / metrics.height()));

    painter->save();
    painter->setClipRect(rect); // the style's drawing may leave an empty clip
    painter->setPen(logicalIndex == FSortColumn && logicalIndex != 0 ? FSortCaptionColor
                                                                     : palette().color(QPalette::ButtonText));
    const int textHeight = static_cast<int>(lines.size()) * metrics.height();
    // Centres the block of lines; one taller than the area starts at its top, so its first line
    // stays visible.
    int y = area.top() + qMax(0, (area.height() - textHeight) / 2);
    for (const QString &line : lines) {
        painter->drawText(QRect(area.left(), y, area.width(), metrics.height()), horizontal | Qt::AlignVCenter, line);
        y += metrics.height();
    }
    painter->restore();
}
