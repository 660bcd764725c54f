/*
 * Lets the user list, edit, reorder and delete bank accounts, on the tables of the mode found when
 * the dialog is built. Reload fills BankAccounts and the tree together, and each tree row carries
 * an index into that vector. A selected row is copied into BankAccount, shown in the editor and,
 * on saving, read into a separate copy that is checked and written in a transaction. After a
 * successful write the list is read again, so indexes and rows taken before it must not be used
 * afterwards.
 */
#include "bookkeeping/BankAccountsDlg.h"

#include "bookkeeping/BankAccountRules.h"
#include "core/base/AmountFormat.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/FormGrid.h"
#include "core/ui/InputLimit.h"
#include "core/ui/TabDialog.h"
#include "core/ui/TabLayout.h"
#include "core/ui/TreeHelpers.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

// Without an open database module the mode falls back to single entry. It is fixed here, and the
// visible fields as well as the later reads and writes depend on it.
TdlgBankAccounts::TdlgBankAccounts(QWidget *parent)
    : TfrmTab(parent), Mode(dmDBGlobal ? dmDBGlobal->Bookkeeping() : TBookkeeping::SingleEntry)
{
    setObjectName(QStringLiteral("dlgBankAccounts"));
    SetActionCaptions(QStringLiteral("Nový bankový účet"), QStringLiteral("Upraviť bankový účet"),
                      QStringLiteral("Vymazať bankový účet"));
    actnMoveUp = NewAction(pnlForm, "actnMoveUp", QStringLiteral("Presunúť vyššie"), QStringLiteral("go-up"));
    actnMoveDown = NewAction(pnlForm, "actnMoveDown", QStringLiteral("Presunúť nižšie"), QStringLiteral("go-down"));
    connect(actnMoveUp, &QAction::triggered, this, [this] { MoveAccount(true); });
    connect(actnMoveDown, &QAction::triggered, this, [this] { MoveAccount(false); });
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarBankAccounts"),
                                      {actnNew, actnEdit, actnDelete, actnMoveUp, actnMoveDown});

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({{QString(), 170}, {QStringLiteral(" Skratka"), 70}});
    vst->SetCutFillColumn(0); // the names in the width left, a longer one cut with "…"
    vst->SetHeaderShown(true);
    // The index points into BankAccounts, so the vector must not be replaced without rebuilding
    // the tree rows.
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        const TBankAccountRec &account = BankAccounts[data.Index];
        return column == 0 ? account.AccountName : account.AccountTag;
    });
    TreePopup(this, vst, QStringLiteral("popupVst"),
              {actnNew, actnEdit, actnDelete, nullptr, actnMoveUp, actnMoveDown});

    grpbxBankAccount = new QGroupBox(QStringLiteral("Bankový účet"), pnlForm);
    grpbxBankAccount->setObjectName(QStringLiteral("grpbxBankAccount"));
    TFormGrid grid(grpbxBankAccount);
    edAccountName = grid.Edit("edAccountName", QStringLiteral("Názov účtu"), 0, 0, 3);
    lbAccountName = grid.LabelOf(edAccountName);
    edAccountTag = grid.Edit("edAccountTag", QStringLiteral("Skratka"), 1);
    lbAccountTag = grid.LabelOf(edAccountTag);
    edAccountTag->setAlignment(Qt::AlignCenter);
    edAccountTag->setMaximumWidth(60);
    edAccountNr = grid.Edit("edAccountNr", QStringLiteral("Číslo účtu"), 2);
    lbAccountNr = grid.LabelOf(edAccountNr);
    edBankCode = grid.Edit("edBankCode", QStringLiteral("/"), 2, 2);
    lbBankCode = grid.LabelOf(edBankCode);
    edBankCode->setMaximumWidth(60);
    edBankName = grid.Edit("edBankName", QStringLiteral("Názov banky"), 3, 0, 3);
    lbBankName = grid.LabelOf(edBankName);
    edCity = grid.Edit("edCity", QStringLiteral("Pobočka"), 4, 0, 3);
    lbCity = grid.LabelOf(edCity);
    edInitialBalance = grid.Edit("edInitialBalance", QStringLiteral("Zač. zostatok"), 5);
    lbInitialBalance = grid.LabelOf(edInitialBalance);
    edInitialBalance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetInputLimit(edInitialBalance, 12);
    SetInputDecimals(edInitialBalance, 2);
    lbCurrency = new QLabel(grpbxBankAccount);
    lbCurrency->setObjectName(QStringLiteral("lbCurrency"));
    grid.Place(lbCurrency, 5, 2);
    cboxFrequency = grid.Combo("cboxFrequency", QStringLiteral("Cyklus výpisov"), 6);
    lbFrequency = grid.LabelOf(cboxFrequency);
    // The day count is stored as the item's id, so the form reads back a number that
    // CheckBankAccount can look up in the same list.
    for (const auto &[caption, days] : BankStatementCycles())
        ComboAddItem(cboxFrequency, caption, days);
    edAccountId = grid.Edit("edAccountId", QStringLiteral("Účet"), 7);
    lbAccountId = grid.LabelOf(edAccountId);
    edAccountId->setMaxLength(6);
    edAccountId->setMaximumWidth(80);
    chkbxIsRenewalFund =
        grid.Check("chkbxIsRenewalFund", QStringLiteral("Zálohy do FOÚ sa platia zvlášť na tento účet"), 8, 0, 4);
    grid.Layout()->setColumnStretch(3, 1);
    // In single entry the analytic number is hidden but the field still exists; whatever it holds
    // is ignored by the rules, which store 0.
    lbAccountId->setVisible(Mode == TBookkeeping::DoubleEntry);
    edAccountId->setVisible(Mode == TBookkeeping::DoubleEntry);

    FForm.Text(edAccountName, lbAccountName, &TBankAccountRec::AccountName, 20)
        .Text(edAccountTag, lbAccountTag, &TBankAccountRec::AccountTag, 4)
        .Text(edAccountNr, lbAccountNr, &TBankAccountRec::AccountNr, 20, 17);
    // The visible label of the bank code is only "/", which would say little in a message, so the
    // field is bound to a caption of its own and passed to the form without a label.
    BindField(&TBankAccountRec::BankCode, edBankCode, [] { return QStringLiteral("Kód banky"); });
    FForm.Text(edBankCode, nullptr, &TBankAccountRec::BankCode, 4)
        .Text(edBankName, lbBankName, &TBankAccountRec::BankName, 15)
        .Text(edCity, lbCity, &TBankAccountRec::City, 20)
        .ComboId(cboxFrequency, lbFrequency, &TBankAccountRec::Frequency, false)
        .Check(chkbxIsRenewalFund, &TBankAccountRec::IsRenewalFund);
    // Read by the rules in the order of their checks.
    BindField(&TBankAccountRec::InitialBalance, edInitialBalance, [this] { return lbInitialBalance->text(); });
    // The balance and the analytic number are not part of FForm. They are bound here so that a
    // refusal can find its editor, and ShowRecord and SaveRecord handle their texts separately.
    BindField(&TBankAccountRec::AccountId, edAccountId, [this] { return lbAccountId->text(); });
    // These two editors need their own change tracking because they are not registered with the
    // form.
    TrackEditor(edInitialBalance);
    TrackEditor(edAccountId);

    // The tool bar across the top, the list and the account's editor below
    // it side by side: whole within a screen of 1024 x 768.
    LayOutTab(this, toolBar, {vst}, {grpbxBankAccount}, 1, 1);
    WatchTree(vst);
    EditorFor(nkBankAccount, {grpbxBankAccount});
    DeleteQuestion(nkBankAccount, QStringLiteral("Naozaj chcete vymazať tento bankový účet?"));
    // Lets a violated unique rule on the name or tag be traced to its field. The analytic number
    // is handled separately in SaveRecord.
    SetConstraintFields(BankAccountConstraintFields());
}

void TdlgBankAccounts::Activate()
{
    lbCurrency->setText(GetCurrencySymbol());
    // Set before the base class activates the tab, so that it starts with the bank account editor
    // as the current kind.
    CurrentKind = nkBankAccount;
    TfrmTab::Activate();
}

void TdlgBankAccounts::Reload(int SelectId)
{
    // The row building is passed as a callback to ReloadTree, together with the id to select.
    ReloadTree(SelectId, [this] {
        std::vector<TBankAccountRec> all;
        if (Mode == TBookkeeping::DoubleEntry)
            GetDBankAccounts(&all);
        else
            GetBankAccounts(&all);
        // The filter runs before the rows are added, so the indexes given to the tree count listed
        // accounts only, not the rows read from the table.
        BankAccounts = ListedBankAccounts(all);
        for (size_t i = 0; i < BankAccounts.size(); ++i)
            vst->AddChild(NoNode, {nkBankAccount, BankAccounts[i].BankAccountId, static_cast<int32_t>(i)});
    });
}

void TdlgBankAccounts::LoadRecord()
{
    // SelectedKey.Index is used only when a bank account is current; otherwise an empty record
    // replaces the previous one.
    BankAccount = CurrentKind == nkBankAccount ? BankAccounts[SelectedKey.Index] : TBankAccountRec{};
    // The number as stored is kept aside, because the editor may change it and the chart row can
    // then be found only by the old one.
    OldAccountId = BankAccount.AccountId;
}

void TdlgBankAccounts::NewRecord()
{
    BankAccount = NewBankAccount(BankAccounts, FocGlobals.FocCity);
    // A new account has no chart row yet, so there is no old number to renumber from.
    OldAccountId = -1;
    CurrentKind = nkBankAccount;
}

void TdlgBankAccounts::ShowRecord()
{
    if (CurrentKind != nkBankAccount)
        return;
    FForm.Show(BankAccount);
    // The balance is shown with two decimals, 1250.5 as a number with two places, to match the
    // input limit of the editor.
    edInitialBalance->setText(FormatAmountFmt(QStringLiteral("%.2f"), BankAccount.InitialBalance));
    edAccountId->setText(FormatAccountId(BankAccount.AccountId));
}

bool TdlgBankAccounts::SaveRecord()
{
    // Work goes on in a copy, so a refused or failed save leaves BankAccount as it was loaded.
    TBankAccountRec account = BankAccount;
    if (!ReadForm(FForm, account))
        return false;
    // The repair-fund flag comes from the loaded record, not from the copy just read, so that an
    // account which already had the box is not checked against the others again.
    const TBankAccountCheck check{BankAccounts, Mode, BankAccount.IsRenewalFund};
    if (const TCheckResult refusal = CheckBankAccount(account, {edInitialBalance->text(), edAccountId->text()}, check))
        return Refuse(*refusal);
    const int32_t oldAccountId = OldAccountId;
    // The handler takes over only the error that names the rule for a taken account number. It
    // returns true to say the message was given; false leaves other errors to the general
    // handling.
    const bool written =
        WriteInTransaction([&](TTransaction &tx) { WriteBankAccount(tx, account, oldAccountId, Mode, BankAccounts); },
                           [this](const TDbError &error) {
                               if (!error.Mentions(QLatin1String(KAccountIdTakenRule)))
                                   return false;
                               Refuse(AccountIdTakenRefusal());
                               return true;
                           });
    if (!written)
        return false;
    // The copy now holds the id and sequence assigned on insert, and the number just written
    // becomes the old number for the next save. The new id also lets Reload select the account.
    BankAccount = account;
    OldAccountId = account.AccountId;
    Reload(account.BankAccountId);
    return true;
}

void TdlgBankAccounts::DeleteRecord()
{
    // A copy is used, so the record being deleted does not depend on the editor's current state.
    const TBankAccountRec account = BankAccount;
    if (WriteInTransaction([&](TTransaction &tx) { DeleteBankAccountOfMode(tx, account, Mode); }))
        Reload(ReloadAfterDelete);
}

void TdlgBankAccounts::MoveAccount(bool up)
{
    const TNodeData *sibling = TreeSiblingOfKind(vst, nkBankAccount, up);
    // At the end of the list there is no neighbour in that direction and nothing happens.
    if (!sibling || SelectedKey.Kind != nkBankAccount)
        return;
    // Both records are copied before the write, since Reload replaces the vector they come from.
    // Selecting by id afterwards keeps the selection on the moved account.
    const TBankAccountRec moved = BankAccounts[SelectedKey.Index];
    const TBankAccountRec other = BankAccounts[sibling->Index];
    if (WriteInTransaction([&](TTransaction &tx) { SwapBankAccounts(tx, moved, other, Mode); }))
        Reload(moved.BankAccountId);
}

void TdlgBankAccounts::UpdateControls()
{
    TfrmTab::UpdateControls();
    // Narrows what the base class allowed: deleting also needs the focus in the list, so the
    // Delete key in a text field does not reach for the account.
    actnDelete->setEnabled(actnDelete->isEnabled() && vst->hasFocus());
    // Moving rewrites both rows and reloads the list, so it is closed during an edit, in a locked
    // year and without a selected account.
    const bool open = !IsLockedYear && !Modified && CurrentKind == nkBankAccount && SelectedKey.Kind == nkBankAccount;
    actnMoveUp->setEnabled(open && TreeSiblingOfKind(vst, nkBankAccount, true));
    actnMoveDown->setEnabled(open && TreeSiblingOfKind(vst, nkBankAccount, false));
    // A record with id -1 counts as being created only while it is also modified. With one listed
    // account this is what opens the box for the second one.
    const bool creating = CurrentKind == nkBankAccount && BankAccount.BankAccountId == -1;
    SetCheckBoxEnabled(chkbxIsRenewalFund,
                       EditorEditable() && RenewalFundAllowed(BankAccounts.size(), creating && Modified));
}

void ShowBankAccounts(QWidget *parent)
{
    auto *tab = new TdlgBankAccounts;
    TTabDialog dialog(tab, QStringLiteral("Bankové účty"), parent);
    // Set before exec, so it applies from the first key press.
    dialog.EscCancelsEdit = true;
    dialog.exec();
}
