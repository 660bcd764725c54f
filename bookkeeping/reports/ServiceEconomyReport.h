#pragma once
// The printed detailed report of one service or part ("Príjmy a výdavky
// služby", A4 portrait): its sums, the service's opening and closing
// balance (the whole service only), and its entries with bank, cash and
// internal columns, "CELKOM" and the internal vouchers' "ID:" line.

#include "bookkeeping/reports/ServiceBalanceReport.h"
#include "bookkeeping/reports/ServiceEconomyRows.h"

TPreparedReport PrepareServiceEconomy(const TServiceEconomy &economy, const TServiceReportHeader &header,
                                      QDate printDate = {});
