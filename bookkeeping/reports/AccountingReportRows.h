#pragma once
// The rows of the three accounting reports, arranged from the lines of the
// double-entry journal (built on demand, nothing read from stored postings):
// the journal with one line per posting, the general ledger with the
// opening balance, turnovers and closing balance of every analytic account,
// and the movements of every account with its contra account and a running
// balance.

#include "core/rules/journal/JournalData.h"
#include "db/tables/Accounts.h"

#include <QString>
#include <optional>
#include <vector>

struct TJournalReportRow {
    TDateTime EntryDate = NullDate;
    QString VoucherNr;
    QString Description;
    QString DebitCredit;    // "dddddd   cccccc", one posting per line
    QString AccountingName; // one name per line
    QString Payment;        // one amount per line, "1 234,50"
};

struct TLedgerRow {
    QString AccountId; // six digits
    QString AccountName;
    // Balances on the side of the account's type; the other side has none.
    std::optional<double> DebitInitBal, CreditInitBal;
    double DebitPayments = 0, CreditPayments = 0;
    std::optional<double> DebitFinalBal, CreditFinalBal;
};

struct TMovementRow {
    QString AccountId; // six digits
    QString AccountName;
    TDateTime EntryDate = NullDate;
    QString VoucherNr;
    QString Description;
    // One line per posting that names the account.
    QString ContraAccount, DebitPayment, CreditPayment, Balance;
};

// Every line of the sorted journal as one row.
std::vector<TJournalReportRow> BuildJournalReportRows(const TJournalList &sortedLines);

// The ledger of from..to over a journal built from the first day of from's
// year up to to: the opening sums take the opening-balance lines and the
// lines before from, the turnovers the other lines up to to. An account
// without an opening balance and without turnovers has no row.
std::vector<TLedgerRow> BuildLedgerRows(const TJournalList &lines, const std::vector<TAccountRec> &accounts,
                                        TDateTime from, TDateTime to);

// The movements of every account over the sorted journal of the period, the
// running balance starting from 0 with its first line.
std::vector<TMovementRow> BuildMovementRows(const TJournalList &sortedLines, const std::vector<TAccountRec> &accounts);
