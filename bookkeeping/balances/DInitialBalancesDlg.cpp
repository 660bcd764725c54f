/*
 * Edits account opening balances in memory and stores them together. Reload reads Balances and
 * rebuilds the tree, whose rows carry indexes into Balances.Accounts, so the two must be refreshed
 * together. An edit goes through TdlgDInitBalance into Balances.SetBalance; btnOKClick then writes
 * in a transaction and reloads, while btnCancelClick just reloads. Balances.Modified decides which
 * buttons work and whether the window may close, and UpdateControls has to run after whatever
 * changes it, the selection or the focus.
 */
#include "bookkeeping/balances/DInitialBalancesDlg.h"

#include "bookkeeping/balances/BalanceTrees.h"
#include "bookkeeping/balances/DInitBalanceDlg.h"
#include "bookkeeping/balances/ServiceOpeningBalances.h"
#include "core/base/Money.h"
#include "core/base/Rounding.h"
#include "core/rules/AgendaTexts.h"
#include "core/state/OpenedYear.h"
#include "core/ui/Colors.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/TreeList.h"
#include "core/ui/WidgetHelpers.h"
#include "db/FixedRows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QColor KOpeningRowColor(234, 242, 255);

std::vector<TTreeColumn> AccountColumns()
{
    TTreeColumn number{QStringLiteral("Účet"), 70};
    TTreeColumn name{QStringLiteral("Názov"), 300};
    return {number, name, AmountColumn(120, QStringLiteral("Účet MD")), AmountColumn(120, QStringLiteral("Účet D"))};
}

} // namespace

TdlgDInitialBalances::TdlgDInitialBalances(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgDInitialBalances"));
    setWindowTitle(QStringLiteral("Začiatočné zostatky účtov"));

    vstAccounts = NewBalanceTree(this, "vstAccounts", AccountColumns(), 1);
    actnEditAccount = new QAction(QStringLiteral("Upraviť začiatočný zostatok"), this);
    actnEditAccount->setObjectName(QStringLiteral("actnEditAccount"));
    connect(actnEditAccount, &QAction::triggered, this, &TdlgDInitialBalances::actnEditAccountExecute);
    AddEditPopup(vstAccounts, actnEditAccount);

    vstAccounts->SetOnGetText([this](const TNodeData &data, int column) -> QString {
        const TAccountRec &account = Balances.Accounts[data.Index];
        switch (column) {
        case 0:
            return FormatAccountId(account.AccountId);
        case 1:
            return account.Name;
        // The opening account's row carries the opposite totals. With assets 500 and liabilities
        // 300 it shows 300 under MD and 500 under D, so each column adds up to 800.
        case 2:
            if (data.Kind == nkOpeningAccount)
                return InitialBalanceText(Balances.Liabilities());
            return account.AccountType == atActive ? InitialBalanceText(account.InitialBalance) : QString();
        default:
            if (data.Kind == nkOpeningAccount)
                return InitialBalanceText(Balances.Assets());
            return account.AccountType == atPassive ? InitialBalanceText(account.InitialBalance) : QString();
        }
    });
    vstAccounts->SetOnGetLook([](const TNodeData &data, int, TCellLook &look) {
        if (data.Kind == nkOpeningAccount)
            look.Background = KOpeningRowColor;
    });
    vstAccounts->OnKeyDown = [this](QKeyEvent *event) {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            return false;
        // Ctrl+Enter is not taken here, since PressOnCtrlEnter ties it to btnOK; plain Enter edits
        // the row.
        if (event->modifiers() & Qt::ControlModifier)
            return false;
        actnEditAccountExecute();
        return true;
    };
    connect(vstAccounts, &QAbstractItemView::doubleClicked, this, &TdlgDInitialBalances::actnEditAccountExecute);
    connect(vstAccounts, &TTreeList::NodeChanged, this, &TdlgDInitialBalances::UpdateControls);
    // The edit action depends on which widget has the focus, so it is refreshed when the focus
    // lands inside this dialog. Focus leaving for another window changes nothing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && isAncestorOf(now))
            UpdateControls();
    });

    auto *totals = new QGridLayout;
    lbAssets = AddTotalRow(totals, 0, 0, QStringLiteral("Aktíva:"), "lbAssets");
    lbLiabilities = AddTotalRow(totals, 1, 0, QStringLiteral("Pasíva:"), "lbLiabilities");
    lbDifference = AddTotalRow(totals, 2, 0, QStringLiteral("Rozdiel:"), "lbDifference", &lbDifferenceCaption);
    lbDifference->setStyleSheet(QStringLiteral("color: %1;").arg(AlertColor.name()));
    totals->setColumnMinimumWidth(1, 120);
    totals->setColumnStretch(2, 1);

    auto *buttons = OkCancelRow(&btnOK, &btnCancel);
    btnClose = new QPushButton(QStringLiteral("Zavrieť"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    buttons->addWidget(btnClose);
    // Without this a plain Enter could press OK, while in the tree it is meant to open the editor.
    btnOK->setAutoDefault(false);
    btnOK->setDefault(false);
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgDInitialBalances::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TdlgDInitialBalances::btnCancelClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(vstAccounts, 1);
    layout->addLayout(totals);
    layout->addLayout(buttons);
    resize(640, 480);
}

// A spontaneous show comes from the window system, for instance after the window was minimized;
// reloading then would throw away unsaved edits.
void TdlgDInitialBalances::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    Reload();
    vstAccounts->setFocus();
    // Reload has already updated the controls, but before the tree was given the focus on which
    // the edit action depends.
    UpdateControls();
}

// Replaces the data in memory with what Read brings, which is how Cancel drops the edits and how
// the dialog refreshes after a write.
void TdlgDInitialBalances::Reload()
{
    Balances.Read();
    vstAccounts->BeginUpdate();
    vstAccounts->Clear();
    for (int i = 0; i < static_cast<int>(Balances.Accounts.size()); ++i) {
        const TNodeKind kind = AccountBalanceRowKind(Balances.Accounts[i]);
        // Accounts of kind nkNone get no row, so a row's position can differ from its account's
        // index; i is stored in the node for that reason.
        if (kind != nkNone)
            vstAccounts->AddChild(NoNode, TNodeData{kind, Balances.Accounts[i].AccountId, i});
    }
    vstAccounts->EndUpdate();
    vstAccounts->SetReadOnly(IsLockedYear);
    TreeSelectFirst(vstAccounts);
    UpdateControls();
}

// The opening account's row is refused as well: its kind is not nkAccount, and its amounts are
// computed from the others.
bool TdlgDInitialBalances::CanEdit() const
{
    const TNodeData *data = TreeSelectedData(vstAccounts);
    return !IsLockedYear && data && data->Kind == nkAccount;
}

// OK and Cancel work only with unsaved edits and Close only without them, so exactly one of the
// two ways on is offered.
void TdlgDInitialBalances::UpdateControls()
{
    actnEditAccount->setEnabled(CanEdit() && QApplication::focusWidget() == vstAccounts);
    btnOK->setEnabled(Balances.Modified);
    btnCancel->setEnabled(Balances.Modified);
    btnClose->setEnabled(!Balances.Modified);
    ShowTotal(lbAssets, Balances.Assets());
    ShowTotal(lbLiabilities, Balances.Liabilities());
    // Rounded before the test so that a floating-point remainder does not show the row: 0.1 + 0.2
    // - 0.3 leaves about 0.00000000000000006, which becomes 0.
    const double difference = RoundAmount(2, Balances.Difference());
    ShowTotal(lbDifference, difference);
    const bool shown = IsNonZeroAmount(difference);
    lbDifference->setVisible(shown);
    lbDifferenceCaption->setVisible(shown);
}

void TdlgDInitialBalances::actnEditAccountExecute()
{
    // Enter and double click call this directly, past the action's enabled state, so the check is
    // repeated here.
    if (!CanEdit())
        return;
    const int index = TreeSelectedData(vstAccounts)->Index;
    TdlgDInitBalance dlg(Balances.Accounts[index], this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The editor worked on its own copy of the account, so the list changes only here, after OK.
    Balances.SetBalance(index, dlg.Account.InitialBalance);
    vstAccounts->Repaint();
    UpdateControls();
}

void TdlgDInitialBalances::btnOKClick()
{
    if (!Balances.Modified)
        return;
    {
        THourglass hourglass;
        try {
            InTransaction(&trans, [&] { Balances.Write(trans); });
        } catch (const TDbError &error) {
            // The wait cursor is ended before the message is shown. Returning here skips Reload,
            // which would replace the typed balances with the stored ones.
            hourglass.Restore();
            ShowDbError(error);
            return;
        }
    }
    Reload();
}

void TdlgDInitialBalances::btnCancelClick()
{
    Reload();
}

// Esc ends up here too. With unsaved edits the call does nothing and the dialog stays open;
// btnCancel is connected to btnCancelClick instead and never closes it.
void TdlgDInitialBalances::reject()
{
    if (!Balances.Modified)
        QDialog::reject();
}

void TdlgDInitialBalances::closeEvent(QCloseEvent *event)
{
    if (Balances.Modified)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
