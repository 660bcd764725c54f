/*
 * Works out one amount from the vouchers and the receivables, counting only splits to services
 * that exist and are allocable. Vouchers whose date and period lie on different sides of YearStart
 * feed p and l, payments of earlier receivables feed q, and those receivables feed r. The mode
 * picks the voucher and receivable tables; the splits come from the same call in both modes.
 */
#include "core/rules/closing/YearBalances.h"

#include "core/base/RecordLookups.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/OpenedYear.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Receivables.h"
#include "db/tables/Services.h"

#include <algorithm>

double ComputeYearBalances(TBookkeeping mode)
{
    TServiceList services;
    std::vector<TBookEntryRec> entries;
    std::vector<TServicePaymentRec> splits;
    TReceivableList receivables;
    GetServices(&services);
    if (mode == TBookkeeping::SingleEntry) {
        GetBookEntriesInIdOrder(&entries);
        GetReceivables(&receivables);
    } else {
        GetDBookEntriesInIdOrder(&entries);
        GetDReceivables(&receivables);
    }
    GetServicePayments(&splits);
    const auto allocable = [&](int32_t serviceId) {
        TServiceRec service;
        FindServiceById(serviceId, services, service);
        return service.ServiceId != -1 && service.IsAllocable;
    };
    const auto fromEarlierPeriod = [&](int32_t receivableId) {
        const auto *r =
            FindFirst(receivables, [&](const TReceivableRec &rec) { return rec.ReceivableId == receivableId; });
        return (r ? r->FromPeriod : NullDate) < YearStart;
    };
    // The allocated amounts of one voucher: income added, expense subtracted.
    const auto voucherAmount = [&](const TBookEntryRec &e) {
        // equal_range needs splits in ascending DocumentId order. The key carries just the id, as
        // the comparison looks at nothing else. A voucher without splits gives 0.
        const auto own = std::equal_range(splits.begin(), splits.end(), TServicePaymentRec{e.BookEntryId, 0, 0},
                                          [](const auto &a, const auto &b) { return a.DocumentId < b.DocumentId; });
        double sum = 0;
        for (auto s = own.first; s != own.second; ++s)
            if (allocable(s->ServiceId))
                sum += e.IsIncome ? s->Payment : -s->Payment;
        return sum;
    };
    double p = 0, l = 0, r = 0, q = 0;
    for (const TBookEntryRec &e : entries) {
        if (e.EntryDate < YearStart && e.FromPeriod >= YearStart)
            p += voucherAmount(e);
        if (e.EntryDate >= YearStart && e.FromPeriod < YearStart)
            l += voucherAmount(e);
        // Independent of the two tests above: an income of 50 dated in the year, with an earlier
        // period and an earlier receivable, enters both l and q, which cancel out in the result.
        if (e.ReceivableId > 0 && fromEarlierPeriod(e.ReceivableId))
            q += voucherAmount(e);
    }
    for (const TReceivableRec &rec : receivables) {
        if (rec.FromPeriod >= YearStart)
            continue;
        std::vector<TServicePaymentRec> own;
        GetReceivablePayments(rec.ReceivableId, &own);
        for (const TServicePaymentRec &s : own)
            if (allocable(s.ServiceId))
                r += s.Payment;
    }
    // With p = 100, l = 0, r = 80 and q = 50 the receivables still owe 30 and the result is 70.
    return p - l - (r - q);
}
