#pragma once
// The rows of the books of one money account for a period, built from the
// journal tab's lists: the cash book (the cash desk), the book of one bank
// account and the book of internal vouchers. The cash and bank books open
// with the balance at the period's start and close with the period's sums.

#include "core/base/DateRange.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"

#include <QString>
#include <optional>
#include <vector>

enum class TMoneyBook { Cash, Bank, Internal };

// An empty amount prints blank.
struct TMoneyBookLine {
    QString LineNr; // empty on the opening line
    TDateTime EntryDate = NullDate;
    QString VoucherNr;
    QString Description;
    std::optional<double> Income, Expense, Balance;
};

struct TMoneyBookRows {
    std::vector<TMoneyBookLine> Lines;
    double InitialBalance = 0;
    double SumIncome = 0, SumExpense = 0;
    double SumBalance() const { return SumIncome - SumExpense; }
    double FinalBalance() const { return InitialBalance + SumBalance(); }
};

// The account's balance at periodStart: its initial balance at yearStart
// with its entries dated before periodStart added in list order; a crown
// balance goes into euro once, at the first euro-dated entry, and at the
// latest when the period starts in euro.
double MoneyBookOpeningBalance(const TBankAccountRec &account, const std::vector<TBookEntryRec> &entries,
                               TDateTime yearStart, TDateTime periodStart);

// account: the cash desk (id 0) or the bank account; unused by the internal
// book.
TMoneyBookRows BuildMoneyBookRows(TMoneyBook book, const TBankAccountRec &account,
                                  const std::vector<TBookEntryRec> &entries,
                                  const std::vector<TBankAccountRec> &bankAccounts, TDateTime yearStart,
                                  const TDateRange &period);
