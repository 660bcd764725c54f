// Lays out the reading collection sheet "Odpočtový list meračov" of a house
// of 1,000 rooms in 10 entrances, each room with three meters, its inmates
// by month and the note under it, as one list for the house and as sheets
// per owner with their copies: the rows as the dialog builds them, the
// report prepared into pages as "Náhľad" does before the preview opens.
// Prints the milliseconds of each run and the best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BestOfRounds.h"
#include "core/report/PreparedReport.h"
#include "statements/reports/ReadingCollectionReport.h"

#include <QApplication>

namespace {

TReadingCollection SheetOfTheHouse(bool byOwner)
{
    TReadingCollection sheet;
    sheet.ReadingDate = EncodeDate(2011, 3, 31);
    sheet.InmateCountYear = 2011;
    for (int e = 1; e <= 10; ++e)
        for (int n = 1; n <= 100; ++n) {
            TReadingCollectionRow row;
            row.EntryName = QStringLiteral("Lipová %1").arg(e);
            row.EntryRoom = row.EntryName + QStringLiteral("      %1 - Byt %2").arg(n / 10).arg(n, 3, 10, QChar('0'));
            row.FullName = QStringLiteral("Vlastník %1-%2").arg(e).arg(n);
            const char *types[] = {"Vodomer SV", "Vodomer TÚV", "Merač tepla"};
            for (const char *type : types)
                row.Meters.push_back({QString::fromUtf8(type), QStringLiteral("%1-%2-%3").arg(e).arg(n).arg(type[0]),
                                      QStringLiteral("02 / 2011"), QStringLiteral("125,50 m3")});
            row.InmateCounts = {"2", "2", "3", "-", "-", "-", "-", "-", "-", "-", "-", "-"};
            row.InmateCountSum = QStringLiteral("7");
            row.Page = byOwner ? static_cast<int>(sheet.Rows.size() / 2) : 0;
            if (byOwner) {
                row.CopyTitleAfter = true;
                sheet.Rows.push_back(row);
                row.CopyTitleAfter = false;
                row.IsCopy = true;
            }
            sheet.Rows.push_back(std::move(row));
        }
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    for (const bool byOwner : {false, true}) {
        const TReadingCollection sheet = SheetOfTheHouse(byOwner);
        TReadingCollectionTexts texts;
        texts.FocName = BenchAssociationName();
        texts.ByOwner = byOwner;
        texts.CommentVisible = true;
        texts.Comment = QStringLiteral("Stav meračov zapíšte čitateľne a list odovzdajte správcovi do 5. apríla.");
        BestOfRounds(
            5, byOwner ? "sheets per owner with copies" : "list of the house", KReportLimitMs, [] {},
            [&] {
                TReadingCollectionReport report(sheet, texts, true);
                const TPreparedReport out = report.Prepare();
                return QStringLiteral("%1 rows, %2 pages").arg(sheet.Rows.size()).arg(out.PageCount());
            });
    }
    return BenchExitCode();
}
