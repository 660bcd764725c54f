#pragma once
// TdlgRoomParam "Hodnoty parametra priestoru": the dated values of one room
// parameter of one room (the values of its carrier row), newest first.

#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class TDatePicker;

class TdlgRoomParam : public TfrmTab {
    Q_OBJECT
public:
    TdlgRoomParam(const TMeasureTypeRec &type, const TMeasureRec &carrier, QWidget *parent = nullptr);

    TTreeList *vst;
    QGroupBox *grpbxRoomParam;
    QLabel *lbReadingDate, *lbReading, *lbMeasuringUnit;
    TDatePicker *dtReadingDate;
    QLineEdit *edReading;

    TMeasureTypeRec MeasureType;
    TMeasureRec Carrier;
    std::vector<TMeasurementRec> Values; // every parameter value, newest first per carrier
    TMeasurementRec Value;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override;
    void FocusForEdit() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

private:
    TRecordForm<TMeasurementRec> FForm{this};
};

// How a value of a room parameter is typed (here and in the rooms tab): at
// most seven characters, a number not below zero with at most the type's
// decimals and 8 digits before the decimal comma.
TAmountInput RoomParamValueInput(int decimals);

// Shows the value history of the room's carrier of the type modally.
void ShowRoomParamValues(QWidget *parent, const TMeasureTypeRec &type, const TMeasureRec &carrier);
