/*
 * Shows money accounts beside services grouped in a tree, and lets the user edit the opening
 * balance of each. Rows hold indexes into the lists of Balances, which showEvent reads before
 * FillTrees builds the trees. An edit runs from a key, double click, menu or check box through
 * EditAmount to one of the Balances.Set methods, which gets trans and returns an optional error.
 * Written then redraws check boxes, rows and totals from Balances, so the trees are not rebuilt
 * after an edit. There is no OK or Cancel for the whole dialog: each accepted amount is handed
 * over at once.
 */
#include "bookkeeping/balances/InitialBalancesDlg.h"

#include "bookkeeping/balances/BalanceTrees.h"
#include "bookkeeping/balances/InitBalanceDlg.h"
#include "core/base/Money.h"
#include "core/base/Rounding.h"
#include "core/rules/BookNames.h"
#include "core/rules/closing/YearBalances.h"
#include "core/state/OpenedYear.h"
#include "core/ui/Colors.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/TreeList.h"
#include "core/ui/WidgetMessages.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>

namespace {

const QColor KMissingBalanceColor(128, 128, 128);

std::vector<TTreeColumn> BalanceColumns()
{
    TTreeColumn name;
    name.Width = 210;
    return {name, AmountColumn(120)};
}

bool IsEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

QColor TintColor(TBalanceTint tint)
{
    switch (tint) {
    case TBalanceTint::Differs:
        return AlertColor;
    case TBalanceTint::Missing:
        return KMissingBalanceColor;
    case TBalanceTint::Normal:
        // A normal balance gets a default-constructed, invalid QColor, meaning no tint of its own.
        break;
    }
    return {};
}

} // namespace

TdlgInitialBalances::TdlgInitialBalances(TBookkeeping mode, TServiceList *serviceList, QWidget *parent)
    : QDialog(parent), Balances(mode, serviceList)
{
    setObjectName(QStringLiteral("dlgInitialBalances"));
    setWindowTitle(QStringLiteral("Začiatočné zostatky"));

    vstBankAccounts = NewBalanceTree(this, "vstBankAccounts", BalanceColumns(), 0);
    vstServices = NewBalanceTree(this, "vstServices", BalanceColumns(), 0);
    vstBankAccounts->SetKeepExpandedKinds({nkBankAccounts});
    vstServices->SetKeepExpandedKinds({nkServiceGroup});

    actnEditBankInitBalance = new QAction(QStringLiteral("Upraviť zač. zostatok"), this);
    actnEditBankInitBalance->setObjectName(QStringLiteral("actnEditBankInitBalance"));
    actnEditServiceInitBalance = new QAction(QStringLiteral("Upraviť zač. zostatok"), this);
    actnEditServiceInitBalance->setObjectName(QStringLiteral("actnEditServiceInitBalance"));
    connect(actnEditBankInitBalance, &QAction::triggered, this, &TdlgInitialBalances::actnEditBankInitBalanceExecute);
    connect(actnEditServiceInitBalance, &QAction::triggered, this,
            &TdlgInitialBalances::actnEditServiceInitBalanceExecute);
    AddEditPopup(vstBankAccounts, actnEditBankInitBalance);
    AddEditPopup(vstServices, actnEditServiceInitBalance);

    vstBankAccounts->SetOnGetText([this](const TNodeData &data, int column) -> QString {
        // The heading has index -1 and no record behind it, so it must be answered before
        // BankAccounts is indexed.
        if (data.Kind == nkBankAccounts)
            return column == 0 ? QStringLiteral("Bankové účty") : InitialBalanceText(Balances.BankAccountsTotal());
        const TBankAccountRec &account = Balances.BankAccounts[data.Index];
        if (column == 1)
            return InitialBalanceText(account.InitialBalance);
        if (data.Kind == nkCashDesk)
            return QStringLiteral("Pokladňa");
        return data.Kind == nkTransit ? TransitItemName(Balances.Mode()) : account.AccountName;
    });
    vstBankAccounts->SetOnGetLook([](const TNodeData &data, int, TCellLook &look) {
        // The cash desk and transit rows are styled like the heading, as all three stand at the
        // top level; only the bank accounts under the heading look plain.
        if (data.Kind != nkBankAccount) {
            look.Bold = true;
            look.Background = GroupRowColor;
        }
    });
    vstServices->SetOnGetText([this](const TNodeData &data, int column) -> QString {
        if (data.Kind == nkServiceGroup) {
            const TServiceGroupRec &group = Balances.Groups[data.Index];
            return column == 0 ? group.Name : InitialBalanceText(group.InitialBalance);
        }
        const TServiceRec &service = Balances.Services()[data.Index];
        return column == 0 ? service.Name : InitialBalanceText(service.InitialBalance);
    });
    vstServices->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) {
        if (data.Kind == nkServiceGroup) {
            look.Bold = true;
            look.Background = GroupRowColor;
            if (column == 1)
                look.TextColor = TintColor(Balances.GroupTint(data.Index));
            return;
        }
        // The amount takes its tint from Balances, whereas the name is greyed only when the
        // service has no balance at all.
        if (column == 1)
            look.TextColor = TintColor(Balances.ServiceTint(data.Index));
        else if (Balances.Services()[data.Index].InitialBalance == NullAmount)
            look.TextColor = KMissingBalanceColor;
    });
    // The click is handled as a request to set or delete a balance; the box itself is later
    // redrawn from the data by ShowChecks.
    vstServices->Model()->OnCheckClicked = [this](TTreeNode node, Qt::CheckState state) {
        ServiceCheckClicked(node, state);
    };

    vstBankAccounts->OnKeyDown = [this](QKeyEvent *event) {
        if (!IsEnterKey(event))
            return false;
        actnEditBankInitBalanceExecute();
        return true;
    };
    vstServices->OnKeyDown = [this](QKeyEvent *event) {
        if (!IsEnterKey(event))
            return false;
        actnEditServiceInitBalanceExecute();
        return true;
    };
    connect(vstBankAccounts, &QAbstractItemView::doubleClicked, this,
            &TdlgInitialBalances::actnEditBankInitBalanceExecute);
    connect(vstServices, &QAbstractItemView::doubleClicked, this,
            &TdlgInitialBalances::actnEditServiceInitBalanceExecute);
    for (TTreeList *tree : {vstBankAccounts, vstServices})
        connect(tree, &TTreeList::NodeChanged, this, &TdlgInitialBalances::UpdateActions);
    // The signal covers the whole application, so only focus arriving inside this dialog matters.
    // The connection has this as its context and ends with the dialog.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && isAncestorOf(now))
            UpdateActions();
    });

    auto *grid = new QGridLayout;
    // Each tree spans two grid columns, the caption and the value of the totals below it: 0 and 1
    // for money, 2 and 3 for services.
    grid->addWidget(vstBankAccounts, 0, 0, 1, 2);
    grid->addWidget(vstServices, 0, 2, 1, 2);
    lbMoneyTotal = AddTotalRow(grid, 1, 0, QStringLiteral("Spolu:"), "lbMoneyTotal");
    lbServicesTotal = AddTotalRow(grid, 1, 2, QStringLiteral("Spolu:"), "lbServicesTotal");
    lbDifference = AddTotalRow(grid, 2, 2, QStringLiteral("Rozdiel:"), "lbDifference", &lbDifferenceCaption);
    lbDifference->setStyleSheet(QStringLiteral("color: %1;").arg(AlertColor.name()));
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(0, 1);

    btnClose = new QPushButton(QStringLiteral("Zavrieť"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    resize(720, 440);
}

// Spontaneous shows, such as restoring a minimized window, are skipped so that the data is not
// read again. Otherwise the order matters: Read first, since the rows store indexes into the lists
// it fills.
void TdlgInitialBalances::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    Balances.Read();
    FillTrees();
    vstServices->SetReadOnly(IsLockedYear);
    RefreshTotals();
    vstBankAccounts->setFocus();
    UpdateActions();
}

void TdlgInitialBalances::FillTrees()
{
    // The top rows and selections are remembered by value, because Clear removes the nodes that
    // the TreeSelectedData pointers refer to.
    const TNodeData bankTop = TreeSaveTopNode(vstBankAccounts), serviceTop = TreeSaveTopNode(vstServices);
    const TNodeData *bankSelected = TreeSelectedData(vstBankAccounts);
    const TNodeData *serviceSelected = TreeSelectedData(vstServices);
    const TNodeData bankKey = bankSelected ? *bankSelected : TNodeData{};
    const TNodeData serviceKey = serviceSelected ? *serviceSelected : TNodeData{};

    vstBankAccounts->BeginUpdate();
    vstBankAccounts->Clear();
    const TTreeNode heading = vstBankAccounts->AddChild(NoNode, TNodeData{nkBankAccounts, -1, -1});
    const auto &accounts = Balances.BankAccounts;
    for (int i = 0; i < static_cast<int>(accounts.size()); ++i)
        if (accounts[i].BankAccountId > 0)
            vstBankAccounts->AddChild(heading, TNodeData{nkBankAccount, accounts[i].BankAccountId, i});
    // Positive ids are bank accounts, 0 is the cash desk and -1 the transit item. The outer loop
    // fixes the order, cash desk before transit, wherever they stand in the list. The heading also
    // carries id -1, so a row is told apart by its kind together with its id.
    for (const auto &[kind, id] : {std::pair{nkCashDesk, 0}, std::pair{nkTransit, -1}})
        for (int i = 0; i < static_cast<int>(accounts.size()); ++i)
            if (accounts[i].BankAccountId == id)
                vstBankAccounts->AddChild(NoNode, TNodeData{kind, id, i});
    vstBankAccounts->EndUpdate();

    vstServices->BeginUpdate();
    vstServices->Clear();
    for (int g = 0; g < static_cast<int>(Balances.Groups.size()); ++g) {
        const TServiceGroupRec &group = Balances.Groups[g];
        const TTreeNode groupNode = vstServices->AddChild(NoNode, TNodeData{nkServiceGroup, group.ServiceGroupId, g});
        for (int s : Balances.ServicesOfGroup(group.ServiceGroupId)) {
            const TServiceRec &service = Balances.Services()[s];
            // The box tells whether a balance exists, not whether it is nonzero: a balance of 0 is
            // checked, NullAmount is not.
            vstServices->AddChild(groupNode, TNodeData{nkService, service.ServiceId, s}, TCheckType::CheckBox,
                                  service.InitialBalance == NullAmount ? Qt::Unchecked : Qt::Checked);
        }
    }
    vstServices->EndUpdate();

    // Expanded before the old top row and selection are restored, so that rows inside a branch can
    // be shown.
    for (TTreeList *tree : {vstBankAccounts, vstServices})
        tree->FullExpand();
    TreeSelectByKey(vstBankAccounts, bankTop, bankKey);
    TreeSelectByKey(vstServices, serviceTop, serviceKey);
}

// Sets the boxes of the existing nodes instead of refilling the tree, which keeps the selection
// and scroll position. It also takes back a box the user clicked without completing the edit.
void TdlgInitialBalances::ShowChecks()
{
    for (TTreeNode node = vstServices->First(); node != NoNode; node = vstServices->Next(node)) {
        const TNodeData &data = vstServices->Data(node);
        if (data.Kind == nkService)
            vstServices->Model()->ShowCheckState(
                node, Balances.Services()[data.Index].InitialBalance == NullAmount ? Qt::Unchecked : Qt::Checked);
    }
}

void TdlgInitialBalances::RefreshTotals()
{
    ShowTotal(lbMoneyTotal, Balances.MoneyTotal());
    ShowTotal(lbServicesTotal, Balances.ServicesTotal());
    // The row is judged by the rounded amount, the same one that is displayed: a remainder of
    // 0.004 becomes 0 and hides both labels.
    const double difference = RoundAmount(2, Balances.Difference());
    ShowTotal(lbDifference, difference);
    const bool shown = IsNonZeroAmount(difference);
    lbDifference->setVisible(shown);
    lbDifferenceCaption->setVisible(shown);
}

// The heading is refused because it only shows a total and has no record to write.
bool TdlgInitialBalances::CanEditMoney() const
{
    const TNodeData *data = TreeSelectedData(vstBankAccounts);
    return !IsLockedYear && data && data->Kind != nkBankAccounts;
}

// Group rows count too, as a group has a balance of its own that can be set.
bool TdlgInitialBalances::CanEditServices() const
{
    return !IsLockedYear && TreeSelectedData(vstServices);
}

// The focus condition keeps at most one of the two actions enabled, although both trees may have a
// selected row. The Execute methods do not rely on it and check CanEditMoney or CanEditServices
// themselves, since Enter and double click call them directly.
void TdlgInitialBalances::UpdateActions()
{
    QWidget *focus = QApplication::focusWidget();
    actnEditBankInitBalance->setEnabled(CanEditMoney() && focus == vstBankAccounts);
    actnEditServiceInitBalance->setEnabled(CanEditServices() && focus == vstServices);
}

// amount goes in as the balance to show and comes back changed only after OK. Callers write only
// when this returns true, so Cancel leaves the stored balance alone.
bool TdlgInitialBalances::EditAmount(const QString &title, double &amount)
{
    TdlgInitBalance dlg(this);
    dlg.Title = title;
    dlg.InitialBalance = amount;
    if (dlg.exec() != QDialog::Accepted)
        return false;
    amount = dlg.InitialBalance;
    return true;
}

void TdlgInitialBalances::actnEditBankInitBalanceExecute()
{
    if (!CanEditMoney())
        return;
    // Copied, not kept as a pointer, because the editor runs its own event loop before the index
    // is used again.
    const TNodeData data = *TreeSelectedData(vstBankAccounts);
    const TBankAccountRec &account = Balances.BankAccounts[data.Index];
    const QString title = data.Kind == nkCashDesk  ? QStringLiteral("Pokladňa")
                          : data.Kind == nkTransit ? TransitItemName(Balances.Mode())
                                                   : account.AccountName;
    double amount = account.InitialBalance;
    if (EditAmount(title, amount))
        Written(Balances.SetMoneyBalance(trans, data.Index, amount));
}

void TdlgInitialBalances::actnEditServiceInitBalanceExecute()
{
    if (!CanEditServices())
        return;
    const TNodeData data = *TreeSelectedData(vstServices);
    if (data.Kind == nkService) {
        EditService(data.Index);
        return;
    }
    // On a group row the amount goes to SetGroupBalance as the balance of the whole group, not to
    // a single service.
    double amount = Balances.Groups[data.Index].InitialBalance;
    if (EditAmount(Balances.Groups[data.Index].Name, amount))
        Written(Balances.SetGroupBalance(trans, data.Index, amount));
}

void TdlgInitialBalances::EditService(int index)
{
    double amount = Balances.Services()[index].InitialBalance;
    if (EditAmount(Balances.Services()[index].Name, amount))
        Written(Balances.SetServiceBalance(trans, index, amount));
    else
        Written(std::nullopt);
}

// Checking a box asks for the amount and unchecking it offers to delete the balance. Neither state
// is final until Written has run, so each path past the early returns ends there, even when the
// user declines.
void TdlgInitialBalances::ServiceCheckClicked(int node, Qt::CheckState state)
{
    if (IsLockedYear)
        return;
    const TNodeData data = vstServices->Data(node);
    if (data.Kind != nkService)
        return;
    // A click on a box need not have selected its row, and the question below is built from the
    // tree.
    vstServices->Select(node);
    if (state == Qt::Checked) {
        EditService(data.Index);
        return;
    }
    if (AskYesNo(ConfirmWithSelection(QStringLiteral("Naozaj chcete vymazať zač. zostatok tejto služby?"), vstServices,
                                      0, -1),
                 QString(), this))
        Written(Balances.SetServiceBalance(trans, data.Index, NullAmount));
    else
        Written(std::nullopt);
}

// The common end of every edit, with no error when it succeeded or was cancelled. The refresh also
// runs after a failure, so that the trees and totals show what Balances holds and not what was
// attempted.
void TdlgInitialBalances::Written(const std::optional<TDbError> &error)
{
    if (error)
        ShowDbError(*error);
    ShowChecks();
    vstBankAccounts->Repaint();
    vstServices->Repaint();
    RefreshTotals();
}

void TdlgInitialBalances::ShowYearBalances()
{
    const bool first = DbSettings.IsFirstYear;
    // In the first year ComputeYearBalances is not called and 0 is passed in its place.
    ShowInformation(YearBalancesMessage(first, YearOf(YearStart), first ? 0 : ComputeYearBalances(Balances.Mode()),
                                        Balances.MoneyTotal()),
                    QStringLiteral("Informácia"), this);
}

void TdlgInitialBalances::mousePressEvent(QMouseEvent *event)
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // Shift, Ctrl and Alt must all be held; the mask ignores other modifiers such as the keypad
    // flag. Only presses that no child widget has handled arrive here, so a click inside a tree
    // does not normally count.
    if ((event->modifiers() & all) == all) {
        ShowYearBalances();
        return;
    }
    QDialog::mousePressEvent(event);
}
