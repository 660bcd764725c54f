/*
 * Reads and writes the dated SIPO changes of owners through one column definition, with writes in
 * the caller's transaction.
 */
#include "db/tables/Sipos.h"

#include "db/TableAccess.h"
#include "db/tables/Owners.h"

namespace {
const TTableDef<TSipoRec> &SiposDef()
{
    using R = TSipoRec;
    static const TTableDef<R> def{QStringLiteral("Sipos"),
                                  QStringLiteral("SipoId"),
                                  &R::SipoId,
                                  {IdCol(QStringLiteral("OwnerId"), &R::OwnerId),
                                   DateCol(QStringLiteral("FromDate"), &R::FromDate),
                                   BoolCol(QStringLiteral("IsSipo"), &R::IsSipo)}};
    return def;
}
} // namespace

void GetSipos(std::vector<TSipoRec> *list)
{
    // Changes of different owners are interleaved by date, so a caller has to tell them apart by
    // OwnerId.
    ReadRecords(list, SelectSql(SiposDef(), QStringLiteral("order by FromDate")), KeyAndColumns(SiposDef()));
}

void GetOwnerSipos(int32_t ownerId, std::vector<TSipoRec> *list)
{
    // Ascending dates let a caller keep the last row before a date as the state. With an inclusion
    // on 1 January and an exclusion on 1 May, 1 April is included and 2 May is not.
    ReadRecords(list, SelectSql(SiposDef(), QStringLiteral("where OwnerId = :OwnerId order by FromDate")),
                KeyAndColumns(SiposDef()), {{QStringLiteral("OwnerId"), QVariant(ownerId)}});
}

void GetOwnerSipos(const TOwnerRec &owner, std::vector<TSipoRec> *list)
{
    // Reading OwnerId needs the full TOwnerRec from Owners.h, which the header only declares.
    GetOwnerSipos(owner.OwnerId, list);
}

void InsertSipo(TTransaction *tx, TSipoRec &sipo)
{
    InsertRecord(tx, SiposDef(), sipo);
}

void UpdateSipo(TTransaction *tx, const TSipoRec &sipo)
{
    UpdateRecord(tx, SiposDef(), sipo);
}

void DeleteSipo(TTransaction *tx, const TSipoRec &sipo)
{
    DeleteRecord(tx, SiposDef(), sipo);
}
