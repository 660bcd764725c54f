#pragma once
// The rules of the money journal without widgets: the running balances,
// the filters, the order of a sorted column, the defaults of a new entry
// and which actions the state allows.

#include "bookkeeping/journal/JournalColumns.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The balance of one account (bank account, cash desk 0, internal vouchers
// -2) after the last entry, in the currency of Date.
struct TAccountBalance {
    int32_t BankAccountId = 0;
    double Balance = 0;
    TDateTime Date = NullDate;
};
using TAccountBalances = std::vector<TAccountBalance>;

// Walks the entries in list order from every account's initial balance at
// yearStart and sets each entry's RunningBalance. A crown balance is
// converted into euro once, at the first entry of its account dated in
// euro. An entry dated before yearStart, or whose account is not in the
// list, gets NullAmount and changes nothing.
TAccountBalances ComputeRunningBalances(std::vector<TBookEntryRec> &entries,
                                        const std::vector<TBankAccountRec> &bankAccounts, TDateTime yearStart);
// The account's balance; nullptr when the account is not in the list.
const TAccountBalance *FindBalance(const TAccountBalances &balances, int32_t bankAccountId);
// The widest amount the journal's figure columns show: the largest amount
// or running balance of its entries (billions too: the entry's field takes
// ten digits), in crowns too in a year whose second view turns euro into
// crowns; never less than KWidestAmount.
double WidestJournalAmount(const std::vector<TBookEntryRec> &entries);

// The entry-type filter, in the order of its combo.
enum TEntryFilter { efAll = 0, efBank, efCash, efInternal, efTransit, efOpen };
// The captions of the entry-type filter by code (efTransit is "Peniaze na
// ceste" in double entry).
QStringList EntryFilterCaptions(TBookkeeping mode = TBookkeeping::SingleEntry);

// The journal's filters; an owner and a service are never chosen together.
struct TJournalFilter {
    TEntryFilter EntryType = efAll;
    int32_t BankAccountId = -1; // the chosen bank account (efBank); -1 none
    int32_t OwnerId = 0;        // 0 every owner
    int32_t ServiceId = 0;      // 0 every service
    void ChooseOwner(int32_t ownerId);
    void ChooseService(int32_t serviceId);
    void Clear();
    bool IsActive() const { return EntryType != efAll || OwnerId != 0 || ServiceId != 0; }
};
bool PassesFilter(const TBookEntryRec &entry, const TJournalFilter &filter, const TSplitIndex &splits);

// The list order for a sort column, as indexes into entries (which are in
// SequenceNr order); ascending. Rows with a value in the column come first,
// ties go by SequenceNr; the service columns keep the list order of ties.
// text gives the shown text of the columns compared as texts (2 and 3).
std::vector<int> JournalSortOrder(const std::vector<TBookEntryRec> &entries, const TJournalColumn &column,
                                  const TSplitIndex &splits, const std::function<QString(int index)> &text);

// A new entry's defaults: the date of the last entry confirmed (today when
// none), held below a year after the last date the pickers take.
TBookEntryRec NewJournalEntry(TDateTime lastEntryDate, TDateTime today);
// The voucher type of a new double-entry voucher by its account (a bank
// account, the cash desk 0, the internal vouchers -2) and direction: 1 to 6.
int32_t NewVoucherTypeId(int32_t bankAccountId, bool isIncome);

// Which of the journal's actions the state allows.
struct TJournalState {
    bool LockedYear = false;
    bool FirstYear = false;
    bool BankAccountChosen = false;
    int SortColumn = 0;
    const TBookEntryRec *Selected = nullptr;
    const std::vector<TBookEntryRec> *Entries = nullptr;
    TDateTime YearStart = NullDate;
};
struct TJournalActions {
    bool NewEntry = false;  // the new-entry menu, cash and internal entries, re-sorting by date
    bool BankEntry = false; // bank entries and the bulk advances
    bool Edit = false;      // also Mark
    bool Delete = false;
    bool MoveUp = false;
    bool MoveDown = false;
};
TJournalActions JournalActions(const TJournalState &state);
