#pragma once
// TdlgServiceRoom "Koeficient odberu": the coefficient by which one room
// takes a service, stepped in hundredths from 0,01 to 1,00. The caller fills
// ServiceRoom, the service's name and the room's text; after OK
// ServiceRoom.Coefficient holds the chosen per cent.

#include "db/tables/Services.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TdlgServiceRoom : public QDialog {
    Q_OBJECT
public:
    TdlgServiceRoom(const TServiceRoomRec &serviceRoom, const QString &serviceName, const QString &roomText,
                    QWidget *parent = nullptr);

    TServiceRoomRec ServiceRoom;
    QGroupBox *grpbxServiceRoom; // titled with the service's name
    QLabel *lbRoom;              // " Byt 5 "
    QLabel *lbCoefficient;
    QSpinBox *udCoefficient; // per cent; its box shows the factor
    QLineEdit *edCoefficient;
    QPushButton *btnOK, *btnCancel;

protected:
    void showEvent(QShowEvent *event) override;
};
