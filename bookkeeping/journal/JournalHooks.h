#pragma once
// What the money journal opens of other dialogs through one function each,
// set by the program when it is put together. Unset, a hook does nothing
// (and the entry dialog reports nothing stored).

#include "db/Bookkeeping.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"

#include <functional>
#include <vector>

class QWidget;

// The entry dialog of a new (BookEntryId -1, a copy -(id + 1)) or an
// edited entry, shown modally over the tab's editor area of that size.
struct TBookEntryEditRequest {
    QWidget *Parent = nullptr;
    TBookkeeping Mode = TBookkeeping::SingleEntry;
    std::vector<TBookEntryRec> *BookEntries = nullptr;
    const std::vector<TBankAccountRec> *BankAccounts = nullptr;
    int HostWidth = 0;
    int HostHeight = 0;
};
// True when the dialog stored the entry; entry then holds what it stored.
using TBookEntryEditor = std::function<bool(const TBookEntryEditRequest &request, TBookEntryRec &entry)>;

struct TJournalHooks {
    TBookEntryEditor EditBookEntry;
    // The penalization dialog, modal.
    std::function<void(QWidget *parent)> ExecutePenalization;
};
// The program's hooks (one set for both journals and the panel).
TJournalHooks &JournalHooks();
