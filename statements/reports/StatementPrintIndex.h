#pragma once
// The lists of the printed statements' source by the keys the statements
// look them up by: records by id, and what belongs to an owner, a room, a
// statement, a receivable, a book entry or a cost row.

#include "statements/reports/StatementPrintRows.h"

#include <map>
#include <unordered_map>

struct TStatementPrintIndex {
    static constexpr int32_t RoomKey = 1, PersonsKey = 3;
    static constexpr int32_t ParamCategory = 1, MeterCategory = 2;

    template <class T> static const T *Find(const std::unordered_map<int32_t, const T *> &index, int32_t id)
    {
        const auto it = index.find(id);
        return it == index.end() ? nullptr : it->second;
    }
    // A missing amount as 0.
    static double OrZero(double amount) { return amount == NullAmount ? 0 : amount; }

    std::unordered_map<int32_t, const TOwnerRec *> Owners;
    std::unordered_map<int32_t, const TRoomRec *> Rooms;
    std::unordered_map<int32_t, const TEntryRec *> Entries;
    std::unordered_map<int32_t, const TPersonRec *> Persons;
    std::unordered_map<int32_t, const TServiceRec *> Services;
    std::unordered_map<int32_t, const TServiceGroupRec *> Groups;
    std::unordered_map<int32_t, const TMeasureTypeRec *> Types;
    std::unordered_map<int32_t, const TCostRec *> Costs;
    std::unordered_map<int32_t, std::vector<const TServiceStatementRec *>> LinesOf;  // by statement
    std::unordered_map<int32_t, std::vector<const TReceivableRec *>> ReceivablesOf;  // by owner
    std::unordered_map<int32_t, std::vector<const TBookEntryRec *>> PaymentsOf;      // fpAdvancePayment, by owner
    std::unordered_map<int32_t, std::vector<const TBookEntryRec *>> PayingEntriesOf; // by receivable
    std::unordered_map<int32_t, std::vector<const TServicePaymentRec *>> SplitsOf;   // by book entry
    std::unordered_map<int32_t, std::vector<const TAllocationRec *>> AllocationsOf;  // by owner
    std::unordered_map<int32_t, double> AllocationSums;                              // units by cost row
    std::unordered_map<int32_t, std::vector<const TMeasureRec *>> MeasuresOf;        // by room
    std::unordered_map<int32_t, std::vector<TMeasurementRec>> ReadingsOf;            // by meter, by date
    std::unordered_map<int32_t, std::vector<TInmateRec>> InmatesOf;                  // by room
    std::map<std::pair<int32_t, int32_t>, const TConsumptionRec *> ConsumptionOf;    // service, owner

    explicit TStatementPrintIndex(const TStatementPrintSource &source);

    int32_t GroupOf(int32_t serviceId) const;
    QString GroupName(int32_t groupId) const;
    // The meter's readings by date; none: an empty list.
    const std::vector<TMeasurementRec> &Readings(int32_t measureId) const;
};
