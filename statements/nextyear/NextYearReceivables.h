#pragma once
// The statement receivables that the transition carries into the next
// year: for every statement of the closed year whose difference is not 0,
// one receivable of the statement's ownership claiming the arrear
// (positive) or returning the overpayment (negative), split into the
// services of the statement's lines (cost less advance, in cents). The
// rounding of the difference to the statements' step, and of the cents,
// goes to the row of the cost-difference service, so that the rows add up
// to the amount exactly. From 2008 to 2009 every row is converted to euro
// and the conversion's remainder goes to that row too.
//
// Read from the closed year's database before it is copied; written to the
// next year's file in the transition's unit of work, numbered by the next
// year's receivable numbering in the order of the statements, and stored as
// the receivable dialog shows a statement receivable of its issue date: the
// period from January to December of the year before the issue year, the
// description "Nedoplatok 2010" or "Preplatok 2010" (StatementTitle).

#include "core/base/FieldRef.h"
#include "db/Bookkeeping.h"
#include "db/Nulls.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Receivables.h"

#include <QDate>
#include <vector>

class TTransaction;

struct TStatementReceivable {
    TReceivableRec Receivable; // without its number, dates, period and description
    std::vector<TServicePaymentRec> Rows;
};

struct TStatementReceivables {
    std::vector<TStatementReceivable> Items;
    double Arrears = 0;      // the sum of the positive amounts
    double Overpayments = 0; // the sum of the negative amounts (negative)
};

struct TNextYearDates {
    QDate Issue;
    QDate Maturity;
};

// The issue date that the transition proposes: today when today lies in the
// next year, else 1 January of the next year; due 30 days later.
TNextYearDates DefaultNextYearDates(const QDate &today, int closedYear);

// The due date that follows an issue date until the user chooses one: as
// far after it as the proposal's due date is after the proposal's issue
// date.
QDate FollowingMaturity(const TNextYearDates &proposal, const QDate &issue);

// The dates chosen for the statement receivables: the issue date in the
// next year, the due date not before it (as the receivable dialog refuses
// it). The refusal names TNextYearDates::Issue or ::Maturity.
TCheckResult CheckNextYearDates(const TNextYearDates &dates, int closedYear);

// From the connected closed database of closedYear (its statements, their
// lines, the ownerships and the setting CostDiffServiceId).
TStatementReceivables ReadStatementReceivables(TBookkeeping mode, int closedYear);

// The rows of one statement: each line's cost less its advance in cents,
// without the zero ones, and the remainder to `payment` on the row of
// costDiffServiceId (added to its row when it has one; a row of its own
// otherwise). Without a cost-difference service the remainder goes to the
// first row.
std::vector<TServicePaymentRec> StatementReceivableRows(const std::vector<TServicePaymentRec> &lines, double payment,
                                                        int32_t costDiffServiceId);

// In tx, on the next year's file: every receivable numbered, dated, given
// its period and description and written with its rows. The numbering
// setting ReceivDigits is widened in the same unit of work when the numbers
// need more digits.
void WriteStatementReceivables(TTransaction &tx, TBookkeeping mode, const TStatementReceivables &receivables,
                               const TNextYearDates &dates);

// After the commit, reading the next year's file: what of the written
// receivables the file does not hold (their count and sum, each one's rows
// adding up to its amount, naming it by its number and owner), as a Slovak
// sentence; empty when it holds them all.
QString CheckStatementReceivables(TBookkeeping mode, const TStatementReceivables &receivables,
                                  const TNextYearDates &dates);
