// Prepares the book of liabilities of 5,000 liabilities of 100 partners,
// each paid by two book entries, over the whole year 2011: the lines walked
// and the report laid out into pages. Run with QT_QPA_PLATFORM=offscreen;
// prints the milliseconds of each preparation and the best.

#include "bench/support/BestOfRounds.h"
#include "core/report/PreparedReport.h"
#include "core/state/OpenedDatabase.h"
#include "receivables/liabilities/LiabilityBook.h"
#include "receivables/reports/LiabilitiesReport.h"

#include <QApplication>

// The book of a large year, as this benchmark held it.
constexpr double KLiabilityBookLimitMs = 3000;

// Makes partners, liabilities and book entries as plain lists, without writing them to a database,
// and times only the walk over them and the layout of the pages.
int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ResetOpenedDatabaseValues(2011);
    constexpr int KLiabilities = 5000;
    constexpr int KPartners = 100;
    std::vector<TPartnerRec> partners(KPartners);
    for (int p = 0; p < KPartners; ++p) {
        partners[p].PartnerId = p + 1;
        partners[p].Name = QStringLiteral("Dodávateľ %1").arg(p);
    }
    TLiabilityList liabilities;
    std::vector<TBookEntryRec> entries;
    for (int i = 0; i < KLiabilities; ++i) {
        TLiabilityRec l;
        l.LiabilityId = i + 1;
        // Yields 1 to 100, the ids given to the partners above: i = 99 gets partner 100, i = 100
        // partner 1 again.
        l.PartnerId = i % KPartners + 1;
        l.InvoiceNr = QString::number(900000 + i);
        l.VoucherNr = 110000 + i + 1;
        // Integer division spreads the liabilities over the year in order: i = 416 is still
        // January, i = 417 gives 5004 / 5000 = 1 and so February, i = 4999 December. The day stays
        // within 1 to 28, valid in every month.
        l.IssueDate = EncodeDate(2011, 1 + i * 12 / KLiabilities, 1 + i % 28);
        l.MaturityDate = l.IssueDate + 14;
        l.Payment = 100 + i % 500;
        l.PaidAmount = l.Payment;
        l.Description = QStringLiteral("Faktúra %1").arg(i);
        liabilities.push_back(l);
        for (int k = 0; k < 2; ++k) {
            TBookEntryRec e;
            // Unique across both loops: liability 0 has entries 1 and 2, liability 1 has 3 and 4.
            e.BookEntryId = 2 * i + k + 1;
            e.LiabilityId = l.LiabilityId;
            // Paid 5 and 15 days after issue, so entries of late December liabilities fall into
            // 2012, past the end of the period.
            e.EntryDate = l.IssueDate + 5 + 10 * k;
            e.Payment = l.Payment / 2;
            e.VoucherNr = 2 * i + k + 1;
            entries.push_back(e);
        }
    }
    // The loop adds entries liability by liability, which mixes their dates; this puts them in
    // date order. Entries of the same day may end up in any order.
    std::sort(entries.begin(), entries.end(),
              [](const TBookEntryRec &a, const TBookEntryRec &b) { return a.EntryDate < b.EntryDate; });
    const TDocumentBookPeriod period{EncodeDate(2011, 1, 1), EncodeDate(2011, 12, 31), false};
    BestOfRounds(
        3, "book", KLiabilityBookLimitMs, [] {},
        [&] {
            const std::vector<TDocumentBookLine> lines = LiabilityBookLines(
                liabilities, entries, partners, {}, SingleEntryLiabilities(), period, {}, EncodeDate(2011, 12, 31));
            TLiabilitiesReport report(lines, {QStringLiteral("SVB Lipová"), QString(),
                                              QStringLiteral("Účt. obdobie:  01.01. - 31.12.2011"), QString(),
                                              TBookkeeping::SingleEntry});
            const TPreparedReport prepared = report.Prepare();
            return QStringLiteral("%1 lines, %2 pages").arg(lines.size()).arg(prepared.pages.size());
        });
    return BenchExitCode();
}
