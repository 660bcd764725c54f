/*
 * A line edit that remembers its horizontal alignment, and a function that switches such a box
 * between showing an amount and marking it as missing, setting each affected property both ways.
 */
#include "core/ui/EditAlign.h"

#include "core/base/AmountFormat.h"
#include "core/ui/Colors.h"
#include "core/ui/ControlLooks.h"
#include "db/Nulls.h"

#include <QStyle>

TEditAlign::TEditAlign(QWidget *parent, TAlignment alignment) : QLineEdit(parent)
{
    FAlignment = alignment == eaLeft ? eaCenter : eaLeft; // force the first setting
    SetAlignment(alignment);
}

void TEditAlign::SetAlignment(TAlignment alignment)
{
    if (alignment == FAlignment)
        return;
    FAlignment = alignment;
    const Qt::Alignment horizontal = alignment == eaRight    ? Qt::AlignRight
                                     : alignment == eaCenter ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignVCenter);
}

void SetAmountEdit(TEditAlign *box, double amount)
{
    const bool missing = amount == NullAmount;
    box->setText(missing ? QStringLiteral("? ? ?") : FormatAmountF(2, amount));
    box->setToolTip(missing ? QStringLiteral("Pre toto obdobie neexistuje Predpis záloh") : QString());
    QPalette palette = box->palette();
    // The normal colour comes from the style, since the box's own palette may still hold
    // AlertColor from an earlier missing amount.
    palette.setColor(QPalette::Text, missing ? AlertColor : box->style()->standardPalette().color(QPalette::Text));
    box->setPalette(palette);
    QFont font = box->font();
    font.setBold(missing);
    box->setFont(font);
    // This also unlocks the box when an amount follows a missing one, so a read-only state set by
    // the caller does not survive the call.
    box->setReadOnly(missing);
    if (missing)
        box->setCursor(Qt::ArrowCursor);
    else
        box->unsetCursor();
    box->update();
}
