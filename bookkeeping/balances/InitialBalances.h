#pragma once
// Where the journal tabs open the initial balances: the money and services
// dialog of either mode (its edits reach the tab's list of services), and
// in double entry the dialog of the accounts.

#include "db/Bookkeeping.h"
#include "db/tables/Services.h"

class QWidget;

void ExecuteInitialBalances(TBookkeeping mode, TServiceList *services, QWidget *parent);
void ExecuteDInitialBalances(QWidget *parent);
