/*
 * A click label whose picture is drawn in code: Update decides by the database's year whether it
 * shows, then redraws the pixmap and hint from IsDualView, so a change of that switch needs a new
 * Update.
 */
#include "core/ui/DualViewImage.h"

#include "core/rules/CurrencyTexts.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/YearCurrency.h"
#include "core/ui/CurrencyColors.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>

namespace {

// The currency shown converted: "€" on the euro colour in 2008, "Sk" on the
// crown colour in 2009; grey while the view is off.
QPixmap DualViewPicture(bool on)
{
    QPixmap picture(32, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = on ? CurrencyColorOf(IsYear2008()) : QColor(150, 150, 150);
    painter.setPen(QPen(color, 2));
    painter.setBrush(on ? QColor(255, 255, 255) : QColor(235, 235, 235));
    // The 2-pixel pen reaches 1 pixel beyond the rectangle, so the frame spans exactly 0 to 32 and
    // 0 to 24.
    painter.drawRoundedRect(QRectF(1, 1, 30, 22), 4, 4);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(13);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, 32, 24), Qt::AlignCenter, IsYear2008() ? EuroSymbol : CrownSymbol);
    return picture;
}

} // namespace

TDualViewImage::TDualViewImage(QWidget *titleStrip, QWidget *lockImage) : TClickLabel(titleStrip)
{
    setObjectName(QStringLiteral("imgIsDualView"));
    setCursor(Qt::PointingHandCursor);
    setVisible(false);
    SetKeyboardReach(true); // Space or Enter switches it too
    // Inserting at the lock's index pushes the lock to the right; for a widget not in the row
    // indexOf gives -1, which appends.
    if (auto *titleRow = qobject_cast<QHBoxLayout *>(titleStrip->layout()))
        titleRow->insertWidget(titleRow->indexOf(lockImage), this);
}

void TDualViewImage::Update()
{
    const bool shown = IsYear2008() || IsYear2009();
    setVisible(shown);
    if (!shown)
        return;
    setPixmap(DualViewPicture(IsDualView));
    setToolTip(DualViewHint());
}
