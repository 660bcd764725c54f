#pragma once
// The printed income and expense of the purposes ("Príjmy a výdavky
// účtovných položiek", A4 portrait): the transit items, then per account
// group its purposes with "SPOLU" ("P a V - nezaúčtované" in red for the
// unassigned group), and "CELKOM" over all printed purposes.

#include "bookkeeping/reports/PurposeBalanceRows.h"
#include "bookkeeping/reports/ServiceBalanceReport.h"

TPreparedReport PreparePurposeBalance(const TPurposeBalance &balance, const TServiceReportHeader &header,
                                      QDate printDate = {});
