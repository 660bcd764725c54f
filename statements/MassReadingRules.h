#pragma once
// The rules of a mass reading: its meter lines built from the database's
// readings, the checks before it is written, its writer (which the reading
// imports call in their own unit of work too), its deletion with its
// readings, and the refusals that the database's rules give.

#include "core/base/FieldRef.h"
#include "db/tables/MassReadings.h"
#include "statements/consumption/MeterLines.h"

#include <optional>
#include <vector>

class TDbError;
class TTransaction;

// The lists that the lines of a mass reading come from.
struct TMassReadingLists {
    std::vector<TRoomRec> Rooms; // in entrance-name order
    std::vector<TOwnerRec> Owners;
    std::vector<TMeasureRec> Meters;
    std::vector<TMassReadingRec> MassReadings; // by date
};

// The lines of the type's mass reading (id, -1 when new) for the month of
// date: the readings of the type's meters and the previous mass reading are
// read from the database.
TMeterLines LoadMeterLines(const TMeasureTypeRec &type, int32_t massReadingId, TDateTime date,
                           const TMassReadingLists &lists);

// The date of a new mass reading: the end of the month before today's, or
// the end of the opened year when the pickers' latest month (maxDate) lies
// before it; in the opened year, but in January of a database's first year
// 31 December of the year before (LastMonthEndProposal).
TDateTime NewMassReadingDate(TDateTime today, TDateTime maxDate, bool firstYear);

// The checks before a mass reading is written, in this order: the input
// its lines miss, the month that holds another mass reading of the type,
// a line without its reading.
// "Najprv opravte chýbajúce vstupné údaje: ..." while input is missing.
std::optional<QString> CheckMissingInput(bool hasMissingInput);
// Another of the stored mass readings of the type in the month of its date
// (the mass reading itself aside), refused on the date.
TCheckResult CheckMassReadingMonth(const TMassReadingRec &massReading, const std::vector<TMassReadingRec> &stored);
// "Zadajte stav pre všetky merače." while a line to be written has no
// reading; nothing when the lines may be written.
std::optional<QString> CheckMeterLines(const std::vector<TMeasurementRec> &lines);
// Whether the mass reading writes the line: a line that shows a stored
// reading of another kind leaves that reading as it is.
bool WritesLine(const TMeasurementRec &line);

// Writes the mass reading dated the end of its month (a new one, id -1,
// gets its id) and, after its stored readings are deleted, the readings of
// its lines. A line whose day already holds another reading of the meter
// fails with the database's error; *failedLine is then its index.
void WriteMassReading(TTransaction &tx, TMassReadingRec &massReading, const std::vector<TMeasurementRec> &lines,
                      int *failedLine = nullptr);

// A second mass reading of the type in the month, refused on its date by
// the database (one written meanwhile by another user).
TCheckResult MassReadingRefusalOfError(const TDbError &error);
// The refusal of a line whose day already holds another reading of its
// meter, naming the meter and the month; nothing for another error.
std::optional<QString> LineConflictMessage(const TDbError &error, const QString &productionNr, TDateTime date);

// The mass reading at the end of last year stays: the cost allocation needs
// it. The message when it is that one.
std::optional<QString> CheckMassReadingDelete(const TMassReadingRec &massReading);
// Deletes the mass reading and its readings.
void DeleteMassReadingWithReadings(TTransaction &tx, const TMassReadingRec &massReading);

// "Odpočet - 12 / 2008".
QString MassReadingRowText(const TMassReadingRec &massReading);
// The name of a kind of reading as the mass readings show it ("Odpočet",
// "Počiatočný stav" ...); empty for another value.
QString MassReadingTypeName(int readingType);

// The reading typed for a line: a number not below the line's previous
// reading, rounded half away from zero to the decimals; std::nullopt else
// (the reason is ReadingBelowReason).
std::optional<double> LineReadingOfText(const QString &text, const TMeasurementRec &line, int decimals);
// "Zadajte číslo väčšie alebo rovné ako " and the previous reading.
QString ReadingBelowReason(const TMeasurementRec &line, int decimals);
