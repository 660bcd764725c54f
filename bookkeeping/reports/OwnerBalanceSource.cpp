/*
 * Gathers the input of the owner balance from the open database. One function turns the ownership
 * address rows into report owners, keeping the order in which they are read; the other loads the
 * plans, their lines and, on request, the receivables, and joins them to the caller's entries.
 */
#include "bookkeeping/reports/OwnerBalanceSource.h"

#include "core/base/OwnerPostalAddress.h"
#include "core/rules/DocumentLookups.h"
#include "db/tables/Foc.h"
#include "db/tables/OwnerAddresses.h"

std::vector<TOwnerBalanceOwner> LoadOwnerBalanceOwners()
{
    TFocRec foc;
    GetFoc(&foc);
    std::vector<TOwnerBalanceOwner> owners;
    for (const TOwnershipAddressRec &row : GetOwnershipAddresses()) {
        TOwnerBalanceOwner o;
        o.OwnerId = row.OwnerId;
        o.FromDate = row.FromDate;
        o.ToDate = row.ToDate;
        o.VarSymbol = row.Address.VarSymbol;
        o.EntryName = row.Address.EntryName;
        o.Floor = row.Floor;
        o.RoomType = row.Address.RoomType;
        o.Number = row.Address.Number;
        o.Address = PostalAddressOf(row.Address, foc.ZIP, foc.City);
        owners.push_back(std::move(o));
    }
    return owners;
}

TOwnerBalanceSource LoadOwnerBalanceSource(TBookkeeping mode, const std::vector<TBookEntryRec> &entries,
                                           bool includeReceivables, TDateTime paidUpTo)
{
    TOwnerBalanceSource source;
    // Only the address is stored, so the entries must outlive the returned source; a temporary
    // list would leave it dangling.
    source.Entries = &entries;
    GetAdvancePlans(&source.Plans);
    GetAllServiceAdvances(&source.ServiceAdvances);
    if (includeReceivables) {
        if (mode == TBookkeeping::DoubleEntry)
            GetDReceivables(&source.Receivables);
        else
            GetReceivables(&source.Receivables);
        // Needs the list loaded first, since it sets amounts on the records already in it.
        SetReceivablePaidAmountsAtDate(source.Receivables, entries, paidUpTo);
    }
    return source;
}
