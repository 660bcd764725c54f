#pragma once
// The rows of the report "Sumár nameraných spotrieb": for one meter type
// and a period of whole months of one year, one line per meter and
// ownership of the period (the meter lines of a mass reading spanning the
// period), with the readings at its ends, the difference, the meter's
// coefficients, the adjusted difference and each owner's total.

#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <QString>
#include <optional>
#include <vector>

// The lists of the mass readings tab the report reads, and the stored
// readings of the type's meters ordered by meter and date.
struct TMassReadingReportSource {
    const std::vector<TEntryRec> &Entries;
    const std::vector<TRoomRec> &Rooms; // in entrance-name order
    const std::vector<TOwnerRec> &Owners;
    const std::vector<TPersonRec> &Persons;
    const std::vector<TMeasureTypeRec> &MeasureTypes;
    const std::vector<TMeasureRec> &Meters;
};

struct TMassReadingReportRow {
    QString Entry;
    QString Room;  // "P - Byt 007"
    QString Owner; // the last name; empty when the line before has the same ownership
    QString ProductionNr;
    QString Period; // empty for the whole period, else "03-12/2011"
    TDateTime LastReadingDate = NullDate, ReadingDate = NullDate;
    QString LastReading, Reading; // with the type's decimals
    double Consumption = 0;
    double ScaleCoeff = 1, PositionCoeff = 1; // 1 for a coefficient not used
    double CoeffConsum = 0;
    QString SumConsumption; // the ownership's total on its first line, else empty
    // A line above the first line of an ownership other than the
    // entrance's first, over the whole width where the room changes.
    bool LineOverOwner = false;
    bool LineOverRoom = false;
};

struct TMassReadingReportData {
    TMeasureTypeRec MeasureType;
    std::vector<TMassReadingReportRow> Rows;
    bool HasCoefficients = false; // some meter of a line has a coefficient
};

// The lines of the type's meters from the first day from to the last day
// to, or the message that refuses the report when a reading at an end of a
// line is missing ("Zostavu nie je možné vytvoriť." with the month, the
// room and the type).
struct TMassReadingReportResult {
    TMassReadingReportData Data;
    std::optional<QString> Refusal;
};
TMassReadingReportResult BuildMassReadingReport(const TMassReadingReportSource &source, int32_t measureTypeId,
                                                TDateTime from, TDateTime to,
                                                const std::vector<TMeasurementRec> &readings);
