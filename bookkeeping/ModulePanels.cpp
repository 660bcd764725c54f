/*
 * Creates one new panel per module; the initializer order must match that of TModulePanels, since
 * the position alone decides each panel's place.
 */
#include "bookkeeping/ModulePanels.h"

#include "bookkeeping/AccountingPnl.h"
#include "house/FocPnl.h"
#include "house/PersonsPnl.h"
#include "services/AdvancesPnl.h"
#include "services/ServicesPnl.h"
#include "statements/ConsumptionsPnl.h"
#include "statements/StatementsPnl.h"

TModulePanels CreateModulePanels()
{
    return {new TfrmFocPnl,        new TfrmPersonsPnl,      new TfrmServicesPnl,  new TfrmAdvancesPnl,
            new TfrmAccountingPnl, new TfrmConsumptionsPnl, new TfrmStatementsPnl};
}
