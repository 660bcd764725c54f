#pragma once
// TdlgReceivablePayments "Členenie pohľadávky": the breakdown of a statement
// receivable by services, a tree of service groups with one amount per
// service and the total. The caller sets OwnerText, IssueDate, FromPeriod,
// ToDate, Services and Rows; after OK Amount holds the total (NullAmount
// when every row is zero) and Rows one row per listed service. Nothing is
// written to the database.

#include "receivables/receivables/ReceivableBreakdown.h"

#include <QDialog>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDatePicker;
class TTreeList;

class TdlgReceivablePayments : public QDialog {
    Q_OBJECT
public:
    explicit TdlgReceivablePayments(QWidget *parent = nullptr);

    QString OwnerText;
    TDateTime IssueDate = NullDate;
    TDateTime FromPeriod = NullDate;
    TDateTime ToDate = NullDate;
    double Amount = NullAmount;
    TServiceList Services;
    TBreakdownRows Rows;

    QGroupBox *grpbxStatement;
    QLabel *lbOwner, *lbPeriod;
    QLineEdit *edOwner;
    TDatePicker *dtFrom, *dtTo;
    TTreeList *vst;
    QAction *actnEditPayment;
    QToolButton *tbtnEditPayment;
    QPushButton *btnOK, *btnCancel;

    void actnEditPaymentExecute();
    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildTree();
    void UpdateActions();

    TServiceGroupList FGroups;
    std::vector<TBreakdownLine> FLines;
};
