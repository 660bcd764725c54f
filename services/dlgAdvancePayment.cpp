/*
 * Runs the dialog that splits one advance payment over the services for a chosen period. FormShow
 * fills the pickers from Calc once; after that a change of the months or of the all-services box
 * goes through Recalculate, which copies the period into Calc, loads the balances, splits the
 * payment and has BuildTree work out the remainders. Loading and the signal blockers keep dates
 * set by the code from starting that chain again.
 */
#include "services/dlgAdvancePayment.h"

#include "core/base/FlagScope.h"
#include "core/base/Money.h"
#include "core/rules/DocNumbering.h"
#include "core/ui/DatePicker.h"
#include "core/ui/MessageBox.h"
#include "core/ui/WidgetMessages.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace {
const QColor KLightGreen(226, 244, 226);
const QColor KLightRed(250, 228, 228);
const QColor KLightBlue(226, 236, 250);
} // namespace

TdlgAdvancePayment::TdlgAdvancePayment(QWidget *parent)
    : TdlgPaymentSplit(QStringLiteral("Členenie zálohy od vlastníka"),
                       QStringLiteral("Členiť zálohu do všetkých služieb"), nkTotal, parent)
{
    setObjectName(QStringLiteral("dlgAdvancePayment"));
    SetAmountColumns({TAmountColumn{QStringLiteral("Saldokonto"), KLightGreen},
                      TAmountColumn{QStringLiteral("Predpis"), KLightRed}, TAmountColumn{QStringLiteral("Platba"), {}},
                      TAmountColumn{QStringLiteral("Zostatok"), KLightBlue}});
    connect(dtFromPeriod, &QDateEdit::dateChanged, this, &TdlgAdvancePayment::dtPeriodChange);
    connect(dtToPeriod, &QDateEdit::dateChanged, this, &TdlgAdvancePayment::dtPeriodChange);
    connect(chkbxToPeriod, &QCheckBox::clicked, this, &TdlgAdvancePayment::chkbxToPeriodClick);
    connect(chkbxPaymentToAllServices, &QCheckBox::clicked, this, &TdlgAdvancePayment::chkbxPaymentToAllServicesClick);
    connect(btnOK, &QPushButton::clicked, this, &TdlgAdvancePayment::btnOKClick);
}

const TServiceList &TdlgAdvancePayment::Services() const
{
    static const TServiceList noServices;
    return Calc.ServiceList ? *Calc.ServiceList : noServices;
}

const TServicePaymentList &TdlgAdvancePayment::ColumnLines(int amountColumn) const
{
    // The numbers follow the order given to SetAmountColumns in the constructor; changing one
    // without the other would put amounts under the wrong caption.
    switch (amountColumn) {
    case 0:
        return FBalances;
    case 1:
        return FPeriodDues;
    case 2:
        return Split;
    default:
        return Remainders;
    }
}

bool TdlgAdvancePayment::IsAlertRemainder(double remainder) const
{
    return IsNegativeAmount(remainder); // still owed
}

void TdlgAdvancePayment::showEvent(QShowEvent *event)
{
    // The inputs are loaded on the first show and not again, so hiding and reshowing the dialog
    // keeps the chosen period.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
    TdlgPaymentSplit::showEvent(event);
}

void TdlgAdvancePayment::FormShow()
{
    {
        // The scope ends before the Recalculate below, which returns at once while Loading is set.
        const TFlagScope loading(Loading);
        ShowInputs(Calc.EntryDate, Calc.FromPeriod, Calc.ToPeriod, Calc.HasRenewalFund, Calc.PaymentToAllServices);
        if (!chkbxToPeriod->isChecked()) {
            const QSignalBlocker block(dtToPeriod);
            dtToPeriod->SetDate(DefaultToMonth());
        }
        UpdateToPeriod();
    }
    // A new entry is always split anew; a stored one shows its stored split.
    Recalculate(Calc.DocumentId == -1);
    dtFromPeriod->setFocus();
}

TDateTime TdlgAdvancePayment::DefaultToMonth() const
{
    const TDateTime from = PickedFromPeriod();
    // From May this gives 28 June; from December it stays at 28 December. Day 28 exists in every
    // month.
    return EncodeDate(YearOf(from), std::min(MonthOf(from) + 1, 12), 28);
}

void TdlgAdvancePayment::UpdateToPeriod()
{
    const TDateTime from = PickedFromPeriod();
    const QSignalBlocker block(dtToPeriod);
    dtToPeriod->SetFormat(QStringLiteral("'až' MM / '%1'").arg(YearOf(from)));
    const auto sameMonth = [&](TDateTime date) {
        return YearOf(date) == YearOf(from) && MonthOf(date) == MonthOf(from);
    };
    const TDateTime to = dtToPeriod->Date();
    // Moving the from-month to July with the to-month at May resets the to-month to 28 August.
    if (YearOf(to) > YearOf(from) || to < from || sameMonth(to))
        dtToPeriod->SetDate(DefaultToMonth());
    // After the reset the months can still be equal for December, which has no later month in the
    // year; the period then shrinks to that one month.
    if (sameMonth(dtToPeriod->Date())) {
        chkbxToPeriod->setChecked(false);
        dtToPeriod->setVisible(false);
    }
    chkbxToPeriod->setEnabled(MonthOf(from) < 12);
}

void TdlgAdvancePayment::Recalculate(bool distribute)
{
    if (Loading)
        return;
    Calc.FromPeriod = PickedFromPeriod();
    Calc.ToPeriod = PickedToPeriod();
    if (Calc.LoadBalances(nullptr)) {
        if (distribute) {
            Calc.DistributePayment(Split, Payment);
        } else {
            // The stored amounts go on top of the zero lines, so a service without a stored amount
            // keeps its row.
            Split = Calc.ZeroSplit();
            AddServiceAmounts(EntrySplit, Split, 1);
        }
        ShowPayment(Payment);
    } else {
        ShowPayment(NullAmount);
    }
    FBalances = Calc.EntryBalances();
    FPeriodDues = Calc.EntryPeriodDues();
    BuildTree();
}

void TdlgAdvancePayment::BuildTree()
{
    // A balance of 10, dues of -50 and a payment of 30 leave -10, which counts as still owed.
    Remainders = FBalances;
    AddServiceAmounts(FPeriodDues, Remainders, 1);
    AddServiceAmounts(Split, Remainders, 1);
    FillTree();
}

void TdlgAdvancePayment::dtPeriodChange()
{
    if (Loading)
        return;
    // The to-month is corrected first because Recalculate reads both pickers.
    UpdateToPeriod();
    Recalculate(true);
}

void TdlgAdvancePayment::chkbxToPeriodClick(bool ticked)
{
    dtToPeriod->setVisible(ticked);
    if (ticked) {
        {
            const QSignalBlocker block(dtToPeriod);
            dtToPeriod->SetDate(DefaultToMonth());
        }
        UpdateToPeriod();
        // UpdateToPeriod may have hidden the picker again.
        if (dtToPeriod->isVisible() && dtToPeriod->isEnabled())
            dtToPeriod->setFocus();
    }
    Recalculate(true);
}

void TdlgAdvancePayment::chkbxPaymentToAllServicesClick(bool ticked)
{
    Calc.PaymentToAllServices = ticked;
    Recalculate(true);
}

void TdlgAdvancePayment::btnOKClick()
{
    if (const TCheckResult refusal = Calc.CheckAccept(Payment)) {
        // The focus goes to the from-month even when the payment is refused, as the amount box is
        // read-only; the dialog stays open.
        dtFromPeriod->setFocus();
        const QLabel *label = refusal->Field == TFieldRef(KPaymentField) ? lbPayment : lbFromPeriod;
        ShowWriteRefused(InvalidValueMessageForLabel(label, refusal->Reason), this);
        return;
    }
    Calc.FromPeriod = PickedFromPeriod();
    Calc.ToPeriod = PickedToPeriod();
    accept();
}
