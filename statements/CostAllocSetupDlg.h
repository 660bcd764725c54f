#pragma once
// TdlgCostAllocSetup "Nastavenie rozúčtovania": the rounding step of the
// statements and the service that takes the cent differences, handed back
// to the cost allocation tab on OK, and the decimals of unit prices, stored
// at once. In a locked year it only shows them.

#include "db/tables/Services.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TdlgCostAllocSetup : public QDialog {
    Q_OBJECT
public:
    TdlgCostAllocSetup(int32_t roundingStep, int32_t costDiffServiceId, const TServiceList &services,
                       QWidget *parent = nullptr);

    QLabel *lbRoundingPrecision;
    QComboBox *cboxRoundingPrecision;
    QLabel *lbCostDiffService;
    QComboBox *cboxCostDiffService;
    QLabel *lbCostDiffServiceHint; // shown under an empty list: what to do
    QLabel *lbPriceDecimals;
    QSpinBox *udDecimalPlaces;
    QLineEdit *edDecimalPlaces;
    QLabel *lbDecimalPlaces;
    QPushButton *btnOK, *btnCancel;

    // After OK: the chosen step (hundredths) and service.
    int32_t RoundingStep;
    int32_t CostDiffServiceId;

    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void edDecimalPlacesChange();

    TServiceList FServices;
};
