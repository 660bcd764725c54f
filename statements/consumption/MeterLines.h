#pragma once
// The meter lines of a mass reading: for one meter type and the month of
// the reading, one line per meter and ownership that overlap the period
// since the previous mass reading (or since the end of the year before),
// each with the stored reading at its end and the one at its start.
//
// A line is a TMeasurementRec whose working fields are filled:
// MeasurementId -1, MassReadingId the mass reading (-1 while new),
// ReadingDate / Reading / ReadingType / IsEstimated the reading at the line's
// end (none stored: NullAmount, type 0, not estimated), PrevReadingDate /
// PrevReading / PrevReadingType the reading at its start (none: NullAmount,
// -1; 0 when the type restarts at the new year and the start is 31
// December of the year before), OwnerId the ownership.

#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Rooms.h"

#include <vector>

// The readings of a list ordered by meter and date, found by meter and day
// without a walk through the whole list.
class TReadingIndex {
public:
    // readings must stay alive and ordered by MeasureId, ReadingDate.
    explicit TReadingIndex(const std::vector<TMeasurementRec> &readings) : FReadings(readings) {}
    // The meter's reading dated exactly that day; nullptr when none.
    const TMeasurementRec *At(int32_t measureId, TDateTime date) const;

private:
    const std::vector<TMeasurementRec> &FReadings;
};

struct TMeterLineInputs {
    TMeasureTypeRec Type;
    int32_t MassReadingId = NullId;
    TDateTime Date = NullDate;                              // any day of the reading's month
    TDateTime PreviousReadingDate = NullDate;               // of the latest other mass reading of the type before Date
    const std::vector<TRoomRec> *Rooms = nullptr;           // in entrance-name order
    const std::vector<TOwnerRec> *Owners = nullptr;         // ended by ToDate, open last, then FromDate
    const std::vector<TMeasureRec> *Meters = nullptr;       // by room, type, FromDate, ProductionNr
    const std::vector<TMeasurementRec> *Readings = nullptr; // of the type's meters, by meter and date
};

struct TMeterLines {
    std::vector<TMeasurementRec> Lines;
    // Some meter lacks its production number or a line its previous reading.
    bool HasMissingInput = false;
    TDateTime PrevDate = NullDate; // the start of the period
    TDateTime CurDate = NullDate;  // its end, the last day of the month
};

// 31 December of the year before the date's year.
TDateTime PreviousYearEnd(TDateTime date);
// The start of the period of a mass reading dated date: the date of the
// previous mass reading when it is not before the end of last year, else
// the end of last year.
TDateTime MassReadingPeriodStart(TDateTime date, TDateTime previousReadingDate);

TMeterLines BuildMeterLines(const TMeterLineInputs &inputs);

// The readings typed into the old lines, carried into the new lines of the
// same meter and ownership (a new month of a stored or edited reading).
void CarryOverReadings(const std::vector<TMeasurementRec> &oldLines, std::vector<TMeasurementRec> &newLines);

// Whether two lines differ in what the mass reading stores or shows.
bool SameMeterLine(const TMeasurementRec &a, const TMeasurementRec &b);
