/*
 * Lays out the common payment split dialog: the payment box with its period, a tree of services by
 * group with four amount columns, and the buttons. A derived dialog sets the columns, calls
 * ShowInputs, fills Split and Remainders and then calls FillTree. The tree nodes hold just a kind,
 * an id and an index; texts and colours are fetched when the tree asks for them, through the
 * virtual ColumnLines, Services and IsAlertRemainder, so the amounts are not copied into the tree.
 */
#include "services/dlgPaymentSplit.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/ServiceLookups.h"
#include "core/ui/Colors.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/EditAlign.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/TreeList.h"
#include "services/ServiceTree.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

const QColor KTotalLine = ColorFromBgr(0xC0C0C0); // silver

QString AmountText(double amount)
{
    return FormatAmountN(2, amount) + QLatin1Char(' ');
}

} // namespace

TdlgPaymentSplit::TdlgPaymentSplit(const QString &caption, const QString &allServicesCaption, TNodeKind totalKind,
                                   QWidget *parent)
    : QDialog(parent), FTotalKind(totalKind)
{
    setWindowTitle(caption);
    // The groups are read once here; group nodes later keep an index into this list, so it must
    // not change while the tree is filled.
    GetServiceGroups(&GroupList);

    edOwner = new QLineEdit(this);
    edOwner->setObjectName(QStringLiteral("edOwner"));
    SetEditReadOnly(edOwner, true);

    grpbxAdvancePlan = new QGroupBox(QStringLiteral("Platba"), this);
    grpbxAdvancePlan->setObjectName(QStringLiteral("grpbxAdvancePlan"));
    pnlFromToPeriod = new QWidget(grpbxAdvancePlan);
    pnlFromToPeriod->setObjectName(QStringLiteral("pnlFromToPeriod"));
    lbFromPeriod = new QLabel(QStringLiteral("Za obdobie"), pnlFromToPeriod);
    lbFromPeriod->setObjectName(QStringLiteral("lbFromPeriod"));
    dtFromPeriod = new TDatePicker(QStringLiteral("MM / yyyy"), pnlFromToPeriod);
    dtFromPeriod->setObjectName(QStringLiteral("dtFromPeriod"));
    lbFromPeriod->setBuddy(dtFromPeriod);
    chkbxToPeriod = new QCheckBox(pnlFromToPeriod);
    chkbxToPeriod->setObjectName(QStringLiteral("chkbxToPeriod"));
    dtToPeriod = new TDatePicker(QStringLiteral("'až' MM / yyyy"), pnlFromToPeriod);
    dtToPeriod->setObjectName(QStringLiteral("dtToPeriod"));
    dtToPeriod->setVisible(false);
    auto *period = new QHBoxLayout(pnlFromToPeriod);
    period->setContentsMargins(0, 0, 0, 0);
    period->addWidget(lbFromPeriod);
    period->addWidget(dtFromPeriod);
    period->addSpacing(8);
    period->addWidget(chkbxToPeriod);
    period->addWidget(dtToPeriod);
    // The to-month keeps its place while it is hidden.
    QSizePolicy keepPlace = dtToPeriod->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    dtToPeriod->setSizePolicy(keepPlace);

    lbPayment = new QLabel(QStringLiteral("Suma"), grpbxAdvancePlan);
    lbPayment->setObjectName(QStringLiteral("lbPayment"));
    edPayment = new TEditAlign(grpbxAdvancePlan, eaRight);
    edPayment->setObjectName(QStringLiteral("edPayment"));
    edPayment->setFixedWidth(110);
    lbPayment->setBuddy(edPayment);
    lbCurrency = new QLabel(grpbxAdvancePlan);
    lbCurrency->setObjectName(QStringLiteral("lbCurrency"));
    lbCurrency->setMinimumWidth(20);
    auto *plan = new QHBoxLayout(grpbxAdvancePlan);
    plan->addWidget(pnlFromToPeriod);
    plan->addStretch(1);
    plan->addWidget(lbPayment);
    plan->addWidget(edPayment);
    plan->addWidget(lbCurrency);

    vst = new TTreeList(this);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetHeaderShown(true);
    vst->SetReadOnly(true);
    vst->SetKeepExpandedKinds({nkServiceGroup});
    vst->SetOnGetText([this](const TNodeData &data, int column) { return CellText(data, column); });
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) { CellLook(data, column, look); });

    chkbxPaymentToAllServices = new QCheckBox(allServicesCaption, this);
    chkbxPaymentToAllServices->setObjectName(QStringLiteral("chkbxPaymentToAllServices"));
    QHBoxLayout *bottom = OkCancelRow(&btnOK, &btnCancel);
    bottom->insertWidget(0, chkbxPaymentToAllServices);
    // Cancel closes the dialog here, while OK is left for the derived dialog to connect, since
    // that one checks the payment before accepting.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(edOwner);
    layout->addWidget(grpbxAdvancePlan);
    layout->addWidget(vst, 1);
    layout->addLayout(bottom);
    resize(640, 420);

    // Ctrl+Enter anywhere in the dialog presses OK.
    for (QKeySequence keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &TdlgPaymentSplit::CtrlEnter);
}

void TdlgPaymentSplit::SetAmountColumns(const std::array<TAmountColumn, 4> &columns)
{
    FColumns = columns;
    // The first tree column has the names, so tree column n shows amount column n - 1.
    std::vector<TTreeColumn> tree{TTreeColumn{QString(), 210}};
    for (const TAmountColumn &column : columns)
        tree.push_back(TTreeColumn{column.Caption, 100, Qt::AlignRight | Qt::AlignVCenter});
    vst->SetColumns(std::move(tree));
    // The services' names take the width the amounts leave, a longer one
    // ending with "…".
    vst->SetCutFillColumn(0);
}

void TdlgPaymentSplit::ShowInputs(TDateTime entryDate, TDateTime fromPeriod, TDateTime toPeriod, bool hasRenewalFund,
                                  bool allServices)
{
    // The pickers are held to one year: that of the from-period or, when it is null, of the entry
    // date.
    const int year = YearOf(fromPeriod != NullDate ? fromPeriod : entryDate);
    // The limits are set before the dates below, so that a new date is not measured against the
    // old year's range. The to-month's limits fall on day 28, matching the day that is put into
    // its picker.
    dtFromPeriod->SetMinDate(EncodeDate(year, 1, 1));
    dtFromPeriod->SetMaxDate(EncodeDate(year, 12, 1));
    dtToPeriod->SetMinDate(EncodeDate(year, 1, 28));
    dtToPeriod->SetMaxDate(EncodeDate(year, 12, 28));
    edOwner->setText(OwnerName);
    // The box is hidden without a renewal fund but still takes the value, so reading it gives the
    // caller's choice.
    chkbxPaymentToAllServices->setVisible(hasRenewalFund);
    chkbxPaymentToAllServices->setChecked(allServices);
    ShowPayment(Payment);
    lbCurrency->setText(CurrencySymbolForDate(entryDate));
    dtFromPeriod->SetDate(fromPeriod);
    const bool toMonth = toPeriod > NullDate;
    chkbxToPeriod->setChecked(toMonth);
    dtToPeriod->setVisible(toMonth);
    if (toMonth)
        dtToPeriod->SetDate(Day28OfMonth(toPeriod));
}

TDateTime TdlgPaymentSplit::PickedFromPeriod() const
{
    return StartOfMonth(dtFromPeriod->Date());
}

TDateTime TdlgPaymentSplit::PickedToPeriod() const
{
    // The picker's 28 June becomes 30 June; with the box unticked the null date says that there is
    // no end month.
    return chkbxToPeriod->isChecked() ? EndOfMonth(dtToPeriod->Date()) : NullDate;
}

void TdlgPaymentSplit::ShowPayment(double amount)
{
    SetAmountEdit(edPayment, amount);
    SetEditReadOnly(edPayment, true);
    edPayment->setCursor(Qt::ArrowCursor);
}

void TdlgPaymentSplit::FillTree()
{
    vst->BeginUpdate();
    vst->Clear();
    vst->AddChild(NoNode, TNodeData{FTotalKind, -1, 0});
    for (std::size_t g = 0; g < GroupList.size(); ++g) {
        const int32_t groupId = GroupList[g].ServiceGroupId;
        TTreeNode groupNode = NoNode;
        for (std::size_t i = 0; i < Split.size(); ++i) {
            // The record is fresh for each line, so that a failed lookup cannot keep the previous
            // service's group.
            TServiceRec service;
            FindServiceById(Split[i].ServiceId, Services(), service);
            if (service.ServiceGroupId != groupId)
                continue;
            // The group row is made with its first line, so groups without a line do not appear.
            // As i runs in the order of Split, services keep that order within their group.
            if (groupNode == NoNode)
                groupNode = vst->AddChild(NoNode, TNodeData{nkServiceGroup, groupId, static_cast<int32_t>(g)});
            vst->AddChild(groupNode, TNodeData{nkPaymentLine, Split[i].ServiceId, static_cast<int32_t>(i)});
        }
    }
    vst->EndUpdate();
    vst->FullExpand();
    TreeSelectFirst(vst);
}

QString TdlgPaymentSplit::CellText(const TNodeData &data, int column) const
{
    if (data.Kind == nkServiceGroup)
        return column == 0 ? GroupList[data.Index].Name : QString();
    if (data.Kind == nkPaymentLine) {
        // Amounts are found by service id and not by the node's index, because the column lists
        // can differ from Split in order and length.
        if (column > 0)
            return AmountText(AmountOfService(ColumnLines(column - 1), data.Id));
        TServiceRec service;
        FindServiceById(data.Id, Services(), service);
        return service.Name;
    }
    // The remaining kind is the total. It sums the whole column list, including amounts of
    // services that have no row.
    return column == 0 ? QStringLiteral("Spolu:  ") : AmountText(SumAmounts(ColumnLines(column - 1)));
}

void TdlgPaymentSplit::CellLook(const TNodeData &data, int column, TCellLook &look) const
{
    if (data.Kind == nkServiceGroup) {
        GroupRowLook(look);
        return;
    }
    const bool total = data.Kind != nkPaymentLine;
    const QColor tint = column > 0 ? FColumns[column - 1].Tint : QColor();
    // A column without a tint leaves the background of its lines alone; its total cell gets a
    // slightly darkened white, so that the total row still stands out across all columns.
    if (tint.isValid())
        look.Background = total ? tint.darker(110) : tint;
    else if (total)
        look.Background = QColor(Qt::white).darker(104);
    if (total) {
        look.Bold = true;
        look.LineBelow = true;
        look.LineColor = KTotalLine;
    }
    // Column 4 is fixed as the remainder, so the derived dialog must give Remainders as its fourth
    // amount column.
    if (column == 4) {
        const double remainder = total ? SumAmounts(Remainders) : AmountOfService(Remainders, data.Id);
        if (IsAlertRemainder(remainder))
            look.TextColor = AlertColor;
    }
}

void TdlgPaymentSplit::CtrlEnter()
{
    if (!btnOK->isEnabled())
        return;
    // The focus moves first, so a field being edited loses it before the handler of OK reads the
    // pickers.
    btnOK->setFocus();
    btnOK->click();
}
