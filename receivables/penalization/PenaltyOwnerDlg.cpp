/*
 * Shows the debts of one owner in an upper tree and, below it, how the penalty of the selected
 * debt was computed. Tree nodes hold indexes into the session's time line, and the texts and
 * colours are looked up there on each request, so both trees have to be rebuilt once the time line
 * changes. A selection goes through DebtSelected, which copies the debt into FDebt, rebuilds the
 * lower table and updates the actions. Forgiving a debt or exempting it from penalties goes to the
 * session, and RefreshAfterChange then rebuilds the trees and selects the same debt again.
 */
#include "receivables/penalization/PenaltyOwnerDlg.h"

#include "core/base/AmountFormat.h"
#include "core/base/NodeData.h"
#include "core/rules/DocNumbering.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "core/ui/Colors.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/TreeList.h"
#include "db/DbError.h"
#include "receivables/penalization/PenaltyColors.h"
#include "receivables/penalization/listing/OwnerPenaltyTexts.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Serves both trees: above it marks the amount of a debt that is not penalized, below it sets off
// the row of the debt itself from the payments.
const QColor KNotPenalizable(220, 235, 255);
const QColor KMinimumText(128, 64, 0);

// The trailing space keeps right-aligned figures off the edge of the cell.
QString OwnerDetailAmount(double amount)
{
    return FormatAmountN(2, amount) + QLatin1Char(' ');
}

} // namespace

TdlgPenaltyOwner::TdlgPenaltyOwner(TPenalizationSession &session, int32_t ownerId, QWidget *parent)
    : QDialog(parent), FSession(session), FOwnerId(ownerId)
{
    setObjectName(QStringLiteral("dlgPenaltyOwner"));
    setWindowTitle(QStringLiteral("Penále vlastníka"));
    resize(900, 560);
    lbOwner = new QLabel(this);
    lbOwner->setObjectName(QStringLiteral("lbOwner"));
    lbOwner->setStyleSheet(QStringLiteral("font-weight: bold;"));
    actnEditPenaltyStop =
        new QAction(QIcon::fromTheme(QStringLiteral("edit-undo")), QStringLiteral("Odpustenie penále"), this);
    actnEditPenaltyStop->setObjectName(QStringLiteral("actnEditPenaltyStop"));
    actnEditPenaltyStop->setToolTip(QStringLiteral("Odpustenie penále"));
    actnPenalizable = new QAction(QStringLiteral("Nepenalizovať"), this);
    actnPenalizable->setObjectName(QStringLiteral("actnPenalizable"));
    actnPenalizable->setCheckable(true);
    btnEditPenaltyStop = new QToolButton(this);
    btnEditPenaltyStop->setObjectName(QStringLiteral("btnEditPenaltyStop"));
    btnEditPenaltyStop->setDefaultAction(actnEditPenaltyStop);

    vstReceiv = new TTreeList(this);
    vstReceiv->setObjectName(QStringLiteral("vstReceiv"));
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    vstReceiv->SetColumns({TTreeColumn{QString(), 220}, TTreeColumn{QStringLiteral("Predpis"), 90, right},
                           TTreeColumn{QStringLiteral("Úhrady"), 90, right},
                           TTreeColumn{QStringLiteral("Nedoplatok"), 90, right},
                           TTreeColumn{QStringLiteral("Penále"), 90, right}});
    vstReceiv->SetCutFillColumn(0); // the names in the width left, a longer one cut with "…"
    vstReceiv->SetHeaderShown(true);
    vstReceiv->SetOnGetText([this](const TNodeData &data, int column) { return DebtText(data, column); });
    vstReceiv->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) {
        // Group rows carry the index -1, so they must not reach the time line lookup below.
        if (data.Kind == nkAdvanceDebts || data.Kind == nkReceivableDebts) {
            look.Bold = true;
            look.Background = GroupRowColor;
        }
        if (data.Kind != nkDebt)
            return;
        const TPenalRow &row = TimeLine()[static_cast<size_t>(data.Index)];
        // The tolerance keeps floating-point remains from marking a settled debt as unpaid. With
        // 100 prescribed and 60 paid, 40 is left and the cell gets the unpaid colour; an overpaid
        // debt counts as paid.
        if (column == 3)
            look.Background =
                row.DebtAmount - SumForId(row.DebtId, TimeLine()) > 1e-9 ? PenaltyUnpaidColor : PenaltyPaidColor;
        if (column == 1 && !row.IsPenalizable)
            look.Background = KNotPenalizable;
        // Forgiveness comes first: a forgiven debt that also uses the minimum is shown in the
        // forgiven colour.
        if (column == 4 && row.IsPenaltyStop)
            look.TextColor = PenaltyForgivenColor;
        else if (column == 4 && row.UseMinimum)
            look.TextColor = KMinimumText;
    });
    auto *menu = new QMenu(vstReceiv);
    menu->addAction(actnPenalizable);
    menu->addAction(actnEditPenaltyStop);
    vstReceiv->setContextMenuPolicy(Qt::CustomContextMenu);
    // Actions that cannot be used on the selected debt are left out of the menu rather than
    // greyed. This relies on UpdateActions having run for the current selection.
    connect(vstReceiv, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint &pos) {
        for (QAction *a : menu->actions())
            a->setVisible(a->isEnabled());
        menu->popup(vstReceiv->viewport()->mapToGlobal(pos));
    });
    // Both Enter keys do the same as a double click. When forgiving is disabled the handler
    // returns false and leaves the key alone.
    vstReceiv->OnKeyDown = [this](QKeyEvent *event) {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && actnEditPenaltyStop->isEnabled()) {
            actnEditPenaltyStop->trigger();
            return true;
        }
        return false;
    };
    // The clicked index is not used; the action works on FDebt, the debt selected last.
    connect(vstReceiv, &QAbstractItemView::doubleClicked, this, [this] {
        if (actnEditPenaltyStop->isEnabled())
            actnEditPenaltyStop->trigger();
    });

    lbReceivTitle = new QLabel(QStringLiteral("Výpočet penále"), this);
    lbReceivTitle->setObjectName(QStringLiteral("lbReceivTitle"));
    lbReceiv = new QLabel(this);
    lbReceiv->setObjectName(QStringLiteral("lbReceiv"));
    btnOriginalView = new QPushButton(QStringLiteral("Základné penále"), this);
    btnOriginalView->setObjectName(QStringLiteral("btnOriginalView"));
    // Hidden until BuildComputationTree finds a debt charged by its minimum.
    btnOriginalView->hide();
    vstPenalty = new TTreeList(this);
    vstPenalty->setObjectName(QStringLiteral("vstPenalty"));
    vstPenalty->SetHeaderShown(true);
    // The days and the rate as wide as they are, not amounts: the columns
    // whole on a screen of 1024 x 768.
    vstPenalty->SetFitColumns({5, 6});
    vstPenalty->SetOnGetText([this](const TNodeData &data, int column) -> QString {
        // Without a selected debt FDebt may still hold the previous one, so nothing may be read
        // from it.
        if (!FHasDebt)
            return {};
        if (data.Kind == nkDebtTotal) {
            // The total row uses three columns: its label under the due date, a second label under
            // the open amount and the sum under the penalty.
            if (column == ccDueDate)
                return QStringLiteral("Spolu:        ");
            if (column == ccOpenAmount)
                return ComputationTotalLabel(FDebt, ShowBasic);
            return column == ccPenalty ? ComputationTotalText(FDebt, TimeLine(), ShowBasic) : QString();
        }
        // The same row gives different figures for the penalty and for the minimum; ShownView
        // picks one from the debt and from ShowBasic.
        return ComputationRowText(TimeLine()[static_cast<size_t>(data.Index)], ShownView(FDebt, ShowBasic), column);
    });
    vstPenalty->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) {
        if (data.Kind == nkDebtTotal) {
            look.Bold = true;
            return;
        }
        const TPenalRow &row = TimeLine()[static_cast<size_t>(data.Index)];
        if ((column == ccDueDate || column == ccDebtAmount) && row.DebtKind != KNotDebt)
            look.Background = KNotPenalizable;
        if (column == ccOpenAmount && row.EventKind == KUnpaidRest)
            look.Background = PenaltyUnpaidColor;
        if (column == ccOpenAmount && row.EventKind == KOverpaidRest)
            look.Background = PenaltyPaidColor;
        // Read from the selected debt and not from the row, so the whole penalty column, payments
        // included, has one colour.
        if (column == ccPenalty && FDebt.IsPenaltyStop)
            look.TextColor = PenaltyForgivenColor;
        else if (column == ccPenalty && ShownView(FDebt, ShowBasic).Minimum)
            look.TextColor = KMinimumText;
    });
    btnClose = new QPushButton(QStringLiteral("Zavrieť"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *top = new QHBoxLayout;
    top->addWidget(lbOwner, 1);
    top->addWidget(btnEditPenaltyStop);
    auto *title = new QHBoxLayout;
    title->addWidget(lbReceivTitle);
    title->addWidget(lbReceiv, 1);
    title->addWidget(btnOriginalView);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(vstReceiv, 1);
    layout->addLayout(title);
    layout->addWidget(vstPenalty, 1);
    layout->addLayout(bottom);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(vstReceiv, &TTreeList::NodeChanged, this, [this] { DebtSelected(); });
    connect(actnEditPenaltyStop, &QAction::triggered, this, &TdlgPenaltyOwner::EditPenaltyStop);
    connect(actnPenalizable, &QAction::triggered, this, &TdlgPenaltyOwner::TogglePenalizable);
    // Pressed and released are used instead of clicked, so the basic penalty is shown while the
    // button is held down and the minimum returns when it is let go.
    connect(btnOriginalView, &QPushButton::pressed, this, [this] {
        ShowBasic = true;
        BuildComputationTree();
    });
    connect(btnOriginalView, &QPushButton::released, this, [this] {
        ShowBasic = false;
        BuildComputationTree();
    });
}

// OwnerName has to be set before the dialog is shown. DebtSelected is called directly, so the
// lower table and the actions are set up even if selecting the first row reports no change.
void TdlgPenaltyOwner::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    lbOwner->setText(QLatin1Char(' ') + OwnerName + QLatin1Char(' '));
    BuildDebtTree();
    vstReceiv->Select(vstReceiv->First());
    DebtSelected();
}

// Gives null for the total and the group rows and for an index outside the time line. The pointer
// leads into the time line and must not be kept over a recalculation, which is why DebtSelected
// copies the row.
const TPenalRow *TdlgPenaltyOwner::SelectedDebt() const
{
    const TNodeData *data = TreeSelectedData(vstReceiv);
    if (!data || data->Kind != nkDebt || data->Index < 0 || static_cast<size_t>(data->Index) >= TimeLine().size())
        return nullptr;
    return &TimeLine()[static_cast<size_t>(data->Index)];
}

QString TdlgPenaltyOwner::DebtText(const TNodeData &data, int column) const
{
    switch (data.Kind) {
    case nkDebtTotal: {
        // The totals come from the session and are not added up from the debts in the tree.
        const TOwnerPenalValues &v = FSession.ValuesOf(FOwnerId);
        if (column == 0)
            return QStringLiteral("Spolu:  ");
        if (column == 3)
            return OwnerDetailAmount(v.UnpaidTotal);
        // A penalty total of zero leaves the cell empty, while the unpaid total is shown even when
        // it is zero.
        return column == 4 && v.PenaltyTotal != 0 ? OwnerDetailAmount(v.PenaltyTotal) : QString();
    }
    case nkAdvanceDebts:
        return column == 0 ? QStringLiteral("Predpisy záloh") : QString();
    case nkReceivableDebts:
        return column == 0 ? QStringLiteral("Pohľadávky") : QString();
    case nkDebt: {
        const TPenalRow &row = TimeLine()[static_cast<size_t>(data.Index)];
        // What was paid is summed from the time line by debt id, so a debt of 120 with 50 paid
        // shows 70 as unpaid.
        const double paid = SumForId(row.DebtId, TimeLine());
        const QString missing = QStringLiteral("? ? ?    ");
        switch (column) {
        case 0:
            return FSession.Result().DebtCaption(row);
        case 1:
            // NullAmount stands for an amount that is not known. It must not enter the subtraction
            // in the unpaid column either, so both cells show question marks.
            return row.DebtAmount == NullAmount ? missing : OwnerDetailAmount(row.DebtAmount);
        case 2:
            return OwnerDetailAmount(paid);
        case 3:
            return row.DebtAmount == NullAmount ? missing : OwnerDetailAmount(row.DebtAmount - paid);
        default:
            return DebtPenaltyText(row, TimeLine());
        }
    }
    default:
        return {};
    }
}

void TdlgPenaltyOwner::BuildDebtTree()
{
    vstReceiv->BeginUpdate();
    vstReceiv->Clear();
    // The total is added first and so heads the tree.
    vstReceiv->AddChild(NoNode, {nkDebtTotal, 0, -1});
    for (uint8_t kind : {KAdvanceDebt, KReceivableDebt}) {
        TTreeNode group = NoNode;
        for (size_t i = 0; i < TimeLine().size(); ++i) {
            const TPenalRow &row = TimeLine()[i];
            // Payment rows have another DebtKind and drop out here, which leaves the rows of the
            // debts themselves.
            if (row.OwnerId != FOwnerId || row.DebtKind != kind)
                continue;
            // The heading is created with the first debt of its kind, so an owner without advances
            // gets no empty group.
            if (group == NoNode)
                group = vstReceiv->AddChild(NoNode, {kind == KAdvanceDebt ? nkAdvanceDebts : nkReceivableDebts, 0, -1});
            // The node keeps both the debt id and the index: the index finds the row quickly,
            // while the id still identifies the debt after a recalculation has moved the rows.
            vstReceiv->AddChild(group, {nkDebt, row.DebtId, static_cast<int32_t>(i)});
        }
    }
    vstReceiv->EndUpdate();
    vstReceiv->FullExpand();
}

void TdlgPenaltyOwner::DebtSelected()
{
    const TPenalRow *debt = SelectedDebt();
    FHasDebt = debt != nullptr;
    if (debt) {
        // A copy, so the debt stays readable while the trees are being rebuilt. The view goes back
        // to the charged one, so a basic view does not carry over to another debt.
        FDebt = *debt;
        ShowBasic = false;
        lbReceiv->setText(FSession.Result().DebtCaption(FDebt));
    }
    lbReceiv->setVisible(FHasDebt);
    BuildComputationTree();
    UpdateActions();
}

void TdlgPenaltyOwner::BuildComputationTree()
{
    // The headings depend on the method and on the view shown, so the columns are set again at
    // each rebuild. Without a debt, neutral settings are used and FDebt is left unread.
    const TComputationHeadings headings =
        FHasDebt ? ComputationHeadingsFor(FDebt, ShownView(FDebt, ShowBasic), PenalSettingsOf(DbSettings))
                 : ComputationHeadings(KMethodNone, KDaily);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    vstPenalty->SetColumns(
        {TTreeColumn{QStringLiteral("Dátum splatnosti"), 115}, TTreeColumn{QStringLiteral("Predpis"), 80, right},
         TTreeColumn{QStringLiteral("Úhrada"), 80, right}, TTreeColumn{QStringLiteral("Dátum úhrady"), 90},
         TTreeColumn{QStringLiteral("Omeškaná suma"), 150, right}, TTreeColumn{headings.Count, 50, right},
         TTreeColumn{QStringLiteral("    Úrok     %"), 50, right}, TTreeColumn{headings.PerPeriod, 100, right},
         TTreeColumn{QStringLiteral("Penále"), 80, right}});
    vstPenalty->BeginUpdate();
    vstPenalty->Clear();
    if (FHasDebt) {
        vstPenalty->AddChild(NoNode, {nkDebtTotal, FDebt.DebtId, -1});
        // Takes the debt row and all its payments in the order of the time line, which is also the
        // order in which the penalty was computed.
        for (size_t i = 0; i < TimeLine().size(); ++i)
            if (TimeLine()[i].DebtId == FDebt.DebtId)
                vstPenalty->AddChild(NoNode, {nkPenalty, FDebt.DebtId, static_cast<int32_t>(i)});
    }
    vstPenalty->EndUpdate();
    // When the penalty itself is charged, the basic view would show the same figures, so the
    // button is offered only for a debt that uses the minimum.
    btnOriginalView->setVisible(FHasDebt && FDebt.UseMinimum);
}

void TdlgPenaltyOwner::UpdateActions()
{
    // Only other receivables can be exempted from penalties here; for advances the action is
    // disabled and unchecked.
    const bool receivable = FHasDebt && !IsAdvanceDebtId(FDebt.DebtId);
    actnPenalizable->setEnabled(!IsLockedYear && receivable);
    // The check mark is the reverse of the flag: it is set when the debt is not penalized.
    actnPenalizable->setChecked(receivable && !FDebt.IsPenalizable);
    // A debt that is not penalized has nothing to forgive, so it has to be made penalizable first.
    actnEditPenaltyStop->setEnabled(!IsLockedYear && FHasDebt && FDebt.IsPenalizable);
}

void TdlgPenaltyOwner::EditPenaltyStop()
{
    if (!FHasDebt)
        return;
    try {
        FSession.TogglePenaltyStop(FDebt);
    } catch (const TDbError &error) {
        ShowDbError(error, QString(), this);
    }
    // Runs after an error as well, so the dialog shows what the session holds and not what the
    // user tried to set.
    RefreshAfterChange();
}

void TdlgPenaltyOwner::TogglePenalizable()
{
    if (!FHasDebt)
        return;
    try {
        FSession.TogglePenalizable(FDebt);
    } catch (const TDbError &error) {
        ShowDbError(error, QString(), this);
    }
    // The checkable action has already flipped its own mark when this slot runs. The refresh ends
    // in UpdateActions, which sets the mark from the debt again, also when the change failed.
    RefreshAfterChange();
}

void TdlgPenaltyOwner::RefreshAfterChange()
{
    // The id is taken before anything else, because rebuilding the tree may change the selection
    // and with it FDebt.
    const int32_t debtId = FHasDebt ? FDebt.DebtId : 0;
    // Called before the trees are built, so whatever the callback updates is already in place when
    // the rows are read.
    if (OnChanged)
        OnChanged();
    BuildDebtTree();
    // The debt is looked up by id since its index may have changed. If it is gone, the first row
    // is selected and the lower table is emptied.
    const TTreeNode node = vstReceiv->FindNode(nkDebt, debtId);
    vstReceiv->Select(node != NoNode ? node : vstReceiv->First());
    DebtSelected();
}
