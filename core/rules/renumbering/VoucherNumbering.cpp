/*
 * Computes new sequence and voucher numbers in one pass over the date-sorted entries and leaves
 * writing them to the caller. The account id decides which counter of TYearCounters an entry draws
 * on, and a later calendar year starts all counters afresh. DbSettings and YearStart must already
 * belong to the opened year, because they decide which entries take part.
 */
#include "core/rules/renumbering/VoucherNumbering.h"

#include "core/rules/DocNumbering.h"
#include "core/rules/DocNumbers.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"

#include <map>

namespace {

// The running numbers of one calendar year.
struct TYearCounters {
    int Year = 0;
    int32_t YearPart = 0;
    int32_t Sequence = 1;
    int32_t CashIncome = 1;
    int32_t CashExpense = 1;
    int32_t Internal = 1;
    struct TBankState {
        int LastPeriod = 0;
        int32_t Position = 0;
    };
    // Keyed by BankAccountId, so each account counts on its own. An account met for the first time
    // starts at period 0, position 0.
    std::map<int32_t, TBankState> Banks;

    void Start(int year)
    {
        *this = TYearCounters{};
        Year = year;
        YearPart = year % 100;
    }
};

// Takes the running number as the entry's voucher number; a changed number
// is counted.
int32_t TakeNumber(int32_t &running, int &counter, int32_t current)
{
    // The number is used up even when the entry already has it. With running and current both 5,
    // the result is 0 for "keep" and the next entry gets 6.
    const int32_t number = running++;
    if (number == current)
        return 0;
    ++counter;
    return number;
}

} // namespace

bool IsRenumberedDate(TDateTime date)
{
    return DbSettings.IsFirstYear || date >= YearStart;
}

TVoucherRenumbering RenumberVouchers(const std::vector<TBankAccountRec> &bankAccounts,
                                     const std::vector<TBookEntryRec> &sortedEntries)
{
    TVoucherRenumbering result;
    TRenumberedCounts &counts = result.Counts;
    TYearCounters year;
    year.Start(YearOf(NullDate));
    for (const TBookEntryRec &e : sortedEntries) {
        if (!IsRenumberedDate(e.EntryDate))
            continue;
        const int entryYear = YearOf(e.EntryDate);
        // The empty test starts the counters at the first renumbered entry, whatever its year;
        // after that only a later year restarts them.
        if (entryYear > year.Year || result.Numbers.empty())
            year.Start(entryYear);
        int32_t voucherNr = 0;
        if (IsBankAccountId(e.BankAccountId)) {
            const int period = StatementPeriodNumber(e.BankAccountId, bankAccounts, e.EntryDate);
            auto &bank = year.Banks[e.BankAccountId];
            // A higher period restarts the position: periods 1, 1, 2 give positions 1, 2, 1. A
            // period that stays 0 is no rise, so its positions run on through the year.
            bank.Position = bank.LastPeriod < period ? 1 : bank.Position + 1;
            bank.LastPeriod = period;
            const int32_t number = JoinDocNumber(period, CheckedDocSequence(bank.Position));
            if (number != e.VoucherNr) {
                voucherNr = number;
                ++counts.Bank;
            }
        } else if (IsCashDeskId(e.BankAccountId)) {
            voucherNr = e.IsIncome ? TakeNumber(year.CashIncome, counts.CashIncome, e.VoucherNr)
                                   : TakeNumber(year.CashExpense, counts.CashExpense, e.VoucherNr);
        } else if (IsInternalAccountId(e.BankAccountId)) {
            voucherNr = TakeNumber(year.Internal, counts.Internal, e.VoucherNr);
        }
        // Each renumbered entry takes a sequence number, also one that matched no branch above and
        // keeps voucherNr 0. The seventh entry of 2024 gets 240007.
        result.Numbers.push_back(
            {e.BookEntryId, JoinDocNumber(year.YearPart, CheckedDocSequence(year.Sequence++)), voucherNr});
    }
    return result;
}
