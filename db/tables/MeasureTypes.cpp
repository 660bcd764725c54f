/*
 * Keeps the meter types and room parameters of MeasureTypes through one shared column definition.
 * The list can be read on its own or inside a caller's transaction, with the same SQL. Deleting
 * does more than pass the record on: it first looks for services that use the type.
 */
#include "db/tables/MeasureTypes.h"

#include "db/DbError.h"
#include "db/TableAccess.h"

namespace {
const TTableDef<TMeasureTypeRec> &MeasureTypesDef()
{
    using R = TMeasureTypeRec;
    static const TTableDef<R> def{QStringLiteral("MeasureTypes"),
                                  QStringLiteral("MeasureTypeId"),
                                  &R::MeasureTypeId,
                                  {StrCol(QStringLiteral("Name"), &R::Name, 20),
                                   StrCol(QStringLiteral("MeasuringUnit"), &R::MeasuringUnit, 6),
                                   PlainIntCol(QStringLiteral("DecimalPlaces"), &R::DecimalPlaces),
                                   PlainIntCol(QStringLiteral("Category"), &R::Category),
                                   BoolCol(QStringLiteral("IsZeroOnNewYear"), &R::IsZeroOnNewYear),
                                   BoolCol(QStringLiteral("IsMonthlyTotalized"), &R::IsMonthlyTotalized),
                                   PlainIntCol(QStringLiteral("VerificationPeriod"), &R::VerificationPeriod),
                                   PlainIntCol(QStringLiteral("RoomType"), &R::RoomType)}};
    return def;
}

// Shared by both list functions, so their order can't drift apart: fixed criteria (0) first, then
// room parameters (1), then meters (2).
QString SelectMeasureTypes()
{
    return SelectSql(MeasureTypesDef(), QStringLiteral("order by Category, MeasureTypeId"));
}
} // namespace

void GetMeasureTypes(std::vector<TMeasureTypeRec> *list)
{
    ReadRecords(list, SelectMeasureTypes(), KeyAndColumns(MeasureTypesDef()));
}

// For callers already in a transaction, whose own uncommitted changes to the types then show in
// the list.
void GetMeasureTypesTx(TTransaction *tx, std::vector<TMeasureTypeRec> *list)
{
    ReadRecordsTx(tx, list, SelectMeasureTypes(), KeyAndColumns(MeasureTypesDef()));
}

void InsertMeasureType(TTransaction *tx, TMeasureTypeRec &type)
{
    InsertRecord(tx, MeasureTypesDef(), type);
}

void UpdateMeasureType(TTransaction *tx, const TMeasureTypeRec &type)
{
    UpdateRecord(tx, MeasureTypesDef(), type);
}

void DeleteMeasureType(TTransaction *tx, const TMeasureTypeRec &type)
{
    // The allocation keys of a service are foreign keys; its advance criterion
    // (0 for none) is not, so the same refusal is raised here for it.
    RequireActive(tx);
    {
        // Runs in the caller's transaction, so a service switched to another criterion earlier in
        // it no longer blocks the delete. One user is enough to refuse, hence "first 1".
        const QVariant user = SelectValue(*tx,
                                          QStringLiteral("select first 1 ServiceId from Services "
                                                         "where AdvanceMeasTypeId = :Id"),
                                          {{QStringLiteral("Id"), QVariant(type.MeasureTypeId)}});
        // A valid value means that a row was found. The exception leaves before DeleteRecord, so
        // the type stays; ending the transaction is left to the caller.
        if (user.isValid())
            throw TDbError(QStringLiteral("Typ je kritériom záloh služby (FK_MEASURETYPES_SERVICES).   "));
        DeleteRecord(tx, MeasureTypesDef(), type);
    }
}
