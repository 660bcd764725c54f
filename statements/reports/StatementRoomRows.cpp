/*
 * Fills the room's part of one printed statement: its parameters, the twelve months of inmates and
 * monthly parameters, and the meter rows with their consumption. Each of the three functions finds
 * the room's measures in the shared index and writes its own fields of the TStatementPrint, so
 * they do not depend on each other's results. RoomId must be set beforehand, and OwnerId too for
 * the month table. The opened year bounds the dates, and the owner's own dates narrow the month
 * table and the meters further.
 */
#include "core/base/AmountFormat.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/journal/GroupSums.h"
#include "core/state/OpenedYear.h"
#include "statements/reports/MeterRowPeriod.h"
#include "statements/reports/StatementPrintSections.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace {

QString PrintDecimals(int decimals, double value)
{
    return FormatAmountF(decimals, value);
}

// The reading of the meter dated exactly that day; 0 when there is none.
double PrintReadingAt(const std::vector<TMeasurementRec> &readings, TDateTime date)
{
    // The dates must be equal, so a reading from the day before is not used; of several readings
    // on the day the first one wins.
    for (const TMeasurementRec &r : readings)
        if (r.ReadingDate == date)
            return r.Reading;
    return 0;
}

// The room's last value of a parameter type dated before the day.
double LastRoomValue(const TStatementPrintIndex &index, int32_t roomId, int32_t typeId, TDateTime before)
{
    // NullAmount means that no reading was found, which callers must tell apart from a real value
    // of 0.
    double value = NullAmount;
    TDateTime newest = NullDate;
    const auto it = index.MeasuresOf.find(roomId);
    if (it == index.MeasuresOf.end())
        return value;
    // Searches all the room's measures of the type together, so a replaced measure gives way to a
    // newer one. On equal dates the reading found first stays.
    for (const TMeasureRec *m : it->second)
        if (m->MeasureTypeId == typeId)
            for (const TMeasurementRec &r : index.Readings(m->MeasureId))
                if (r.ReadingDate < before && (newest == NullDate || r.ReadingDate > newest)) {
                    newest = r.ReadingDate;
                    value = r.Reading;
                }
    return value;
}

// Both bounds are exclusive and a null ToDate means no end. An owner from 15 March does not cover
// 15 March, so that month is not theirs; one from 14 March does.
bool CoversDay(const TOwnerRec &owner, TDateTime day)
{
    return owner.FromDate < day && (owner.ToDate == NullDate || owner.ToDate > day);
}

TDateTime MonthDay15(int year, int month)
{
    return EncodeDate(year, month, 15);
}

} // namespace

void AddStatementRoomParams(TStatementPrint &print, const TStatementPrintIndex &index)
{
    const auto it = index.MeasuresOf.find(print.RoomId);
    if (it == index.MeasuresOf.end())
        return;
    // With a YearEnd of 31 December, one month back is 30 November and 15 days more is 15
    // December. A reading of 14 December still counts, one of 15 December does not.
    const TDateTime before = IncMonth(YearEnd, -1) + 15;
    for (const TMeasureRec *m : it->second) {
        const TMeasureTypeRec *type = TStatementPrintIndex::Find(index.Types, m->MeasureTypeId);
        // Monthly totalized parameters are left to the month table, so a parameter is not printed
        // in both places.
        if (!type || type->Category != TStatementPrintIndex::ParamCategory || type->IsMonthlyTotalized)
            continue;
        const double value = LastRoomValue(index, print.RoomId, type->MeasureTypeId, before);
        QString text;
        if (value != NullAmount)
            text = PrintDecimals(type->DecimalPlaces, value) + QLatin1Char(' ') + type->MeasuringUnit;
        // A parameter without a value is still listed, with an empty text. Trimming removes the
        // space left behind when the type has no unit.
        print.RoomParams.push_back({type->Name, text.trimmed()});
    }
}

void AddStatementMonthTable(TStatementPrint &print, const TOwnerRec &owner, const TStatementPrintIndex &index)
{
    const int year = YearOf(YearStart);
    bool persons = false, monthly = false;
    // The two flags come from how the owner's costs are allocated: by persons, or by a monthly
    // totalized type. They only say what to show; the values below are worked out either way.
    if (const auto it = index.AllocationsOf.find(print.OwnerId); it != index.AllocationsOf.end())
        for (const TAllocationRec *a : it->second)
            if (const TCostRec *cost = TStatementPrintIndex::Find(index.Costs, a->CostId)) {
                persons |= cost->AllocMeasureTypeId == TStatementPrintIndex::PersonsKey;
                const TMeasureTypeRec *type = TStatementPrintIndex::Find(index.Types, cost->AllocMeasureTypeId);
                monthly |= type && type->IsMonthlyTotalized;
            }
    print.InmatesShown = persons;
    print.ParamsShown = monthly;
    const auto inmates = index.InmatesOf.find(print.RoomId);
    const std::vector<TInmateRec> none;
    int sum = 0;
    // The 15th stands for the whole month. An owner from 1 April with two inmates throughout gets
    // "-" for January to March and 2 for the other nine months, so the sum is 18.
    for (int m = 1; m <= 12; ++m) {
        const TDateTime day = MonthDay15(year, m);
        if (!CoversDay(owner, day)) {
            print.InmateCounts[m - 1] = QStringLiteral("-");
            continue;
        }
        const int count =
            CountRoomInmatesAtDate(print.RoomId, inmates == index.InmatesOf.end() ? none : inmates->second, day);
        print.InmateCounts[m - 1] = QString::number(count);
        sum += count;
    }
    print.InmateCountSum = QString::number(sum) + QStringLiteral(" osmes");
    const auto measures = index.MeasuresOf.find(print.RoomId);
    // The inmates are already filled in by now; a room without measures only lacks the parameter
    // rows.
    if (measures == index.MeasuresOf.end())
        return;
    for (const TMeasureRec *m : measures->second) {
        const TMeasureTypeRec *type = TStatementPrintIndex::Find(index.Types, m->MeasureTypeId);
        if (!type || type->Category != TStatementPrintIndex::ParamCategory || !type->IsMonthlyTotalized)
            continue;
        TStatementPrintMonthRow row;
        row.MeasureType = type->Name;
        double total = 0;
        for (int month = 1; month <= 12; ++month) {
            const TDateTime day = MonthDay15(year, month);
            TDateTime date = NullDate;
            bool estimated = false;
            int32_t kind = -1;
            // Starts as NullAmount each month, so a month the owner does not cover prints "-" and
            // adds nothing, while a measured 0 is printed as a number.
            double value = NullAmount;
            if (CoversDay(owner, day))
                GetLastMeasurementBefore(m->MeasureId, index.Readings(m->MeasureId), date, estimated, kind, value, day);
            if (value == NullAmount) {
                row.Values[month - 1] = QStringLiteral("-");
                continue;
            }
            row.Values[month - 1] = PrintDecimals(type->DecimalPlaces, value);
            total += value;
        }
        // The total adds up the monthly values, so a value of 50 in all twelve months gives 600,
        // and "mes" is joined to the unit.
        row.Sum =
            PrintDecimals(type->DecimalPlaces, total) + QLatin1Char(' ') + type->MeasuringUnit + QStringLiteral("mes");
        print.MonthRows.push_back(std::move(row));
    }
}

void AddStatementMeters(TStatementPrint &print, const TOwnerRec &owner, const TStatementPrintIndex &index)
{
    // A is the day before the period starts and B its last day. For an owner from 1 April with no
    // end, A is 31 March and B is YearEnd.
    const TDateTime a = std::max(owner.FromDate - 1, YearStart - 1);
    const TDateTime b = owner.ToDate == NullDate ? YearEnd : std::min(owner.ToDate, YearEnd);
    const auto measures = index.MeasuresOf.find(print.RoomId);
    if (measures == index.MeasuresOf.end())
        return;
    const TDateTime newYearsEve = YearStart - 1;
    std::map<int32_t, size_t> firstOfType;
    std::map<int32_t, double> sumOfType;
    for (const TMeasureRec *m : measures->second) {
        const TMeasureTypeRec *type = TStatementPrintIndex::Find(index.Types, m->MeasureTypeId);
        // A meter counts when it was fitted before B and still in place after A.
        if (!type || type->Category != TStatementPrintIndex::MeterCategory || m->FromDate >= b ||
            (m->ToDate != NullDate && m->ToDate <= a))
            continue;
        const std::vector<TMeasurementRec> &readings = index.Readings(m->MeasureId);
        TStatementPrintMeter row;
        // A meter's own dates shorten its row: one removed on 10 June ends with that day's
        // reading, and one fitted on 10 June starts from the reading of 9 June.
        row.ReadingDate = m->ToDate == NullDate ? b : std::min(m->ToDate, b);
        row.Reading = PrintReadingAt(readings, row.ReadingDate);
        row.LastReadingDate = std::max(m->FromDate - 1, a);
        // Types that restart at New Year count from 0 only when the row starts on New Year's Eve.
        // With 40 on 31 March and 100 at the end, an owner from April gets 60, and one from
        // January gets 100.
        row.LastReading = type->IsZeroOnNewYear && row.LastReadingDate == newYearsEve
                              ? 0
                              : PrintReadingAt(readings, row.LastReadingDate);
        row.Consumption = row.Reading - row.LastReading;
        // A missing coefficient counts as 1 and leaves the consumption alone. A consumption of 60
        // with only a position coefficient of 0.5 becomes 30.
        row.ScaleCoeff = m->ScaleCoeff == NullAmount ? 1 : m->ScaleCoeff;
        row.PositionCoeff = m->PositionCoeff == NullAmount ? 1 : m->PositionCoeff;
        row.CoeffConsum = row.Consumption * row.ScaleCoeff * row.PositionCoeff;
        const int decimals = type->DecimalPlaces;
        row.MeasureType = type->Name;
        row.MeasuringUnit = type->MeasuringUnit;
        row.ProductionNr = m->ProductionNr;
        row.Period = MeterRowPeriod(row.LastReadingDate, row.ReadingDate);
        row.LastReadingText = PrintDecimals(decimals, row.LastReading);
        row.ReadingText = PrintDecimals(decimals, row.Reading);
        row.ConsumptionText = PrintDecimals(decimals, row.Consumption);
        // The tolerance keeps rounding noise from printing a coefficient of 1; when both are 1,
        // the converted consumption stays blank too.
        const bool scaled = std::abs(row.ScaleCoeff - 1) > 1e-9, placed = std::abs(row.PositionCoeff - 1) > 1e-9;
        if (scaled)
            row.ScaleText = FormatAmountShowExtraDecimals(2, row.ScaleCoeff);
        if (placed)
            row.PositionText = FormatAmountShowExtraDecimals(2, row.PositionCoeff);
        if (scaled || placed)
            row.CoeffConsumText = PrintDecimals(decimals, row.CoeffConsum);
        // Remembers the row's index before it is added, as growing the vector could invalidate a
        // pointer. Later rows of the type lose the name, so it is printed once.
        if (!firstOfType.count(type->MeasureTypeId))
            firstOfType[type->MeasureTypeId] = print.Meters.size();
        else
            row.MeasureType.clear();
        sumOfType[type->MeasureTypeId] += row.CoeffConsum;
        print.Meters.push_back(std::move(row));
    }
    // The totals are known only after all rows, so they are written back to each type's first row:
    // rows of 30 and 12 put 42 there. The types were found above, so Find is not tested again.
    for (const auto &[typeId, at] : firstOfType) {
        const TMeasureTypeRec *type = TStatementPrintIndex::Find(index.Types, typeId);
        print.Meters[at].SumConsumption =
            PrintDecimals(type->DecimalPlaces, sumOfType[typeId]) + QLatin1Char(' ') + type->MeasuringUnit;
    }
}
