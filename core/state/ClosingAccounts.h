#pragma once
// Numbers of the closing accounts of the opened database's chart: the fund,
// the result and the opening-balance account. Opening a database sets them.

#include <QString>

extern QString FundAccountNr;
extern QString ResultAccountNr;
extern QString OpeningAccountNr;

// The chart updated to the 2008 framework: 412000, 431000, 701000; the older
// chart: 911000, 931000, 961000.
void SetClosingAccounts(bool accountsUpdatedTo2008);
