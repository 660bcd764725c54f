#include "db/tables/Owners.h"

#include "db/TableAccess.h"

namespace {
const TTableDef<TOwnerRec> &OwnersDef()
{
    using R = TOwnerRec;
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
