// Opens the money journal of 20,000 entries with 20 services: cash, bank
// and internal entries spread over the year, each split into two services.
// A round activates the tab (the lists read, the service columns rebuilt)
// and reloads it with the running balances, then lets the list paint.
// Run with QT_QPA_PLATFORM=offscreen; prints the milliseconds of each round
// and the best (limit 300 ms).

#include "bench/support/BestOfRounds.h"
#include "bench/support/JournalBenchYear.h"
#include "core/state/OpenedYear.h"

#include <QApplication>

// The journal keeps to its own limit, stricter than a screen's second.
constexpr double KJournalLimitMs = 300;

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    TJournalBenchYear year;
    TfrmBookEntries &tab = year.Tab;
    tab.pnlForm->resize(1200, 700);
    tab.pnlForm->show();
    QApplication::processEvents();
    BestOfRounds(
        5, "opening", KJournalLimitMs, [] { QApplication::processEvents(); },
        [&] {
            tab.Activate();
            QApplication::processEvents(); // the list lays out and paints
            return QStringLiteral("%1 rows, %2 columns, cash balance %3")
                .arg(tab.vst->NodeCount())
                .arg(tab.Columns().size())
                .arg(FindBalance(tab.Balances, 0) ? FindBalance(tab.Balances, 0)->Balance : 0.0);
        });
    return BenchExitCode();
}
