/*
 * Runs a liabilities tab inside a picker dialog: ShowDocuments prepares the tab and selects the
 * caller's row, ChooseSelected copies the selected row's record out.
 */
#include "receivables/liabilities/LiabilitiesPicker.h"

#include "core/rules/DocumentLookups.h"
#include "core/ui/ComboHelpers.h"
#include "receivables/liabilities/LiabilitiesTab.h"

#include <QComboBox>

TdlgLiabilities::TdlgLiabilities(TBookkeeping mode, QWidget *parent)
    : TDocumentPicker(QStringLiteral("dlgLiabilities"), QStringLiteral("Záväzky"), QStringLiteral("Uhradiť záväzok"),
                      parent),
      Tab(NewLiabilitiesTab(mode, this))
{
    Tab->hide();
    Tab->SortByDateAllowed = false;
    HostForm(Tab->pnlForm);
    ChosenLiability.LiabilityId = -1;
}

void TdlgLiabilities::ShowDocuments()
{
    if (SelectedId == -1)
        ComboSelectId(Tab->cboxEntryType, dfUnpaid, false);
    Tab->Activate();
    // A SelectedId that has no node in the tree leaves the selection as it is.
    if (const TTreeNode node = Tab->vst->FindNode(nkLiability, SelectedId); node != NoNode)
        Tab->vst->Select(node);
    Tab->UpdateControls();
}

void TdlgLiabilities::ChooseSelected()
{
    // Reset first, so that an empty selection gives id -1 and not an earlier choice.
    ChosenLiability = TLiabilityRec{};
    ChosenLiability.LiabilityId = -1;
    const TTreeNode node = Tab->vst->Selected();
    if (node != NoNode && Tab->vst->Data(node).Kind == nkLiability)
        FindLiabilityById(Tab->vst->Data(node).Id, Tab->LiabilityList, ChosenLiability);
}
