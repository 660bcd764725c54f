#pragma once
// TdlgMeasuresWizz "Pomocník na vytvorenie meračov": a meter of one type in
// every room of the house or of one entrance, optionally of one kind of
// room only, created in one unit of work after the user agrees.

#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Rooms.h"

#include <QDialog>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDatePicker;
struct TMeasuresWizzInput;

class TdlgMeasuresWizz : public QDialog {
    Q_OBJECT
public:
    explicit TdlgMeasuresWizz(QWidget *parent = nullptr);

    QComboBox *cboxMeasureType;
    QPushButton *btnMeasureTypes;
    TDatePicker *dtFromDate;
    QCheckBox *chkbxGenerateProductionNr;
    QLineEdit *edProdNrPrefix;
    QLabel *lbProdNr;
    QCheckBox *chkbxResetInitialReading, *chkbxDeleteMeasures;
    QRadioButton *rbtnAllEntries, *rbtnEntry;
    QComboBox *cboxEntry;
    QRadioButton *rbtnAllRoomTypes, *rbtnFlat, *rbtnGarage, *rbtnGaragePlace, *rbtnFirm;
    QPushButton *btnOK, *btnCancel;

    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TMeasureTypeRec> MeasureTypes;

    // What the controls ask for.
    TMeasuresWizzInput Input() const;
    void btnOKClick();
    void btnMeasureTypesClick();

private:
    void UpdateWizardControls();
    QButtonGroup *FRoomTypes;
};
