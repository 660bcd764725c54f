#pragma once
// TdlgRecalcConsumptions "Hromadné prepočítanie spotrieb": a factor (a
// coefficient to multiply or divide by, or a conversion of GJ to kWh or
// MWh) and the years whose consumptions it recalculates.

#include "statements/consumption/ConsumptionLines.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TdlgRecalcConsumptions : public QDialog {
    Q_OBJECT
public:
    explicit TdlgRecalcConsumptions(const QString &serviceName, QWidget *parent = nullptr);

    QGroupBox *grpbxRecalc; // titled with the service's name
    QComboBox *cboxCoeffType;
    QLabel *lbCoeff;
    QLineEdit *edCoeff;
    std::array<QCheckBox *, 4> chkbxYear{}; // by N, 0 the opened year
    QCheckBox *chkbxAllYears;
    QPushButton *btnOK, *btnCancel;

    // After OK: the factor and the ticked years.
    double Factor = 1;
    TYearFlags Years{};

    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cboxCoeffTypeChange();
    bool FSyncing = false;
};
