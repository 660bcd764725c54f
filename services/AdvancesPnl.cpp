#include "services/AdvancesPnl.h"

#include "core/rules/CurrencyTexts.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/YearCurrency.h"
#include "core/ui/ClickLabel.h"
#include "core/ui/CurrencyColors.h"
#include "core/ui/PageControl.h"
#include "core/ui/TreeList.h"
#include "services/AdvancePlans.h"
#include "services/ServicePricelists.h"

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
    painter.drawRoundedRect(QRectF(1, 1, 30, 22), 4, 4);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(13);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, 32, 24), Qt::AlignCenter, IsYear2008() ? EuroSymbol : CrownSymbol);
    return picture;
}

} // namespace

TfrmAdvancesPnl::TfrmAdvancesPnl(QWidget *parent) : TfrmPanel(QStringLiteral("Predpisy"), parent)
{
    setObjectName(QStringLiteral("frmAdvancesPnl"));
    frmServicePricelists = new TfrmServicePricelists(this);
    frmAdvancePlans = new TfrmAdvancePlans(this);
    const struct {
        const char *Name;
        QString Caption;
        TfrmTab *Tab;
    } pages[] = {{"tabshtServicePricelists", QStringLiteral("Cenníky služieb"), frmServicePricelists},
                 {"tabshtAdvancePlans", QStringLiteral("Predpisy"), frmAdvancePlans}};
    for (const auto &page : pages)
        pgcPages->Page(AddTab(page.Caption, page.Tab))->setObjectName(QLatin1String(page.Name));

    imgIsDualView = new TClickLabel(pnlTitleIn);
    imgIsDualView->setObjectName(QStringLiteral("imgIsDualView"));
    imgIsDualView->setCursor(Qt::PointingHandCursor);
    imgIsDualView->setVisible(false);
    imgIsDualView->SetKeyboardReach(true); // Space or Enter switches it too
    if (auto *titleRow = qobject_cast<QHBoxLayout *>(pnlTitleIn->layout()))
        titleRow->insertWidget(titleRow->indexOf(imgIsLocked), imgIsDualView);
    connect(imgIsDualView, &TClickLabel::Clicked, this, &TfrmAdvancesPnl::imgIsDualViewMouseDown);
}

TModuleDescriptor TfrmAdvancesPnl::Module()
{
    return {QStringLiteral("Advances"),
            QStringLiteral("Predpisy"),
            QStringLiteral("&Predpisy"),
            Qt::Key_F5,
            QStringLiteral("x-office-spreadsheet"),
            [] { return new TfrmAdvancesPnl; }};
}

void TfrmAdvancesPnl::ShowModule()
{
    TfrmPanel::ShowModule();
    UpdateDualViewImage();
}

void TfrmAdvancesPnl::UpdateDualViewImage()
{
    const bool shown = IsYear2008() || IsYear2009();
    imgIsDualView->setVisible(shown);
    if (!shown)
        return;
    imgIsDualView->setPixmap(DualViewPicture(IsDualView));
    imgIsDualView->setToolTip(DualViewHint());
}

void TfrmAdvancesPnl::imgIsDualViewMouseDown()
{
    IsDualView = !IsDualView;
    UpdateDualViewImage();
    if (TfrmTab *tab = ActiveTab())
        for (TTreeList *tree : tab->pnlForm->findChildren<TTreeList *>())
            tree->Repaint();
}
