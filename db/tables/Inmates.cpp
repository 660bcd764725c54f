/*
 * Maps TInmateRec to the Inmates table through one column definition, which the list, insert,
 * update and delete functions share. Only the head count has SQL of its own.
 */
#include "db/tables/Inmates.h"

#include "db/TableAccess.h"

namespace {
const TTableDef<TInmateRec> &InmatesDef()
{
    using R = TInmateRec;
    // Built on the first call and then reused; a new column has to be added here to be both read
    // and written.
    static const TTableDef<R> def{
        QStringLiteral("Inmates"),
        QStringLiteral("InmateId"),
        &R::InmateId,
        {IdCol(QStringLiteral("PersonId"), &R::PersonId), IdCol(QStringLiteral("RoomId"), &R::RoomId),
         BoolCol(QStringLiteral("IsOwner"), &R::IsOwner), StrCol(QStringLiteral("Relationship"), &R::Relationship, 20),
         DateCol(QStringLiteral("FromDate"), &R::FromDate), DateCol(QStringLiteral("ToDate"), &R::ToDate)}};
    return def;
}
} // namespace

void GetInmates(std::vector<TInmateRec> *list)
{
    ReadRecords(list,
                SelectSql(InmatesDef(), QStringLiteral("order by ToDate nulls last, IsOwner desc, FromDate, PersonId")),
                KeyAndColumns(InmatesDef()));
}

void InsertInmate(TTransaction *tx, TInmateRec &inmate)
{
    InsertRecord(tx, InmatesDef(), inmate);
}

void UpdateInmate(TTransaction *tx, const TInmateRec &inmate)
{
    UpdateRecord(tx, InmatesDef(), inmate);
}

void DeleteInmate(TTransaction *tx, const TInmateRec &inmate)
{
    DeleteRecord(tx, InmatesDef(), inmate);
}

// For 1 March the reference day is 16 March. Someone who moved in on 15 March counts, on 16 March
// not; someone with ToDate 16 March no longer counts, with 17 March still does.
int GetInmateCount(int32_t roomId, TDateTime date)
{
    const QVariant refDay = DateParam(date + 15);
    return ReadValue(QStringLiteral("select count(InmateId) from Inmates where (RoomId = :RoomId) "
                                    "and (FromDate < :RefDay) and ((ToDate is null) or (ToDate > :RefDay))"),
                     {{QStringLiteral("RoomId"), QVariant(roomId)}, {QStringLiteral("RefDay"), refDay}})
        .toInt();
}
