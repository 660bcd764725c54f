/*
 * Finds the name and address printed on a voucher for the other party of a book entry.
 * TVoucherParties is a callable that reads the owner or partner in the caller's transaction and
 * formats the record.
 */
#include "bookkeeping/reports/CashVoucherParties.h"

#include "core/base/AddressTexts.h"

TVoucherParty OwnerParty(const TVoucherOwnerRow &owner, const QString &focZip, const QString &focCity)
{
    TVoucherParty party;
    party.Name = PersonFullName(owner.LastName, owner.FirstName, owner.Title);
    // The proxy gets a line of its own above the street; without one the address starts at the
    // street, with no blank line.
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

// Only the address of tx is kept, so the transaction must outlive this object.
TVoucherParties::TVoucherParties(TTransaction &tx, QString focZip, QString focCity)
    : FTx(&tx), FFocZip(std::move(focZip)), FFocCity(std::move(focCity))
{
}

TVoucherParty TVoucherParties::operator()(const TBookEntryRec &entry) const
{
    // An owner takes precedence if both ids are set. Ids of zero or below count as unset, and a
    // record that is not found gives an empty party, without falling back to the partner.
    if (entry.OwnerId > 0) {
        TVoucherOwnerRow owner;
        return GetOwnerAddressTx(*FTx, entry.OwnerId, &owner) ? OwnerParty(owner, FFocZip, FFocCity) : TVoucherParty();
    }
    if (entry.PartnerId > 0) {
        TPartnerRec partner;
        return GetPartnerAddressTx(*FTx, entry.PartnerId, &partner) ? PartnerParty(partner) : TVoucherParty();
    }
    return {};
}
