#pragma once
// Where a reminder fee or a penalty is posted: the service (both
// bookkeeping modes) and, in double entry, the accounting item of the
// other receivable whose services it is split into. The choices offered,
// the one preselected, whether the stored posting is usable (the issuing
// of reminders and penalty notices asks for it otherwise), and the store.

#include "db/Bookkeeping.h"
#include "db/tables/Purposes.h"
#include "db/tables/Services.h"

#include <QString>
#include <vector>

class TTransaction;
struct TDbSettings;

enum class TPostingKind { ReminderFee, Penalty };

struct TPosting {
    int32_t ServiceId = -1;
    int32_t PurposeId = -1; // double entry; -1 none
};

// "Poplatok za upomienku" or "Penále".
QString PostingCaption(TPostingKind kind);
// ReminderFee_ServiceId / _PurposeId or Penalty_ServiceId / _PurposeId.
TPosting StoredPosting(TPostingKind kind, const TDbSettings &settings);

// Single entry: the services of the repair fund and of the administration
// (service groups 2 and 3), in the order of the list.
TServiceList SingleEntryPostingServices(const TServiceList &services);
// Double entry: the accounting items of other receivables (voucher type
// 10) but the unassigned one, in the order of the list.
std::vector<TPurposeRec> PostingPurposes(const std::vector<TPurposeRec> &purposes);
// The services linked to an item, each once, in the order of the links.
TServiceList LinkedServices(int32_t purposeId, const std::vector<TPurposeServiceRec> &links,
                            const TServiceList &services);
// The id to show chosen: the stored one when it is offered, else the only
// one offered; -1 for none.
int32_t PreselectedId(int32_t storedId, const std::vector<int32_t> &offered);

// What the posting is checked against.
struct TPostingLists {
    TServiceList Services;
    std::vector<TPurposeRec> Purposes;     // double entry's items
    std::vector<TPurposeServiceRec> Links; // double entry's links of items and services
};
// Single entry: the service exists. Double entry: the item exists, the
// service exists and the item is linked to it.
bool IsPostingSet(TBookkeeping mode, const TPosting &posting, const TPostingLists &lists);
// The same for the stored posting of the open database.
bool IsStoredPostingSet(TPostingKind kind);

// Writes the posting (the item only in double entry) in the caller's unit
// of work; the program's copy is changed once it is committed.
void WritePosting(TTransaction &tx, TPostingKind kind, TBookkeeping mode, const TPosting &posting);
void ApplyPosting(TPostingKind kind, TBookkeeping mode, const TPosting &posting, TDbSettings &settings);
