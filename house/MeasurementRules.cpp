/*
 * Decides what may be entered as a reading and how it is stored, without touching any control.
 * NewReading gives the proposal, CheckReading refuses bad input and names the field, StoredReading
 * normalises what passed, and WriteReading puts it into the caller's transaction, in that order.
 * ReadingRefusalOfError turns a clash found by the database into the same kind of refusal.
 */
#include "house/MeasurementRules.h"

#include "core/base/Calendar.h"
#include "core/base/Rounding.h"
#include "core/base/StringTable.h"
#include "core/state/OpenedYear.h"
#include "db/DbError.h"

#include <QDate>
#include <algorithm>

std::vector<int32_t> OfferedReadingTypes(int32_t readingType)
{
    // The range test relies on these kinds having consecutive numbers; a new reading's -1 falls
    // through to the short list.
    if (readingType >= rtMassReading && readingType <= rtFinal)
        return {rtMassReading, rtInitial, rtFinal, rtOwnerChange, rtControl};
    return {rtOwnerChange, rtControl};
}

bool IsHandEnteredReading(int32_t readingType)
{
    return readingType >= rtOwnerChange;
}

TMeasurementRec NewReading(const TMeasureRec &meter, TDateTime today, TDateTime maxDate, bool firstYear)
{
    TMeasurementRec reading;
    reading.MeasurementId = -1;
    reading.MeasureId = meter.MeasureId;
    reading.MassReadingId = NullId;
    reading.Reading = NullAmount;
    reading.ReadingType = -1;
    reading.IsEstimated = false;
    // A meter from 10 May 2024 with a proposal of 30 April gets 31 May, which CheckReading
    // accepts.
    reading.ReadingDate = std::max(LastMonthEndProposal(today, maxDate, firstYear), EndOfMonth(meter.FromDate));
    return reading;
}

TCheckResult CheckReading(const TMeasurementRec &reading, const TMeasureRec &meter)
{
    if (reading.ReadingType < 0)
        return TRefusal{&TMeasurementRec::ReadingType, SEnterSomeValue};
    if (reading.Reading == NullAmount || reading.Reading < 0)
        return TRefusal{&TMeasurementRec::Reading, SEnterPositiveNumberOrZero};
    // Whole months are compared, so a reading in the meter's first month passes whatever its day.
    if (EndOfMonth(reading.ReadingDate) < StartOfMonth(meter.FromDate))
        return TRefusal{&TMeasurementRec::ReadingDate,
                        SEnterPeriodFrom + QDateFromDate(meter.FromDate).toString(QStringLiteral("MM'/'yyyy"))};
    return std::nullopt;
}

TMeasurementRec StoredReading(TMeasurementRec reading, int decimals)
{
    reading.ReadingDate = EndOfMonth(reading.ReadingDate);
    reading.Reading = RoundAmount(decimals, reading.Reading);
    return reading;
}

void WriteReading(TTransaction &tx, TMeasurementRec &reading)
{
    if (reading.MeasurementId == -1)
        InsertMeasurement(&tx, reading);
    else
        UpdateMeasurement(&tx, reading);
}

TCheckResult ReadingRefusalOfError(const TDbError &error)
{
    if (error.Mentions(QStringLiteral("UN_MEASUREMENTS_MEASUREID_READINGDATE")))
        return TRefusal{&TMeasurementRec::ReadingDate, QStringLiteral("Odpočet vykonaný v rovnakom čase už existuje.")};
    return std::nullopt;
}
