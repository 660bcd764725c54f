/*
 * Removes the closed year's protocols, costs and statements inside the caller's transaction, which
 * it neither starts nor commits.
 */
#include "statements/nextyear/NextYearResults.h"

#include "db/Transaction.h"
#include "db/tables/Costs.h"
#include "db/tables/Messages.h"
#include "db/tables/Statements.h"

void DeleteClosedYearResults(TTransaction &tx)
{
    DeleteMessages(&tx, AllocationProtocol);
    DeleteMessages(&tx, YearClosingProtocol);
    DeleteAllCosts(&tx);
    DeleteAllStatements(&tx);
}
