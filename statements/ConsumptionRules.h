#pragma once
// The writer of a service's consumptions: every stored row of the service
// replaced by its lines, also the lines whose four values are empty.

#include "db/tables/Consumptions.h"
#include "db/tables/Services.h"

class TTransaction;

void WriteServiceConsumptions(TTransaction &tx, const TServiceRec &service, const TConsumptionList &lines);
