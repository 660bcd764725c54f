/*
 * Closes the opened year in one transaction. RunYearClosing clears the old protocol and closing
 * rows, then runs three steps: CloseBalances, CloseStatementAdvances and CloseRoundingDifferences.
 * Each step writes a heading to the protocol and saves its own pair of figures per service,
 * passing NullAmount for the pairs of the other two. The functions at the end derive totals from
 * rows already loaded and do not touch the database.
 */
#include "statements/closing/YearClosing.h"

#include "core/base/AmountFormat.h"
#include "core/base/Calendar.h"
#include "core/rules/BookNames.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/DbErrorTexts.h"
#include "core/rules/RunProtocol.h"
#include "core/state/OpenedYear.h"
#include "db/DbError.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Costs.h"
#include "db/tables/Messages.h"

#include <unordered_map>
#include <unordered_set>

namespace {

int32_t ClosingYear()
{
    return YearOf(YearStart);
}

// Every protocol line of the closing goes through here, under the same category that
// RunYearClosing empties at the start.
void AddLine(TTransaction &tx, int32_t ranking, const QString &section, const QString &subject, const QString &text)
{
    AddCheckProtocolLine(&tx, YearClosingProtocol, ranking, NullInt, QString(), text, subject, section);
}

void AddHeading(TTransaction &tx, const QString &text)
{
    AddLine(tx, 0, QString(), QString(), text);
}

QString YearEndText()
{
    return QDateFromDate(YearEnd).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

QString MoneyAccountSubject(const TBankAccountRec &account)
{
    // Zero and the negative ids are fixed accounts with fixed titles; the others show their stored
    // name.
    switch (account.BankAccountId) {
    case 0:
        return QStringLiteral("Pokladňa");
    case -1:
        return QStringLiteral("Priebežné položky");
    case -2:
        return QStringLiteral("Interné doklady");
    default:
        return account.AccountName;
    }
}

TYearMoney ReadYearMoney(TBookkeeping mode)
{
    TYearMoney money;
    if (mode == TBookkeeping::SingleEntry) {
        GetBankAccounts(&money.Accounts);
        GetBookEntriesInIdOrder(&money.AllEntries);
    } else {
        GetDBankAccounts(&money.Accounts);
        GetDBookEntriesInIdOrder(&money.AllEntries);
    }
    // The date of the entry decides, not the period it pays for, because balances follow the
    // actual movement of money.
    for (const TBookEntryRec &e : money.AllEntries)
        if (IsDateInOpenedYear(e.EntryDate))
            money.Entries.push_back(e);
    return money;
}

double MoneyAccountFinalBalance(const TBankAccountRec &account, const std::vector<TBookEntryRec> &entries)
{
    double balance = account.InitialBalance;
    for (const TBookEntryRec &e : entries) {
        // Money in transit is recognised by purpose, whatever account the entry is booked on. A
        // transfer out of 200 with 150 received so far leaves 50 in transit.
        if (account.BankAccountId == baTransit) {
            // Money sent from one of the association's accounts is in transit
            // until another account receives it.
            if (e.PurposeId == fpTransferOut)
                balance += e.Payment;
            else if (e.PurposeId == fpTransferIn)
                balance -= e.Payment;
        } else if (e.BankAccountId == account.BankAccountId) {
            // An initial balance of 100 with an income of 50 and an expense of 30 ends at 120.
            balance += e.IsIncome ? e.Payment : -e.Payment;
        }
    }
    return balance;
}

void CloseBalances(TTransaction &tx, TBookkeeping mode, const TServiceList &services)
{
    const TYearMoney money = ReadYearMoney(mode);
    const std::vector<TBankAccountRec> &accounts = money.Accounts;
    const std::vector<TBookEntryRec> &entries = money.Entries;

    AddHeading(tx, QStringLiteral("Výpočet konečných zostatkov účtov k ") + YearEndText());
    for (const TBankAccountRec &account : accounts)
        AddLine(tx, 1, account.BankAccountId > 0 ? QStringLiteral("Bankové účty") : VoucherBookName(mode),
                MoneyAccountSubject(account),
                QStringLiteral("Konečný zostatok: ") + FormatAmountN(2, MoneyAccountFinalBalance(account, entries)) +
                    QLatin1Char(' ') + GetCurrencySymbol());

    AddHeading(tx, QStringLiteral("Výpočet konečných zostatkov služieb k ") + YearEndText());
    // The map serves two purposes: it tells income from expense, and it limits the splits to the
    // year, as a split whose entry is not in it is skipped below.
    std::unordered_map<int32_t, bool> incomeOfEntry;
    for (const TBookEntryRec &e : entries)
        incomeOfEntry[e.BookEntryId] = e.IsIncome;
    std::vector<TServicePaymentRec> splits;
    GetServicePayments(&splits);
    std::unordered_map<int32_t, std::pair<double, double>> byService; // income, expense
    for (const TServicePaymentRec &split : splits) {
        const auto entry = incomeOfEntry.find(split.DocumentId);
        if (entry == incomeOfEntry.end())
            continue;
        auto &sums = byService[split.ServiceId];
        (entry->second ? sums.first : sums.second) += split.Payment;
    }
    for (const TServiceRec &service : services) {
        // The lookup creates a pair of zeros for a service without movements, so its closing row
        // gets 0 and not NullAmount.
        const auto &sums = byService[service.ServiceId];
        SaveServiceClosing(&tx, service.ServiceId, sums.first, sums.second, NullAmount, NullAmount, NullAmount,
                           NullAmount, ClosingYear());
    }
}

void CloseStatementAdvances(TTransaction &tx, const TServiceList &services)
{
    AddHeading(tx, QStringLiteral("Výpočet pohľadávok z Vyúčtovaní za rok ") + QString::number(ClosingYear()));
    TServiceStatementList lines;
    GetServiceStatements(&lines);
    // Both sums come from the statement lines, which are not rounded to the statements' step;
    // StatementRoundingTotal reports that rounding separately.
    std::unordered_map<int32_t, std::pair<double, double>> byService; // advance, cost
    for (const TServiceStatementRec &line : lines) {
        auto &sums = byService[line.ServiceId];
        sums.first += line.Advance;
        sums.second += line.Cost;
    }
    // The loop follows the services list, so every service in it gets its figures, and sums of a
    // service outside it are not saved.
    for (const TServiceRec &service : services) {
        const auto &sums = byService[service.ServiceId];
        SaveServiceClosing(&tx, service.ServiceId, NullAmount, NullAmount, sums.first, sums.second, NullAmount,
                           NullAmount, ClosingYear());
    }
}

void CloseRoundingDifferences(TTransaction &tx, const TServiceList &services)
{
    AddHeading(tx, QStringLiteral("Výpočet ") + GetCentName() +
                       QStringLiteral("ového vyrovnania z Vyúčtovaní za rok ") + QString::number(ClosingYear()));
    TCostList costs;
    TAllocationList allocations;
    GetCosts(&costs);
    GetAllocations(&allocations);
    // Allocations refer to cost rows, so the cost rows must be indexed before the allocations can
    // be summed by service.
    std::unordered_map<int32_t, int32_t> serviceOfCost;
    std::unordered_map<int32_t, double> houseCost, allocated;
    for (const TCostRec &cost : costs) {
        serviceOfCost[cost.CostId] = cost.ServiceId;
        houseCost[cost.ServiceId] += cost.Cost;
    }
    for (const TAllocationRec &allocation : allocations) {
        // An allocation without a matching cost row belongs to no known service and is not
        // counted.
        const auto service = serviceOfCost.find(allocation.CostId);
        if (service != serviceOfCost.end())
            allocated[service->second] += allocation.Cost;
    }
    for (const TServiceRec &service : services) {
        // A house cost of 100.00 of which 99.98 was allocated leaves a difference of 0.02; a
        // negative difference means that more was allocated than the house paid.
        const double focCost = houseCost[service.ServiceId];
        SaveServiceClosing(&tx, service.ServiceId, NullAmount, NullAmount, NullAmount, NullAmount, focCost,
                           focCost - allocated[service.ServiceId], ClosingYear());
    }
}

TYearClosingResult RunYearClosing(TBookkeeping mode, const TServiceList &services, const std::function<void()> &step)
{
    // Calling an empty std::function would throw, and the default argument is an empty one.
    const auto stepped = [&] {
        if (step)
            step();
    };
    TYearClosingResult result;
    TTransaction tx;
    try {
        tx.StartTransaction();
        DeleteMessages(&tx, YearClosingProtocol);
        AddLine(tx, 0, QString(), NowDateTime().toString(QStringLiteral("dd.MM.yyyy  hh:mm")),
                QStringLiteral("UZÁVIERKA ROKU"));
        // The rows of this year are removed before the three steps save theirs, so a repeated
        // closing does not build on earlier figures. Rows of other years are not addressed.
        DeleteServiceClosings(&tx, ClosingYear());
        stepped();
        CloseBalances(tx, mode, services);
        stepped();
        CloseStatementAdvances(tx, services);
        stepped();
        CloseRoundingDifferences(tx, services);
        stepped();
        tx.Commit();
        // Set only after Commit has returned, so a failing commit still reports false.
        result.Committed = true;
    } catch (const TDbError &error) {
        // The error may come from StartTransaction itself, when there is nothing to roll back.
        // Only TDbError is turned into a result; other exceptions pass to the caller.
        if (tx.InTransaction())
            tx.Rollback();
        result.ErrorText = DbErrorText(error);
        result.ErrorDetail = DbErrorDetail(error);
    }
    return result;
}

double ServiceFinalBalance(const TServiceRec &service, const TServiceClosingRec &closing)
{
    // NullAmount is a marker, so it is returned as it is and never used in the arithmetic.
    if (service.InitialBalance == NullAmount)
        return NullAmount;
    return service.InitialBalance + closing.Income - closing.Expense;
}

// Lines with 100.25 in advances and 100.00 in costs under a Difference of 0.30 give 0.05, the
// amount added by rounding.
double StatementRoundingTotal(const TStatementList &statements, const TServiceStatementList &lines)
{
    std::unordered_set<int32_t> ids;
    double total = 0;
    for (const TStatementRec &statement : statements) {
        ids.insert(statement.StatementId);
        total += statement.Difference;
    }
    // Lines of statements outside the given list are ignored, so a partial list of statements
    // still gives a consistent total.
    for (const TServiceStatementRec &line : lines)
        if (ids.count(line.StatementId))
            total -= line.Advance - line.Cost;
    return total;
}

double CostDifferenceTotal(const TServiceClosingList &closings)
{
    double total = 0;
    for (const TServiceClosingRec &closing : closings)
        total += closing.CostDifference;
    // The sign is turned: differences of 0.02 and 0.03 give -0.05, so costs left unallocated
    // appear as a negative amount.
    return -total;
}
