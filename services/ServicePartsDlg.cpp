/*
 * Shows the parts of one service as a tree and stores each addition, renaming, move and deletion
 * at once. Reload reads Parts and builds the tree from it, and a part's node carries its index in
 * Parts, so an index holds only until the next Reload. Each successful write therefore ends in a
 * Reload that also settles the selection. SelectedPartId brings the caller's part in, follows the
 * selection in LoadRecord and is handed back when the dialog closes.
 */
#include "services/ServicePartsDlg.h"

#include "core/ui/ActionBars.h"
#include "core/ui/Colors.h"
#include "core/ui/FormGrid.h"
#include "core/ui/TabDialog.h"
#include "core/ui/TreeHelpers.h"
#include "db/Transaction.h"
#include "services/ServicePartRules.h"
#include "services/ServiceTree.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QColor KUndividedPartColor(112, 112, 112);

} // namespace

TdlgServiceParts::TdlgServiceParts(const TServiceRec &service, QWidget *parent) : TfrmTab(parent), Service(service)
{
    setObjectName(QStringLiteral("dlgServiceParts"));
    SetConsultsLock(false);
    SetActionCaptions(QStringLiteral("Nové členenie"), QStringLiteral("Upraviť členenie"),
                      QStringLiteral("Vymazať členenie"));
    actnMoveUp = NewAction(pnlForm, "actnMoveUp", QStringLiteral("Presunúť vyššie"), QStringLiteral("go-up"));
    actnMoveDown = NewAction(pnlForm, "actnMoveDown", QStringLiteral("Presunúť nižšie"), QStringLiteral("go-down"));
    connect(actnMoveUp, &QAction::triggered, this, &TdlgServiceParts::actnMoveUpExecute);
    connect(actnMoveDown, &QAction::triggered, this, &TdlgServiceParts::actnMoveDownExecute);
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarServiceParts"),
                                      {actnNew, actnEdit, actnDelete, actnMoveUp, actnMoveDown});

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetKeepExpandedKinds({nkService});
    vst->SetOnGetText([this](const TNodeData &data, int) { return RowText(data); });
    vst->SetOnGetLook([](const TNodeData &data, int, TCellLook &look) {
        if (data.Kind == nkService) {
            look.Bold = true;
            look.TextColor = GroupRowTextColor;
        } else if (data.Kind == nkUndividedPart) {
            look.TextColor = KUndividedPartColor;
        }
    });
    TreePopup(this, vst, QStringLiteral("popupVst"),
              {actnNew, actnEdit, actnDelete, nullptr, actnMoveUp, actnMoveDown});

    grpbxServicePart = new QGroupBox(QStringLiteral("Členenie služby"), pnlForm);
    grpbxServicePart->setObjectName(QStringLiteral("grpbxServicePart"));
    TFormGrid grid(grpbxServicePart);
    edName = grid.Edit("edName", QStringLiteral("Názov"), 0);
    lbName = grid.LabelOf(edName);
    FForm.Text(edName, lbName, &TServicePartRec::Name, KServicePartNameWidth);

    // The form never gets narrower than its tool bar, with 20 pixels to spare.
    pnlForm->setMinimumWidth(toolBar->sizeHint().width() + 20);
    auto *layout = new QVBoxLayout(pnlForm);
    layout->addWidget(toolBar);
    layout->addWidget(vst, 1);
    layout->addWidget(grpbxServicePart);
    layout->addWidget(pnlOkCancel);
    WatchTree(vst);
    EditorFor(nkServicePart, {grpbxServicePart});
    DeleteQuestion(nkServicePart, QStringLiteral("Naozaj chcete vymazať toto členenie služby?"));
    // CheckServicePart looks only for a blank name; a name used twice in the service is left to
    // the database, whose constraint is tied here to the name field.
    SetConstraintFields(ServicePartConstraintFields());
}

QString TdlgServiceParts::RowText(const TNodeData &data) const
{
    switch (data.Kind) {
    case nkService:
        return Service.Name;
    case nkUndividedPart:
        return SUndividedPart;
    case nkServicePart:
        return Parts[data.Index].Name;
    default:
        return QString();
    }
}

void TdlgServiceParts::Activate()
{
    if (SelectedPartId == KUndividedPartId) {
        // The fixed part is found by its kind (its id is the code that keeps the selection).
        SelectedKey = TNodeData{nkUndividedPart, KUndividedPartId, 0};
        CurrentKind = nkUndividedPart;
        Reload(ReloadKeepSelection);
    } else {
        // An id above 0 selects that part; with the default of -1 the dialog starts on the first
        // row.
        CurrentKind = nkServicePart;
        Reload(SelectedPartId > 0 ? SelectedPartId : ReloadFirstRow);
    }
    SetModified(false);
    UpdateControls();
}

void TdlgServiceParts::Reload(int SelectId)
{
    ReloadTree(SelectId, [this] {
        GetServiceParts(&Parts);
        const TTreeNode service = vst->AddChild(NoNode, {nkService, Service.ServiceId, 0});
        // The fixed part gets its row here, ahead of the others, so the loop leaves out id 0 to
        // show it once. Its node's index 0 is no position in Parts. The loop keeps the index in
        // the whole of Parts, not the place among this service's parts.
        vst->AddChild(service, {nkUndividedPart, KUndividedPartId, 0});
        for (size_t i = 0; i < Parts.size(); ++i)
            if (Parts[i].ServiceId == Service.ServiceId && Parts[i].ServicePartId != KUndividedPartId)
                vst->AddChild(service, {nkServicePart, Parts[i].ServicePartId, static_cast<int32_t>(i)});
    });
    vst->FullExpand();
}

void TdlgServiceParts::LoadRecord()
{
    // Only the node of a service part has an index into Parts; on the other rows Part becomes a
    // blank record.
    Part = CurrentKind == nkServicePart ? Parts[SelectedKey.Index] : TServicePartRec{};
    // The service's own row changes nothing here, so closing the dialog on it still returns the
    // part selected before.
    if (CurrentKind == nkServicePart)
        SelectedPartId = Part.ServicePartId;
    else if (CurrentKind == nkUndividedPart)
        SelectedPartId = KUndividedPartId;
}

void TdlgServiceParts::NewRecord()
{
    Part = NewServicePart(Service.ServiceId);
    CurrentKind = nkServicePart;
}

void TdlgServiceParts::ShowRecord()
{
    if (CurrentKind == nkServicePart)
        FForm.Show(Part);
}

bool TdlgServiceParts::SaveRecord()
{
    if (CurrentKind != nkServicePart)
        return false;
    // The form is read into a copy, so a refusal or a failed write leaves Part as it was. A new
    // part then still has the id -1 and is inserted, not updated, at the next try.
    TServicePartRec part = Part;
    if (!ReadForm(FForm, part))
        return false;
    if (const TCheckResult refusal = CheckServicePart(part))
        return Refuse(*refusal);
    if (!WriteInTransaction([&](TTransaction &tx) { WriteServicePart(tx, part, Parts); }))
        return false;
    Part = part;
    // After an insert this is the id WriteServicePart got back, so the new part ends up selected.
    Reload(part.ServicePartId);
    return true;
}

void TdlgServiceParts::DeleteRecord()
{
    const TServicePartRec part = Part;
    if (WriteInTransaction([&](TTransaction &tx) { DeleteServicePart(&tx, part); }))
        Reload(ReloadAfterDelete);
}

void TdlgServiceParts::MovePart(bool up)
{
    // At either end of the parts there is no neighbour of this kind and nothing moves; the fixed
    // part has another kind and never trades places.
    const TNodeData *sibling = TreeSiblingOfKind(vst, nkServicePart, up);
    if (!sibling)
        return;
    const TServicePartRec moved = Parts[SelectedKey.Index];
    const TServicePartRec other = Parts[sibling->Index];
    // Moving the part with sequence 3 above the one with 2 leaves them with 2 and 3; the reload
    // shows the new order and keeps the moved part selected.
    if (WriteInTransaction([&](TTransaction &tx) { SwapServicePartSequences(tx, moved, other); }))
        Reload(moved.ServicePartId);
}

void TdlgServiceParts::UpdateControls()
{
    TfrmTab::UpdateControls();
    // Deleting needs the focus in the tree, so it is off while the user types in the name field.
    actnDelete->setEnabled(actnDelete->isEnabled() && vst->hasFocus());
    // A move reloads the records, so it has to wait until typed changes are saved or dropped.
    const bool open = !Modified && CurrentKind == nkServicePart;
    actnMoveUp->setEnabled(open && TreeSiblingOfKind(vst, nkServicePart, true));
    actnMoveDown->setEnabled(open && TreeSiblingOfKind(vst, nkServicePart, false));
}

int32_t ShowServiceParts(QWidget *parent, const TServiceRec &service, int32_t selectedPartId)
{
    auto *tab = new TdlgServiceParts(service);
    // Must be set before exec, because Activate chooses the first selection from it.
    tab->SelectedPartId = selectedPartId;
    TTabDialog dialog(tab, QStringLiteral("Členenia služby"), parent);
    dialog.EscCancelsEdit = true;
    dialog.exec();
    return tab->SelectedPartId;
}
