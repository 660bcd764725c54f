#pragma once
// The rows of the printed money journal, built from the journal tab's lists
// without reading the database: one line per entry of the period that
// passes the tab's filter, numbered without gaps, with the bank, cash and
// third-column amounts; and the pages that split the lines' income or
// expense over the services, with the same line numbers.

#include "bookkeeping/journal/JournalRules.h"
#include "core/base/DateRange.h"

#include <QStringList>
#include <array>
#include <optional>

// What lines the report takes: the period and the tab's filter.
struct TMoneyJournalSelection {
    TBookkeeping Mode = TBookkeeping::SingleEntry;
    TDateRange Period;
    TJournalFilter Filter;
};

// An empty amount prints blank and counts in no sum.
struct TMoneyJournalLine {
    int LineNr = 0;
    TDateTime EntryDate = NullDate;
    QString VoucherNr;
    QString Description;
    std::optional<double> BankIncome, BankExpense, BankBalance;
    std::optional<double> CashIncome, CashExpense, CashBalance;
    // Single entry: the transfers (purpose 5 in, 4 out) whatever the
    // account; double entry: the internal vouchers.
    std::optional<double> TransitIncome, TransitExpense;
};

std::vector<TMoneyJournalLine> BuildMoneyJournalLines(const std::vector<TBookEntryRec> &entries,
                                                      const std::vector<TBankAccountRec> &bankAccounts,
                                                      const TSplitIndex &splits,
                                                      const TMoneyJournalSelection &selection);

// The most service columns a page holds.
inline constexpr int KServiceColumnsPerPage = 16;

// The number of service columns of each income (or expense) page: all on
// one page up to 16 services, else n - n div 2 and n div 2; beyond 32
// services further pages of at most 16, so that every service has a column.
std::vector<int> ServicePageColumns(int serviceCount);

// A line of a service page: Payment[k] is the entry's split for the page's
// k-th service, only for income entries on income pages and expense
// entries on expense pages; 0 otherwise.
struct TServicePageLine {
    int LineNr = 0;
    std::array<double, KServiceColumnsPerPage> Payment{};
};

// The page's columns are services[firstService] .. services[firstService + columns - 1].
std::vector<TServicePageLine> BuildServicePageLines(const std::vector<TBookEntryRec> &entries,
                                                    const TSplitIndex &splits, const TServiceList &services,
                                                    int firstService, int columns, bool income,
                                                    const TMoneyJournalSelection &selection);

// The texts of the chosen filter items (entry type, owner, service; an
// "all" item is left out) joined by "  -  ".
QString MoneyJournalFilterText(const QStringList &chosenItems);
