/*
 * Decides which services and accounting items a reminder fee or penalty may be posted to, and
 * reads, checks and stores the choice. KeysOf maps the posting kind to its two system keys and its
 * two fields in the settings, and the other functions reach both through it, so reading and
 * writing cannot drift apart. IsStoredPostingSet loads the lists from the database and passes them
 * to IsPostingSet, which works on its arguments alone. Storing takes two steps, WritePosting
 * inside the transaction and ApplyPosting on the settings in memory.
 */
#include "receivables/penalization/PenaltyAccountingRules.h"

#include "core/state/DbSettings.h"
#include "db/DBGlobal.h"
#include "db/FixedRows.h"
#include "db/tables/Accounts.h"

#include <algorithm>

namespace {

struct TPostingKeys {
    QString Service;
    QString Purpose;
    // Pointers to members rather than values, so one set of keys serves both reading from a const
    // settings object and writing into a mutable one.
    int TDbSettings::*ServiceSetting;
    int TDbSettings::*PurposeSetting;
};

TPostingKeys KeysOf(TPostingKind kind)
{
    if (kind == TPostingKind::ReminderFee)
        return {QStringLiteral("ReminderFee_ServiceId"), QStringLiteral("ReminderFee_PurposeId"),
                &TDbSettings::ReminderFee_ServiceId, &TDbSettings::ReminderFee_PurposeId};
    return {QStringLiteral("Penalty_ServiceId"), QStringLiteral("Penalty_PurposeId"), &TDbSettings::Penalty_ServiceId,
            &TDbSettings::Penalty_PurposeId};
}

template <class TList, class TId> bool HasId(const TList &list, TId TList::value_type::*member, int32_t id)
{
    return std::any_of(list.begin(), list.end(), [&](const auto &rec) { return rec.*member == id; });
}
} // namespace

QString PostingCaption(TPostingKind kind)
{
    return kind == TPostingKind::ReminderFee ? QStringLiteral("Poplatok za upomienku") : QStringLiteral("Penále");
}

TPosting StoredPosting(TPostingKind kind, const TDbSettings &settings)
{
    const TPostingKeys keys = KeysOf(kind);
    return {settings.*keys.ServiceSetting, settings.*keys.PurposeSetting};
}

TServiceList SingleEntryPostingServices(const TServiceList &services)
{
    TServiceList out;
    std::copy_if(services.begin(), services.end(), std::back_inserter(out), [](const TServiceRec &s) {
        return s.ServiceGroupId == sgRepairFund || s.ServiceGroupId == sgAdministration;
    });
    return out;
}

std::vector<TPurposeRec> PostingPurposes(const std::vector<TPurposeRec> &purposes)
{
    std::vector<TPurposeRec> out;
    std::copy_if(purposes.begin(), purposes.end(), std::back_inserter(out), [](const TPurposeRec &p) {
        return p.VoucherTypeId == vtOtherReceivable && p.PurposeId != fpUnassigned;
    });
    return out;
}

TServiceList LinkedServices(int32_t purposeId, const std::vector<TPurposeServiceRec> &links,
                            const TServiceList &services)
{
    TServiceList out;
    for (const TPurposeServiceRec &link : links) {
        // A repeated link is skipped by looking in the result so far: links to services 4, 4, 6
        // give 4, 6. A link to a service missing from the list adds nothing.
        if (link.PurposeId != purposeId || HasId(out, &TServiceRec::ServiceId, link.ServiceId))
            continue;
        const auto service = std::find_if(services.begin(), services.end(),
                                          [&](const TServiceRec &s) { return s.ServiceId == link.ServiceId; });
        if (service != services.end())
            out.push_back(*service);
    }
    return out;
}

int32_t PreselectedId(int32_t storedId, const std::vector<int32_t> &offered)
{
    if (std::find(offered.begin(), offered.end(), storedId) != offered.end())
        return storedId;
    // With a stored id of 7 that is not offered, {3} gives 3 but {3, 4} gives -1, so the user has
    // to choose between several.
    return offered.size() == 1 ? offered.front() : -1;
}

bool IsPostingSet(TBookkeeping mode, const TPosting &posting, const TPostingLists &lists)
{
    // The default id -1 fails here as long as no service in the list carries it, which is how a
    // posting not yet chosen is recognised.
    if (!HasId(lists.Services, &TServiceRec::ServiceId, posting.ServiceId))
        return false;
    if (mode == TBookkeeping::SingleEntry)
        return true;
    return HasId(lists.Purposes, &TPurposeRec::PurposeId, posting.PurposeId) &&
           std::any_of(lists.Links.begin(), lists.Links.end(), [&](const TPurposeServiceRec &link) {
               return link.PurposeId == posting.PurposeId && link.ServiceId == posting.ServiceId;
           });
}

bool IsStoredPostingSet(TPostingKind kind, TBookkeeping mode)
{
    TPostingLists lists;
    GetServices(&lists.Services);
    // Single entry leaves items and links empty, because IsPostingSet returns before it looks at
    // them.
    if (mode == TBookkeeping::DoubleEntry) {
        GetDPurposes(&lists.Purposes);
        GetPurposeServices(&lists.Links);
    }
    return IsPostingSet(mode, StoredPosting(kind, DbSettings), lists);
}

void WritePosting(TTransaction &tx, TPostingKind kind, TBookkeeping mode, const TPosting &posting)
{
    const TPostingKeys keys = KeysOf(kind);
    dmDBGlobal->SetSysIntegerTx(tx, keys.Service, posting.ServiceId);
    // Single entry leaves the stored item as it was; ApplyPosting keeps to the same condition, so
    // memory and database agree.
    if (mode == TBookkeeping::DoubleEntry)
        dmDBGlobal->SetSysIntegerTx(tx, keys.Purpose, posting.PurposeId);
}

void ApplyPosting(TPostingKind kind, TBookkeeping mode, const TPosting &posting, TDbSettings &settings)
{
    const TPostingKeys keys = KeysOf(kind);
    settings.*keys.ServiceSetting = posting.ServiceId;
    if (mode == TBookkeeping::DoubleEntry)
        settings.*keys.PurposeSetting = posting.PurposeId;
}
