/*
 * Builds each statement in the same order: journal, turnovers, a fresh set of form rows,
 * evaluation. The two differ in where the journal starts, and the year selects the form tables.
 */
#include "bookkeeping/statutory/StatutoryStatements.h"

#include "bookkeeping/statutory/StatutoryTables.h"
#include "core/rules/journal/JournalBuilder.h"
#include "core/state/OpenedYear.h"

namespace {

TAccountTurnovers JournalTurnovers(const TStatutorySources &sources, TDateTime from, TDateTime to, QString &warning)
{
    TJournalList lines;
    // The warning is handed back beside the result and does not stop the evaluation, so callers
    // must look at it separately from Evaluation.
    warning = BuildJournal(lines, sources.Accounts, sources.AccountPlans, from, to, sources.BankAccounts,
                           sources.BookEntries);
    return TAccountTurnovers(lines, sources.Accounts);
}

} // namespace

TDateTime BalanceSheetStart()
{
    return YearStart;
}

TBalanceSheet ComputeBalanceSheet(int year, const TStatutorySources &sources, TDateTime periodStart,
                                  TDateTime periodEnd)
{
    Q_UNUSED(periodStart);
    TBalanceSheet sheet;
    const TAccountTurnovers turnovers = JournalTurnovers(sources, BalanceSheetStart(), periodEnd, sheet.JournalWarning);
    sheet.Assets = StatutoryRows(AssetsTableOfYear(year));
    sheet.Liabilities = StatutoryRows(LiabilitiesTableOfYear(year));
    // The evaluator writes into these rows and empties them on an error. For 2007 the last
    // argument is false, and a liability formula naming a row found only among the assets is then
    // a definition error.
    sheet.Evaluation = EvaluateBalanceSheet(sheet.Assets, sheet.Liabilities, turnovers, year >= 2008);
    return sheet;
}

TProfitAndLoss ComputeProfitAndLoss(int year, const TStatutorySources &sources, TDateTime periodStart,
                                    TDateTime periodEnd)
{
    TProfitAndLoss statement;
    const TAccountTurnovers turnovers = JournalTurnovers(sources, periodStart, periodEnd, statement.JournalWarning);
    statement.Rows = StatutoryRows(ProfitAndLossTableOfYear(year));
    statement.Evaluation = EvaluateProfitAndLoss(statement.Rows, turnovers);
    return statement;
}
