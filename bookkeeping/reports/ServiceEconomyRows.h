#pragma once
// The detailed report of one service or one of its parts for a period: its
// sums, the service's balance at the start and the end of the period, and
// the itemised entries with bank, cash and internal columns. Amounts are
// given in the currency of the period's start.

#include "bookkeeping/reports/ServiceBalanceRows.h"
#include "db/tables/BankAccounts.h"

// The journal tab's lists, read, never changed; they outlive the reports.
struct TServiceReportSources {
    const TServiceList *Services = nullptr;
    const TServicePartList *ServiceParts = nullptr;
    const std::vector<TBookEntryRec> *Entries = nullptr;     // SequenceNr order
    const std::vector<TServicePaymentRec> *Splits = nullptr; // by entry
    const std::vector<TBankAccountRec> *BankAccounts = nullptr;
    TBookkeeping Mode = TBookkeeping::SingleEntry;
};

struct TServiceEconomyChoice {
    int32_t ServiceId = 0;
    int32_t ServicePartId = -1; // -1 the whole service, 0 "(Nečlenené)", else the part
    TDateRange Period;          // from the first day of a month to the last day of a month
    bool DateView = false;
};

// Amounts as printed texts; an empty one prints blank.
struct TServiceEconomyLine {
    int LineNr = 0;
    QString SequenceNr;
    TDateTime EntryDate = NullDate;
    QString VoucherNr, Description;
    QString BankIncome, BankExpense, CashIncome, CashExpense, IDIncome, IDExpense;
};

struct TServiceEconomy {
    QString ServiceName;
    bool IsPart = false;                    // a part or the remainder, not the whole service
    QString BalanceFromDate, BalanceToDate; // captions of the balances
    TServiceSums Sums;                      // a part: income and expense only
    bool ShowBalances = false;              // the whole service, and in the date view an initial balance
    double InitialBalance = 0;
    std::vector<TServiceEconomyLine> Lines;
    double SumBankIncome = 0, SumBankExpense = 0, SumCashIncome = 0, SumCashExpense = 0;
    double SumInternIncome = 0, SumInternExpense = 0;
    bool HasInternal = false; // an internal voucher among the lines

    double SumIncome() const { return Sums.Advance + Sums.Statement + Sums.Income; }
    double SumExpense() const { return Sums.Expense; }
    double SumBalance() const { return SumIncome() - SumExpense(); }
    double FinalBalance() const { return InitialBalance + SumBalance(); }
};

// The service's balance at start: in the date view from its initial balance
// (NullAmount when it has none) with the entries dated before start, a year
// after the opened one counting the whole opened year first; in the period
// view from 0 with the entries paying for the months of start's year before
// start. The splits of all parts count, each converted to start's currency.
double ServiceOpeningBalance(const TServiceRec &service, const std::vector<TBookEntryRec> &entriesById,
                             const std::vector<TServicePaymentRec> &splits, TDateTime start, bool dateView);

TServiceEconomy BuildServiceEconomy(const TServiceEconomyChoice &choice, const TServiceReportSources &sources,
                                    const std::vector<TBookEntryRec> &entriesById);
