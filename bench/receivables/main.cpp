// The single-entry receivables tab over 10,000 receivables of 200 partners,
// each paid by one book entry (every fifth only in part): the tab activated
// (lists read, paid amounts summed, totals and rows filled), reloaded, and
// re-sorted on a clicked column. Run with QT_QPA_PLATFORM=offscreen; prints
// the milliseconds of each round and the best of each.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchDocuments.h"
#include "bench/support/BestOfRounds.h"
#include "core/state/OpenedDatabase.h"
#include "db/Transaction.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Partners.h"
#include "db/tables/Receivables.h"
#include "receivables/receivables/ReceivablesTab.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

// A click on a column header re-sorts at once.
constexpr double KResortLimitMs = 300;

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    TBenchDatabase db;
    constexpr int KReceivables = 10000;
    constexpr int KPartners = 200;
    {
        TTransaction tx;
        tx.StartTransaction();
        const std::vector<int32_t> partners = AddBenchPartners(&tx, KPartners, QStringLiteral("Odberateľ "));
        for (int i = 0; i < KReceivables; ++i) {
            TReceivableRec r;
            r.ReceivableId = -1;
            r.PartnerId = partners[i % KPartners];
            r.OwnerId = -1;
            r.InvoiceNr = QString::number(700000 + i);
            r.VoucherNr = 110000 + i + 1;
            r.IssueDate = EncodeDate(2011, 1 + i % 12, 1 + i % 28);
            r.MaturityDate = r.IssueDate + 14;
            r.FromPeriod = EncodeDate(2011, 1 + i % 12, 1);
            r.Payment = 100 + i % 500;
            r.Description = QStringLiteral("Faktúra %1").arg(i);
            r.IsPenalizable = true;
            r.ReminderId = -1;
            r.PenaltyId = -1;
            InsertReceivable(&tx, r);
            TBookEntryRec e = BenchPayment(r.IssueDate + 3, i + 1, r.PartnerId, i % 5 == 0 ? r.Payment / 2 : r.Payment);
            e.IsIncome = true;
            e.ReceivableId = r.ReceivableId;
            InsertBookEntry(&tx, e);
        }
        tx.Commit();
    }
    TfrmReceivables tab;
    tab.pnlForm->resize(1100, 700);
    tab.pnlForm->show();
    const auto done = [&] {
        return QStringLiteral("%1 receivables, %2 paying entries, %3 rows")
            .arg(tab.ReceivableList().size())
            .arg(tab.Lists.PaymentEntries.size())
            .arg(tab.vst->NodeCount());
    };
    BestOfRounds(
        5, "activate", KScreenLimitMs, [] {},
        [&] {
            tab.Activate();
            app.processEvents();
            return done();
        });
    BestOfRounds(
        5, "reload", KScreenLimitMs, [] {},
        [&] {
            tab.Reload(ReloadKeepSelection);
            app.processEvents();
            return done();
        });
    // Each round a different column: the paid and remaining amounts, the partner's text, the date.
    const int columns[] = {
        tab.Columns.ColumnOf(TDocumentColumn::Paid), tab.Columns.ColumnOf(TDocumentColumn::Remaining),
        tab.Columns.ColumnOf(TDocumentColumn::Partner), tab.Columns.ColumnOf(TDocumentColumn::IssueDate),
        tab.Columns.ColumnOf(TDocumentColumn::Number)};
    int round = 0;
    BestOfRounds(
        5, "re-sort", KResortLimitMs, [] {},
        [&] {
            const int column = columns[round++ % 5];
            tab.SortBy(column);
            app.processEvents();
            return QStringLiteral("column %1, ").arg(column) + done();
        });
    return BenchExitCode();
}
