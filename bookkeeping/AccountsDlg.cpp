/*
 * Shows the chart of accounts as a list beside an editor and, in choose mode, lets the user pick
 * one account. Reload reads the records into Accounts and gives each row an index into that
 * vector, which the cell texts, colours and LoadRecord use. LoadRecord or NewRecord sets Account
 * and OldAccountId, ShowRecord fills the editors from them, and SaveRecord checks the input,
 * writes it in a transaction and reloads. OldAccountId is -1 for a new account and otherwise the
 * number before editing, which separates an insert from a rewrite or renumbering. Choose leaves
 * its result in SelectedAccountId, where ShowAccounts reads it.
 */
#include "bookkeeping/AccountsDlg.h"

#include "bookkeeping/AccountRules.h"
#include "bookkeeping/ChartAccountsDlg.h"
#include "bookkeeping/reports/AccountsReportDlg.h"
#include "core/base/StringTable.h"
#include "core/report/ReportActions.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/FormGrid.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TabDialog.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Greys the transfer column where an account has no transfer and its own number stands in for one.
const QColor KOwnNumberColor(160, 160, 160);

// The tint of an account's row by what it holds.
QColor AccountRowColor(int32_t accountId)
{
    // The first three of the six digits: 518001 / 1000 gives 518. These synthetic accounts are
    // tested before the switch, so their tint wins over that of their class.
    const int32_t synthetic = accountId / 1000;
    if (synthetic == saCashDesk)
        return QColor(255, 255, 224);
    if (synthetic == saBankAccounts)
        return QColor(226, 238, 255);
    if (synthetic == saMoneyInTransit || synthetic == saInternalSettlement)
        return QColor(240, 240, 240);
    // The first digit alone: 518001 / 100000 gives 5, a cost account. Other digits get an invalid
    // QColor, meaning no tint.
    switch (accountId / 100000) {
    case 5:
        return QColor(255, 247, 245); // costs
    case 6:
        return QColor(247, 255, 247); // revenues
    case 7:
        return QColor(245, 240, 255); // closing and off-balance
    default:
        return QColor();
    }
}
} // namespace

TdlgAccounts::TdlgAccounts(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("dlgAccounts"));
    SetActionCaptions(QStringLiteral("Nový účet"), QStringLiteral("Upraviť účet"), QStringLiteral("Vymazať účet"));
    const TReportActions reports =
        NewReportActions(pnlForm, [this](TReportMode mode) { ShowReportDialog<TfrxAccounts>(mode, Accounts, this); });
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarAccounts"),
                                      {actnNew, actnEdit, actnDelete, reports.Preview, reports.Print});

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({{QStringLiteral("Účet"), 95},
                     {QStringLiteral("Názov"), 260},
                     {QStringLiteral("Typ"), 50, Qt::AlignCenter},
                     {QStringLiteral("Prevod"), 70}});
    vst->SetHeaderShown(true);
    vst->SetFillColumn(1); // the names whole
    vst->SetOnGetText([this](const TNodeData &data, int column) { return CellText(data, column); });
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) {
        // Index is the position in Accounts set by Reload, not the account number.
        const TAccountRec &account = Accounts[data.Index];
        look.Background = AccountRowColor(account.AccountId);
        if (column == 3 && account.TransferAccId < 0)
            look.TextColor = KOwnNumberColor;
    });
    TreePopup(this, vst, QStringLiteral("popupVst"), {actnNew, actnEdit, actnDelete});

    grpbxAccount = new QGroupBox(QStringLiteral("Účet"), pnlForm);
    grpbxAccount->setObjectName(QStringLiteral("grpbxAccount"));
    TFormGrid grid(grpbxAccount);
    edAccountId = grid.Edit("edAccountId", QStringLiteral("Číslo"), 0);
    lbAccountId = grid.LabelOf(edAccountId);
    edAccountId->setMaxLength(6);
    // The pattern also accepts an empty text, so the field can be cleared while typing; the length
    // of six digits is checked only on saving.
    edAccountId->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edAccountId));
    btnChartAccounts = grid.Button("btnChartAccounts", QStringLiteral("..."), 0, 2);
    btnChartAccounts->setToolTip(QStringLiteral("Rámcová účtová osnova"));
    edName = grid.Edit("edName", QStringLiteral("Názov"), 1, 0, 3);
    lbName = grid.LabelOf(edName);
    edName->setMaxLength(50);
    cboxAccountType = grid.Combo("cboxAccountType", QStringLiteral("Typ účtu"), 2, 0, 3);
    lbAccountType = grid.LabelOf(cboxAccountType);
    cboxIsTaxable = grid.Combo("cboxIsTaxable", QStringLiteral("Činnosť"), 3, 0, 3);
    lbIsTaxable = grid.LabelOf(cboxIsTaxable);
    // The ids 0 and 1 are the two values of IsTaxable; ShowRecord and SaveRecord convert by them.
    ComboAddItem(cboxIsTaxable, ActivityName(false), 0);
    ComboAddItem(cboxIsTaxable, ActivityName(true), 1);
    chkbxTransferAccId = grid.Check("chkbxTransferAccId", QStringLiteral("Prevod zostatku na iný účet"), 4, 0, 2);
    edTransferAccId = new QLineEdit(grpbxAccount);
    edTransferAccId->setObjectName(QStringLiteral("edTransferAccId"));
    edTransferAccId->setMaxLength(6);
    grid.Place(edTransferAccId, 4, 2);
    grid.Layout()->setColumnStretch(3, 1);

    BindField(&TAccountRec::AccountId, edAccountId, [this] { return lbAccountId->text(); });
    BindField(&TAccountRec::Name, edName, [this] { return lbName->text(); });
    BindField(&TAccountRec::AccountType, cboxAccountType, [this] { return lbAccountType->text(); });
    BindField(&TAccountRec::TransferAccId, edTransferAccId, [this] { return chkbxTransferAccId->text(); });
    for (QWidget *editor : std::initializer_list<QWidget *>{edAccountId, edName, cboxAccountType, cboxIsTaxable,
                                                            chkbxTransferAccId, edTransferAccId})
        TrackEditor(editor);
    // textChanged also fires on setText, so the offered types follow the number when the program
    // fills it in, not only when the user types.
    connect(edAccountId, &QLineEdit::textChanged, this, [this] { RefillTypes(); });
    // The transfer number is enabled by this check box, which UpdateControls reads.
    connect(chkbxTransferAccId, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    connect(btnChartAccounts, &QPushButton::clicked, this, [this] {
        // The framework chart opens at a three-digit number, with missing digits filled by "0" on
        // the right: "518001" gives 518, "5" gives 500 and an empty field gives 0.
        const QString start = edAccountId->text().left(3).leftJustified(3, QLatin1Char('0'));
        if (const std::optional<TAccountRec> chosen = ShowChartAccounts(this, start.toInt()))
            TakeFromChart(*chosen);
    });

    btnChoose = new QPushButton(QStringLiteral("Vybrať"), pnlForm);
    btnChoose->setObjectName(QStringLiteral("btnChoose"));
    connect(btnChoose, &QPushButton::clicked, this, &TdlgAccounts::Choose);
    // In choose mode Enter and a double click choose the row.
    vst->viewport()->installEventFilter(this);

    auto *left = new QVBoxLayout;
    left->addWidget(toolBar);
    left->addWidget(vst, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(grpbxAccount);
    right->addStretch(1);
    right->addWidget(pnlOkCancel);
    right->addWidget(btnChoose);
    auto *layout = new QHBoxLayout(pnlForm);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);
    pnlForm->setMinimumSize(820, 460);
    WatchTree(vst);
    EditorFor(nkAccount, {grpbxAccount});
    // Protected accounts are shown in the same editor; SaveRecord, DeleteRecord and UpdateControls
    // each test the kind to keep them unchanged.
    EditorFor(nkProtectedAccount, {grpbxAccount});
    DeleteQuestion(nkAccount, QStringLiteral("Naozaj chcete vymazať tento účet?"), 1);
}

QString TdlgAccounts::CellText(const TNodeData &data, int column) const
{
    const TAccountRec &account = Accounts[data.Index];
    switch (column) {
    case 0:
        return FormatAccountId(account.AccountId);
    case 1:
        return account.Name;
    case 2:
        // " - D" marks an account of the taxable activity.
        return AccountTypeCode(account.AccountType) + (account.IsTaxable ? QStringLiteral(" - D") : QString());
    default:
        return FormatAccountId(account.TransferAccId < 0 ? account.AccountId : account.TransferAccId);
    }
}

void TdlgAccounts::Activate()
{
    CurrentKind = nkAccount;
    TfrmTab::Activate();
    if (SelectedAccountId == -1)
        return;
    // Takes the first row whose number is not below the wanted one, so a missing account still
    // lands nearby: with 221001 and 221010 listed, 221005 selects 221010. This relies on the rows
    // being in ascending order. If no row qualifies, the selection stays as it was.
    for (TTreeNode node = vst->First(); node != NoNode; node = vst->Next(node))
        if (Accounts[vst->Data(node).Index].AccountId >= SelectedAccountId) {
            vst->Select(node);
            break;
        }
}

void TdlgAccounts::Reload(int SelectId)
{
    // Accounts and the rows are rebuilt in the same callback because each row holds an index into
    // the vector; refilling one without the other would make rows show or edit the wrong account.
    ReloadTree(SelectId, [this] {
        GetAccounts(&Accounts);
        for (size_t i = 0; i < Accounts.size(); ++i) {
            const int32_t id = Accounts[i].AccountId;
            vst->AddChild(NoNode, {IsProtectedAccount(id, AccountsUpdatedTo2008) ? nkProtectedAccount : nkAccount, id,
                                   static_cast<int32_t>(i)});
        }
    });
}

void TdlgAccounts::LoadRecord()
{
    const bool account = CurrentKind == nkAccount || CurrentKind == nkProtectedAccount;
    // Any other kind of row has no valid index into Accounts, so it gets an empty record and -1.
    Account = account ? Accounts[SelectedKey.Index] : TAccountRec{};
    OldAccountId = account ? Account.AccountId : -1;
}

void TdlgAccounts::NewRecord()
{
    Account = TAccountRec{-1, QString(), -1, false, 0, -1};
    OldAccountId = -1;
    // The selected row may have been a protected account; without this SaveRecord would refuse to
    // write the new one.
    CurrentKind = nkAccount;
}

void TdlgAccounts::ShowRecord()
{
    if (CurrentKind != nkAccount && CurrentKind != nkProtectedAccount)
        return;
    edAccountId->setText(FormatAccountId(Account.AccountId));
    edName->setText(Account.Name);
    // The call is explicit because textChanged stays silent when the number equals the text
    // already there. The types must be filled in before the record's type can be selected.
    RefillTypes();
    ComboSelectId(cboxAccountType, Account.AccountType, false);
    ComboSelectId(cboxIsTaxable, Account.IsTaxable ? 1 : 0, false);
    chkbxTransferAccId->setChecked(Account.TransferAccId != -1);
    // Without a transfer the field offers the account's own number. AccountToWrite turns an
    // account's own number back into -1, so it is never stored as a transfer.
    edTransferAccId->setText(FormatAccountId(Account.TransferAccId != -1 ? Account.TransferAccId : Account.AccountId));
}

void TdlgAccounts::RefillTypes()
{
    // The choice is read before the list is cleared, so that it can be selected again if the new
    // number still offers that type.
    const int32_t chosen = ComboSelectedId(cboxAccountType);
    const std::vector<int32_t> types = OfferedAccountTypes(edAccountId->text(), AccountsUpdatedTo2008);
    {
        // Keeps clearing and refilling from sending change signals, which would look like choices
        // made by the user.
        const QSignalBlocker blocker(cboxAccountType);
        cboxAccountType->clear();
        for (int32_t type : types)
            ComboAddItem(cboxAccountType, AccountTypeName(type), type);
        // A single offered type leaves nothing to decide and is selected at once.
        if (types.size() == 1)
            cboxAccountType->setCurrentIndex(0);
        else
            ComboSelectId(cboxAccountType, chosen, false);
    }
    // The first two digits decide: "518" gives 51 and shows the activity, "221" gives 22 and hides
    // it. A hidden combo keeps its value, but SaveRecord applies the same test and drops it.
    const bool activity = ShowsActivity(edAccountId->text());
    lbIsTaxable->setVisible(activity);
    cboxIsTaxable->setVisible(activity);
}

// Fills only the editors; nothing is stored until SaveRecord. Chart account 518 arrives as 518000.
// The type is selected last because RefillTypes has to offer it first.
void TdlgAccounts::TakeFromChart(const TAccountRec &chartAccount)
{
    const TAccountRec taken = AccountFromChart(chartAccount);
    edAccountId->setText(FormatAccountId(taken.AccountId));
    edName->setText(taken.Name);
    RefillTypes();
    ComboSelectId(cboxAccountType, taken.AccountType, false);
}

// Returns true only after a successful write. Every refusal or declined question comes before the
// transaction, except for errors the database itself reports.
bool TdlgAccounts::SaveRecord()
{
    if (CurrentKind != nkAccount)
        return false;
    TAccountInput input;
    // Starting from the loaded record keeps the values that have no editor here.
    input.Account = Account;
    input.Account.Name = edName->text().left(50);
    // With no item selected the type is passed as -1, which CheckAccount takes as none chosen.
    input.Account.AccountType = cboxAccountType->currentIndex() < 0 ? -1 : ComboSelectedId(cboxAccountType);
    input.Account.IsTaxable = ShowsActivity(edAccountId->text()) && ComboSelectedId(cboxIsTaxable) == 1;
    input.Number = edAccountId->text();
    input.Transfer = chkbxTransferAccId->isChecked();
    input.TransferNumber = edTransferAccId->text();
    if (const TCheckResult refusal = CheckAccount(input, OldAccountId, Accounts, AccountsUpdatedTo2008))
        return Refuse(*refusal);
    // CheckAccount has already required six digits, so the conversion cannot fail.
    const int32_t newId = input.Number.trimmed().toInt();
    // Only an existing account whose number changed asks: 518001 to 518002 does, a new account or
    // an unchanged number does not. Any answer but Yes writes nothing and returns to the number.
    if (OldAccountId != -1 && newId != OldAccountId) {
        const TMsgResult answer = ShowMessage({SCaptionWarning, RenumberQuestion(OldAccountId, newId),
                                               TMsgIcon::Warning, TMsgButtons::YesNo, TMsgResult::No, this});
        if (answer != TMsgResult::Yes) {
            edAccountId->setFocus();
            edAccountId->selectAll();
            return false;
        }
    }
    if (const TCheckResult refusal = CheckTransfer(input, Accounts))
        return Refuse(*refusal);
    const TAccountRec account = AccountToWrite(input);
    const int32_t oldId = OldAccountId;
    const bool written = WriteInTransaction([&](TTransaction &tx) { WriteAccount(tx, oldId, account); },
                                            [this](const TDbError &error) {
                                                // Returning true tells WriteInTransaction that the
                                                // error was explained to the user here; an error
                                                // without a refusal text returns false and is left
                                                // to it.
                                                const std::optional<TRefusal> refusal = AccountWriteRefusal(error);
                                                if (refusal)
                                                    Refuse(*refusal);
                                                return refusal.has_value();
                                            });
    if (!written)
        return false;
    // The written record becomes the loaded one, so that a further save compares with the new
    // number and not with the one that no longer exists.
    Account = account;
    OldAccountId = account.AccountId;
    Reload(account.AccountId);
    return true;
}

void TdlgAccounts::DeleteRecord()
{
    if (CurrentKind != nkAccount)
        return;
    // The record is copied, so the deletion does not depend on the member while the transaction
    // runs.
    const TAccountRec account = Account;
    if (WriteInTransaction([&](TTransaction &tx) { DeleteAccount(&tx, account); }))
        Reload(ReloadAfterDelete);
}

bool TdlgAccounts::eventFilter(QObject *watched, QEvent *event)
{
    // The button's state already holds the conditions for choosing, a selected row and no unsaved
    // edit, as set by UpdateControls. Returning true below consumes the event, so the list does
    // not handle it as well.
    const bool choosing = ChooseMode && btnChoose->isEnabled();
    if (choosing && watched == vst->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Choose();
        return true;
    }
    if (choosing && watched == vst && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            Choose();
            return true;
        }
    }
    return TfrmTab::eventFilter(watched, event);
}

void TdlgAccounts::Choose()
{
    const TTreeNode node = vst->Selected();
    if (node == NoNode || Modified)
        return;
    // The number has to be stored before accept, because ShowAccounts reads it once exec returns.
    // If the form is not inside a QDialog, it is only remembered.
    SelectedAccountId = Accounts[vst->Data(node).Index].AccountId;
    if (auto *dialog = qobject_cast<QDialog *>(pnlForm->window()))
        dialog->accept();
}

void TdlgAccounts::UpdateControls()
{
    // The base runs first, because the lines below then set the states of the same actions by this
    // dialog's own rules.
    TfrmTab::UpdateControls();
    const bool editable = !IsLockedYear && !Modified && SelectedKey.Kind == nkAccount;
    actnEdit->setEnabled(editable);
    // Deleting also requires the focus to be in the list, so it is off while the user is in an
    // editor.
    actnDelete->setEnabled(editable && vst->hasFocus());
    edTransferAccId->setEnabled(chkbxTransferAccId->isChecked());
    btnChartAccounts->setEnabled(EditorEditable());
    btnChoose->setVisible(ChooseMode);
    btnChoose->setEnabled(!Modified && vst->Selected() != NoNode);
}

int32_t ShowAccounts(QWidget *parent, bool chooseMode, int32_t selectedAccountId)
{
    auto *tab = new TdlgAccounts;
    tab->ChooseMode = chooseMode;
    // Both fields are set before exec, as Activate preselects by this number. The same member
    // carries the chosen number back; a dialog closed without being accepted gives -1.
    tab->SelectedAccountId = selectedAccountId;
    TTabDialog dialog(tab, QStringLiteral("Účtový rozvrh"), parent);
    dialog.EscCancelsEdit = true;
    return dialog.exec() == QDialog::Accepted ? tab->SelectedAccountId : -1;
}
