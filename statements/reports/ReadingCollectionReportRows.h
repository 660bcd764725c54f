#pragma once
// The rows of the reading collection sheet "Odpočtový list meračov": for
// the end of a month, every room of the house recorded then, with its
// owner, its meters of the ticked types with their previous readings, and
// the number of its inmates by month; either one list for the whole house
// or one sheet per owner (each possibly with its copy).

#include "db/tables/Entries.h"
#include "db/tables/Inmates.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"

#include <QString>
#include <QStringList>
#include <set>
#include <vector>

// A meter of the sheet as the database's query gives it.
using TCollectionMeter = TMeterInUseRec;

// The meters of the ticked types (of the meters' category) recorded at the
// reading date: started before it and not ended before it, by room, type,
// first day and production number. No type ticked matches none.
std::vector<TCollectionMeter> LoadCollectionMeters(TDateTime readingDate, const std::set<int32_t> &typeIds);

// The lists of the mass readings tab the sheet reads, and what the dialog
// reads once: every reading (by meter and date) and every inmate.
struct TReadingCollectionSource {
    const std::vector<TEntryRec> &Entries;
    const std::vector<TRoomRec> &Rooms; // in entrance-name order
    const std::vector<TOwnerRec> &Owners;
    const std::vector<TPersonRec> &Persons;
    const std::vector<TMeasureTypeRec> &MeasureTypes;
    const std::vector<TMeasurementRec> &Readings;
    const std::vector<TInmateRec> &Inmates;
};

struct TReadingCollectionOptions {
    TDateTime ReadingMonth = NullDate; // any day of it
    bool ByOwner = false;              // one sheet per owner, else the list of the house
    bool PrevReadingLast = true;       // the last reading before the month's end, else the one of PrevMonth
    TDateTime PrevMonth = NullDate;    // any day of it
    bool InmateCountVisible = true;
    bool EmptyInmateCount = false;
    bool EntryOnNewPage = false; // the list of the house only
    bool WithCopy = false;       // sheets per owner only
};

struct TCollectionMeterLine {
    QString TypeName, ProductionNr;
    QString PrevReadingDate; // "MM / yyyy", "....." without a reading
    QString PrevReading;     // "12,50 m3", "(12,50) m3" estimated, "..... m3" none
};

struct TReadingCollectionRow {
    QString EntryName;
    QString EntryRoom; // the entrance, six blanks, "P - Byt 007"
    QString FullName;  // of the owner at the reading date
    std::vector<TCollectionMeterLine> Meters;
    QStringList InmateCounts; // twelve: a number, "-", or empty for a blank table
    QString InmateCountSum;
    int Page = 0;                // of the sheets: the page the row starts on (from 0)
    bool CopyTitleAfter = false; // the next row is this one's copy
    bool IsCopy = false;
};

struct TReadingCollection {
    TDateTime ReadingDate = NullDate; // the last day of the month
    int InmateCountYear = 0;
    std::vector<TReadingCollectionRow> Rows;
};

TReadingCollection BuildReadingCollection(const TReadingCollectionSource &source,
                                          const std::vector<TCollectionMeter> &meters,
                                          const TReadingCollectionOptions &options);
