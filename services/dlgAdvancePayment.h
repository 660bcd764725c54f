#pragma once
// TdlgAdvancePayment "Členenie zálohy od vlastníka": the split of one
// advance payment of an owner among the services, shown for one entry; the
// user may change the paid period and the all-services choice before
// accepting. The caller sets the calculator's inputs (Calc) and OwnerName,
// Payment and EntrySplit, and after OK reads Calc.PaymentToAllServices,
// Calc.FromPeriod, Calc.ToPeriod and Split. Nothing is written to the
// database.

#include "services/AdvancePaymentSplit.h"
#include "services/dlgPaymentSplit.h"

class TdlgAdvancePayment : public TdlgPaymentSplit {
    Q_OBJECT
public:
    explicit TdlgAdvancePayment(QWidget *parent = nullptr);

    TAdvancePaymentSplit Calc;

    // Loads the balances for the period of the pickers and shows them: with
    // distribute the payment is split anew, else the entry's stored split
    // is shown. A period without plans shows the amount as missing and
    // keeps the split as it was.
    void Recalculate(bool distribute);
    // After a change of the from-month: the to-month's fixed year, its
    // reset into the months after the from-month, and the to-month box
    // (disabled for December).
    void UpdateToPeriod();
    // Rebuilds the tree with fresh remainders.
    void BuildTree();

protected:
    void showEvent(QShowEvent *event) override;
    const TServiceList &Services() const override;
    const TServicePaymentList &ColumnLines(int amountColumn) const override;
    bool IsAlertRemainder(double remainder) const override;

private:
    void FormShow();
    void dtPeriodChange();
    void chkbxToPeriodClick(bool ticked);
    void chkbxPaymentToAllServicesClick(bool ticked);
    void btnOKClick();
    // The 28th of the month after the from-month, December at most.
    TDateTime DefaultToMonth() const;

    TServicePaymentList FBalances;   // "Saldokonto", in the currency of the entry
    TServicePaymentList FPeriodDues; // "Predpis"
    bool FShown = false;
};
