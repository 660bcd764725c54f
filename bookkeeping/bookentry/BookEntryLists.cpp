/*
 * Turns the records held in TBookEntryLists into id and text pairs for the combos of a book entry.
 * The choice functions search only the lists in memory, so ReadCommon and the mode's own reading
 * of purposes, links and documents have to come first. Purpose links drive the chain: a purpose
 * gives its services, a purpose with a service gives the parts, and those parts decide the default
 * and whether there is anything to choose. Lookups are linear, and results keep the order of the
 * list they are drawn from unless a function sorts.
 */
#include "bookkeeping/bookentry/BookEntryLists.h"

#include "core/base/AddressTexts.h"
#include "core/base/RecordLookups.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/ServiceLookups.h"
#include "db/FixedRows.h"

#include <algorithm>

const char *const KUnbrokenPartText = "(Nečlenené)";

bool ChoicesHaveId(const TChoices &choices, int32_t id)
{
    return std::any_of(choices.begin(), choices.end(), [&](const TChoice &c) { return c.Id == id; });
}

void TBookEntryLists::ReadCommon()
{
    GetAccountGroups(&AccountGroups);
    GetServices(&Services);
    GetServiceParts(&ServiceParts);
    GetAdvPlanMaturities(&Maturities);
    GetRooms(&Rooms);
    GetOwners(&Owners);
    GetPersons(&Persons);
    GetPartners(&Partners);
}

namespace {

bool IsOfferedSingleEntryPurpose(const TBookEntryLists &lists, const TPurposeRec &p, bool isIncome)
{
    const auto *group =
        FindFirst(lists.AccountGroups, [&](const auto &g) { return g.AccountGroupId == p.AccountGroupId; });
    // A purpose whose account group is not found has no known direction and is left out of both.
    if (!group || group->IsIncome != isIncome)
        return false;
    // The range test relies on the fixed ids being consecutive. They escape only the flag test;
    // the direction check above still applies to them.
    const bool fixed = p.PurposeId >= fpAdvancePayment && p.PurposeId <= fpTransferOut;
    return fixed || (!p.IsAdvancePayment && !p.IsStatementPayment);
}

// The part of the link is ignored, so a link to a single part already ties the purpose to the
// service.
bool IsLinkedToService(const TBookEntryLists &lists, int32_t purposeId, int32_t serviceId)
{
    return std::any_of(lists.PurposeServices.begin(), lists.PurposeServices.end(),
                       [&](const auto &link) { return link.PurposeId == purposeId && link.ServiceId == serviceId; });
}

// An unknown service gives an empty text, and the caller still offers its id.
QString ServiceNameOf(const TBookEntryLists &lists, int32_t serviceId)
{
    const auto *service = FindFirst(lists.Services, [&](const auto &s) { return s.ServiceId == serviceId; });
    return service ? service->Name : QString();
}

// The first text added for an id wins; later ones are dropped.
void AddChoiceOnce(TChoices &choices, int32_t id, const QString &text)
{
    if (!ChoicesHaveId(choices, id))
        choices.push_back({id, text});
}

} // namespace

TChoices SingleEntryPurposes(const TBookEntryLists &lists, bool isIncome)
{
    TChoices out;
    for (const TPurposeRec &p : lists.Purposes)
        if (p.PurposeId != fpUnassigned && IsOfferedSingleEntryPurpose(lists, p, isIncome))
            out.push_back({p.PurposeId, p.Name});
    return out;
}

TChoices SingleEntryPurposesOfService(const TBookEntryLists &lists, bool isIncome, int32_t serviceId)
{
    TChoices out;
    for (const TPurposeRec &p : lists.Purposes)
        if (IsOfferedSingleEntryPurpose(lists, p, isIncome) && IsLinkedToService(lists, p.PurposeId, serviceId))
            AddChoiceOnce(out, p.PurposeId, p.Name);
    return out;
}

namespace {

// The order inside these tables has no effect, because DoubleEntryPurposes walks the purposes and
// only asks whether an id is listed here.
const std::vector<int32_t> &CommonPurposesOfVoucher(int32_t voucherTypeId)
{
    static const std::vector<int32_t> receipts = {fpAdvancePayment, fpStatementPayment, fpTransferIn};
    static const std::vector<int32_t> internal = {fpAdvancePayment, fpStatementPayment, fpCancelServices,
                                                  fpCancelRepairFund, fpCancelAdministration};
    static const std::vector<int32_t> payments = {fpTransferOut};
    static const std::vector<int32_t> none;
    switch (voucherTypeId) {
    case vtBankIncome:
    case vtCashIncome:
        return receipts;
    case vtBankExpense:
    case vtCashExpense:
        return payments;
    case vtInternalIncome:
        return internal;
    default:
        return none;
    }
}

} // namespace

TChoices DoubleEntryPurposes(const TBookEntryLists &lists, int32_t voucherTypeId, int32_t storedPurposeId)
{
    const std::vector<int32_t> &common = CommonPurposesOfVoucher(voucherTypeId);
    TChoices out;
    for (const TPurposeRec &p : lists.Purposes) {
        if (p.PurposeId == fpUnassigned)
            continue;
        if (p.VoucherTypeId == voucherTypeId)
            out.push_back({p.PurposeId, p.Name});
        else if (p.VoucherTypeId == vtCommon && std::find(common.begin(), common.end(), p.PurposeId) != common.end())
            out.push_back({p.PurposeId, TransferPurposeText(p.Name, p.PurposeId, voucherTypeId)});
    }
    // The internal table lacks the rounding purpose, so without this step a stored entry of that
    // kind could find no item to select. It is not offered to other entries through this path.
    if (voucherTypeId == vtInternalIncome && storedPurposeId == fpStatementRounding)
        AddChoiceOnce(out, fpStatementRounding, RoundingPurposeText());
    return out;
}

TChoices DoubleEntryPurposesOfService(const TBookEntryLists &lists, int32_t voucherTypeId, int32_t serviceId)
{
    TChoices out;
    for (const TPurposeRec &p : lists.Purposes)
        if (p.VoucherTypeId == voucherTypeId && p.PurposeId != fpAdvancePayment && p.PurposeId != fpStatementPayment &&
            IsLinkedToService(lists, p.PurposeId, serviceId))
            AddChoiceOnce(out, p.PurposeId, p.Name);
    return out;
}

QString RoundingPurposeText()
{
    // The adjective ending is joined on here, so GetCentName has to supply the bare stem: "cent"
    // becomes "centové".
    return QStringLiteral("Vyúčtovanie - ") + GetCentName() + QStringLiteral("ové vyrovnanie");
}

TChoices ServicesOfPurpose(const TBookEntryLists &lists, int32_t purposeId)
{
    TChoices out;
    // Links that differ only in their part repeat the service, hence the single adding.
    for (const TPurposeServiceRec &link : lists.PurposeServices)
        if (link.PurposeId == purposeId)
            AddChoiceOnce(out, link.ServiceId, ServiceNameOf(lists, link.ServiceId));
    return out;
}

TChoices ServiceParts(const TBookEntryLists &lists, int32_t purposeId, int32_t serviceId)
{
    TChoices out;
    const QString unbroken = QString::fromUtf8(KUnbrokenPartText);
    TServicePartList parts;
    for (const TServicePartRec &part : lists.ServiceParts)
        if (part.ServiceId == serviceId)
            parts.push_back(part);
    // Parts with the same Sequence keep the order they were read in. This order shows only for a
    // link to the whole service; parts linked one by one follow the links.
    std::stable_sort(parts.begin(), parts.end(), [](const auto &a, const auto &b) { return a.Sequence < b.Sequence; });
    for (const TPurposeServiceRec &link : lists.PurposeServices) {
        if (link.PurposeId != purposeId || link.ServiceId != serviceId)
            continue;
        // NullId means the whole service and is distinct from part 0. With parts 5 and 7, a link
        // to 7 followed by one to the whole service gives 7, 0, 5; part 0 then does not lead, and
        // DefaultServicePart returns -1.
        if (link.ServicePartId == NullId) {
            AddChoiceOnce(out, KUnbrokenPartId, unbroken);
            for (const TServicePartRec &part : parts)
                AddChoiceOnce(out, part.ServicePartId, part.Name);
        } else if (link.ServicePartId == KUnbrokenPartId) {
            AddChoiceOnce(out, KUnbrokenPartId, unbroken);
        } else {
            // Only parts of this service are searched; a linked part not among them is offered
            // with an empty text.
            const auto *part = FindFirst(parts, [&](const auto &p) { return p.ServicePartId == link.ServicePartId; });
            AddChoiceOnce(out, link.ServicePartId, part ? part->Name : QString());
        }
    }
    return out;
}

int32_t DefaultServicePart(const TChoices &parts)
{
    if (parts.size() == 1)
        return parts.front().Id;
    if (parts.size() > 1 && parts.front().Id == KUnbrokenPartId)
        return KUnbrokenPartId;
    return -1;
}

bool IsServicePartChoosable(const TChoices &parts)
{
    // False for an empty list too. For a lone part 0 DefaultServicePart already supplies the
    // answer.
    return parts.size() > 1 || (parts.size() == 1 && parts.front().Id != KUnbrokenPartId);
}

TPartnerChoice PartnerChoiceOf(const TBookEntryLists &lists, int32_t ownerId, int32_t documentPartnerId,
                               bool documentLinked, int32_t entryPartnerId)
{
    TPartnerChoice out;
    // The owner takes precedence over a linked document. The item's id is -1 because an owner is
    // not a partner record, which also matches the untouched Selected.
    if (ownerId != -1) {
        TOwnerRec owner;
        FindOwnerById(ownerId, lists.Owners, owner);
        TPersonRec person;
        FindPersonById(owner.PersonId, lists.Persons, person);
        out.Items.push_back({-1, PersonFullName(person.LastName, person.FirstName, person.Title)});
        out.Single = true;
        return out;
    }
    if (documentLinked) {
        TPartnerRec partner;
        FindPartnerById(documentPartnerId, lists.Partners, partner);
        // A linked document whose partner yields no name falls through to the full list, so that a
        // partner can still be picked.
        if (!partner.Name.isEmpty()) {
            out.Items.push_back({-1, partner.Name});
            out.Single = true;
            return out;
        }
    }
    for (const TPartnerRec &p : lists.Partners)
        out.Items.push_back({p.PartnerId, p.Name});
    // Passed on unchecked: it may be -1 or an id that is not among the items.
    out.Selected = entryPartnerId;
    return out;
}
