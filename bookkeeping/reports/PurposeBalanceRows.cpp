/*
 * Turns the booked entries of a period into rows of income and expense per purpose. One walk over
 * the entries and their service splits adds up payments per purpose, advances and statement
 * payments per service group, and the transit totals. The purposes then pick their amounts from
 * these sums, and the rows are sorted by group. Entries must come ordered by BookEntryId and
 * splits by DocumentId, or the walk passes over splits.
 */
#include "bookkeeping/reports/PurposeBalanceRows.h"

#include "bookkeeping/reports/ServiceBalanceRows.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"

#include <algorithm>
#include <map>

namespace {
struct TPbIncomeExpense {
    double Income = 0, Expense = 0;
};
} // namespace

bool TPurposeBalanceRow::PrintsIncome() const
{
    return AccountGroupId == agUnassigned || IsIncomeGroup;
}

bool TPurposeBalanceRow::PrintsExpense() const
{
    return AccountGroupId == agUnassigned || !IsIncomeGroup;
}

TPurposeBalance BuildPurposeBalance(const std::vector<TAccountGroupRec> &groups,
                                    const std::vector<TPurposeRec> &purposes, const TServiceList &services,
                                    const std::vector<TBookEntryRec> &entriesById,
                                    const std::vector<TServicePaymentRec> &splits, const TDateRange &period)
{
    // Splits name a service, while advance and statement purposes belong to a service group, so
    // this map leads from one to the other.
    std::map<int32_t, int32_t> groupOfService;
    for (const TServiceRec &service : services)
        groupOfService[service.ServiceId] = service.ServiceGroupId;

    TPurposeBalance balance;
    std::map<int32_t, TPbIncomeExpense> byPurpose;
    std::map<int32_t, double> advancesByGroup, statementsByGroup;
    size_t s = 0;
    for (const TBookEntryRec &entry : entriesById) {
        while (s < splits.size() && splits[s].DocumentId < entry.BookEntryId)
            ++s;
        if (!IsDateInReportRange(entry.EntryDate, period))
            continue;
        // Crowns and euro of a period over the changeover meet in the
        // currency of its start.
        const auto converted = [&](double amount) {
            return ConvertAmountBetweenDates(entry.EntryDate, amount, period.From);
        };
        const double payment = converted(entry.Payment);
        TPbIncomeExpense &sums = byPurpose[entry.PurposeId];
        (entry.IsIncome ? sums.Income : sums.Expense) += payment;
        // The direction must match as well: an expense booked to fpTransferIn changes byPurpose
        // but not the transit totals.
        if (entry.PurposeId == fpTransferIn && entry.IsIncome)
            balance.TransitIncome += payment;
        if (entry.PurposeId == fpTransferOut && !entry.IsIncome)
            balance.TransitExpense += payment;
        if (entry.PurposeId != fpAdvancePayment && entry.PurposeId != fpStatementPayment)
            continue;
        auto &byGroup = entry.PurposeId == fpAdvancePayment ? advancesByGroup : statementsByGroup;
        // Splits are signed by the entry's direction: an advance of 100 and a payment back of 30
        // leave 70 in the service's group.
        for (size_t k = s; k < splits.size() && splits[k].DocumentId == entry.BookEntryId; ++k)
            byGroup[groupOfService[splits[k].ServiceId]] +=
                converted(entry.IsIncome ? splits[k].Payment : -splits[k].Payment);
    }

    std::map<int32_t, const TAccountGroupRec *> groupById;
    for (const TAccountGroupRec &group : groups)
        groupById[group.AccountGroupId] = &group;
    for (const TPurposeRec &purpose : purposes) {
        const auto group = groupById.find(purpose.AccountGroupId);
        // Purposes of an unknown group are left out, and so are those up to agTransferOut, except
        // agUnassigned, which is let through whatever its id.
        if (group == groupById.end() ||
            (purpose.AccountGroupId != agUnassigned && purpose.AccountGroupId <= agTransferOut))
            continue;
        TPurposeBalanceRow row;
        row.AccountGroupId = purpose.AccountGroupId;
        row.AccountGroup = group->second->Name;
        row.IsIncomeGroup = group->second->IsIncome;
        row.PurposeId = purpose.PurposeId;
        row.PurposeName = purpose.Name;
        // Rows of advances and statements leave Expense at 0, as payments back are already taken
        // off their Income.
        if (purpose.IsAdvancePayment) {
            row.PurposeName += QStringLiteral(" - (Zálohy od vlastníkov)");
            row.Income = advancesByGroup[purpose.ServiceGroupId];
        } else if (purpose.IsStatementPayment) {
            row.PurposeName += QStringLiteral(" - (Vyúčtovania)");
            row.Income = statementsByGroup[purpose.ServiceGroupId];
        } else {
            row.Income = byPurpose[purpose.PurposeId].Income;
            row.Expense = byPurpose[purpose.PurposeId].Expense;
        }
        // A row holds what it prints, so that the sums are those of its cells
        // (a refund to an expense purpose prints nowhere).
        if (!row.PrintsIncome())
            row.Income = 0;
        if (!row.PrintsExpense())
            row.Expense = 0;
        // Rows of the other groups stay even with zero amounts.
        if (row.AccountGroupId == agUnassigned && row.Income == 0 && row.Expense == 0)
            continue;
        balance.Rows.push_back(row);
    }
    // at() finds the group of each row, as only purposes with a known group became rows.
    const auto sequenceOf = [&](int32_t groupId) { return groupById.at(groupId)->Sequence; };
    // The sort is stable, so purposes within a group keep the order in which they were passed in.
    std::stable_sort(balance.Rows.begin(), balance.Rows.end(),
                     [&](const TPurposeBalanceRow &a, const TPurposeBalanceRow &b) {
                         return sequenceOf(a.AccountGroupId) < sequenceOf(b.AccountGroupId);
                     });
    return balance;
}
