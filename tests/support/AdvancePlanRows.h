#pragma once
// An owner's advance plan to store in a test: the plan from a date with one
// line per service (price = payment, estimated amount 1) in a unit of work
// of its own.

#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"

#include <utility>
#include <vector>

// lines: (service, monthly amount); the plan's payment is their sum.
inline void StoreAdvancePlan(int32_t ownerId, TDateTime from, const std::vector<std::pair<int32_t, double>> &lines)
{
    TTransaction tx;
    tx.StartTransaction();
    TAdvancePlanRec plan;
    plan.OwnerId = ownerId;
    plan.FromDate = from;
    plan.Payment = 0;
    for (const auto &[serviceId, amount] : lines)
        plan.Payment += amount;
    InsertAdvancePlan(&tx, plan);
    for (const auto &[serviceId, amount] : lines) {
        TServiceAdvanceRec line;
        line.AdvancePlanId = plan.AdvancePlanId;
        line.ServiceId = serviceId;
        line.Price = amount;
        line.EstimatedAmount = 1;
        line.Payment = amount;
        InsertServiceAdvance(&tx, line);
    }
    tx.Commit();
}
