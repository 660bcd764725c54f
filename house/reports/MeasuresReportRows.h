#pragma once
// The rows of the report "Zoznam meračov": entrance by entrance and room by
// room every meter of one type in use in some part of a period, with the
// room's owner at the period's end, the meter's months, edge readings and
// coefficients.

#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <QString>
#include <vector>

// The lists of the meters tab the report reads.
struct TMeasuresReportSource {
    const std::vector<TEntryRec> &Entries; // by name
    const std::vector<TRoomRec> &Rooms;    // by entrance, floor, number
    const std::vector<TOwnerRec> &Owners;
    const std::vector<TPersonRec> &Persons;
    const std::vector<TMeasureTypeRec> &MeasureTypes;
    const std::vector<TMeasureRec> &Meters; // with their edge readings, by room, type, first day, number
};

struct TMeasureReportRow {
    QString Entry;
    QString Room;  // "2 - Byt 5"
    QString Owner; // the last name; empty when the entrance's previous row has the same owner, or none
    QString ProductionNr;
    TDateTime FromDate = NullDate;
    double InitialReading = NullAmount;
    TDateTime ToDate = NullDate;
    double FinalReading = NullAmount;
    double ScaleCoeff = 1;    // 1 for a coefficient not used
    double PositionCoeff = 1; // 1 for a coefficient not used
    // A line above the row where its owner differs from the previous row's
    // of the entrance, over the whole width where the room differs too.
    bool LineOverOwner = false;
    bool LineOverRoom = false;
};

struct TMeasureReportData {
    TMeasureTypeRec MeasureType;
    std::vector<TMeasureReportRow> Rows;
    // Some meter uses the coefficient: its column is printed.
    bool HasScaleCoeff = false;
    bool HasPositionCoeff = false;
};

// A meter counts for the period [from, to] when the later of its first day
// and the day before the period is earlier than the earlier of its last day
// (the period's end while it has none) and the period's end.
bool IsMeterInPeriod(const TMeasureRec &meter, TDateTime from, TDateTime to);

// The rows of the meters of the type in the period from..to.
TMeasureReportData BuildMeasureReport(const TMeasuresReportSource &source, int32_t measureTypeId, TDateTime from,
                                      TDateTime to);
