/*
 * Shows a receivable's breakdown as a tree of service groups with their services and a total, and
 * lets the user edit one service's amount at a time. Rows holds the amounts; FLines is the display
 * form made from them, and a tree node carries only its position in FLines. The caller sets the
 * public fields before exec(), and showEvent completes Rows and builds the tree. An edit goes into
 * Rows, after which FLines is made anew and the tree repainted. OK sums Rows into Amount.
 */
#include "receivables/receivables/ReceivablePaymentsDlg.h"

#include "core/state/DbSettings.h"
#include "core/ui/Colors.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/TreeEditAction.h"
#include "core/ui/TreeList.h"
#include "receivables/receivables/ReceivablePaymentDlg.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TdlgReceivablePayments::TdlgReceivablePayments(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgReceivablePayments"));
    setWindowTitle(QStringLiteral("Členenie pohľadávky"));
    GetServiceGroups(&FGroups);

    grpbxStatement = new QGroupBox(QStringLiteral("Vyúčtovanie"));
    grpbxStatement->setObjectName(QStringLiteral("grpbxStatement"));
    auto *grid = new QGridLayout(grpbxStatement);
    lbOwner = new QLabel(QStringLiteral("Vlastník"));
    lbOwner->setObjectName(QStringLiteral("lbOwner"));
    edOwner = new QLineEdit;
    edOwner->setObjectName(QStringLiteral("edOwner"));
    SetEditReadOnly(edOwner, true);
    lbPeriod = new QLabel(QStringLiteral("Za obdobie"));
    lbPeriod->setObjectName(QStringLiteral("lbPeriod"));
    dtFrom = new TDatePicker(QStringLiteral("MM / yyyy"));
    dtFrom->setObjectName(QStringLiteral("dtFrom"));
    dtTo = new TDatePicker(QStringLiteral("'až' MM / yyyy"));
    dtTo->setObjectName(QStringLiteral("dtTo"));
    for (TDatePicker *picker : {dtFrom, dtTo}) {
        SetDatePickerReadOnly(picker, true);
        picker->setEnabled(false);
    }
    grid->addWidget(lbOwner, 0, 0);
    grid->addWidget(edOwner, 0, 1, 1, 3);
    grid->addWidget(lbPeriod, 1, 0);
    grid->addWidget(dtFrom, 1, 1);
    grid->addWidget(dtTo, 1, 2);
    grid->setColumnStretch(3, 1);

    actnEditPayment = new QAction(QStringLiteral("Upraviť pohľadávku"), this);
    actnEditPayment->setObjectName(QStringLiteral("actnEditPayment"));
    actnEditPayment->setShortcut(QKeySequence(Qt::Key_Return));
    // With this context Return works only while a widget holding the action has the focus, here
    // the tree or the tool button. Return on a line therefore edits it, and Ctrl+Enter is left for
    // OK.
    actnEditPayment->setShortcutContext(Qt::WidgetShortcut);
    tbtnEditPayment = new QToolButton;
    tbtnEditPayment->setObjectName(QStringLiteral("tbtnEditPayment"));
    tbtnEditPayment->setDefaultAction(actnEditPayment);
    tbtnEditPayment->setToolButtonStyle(Qt::ToolButtonTextOnly);

    vst = new TTreeList;
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({TTreeColumn{QString(), 230},
                     TTreeColumn{QStringLiteral("Pohľadávka"), 110, Qt::AlignRight | Qt::AlignVCenter}});
    vst->SetCutFillColumn(0); // the names in the width left, a longer one cut with "…"
    vst->SetHeaderShown(false);
    vst->SetKeepExpandedKinds({nkServiceGroup});
    vst->setMinimumSize(360, 260);
    // Cells read FLines at paint time instead of storing text in the nodes, so a new FLines and a
    // repaint are enough to show changed amounts.
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        const TBreakdownLine &line = FLines[data.Index];
        return column == 0 ? line.Name : line.Amount;
    });
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) {
        const TBreakdownLine &line = FLines[data.Index];
        if (line.Kind == TBreakdownLine::TKind::Group) {
            look.Background = GroupRowColor;
            look.TextColor = GroupRowTextColor;
            look.Bold = true;
        } else if (line.Kind == TBreakdownLine::TKind::Total) {
            // The callback runs per cell: the grey background is for the name cell alone, the line
            // below for both columns.
            if (column == 0)
                look.Background = QColor(240, 240, 240);
            look.LineBelow = true;
            look.LineColor = QColor(192, 192, 192);
        }
    });
    vst->setContextMenuPolicy(Qt::ActionsContextMenu);
    vst->addAction(actnEditPayment);
    EditRowsWith(vst, actnEditPayment);
    connect(vst, &TTreeList::NodeChanged, this, [this] { UpdateActions(); });
    connect(actnEditPayment, &QAction::triggered, this, &TdlgReceivablePayments::actnEditPaymentExecute);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxStatement);
    layout->addWidget(tbtnEditPayment);
    layout->addWidget(vst, 1);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgReceivablePayments::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgReceivablePayments::showEvent(QShowEvent *event)
{
    edOwner->setText(OwnerText);
    dtFrom->SetDate(FromPeriod);
    dtTo->setVisible(ToDate != NullDate);
    dtTo->SetDate(ToDate);
    // The year goes into the format as fixed text taken from FromPeriod: a period starting in 2008
    // and ending in month 12 reads "až 12 / 2008", whatever year ToDate itself carries.
    dtTo->SetFormat(QStringLiteral("'až' MM / ") + QString::number(YearOf(FromPeriod)));
    // Must come before BuildTree, which makes its lines from Rows; the rows set by the caller go
    // in and the full set for Services replaces them.
    Rows = BuildBreakdownRows(Services, Rows, DbSettings.IsFirstYear);
    BuildTree();
    vst->Select(vst->First());
    vst->setFocus();
    QDialog::showEvent(event);
}

void TdlgReceivablePayments::BuildTree()
{
    FLines = BreakdownLines(Rows, Services, FGroups);
    vst->BeginUpdate();
    vst->Clear();
    // Remembers the last group added, so a group's line must precede its services in FLines. For
    // the lines total, group, service, service the nodes get indexes 0 to 3, and the last two hang
    // under the node of index 1. A service ahead of any group would land at the top level.
    TTreeNode group = NoNode;
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        const TBreakdownLine &line = FLines[i];
        const int index = static_cast<int>(i);
        switch (line.Kind) {
        case TBreakdownLine::TKind::Total:
            vst->AddChild(NoNode, {nkTotal, -1, index});
            break;
        case TBreakdownLine::TKind::Group:
            group = vst->AddChild(NoNode, {nkServiceGroup, line.Id, index});
            break;
        case TBreakdownLine::TKind::Service:
            vst->AddChild(group, {nkReceivablePayment, line.Id, index});
            break;
        }
    }
    vst->EndUpdate();
    vst->FullExpand();
    UpdateActions();
}

void TdlgReceivablePayments::UpdateActions()
{
    const TTreeNode node = vst->Selected();
    actnEditPayment->setEnabled(node != NoNode && vst->Data(node).Kind == nkReceivablePayment);
}

void TdlgReceivablePayments::actnEditPaymentExecute()
{
    const TTreeNode node = vst->Selected();
    if (node == NoNode || vst->Data(node).Kind != nkReceivablePayment)
        return;
    const TNodeData data = vst->Data(node);
    // Two different indexes: the node's leads to the line in FLines, the line's to the record in
    // Rows. The reference is used again after exec(), so Rows must not be rebuilt while the dialog
    // is open.
    TServicePaymentRec &row = Rows[FLines[data.Index].Index];
    TdlgReceivablePayment dialog(this);
    dialog.ServiceName = FLines[data.Index].Name;
    dialog.Amount = row.Payment;
    dialog.IssueDate = IssueDate;
    if (dialog.exec() != QDialog::Accepted)
        return;
    row.Payment = dialog.Amount;
    // The nodes are kept, with their old indexes, so this relies on BreakdownLines giving the same
    // lines in the same order when only an amount changes. If lines could appear or vanish,
    // BuildTree would be needed, at the cost of the selection.
    FLines = BreakdownLines(Rows, Services, FGroups);
    vst->Repaint();
}

void TdlgReceivablePayments::btnOKClick()
{
    // Only Amount waits for OK; Rows has taken each accepted edit at once and keeps it after
    // Cancel too.
    Amount = BreakdownTotal(Rows);
    accept();
}
