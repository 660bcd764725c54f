/*
 * Partner records are read and written through one table description that the select, insert,
 * update and delete calls share. Reading from the import database first fetches the source's own
 * column list and then builds a select to fit it. The address lookup goes past the description and
 * fills part of a record from its own query.
 */
#include "db/tables/Partners.h"

#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/TableAccess.h"

#include <QStringList>

namespace {
// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// A field added to the record is neither loaded nor stored through this description until it has a
// column here.
const TTableDef<TPartnerRec> &PartnersDef()
{
    using R = TPartnerRec;
    static const TTableDef<R> def{
        QStringLiteral("Partners"),
        QStringLiteral("PartnerId"),
        &R::PartnerId,
        {StrCol(QStringLiteral("Name"), &R::Name, 30), StrCol(QStringLiteral("ICO"), &R::ICO, 15),
         StrCol(QStringLiteral("DIC"), &R::DIC, 15), StrCol(QStringLiteral("Street"), &R::Street, 30),
         StrCol(QStringLiteral("StreetNr"), &R::StreetNr, 8), StrCol(QStringLiteral("City"), &R::City, 20),
         StrCol(QStringLiteral("ZIP"), &R::ZIP, 5), StrCol(QStringLiteral("AccountNr"), &R::AccountNr, 20),
         StrCol(QStringLiteral("BankCode"), &R::BankCode, 4), StrCol(QStringLiteral("Proxy"), &R::Proxy, 30),
         StrCol(QStringLiteral("Phone"), &R::Phone, 15), StrCol(QStringLiteral("Mobile"), &R::Mobile, 15),
         StrCol(QStringLiteral("Email"), &R::Email, 40), StrCol(QStringLiteral("Note"), &R::Note, 100)}};
    return def;
}

// The select of every partner of a database that may lack columns of the
// current layout; those read as empty.
QString SelectPresentPartners(const QStringList &present)
{
    QStringList names{PartnersDef().KeyColumn};
    // A missing column keeps its name and its place, so the same column definitions can read the
    // result. Without Email, for example, the item becomes "cast(null as varchar(1)) as Email".
    // The key and the ordering by Name need real columns, which the caller checks first.
    for (const auto &c : PartnersDef().Columns)
        names << (present.contains(c.Name.toUpper()) ? c.Name
                                                     : QStringLiteral("cast(null as varchar(1)) as ") + c.Name);
    return SelectSqlOf(PartnersDef().Table, names, QString(), QStringLiteral("order by Name"));
}
} // namespace

void GetPartners(std::vector<TPartnerRec> *list)
{
    ReadRecords(list, SelectSql(PartnersDef(), QStringLiteral("order by Name")), KeyAndColumns(PartnersDef()));
}

void GetImportPartners(std::vector<TPartnerRec> *list)
{
    if (!list)
        return;
    list->clear();
    TTransaction tr(&dmDBGlobal->Import());
    InTransaction(&tr, [&] {
        QStringList present;
        TSqlQuery q(tr);
        // Firebird keeps unquoted names in upper case and pads them with blanks in its system
        // tables, hence the upper-case literal and the trim. A missing table gives no rows here,
        // and the check below then refuses the source.
        q.Exec(QStringLiteral(
            "select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = 'PARTNERS'"));
        while (q.Next())
            present << q.Value(0).toString().toUpper();
        if (!present.contains(QStringLiteral("PARTNERID")) || !present.contains(QStringLiteral("NAME")))
            throw TDbError(QStringLiteral("Databáza, z ktorej sa importuje, neobsahuje zoznam partnerov.   "));
        ReadRecordsTx(&tr, list, SelectPresentPartners(present), KeyAndColumns(PartnersDef()));
    });
}

bool GetPartnerAddressTx(TTransaction &tx, int32_t partnerId, TPartnerRec *partner)
{
    TSqlQuery q(tx);
    q.Exec(
        QStringLiteral(
            "select distinct Name, ICO, DIC, Street, StreetNr, City, ZIP from Partners where PartnerId = :PartnerId"),
        {{QStringLiteral("PartnerId"), IdParam(partnerId)}});
    // Without a row the caller's record stays as it was. With one it is reset first, so the bank
    // and contact fields end up empty and PartnerId is 0, not the id asked for.
    if (!q.Next())
        return false;
    *partner = TPartnerRec();
    partner->Name = q.AsStr(QStringLiteral("Name"));
    partner->ICO = q.AsStr(QStringLiteral("ICO"));
    partner->DIC = q.AsStr(QStringLiteral("DIC"));
    partner->Street = q.AsStr(QStringLiteral("Street"));
    partner->StreetNr = q.AsStr(QStringLiteral("StreetNr"));
    partner->City = q.AsStr(QStringLiteral("City"));
    partner->ZIP = q.AsStr(QStringLiteral("ZIP"));
    return true;
}

void InsertPartner(TTransaction *tx, TPartnerRec &partner)
{
    InsertRecord(tx, PartnersDef(), partner);
}

void UpdatePartner(TTransaction *tx, const TPartnerRec &partner)
{
    UpdateRecord(tx, PartnersDef(), partner);
}

void DeletePartner(TTransaction *tx, const TPartnerRec &partner)
{
    DeleteRecord(tx, PartnersDef(), partner);
}
