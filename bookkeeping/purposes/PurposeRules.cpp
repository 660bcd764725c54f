/*
 * Decides how purposes are grouped, shown, checked and stored in the two bookkeeping modes. A
 * purpose record carries one group field per mode; PurposeGroupOf and SetPurposeGroup pick the
 * right one, so WritePurpose can work with a plain group number. A new purpose goes from
 * NewPurpose through the caller's edits to WritePurpose, which replaces the id and sequence of -1.
 * The checks only return a refusal or nothing, and the write functions do not call them, so the
 * caller has to check first. Writes go to the caller's transaction and are not committed here.
 */
#include "bookkeeping/purposes/PurposeRules.h"

#include "core/base/MessageTexts.h"
#include "core/base/NumberValidators.h"
#include "core/base/StringTable.h"
#include "core/rules/MoneyLookups.h"
#include "db/FixedRows.h"
#include "db/Nulls.h"

#include <algorithm>

namespace {
const QString KUnbrokenPartName = QStringLiteral("(Nečlenené)");

// Part 0 means the service not broken into parts. It is named only when the service has real
// parts, so an undivided service shows its name alone.
QString UsedServiceText(const TServicePaymentRec &split, int32_t partId, const TPurposeUsage &usage)
{
    QString text;
    for (const TServiceRec &service : usage.Services)
        if (service.ServiceId == split.ServiceId)
            text = service.Name;
    const bool hasParts = std::any_of(usage.Parts.begin(), usage.Parts.end(), [&](const TServicePartRec &part) {
        return part.ServiceId == split.ServiceId && part.ServicePartId != 0;
    });
    if (partId != 0) {
        for (const TServicePartRec &part : usage.Parts)
            if (part.ServiceId == split.ServiceId && part.ServicePartId == partId)
                text += QStringLiteral(" - ") + part.Name;
    } else if (hasParts) {
        text += QStringLiteral(" - ") + KUnbrokenPartName;
    }
    return QStringLiteral("Služba \"") + text + QLatin1Char('"');
}
} // namespace

bool IsHiddenAccountGroup(int32_t accountGroupId)
{
    // Relies on the fixed groups having consecutive ids; both ends are included.
    return accountGroupId >= agUnassigned && accountGroupId <= agTransferOut;
}

bool IsFixedPurpose(const TPurposeRec &purpose, TBookkeeping mode)
{
    // Double entry recognizes its fixed purposes by the common voucher type, single entry by the
    // two payment flags. The flags play no role here in double entry.
    if (mode == TBookkeeping::DoubleEntry)
        return purpose.VoucherTypeId == vtCommon;
    return purpose.IsAdvancePayment || purpose.IsStatementPayment;
}

int32_t PurposeGroupOf(const TPurposeRec &purpose, TBookkeeping mode)
{
    return mode == TBookkeeping::SingleEntry ? purpose.AccountGroupId : purpose.VoucherTypeId;
}

void SetPurposeGroup(TPurposeRec &purpose, int32_t group, TBookkeeping mode)
{
    // Only the field of the given mode changes; the other one keeps its value.
    if (mode == TBookkeeping::SingleEntry)
        purpose.AccountGroupId = group;
    else
        purpose.VoucherTypeId = group;
}

QString PurposeRowText(const TPurposeRec &purpose)
{
    if (purpose.IsAdvancePayment)
        return purpose.Name + QStringLiteral(" - (Záloha od vlastníka)");
    if (purpose.IsStatementPayment)
        return purpose.Name + QStringLiteral(" - (Vyúčtovanie)");
    return purpose.Name;
}

QColor AccountGroupRowColor(bool isIncome, bool groupRow)
{
    if (isIncome)
        return groupRow ? QColor(228, 255, 229) : QColor(247, 255, 247);
    return groupRow ? QColor(255, 232, 226) : QColor(255, 247, 245);
}

const std::vector<int32_t> &CommonPurposesOf(int32_t voucherTypeId)
{
    // The lists are static because a reference is returned: it stays valid after the call, and a
    // type without common purposes gets the shared empty list.
    static const std::vector<int32_t> none;
    static const std::vector<int32_t> income = {fpAdvancePayment, fpStatementPayment, fpTransferIn};
    static const std::vector<int32_t> internalIncome = {fpAdvancePayment,       fpStatementPayment,
                                                        fpCancelServices,       fpCancelRepairFund,
                                                        fpCancelAdministration, fpStatementRounding};
    static const std::vector<int32_t> expense = {fpTransferOut};
    static const std::vector<int32_t> receivable = {fpStatementReceivable};
    switch (voucherTypeId) {
    case vtBankIncome:
    case vtCashIncome:
        return income;
    case vtInternalIncome:
        return internalIncome;
    case vtBankExpense:
    case vtCashExpense:
        return expense;
    case vtOtherReceivable:
        return receivable;
    default:
        return none;
    }
}

QColor VoucherTypeRowColor(int32_t voucherTypeId, bool typeRow)
{
    // Integer division brings both types of a pair to one case: 3 gives 4 / 2 = 2 and 4 gives 5 /
    // 2 = 2. Type 0 gives 0 and type 11 gives 6, which both end in the invalid default colour.
    switch ((voucherTypeId + 1) / 2) {
    case 1:
        return typeRow ? QColor(255, 255, 224) : QColor(255, 255, 242);
    case 2:
        return typeRow ? QColor(226, 238, 255) : QColor(245, 249, 255);
    case 3:
        return typeRow ? QColor(236, 236, 236) : QColor(250, 250, 250);
    case 4:
        return typeRow ? QColor(255, 232, 226) : QColor(255, 247, 245);
    case 5:
        return typeRow ? QColor(228, 255, 229) : QColor(247, 255, 247);
    default:
        return QColor();
    }
}

std::vector<TAccountGroupRec> AccountGroupsOfDirection(const std::vector<TAccountGroupRec> &groups, int32_t current)
{
    // A group that is not in the list counts as an expense group. A hidden current group still
    // decides the direction, though it is not offered itself.
    bool income = false;
    for (const TAccountGroupRec &group : groups)
        if (group.AccountGroupId == current)
            income = group.IsIncome;
    std::vector<TAccountGroupRec> offered;
    for (const TAccountGroupRec &group : groups)
        if (!IsHiddenAccountGroup(group.AccountGroupId) && group.IsIncome == income)
            offered.push_back(group);
    return offered;
}

bool ServiceHasAdvances(const TServiceRec &service)
{
    // Both 0 and the null id count as no advance measure.
    return service.AdvanceMeasTypeId != 0 && service.AdvanceMeasTypeId != NullId;
}

// False and nothing differ: false is a computed empty tick, nothing means that no tick is computed
// for this purpose. Callers must test for a value before they read it.
std::optional<bool> FixedDPurposeTicksService(int32_t purposeId, const TServiceRec &service, int32_t costDiffServiceId)
{
    if (purposeId == fpAdvancePayment)
        return ServiceHasAdvances(service);
    if (purposeId == fpStatementPayment || purposeId == fpStatementReceivable)
        return ServiceHasAdvances(service) || service.IsAllocable;
    if (purposeId == fpStatementRounding)
        return service.IsAllocable || service.ServiceId == costDiffServiceId;
    return std::nullopt;
}

bool FixedPurposeTicksService(const TPurposeRec &purpose, const TServiceRec &service)
{
    // The group is tested first, so a service of another group stays unticked even when it has
    // advances.
    if (service.ServiceGroupId != purpose.ServiceGroupId)
        return false;
    if (purpose.IsAdvancePayment)
        return ServiceHasAdvances(service);
    if (purpose.IsStatementPayment)
        return ServiceHasAdvances(service) || service.IsAllocable;
    return false;
}

TPurposeRec NewPurpose(int32_t group, TBookkeeping mode)
{
    TPurposeRec purpose;
    // Id -1 makes WritePurpose insert instead of update, and sequence -1 makes it place the
    // purpose last in its group.
    purpose.PurposeId = -1;
    SetPurposeGroup(purpose, group, mode);
    purpose.ServiceGroupId = mode == TBookkeeping::SingleEntry ? -1 : 0;
    purpose.Sequence = -1;
    return purpose;
}

TCheckResult CheckPurposeName(const TPurposeRec &purpose)
{
    if (!IsNotBlank(purpose.Name))
        return TRefusal{&TPurposeRec::Name, SEnterSomeValue};
    return std::nullopt;
}

std::optional<QString> PurposeUsageRefusal(int32_t purposeId, const std::vector<TPurposeServiceRec> &links,
                                           const TPurposeUsage &usage)
{
    // A negative part in a link covers the service with all its parts, while 0 covers only the
    // unbroken part. If the only link is to part 2 of service 7, a split to service 7 in an entry
    // with part 0 is refused; a link with part -1 would accept it.
    auto offered = [&](int32_t serviceId, int32_t partId) {
        return std::any_of(links.begin(), links.end(), [&](const TPurposeServiceRec &link) {
            return link.ServiceId == serviceId && (link.ServicePartId < 0 || link.ServicePartId == partId);
        });
    };
    for (const TBookEntryRec &entry : usage.Entries) {
        if (entry.PurposeId != purposeId)
            continue;
        // The part is kept on the entry and not on the split, so all splits of one entry are
        // tested with the same part. An entry without splits causes no refusal.
        for (const TServicePaymentRec &split : usage.Splits)
            if (split.DocumentId == entry.BookEntryId && !offered(split.ServiceId, entry.ServicePartId))
                return InUseMessage(UsedServiceText(split, entry.ServicePartId, usage), usage.BookName);
    }
    return std::nullopt;
}

std::vector<TPurposeRec> ReadPurposes(TBookkeeping mode)
{
    std::vector<TPurposeRec> purposes;
    if (mode == TBookkeeping::SingleEntry)
        GetPurposes(&purposes);
    else
        GetDPurposes(&purposes);
    return purposes;
}

void WritePurpose(TTransaction &tx, TPurposeRec &purpose, int32_t storedGroup, TBookkeeping mode,
                  const std::vector<TPurposeRec> &listed, const std::vector<TPurposeServiceRec> &links,
                  const std::vector<TAccountPlanRec> *plans)
{
    const int32_t group = PurposeGroupOf(purpose, mode);
    // The old sequence counted only within the former group, so a moved purpose gives it up and is
    // numbered like a new one below. For a new purpose storedGroup does not matter.
    if (purpose.PurposeId != -1 && group != storedGroup)
        purpose.Sequence = -1;
    if (purpose.Sequence == -1)
        purpose.Sequence = (mode == TBookkeeping::SingleEntry ? MaxPurposeSequence(group, listed)
                                                              : MaxDPurposeSequence(group, listed)) +
                           1;
    if (purpose.PurposeId == -1) {
        if (mode == TBookkeeping::SingleEntry)
            InsertPurpose(&tx, purpose);
        else
            InsertDPurpose(&tx, purpose);
    } else if (mode == TBookkeeping::SingleEntry) {
        UpdatePurpose(&tx, purpose);
    } else {
        UpdateDPurpose(&tx, purpose);
    }
    // This must come after the insert, which writes the new id back into the purpose; the links
    // and plans below take it from there. Since the old links are deleted first, the given list is
    // the complete new set, and an empty one leaves the purpose without links.
    DeletePurposeServices(&tx, purpose);
    for (TPurposeServiceRec link : links) {
        link.PurposeId = purpose.PurposeId;
        InsertPurposeService(&tx, link);
    }
    // A null pointer leaves the stored posting rules as they are, whereas an empty list deletes
    // them.
    if (!plans)
        return;
    DeleteAccountPlans(&tx, purpose);
    for (TAccountPlanRec plan : *plans) {
        // The former rows were just deleted, so each rule goes in as a new row and not under its
        // old id.
        plan.AccountPlanId = -1;
        plan.PurposeId = purpose.PurposeId;
        InsertAccountPlan(&tx, plan);
    }
}

void DeletePurposeOfMode(TTransaction &tx, const TPurposeRec &purpose, TBookkeeping mode)
{
    if (mode == TBookkeeping::SingleEntry)
        DeletePurpose(&tx, purpose);
    else
        DeleteDPurpose(&tx, purpose);
}

void SwapPurposes(TTransaction &tx, TPurposeRec first, TPurposeRec second, TBookkeeping mode)
{
    // The parameters are copies, so the caller's records keep their old sequences after the call.
    // Sequences 2 and 3 are stored as 3 and 2; both purposes must be of one group, because a
    // sequence has a meaning only there.
    std::swap(first.Sequence, second.Sequence);
    for (const TPurposeRec *purpose : {&first, &second}) {
        if (mode == TBookkeeping::SingleEntry)
            UpdatePurpose(&tx, *purpose);
        else
            UpdateDPurpose(&tx, *purpose);
    }
}

const std::vector<TConstraintField> &PurposeConstraintFields()
{
    // The constraints of both modes share one list, so a violation leads to the name field without
    // knowing the mode.
    static const std::vector<TConstraintField> fields = {{"UN_PURPOSES_NAME", &TPurposeRec::Name},
                                                         {"EX_UN_DPURPOSES_VOUCHERTYPEID_NAME", &TPurposeRec::Name}};
    return fields;
}
