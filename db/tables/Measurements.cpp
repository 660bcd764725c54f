/*
 * Reads and writes meter readings and answers single questions about them. The list functions
 * differ only in their filter and order and pass through ReadMeasurements, which ties the selected
 * columns to the record fields. The amount lookups go through AmountOrNull, so a missing reading
 * stays distinct from a reading of zero. Changes run in the caller's transaction.
 */
#include "db/tables/Measurements.h"

#include "db/TableAccess.h"
#include "db/tables/Measures.h"

namespace {
using RMeasurement = TMeasurementRec;

const TTableDef<RMeasurement> &MeasurementsDef()
{
    static const TTableDef<RMeasurement> def{QStringLiteral("Measurements"),
                                             QStringLiteral("MeasurementId"),
                                             &RMeasurement::MeasurementId,
                                             {IdCol(QStringLiteral("MeasureId"), &RMeasurement::MeasureId),
                                              IdCol(QStringLiteral("MassReadingId"), &RMeasurement::MassReadingId),
                                              DateCol(QStringLiteral("ReadingDate"), &RMeasurement::ReadingDate),
                                              PlainAmountCol(QStringLiteral("Reading"), &RMeasurement::Reading),
                                              PlainIntCol(QStringLiteral("ReadingType"), &RMeasurement::ReadingType),
                                              BoolCol(QStringLiteral("IsEstimated"), &RMeasurement::IsEstimated)}};
    return def;
}

// The sql must select the columns of MeasurementsDef, as SelectSql and SelectSqlAs build them from
// that same definition.
void ReadMeasurements(std::vector<RMeasurement> *list, const QString &sql, const TParams &params = {})
{
    ReadRecords(list, sql, KeyAndColumns(MeasurementsDef()), params);
}

// A looked-up amount; NullAmount without a row or value.
double AmountOrNull(const QVariant &v)
{
    return v.isValid() && !v.isNull() ? v.toDouble() : NullAmount;
}
} // namespace

void GetMeasurements(std::vector<TMeasurementRec> *list)
{
    ReadMeasurements(list, SelectSql(MeasurementsDef(), QStringLiteral("order by MeasureId, ReadingDate")));
}

void GetMeasurementsOfMeasure(int32_t measureId, std::vector<TMeasurementRec> *list)
{
    ReadMeasurements(list,
                     SelectSql(MeasurementsDef(), QStringLiteral("where MeasureId = :MeasureId order by ReadingDate")),
                     {{QStringLiteral("MeasureId"), QVariant(measureId)}});
}

// The type is known only to the meter, hence the join. MM prefixes the measurement columns, since
// MeasureId exists in both tables. The condition on M also drops readings without a meter, so the
// left join works as an inner one.
void GetMeasurementsOfType(int32_t measureTypeId, std::vector<TMeasurementRec> *list)
{
    ReadMeasurements(
        list,
        SelectSqlAs(MeasurementsDef(), QStringLiteral("MM"),
                    QStringLiteral("left join Measures M on M.MeasureId = MM.MeasureId "
                                   "where M.MeasureTypeId = :TypeId order by MM.MeasureId, MM.ReadingDate")),
        {{QStringLiteral("TypeId"), QVariant(measureTypeId)}});
}

// The category is fixed at 1, the room parameters. Within a meter the newest reading comes first,
// the reverse of the other lists here, so the first row of each MeasureId is its latest value.
void GetMeasurementsOfCategory(std::vector<TMeasurementRec> *list)
{
    ReadMeasurements(list,
                     SelectSqlAs(MeasurementsDef(), QStringLiteral("MM"),
                                 QStringLiteral("left join Measures M on M.MeasureId = MM.MeasureId "
                                                "left join MeasureTypes MT on MT.MeasureTypeId = M.MeasureTypeId "
                                                "where MT.Category = 1 order by M.MeasureId, MM.ReadingDate desc")));
}

void InsertMeasurement(TTransaction *tx, TMeasurementRec &measurement)
{
    InsertRecord(tx, MeasurementsDef(), measurement);
}

void UpdateMeasurement(TTransaction *tx, const TMeasurementRec &measurement)
{
    UpdateRecord(tx, MeasurementsDef(), measurement);
}

void DeleteMeasurement(TTransaction *tx, const TMeasurementRec &measurement)
{
    DeleteRecord(tx, MeasurementsDef(), measurement);
}

// Removes readings by type (1 or 2) and by day. For a meter from 10 March to 20 June, readings
// dated 9 March and 20 June go too, whatever their type. The days come from the record passed in,
// not from the table, so dates edited there beforehand change which readings are deleted.
void DeleteInitialFinalReadings(TTransaction *tx, const TMeasureRec &meter)
{
    // The inner parenthesis stays open for the optional ToDate condition and is closed when the
    // statement is run. Without it the "or" terms would reach readings of other meters.
    QString sql = QStringLiteral("delete from Measurements where (MeasureId = :MeasureId) "
                                 "and ((ReadingType = 1) or (ReadingType = 2) or (ReadingDate = :DayBefore)");
    TParams params{
        {QStringLiteral("MeasureId"), QVariant(meter.MeasureId)},
        {QStringLiteral("DayBefore"), DateParam(meter.FromDate == NullDate ? NullDate : meter.FromDate - 1)}};
    // A missing FromDate is passed on unshifted, because NullDate minus one would look like an
    // ordinary day. A missing ToDate drops its condition and parameter together.
    if (meter.ToDate != NullDate) {
        sql += QStringLiteral(" or (ReadingDate = :ToDate)");
        params.push_back({QStringLiteral("ToDate"), DateParam(meter.ToDate)});
    }
    ExecInTx(tx, sql + QLatin1Char(')'), params);
}

// Takes the newest reading among all the room's meters of the type, not a sum over them. The limit
// is strict: for 1 March it is 16 March, so a reading of 15 March is used and one of 16 March is
// not. MT stands for Measurements here, but for MeasureTypes in GetMeasurementsOfCategory.
double GetLastRoomReading(int32_t roomId, int32_t measureTypeId, TDateTime date)
{
    return AmountOrNull(ReadValue(QStringLiteral("select first 1 MT.Reading from Measurements MT, Measures M "
                                                 "where (MT.MeasureId = M.MeasureId) and (M.RoomId = :RoomId) "
                                                 "and (M.MeasureTypeId = :TypeId) and (MT.ReadingDate < :RefDay) "
                                                 "order by MT.ReadingDate desc"),
                                  {{QStringLiteral("RoomId"), QVariant(roomId)},
                                   {QStringLiteral("TypeId"), QVariant(measureTypeId)},
                                   {QStringLiteral("RefDay"), DateParam(date + 15)}}));
}

// Only a reading on exactly that day counts; there is no fallback to an earlier one.
double GetReadingAtDate(int32_t measureId, TDateTime date)
{
    return AmountOrNull(
        ReadValue(QStringLiteral("select first 1 Reading from Measurements "
                                 "where (MeasureId = :MeasureId) and (ReadingDate = :Day)"),
                  {{QStringLiteral("MeasureId"), QVariant(measureId)}, {QStringLiteral("Day"), DateParam(date)}}));
}

// MeasureId is selected merely to show that a row exists. It can't be NULL in a matching row, so a
// valid result means yes.
bool HasMassReading(int32_t measureId)
{
    return ReadValue(QStringLiteral("select first 1 MeasureId from Measurements "
                                    "where (MeasureId = :MeasureId) and (MassReadingId is not null)"),
                     {{QStringLiteral("MeasureId"), QVariant(measureId)}})
        .isValid();
}
