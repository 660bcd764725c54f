#pragma once
// The ticks of the services a purpose may be split into: one row per
// service group, under it one per service, and under a service with parts
// the undivided part "(Nečlenené)" (part 0) and each part. The states
// follow the rules of the purposes, not a widget's tri-state:
//  - from the links: a service is ticked by a link to the whole service
//    (with all its part rows), its part rows by links to them; a service
//    with some ticked part rows and no whole link is mixed;
//  - a click ticks or unticks the row and everything under it; a service
//    becomes ticked when all its part rows are, mixed when some are; a group
//    follows its services the same way;
//  - a fixed purpose shows computed ticks: of its services, and of their
//    undivided and part rows.

#include "core/base/NodeData.h"
#include "db/tables/Purposes.h"
#include "db/tables/Services.h"

#include <cstdint>
#include <functional>
#include <vector>

enum class TTick : uint8_t { Unticked, Ticked, Mixed };

struct TTickRow {
    TNodeKind Kind = nkNone; // nkServiceGroup, nkService, nkUnbrokenPart, nkServicePart
    int32_t Id = 0;          // the group's, service's or part's id (0 the undivided part)
    int32_t ServiceId = 0;   // the service of a service or part row
    int Parent = -1;
    std::vector<int> Children;
    TTick State = TTick::Unticked;
};

class TServiceTicks {
public:
    // The rows of the services in the lists' order (groups, then services
    // by group and sequence; parts of a service by sequence).
    void Build(const TServiceGroupList &groups, const TServiceList &services, const TServicePartList &parts);
    const std::vector<TTickRow> &Rows() const { return FRows; }
    // The row of that kind and id; -1 none.
    int Find(TNodeKind kind, int32_t id, int32_t serviceId = 0) const;

    // Every row unticked.
    void Clear();
    // The ticks of an ordinary purpose from its links (of this purpose only).
    void ShowLinks(const std::vector<TPurposeServiceRec> &links, int32_t purposeId);
    // The ticks of a fixed purpose: a service as serviceTicked says, its
    // undivided (part 0) and part rows as partTicked says.
    void ShowComputed(const std::function<bool(int32_t serviceId)> &serviceTicked,
                      const std::function<bool(int32_t serviceId, int32_t partId)> &partTicked);
    // The user ticks (or unticks) a row.
    void Click(int row, bool tick);

    // The links stored for the ticks: one to the whole service per ticked
    // service, one per ticked part row of a mixed service.
    std::vector<TPurposeServiceRec> LinksToStore(int32_t purposeId) const;
    // The links the stored entries are compared with: the whole service per
    // ticked service, a link per ticked undivided or part row.
    std::vector<TPurposeServiceRec> LinksOffered(int32_t purposeId) const;
    // Whether any row is ticked or mixed.
    bool AnyTicked() const;

private:
    std::vector<TPurposeServiceRec> Links(int32_t purposeId, bool partsOfMixedOnly) const;
    void SummarizeGroups();
    void SetSubtree(int row, TTick state);
    void UpdateParents(int row);
    static TTick Summary(const std::vector<TTick> &states);

    std::vector<TTickRow> FRows;
};
