// Prepares each print of the money journal of 20,000 entries with 20
// services over the year 2011 (the journal of bench/journal): "Kompletná
// zostava", "Bankové účty, Pokladňa", "Príjmy služieb" and "Výdavky
// služieb" of the whole year, as "Náhľad" of the journal's report does
// before the preview opens. The journal tab reads its lists once; a round
// builds the print's rows from them and lays the report out into its
// pages. Prints the milliseconds of each round and the best of each print
// against a report's limit.

#include "bench/support/BestOfRounds.h"
#include "bench/support/JournalBenchYear.h"
#include "bookkeeping/reports/MoneyJournalReport.h"
#include "core/report/PreparedReport.h"

#include <QApplication>

namespace {

struct TBenchPrint {
    const char *Name;
    TMoneyJournalChoice Choice;
};

constexpr TBenchPrint KPrints[] = {{"complete journal", TMoneyJournalChoice::All},
                                   {"bank accounts and cash desk", TMoneyJournalChoice::BankCash},
                                   {"income of the services", TMoneyJournalChoice::Income},
                                   {"expense of the services", TMoneyJournalChoice::Expense}};

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    TJournalBenchYear year;
    year.Tab.Activate();
    const TfrmBookEntries &tab = year.Tab;
    TMoneyJournalSelection selection;
    selection.Mode = TBookkeeping::SingleEntry;
    selection.Period = {EncodeDate(2011, 1, 1), EncodeDate(2011, 12, 31)};
    TMoneyJournalHeader header = MoneyJournalTitles(selection.Mode);
    header.FocName = BenchAssociationName();
    header.FocAddress = QStringLiteral("Lipová 12\r\n010 01 Žilina\r\nIČO: 12345678\r\nDIČ: 2020123456");
    header.Period = QStringLiteral("01.01. - 31.12.2011");
    // The pages of the last round, as the preview holds them, let go untimed.
    TPreparedReport shown;
    for (const TBenchPrint &print : KPrints)
        BestOfRounds(
            3, print.Name, KReportLimitMs, [&] { shown = {}; },
            [&] {
                const TMoneyJournalData data = BuildMoneyJournalData(tab.BookEntries, tab.BankAccounts, tab.Splits,
                                                                     tab.Services, selection, print.Choice);
                shown = PrepareMoneyJournal(data, header, QDate(2011, 12, 31));
                return QStringLiteral("%1 pages").arg(shown.PageCount());
            });
    return BenchExitCode();
}
