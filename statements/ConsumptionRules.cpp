/*
 * Deletes and reinserts a service's consumptions in the caller's transaction, putting the
 * service's id on a copy of each line.
 */
#include "statements/ConsumptionRules.h"

#include "db/Transaction.h"

void WriteServiceConsumptions(TTransaction &tx, const TServiceRec &service, const TConsumptionList &lines)
{
    DeleteConsumptionsOfService(&tx, service);
    for (TConsumptionRec line : lines) {
        line.ServiceId = service.ServiceId;
        InsertConsumption(&tx, line);
    }
}
