/*
 * Shows how one entry's payment divides among the services, beside the statement's amounts and
 * those already paid. The first show fills the inputs and runs Recalculate, which loads the
 * outstanding amounts, sets Split by a new distribution or from the stored split, and ends in
 * BuildTree. Clicking the all-services box takes the same path with a new distribution.
 */
#include "services/dlgStatementPayment.h"

#include "core/base/FlagScope.h"
#include "core/base/Money.h"
#include "core/rules/DocNumbering.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"

#include <QCheckBox>
#include <QPushButton>

namespace {
const QColor KStatementLightGreen(226, 244, 226);
const QColor KStatementLightRed(250, 228, 228);
const QColor KLightYellow(252, 248, 214);
const QColor KStatementLightBlue(226, 236, 250);
} // namespace

TdlgStatementPayment::TdlgStatementPayment(QWidget *parent)
    : TdlgPaymentSplit(QStringLiteral("Členenie pohľadávky z Vyúčtovania"),
                       QStringLiteral("Členiť úhradu do všetkých služieb"), nkStatementTotal, parent)
{
    setObjectName(QStringLiteral("dlgStatementPayment"));
    // clicked comes from the user alone, so ShowInputs can set the box without starting a
    // distribution.
    connect(chkbxPaymentToAllServices, &QCheckBox::clicked, this, [this](bool ticked) {
        Calc.PaymentToAllServices = ticked;
        Recalculate(true);
    });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

const TServiceList &TdlgStatementPayment::Services() const
{
    // Static, because the method returns a reference that must outlive the call.
    static const TServiceList noServices;
    return Calc.ServiceList ? *Calc.ServiceList : noServices;
}

const TServicePaymentList &TdlgStatementPayment::ColumnLines(int amountColumn) const
{
    switch (amountColumn) {
    case 0:
        return Calc.StatementAmounts;
    case 1:
        return Calc.PaidAmounts;
    case 2:
        return Split;
    default:
        return Remainders;
    }
}

bool TdlgStatementPayment::IsAlertRemainder(double remainder) const
{
    return IsPositiveAmount(remainder); // still owed
}

void TdlgStatementPayment::showEvent(QShowEvent *event)
{
    if (!FShown) {
        FShown = true;
        FormShow();
    }
    TdlgPaymentSplit::showEvent(event);
}

// The columns are set here because the first tint depends on Payment, which the caller sets after
// construction.
void TdlgStatementPayment::FormShow()
{
    // A payout shows the statement's amounts as credits (green), a payment as dues (red).
    SetAmountColumns({TAmountColumn{QStringLiteral("Vyúčtovanie"),
                                    IsNegativeAmount(Payment) ? KStatementLightGreen : KStatementLightRed},
                      TAmountColumn{QStringLiteral("Uhradené"), KLightYellow},
                      TAmountColumn{QStringLiteral("Platba"), {}},
                      TAmountColumn{QStringLiteral("Zostatok"), KStatementLightBlue}});
    {
        // The block ends Loading before Recalculate, which would otherwise return at once.
        const TFlagScope loading(Loading);
        ShowInputs(Calc.EntryDate, Calc.FromPeriod, Calc.ToPeriod, Calc.HasRenewalFund, Calc.PaymentToAllServices);
        SetDatePickerReadOnly(dtFromPeriod, true);
        SetDatePickerReadOnly(dtToPeriod, true);
        pnlFromToPeriod->setEnabled(false);
    }
    // Document id -1 distributes the payment anew; other ids show EntrySplit.
    Recalculate(Calc.DocumentId == -1);
    btnOK->setFocus();
}

void TdlgStatementPayment::Recalculate(bool distribute)
{
    if (Loading)
        return;
    Calc.LoadBalances(Outstanding, true);
    if (distribute) {
        Calc.DistributePayment(Outstanding, Split, Payment);
    } else {
        Split = Calc.ZeroSplit(Outstanding);
        AddServiceAmounts(EntrySplit, Split, 1);
    }
    ShowPayment(Payment);
    BuildTree();
}

void TdlgStatementPayment::BuildTree()
{
    // With 50 outstanding and 30 in Split, 20 remains and is shown as an alert.
    Remainders = Outstanding;
    AddServiceAmounts(Split, Remainders, -1);
    FillTree();
}
