#pragma once
// TdlgPaymentSplit: what the two payment-split dialogs share: the owner, the
// paid period and amount above, the tree of services with four amount
// columns (a total row, a row per service group, a row per split line), the
// all-services box and OK / Cancel below. TdlgAdvancePayment and
// TdlgStatementPayment fill it from their calculators.

#include "core/base/NodeData.h"
#include "core/ui/TreeModel.h"
#include "db/tables/Services.h"
#include "services/PaymentSplitLines.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDatePicker;
class TEditAlign;
class TTreeList;

class TdlgPaymentSplit : public QDialog {
    Q_OBJECT
public:
    // Inputs of the modal use.
    QString OwnerName;
    double Payment = 0;             // the entry's amount, in the currency of its date
    TServicePaymentList EntrySplit; // the entry's stored split
    // After OK the caller replaces its split by this one.
    TServicePaymentList Split;
    TServicePaymentList Remainders; // recomputed whenever the tree is built
    TServiceGroupList GroupList;    // read at creation

    QLineEdit *edOwner;
    QGroupBox *grpbxAdvancePlan;
    QWidget *pnlFromToPeriod;
    QLabel *lbFromPeriod;
    TDatePicker *dtFromPeriod;
    QCheckBox *chkbxToPeriod;
    TDatePicker *dtToPeriod;
    QLabel *lbPayment;
    TEditAlign *edPayment;
    QLabel *lbCurrency;
    TTreeList *vst;
    QCheckBox *chkbxPaymentToAllServices;
    QPushButton *btnOK, *btnCancel;

protected:
    // The four amount columns: caption and the tint of their line rows
    // (invalid: white).
    struct TAmountColumn {
        QString Caption;
        QColor Tint;
    };
    TdlgPaymentSplit(const QString &caption, const QString &allServicesCaption, TNodeKind totalKind, QWidget *parent);

    // The column's captions and tints; set once in the constructor.
    void SetAmountColumns(const std::array<TAmountColumn, 4> &columns);
    // Every service, in service-group and sequence order.
    virtual const TServiceList &Services() const = 0;
    // The lines behind amount column 0..3 (the tree's columns 1..4).
    virtual const TServicePaymentList &ColumnLines(int amountColumn) const = 0;
    // A remainder shown in red.
    virtual bool IsAlertRemainder(double remainder) const = 0;

    // Fills the controls of the period, the amount and the all-services box
    // (under Loading): the pickers' ranges in the year of fromPeriod.
    void ShowInputs(TDateTime entryDate, TDateTime fromPeriod, TDateTime toPeriod, bool hasRenewalFund,
                    bool allServices);
    // The paid period as the pickers hold it: the first day of the from-month
    // and the last day of the to-month, or NullDate while the box is unticked.
    TDateTime PickedFromPeriod() const;
    TDateTime PickedToPeriod() const;
    // The amount box: Payment, or "? ? ?" for NullAmount; always read-only.
    void ShowPayment(double amount);
    // Rebuilds the tree over the current lists (Remainders already computed),
    // fully expanded, the first row selected.
    void FillTree();

    bool Loading = false; // the controls are being filled: no recomputing

private:
    QString CellText(const TNodeData &data, int column) const;
    void CellLook(const TNodeData &data, int column, TCellLook &look) const;
    void CtrlEnter();

    TNodeKind FTotalKind;
    std::array<TAmountColumn, 4> FColumns;
};
