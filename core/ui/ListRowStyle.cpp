#include "core/ui/ListRowStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace {

// The capitals with diacritics of the owners' names: Slovak, Czech and
// Hungarian.
const QString KAccentedCapitals = QStringLiteral("ÁÄČĎÉĚÍĹĽŇÓÔŔŘŠŤÚŮÝŽÖŐÜŰ");

} // namespace

int WholeCapitalsRowHeight(const QFont &font)
{
    const QFontMetrics metrics(font);
    // How far the highest capital rises above the font's ascent, which is
    // all that a line of text is given above its baseline.
    const int above = std::max(0, -metrics.tightBoundingRect(KAccentedCapitals).top() - metrics.ascent());
    return metrics.height() + 2 * above;
}

TListRowStyle::TListRowStyle(const QString &baseKey) : QProxyStyle(baseKey) {}

QSize TListRowStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                      const QWidget *widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    if (type != CT_ItemViewItem)
        return size;
    const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
    if (!item || !(item->features & QStyleOptionViewItem::HasDisplay))
        return size;
    const QString font = item->font.key();
    auto height = FRowHeights.constFind(font);
    if (height == FRowHeights.constEnd())
        height = FRowHeights.insert(font, WholeCapitalsRowHeight(item->font));
    size.setHeight(std::max(size.height(), *height));
    return size;
}

void UseListRowStyle(QApplication &app)
{
    if (!qobject_cast<TListRowStyle *>(app.style()))
        QApplication::setStyle(new TListRowStyle(app.style()->name()));
}
