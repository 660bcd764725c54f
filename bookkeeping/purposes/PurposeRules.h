#pragma once
// The rules of the purposes (accounting items) of both bookkeeping modes:
// single entry groups them by account group, double entry by voucher type;
// the rest is one set of rules. The purposes dialog reads, checks and
// writes through them.

#include "core/base/FieldRef.h"
#include "db/Bookkeeping.h"
#include "db/tables/Accounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Purposes.h"
#include "db/tables/Services.h"

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

class TTransaction;

// The fixed account groups 1 to 5 of the fixed purposes are never shown.
bool IsHiddenAccountGroup(int32_t accountGroupId);
// A purpose that comes with the database and is shown but never changed.
bool IsFixedPurpose(const TPurposeRec &purpose, TBookkeeping mode);
// The purpose's group: its account group or its voucher type.
int32_t PurposeGroupOf(const TPurposeRec &purpose, TBookkeeping mode);
void SetPurposeGroup(TPurposeRec &purpose, int32_t group, TBookkeeping mode);

// The row text of a single-entry purpose: its name, " - (Záloha od
// vlastníka)" after an advance-payment one, " - (Vyúčtovanie)" after a
// statement-payment one.
QString PurposeRowText(const TPurposeRec &purpose);

// Row backgrounds by direction: an income group green, an expense group red.
QColor AccountGroupRowColor(bool isIncome, bool groupRow);
inline const QColor FixedPurposeTextColor(96, 96, 96);

// Double entry: the common purposes a voucher type serves (1 and 3: 2, 3,
// 4; 5: 2, 3, 7 to 10; 2 and 4: 5; 10: 6); their names under a type are
// TransferPurposeText's (core/rules/MoneyLookups.h).
const std::vector<int32_t> &CommonPurposesOf(int32_t voucherTypeId);
// Row backgrounds by pairs of voucher types (1-2, 3-4, 5-6, 7-8, 9-10).
QColor VoucherTypeRowColor(int32_t voucherTypeId, bool typeRow);

// The groups a purpose of the group `current` may move to: those of the same
// direction, never the hidden ones.
std::vector<TAccountGroupRec> AccountGroupsOfDirection(const std::vector<TAccountGroupRec> &groups, int32_t current);

// Whether a service has advances: an advance measure type other than none.
bool ServiceHasAdvances(const TServiceRec &service);

// The computed tick of a service under a fixed double-entry purpose: 2 the
// services with advances, 3 and 6 also the allocable ones, 10 the allocable
// ones and the service of the cost differences; nothing for the others.
std::optional<bool> FixedDPurposeTicksService(int32_t purposeId, const TServiceRec &service, int32_t costDiffServiceId);

// The ticks of a fixed single-entry purpose: the services of its service
// group with advances (an advance-payment purpose), or with advances or
// allocable (a statement-payment one).
bool FixedPurposeTicksService(const TPurposeRec &purpose, const TServiceRec &service);

// A new purpose (id and sequence -1) in the group of the selected row.
TPurposeRec NewPurpose(int32_t group, TBookkeeping mode);

// The name must not be blank.
TCheckResult CheckPurposeName(const TPurposeRec &purpose);

// The stored entries of the purpose compared with the links it would keep:
// every split of every entry needs a link to its service with the entry's
// part, or to the whole service. The message of the first split that has
// none (InUseMessage of the service and the book), or nothing.
struct TPurposeUsage {
    const std::vector<TBookEntryRec> &Entries;
    const std::vector<TServicePaymentRec> &Splits;
    const TServiceList &Services;
    const TServicePartList &Parts;
    QString BookName;
};
std::optional<QString> PurposeUsageRefusal(int32_t purposeId, const std::vector<TPurposeServiceRec> &links,
                                           const TPurposeUsage &usage);

// The purposes of the mode, by group and sequence.
std::vector<TPurposeRec> ReadPurposes(TBookkeeping mode);

// Writes the purpose: a purpose moved to another group, or a new one, goes
// last in its group (listed: every purpose of the mode); inserted (id -1,
// the id written back) or updated; its links replaced by links and, in
// double entry, its posting rules by plans.
void WritePurpose(TTransaction &tx, TPurposeRec &purpose, int32_t storedGroup, TBookkeeping mode,
                  const std::vector<TPurposeRec> &listed, const std::vector<TPurposeServiceRec> &links,
                  const std::vector<TAccountPlanRec> *plans = nullptr);
void DeletePurposeOfMode(TTransaction &tx, const TPurposeRec &purpose, TBookkeeping mode);
// The two purposes exchange their places in their group.
void SwapPurposes(TTransaction &tx, TPurposeRec first, TPurposeRec second, TBookkeeping mode);

// The unique rules of the name in either mode.
const std::vector<TConstraintField> &PurposeConstraintFields();
