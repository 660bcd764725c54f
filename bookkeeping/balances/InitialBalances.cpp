/*
 * Runs each dialog modally on the stack and ignores its result, because the dialogs save their
 * edits themselves.
 */
#include "bookkeeping/balances/InitialBalances.h"

#include "bookkeeping/balances/DInitialBalancesDlg.h"
#include "bookkeeping/balances/InitialBalancesDlg.h"

void ExecuteInitialBalances(TBookkeeping mode, TServiceList *services, QWidget *parent)
{
    TdlgInitialBalances dlg(mode, services, parent);
    dlg.exec();
}

void ExecuteDInitialBalances(QWidget *parent)
{
    TdlgDInitialBalances dlg(parent);
    dlg.exec();
}
