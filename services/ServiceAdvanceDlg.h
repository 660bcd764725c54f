#pragma once
// TdlgServiceAdvance "Záloha za službu": one service line of an advance
// plan. An individually priced line (criterion 2) takes its unit price; a
// consumption-based line (criterion 4) its monthly amount, yearly amount or
// monthly payment, the others following so that price × amount = payment.
// In 2008 and 2009 price and payment are also shown in the other currency,
// and a click there opens the calculator over an editable edit. After OK
// Line holds the values; Cancel leaves it as it was.

#include "db/tables/AdvancePlans.h"
#include "services/ServiceAdvanceRules.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TClickLabel;
class TEditAlign;

class TdlgServiceAdvance : public QDialog {
    Q_OBJECT
public:
    TdlgServiceAdvance(const TServiceAdvanceRec &line, TDateTime date, const QString &serviceName,
                       bool isConsumption, bool isIndividualPrice, QWidget *parent = nullptr);

    TServiceAdvanceRec Line;
    QGroupBox *grpbxServiceAdvance; // titled with the service's name
    QLabel *lbPrice, *lbAmount, *lbPayment;
    TEditAlign *edPrice, *edAmount, *edPayment, *edAmountYear, *edPaymentYear;
    QLabel *lbCurrencyUnit, *lbAmountUnit, *lbCurrency1, *lbAmountYearUnit, *lbCurrency2;
    QWidget *pnlYear; // "Za rok:"
    TClickLabel *lbPriceDual, *lbCurrencyUnitDual, *lbPaymentDual, *lbCurrencyDual;
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();
    void lbPriceDualClick();
    void lbPaymentDualClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CtrlChange(TServiceAdvanceEdit changed);
    TServiceAdvanceTexts Texts() const;
    void ShowTexts(const TServiceAdvanceTexts &texts);
    void UpdateCurrencyLabels();

    TDateTime FDate;
    bool FIsConsumption, FIsIndividualPrice;
    bool FGuard = false;
};
