#pragma once
// The printed owner balance (A4 portrait): the summary of every ownership
// shown, grouped by entrance ("Sumárny prehľad"), and the statement of each
// ownership as a letter ("Prehľad pre jednotlivých vlastníkov"), each on
// pages of its own.

#include "bookkeeping/reports/OwnerBalanceRows.h"

#include <QDate>

struct TPreparedReport;

// What both reports print above their lines.
struct TOwnerBalanceHeader {
    QString FocName;
    QString Period;   // "Za obdobie:  01 - 12 / 2011"
    QString Filter;   // the summary's line under the title
    QString Currency; // the statement's amounts: the from-month's symbol
    bool IncludeReceivables = false;
    bool EntryOnNewPage = false;
    QDate PrintDate; // "Dňa ..." of the page footer; today when not set
};

// One line of the summary (only ownerships the filter keeps).
struct TOwnerSummaryRow {
    int32_t OwnerId = 0;
    QString EntryName;
    QString FloorRoom; // "1 - Byt č. 3"
    QString FullName;
    TOwnerBalanceResult Result;
};

// The summary's lines over the ownerships that pass the filter.
std::vector<TOwnerSummaryRow> OwnerSummaryRows(const std::vector<TOwnerBalanceOwner> &owners,
                                               const TOwnerBalanceSource &source, const TDateRange &period,
                                               bool includeReceivables, int balanceType, int threshold);

// The texts of the statement of each owner, the settings' texts in.
struct TOwnerStatementTexts {
    bool InitVisible = false;
    QString InitComment;
    bool FinalVisible = false;
    QString FinalComment; // "<VS>" in any case: the owner's variable symbol
};

// The statements: of the ownership filterOwnerId, else of those the filter keeps.
std::vector<TLetterPrint> OwnerStatementPrints(const std::vector<TOwnerBalanceOwner> &owners,
                                               const TOwnerBalanceSource &source, const TDateRange &period,
                                               bool includeReceivables, int balanceType, int threshold,
                                               int32_t filterOwnerId, const TOwnerBalanceHeader &header,
                                               const TOwnerStatementTexts &texts);

// The name and balance of a line report a click with the line's OwnerId.
TPreparedReport PrepareOwnerBalanceSummary(const std::vector<TOwnerSummaryRow> &rows,
                                           const TOwnerBalanceHeader &header);
TPreparedReport PrepareOwnerStatements(const std::vector<TLetterPrint> &statements, const TOwnerBalanceHeader &header);
