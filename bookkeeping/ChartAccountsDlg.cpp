/*
 * Shows the framework chart as a tree of classes with their groups and accounts, and hands one
 * chosen account back to the caller. Reload fills two vectors and the rows refer to them by index;
 * Activate then selects the row nearest to the start number. A choice by button, by Ctrl+Enter or
 * by double click ends in Choose, which copies the account before accepting the dialog. In a
 * locked year the chart can be viewed, but nothing can be chosen.
 */
#include "bookkeeping/ChartAccountsDlg.h"

#include "bookkeeping/AccountRules.h"
#include "core/state/OpenedYear.h"
#include "core/ui/Colors.h"
#include "core/ui/TabDialog.h"
#include "db/FixedRows.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The kind of a chart row: a group has no type.
TNodeKind ChartKind(const TAccountRec &account)
{
    return account.AccountType == atGroup ? nkChartGroup : nkAccount;
}
} // namespace

TNodeData ChartStartRow(int32_t startAccountId, const std::vector<TAccountClassRec> &classes,
                        const std::vector<TAccountRec> &chartAccounts)
{
    // The search goes from exact to coarse. For 518 it looks for account 518, then for group 510,
    // then for class 500; integer division drops the last digits. The index in the result is a
    // plain 0, so the row has to be found by kind and id.
    for (const TAccountRec &account : chartAccounts)
        if (account.AccountId == startAccountId)
            return {ChartKind(account), account.AccountId, 0};
    // The type is tested too, so that an ordinary account whose number ends in 0 is not taken for
    // the group.
    for (const TAccountRec &account : chartAccounts)
        if (account.AccountType == atGroup && account.AccountId == startAccountId / 10 * 10)
            return {nkChartGroup, account.AccountId, 0};
    for (const TAccountClassRec &accountClass : classes)
        if (accountClass.AccountClassId == startAccountId / 100 * 100)
            return {nkAccountClass, accountClass.AccountClassId, 0};
    return {};
}

TdlgChartAccounts::TdlgChartAccounts(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("dlgChartAccounts"));
    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({{QStringLiteral("Účet"), 90}, {QStringLiteral("Názov"), 330}, {QStringLiteral("Typ"), 40}});
    vst->SetHeaderShown(true);
    vst->SetFillColumn(1); // the names whole
    vst->SetKeepExpandedKinds({nkAccountClass, nkChartGroup});
    // The callback reads Classes and ChartAccounts through the row's index, so the tree must be
    // rebuilt whenever they are read anew.
    vst->SetOnGetText([this](const TNodeData &data, int column) { return CellText(data, column); });
    vst->SetOnGetLook([](const TNodeData &data, int, TCellLook &look) {
        if (data.Kind == nkAccountClass) {
            look.Bold = true;
            look.Background = GroupRowColor;
        } else if (data.Kind == nkChartGroup) {
            look.Bold = true;
        }
    });
    // Mouse events of an item view arrive at its viewport, so the double click has to be watched
    // there and not on the tree itself.
    vst->viewport()->installEventFilter(this);
    btnChoose = new QPushButton(QStringLiteral("Vybrať"), pnlForm);
    btnChoose->setObjectName(QStringLiteral("btnChoose"));
    btnChoose->setDefault(true);
    connect(btnChoose, &QPushButton::clicked, this, &TdlgChartAccounts::Choose);
    // Nothing is edited here, so the buttons for confirming or cancelling an edit have no use.
    pnlOkCancel->hide();
    auto *layout = new QVBoxLayout(pnlForm);
    layout->addWidget(vst, 1);
    layout->addWidget(btnChoose, 0, Qt::AlignRight);
    pnlForm->setMinimumSize(500, 520);
    WatchTree(vst);
}

QString TdlgChartAccounts::CellText(const TNodeData &data, int column) const
{
    if (data.Kind == nkAccountClass) {
        const TAccountClassRec &accountClass = Classes[data.Index];
        // The class number is reduced to its first digit: 500 is shown as "5".
        return column == 0   ? QString::number(accountClass.AccountClassId / 100)
               : column == 1 ? accountClass.Name
                             : QString();
    }
    const TAccountRec &account = ChartAccounts[data.Index];
    switch (column) {
    case 0:
        // Groups show two digits and accounts three, filled with zeros on the left: group 510
        // gives "51", group 20 gives "02" and account 13 gives "013".
        return data.Kind == nkChartGroup ? QStringLiteral("%1").arg(account.AccountId / 10, 2, 10, QLatin1Char('0'))
                                         : QStringLiteral("%1").arg(account.AccountId, 3, 10, QLatin1Char('0'));
    case 1:
        return account.Name;
    default:
        return AccountTypeCode(account.AccountType);
    }
}

void TdlgChartAccounts::Activate()
{
    TfrmTab::Activate();
    // The start row is looked up in the vectors that Reload fills and selected in the tree, so it
    // must follow the base activation.
    const TNodeData start = ChartStartRow(StartAccountId, Classes, ChartAccounts);
    if (start.Kind != nkNone)
        vst->Select(vst->FindNode(start.Kind, start.Id));
    // The selection may just have changed, and whether an account can be chosen depends on it.
    UpdateControls();
}

void TdlgChartAccounts::Reload(int SelectId)
{
    ReloadTree(SelectId, [this] {
        GetAccountClasses(&Classes);
        GetChartAccounts(&ChartAccounts);
        for (size_t c = 0; c < Classes.size(); ++c) {
            // A class covers the hundred numbers from its own id: class 500 takes 500 to 599, and
            // 600 belongs to the next. An account outside all these ranges gets no row.
            const int32_t from = Classes[c].AccountClassId;
            const TTreeNode row = vst->AddChild(NoNode, {nkAccountClass, from, static_cast<int32_t>(c)});
            for (size_t i = 0; i < ChartAccounts.size(); ++i) {
                const TAccountRec &account = ChartAccounts[i];
                // Groups and accounts are both direct children of the class and keep the order in
                // which the chart was read.
                if (account.AccountId >= from && account.AccountId < from + 100)
                    vst->AddChild(row, {ChartKind(account), account.AccountId, static_cast<int32_t>(i)});
            }
        }
    });
    vst->FullExpand();
}

void TdlgChartAccounts::Choose()
{
    const TTreeNode node = vst->Selected();
    // Tested here as well as in UpdateControls, because a double click gets here without passing
    // the button.
    if (node == NoNode || vst->Data(node).Kind != nkAccount || IsLockedYear)
        return;
    // Copied before the dialog closes, since the caller reads it from the tab afterwards.
    ChosenAccount = ChartAccounts[vst->Data(node).Index];
    if (auto *dialog = qobject_cast<QDialog *>(pnlForm->window()))
        dialog->accept();
}

void TdlgChartAccounts::CtrlEnter()
{
    if (!btnChoose->isEnabled())
        return;
    btnChoose->setFocus();
    btnChoose->click();
}

bool TdlgChartAccounts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == vst->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The double click is consumed even when the row cannot be chosen, so a class row does not
        // fold or unfold through it.
        Choose();
        return true;
    }
    return TfrmTab::eventFilter(watched, event);
}

void TdlgChartAccounts::UpdateControls()
{
    // The base version is not called: the chart is read-only, so the three editing actions stay
    // off and only the choose button follows the selection.
    const TTreeNode node = vst->Selected();
    btnChoose->setEnabled(!IsLockedYear && node != NoNode && vst->Data(node).Kind == nkAccount);
    actnNew->setEnabled(false);
    actnEdit->setEnabled(false);
    actnDelete->setEnabled(false);
}

std::optional<TAccountRec> ShowChartAccounts(QWidget *parent, int32_t startAccountId)
{
    auto *tab = new TdlgChartAccounts;
    // Set before exec, because Activate reads it to select the start row.
    tab->StartAccountId = startAccountId;
    TTabDialog dialog(tab, QStringLiteral("Rámcová účtová osnova"), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return tab->ChosenAccount;
}
