#pragma once
// TdlgRoomsWizz "Pomocník na vytvorenie štruktúry": generates the entrances
// of the house and their flats in one unit of work (RoomsWizzRules.h),
// optionally replacing the existing structure. Closes with OK after a
// stored run; every refusal keeps it open.

#include "house/RoomsWizzRules.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TDatePicker;

class TdlgRoomsWizz : public QDialog {
    Q_OBJECT
public:
    explicit TdlgRoomsWizz(QWidget *parent = nullptr);

    QSpinBox *udEntryCount;
    QLineEdit *edEntryCount;
    QLabel *lbEntryFrom;
    QLineEdit *edEntryFrom, *edEntryTo;
    QCheckBox *chkbxAddEntryPrefix;
    QLineEdit *edEntryPrefix;
    QLabel *lbFloors;
    QSpinBox *udFloorFrom, *udFloorTo;
    QSpinBox *udRoomsInFloor;
    QCheckBox *chkbxRoomsInFloor0;
    QSpinBox *udRoomsInFloor0;
    QRadioButton *rbtnStartRoomNrFrom, *rbtnRoomNrContinuous;
    QSpinBox *udStartRoomNrFrom;
    TDatePicker *dtFromDate;
    QCheckBox *chkbxDeleteAllRooms;
    QPushButton *btnOK, *btnCancel;

    // The inputs as the rules take them.
    TRoomsWizzInput Input() const;
    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void UpdateControls();
    // A refused input: its widget focused and the reason under its caption.
    void Refuse(const TRefusal &refusal);
    // The run; false when it stored nothing.
    bool Generate(const TRoomsWizzInput &input);
    bool FShown = false;
};
