#pragma once
// TdlgMeasurement "Stav merača": the reading of one meter line of a mass
// reading, not below the line's previous reading, and whether it is an
// estimate. After OK Line holds the reading rounded to the type's decimals.

#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TdlgMeasurement : public QDialog {
    Q_OBJECT
public:
    TdlgMeasurement(const TMeasurementRec &line, const TMeasureTypeRec &type, const QString &productionNr,
                    QWidget *parent = nullptr);

    TMeasurementRec Line;
    TMeasureTypeRec MeasureType;
    QGroupBox *grpbxMeasurement; // titled with the meter type's name
    QLabel *lbProductionNr, *lbReading, *lbMeasuringUnit;
    QLineEdit *edProductionNr, *edReading;
    QCheckBox *chkbxIsEstimated;
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;
};
