/*
 * Turns accounts into printable rows, in the order given, by splitting the account number with
 * integer division and looking up the class and group names. A name without a match stays empty;
 * with several matches the last one wins.
 */
#include "bookkeeping/reports/AccountsReportRows.h"

#include "bookkeeping/AccountRules.h"
#include "db/FixedRows.h"

std::vector<TAccountReportRow> BuildAccountReportRows(const std::vector<TAccountRec> &accounts,
                                                      const std::vector<TAccountClassRec> &classes,
                                                      const std::vector<TAccountRec> &chartAccounts)
{
    std::vector<TAccountReportRow> rows;
    // No non-negative account number gives class -1, so the first row starts a class. Only
    // neighbours are compared: a class that returns later in an unsorted list is marked again.
    int previousClass = -1;
    for (const TAccountRec &account : accounts) {
        TAccountReportRow row;
        // Account 518001 gives class 5, which is matched against class record 500.
        row.AccountClassId = account.AccountId / 100000;
        for (const TAccountClassRec &accountClass : classes)
            if (accountClass.AccountClassId == row.AccountClassId * 100)
                row.AccountClassName = accountClass.Name;
        // Account 518001 gives group 51, matched against chart group 510.
        const int group = account.AccountId / 10000;
        row.AccountGroupId = QStringLiteral("%1").arg(group, 2, 10, QLatin1Char('0'));
        for (const TAccountRec &chart : chartAccounts)
            if (chart.AccountType == atGroup && chart.AccountId == group * 10)
                row.AccountGroupName = chart.Name;
        row.AccountId = FormatAccountId(account.AccountId);
        row.AccountName = account.Name;
        row.AccountType = AccountTypeName(account.AccountType);
        if (account.AccountId >= 500000 && account.AccountId <= 699999)
            row.IsTaxable = ActivityName(account.IsTaxable);
        // A negative number means that no transfer account is set.
        row.TransferAccId = account.TransferAccId < 0 ? QString() : FormatAccountId(account.TransferAccId);
        row.FirstOfClass = row.AccountClassId != previousClass;
        previousClass = row.AccountClassId;
        rows.push_back(row);
    }
    return rows;
}
