#pragma once
// TdlgReceivablePayment "Pohľadávka": one service's amount of a statement
// receivable's breakdown. The caller sets ServiceName, Amount and IssueDate
// (the currency); after OK Amount holds what was typed (0 for an empty box,
// but a box left empty by a refused paste is refused on OK).

#include "db/Nulls.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class TClickLabel;
class TEditAlign;

class TdlgReceivablePayment : public QDialog {
    Q_OBJECT
public:
    explicit TdlgReceivablePayment(QWidget *parent = nullptr);

    QString ServiceName;
    double Amount = 0;
    TDateTime IssueDate = NullDate;

    QGroupBox *grpbxPayment;
    QLabel *lbPayment;
    TEditAlign *edPayment;
    TClickLabel *lbCurrency, *lbSecondCurrency;
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void RefreshCurrency();
    void OpenCalculator();
};
