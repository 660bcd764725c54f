#pragma once
// TdlgMeasurements "Stavy merača": every reading of one meter by date, with
// the readings entered by hand (at a change of owner, control readings)
// added, changed and deleted here. Changes are stored as they are made.

#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TDatePicker;

class TdlgMeasurements : public TfrmTab {
    Q_OBJECT
public:
    TdlgMeasurements(const TMeasureTypeRec &type, const TMeasureRec &meter, QWidget *parent = nullptr);

    TTreeList *vst;
    QGroupBox *grpbxMeasurement;
    QLabel *lbProductionNr, *lbReadingType, *lbReadingDate, *lbReading, *lbMeasuringUnit;
    QComboBox *cboxReadingType;
    TDatePicker *dtReadingDate;
    QLineEdit *edReading;
    QCheckBox *chkbxIsEstimated;

    TMeasureTypeRec MeasureType;
    TMeasureRec Meter;
    std::vector<TMeasurementRec> Readings; // of this meter, by date
    TMeasurementRec Reading;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override;
    void FocusForNew() override;
    void FocusForEdit() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

    // The texts of a row: "HO ku koncu 12 / 2011", "123,45 m3".
    QString RowText(const TMeasurementRec &reading, int column) const;

private:
    // The kinds offered for a reading of that kind, that kind selected.
    void FillReadingTypes(int32_t readingType);

    TRecordForm<TMeasurementRec> FForm{this};
};

// Shows the readings of the meter modally.
void ShowMeasurements(QWidget *parent, const TMeasureTypeRec &type, const TMeasureRec &meter);
