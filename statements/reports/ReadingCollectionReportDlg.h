#pragma once
// TfrxReadingCollection: the dialog of the reading collection sheet
// "Odpočtový list meračov": the month of the reading, the meter types
// ticked, one list for the house or a sheet per owner (with its copy), the
// inmates' table (filled or blank), each entrance on a new page, and the
// previous reading (the last one, or the one of a chosen month). Its texts
// are set in TdlgReadingCollectionSetup ("Nastavenia...").

#include "core/report/ReportDialog.h"
#include "db/tables/Inmates.h"
#include "db/tables/Measurements.h"
#include "statements/reports/ReadingCollectionReportRows.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TDatePicker;
class TTreeList;

// The lists of the mass readings tab the sheet reads.
struct TReadingCollectionLists {
    const std::vector<TEntryRec> &Entries;
    const std::vector<TRoomRec> &Rooms; // in entrance-name order
    const std::vector<TOwnerRec> &Owners;
    const std::vector<TPersonRec> &Persons;
    const std::vector<TMeasureTypeRec> &MeasureTypes;
};

class TfrxReadingCollection : public TReportDialog {
    Q_OBJECT
public:
    // The lists are read, not kept; the readings and inmates are read now.
    TfrxReadingCollection(TReportMode mode, const TReadingCollectionLists &lists, QWidget *parent = nullptr);

    QLabel *lbReadingDate, *lbMeasureTypes;
    TDatePicker *dtReadingDate, *dtPrevReadingDate;
    TTreeList *vstMeasureTypes;
    QRadioButton *rbtnSummary, *rbtnByOwner, *rbtnPrevReadingLast, *rbtnPrevReadingAt;
    QCheckBox *chkbxInmateCount, *chkbxEmptyInmateCount, *chkbxWithCopy;
    QGroupBox *grpbxPrevReading; // "Predch. stav"
    QPushButton *btnSetup;

    std::set<int32_t> TickedTypeIds() const;
    void UpdateControls();

protected:
    TPreparedReport PrepareReport() override;

private:
    TReadingCollectionLists FLists;
    std::vector<TMeasurementRec> FReadings;
    std::vector<TInmateRec> FInmates;
    TReadingCollection FSheet; // of the last report prepared
};
