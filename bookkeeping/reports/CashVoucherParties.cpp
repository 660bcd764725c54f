#include "bookkeeping/reports/CashVoucherParties.h"

#include "core/base/AddressTexts.h"
#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"

namespace {
const QString KVoucherOwnerSql =
    QStringLiteral("select E.Name as EntryName, R.RoomType, R.Number, O.VarSymbol, "
                   "P.LastName, P.FirstName, P.Title, P.Proxy, P.Street, P.StreetNr, P.City, P.ZIP "
                   "from Owners O "
                   "left join Persons P on P.PersonId = O.PersonId "
                   "left join Rooms R on R.RoomId = O.RoomId "
                   "left join Entries E on E.EntryId = R.EntryId "
                   "where O.OwnerId = :OwnerId");

const QString KVoucherPartnerSql = QStringLiteral(
    "select distinct Name, ICO, DIC, Street, StreetNr, City, ZIP from Partners where PartnerId = :PartnerId");
} // namespace

TVoucherParty OwnerParty(const TVoucherOwnerRow &owner, const QString &focZip, const QString &focCity)
{
    TVoucherParty party;
    party.Name = PersonFullName(owner.LastName, owner.FirstName, owner.Title);
    if (!owner.Proxy.isEmpty())
        party.Address = owner.Proxy + QStringLiteral("\r\n");
    party.Address += StreetLineOrFallback(owner.City, owner.Street, owner.StreetNr, owner.EntryName) +
                     QStringLiteral("\r\n") + ZipCityOrFallback(owner.ZIP, owner.City, focZip, focCity);
    return party;
}

TVoucherParty PartnerParty(const TPartnerRec &partner)
{
    return {partner.Name, AddressBlockWithIds2(partner.Street, partner.StreetNr, partner.ZIP, partner.City, partner.ICO,
                                               partner.DIC)};
}

TVoucherParties::TVoucherParties(TTransaction &tx, QString focZip, QString focCity)
    : FTx(&tx), FFocZip(std::move(focZip)), FFocCity(std::move(focCity))
{
}

TVoucherParty TVoucherParties::operator()(const TBookEntryRec &entry) const
{
    TSqlQuery q(*FTx);
    if (entry.OwnerId > 0) {
        q.Exec(KVoucherOwnerSql, {{QStringLiteral("OwnerId"), IdParam(entry.OwnerId)}});
        if (!q.Next())
            return {};
        TVoucherOwnerRow owner;
        owner.EntryName = q.AsStr(QStringLiteral("EntryName"));
        owner.LastName = q.AsStr(QStringLiteral("LastName"));
        owner.FirstName = q.AsStr(QStringLiteral("FirstName"));
        owner.Title = q.AsStr(QStringLiteral("Title"));
        owner.Proxy = q.AsStr(QStringLiteral("Proxy"));
        owner.Street = q.AsStr(QStringLiteral("Street"));
        owner.StreetNr = q.AsStr(QStringLiteral("StreetNr"));
        owner.City = q.AsStr(QStringLiteral("City"));
        owner.ZIP = q.AsStr(QStringLiteral("ZIP"));
        return OwnerParty(owner, FFocZip, FFocCity);
    }
    if (entry.PartnerId > 0) {
        q.Exec(KVoucherPartnerSql, {{QStringLiteral("PartnerId"), IdParam(entry.PartnerId)}});
        if (!q.Next())
            return {};
        TPartnerRec partner;
        partner.Name = q.AsStr(QStringLiteral("Name"));
        partner.ICO = q.AsStr(QStringLiteral("ICO"));
        partner.DIC = q.AsStr(QStringLiteral("DIC"));
        partner.Street = q.AsStr(QStringLiteral("Street"));
        partner.StreetNr = q.AsStr(QStringLiteral("StreetNr"));
        partner.City = q.AsStr(QStringLiteral("City"));
        partner.ZIP = q.AsStr(QStringLiteral("ZIP"));
        return PartnerParty(partner);
    }
    return {};
}
