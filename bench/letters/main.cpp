// Lays out the reminders of one date for 1,000 owners, each with twelve
// advance months and a fee receivable, and prints the best of three rounds.

#include "bench/support/BenchLimit.h"
#include "core/report/PreparedReport.h"
#include "core/state/DbSettings.h"
#include "receivables/penalization/letters/LetterReport.h"
#include "receivables/penalization/letters/ReminderLetterRows.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

// Prepares the letters of all owners in memory first, outside the timing, then lays out the same
// list three times. Each round builds a new report and takes its page count; the shortest time is
// printed and compared with the report limit, which also feeds the exit code.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const TDateTime date = EncodeDate(2011, 12, 31);
    std::vector<TLetterPrint> letters;
    for (int owner = 0; owner < 1000; ++owner) {
        TReminderLetterSource s;
        // The third value runs through 1, 2 and 3 by owner: owner 0 gets 1, owner 4 gets 2.
        s.Reminder = {owner, owner, 1 + owner % 3, date, EncodeDate(2012, 1, 5), 1205, 80};
        // Months 4, 8 and 12 carry 100 in the last but one value, the others 0. The month is
        // padded to two digits, so month 3 reads "Predpis - 03 / 2011".
        for (int month = 1; month <= 12; ++month)
            s.Lines.push_back({month, owner, true,
                               QStringLiteral("Predpis - %1 / 2011").arg(month, 2, 10, QLatin1Char('0')), 100,
                               month % 4 == 0 ? 100.0 : 0.0, 6.5});
        s.Lines.push_back({13, owner, false, QStringLiteral("Poplatok za upomienku"), 5, 0, 0});
        s.Address = {QStringLiteral("Byt"),
                     QString::number(owner + 1),
                     QStringLiteral("Lipová %1").arg(owner / 100),
                     QStringLiteral("Vlastník %1").arg(owner),
                     QString(),
                     QStringLiteral("Lipová 12"),
                     QStringLiteral("010 01  Žilina")};
        s.VarSymbol = QString::number(1000 + owner);
        s.FocCity = QStringLiteral("Žilina");
        letters.push_back(ReminderLetterPrint(s, DbSettings, date, false));
    }
    // -1 means no round has been timed yet; starting from 0 would keep the minimum at 0.
    qint64 best = -1;
    int pages = 0;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        TLetterReport report(letters, ReminderLetterLayout(), TLetterLook{});
        pages = report.Prepare().PageCount();
        const qint64 ms = timer.elapsed();
        best = best < 0 ? ms : std::min(best, ms);
    }
    std::printf("1000 reminder letters, %d pages: best of 3 rounds %lld ms\n", pages, static_cast<long long>(best));
    PrintAgainstLimit("1000 reminder letters laid out", static_cast<double>(best), KReportLimitMs);
    return BenchExitCode();
}
