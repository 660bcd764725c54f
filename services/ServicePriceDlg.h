#pragma once
// TdlgServicePrice "Cena služby": the unit price of one service in a price
// list. The caller gives the price row, the list's date, the service's name
// (the group box's caption) and the unit; after OK Price.Price holds the
// typed price rounded by the list's date. In 2008 and 2009 the price is also
// shown in the other currency, and a click there opens the calculator.

#include "db/tables/Pricelists.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class TClickLabel;
class TEditAlign;

class TdlgServicePrice : public QDialog {
    Q_OBJECT
public:
    TdlgServicePrice(const TServicePriceRec &price, TDateTime listDate, const QString &serviceName,
                     const QString &unit, QWidget *parent = nullptr);

    TServicePriceRec Price;
    QGroupBox *grpbxServicePrice;
    QLabel *lbPrice;
    TEditAlign *edPrice;
    QLabel *lbCurrencyUnit;
    TClickLabel *lbPaymentDual, *lbCurrencyUnitDual; // "Eurokalkulačka"
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();
    void lbPaymentDualClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void UpdateCaptions();

    TDateTime FListDate;
    QString FUnit;
};
