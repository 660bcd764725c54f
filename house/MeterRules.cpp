/*
 * Builds, checks and stores a meter record together with the readings at its edges. A record from
 * NewMeter is filled in by its editor, passed through CheckMeter, and then given to WriteMeter,
 * which turns its initial and final values into reading rows through EdgeReading. WriteMeter
 * checks nothing itself, so CheckMeter has to come first. The remaining functions work out
 * verification dates and texts without touching the database.
 */
#include "house/MeterRules.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/base/Rounding.h"
#include "core/base/StringTable.h"
#include "core/state/OpenedYear.h"

#include <QDate>
#include <QStringList>

TMeasureRec NewMeter(int32_t roomId, TDateTime fromDate)
{
    TMeasureRec meter;
    // -1 makes WriteMeter insert the record; the type's -1 is refused by CheckMeter until a type
    // is chosen.
    meter.MeasureId = -1;
    meter.RoomId = roomId;
    meter.MeasureTypeId = -1;
    meter.FromDate = fromDate;
    return meter;
}

TDateTime DefaultMeterFromDate(TDateTime today, TDateTime maxDate)
{
    return LimitDateToYearStart(maxDate, StartOfYear(today));
}

namespace {

// NullAmount means the coefficient is not used and passes. The 1e-9 keeps a typed maximum such as
// 9.999 from failing on binary rounding.
bool IsCoeffInRange(double coeff, double max)
{
    return coeff == NullAmount || (coeff > 0 && coeff <= max + 1e-9);
}

} // namespace

TCheckResult CheckMeter(const TMeasureRec &meter, int decimals)
{
    if (meter.MeasureTypeId <= 0)
        return TRefusal{&TMeasureRec::MeasureTypeId, SEnterSomeValue};
    if (meter.ProductionNr.trimmed().isEmpty())
        return TRefusal{&TMeasureRec::ProductionNr, SEnterSomeValue};
    // Whole months are compared: from 15 March to 1 March of one year passes, since 31 March is
    // not before 1 March.
    if (meter.ToDate != NullDate && EndOfMonth(meter.ToDate) < StartOfMonth(meter.FromDate))
        return TRefusal{&TMeasureRec::ToDate,
                        SEnterPeriodFrom + QDateFromDate(meter.FromDate).toString(QStringLiteral("MM'/'yyyy"))};
    if (!IsCoeffInRange(meter.ScaleCoeff, KMaxScaleCoeff))
        return TRefusal{&TMeasureRec::ScaleCoeff,
                        SEnterPositiveNumberAtMost + FormatAmountF(KScaleCoeffDecimals, KMaxScaleCoeff)};
    if (!IsCoeffInRange(meter.PositionCoeff, KMaxPositionCoeff))
        return TRefusal{&TMeasureRec::PositionCoeff,
                        SEnterPositiveNumberAtMost + FormatAmountF(KPositionCoeffDecimals, KMaxPositionCoeff)};
    if (meter.InitialReading == NullAmount || meter.InitialReading < 0)
        return TRefusal{&TMeasureRec::InitialReading, SEnterPositiveNumberOrZero};
    // Without an end the final reading is not looked at. The initial reading is already known to
    // be set here.
    if (meter.ToDate != NullDate &&
        (meter.FinalReading == NullAmount || meter.FinalReading < meter.InitialReading - 1e-9))
        return TRefusal{&TMeasureRec::FinalReading,
                        SEnterNumberAtLeast + FormatAmountF(decimals, meter.InitialReading)};
    return std::nullopt;
}

TMeasurementRec EdgeReading(const TMeasureRec &meter, TReadingType type, double reading, int decimals)
{
    TMeasurementRec edge;
    edge.MeasurementId = -1;
    edge.MeasureId = meter.MeasureId;
    edge.MassReadingId = NullId;
    edge.ReadingDate = type == rtInitial ? meter.FromDate - 1 : meter.ToDate;
    edge.Reading = RoundAmount(decimals, reading);
    edge.ReadingType = type;
    edge.IsEstimated = false;
    return edge;
}

void WriteMeter(TTransaction &tx, TMeasureRec &meter, int decimals)
{
    // The row comes before its readings, because EdgeReading copies MeasureId, which a new meter
    // gets only from the insert.
    if (meter.MeasureId == -1) {
        InsertMeasure(&tx, meter);
    } else {
        DeleteInitialFinalReadings(&tx, meter);
        UpdateMeasure(&tx, meter);
    }
    TMeasurementRec initial = EdgeReading(meter, rtInitial, meter.InitialReading, decimals);
    InsertMeasurement(&tx, initial);
    // A stored meter whose end was cleared has lost its final reading above and gets no new one.
    if (meter.ToDate != NullDate) {
        TMeasurementRec final = EdgeReading(meter, rtFinal, meter.FinalReading, decimals);
        InsertMeasurement(&tx, final);
    }
}

TDateTime VerificationValidUntil(TDateTime verificationDate, int months)
{
    if (verificationDate == NullDate)
        return NullDate;
    // 15 March 2020 with 48 months gives 14 March 2024.
    return DateFromQDate(QDateFromDate(verificationDate).addMonths(months)) - 1;
}

TDateTime StoredVerificationDate(TDateTime verificationDate, TDateTime fromDate)
{
    return DateOnly(verificationDate) == DateOnly(fromDate) ? NullDate : verificationDate;
}

QString MeterWarnings(const TMeasureRec &meter)
{
    QStringList lines;
    if (meter.ProductionNr.trimmed().isEmpty())
        lines << QStringLiteral("Zadajte Výrobné číslo merača.");
    if (meter.InitialReading == NullAmount)
        lines << QStringLiteral("Zadajte Počiatočný stav merača.");
    return lines.join(QLatin1Char('\n'));
}

QString ReadingTypeName(int readingType)
{
    // The position in the list is the reading type's number, so the order must not change.
    static const QStringList KNames = {QStringLiteral("Hromadný odpočet"), QStringLiteral("Počiatočný stav"),
                                       QStringLiteral("Konečný stav"), QStringLiteral("Zmena vlastníka"),
                                       QStringLiteral("Kontrolný odpočet")};
    return readingType >= 0 && readingType < KNames.size() ? KNames.at(readingType) : QString();
}
