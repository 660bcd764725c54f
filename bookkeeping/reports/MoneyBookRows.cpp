/*
 * Builds the printable lines and sums of a cash, bank or internal-voucher book from the journal's
 * entry list. BuildMoneyBookRows first asks MoneyBookOpeningBalance for the balance before the
 * period, then walks the entries once, adding a line and its payment to the sums. Both functions
 * rely on the list order, and neither sorts it.
 */
#include "bookkeeping/reports/MoneyBookRows.h"

#include "core/base/Currency.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/DocNumbers.h"
#include "db/FixedRows.h"

namespace {
// The first day of the euro.
TDateTime EuroDay()
{
    return EncodeDate(2009, 1, 1);
}

// The lines are matched against this id, but the opening balance is matched against
// account.BankAccountId, so a cash book needs the cash desk's own record as account.
int32_t BookAccountId(TMoneyBook book, const TBankAccountRec &account)
{
    return book == TMoneyBook::Internal ? baInternalVouchers
           : book == TMoneyBook::Cash   ? baCashDesk
                                        : account.BankAccountId;
}
} // namespace

double MoneyBookOpeningBalance(const TBankAccountRec &account, const std::vector<TBookEntryRec> &entries,
                               TDateTime yearStart, TDateTime periodStart)
{
    const TDateTime euroDay = EuroDay();
    double balance = account.InitialBalance;
    // Tells which currency balance is in: before the euro day it is crowns. With 1000 at the start
    // of 2008, 200 income in December and 10 expense on 5 January 2009, 1200 is converted first
    // and then 10 euro is taken off.
    TDateTime running = yearStart;
    for (const TBookEntryRec &entry : entries) {
        // An entry dated exactly periodStart is left out here because BuildMoneyBookRows lists it
        // as a line of the period.
        if (entry.BankAccountId != account.BankAccountId || entry.EntryDate < yearStart ||
            entry.EntryDate >= periodStart)
            continue;
        if (running < euroDay && entry.EntryDate >= euroDay) {
            balance = SkkToEur(balance);
            running = entry.EntryDate;
        }
        balance += entry.IsIncome ? entry.Payment : -entry.Payment;
    }
    if (running < euroDay && periodStart >= euroDay)
        balance = SkkToEur(balance);
    return balance;
}

TMoneyBookRows BuildMoneyBookRows(TMoneyBook book, const TBankAccountRec &account,
                                  const std::vector<TBookEntryRec> &entries,
                                  const std::vector<TBankAccountRec> &bankAccounts, TDateTime yearStart,
                                  const TDateRange &period)
{
    TMoneyBookRows rows;
    const int32_t accountId = BookAccountId(book, account);
    const bool internal = book == TMoneyBook::Internal;
    if (!internal) {
        rows.InitialBalance = MoneyBookOpeningBalance(account, entries, yearStart, period.From);
        TMoneyBookLine opening;
        opening.EntryDate = period.From;
        opening.Description = QStringLiteral("Začiatočný zostatok");
        opening.Income = opening.Expense = 0;
        opening.Balance = rows.InitialBalance;
        rows.Lines.push_back(opening);
    }
    int counter = 0;
    for (const TBookEntryRec &entry : entries) {
        // To + 1 with >= keeps entries that carry a time of day on the last day.
        if (entry.BankAccountId != accountId || entry.EntryDate < period.From || entry.EntryDate >= period.To + 1)
            continue;
        TMoneyBookLine line;
        line.LineNr = QString::number(++counter);
        line.EntryDate = entry.EntryDate;
        line.VoucherNr = book == TMoneyBook::Cash   ? CashVoucherNumberText(entry.VoucherNr, entry.IsIncome)
                         : book == TMoneyBook::Bank ? VoucherNumberTextOfList(bankAccounts, entry.VoucherNr, accountId)
                                                    : InternalVoucherNumberText(entry.VoucherNr);
        line.Description = entry.Description;
        (entry.IsIncome ? line.Income : line.Expense) = entry.Payment;
        // The internal book leaves the opposite column and the balance empty.
        if (!internal) {
            (entry.IsIncome ? line.Expense : line.Income) = 0;
            if (entry.RunningBalance != NullAmount)
                line.Balance = entry.RunningBalance;
        }
        (entry.IsIncome ? rows.SumIncome : rows.SumExpense) += entry.Payment;
        rows.Lines.push_back(line);
    }
    return rows;
}
