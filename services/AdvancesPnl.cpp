/*
 * Builds the panel with the price lists and the advance plans on two tabs and lets a picture in
 * the title strip switch IsDualView. The constructor creates both forms first, as the page table
 * hands them to AddTab, and then the picture. A click flips the flag, and the picture and the
 * visible trees are then redrawn to follow it.
 */
#include "services/AdvancesPnl.h"

#include "core/state/OpenedDatabase.h"
#include "core/ui/DualViewImage.h"
#include "core/ui/PageControl.h"
#include "core/ui/TreeList.h"
#include "services/AdvancePlans.h"
#include "services/ServicePricelists.h"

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

    imgIsDualView = new TDualViewImage(pnlTitleIn, imgIsLocked);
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
    // The class keeps no copy of IsDualView, so the picture is refreshed whenever the panel is
    // shown.
    UpdateDualViewImage();
}

void TfrmAdvancesPnl::UpdateDualViewImage()
{
    imgIsDualView->Update();
}

void TfrmAdvancesPnl::imgIsDualViewMouseDown()
{
    IsDualView = !IsDualView;
    UpdateDualViewImage();
    // Without an active tab only the picture changes. findChildren searches all levels below the
    // form, so nested trees are repainted too, while those of the other tab are not touched here.
    if (TfrmTab *tab = ActiveTab())
        for (TTreeList *tree : tab->pnlForm->findChildren<TTreeList *>())
            tree->Repaint();
}
