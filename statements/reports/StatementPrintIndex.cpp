#include "statements/reports/StatementPrintIndex.h"

#include "db/FixedRows.h"

namespace {

template <class T, class TId> std::unordered_map<int32_t, const T *> IndexedById(const std::vector<T> &list, TId T::*id)
{
    std::unordered_map<int32_t, const T *> index;
    for (const T &item : list)
        index.emplace(item.*id, &item);
    return index;
}

} // namespace

TStatementPrintIndex::TStatementPrintIndex(const TStatementPrintSource &s)
    : Owners(IndexedById(s.Owners, &TOwnerRec::OwnerId)), Rooms(IndexedById(s.Rooms, &TRoomRec::RoomId)),
      Entries(IndexedById(s.Entries, &TEntryRec::EntryId)), Persons(IndexedById(s.Persons, &TPersonRec::PersonId)),
      Services(IndexedById(s.Services, &TServiceRec::ServiceId)),
      Groups(IndexedById(s.ServiceGroups, &TServiceGroupRec::ServiceGroupId)),
      Types(IndexedById(s.MeasureTypes, &TMeasureTypeRec::MeasureTypeId)),
      Costs(IndexedById(s.Costs, &TCostRec::CostId))
{
    for (const TServiceStatementRec &line : s.Lines)
        LinesOf[line.StatementId].push_back(&line);
    for (const TReceivableRec &r : s.Receivables)
        ReceivablesOf[r.OwnerId].push_back(&r);
    for (const TBookEntryRec &e : s.BookEntries) {
        if (e.PurposeId == fpAdvancePayment && e.OwnerId >= 0)
            PaymentsOf[e.OwnerId].push_back(&e);
        if (e.ReceivableId > 0)
            PayingEntriesOf[e.ReceivableId].push_back(&e);
    }
    for (const TServicePaymentRec &split : s.EntrySplits)
        SplitsOf[split.DocumentId].push_back(&split);
    for (const TAllocationRec &a : s.Allocations) {
        AllocationsOf[a.OwnerId].push_back(&a);
        AllocationSums[a.CostId] += a.Amount;
    }
    for (const TMeasureRec &m : s.Measures)
        MeasuresOf[m.RoomId].push_back(&m);
    for (const TMeasurementRec &r : s.Readings)
        ReadingsOf[r.MeasureId].push_back(r);
    for (const TInmateRec &i : s.Inmates)
        InmatesOf[i.RoomId].push_back(i);
    for (const TConsumptionRec &c : s.Consumptions)
        ConsumptionOf[{c.ServiceId, c.OwnerId}] = &c;
}

int32_t TStatementPrintIndex::GroupOf(int32_t serviceId) const
{
    const TServiceRec *service = Find(Services, serviceId);
    return service ? service->ServiceGroupId : 0;
}

QString TStatementPrintIndex::GroupName(int32_t groupId) const
{
    const TServiceGroupRec *group = Find(Groups, groupId);
    return group ? group->Name : QString();
}

const std::vector<TMeasurementRec> &TStatementPrintIndex::Readings(int32_t measureId) const
{
    static const std::vector<TMeasurementRec> none;
    const auto it = ReadingsOf.find(measureId);
    return it == ReadingsOf.end() ? none : it->second;
}
