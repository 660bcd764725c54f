// The general ledger of the double-entry year of
// bench/support/DoubleEntryBenchYear.h (20,000 vouchers) prepared as its
// dialog prepares it: the journal from the first day of the year, the rows
// of the accounts and the laid-out report. Prints the milliseconds of the
// whole, then of the rows and of the layout alone.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BestOfRounds.h"
#include "bench/support/DoubleEntryBenchYear.h"
#include "bookkeeping/reports/AccountingReports.h"
#include "core/report/PreparedReport.h"
#include "core/rules/journal/JournalBuilder.h"
#include "core/state/ClosingAccounts.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

namespace {

// Times the general ledger in three passes that share one prepared year. The first pass runs the
// whole chain in every round: journal lines, then ledger rows, then pages, and it alone is held to
// the report limit. The journal is then built once more outside the timing, the second pass makes
// the rows from it, and the third lays out the rows that the second left behind, so the passes
// have to stay in this order.
const TAccountingReportHeader KLedgerHeader{QStringLiteral("SVB Benchmark"),
                                            QStringLiteral("Hlavná 1\r\n010 01 Žilina"),
                                            QStringLiteral("Účt. obdobie:  01.01. - 31.12.2011")};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TBenchDatabase db(TTestDatabase::Schema::DoubleEntry, KBenchYear);
    SetClosingAccounts(true);
    AddBenchYearFlats();
    const TStatutorySources sources = BenchYearSources();

    BestOfRounds(
        5, "ledger of the year", KReportLimitMs, [] {},
        [&] {
            // Local to the round, so each round pays for building the journal from nothing and
            // hands its own lines on to the rows.
            TJournalList lines;
            // The warning is kept for the printed result, where it follows the page count if it
            // isn't empty.
            const QString warning = BuildJournal(lines, sources.Accounts, sources.AccountPlans, YearStart, YearEnd,
                                                 sources.BankAccounts, sources.BookEntries);
            const std::vector<TLedgerRow> rows = BuildLedgerRows(lines, sources.Accounts, YearStart, YearEnd);
            TLedgerReport report(rows, KLedgerHeader);
            const TPreparedReport prepared = report.Prepare();
            return QStringLiteral("%1 vouchers, %2 journal lines, %3 accounts, %4 pages%5")
                .arg(sources.BookEntries.size())
                .arg(lines.size())
                .arg(rows.size())
                .arg(prepared.PageCount())
                .arg(warning.isEmpty() ? QString() : QStringLiteral(", ") + warning);
        });

    // Built untimed, so that the two passes below measure their own step without the journal.
    TJournalList lines;
    BuildJournal(lines, sources.Accounts, sources.AccountPlans, YearStart, YearEnd, sources.BankAccounts,
                 sources.BookEntries);
    // Declared outside the rounds because the layout pass reads what the last round of the rows
    // pass stored here.
    std::vector<TLedgerRow> rows;
    BestOfRounds(
        5, "rows", [] {},
        [&] {
            rows = BuildLedgerRows(lines, sources.Accounts, YearStart, YearEnd);
            return QStringLiteral("%1 rows").arg(rows.size());
        });
    BestOfRounds(
        5, "layout", [] {},
        [&] {
            TLedgerReport report(rows, KLedgerHeader);
            return QStringLiteral("%1 pages").arg(report.Prepare().PageCount());
        });
    SetClosingAccounts(false);
    return BenchExitCode();
}
