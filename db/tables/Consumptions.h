#pragma once
// Each owner's consumption of a service in the agenda year and the three
// years before it.

#include "db/Nulls.h"

#include <vector>

class TTransaction;
struct TServiceRec;

struct TConsumptionRec {
    int32_t ServiceId = NullId;
    int32_t OwnerId = 0;
    double Consumption0 = NullAmount; // the agenda year
    double Consumption1 = NullAmount; // one year before
    double Consumption2 = NullAmount;
    double Consumption3 = NullAmount;
};

using TConsumptionList = std::vector<TConsumptionRec>;

void GetConsumptionsOfService(int32_t serviceId, TConsumptionList *list);
void GetConsumptionsOfOwner(int32_t ownerId, TConsumptionList *list);
// Every row (a whole house computed at once).
void GetConsumptions(TConsumptionList *list);
void InsertConsumption(TTransaction *tx, const TConsumptionRec &consumption);
// Adds amount to the agenda year's consumption, inserting the row when missing.
void AddConsumption0(TTransaction *tx, int32_t serviceId, int32_t ownerId, double amount);
void DeleteConsumptionsOfService(TTransaction *tx, const TServiceRec &service);
void ClearConsumption0(TTransaction *tx);
