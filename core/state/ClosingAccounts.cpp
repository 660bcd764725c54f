/*
 * Holds the three closing account numbers as text, starting with those of the chart before 2008.
 * SetClosingAccounts replaces all three together, so they belong to one chart.
 */
#include "core/state/ClosingAccounts.h"

#include "db/FixedRows.h"

QString FundAccountNr = QString::number(acFundBefore2008);
QString ResultAccountNr = QString::number(acResultBefore2008);
QString OpeningAccountNr = QString::number(acOpeningBefore2008);

void SetClosingAccounts(bool accountsUpdatedTo2008)
{
    FundAccountNr = QString::number(accountsUpdatedTo2008 ? acFund2008 : acFundBefore2008);
    ResultAccountNr = QString::number(accountsUpdatedTo2008 ? acResult2008 : acResultBefore2008);
    OpeningAccountNr = QString::number(accountsUpdatedTo2008 ? acOpening2008 : acOpeningBefore2008);
}
