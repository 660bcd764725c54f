#pragma once
// TdlgStatementPayment "Členenie pohľadávky z Vyúčtovania": the split of a
// payment of a statement receivable among the services, shown for one
// entry; the paid period is shown only, the all-services choice may be
// changed. The caller sets the calculator's inputs (Calc) and OwnerName,
// Payment and EntrySplit, and after OK reads Calc.PaymentToAllServices and
// Split. Nothing is written to the database.

#include "services/StatementPaymentSplit.h"
#include "services/dlgPaymentSplit.h"

class TdlgStatementPayment : public TdlgPaymentSplit {
    Q_OBJECT
public:
    explicit TdlgStatementPayment(QWidget *parent = nullptr);

    TStatementPaymentSplit Calc;
    TServicePaymentList Outstanding; // the receivable's amounts less what other entries paid

    // Loads the outstanding amounts and shows them: with distribute the
    // payment is split anew, else the entry's stored split is shown.
    void Recalculate(bool distribute);
    // Rebuilds the tree with fresh remainders.
    void BuildTree();

protected:
    void showEvent(QShowEvent *event) override;
    const TServiceList &Services() const override;
    const TServicePaymentList &ColumnLines(int amountColumn) const override;
    bool IsAlertRemainder(double remainder) const override;

private:
    void FormShow();

    bool FShown = false;
};
