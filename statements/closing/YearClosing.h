#pragma once
// The year closing of the statements, non-visual: per service of the opened
// year the money that came into and went out of its fund, the advances and
// costs of the owners' statements, the house cost and the rounding
// difference of the cost allocation (table ServiceClosings), and the final
// balances of the money accounts in the closing's protocol (Messages of
// category 2). The year closing tab starts it and shows the rows with the
// figures computed below.

#include "db/Bookkeeping.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/ServiceClosings.h"
#include "db/tables/Services.h"
#include "db/tables/Statements.h"

#include <QDateTime>
#include <QString>
#include <functional>

class TTransaction;

// The money accounts of the bookkeeping mode (the cash desk, money in
// transit and internal vouchers included), the book entries dated within
// the opened year and every book entry of the file (also those dated
// outside the year, as the journal's tab lists them for the ledger), in id
// order.
struct TYearMoney {
    std::vector<TBankAccountRec> Accounts;
    std::vector<TBookEntryRec> Entries;
    std::vector<TBookEntryRec> AllEntries;
};
TYearMoney ReadYearMoney(TBookkeeping mode);
// The final balance of a money account over the year's entries: its
// initial balance with the entries booked on it (money in transit: the
// transfers in and out).
// The subject of a money account's line in the closing's protocol: its
// name, or the name of the book of the cash desk, money in transit or
// internal vouchers.
QString MoneyAccountSubject(const TBankAccountRec &account);
double MoneyAccountFinalBalance(const TBankAccountRec &account, const std::vector<TBookEntryRec> &entries);

// In tx: the final balance of every money account of the bookkeeping mode
// (the cash desk, money in transit and internal vouchers included) as a
// protocol line, and the Income and Expense of every service from the
// splits of the entries dated within the opened year.
void CloseBalances(TTransaction &tx, TBookkeeping mode, const TServiceList &services);
// In tx: the Advance and Cost of every service summed over the lines of
// the owners' statements.
void CloseStatementAdvances(TTransaction &tx, const TServiceList &services);
// In tx: the house cost of every service (its cost rows) and its cost
// difference (the house cost less the costs allocated to the owners).
void CloseRoundingDifferences(TTransaction &tx, const TServiceList &services);

struct TYearClosingResult {
    bool Committed = false;
    // The Slovak text of the database error that rolled the run back and the
    // engine's own text for the message's detail (DbErrorText, DbErrorDetail).
    QString ErrorText;
    QString ErrorDetail;
};

// The whole closing in one unit of work: the closing's protocol and the
// year's closing rows replaced. step is called once after the start and
// once after each of the three parts; the protocol's first line holds the
// moment it runs (NowDateTime). A database error rolls everything back.
TYearClosingResult RunYearClosing(TBookkeeping mode, const TServiceList &services,
                                  const std::function<void()> &step = {});

// The final balance of the service's fund: its initial balance plus the
// income less the expense; NullAmount for a service without an initial
// balance.
double ServiceFinalBalance(const TServiceRec &service, const TServiceClosingRec &closing);
// What rounding the statements added up to: over every statement its
// Difference less the sum of Advance - Cost of its lines.
double StatementRoundingTotal(const TStatementList &statements, const TServiceStatementList &lines);
// Minus the sum of the cost differences of every closing row.
double CostDifferenceTotal(const TServiceClosingList &closings);
