/*
 * Holds the rules of a mass reading of meters: preparing its lines, checking them, writing,
 * deleting and wording the refusals. The checks report problems before a save; WriteMassReading
 * then works in the caller's transaction, and the errors it lets through can be turned into
 * messages by MassReadingRefusalOfError and LineConflictMessage. WritesLine decides which lines
 * belong to the mass reading, and both the check for empty readings and the writing rely on it, so
 * they cannot disagree.
 */
#include "statements/MassReadingRules.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/MessageTexts.h"
#include "core/base/Rounding.h"
#include "core/base/SlovakNumbers.h"
#include "core/base/StringTable.h"
#include "core/state/OpenedYear.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <QDate>

namespace {

QString MassRuleMonthText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("MM / yyyy"));
}

TRefusal MonthTakenRefusal()
{
    return {&TMassReadingRec::ReadingDate, QStringLiteral("Odpočet meračov k tomuto dňu už existuje.")};
}

} // namespace

TMeterLines LoadMeterLines(const TMeasureTypeRec &type, int32_t massReadingId, TDateTime date,
                           const TMassReadingLists &lists)
{
    std::vector<TMeasurementRec> readings;
    GetMeasurementsOfType(type.MeasureTypeId, &readings);
    // The inputs hold pointers to the local readings and to the caller's lists, so they are valid
    // only during this call.
    TMeterLineInputs in;
    in.Type = type;
    in.MassReadingId = massReadingId;
    in.Date = date;
    // The search uses the end of the month because that is the date WriteMassReading stores. If no
    // mass reading matches the id, PreviousReadingDate keeps its default.
    const int32_t previousId = GetPreviousMassReadingId(massReadingId, type.MeasureTypeId, EndOfMonth(date));
    for (const TMassReadingRec &mr : lists.MassReadings)
        if (mr.MassReadingId == previousId)
            in.PreviousReadingDate = mr.ReadingDate;
    in.Rooms = &lists.Rooms;
    in.Owners = &lists.Owners;
    in.Meters = &lists.Meters;
    in.Readings = &readings;
    return BuildMeterLines(in);
}

TDateTime NewMassReadingDate(TDateTime today, TDateTime maxDate, bool firstYear)
{
    return LastMonthEndProposal(today, maxDate, firstYear);
}

bool WritesLine(const TMeasurementRec &line)
{
    return line.ReadingType == rtMassReading;
}

std::optional<QString> CheckMissingInput(bool hasMissingInput)
{
    if (hasMissingInput)
        return QStringLiteral("Najprv opravte chýbajúce vstupné údaje:  \"? ? ?\"   ");
    return std::nullopt;
}

TCheckResult CheckMassReadingMonth(const TMassReadingRec &massReading, const std::vector<TMassReadingRec> &stored)
{
    // The record itself is left out by its id, so it can be saved again in its own month. Months
    // are compared instead of days because the date is moved to the month's end on writing: 3 May
    // and 20 May would both become 31 May.
    for (const TMassReadingRec &other : stored)
        if (other.MassReadingId != massReading.MassReadingId && other.MeasureTypeId == massReading.MeasureTypeId &&
            YearOf(other.ReadingDate) == YearOf(massReading.ReadingDate) &&
            MonthOf(other.ReadingDate) == MonthOf(massReading.ReadingDate))
            return MonthTakenRefusal();
    return std::nullopt;
}

std::optional<QString> CheckMeterLines(const std::vector<TMeasurementRec> &lines)
{
    for (const TMeasurementRec &line : lines)
        if (WritesLine(line) && line.Reading == NullAmount)
            return PadMessage(QStringLiteral("Zadajte stav pre všetky merače."));
    return std::nullopt;
}

void WriteMassReading(TTransaction &tx, TMassReadingRec &massReading, const std::vector<TMeasurementRec> &lines,
                      int *failedLine)
{
    // Changes the caller's record too: 10 May becomes 31 May there as well.
    massReading.ReadingDate = EndOfMonth(massReading.ReadingDate);
    if (massReading.MassReadingId == NullId) {
        InsertMassReading(&tx, massReading);
    } else {
        UpdateMassReading(&tx, massReading);
        // The old readings have to go before the loop inserts the new ones, or the same meter and
        // date would break the unique constraint on readings.
        DeleteMassReadingMeasurements(&tx, massReading);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!WritesLine(lines[i]))
            continue;
        TMeasurementRec reading = lines[i];
        // A line may still carry the id of a reading removed above, so it is written as a new
        // record.
        reading.MeasurementId = -1;
        reading.MassReadingId = massReading.MassReadingId;
        reading.ReadingType = rtMassReading;
        try {
            InsertMeasurement(&tx, reading);
        } catch (const TDbError &) {
            // The position is in lines, including those not written, so the caller can find the
            // meter concerned. On success failedLine is left untouched and needs a starting value
            // from the caller.
            if (failedLine)
                *failedLine = static_cast<int>(i);
            throw;
        }
    }
}

TCheckResult MassReadingRefusalOfError(const TDbError &error)
{
    // Covers a month that was stored after the list given to CheckMassReadingMonth had been read.
    // An empty result means only that the error is a different one, not that the save succeeded.
    if (error.Mentions(QStringLiteral("UN_MASSREADINGS_MEASURETYPEID_READINGDATE")))
        return MonthTakenRefusal();
    return std::nullopt;
}

std::optional<QString> LineConflictMessage(const TDbError &error, const QString &productionNr, TDateTime date)
{
    if (!error.Mentions(QStringLiteral("UN_MEASUREMENTS_MEASUREID_READINGDATE")))
        return std::nullopt;
    return PadMessage(
        QStringLiteral("Merač %1 už má ku koncu %2 uložený iný stav.").arg(productionNr, MassRuleMonthText(date)));
}

std::optional<QString> CheckMassReadingDelete(const TMassReadingRec &massReading)
{
    // The day before YearStart carries the opening state of the opened year: with a year starting
    // on 1 January, the mass reading of 31 December cannot be deleted. One that was never stored
    // is not held back.
    if (massReading.MassReadingId != NullId && DateOnly(massReading.ReadingDate) == YearStart - 1)
        return PadMessage(QStringLiteral("Tento odpočet meračov bude potrebný pri Rozúčtovaní nákladov."));
    return std::nullopt;
}

void DeleteMassReadingWithReadings(TTransaction &tx, const TMassReadingRec &massReading)
{
    // The readings refer to the mass reading by its id, so they are deleted first.
    DeleteMassReadingMeasurements(&tx, massReading);
    DeleteMassReading(&tx, massReading);
}

QString MassReadingRowText(const TMassReadingRec &massReading)
{
    return QStringLiteral("Odpočet - ") + MassRuleMonthText(massReading.ReadingDate);
}

QString MassReadingTypeName(int readingType)
{
    switch (readingType) {
    case rtMassReading:
        return QStringLiteral("Odpočet");
    case rtInitial:
        return QStringLiteral("Počiatočný stav");
    case rtFinal:
        return QStringLiteral("Koncový stav");
    case rtOwnerChange:
        return QStringLiteral("Zmena vlastníka");
    case rtControl:
        return QStringLiteral("Kontrolný odpočet");
    default:
        return QString();
    }
}

std::optional<double> LineReadingOfText(const QString &text, const TMeasurementRec &line, int decimals)
{
    double value = 0;
    if (ParseDecimal(text, value) != TDecimalParse::Ok)
        return std::nullopt;
    // Unreadable text and a value below the previous reading both give an empty result. The
    // tolerance lets an equal value through despite floating-point error: after 120.5, 120.5
    // passes and 120.4 does not.
    if (line.PrevReading != NullAmount && value < line.PrevReading - 1e-9)
        return std::nullopt;
    return RoundAmount(decimals, value);
}

QString ReadingBelowReason(const TMeasurementRec &line, int decimals)
{
    // With no previous reading the limit is worded as zero.
    return SEnterNumberAtLeast + FormatAmountF(decimals, NullAmountToZero(line.PrevReading));
}
