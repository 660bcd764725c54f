/*
 * Shows the SIPO rows of one ownership in a tree and edits the selected one in the form below it.
 * Reload reads the rows into Sipos and gives each tree node its index there; LoadRecord copies the
 * selected row into Sipo, and ShowRecord fills the form from it. SaveRecord works on a further
 * copy, which replaces Sipo only once the transaction has succeeded. The user picks just the
 * month: the state comes from the rules, and the advance month is derived from the date shown.
 */
#include "house/SipoDlg.h"

#include "core/base/AddressTexts.h"
#include "core/base/Calendar.h"
#include "core/base/MessageTexts.h"
#include "core/base/StringTable.h"
#include "core/rules/AdvanceDueDates.h"
#include "core/rules/HouseLookups.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TabDialog.h"
#include "db/Transaction.h"
#include "house/SipoRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

TdlgSipo::TdlgSipo(const TOwnerRec &owner, const std::vector<TPersonRec> &persons, QWidget *parent)
    : TfrmTab(parent), Owner(owner)
{
    setObjectName(QStringLiteral("dlgSipo"));
    TPersonRec person;
    FindPersonById(owner.PersonId, persons, person);
    OwnerName = PersonFullName(person.LastName, person.FirstName, person.Title);
    SetActionCaptions(QStringLiteral("Nová hodnota"), QStringLiteral("Upraviť hodnotu"),
                      QStringLiteral("Vymazať hodnotu"));

    grpbxSipos = new QGroupBox(pnlForm);
    grpbxSipos->setObjectName(QStringLiteral("grpbxSipos"));
    QToolBar *toolBar = ActionToolBar(grpbxSipos, QStringLiteral("tbarSipos"), {actnNew, actnEdit, actnDelete});
    vst = new TTreeList(grpbxSipos);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({TTreeColumn{QString(), 150}, TTreeColumn{QString(), 90}});
    // The texts are looked up in Sipos whenever the tree asks for them, so the rows and the nodes
    // must be replaced together, as Reload does.
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        const TSipoRec &sipo = Sipos[data.Index];
        if (column == 0)
            return SipoActionText(sipo.IsSipo);
        return QDateFromDate(sipo.FromDate).toString(QStringLiteral("MM '/' yyyy"));
    });
    TreePopup(this, vst, QStringLiteral("popupVst"), {actnNew, actnEdit, actnDelete});
    auto *sipos = new QVBoxLayout(grpbxSipos);
    sipos->addWidget(toolBar);
    sipos->addWidget(vst, 1);

    grpbxSipo = new QGroupBox(QStringLiteral("SIPO"), pnlForm);
    grpbxSipo->setObjectName(QStringLiteral("grpbxSipo"));
    TFormGrid grid(grpbxSipo);
    dtFromDate = grid.Date("dtFromDate", QStringLiteral("V inkasnom mesiaci"), QStringLiteral("MM / yyyy"), 0);
    lbFromDate = grid.LabelOf(dtFromDate);
    cboxSipo = grid.Combo("cboxSipo", QStringLiteral("Zmena stavu"), 1);
    lbSipo = grid.LabelOf(cboxSipo);
    // The ids 0 and 1 stand for the two values of IsSipo; ShowRecord, SaveRecord and
    // UpdateControls rely on them.
    ComboAddItem(cboxSipo, SipoStateText(false), 0);
    ComboAddItem(cboxSipo, SipoStateText(true), 1);
    dtFromPeriod = grid.Date("dtFromPeriod", QStringLiteral("Záloha za obdobie"), QStringLiteral("MM / yyyy"), 2);
    lbFromPeriod = grid.LabelOf(dtFromPeriod);
    grid.Layout()->setColumnStretch(1, 1);
    // The advance month is left out of the record form because it is calculated and not stored in
    // the row.
    FForm.Month(dtFromDate, lbFromDate, &TSipoRec::FromDate);
    // The state is bound apart from FForm, so ShowRecord and SaveRecord carry its value between
    // the combo and the record themselves.
    BindField(&TSipoRec::IsSipo, cboxSipo, [this] { return lbSipo->text(); });
    connect(dtFromDate, &QDateEdit::dateChanged, this, &TdlgSipo::ShowAdvanceMonth);

    auto *layout = new QVBoxLayout(pnlForm);
    layout->addWidget(grpbxSipos, 1);
    layout->addWidget(grpbxSipo);
    layout->addWidget(pnlOkCancel);

    WatchTree(vst);
    EditorFor(nkSipo, {grpbxSipo});
    DeleteQuestion(nkSipo, QStringLiteral("Naozaj chcete vymazať túto hodnotu?"), 1);
    SetConstraintFields(SipoConstraintFields());
}

void TdlgSipo::Activate()
{
    // NewRecord reads this limit back from the picker to choose its month, so it must be set
    // before a row can be added.
    dtFromDate->SetMaxDate(LastPickableMonth());
    // Loaded before the base class takes over, since showing a record already needs the maturities
    // to find the advance month.
    GetAdvPlanMaturities(&Maturities);
    grpbxSipos->setTitle(OwnerName);
    TfrmTab::Activate();
}

void TdlgSipo::Reload(int SelectId)
{
    // Activation selects the first row; other requests, such as the id of a row just saved, pass
    // through unchanged.
    ReloadTree(SelectId == ReloadOnActivate ? ReloadFirstRow : SelectId, [this] {
        GetOwnerSipos(Owner.OwnerId, &Sipos);
        for (size_t i = 0; i < Sipos.size(); ++i)
            vst->AddChild(NoNode, {nkSipo, Sipos[i].SipoId, static_cast<int32_t>(i)});
    });
}

void TdlgSipo::LoadRecord()
{
    // Without a selected row the record is reset to defaults, so no values of an earlier row
    // remain.
    Sipo = CurrentKind == nkSipo ? Sipos[SelectedKey.Index] : TSipoRec{};
}

void TdlgSipo::NewRecord()
{
    const TDateTime thisMonth = LimitDateToYearStart(dtFromDate->MaxDate(), StartOfMonth(TodayDate()));
    // The proposal may lie after the current month: with the last row in May and today in March,
    // it is June.
    Sipo = NewSipo(Owner, Sipos, ProposedSipoMonth(Owner, Sipos, thisMonth));
    // Set here because ShowRecord shows a state only for this kind and otherwise leaves the combo
    // without a selection.
    CurrentKind = nkSipo;
}

void TdlgSipo::ShowRecord()
{
    FForm.Show(Sipo);
    ComboSelectId(cboxSipo, CurrentKind == nkSipo ? static_cast<int>(Sipo.IsSipo) : -1, false);
    ShowAdvanceMonth();
}

void TdlgSipo::ShowAdvanceMonth()
{
    dtFromPeriod->SetDate(PaidAdvanceMonth(Maturities, dtFromDate->Date()));
}

void TdlgSipo::FocusForEdit()
{
    dtFromDate->setFocus();
}

bool TdlgSipo::SaveRecord()
{
    // Editing a copy keeps Sipo as it was loaded when the input is refused or the write fails.
    TSipoRec sipo = Sipo;
    if (!ReadForm(FForm, sipo))
        return false;
    const int state = ComboSelectedId(cboxSipo);
    if (state == -1)
        return Refuse(TRefusal{&TSipoRec::IsSipo, SEnterSomeValue});
    sipo.IsSipo = state == 1;
    // The check uses the rows read by the last Reload, not a fresh query.
    if (const TCheckResult refusal = CheckSipo(sipo, Owner, Sipos))
        return Refuse(*refusal);
    // The lambda captures the copy by reference, so the id of an inserted row comes back in it and
    // Reload can select that row.
    if (!WriteInTransaction([&](TTransaction &tx) { WriteSipo(tx, sipo); }))
        return false;
    Sipo = sipo;
    Reload(sipo.SipoId);
    return true;
}

bool TdlgSipo::ConfirmDelete()
{
    // Removing an earlier row would break the alternation: inclusion, exclusion, inclusion without
    // its middle row leaves two inclusions in succession.
    if (!IsLastSipo(Sipo, Sipos)) {
        ShowMessage({SCaptionDeleteRefused, PadMessage(QStringLiteral("Vymazať sa dá len posledný záznam.")),
                     TMsgIcon::Warning, TMsgButtons::OK, TMsgResult::OK, this});
        return false;
    }
    return TfrmTab::ConfirmDelete();
}

void TdlgSipo::DeleteRecord()
{
    const TSipoRec sipo = Sipo;
    // The tree is reloaded only after a successful delete; otherwise the row stays shown.
    if (WriteInTransaction([&](TTransaction &tx) { DeleteSipo(&tx, sipo); }))
        Reload(ReloadAfterDelete);
}

void TdlgSipo::UpdateControls()
{
    TfrmTab::UpdateControls();
    SetDatePickerReadOnly(dtFromDate, !Modified);
    // Read-only even during editing, because the state follows from the preceding row and a free
    // choice could repeat it.
    SetComboReadOnly(cboxSipo, true);
    // An exclusion has no advance to show, so its month is greyed out. An empty selection (-1)
    // does not count as an exclusion.
    const bool exclusion = ComboSelectedId(cboxSipo) == 0;
    SetLabelledDatePickerEnabled(lbFromPeriod, dtFromPeriod, !exclusion);
    SetDatePickerReadOnly(dtFromPeriod, true);
    // Narrows the state left by the base class, so it must follow that call; deleting also needs
    // the focus in the tree.
    actnDelete->setEnabled(actnDelete->isEnabled() && vst->hasFocus());
}

// Blocks until the dialog is closed. Nothing is returned, as each change is already stored by
// then.
void ShowSipoDialog(QWidget *parent, const TOwnerRec &owner, const std::vector<TPersonRec> &persons)
{
    auto *tab = new TdlgSipo(owner, persons);
    TTabDialog dialog(tab, QStringLiteral("SIPO vlastníka"), parent);
    dialog.resize(500, 460);
    dialog.exec();
}
