#pragma once
// The rows of the report "Zoznam priestorov": entrance by entrance every
// room registered at the end of the month, with its owner on the month's
// first day and up to six chosen room parameters valid on its last day.

#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <QString>
#include <array>
#include <vector>

inline constexpr int KRoomReportColumns = 6;

// The lists of the rooms tab the report reads.
struct TRoomsReportSource {
    const std::vector<TEntryRec> &Entries; // by name
    const std::vector<TRoomRec> &Rooms;    // by entrance, floor, number
    const std::vector<TOwnerRec> &Owners;
    const std::vector<TPersonRec> &Persons;
    const std::vector<TMeasureTypeRec> &MeasureTypes;
    const std::vector<TMeasureRec> &ParamCarriers;
    const std::vector<TMeasurementRec> &ParamValues; // newest first per carrier
};

struct TRoomReportRow {
    QString Entry;
    QString Room;  // "2 - Byt 5"
    QString Owner; // the last name; empty without an owner
    // The value of the c-th chosen parameter (0 when the room has none);
    // NullAmount in the columns beyond the chosen ones.
    std::array<double, KRoomReportColumns> Params;
};

struct TRoomReportData {
    std::vector<TMeasureTypeRec> Columns; // the chosen parameter types, at most six
    std::vector<TRoomReportRow> Rows;
    std::array<double, KRoomReportColumns> Totals{}; // the sum of each column
};

// The rows of the month of monthDate with the chosen parameter types (by
// id, in their order; the first six count).
TRoomReportData BuildRoomReport(const TRoomsReportSource &source, TDateTime monthDate,
                                const std::vector<int32_t> &paramTypeIds);
