#pragma once
// The rows of the printed chart of accounts: one per analytic account, in
// the list's order, with its class and group of the framework chart.

#include "db/tables/Accounts.h"

#include <QString>
#include <vector>

struct TAccountReportRow {
    int AccountClassId = 0; // the number's first digit
    QString AccountClassName;
    QString AccountGroupId;   // the first two digits
    QString AccountGroupName; // the name of the chart group nn0
    QString AccountId;        // six digits
    QString AccountName;
    QString AccountType;       // the full name of the type
    QString IsTaxable;         // the activity, for costs and revenues (500000 to 699999) only
    QString TransferAccId;     // six digits or empty
    bool FirstOfClass = false; // the first account of its class
};

std::vector<TAccountReportRow> BuildAccountReportRows(const std::vector<TAccountRec> &accounts,
                                                      const std::vector<TAccountClassRec> &classes,
                                                      const std::vector<TAccountRec> &chartAccounts);
