// The balance sheet and the profit and loss statement of the double-entry
// year of bench/support/DoubleEntryBenchYear.h (20,000 vouchers).
// Prints the milliseconds of both statements as their dialogs compute them
// (each builds its journal and evaluates its rows), then of each part: the
// journal (and of it the prescriptions), the turnovers read from it, the
// two evaluations.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BestOfRounds.h"
#include "bench/support/DoubleEntryBenchYear.h"
#include "bookkeeping/statutory/StatutoryStatements.h"
#include "bookkeeping/statutory/StatutoryTables.h"
#include "core/rules/journal/GroupSums.h"
#include "core/rules/journal/JournalBuilder.h"
#include "core/state/ClosingAccounts.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Gives what back unchanged, whatever the outcome: a statement with an error or a warning is
// reported on the output, but its round goes on and is timed like the others. Either text may be
// empty in the printed line.
QString Checked(const QString &what, const QString &error, const QString &warning)
{
    if (!error.isEmpty() || !warning.isEmpty())
        std::printf("%s: %s %s\n", what.toUtf8().constData(), error.toUtf8().constData(), warning.toUtf8().constData());
    return what;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchDatabase db(TTestDatabase::Schema::DoubleEntry, KBenchYear);
    // Switched on before the flats are added and the sources read, and off again after the last
    // measurement, so that all the rounds run under the same setting.
    SetClosingAccounts(true);
    AddBenchYearFlats();
    const TStatutorySources sources = BenchYearSources();

    BestOfRounds(
        5, "both statements", KReportLimitMs, [] {},
        [&] {
            const TBalanceSheet sheet = ComputeBalanceSheet(KBenchYear, sources, YearStart, YearEnd);
            const TProfitAndLoss pl = ComputeProfitAndLoss(KBenchYear, sources, YearStart, YearEnd);
            Checked(QStringLiteral("balance sheet"), sheet.Evaluation.Error, sheet.JournalWarning);
            Checked(QStringLiteral("profit and loss"), pl.Evaluation.Error, pl.JournalWarning);
            // The sums shown are those of the last but one row of each table, so both need at
            // least two rows. They let two runs be compared by result as well as by time.
            return QStringLiteral("%1 vouchers, assets %2, result %3")
                .arg(sources.BookEntries.size())
                .arg(AssetNetto(sheet.Assets[sheet.Assets.size() - 2]), 0, 'f', 2)
                .arg(ActivitiesTotal(pl.Rows[pl.Rows.size() - 2]), 0, 'f', 2);
        });

    // Declared outside the rounds because the turnovers and the evaluations below read the journal
    // that the last round leaves here. Without the journal rounds they would work on an empty
    // list.
    TJournalList lines;
    BestOfRounds(
        3, "journal", [&] { lines.clear(); },
        [&] {
            BuildJournal(lines, sources.Accounts, sources.AccountPlans, YearStart, YearEnd, sources.BankAccounts,
                         sources.BookEntries);
            return QStringLiteral("%1 lines").arg(lines.size());
        });
    // Of the journal: the owners' prescriptions, summed from their plans.
    BestOfRounds(
        3, "prescriptions", [] {},
        [&] {
            // Local to the round, so no round sees the totals of another. The first index is the
            // group, the second the month counted from 0.
            TMonthTotals groups[3];
            SumMonthlyAdvancesByGroup(groups[0], groups[1], groups[2], YearStart, YearEnd);
            return QStringLiteral("services %1 in January").arg(groups[0][0], 0, 'f', 2);
        });
    BestOfRounds(
        3, "turnovers", [] {},
        [&] {
            const TAccountTurnovers turnovers(lines, sources.Accounts);
            return QStringLiteral("%1 lines read").arg(lines.size());
        });
    // Built once more outside the timed code: the object of the rounds above ends with each round,
    // and the evaluations should not include the cost of building it.
    const TAccountTurnovers turnovers(lines, sources.Accounts);
    BestOfRounds(
        3, "evaluations", [] {},
        [&] {
            // Each round takes its own three tables, so it starts from rows no earlier round has
            // evaluated; fetching them counts in the time.
            TLineList assets = StatutoryRows(TStatutoryTable::Assets08);
            TLineList liabilities = StatutoryRows(TStatutoryTable::Liabilities08);
            TLineList rows = StatutoryRows(TStatutoryTable::ProfitAndLoss08);
            EvaluateBalanceSheet(assets, liabilities, turnovers, true);
            EvaluateProfitAndLoss(rows, turnovers);
            return QStringLiteral("%1 rows").arg(assets.size() + liabilities.size() + rows.size());
        });
    SetClosingAccounts(false);
    return BenchExitCode();
}
