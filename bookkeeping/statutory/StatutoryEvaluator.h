#pragma once
// Evaluates the rows of a statutory statement over the turnovers of the
// period's journal. Account rows first, then the row sums in at most five
// passes over the table, each pass in table order and in place (a sum
// computed earlier in a pass counts for the later rows of it). A definition
// error empties the rows and names the offending text.

#include "bookkeeping/statutory/StatutoryLine.h"
#include "core/rules/journal/AccountTurnovers.h"

struct TEvaluation {
    QString Error; // the offending text of a definition error, else empty
    int Passes = 0;
    bool Ok() const { return Error.isEmpty(); }
};

struct TBalanceSheetEvaluation {
    QString Error;
    int AssetPasses = 0;
    int LiabilityPasses = 0;
    bool Ok() const { return Error.isEmpty(); }
};

// Assets: brutto (debit − credit) and correction (credit − debit of the
// correction accounts); liabilities: credit − debit. An account prefix that
// both sides name counts on the asset side only with a debit balance and on
// the liability side only with a credit balance. namesAssetNetto (the forms
// from 2008): a liability sum may name an asset row, which adds its netto.
TBalanceSheetEvaluation EvaluateBalanceSheet(TLineList &assets, TLineList &liabilities,
                                             const TAccountTurnovers &turnovers, bool namesAssetNetto);

// Costs (class 5) debit − credit, revenues (class 6) credit − debit; the
// untaxed accounts into Value1, the taxable ones into Value2.
TEvaluation EvaluateProfitAndLoss(TLineList &rows, const TAccountTurnovers &turnovers);
