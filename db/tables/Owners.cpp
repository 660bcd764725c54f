/*
 * Reads and writes ownerships through one table definition, and lists those that overlap a period
 * together with their room and person. Inserts, updates and deletes run in the caller's
 * transaction. The period list has its own record and select, because most of its columns come
 * from joined tables.
 */
#include "db/tables/Owners.h"

#include "db/TableAccess.h"

namespace {
const TTableDef<TOwnerRec> &OwnersDef()
{
    using R = TOwnerRec;
    // ExportAmount and ExportKind are left out on purpose: they are not columns of Owners, so they
    // are neither read nor stored.
    static const TTableDef<R> def{
        QStringLiteral("Owners"),
        QStringLiteral("OwnerId"),
        &R::OwnerId,
        {IdCol(QStringLiteral("PersonId"), &R::PersonId), IdCol(QStringLiteral("RoomId"), &R::RoomId),
         DateCol(QStringLiteral("FromDate"), &R::FromDate), DateCol(QStringLiteral("ToDate"), &R::ToDate),
         StrCol(QStringLiteral("VarSymbol"), &R::VarSymbol, 10),
         StrCol(QStringLiteral("SipoNumber"), &R::SipoNumber, 10)}};
    return def;
}
} // namespace

void GetOwners(std::vector<TOwnerRec> *list)
{
    // "nulls last" puts the open ownerships, whose ToDate is null, after the ended ones.
    ReadRecords(list, SelectSql(OwnersDef(), QStringLiteral("order by ToDate nulls last, FromDate")),
                KeyAndColumns(OwnersDef()));
}

void InsertOwner(TTransaction *tx, TOwnerRec &owner)
{
    InsertRecord(tx, OwnersDef(), owner);
}

void UpdateOwner(TTransaction *tx, const TOwnerRec &owner)
{
    UpdateRecord(tx, OwnersDef(), owner);
}

void DeleteOwner(TTransaction *tx, const TOwnerRec &owner)
{
    DeleteRecord(tx, OwnersDef(), owner);
}

void GetOwnersOfPeriod(TDateTime fromPeriod, TDateTime toPeriod, std::vector<TOwnerOfPeriodRec> *list)
{
    using R = TOwnerOfPeriodRec;
    static const TColumns<R> columns{
        ReadOnly(StrCol(QStringLiteral("EntryName"), &R::EntryName, 20)),
        ReadOnly(PlainIntCol(QStringLiteral("Floor"), &R::Floor)),
        ReadOnly(PlainIntCol(QStringLiteral("RoomType"), &R::RoomType)),
        ReadOnly(StrCol(QStringLiteral("Number"), &R::Number, 5)),
        ReadOnly(IdCol(QStringLiteral("OwnerId"), &R::OwnerId)),
        ReadOnly(DateCol(QStringLiteral("FromDate"), &R::FromDate)),
        ReadOnly(DateCol(QStringLiteral("ToDate"), &R::ToDate)),
        ReadOnly(StrCol(QStringLiteral("LastName"), &R::LastName, 30)),
        ReadOnly(StrCol(QStringLiteral("FirstName"), &R::FirstName, 15)),
        ReadOnly(StrCol(QStringLiteral("Title"), &R::Title, 10)),
    };
    // Both bounds are exclusive. For a period from 1 January to 31 December, an ownership that
    // ended on 1 January or began on 31 December is left out, while one that ended on 2 January is
    // listed. The test for null keeps open ownerships, since a comparison with a null ToDate is
    // never true. OwnerId ends the order, so equal rows keep a fixed sequence.
    ReadRecords(
        list,
        QStringLiteral("select E.Name as EntryName, R.Floor, R.RoomType, R.Number, O.OwnerId, O.FromDate, "
                       "O.ToDate, P.LastName, P.FirstName, P.Title "
                       "from Owners O "
                       "left join Persons P on P.PersonId = O.PersonId "
                       "left join Rooms R on R.RoomId = O.RoomId "
                       "left join Entries E on E.EntryId = R.EntryId "
                       "where O.FromDate < :ToPeriod and (O.ToDate is null or O.ToDate > :FromPeriod) "
                       "order by E.Name, R.Floor, R.Number, R.RoomType, O.ToDate, O.FromDate, O.OwnerId"),
        columns,
        {{QStringLiteral("FromPeriod"), DateParam(fromPeriod)}, {QStringLiteral("ToPeriod"), DateParam(toPeriod)}});
}
