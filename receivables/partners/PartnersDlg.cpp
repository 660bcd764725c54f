/*
 * Runs the partner register: a tree of names beside an editor for the selected partner. Reload
 * fills Partners and the tree together, LoadRecord copies the selected row into Partner, and
 * ShowRecord puts that copy into the form. Saving and deleting go through a transaction and then
 * reload, so that the tree reflects the database again. ShowPartners wraps the tab in a modal
 * dialog and hands back the last selected id.
 */
#include "receivables/partners/PartnersDlg.h"

#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TabDialog.h"
#include "core/ui/TabLayout.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "receivables/partners/ImportPartnersDlg.h"
#include "receivables/partners/PartnerRules.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>

// The order matters: the actions must exist before the menus and the toolbar that list them, and
// BuildEditor must create grpbxPartner before LayOutTab and EditorFor receive it.
TdlgPartners::TdlgPartners(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("dlgPartners"));
    SetEditing(TEditing::Always);
    SetActionCaptions(QStringLiteral("Nový partner"), QStringLiteral("Upraviť partnera"),
                      QStringLiteral("Vymazať partnera"));

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    // A node holds only an index, so the name is looked up in Partners each time. Changing that
    // vector without rebuilding the tree would show wrong names or read past its end.
    vst->SetOnGetText([this](const TNodeData &data, int) { return Partners[data.Index].Name; });

    const TReportActions reports = NewReportActions(pnlForm);
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    actnImportPartners = NewAction(pnlForm, "actnImportPartners", QStringLiteral("Import partnerov..."));
    connect(actnImportPartners, &QAction::triggered, this, &TdlgPartners::actnImportPartnersExecute);
    popupFunctions = new QMenu(pnlForm);
    popupFunctions->setObjectName(QStringLiteral("popupFunctions"));
    popupFunctions->addAction(actnImportPartners);
    tbtnFunctions = FunctionsButton(pnlForm, popupFunctions);
    TreePopup(this, vst, QStringLiteral("popupVst"),
              {actnNew, actnEdit, actnDelete, nullptr, actnImportPartners, nullptr, actnPreview, actnPrint});

    QToolBar *toolBar =
        ActionToolBar(pnlForm, QStringLiteral("tbarPartners"), {actnNew, actnEdit, actnDelete, actnPreview, actnPrint});
    toolBar->addWidget(tbtnFunctions);
    tbtnFunctions->setAutoRaise(false);

    BuildEditor();
    LayOutTab(this, toolBar, {vst}, {grpbxPartner}, 2, 3);
    WatchTree(vst);
    EditorFor(nkPartner, {grpbxPartner});
    DeleteQuestion(nkPartner, QStringLiteral("Naozaj chcete vymazať tohto partnera?"));
    // Ties the unique constraint on the name to the Name field of the record.
    SetConstraintFields(PartnerConstraintFields());
}

// Creates the fields first and binds them second, because the bindings take both the widgets and
// the labels made by the grid.
void TdlgPartners::BuildEditor()
{
    grpbxPartner = new QGroupBox(QStringLiteral("Partner"), pnlForm);
    grpbxPartner->setObjectName(QStringLiteral("grpbxPartner"));
    TFormGrid grid(grpbxPartner);
    edName = grid.Edit("edName", QStringLiteral("Názov"), 0, 0, 3);
    edICO = grid.Edit("edICO", QStringLiteral("IČO"), 1);
    edDIC = grid.Edit("edDIC", QStringLiteral("DIČ"), 1, 2);
    edStreet = grid.Edit("edStreet", QStringLiteral("Ulica"), 2);
    edStreetNr = grid.Edit("edStreetNr", QStringLiteral("Číslo"), 2, 2);
    edCity = grid.Edit("edCity", QStringLiteral("Mesto"), 3);
    edZip = grid.Edit("edZip", QStringLiteral("PSČ"), 3, 2);
    edAccountNr = grid.Edit("edAccountNr", QStringLiteral("Číslo účtu"), 4);
    edBankCode = grid.Edit("edBankCode", QStringLiteral("/"), 4, 2);
    edProxy = grid.Edit("edProxy", QStringLiteral("Zástupca"), 5, 0, 3);
    edPhone = grid.Edit("edPhone", QStringLiteral("Telefón"), 6);
    edMobile = grid.Edit("edMobile", QStringLiteral("Mobil"), 6, 2);
    edEmail = grid.Edit("edEmail", QStringLiteral("E-mail"), 7, 0, 3);
    memNote = grid.Memo("memNote", QStringLiteral("Poznámka"), 8, 0, 3);
    grid.Layout()->setColumnStretch(1, 3);
    grid.Layout()->setColumnStretch(3, 2);

    // The bank code's label is the "/" behind the account number; a refusal
    // names the field (the first binding of a field gives its caption).
    BindField(&TPartnerRec::BankCode, edBankCode, [] { return QStringLiteral("Kód banky"); });
    using R = TPartnerRec;
    // Each binding joins a widget, its label and a record field with its length. The 20 for the
    // town and the 5 for the postcode equal the widths to which NewPartner cuts its defaults, so
    // these must change together.
    FForm.Text(edName, grid.LabelOf(edName), &R::Name, 30)
        .Text(edICO, grid.LabelOf(edICO), &R::ICO, 15, 30)
        .Text(edDIC, grid.LabelOf(edDIC), &R::DIC, 15, 30)
        .Text(edStreet, grid.LabelOf(edStreet), &R::Street, 30)
        .Text(edStreetNr, grid.LabelOf(edStreetNr), &R::StreetNr, 8)
        .Text(edCity, grid.LabelOf(edCity), &R::City, 20)
        .Text(edZip, grid.LabelOf(edZip), &R::ZIP, 5)
        .Text(edAccountNr, grid.LabelOf(edAccountNr), &R::AccountNr, 20, 16)
        .Text(edBankCode, nullptr, &R::BankCode, 4)
        .Text(edProxy, grid.LabelOf(edProxy), &R::Proxy, 30)
        .Text(edPhone, grid.LabelOf(edPhone), &R::Phone, 15)
        .Text(edMobile, grid.LabelOf(edMobile), &R::Mobile, 15)
        .Text(edEmail, grid.LabelOf(edEmail), &R::Email, 40)
        .Memo(memNote, grid.LabelOf(memNote), &R::Note, 100);
}

// The vector is refilled and the nodes added in one callback, which keeps each node's index equal
// to its partner's position. The third partner, for example, gets index 2, and LoadRecord later
// uses that index to find the record.
void TdlgPartners::Reload(int SelectId)
{
    ReloadTree(SelectId, [this] {
        GetPartners(&Partners);
        for (size_t i = 0; i < Partners.size(); ++i)
            vst->AddChild(NoNode, {nkPartner, Partners[i].PartnerId, static_cast<int32_t>(i)});
    });
}

// Without a partner row the editor's record becomes empty, but SelectedPartnerId keeps its earlier
// value. That is how the caller's id survives an empty list.
void TdlgPartners::LoadRecord()
{
    Partner = CurrentKind == nkPartner ? Partners[SelectedKey.Index] : TPartnerRec{};
    if (CurrentKind == nkPartner)
        SelectedPartnerId = Partner.PartnerId;
}

// The record has PartnerId -1, which later makes WritePartner insert it. CurrentKind is set by
// hand because no tree row stands for the new partner, and ShowRecord fills the form only for
// nkPartner. SelectedPartnerId is left alone until a stored row is loaded.
void TdlgPartners::NewRecord()
{
    Partner = NewPartner(FocGlobals.FocCity, FocGlobals.FocZip);
    CurrentKind = nkPartner;
}

void TdlgPartners::ShowRecord()
{
    if (CurrentKind == nkPartner)
        FForm.Show(Partner);
}

void TdlgPartners::FocusForEdit()
{
    edName->setFocus();
    edName->selectAll();
}

// Works on a copy, so a failed form read, a refused check or a failed write leaves Partner as it
// was. CheckPartner runs before the transaction is opened.
bool TdlgPartners::SaveRecord()
{
    TPartnerRec partner = Partner;
    if (!ReadForm(FForm, partner))
        return false;
    if (const TCheckResult refusal = CheckPartner(partner))
        return Refuse(*refusal);
    if (!WriteInTransaction([&](TTransaction &tx) { WritePartner(tx, partner); }))
        return false;
    Partner = partner;
    // For a new partner this is the id that the insert wrote back through the captured reference,
    // so the reload selects the row just created.
    Reload(partner.PartnerId);
    return true;
}

// The inUse handler returns true only after it has shown the reason for the refusal; for any other
// error it returns false and shows nothing. The tree is reloaded only after a successful deletion,
// so a refused one leaves the list and selection untouched.
void TdlgPartners::DeleteRecord()
{
    const TPartnerRec partner = Partner;
    const auto inUse = [](const TDbError &error) {
        const QString message = PartnerInUseMessage(error);
        if (!message.isEmpty())
            ShowDeleteRefused(message);
        return !message.isEmpty();
    };
    if (WriteInTransaction([&](TTransaction &tx) { DeletePartner(&tx, partner); }, inUse))
        Reload(ReloadAfterDelete);
}

// The base class goes first, because the lines below narrow or override the states it has set.
// Delete stays enabled only if the base allowed it and the tree has the focus.
void TdlgPartners::UpdateControls()
{
    TfrmTab::UpdateControls();
    // A locked year counts only where the tab consults the lock; it then disables the import and
    // the functions button.
    const bool locked = ConsultsLock() && IsLockedYear;
    actnDelete->setEnabled(actnDelete->isEnabled() && vst->hasFocus());
    tbtnFunctions->setEnabled(!locked && !Modified);
    actnImportPartners->setEnabled(!locked);
    actnPreview->setEnabled(false);
    actnPrint->setEnabled(false);
}

void TdlgPartners::actnImportPartnersExecute()
{
    // The dialog keeps a reference to Partners, not a copy, so the list must not be reloaded while
    // the dialog runs. The reload therefore waits until exec has returned, and happens only when
    // an import was committed.
    TdlgImportPartners dialog(Partners, this);
    if (dialog.exec() == QDialog::Accepted)
        Reload(ReloadKeepSelection);
}

// The id is handed to the tab before the dialog is built around it. It is read back in the return
// expression, which is evaluated before the local dialog is destroyed.
int32_t ShowPartners(QWidget *parent, int32_t selectedPartnerId)
{
    auto *tab = new TdlgPartners;
    tab->SelectedPartnerId = selectedPartnerId;
    TTabDialog dialog(tab, QStringLiteral("Partneri"), parent);
    dialog.EscCancelsEdit = true;
    dialog.exec();
    return tab->SelectedPartnerId;
}
