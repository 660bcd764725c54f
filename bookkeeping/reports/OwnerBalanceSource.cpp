#include "bookkeeping/reports/OwnerBalanceSource.h"

#include "core/rules/DocumentLookups.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/tables/Foc.h"
#include "receivables/reports/LetterSource.h"

std::vector<TOwnerBalanceOwner> LoadOwnerBalanceOwners()
{
    TFocRec foc;
    GetFoc(&foc);
    std::vector<TOwnerBalanceOwner> owners;
    TTransaction tx;
    tx.StartTransaction();
    TSqlQuery q(tx);
    q.Exec(QStringLiteral("select O.OwnerId, O.FromDate, O.ToDate, O.VarSymbol, E.Name as EntryName, R.Floor, "
                          "R.RoomType, R.Number, P.LastName, P.FirstName, P.Title, P.Proxy, P.Street, P.StreetNr, "
                          "P.City, P.ZIP "
                          "from Owners O "
                          "left join Rooms R on R.RoomId = O.RoomId "
                          "left join Entries E on E.EntryId = R.EntryId "
                          "left join Persons P on P.PersonId = O.PersonId "
                          "order by E.Name, R.Floor, R.Number, O.ToDate, O.FromDate"));
    while (q.Next()) {
        TOwnerBalanceOwner o;
        o.OwnerId = q.AsInt(QStringLiteral("OwnerId"));
        o.FromDate = q.AsDate(QStringLiteral("FromDate"));
        o.ToDate = q.AsDate(QStringLiteral("ToDate"));
        o.VarSymbol = q.AsStr(QStringLiteral("VarSymbol"));
        o.EntryName = q.AsStr(QStringLiteral("EntryName"));
        o.Floor = q.AsInt(QStringLiteral("Floor"));
        o.RoomType = q.AsInt(QStringLiteral("RoomType"));
        o.Number = q.AsStr(QStringLiteral("Number"));
        o.Address = LetterAddressOf(q, foc);
        owners.push_back(std::move(o));
    }
    tx.Commit();
    return owners;
}

TOwnerBalanceSource LoadOwnerBalanceSource(TBookkeeping mode, const std::vector<TBookEntryRec> &entries,
                                           bool includeReceivables, TDateTime paidUpTo)
{
    TOwnerBalanceSource source;
    source.Entries = &entries;
    GetAdvancePlans(&source.Plans);
    GetAllServiceAdvances(&source.ServiceAdvances);
    if (includeReceivables) {
        if (mode == TBookkeeping::DoubleEntry)
            GetDReceivables(&source.Receivables);
        else
            GetReceivables(&source.Receivables);
        SetReceivablePaidAmountsAtDate(source.Receivables, entries, paidUpTo);
    }
    return source;
}
