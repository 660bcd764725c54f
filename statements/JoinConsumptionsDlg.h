#pragma once
// TdlgJoinConsumptions "Pripočítanie spotrieb z inej služby": the other
// service of the same measuring unit whose consumptions are added to the
// current service's.

#include "db/tables/Services.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TdlgJoinConsumptions : public QDialog {
    Q_OBJECT
public:
    TdlgJoinConsumptions(const TServiceList &services, const TServiceRec &current, QWidget *parent = nullptr);

    QGroupBox *grpbxJoin; // titled with the current service's name
    QLabel *lbFromService;
    QComboBox *cboxFromService;
    QPushButton *btnOK, *btnCancel;

    int32_t FromServiceId = NullId; // after OK

    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;
};
