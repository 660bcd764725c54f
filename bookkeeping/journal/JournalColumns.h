#pragma once
// The columns of the money journal and what each cell shows: the fixed
// columns 0-11 (number, date, voucher, description, the bank account, the
// cash desk and the transfers) and two per service (receipts, then
// payments). The map is data, so the double-entry voucher journal differs
// by its map and its readers only. The splits of the entries are indexed by
// entry so that a cell or a sort key finds its split at once.

#include "db/Bookkeeping.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Services.h"

#include <QString>
#include <functional>
#include <unordered_map>
#include <vector>

enum class TJournalColumnKind {
    Sequence,
    Date,
    Voucher,
    Description,
    BankIncome,
    BankExpense,
    BankBalance,
    CashIncome,
    CashExpense,
    CashBalance,
    InternalIncome,  // double entry: the internal vouchers
    InternalExpense, // (-2)
    TransitIn,
    TransitOut,
    ServiceIncome,
    ServiceExpense
};

struct TJournalColumn {
    TJournalColumnKind Kind = TJournalColumnKind::Sequence;
    QString Caption;
    int Width = 80;
    bool RightAligned = false;
    int32_t ServiceId = 0; // the service of a service column; 0 for the fixed columns
    int Tag() const;       // +ServiceId receipts, -ServiceId payments, 0 fixed
};

// A caption over a group of columns (the band above the header).
struct TJournalColumnGroup {
    QString Caption;
    int First = 0;
    int Last = 0;
    int MaxWidth = 0; // 0: the group's width
};

// The splits of every entry, found by the entry's id.
class TSplitIndex {
public:
    TSplitIndex() = default;
    explicit TSplitIndex(const std::vector<TServicePaymentRec> &splits);
    // The entry's split for the service; 0 when it has none.
    double Payment(int32_t bookEntryId, int32_t serviceId) const;
    // The service of the entry's first split; -1 for the purposes that carry
    // no service (2 to 5) and for an entry without splits.
    int32_t EntryServiceId(int32_t bookEntryId, int32_t purposeId) const;
    // The entry's splits.
    std::vector<TServicePaymentRec> Of(int32_t bookEntryId) const;

private:
    const std::vector<TServicePaymentRec> *FSplits = nullptr;
    std::unordered_map<int32_t, std::pair<size_t, size_t>> FRanges;
};

// What one mode of the journal reads.
struct TJournalReaders {
    TBookkeeping Mode;
    std::function<void(std::vector<TBookEntryRec> *)> Entries;
    std::function<void(std::vector<TBankAccountRec> *)> BankAccounts;
    std::function<void(std::vector<TServicePaymentRec> *)> Splits;
};
TJournalReaders JournalReaders(TBookkeeping mode);

// The money journal's columns for the services, in list order.
std::vector<TJournalColumn> MoneyJournalColumns(const TServiceList &services);
// The captions over the groups of those columns.
std::vector<TJournalColumnGroup> MoneyJournalGroups(int serviceCount);
// The voucher journal of double entry: two more fixed columns for the
// internal vouchers (10, 11) before the money in transit (12, 13); the
// services from 14.
std::vector<TJournalColumn> VoucherJournalColumns(const TServiceList &services);
std::vector<TJournalColumnGroup> VoucherJournalGroups(int serviceCount);
// The columns and groups of the mode's journal.
std::vector<TJournalColumn> JournalColumnsOf(TBookkeeping mode, const TServiceList &services);
std::vector<TJournalColumnGroup> JournalGroupsOf(TBookkeeping mode, int serviceCount);
// The column a vertical line closes: the description, each money group and
// the last service receipt column.
bool IsJournalGroupEnd(const std::vector<TJournalColumn> &columns, int column);

// What the cell shows; amounts in the currency of the entry's date (and
// converted while IsDualView is on).
QString JournalCellText(const TJournalColumn &column, const TBookEntryRec &entry,
                        const std::vector<TBankAccountRec> &bankAccounts, const TSplitIndex &splits);
