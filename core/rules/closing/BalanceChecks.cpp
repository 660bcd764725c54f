/*
 * Checks that the balances of the opened year agree and writes a protocol line for each that does
 * not. CheckBalances loads the accounts, vouchers, services and splits once, in the variant for
 * the bookkeeping mode, and hands them to the single checks. Each check works out a difference
 * that should be zero and passes it to TBalanceCheck, which holds the transaction, category and
 * book shared by the lines. The splits must be ordered by voucher id, because they are searched by
 * halving.
 */
#include "core/rules/closing/BalanceChecks.h"

#include "core/base/AmountFormat.h"
#include "core/base/Periods.h"
#include "core/rules/BookNames.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/ListTexts.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/RunProtocol.h"
#include "core/rules/ServiceLookups.h"
#include "core/rules/closing/YearChecks.h"
#include "core/rules/journal/GroupSums.h"
#include "core/rules/journal/JournalBuilder.h"
#include "core/state/ClosingAccounts.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"
#include "db/tables/Accounts.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Owners.h"
#include "db/tables/Services.h"

#include <algorithm>
#include <cmath>

namespace {
using TSplits = std::vector<TServicePaymentRec>;

struct TBalanceCheck {
    TTransaction *Tx;
    int32_t Category;
    TBookkeeping Mode;
    // Initialised from Mode, which therefore has to stay declared before it; CheckBalances gives
    // just the first three members.
    QString Book = VoucherBookName(Mode);

    // A difference beyond 1e-9 gives a line of the ranking.
    void Report(double difference, int32_t ranking, const QString &subject, const QString &msgText) const
    {
        // Sums of doubles seldom end at exactly zero: 0.1 + 0.2 - 0.3 leaves about 5.6e-17, which
        // is ignored, while a difference of 0.01 is reported.
        if (std::abs(difference) <= 1e-9)
            return;
        AddCheckProtocolLine(Tx, Category, ranking, NullInt,
                             FormatAmountN(2, difference) + QLatin1Char(' ') + GetCurrencySymbol(), msgText, subject,
                             Book);
    }
};

// The splits of one voucher in a list ordered by voucher id.
std::pair<TSplits::const_iterator, TSplits::const_iterator> SplitsOf(const TSplits &splits, int32_t bookEntryId)
{
    // Only the voucher id is compared, so the zeros in the search key do not matter. A voucher
    // without splits gives an empty range, with both iterators equal.
    return std::equal_range(
        splits.begin(), splits.end(), TServicePaymentRec{bookEntryId, 0, 0},
        [](const TServicePaymentRec &a, const TServicePaymentRec &b) { return a.DocumentId < b.DocumentId; });
}

// Gives the journal's warning about an account missing from the chart.
QString CheckAccounts(const TBalanceCheck &check, const std::vector<TBankAccountRec> &bankAccounts,
                      const std::vector<TBookEntryRec> &entries)
{
    std::vector<TAccountRec> accounts;
    GetAccounts(&accounts);
    // Opening balances of the two account types must cancel out: 5000 against 4800 is reported as
    // 200.
    check.Report(SumInitialBalancesOfType1(accounts) - SumInitialBalancesOfType2(accounts), 3,
                 QStringLiteral("Začiatočné zostatky účtov"),
                 QStringLiteral("Zač. zostatky aktív a pasív musia byť vyrovnané."));
    std::vector<TAccountPlanRec> plans;
    GetAccountPlans(&plans);
    TJournalList lines;
    const QString warning = BuildJournal(lines, accounts, plans, YearStart, YearEnd, bankAccounts, entries);
    const int32_t resultId = ResultAccountNr.toInt();
    // Without the result account in the list its closing balance cannot be checked, but the
    // journal's warning is still returned.
    const auto *result = FindFirst(accounts, [&](const TAccountRec &a) { return a.AccountId == resultId; });
    if (!result)
        return warning;
    double credit = 0, debit = 0;
    // Opening balance lines count whatever their date; other lines must fall in the opened year.
    for (const TJournalData &line : lines)
        if (IsDateInOpenedYear(line.EntryDate) || line.VoucherTypeId == vtOpeningBalance)
            AddAccountTurnover(ResultAccountNr, line.DebitCredit, line.Payment, credit, debit);
    check.Report(credit - debit, 3, QStringLiteral("Účet: ") + ResultAccountNr + QStringLiteral(" - ") + result->Name,
                 QStringLiteral("Konečný zostatok na tomto účte musí byť nulový."));
    return warning;
}

void CheckMoneyAccounts(const TBalanceCheck &check, const std::vector<TBankAccountRec> &bankAccounts,
                        const std::vector<TBookEntryRec> &entries, const TSplits &splits)
{
    const bool single = check.Mode == TBookkeeping::SingleEntry;
    for (const TBankAccountRec &account : bankAccounts) {
        // Internal vouchers must cancel out over the year: an income of 50 needs expenses of 50.
        // In double-entry mode a voucher without splits is left out of the sum; in single-entry
        // mode it counts.
        if (IsInternalAccountId(account.BankAccountId)) {
            double balance = 0;
            for (const TBookEntryRec &e : entries) {
                if (e.BankAccountId != account.BankAccountId || !IsDateInOpenedYear(e.EntryDate))
                    continue;
                const auto own = SplitsOf(splits, e.BookEntryId);
                if (!single && own.first == own.second)
                    continue;
                balance += e.IsIncome ? e.Payment : -e.Payment;
            }
            check.Report(balance, 3, QStringLiteral("Interné doklady"),
                         QStringLiteral("Súčet interných dokladov musí byť nulový."));
        } else if (IsTransitAccountId(account.BankAccountId)) {
            // Money on its way between accounts: a transfer out adds to it and a transfer in takes
            // it off again, whichever account the voucher belongs to. Starting from 0, 100 sent
            // and 60 received leave 40, which is reported. The line is ranked 2, not 3 as in the
            // other checks.
            double balance = account.InitialBalance;
            for (const TBookEntryRec &e : entries) {
                if (!IsDateInOpenedYear(e.EntryDate))
                    continue;
                if (e.PurposeId == fpTransferOut)
                    balance += e.Payment;
                else if (e.PurposeId == fpTransferIn)
                    balance -= e.Payment;
            }
            check.Report(balance, 2, TransitItemName(check.Mode),
                         single ? QStringLiteral("Zostatok na priebežnej položke nie je nulový.")
                                : QStringLiteral("Zostatok na účte \"Peniaze na ceste\" nie je nulový."));
        }
    }
}

void CheckServicesNotAllocated(const TBalanceCheck &check, const TServiceList &services,
                               const std::vector<TBookEntryRec> &entries, const TSplits &splits)
{
    // Slovakia changed from the crown to the euro on this day.
    const TDateTime euroStart = EncodeDate(2009, 1, 1);
    for (const TServiceRec &service : services) {
        // Limited to housing services that are not allocated among the owners; for these, income
        // and costs have to meet.
        if (service.ServiceGroupId != sgHousing || service.IsAllocable)
            continue;
        double advances = 0, statements = 0, income = 0, expense = 0;
        bool crownSeen = false, euroSeen = false;
        for (const TBookEntryRec &e : entries) {
            // The voucher is chosen by the period it pays for, not by its entry date, so one
            // entered in another year can count here.
            if (!IsDateInSecondYearRange(e.FromPeriod))
                continue;
            const auto own = SplitsOf(splits, e.BookEntryId);
            for (auto s = own.first; s != own.second; ++s) {
                (e.EntryDate < euroStart ? crownSeen : euroSeen) = true;
                // The two currency flags are set before this test, so they cover the splits of all
                // services in the range and not just this one.
                if (s->ServiceId != service.ServiceId)
                    continue;
                // The entry date decides the conversion, so crown and euro amounts can be added up
                // in the currency of the opened year.
                const double amount = ConvertAmountToOpenedYear(e.EntryDate, s->Payment);
                if (e.PurposeId == fpAdvancePayment)
                    advances += amount;
                else if (e.PurposeId == fpStatementPayment)
                    statements += amount;
                else
                    (e.IsIncome ? income : expense) += amount;
            }
        }
        // With prescribed advances the prescription counts instead of the payments received: 1200
        // prescribed and 1200 spent give 0, even if an owner still owes. Otherwise the money
        // received counts: 1000 in advances and 200 from statements cover costs of 1200.
        const bool prescribed = service.AdvanceMeasTypeId != 0;
        const double difference = prescribed ? SumYearAdvancesOfService(service.ServiceId) + income - expense
                                             : advances + statements + income - expense;
        // A difference put down to the currency change is passed over only if vouchers from both
        // before and after the changeover were seen.
        if (crownSeen && euroSeen && IsChangeoverDifference(difference))
            continue;
        check.Report(difference, 3, service.Name,
                     prescribed ? QStringLiteral("U tejto služby sa predpísané zálohy musia rovnať nákladom.")
                                : QStringLiteral("Zostatok na službe, ktorá sa nerozúčtováva musí byť nulový."));
    }
}
} // namespace

// Adds up what is prescribed for the service over the months of the opened year. Each list handed
// to the callback contributes its first line for the service, or nothing when it has none.
double SumYearAdvancesOfService(int32_t serviceId)
{
    double sum = 0;
    ForEachOwnerAdvanceMonth(YearStart, YearEnd, [&](TDateTime, const TServiceAdvanceList &lines) {
        const auto *line = FindFirst(lines, [&](const TServiceAdvanceRec &l) { return l.ServiceId == serviceId; });
        if (line)
            sum += line->Payment;
    });
    return sum;
}

QString CheckBalances(TTransaction *tx, int32_t category, TBookkeeping mode)
{
    const TBalanceCheck check{tx, category, mode};
    // The heading comes first, with ranking 0 and no amount, and is written even when no
    // difference follows.
    AddCheckProtocolLine(tx, category, 0, NullInt, QString(),
                         QStringLiteral("Kontrola zostatkov na účtoch a v službách"), QString(), QString());
    const bool single = mode == TBookkeeping::SingleEntry;
    TServiceGroupList groups;
    TServiceList services;
    std::vector<TBankAccountRec> bankAccounts;
    std::vector<TBookEntryRec> entries;
    TSplits splits;
    GetServiceGroups(&groups);
    GetServices(&services);
    if (single) {
        GetBankAccounts(&bankAccounts);
        GetBookEntriesInIdOrder(&entries);
    } else {
        GetDBankAccounts(&bankAccounts);
        GetDBookEntriesInIdOrder(&entries);
    }
    // SplitsOf relies on the order of this list; unsorted splits would make it miss some of a
    // voucher's lines.
    GetServicePayments(&splits);
    QString warning;
    // The chart of accounts and the journal are checked in double-entry mode only, so in
    // single-entry mode the returned warning is empty.
    if (!single)
        warning = CheckAccounts(check, bankAccounts, entries);
    // The money at the start of the year must equal what the service groups hold: 3000 in the
    // accounts against 2900 in the groups is reported as 100.
    check.Report(SumBankAccountInitialBalances(bankAccounts) - SumServiceGroupInitialBalances(groups), 3,
                 QStringLiteral("Začiatočné zostatky služieb"),
                 QStringLiteral("Zač. zostatky financii a služieb musia byť vyrovnané."));
    CheckMoneyAccounts(check, bankAccounts, entries, splits);
    CheckServicesNotAllocated(check, services, entries, splits);
    return warning;
}
