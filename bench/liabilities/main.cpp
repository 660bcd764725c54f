// Reloads the single-entry liabilities tab over 10,000 liabilities of 200
// partners, each paid by one book entry (every fifth only in part), as the
// tab does on every reload: the lists read, the paid amounts summed, the
// totals and the rows filled, sorted by the paid amounts. Run with
// QT_QPA_PLATFORM=offscreen; prints the milliseconds of each reload and the
// best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchDocuments.h"
#include "bench/support/BestOfRounds.h"
#include "core/state/OpenedDatabase.h"
#include "db/Transaction.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Partners.h"
#include "receivables/liabilities/LiabilitiesTab.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    TBenchDatabase db;
    constexpr int KLiabilities = 10000;
    constexpr int KPartners = 200;
    {
        TTransaction tx;
        tx.StartTransaction();
        const std::vector<int32_t> partners = AddBenchPartners(&tx, KPartners, QStringLiteral("Dodávateľ "));
        for (int i = 0; i < KLiabilities; ++i) {
            TLiabilityRec l;
            l.LiabilityId = -1;
            l.PartnerId = partners[i % KPartners];
            l.InvoiceNr = QString::number(900000 + i);
            l.VoucherNr = 110000 + i + 1;
            l.IssueDate = EncodeDate(2011, 1 + i % 12, 1 + i % 28);
            l.MaturityDate = l.IssueDate + 14;
            l.PurposeId = -1;
            l.ServiceId = -1;
            l.FromPeriod = EncodeDate(2011, 1 + i % 12, 1);
            l.Payment = 100 + i % 500;
            l.Amount = NullAmount;
            l.Description = QStringLiteral("Faktúra %1").arg(i);
            InsertLiability(&tx, l);
            TBookEntryRec e = BenchPayment(l.IssueDate + 3, i + 1, l.PartnerId, i % 5 == 0 ? l.Payment / 2 : l.Payment);
            e.LiabilityId = l.LiabilityId;
            InsertBookEntry(&tx, e);
        }
        tx.Commit();
    }
    TfrmLiabilities tab;
    tab.pnlForm->resize(1100, 700);
    tab.pnlForm->show();
    tab.Activate();
    tab.SortBy(7);
    app.processEvents();
    BestOfRounds(
        5, "reload", KScreenLimitMs, [] {},
        [&] {
            tab.Reload(ReloadKeepSelection);
            return QStringLiteral("%1 liabilities, %2 paying entries, %3 rows")
                .arg(tab.LiabilityList.size())
                .arg(tab.PaymentEntries.size())
                .arg(tab.vst->NodeCount());
        });
    return BenchExitCode();
}
