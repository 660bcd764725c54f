/*
 * Shows a receivables tab inside a picker dialog, filters or preselects it when the documents are
 * shown, and copies the chosen record out for the caller.
 */
#include "receivables/receivables/ReceivablesPicker.h"

#include "core/rules/DocumentLookups.h"
#include "core/ui/ComboHelpers.h"
#include "receivables/receivables/ReceivablesTab.h"

#include <QComboBox>

TdlgReceivables::TdlgReceivables(TBookkeeping mode, QWidget *parent)
    : TDocumentPicker(QStringLiteral("dlgReceivables"), QStringLiteral("Pohľadávky"),
                      QStringLiteral("Uhradiť pohľadávku"), parent),
      Tab(NewReceivablesTab(mode, this))
{
    Tab->hide();
    Tab->SortByDateAllowed = false;
    HostForm(Tab->pnlForm);
    ChosenReceivable.ReceivableId = -1;
}

void TdlgReceivables::ShowDocuments()
{
    // Without a preselected receivable the unpaid filter is set, and before Activate, so that the
    // tab starts with it.
    if (SelectedId == -1)
        ComboSelectId(Tab->cboxEntryType, dfUnpaid, false);
    Tab->Activate();
    if (const TTreeNode node = Tab->vst->FindNode(nkReceivable, SelectedId); node != NoNode)
        Tab->vst->Select(node);
    Tab->UpdateControls();
}

void TdlgReceivables::ChooseSelected()
{
    // The earlier choice is cleared first, so a picker closed with no receivable row selected
    // gives ReceivableId -1.
    ChosenReceivable = TReceivableRec{};
    ChosenReceivable.ReceivableId = -1;
    const TTreeNode node = Tab->vst->Selected();
    if (node != NoNode && Tab->vst->Data(node).Kind == nkReceivable)
        FindReceivableById(Tab->vst->Data(node).Id, Tab->ReceivableList(), ChosenReceivable);
}
