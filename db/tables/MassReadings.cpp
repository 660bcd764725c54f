#include "db/tables/MassReadings.h"

#include "db/TableAccess.h"

namespace {
using RMassReading = TMassReadingRec;

TColumns<RMassReading> DataColumns()
{
    return {IdCol(QStringLiteral("MeasureTypeId"), &RMassReading::MeasureTypeId),
            DateCol(QStringLiteral("ReadingDate"), &RMassReading::ReadingDate)};
}

const TTableDef<RMassReading> &MassReadingsDef()
{
    static const TTableDef<RMassReading> def{QStringLiteral("MassReadings"), QStringLiteral("MassReadingId"),
                                             &RMassReading::MassReadingId, DataColumns()};
    return def;
}

// The insert of a record that carries its key writes the key column as well.
const TTableDef<RMassReading> &MassReadingsInsertDef()
{
    static const TTableDef<RMassReading> def = [] {
        TTableDef<RMassReading> d = MassReadingsDef();
        d.Columns.insert(d.Columns.begin(), IdCol(QStringLiteral("MassReadingId"), &RMassReading::MassReadingId));
        return d;
    }();
    return def;
}
} // namespace

void GetMassReadings(std::vector<TMassReadingRec> *list)
{
    ReadRecords(list, SelectSql(MassReadingsDef(), QStringLiteral("order by ReadingDate")),
                KeyAndColumns(MassReadingsDef()));
}

void InsertMassReading(TTransaction *tx, TMassReadingRec &massReading)
{
    // Without a key the column is left out rather than bound as NULL: the
    // driver would send 0 for NULL into a column declared NOT NULL.
    InsertRecord(tx, massReading.MassReadingId == NullId ? MassReadingsDef() : MassReadingsInsertDef(), massReading);
}

void UpdateMassReading(TTransaction *tx, const TMassReadingRec &massReading)
{
    UpdateRecord(tx, MassReadingsDef(), massReading);
}

void DeleteMassReading(TTransaction *tx, const TMassReadingRec &massReading)
{
    DeleteRecord(tx, MassReadingsDef(), massReading);
}

void DeleteMassReadingMeasurements(TTransaction *tx, const TMassReadingRec &massReading)
{
    ExecInTx(tx, QStringLiteral("delete from Measurements where MassReadingId = :Id"),
             {{QStringLiteral("Id"), QVariant(massReading.MassReadingId)}});
}

int32_t GetPreviousMassReadingId(int32_t massReadingId, int32_t measureTypeId, TDateTime date)
{
    // The id is compared as a number: "<> NULL" would match nothing.
    const QVariant v = ReadValue(QStringLiteral("select first 1 MassReadingId from MassReadings "
                                                "where (MassReadingId <> :Id) and (MeasureTypeId = :TypeId) "
                                                "and (ReadingDate < :Day) order by ReadingDate desc"),
                                 {{QStringLiteral("Id"), QVariant(massReadingId)},
                                  {QStringLiteral("TypeId"), QVariant(measureTypeId)},
                                  {QStringLiteral("Day"), DateParam(date)}});
    return v.isValid() && !v.isNull() ? v.toInt() : NullId;
}
