/*
 * Keeps a tree of service groups, services and service parts with a tick on each row, and converts
 * between these ticks and the links of a purpose. The tree is one flat vector whose rows refer to
 * each other by index, so Build has to run first, and a new Build makes earlier indexes invalid.
 * Ticks then come from stored links, computed rules or clicks, and the rows above are summarized
 * once the lower ones are set. In the links, part -1 is the whole service and 0 its unbroken part.
 */
#include "bookkeeping/purposes/ServiceTicks.h"

#include <algorithm>

void TServiceTicks::Build(const TServiceGroupList &groups, const TServiceList &services, const TServicePartList &parts)
{
    FRows.clear();
    auto add = [this](TTickRow row) {
        // The index is the size before the row is added. Unlike pointers, indexes stay right when
        // the vector grows and moves its rows. A first group with one service that has one part
        // gives row 0 the group, 1 the service, 2 the unbroken part and 3 the part.
        const int index = static_cast<int>(FRows.size());
        if (row.Parent >= 0)
            FRows[row.Parent].Children.push_back(index);
        FRows.push_back(std::move(row));
        return index;
    };
    for (const TServiceGroupRec &group : groups) {
        const int groupRow = add({nkServiceGroup, group.ServiceGroupId, 0, -1, {}, TTick::Unticked});
        for (const TServiceRec &service : services) {
            if (service.ServiceGroupId != group.ServiceGroupId)
                continue;
            const int serviceRow =
                add({nkService, service.ServiceId, service.ServiceId, groupRow, {}, TTick::Unticked});
            const bool hasParts = std::any_of(parts.begin(), parts.end(), [&](const TServicePartRec &part) {
                return part.ServiceId == service.ServiceId && part.ServicePartId != 0;
            });
            if (!hasParts)
                continue;
            add({nkUnbrokenPart, 0, service.ServiceId, serviceRow, {}, TTick::Unticked});
            for (const TServicePartRec &part : parts)
                if (part.ServiceId == service.ServiceId && part.ServicePartId != 0)
                    add({nkServicePart, part.ServicePartId, service.ServiceId, serviceRow, {}, TTick::Unticked});
        }
    }
}

int TServiceTicks::Find(TNodeKind kind, int32_t id, int32_t serviceId) const
{
    // Unbroken-part rows all have id 0, so only the service tells them apart; for the other kinds
    // serviceId is ignored.
    for (size_t i = 0; i < FRows.size(); ++i)
        if (FRows[i].Kind == kind && FRows[i].Id == id && (kind != nkUnbrokenPart || FRows[i].ServiceId == serviceId))
            return static_cast<int>(i);
    return -1;
}

void TServiceTicks::Clear()
{
    for (TTickRow &row : FRows)
        row.State = TTick::Unticked;
}

TTick TServiceTicks::Summary(const std::vector<TTick> &states)
{
    if (states.empty())
        return TTick::Unticked;
    if (std::all_of(states.begin(), states.end(), [](TTick t) { return t == TTick::Ticked; }))
        return TTick::Ticked;
    if (std::all_of(states.begin(), states.end(), [](TTick t) { return t == TTick::Unticked; }))
        return TTick::Unticked;
    // One mixed child is enough to get here, even if it is the only one.
    return TTick::Mixed;
}

void TServiceTicks::ShowLinks(const std::vector<TPurposeServiceRec> &links, int32_t purposeId)
{
    Clear();
    for (const TPurposeServiceRec &link : links) {
        if (link.PurposeId != purposeId)
            continue;
        if (link.ServicePartId < 0) {
            const int row = Find(nkService, link.ServiceId);
            // The whole link ticks the part rows too. A link to a service that has no row is
            // passed over.
            if (row >= 0)
                SetSubtree(row, TTick::Ticked);
            continue;
        }
        for (size_t i = 0; i < FRows.size(); ++i) {
            TTickRow &row = FRows[i];
            const bool partRow = row.Kind == nkUnbrokenPart || row.Kind == nkServicePart;
            if (partRow && row.ServiceId == link.ServiceId && row.Id == link.ServicePartId)
                row.State = TTick::Ticked;
        }
    }
    // A service without its whole link is at most mixed.
    for (TTickRow &row : FRows) {
        // The service stays mixed even when links tick each of its parts, so LinksToStore gives
        // those part links back instead of one whole link.
        if (row.Kind != nkService || row.State == TTick::Ticked || row.Children.empty())
            continue;
        const bool some = std::any_of(row.Children.begin(), row.Children.end(),
                                      [this](int child) { return FRows[child].State == TTick::Ticked; });
        row.State = some ? TTick::Mixed : TTick::Unticked;
    }
    SummarizeGroups();
}

void TServiceTicks::ShowComputed(const std::function<bool(int32_t serviceId)> &serviceTicked,
                                 const std::function<bool(int32_t serviceId, int32_t partId)> &partTicked)
{
    // The loop only adds ticks to part rows, so old ones must be cleared first. Services and parts
    // are ticked by separate functions and not adjusted to each other; only the groups are
    // summarized.
    Clear();
    for (TTickRow &row : FRows) {
        if (row.Kind == nkService)
            row.State = serviceTicked(row.ServiceId) ? TTick::Ticked : TTick::Unticked;
        if ((row.Kind == nkUnbrokenPart || row.Kind == nkServicePart) && partTicked(row.ServiceId, row.Id))
            row.State = TTick::Ticked;
    }
    SummarizeGroups();
}

void TServiceTicks::SummarizeGroups()
{
    for (TTickRow &row : FRows)
        if (row.Kind == nkServiceGroup) {
            std::vector<TTick> states;
            for (int child : row.Children)
                states.push_back(FRows[child].State);
            row.State = Summary(states);
        }
}

void TServiceTicks::SetSubtree(int row, TTick state)
{
    FRows[row].State = state;
    for (int child : FRows[row].Children)
        SetSubtree(child, state);
}

void TServiceTicks::UpdateParents(int row)
{
    // Goes up one level at a time, because the group's summary reads the service state just set.
    // Ticking the last unticked part makes the service ticked, unlike in ShowLinks, and it is then
    // stored as one whole link.
    for (int parent = FRows[row].Parent; parent >= 0; parent = FRows[parent].Parent) {
        std::vector<TTick> states;
        for (int child : FRows[parent].Children)
            states.push_back(FRows[child].State);
        FRows[parent].State = Summary(states);
    }
}

void TServiceTicks::Click(int row, bool tick)
{
    // An index out of range, such as the -1 of Find, changes nothing.
    if (row < 0 || row >= static_cast<int>(FRows.size()))
        return;
    SetSubtree(row, tick ? TTick::Ticked : TTick::Unticked);
    UpdateParents(row);
}

std::vector<TPurposeServiceRec> TServiceTicks::Links(int32_t purposeId, bool partsOfMixedOnly) const
{
    std::vector<TPurposeServiceRec> links;
    for (const TTickRow &row : FRows) {
        if (row.Kind == nkService && row.State == TTick::Ticked)
            links.push_back({-1, purposeId, row.ServiceId, -1});
        const bool partRow = row.Kind == nkUnbrokenPart || row.Kind == nkServicePart;
        // The whole link already covers the parts of a ticked service. If service 7 and its parts
        // 0 and 3 are ticked, partsOfMixedOnly leaves just the link (7, -1); without it (7, 0) and
        // (7, 3) are added. The parent index is valid because Build puts each part row under a
        // service.
        if (partRow && row.State == TTick::Ticked && (!partsOfMixedOnly || FRows[row.Parent].State == TTick::Mixed))
            links.push_back({-1, purposeId, row.ServiceId, row.Id});
    }
    return links;
}

std::vector<TPurposeServiceRec> TServiceTicks::LinksToStore(int32_t purposeId) const
{
    return Links(purposeId, true);
}

std::vector<TPurposeServiceRec> TServiceTicks::LinksOffered(int32_t purposeId) const
{
    return Links(purposeId, false);
}

bool TServiceTicks::AnyTicked() const
{
    // A mixed row counts as ticked here.
    return std::any_of(FRows.begin(), FRows.end(), [](const TTickRow &row) { return row.State != TTick::Unticked; });
}
