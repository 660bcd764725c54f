#pragma once
// TdlgConsumption "Spotreba služby vlastníka": one owner's consumption of a
// service in the opened year and the three years before it. Each value is
// empty or a number; after OK Line holds them rounded to the service's
// decimals (empty: NullAmount).

#include "db/tables/Consumptions.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TdlgConsumption : public QDialog {
    Q_OBJECT
public:
    TdlgConsumption(const TConsumptionRec &line, const QString &serviceName, const QString &unit, int decimals,
                    const QString &ownerLabel, QWidget *parent = nullptr);

    TConsumptionRec Line;
    int Decimals;
    QGroupBox *grpbxConsumption; // titled with the service's name
    QLabel *lbOwner;
    // By N (0 the opened year): the year's label, its edit and its unit.
    std::array<QLabel *, 4> lbYear{};
    std::array<QLineEdit *, 4> edConsumption{};
    std::array<QLabel *, 4> lbUnit{};
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;
};
