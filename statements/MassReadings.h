#pragma once
// TfrmMassReadings "Odpočty meračov": the mass readings by meter type. A
// mass reading reads every meter of its type at the end of one month; the
// grid lists its meter lines (one per meter and ownership of the period
// since the previous mass reading) with the previous reading, the reading
// and the consumption. A reading is typed in TdlgMeasurement; OK writes
// the mass reading with its readings.

#include "core/report/ReportDialog.h"
#include "core/ui/Tab.h"
#include "db/tables/Entries.h"
#include "db/tables/MassReadings.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Persons.h"
#include "statements/MassReadingRules.h"

#include <unordered_map>
#include <vector>

class QGroupBox;
class QLabel;
class QToolButton;
class TDatePicker;

class TfrmMassReadings : public TfrmTab {
    Q_OBJECT
public:
    explicit TfrmMassReadings(QWidget *parent = nullptr);

    TTreeList *vst; // meter types and their mass readings
    QAction *actnEditMeasurement;
    // The reading imports, offered by "Funkcie" and the tree's menu.
    QAction *actnImportMeasurementCSV, *actnImportMeasurementYzamer;
    QToolButton *tbtnFunctions;
    // "Náhľad" and "Tlač" drop down the reports of the readings.
    QAction *actnPreview, *actnPrint, *actnReadingCollectionFrx, *actnMassReadingFrx;
    QGroupBox *grpbxMassReading;
    QLabel *lbMeasureType, *lbReadingDate;
    TDatePicker *dtReadingDate;
    QWidget *pnlInvalidInputData; // "Najprv opravte:" "? ? ?"
    TTreeList *vstMeasurements;   // the meter lines by entrance

    std::vector<TEntryRec> Entries;
    std::vector<TPersonRec> Persons;
    std::vector<TMeasureTypeRec> MeasureTypes;
    TMassReadingLists Lists;
    TMeasureTypeRec MeasureType;
    TMassReadingRec MassReading;
    std::vector<TMeasurementRec> Lines;
    bool HasMissingInput = false;
    bool LinesEdited = false;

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

    void actnEditMeasurementExecute();
    // "Odpočtový list meračov".
    void OpenReadingCollection(TReportMode mode);
    // "Sumár nameraných spotrieb" with the type of the selected row.
    void OpenMassReadingReport(TReportMode mode);
    // Opens the import; the imported readings show when a mass reading is
    // next loaded.
    template <class TDialog> void ImportMeasurements();
    // The texts of a meter line's cells and their looks.
    QString LineText(int32_t index, int column) const;
    void LineLook(int32_t index, int column, TCellLook &look) const;

private:
    void BuildLines(TDateTime date);
    void ShowMeterLines();
    void dtReadingDateChange();
    const TMeasureRec *MeterOf(const TMeasurementRec &line) const;
    const TMeasurementRec *SelectedLine() const;

    std::unordered_map<int32_t, size_t> FMeterIndex; // MeasureId -> index in Lists.Meters
    std::unordered_map<int32_t, size_t> FRoomIndex;  // RoomId -> index in Lists.Rooms
    std::unordered_map<int32_t, size_t> FOwnerIndex; // OwnerId -> index in Lists.Owners
};
