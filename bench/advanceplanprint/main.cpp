// Prints the advance plans of a month for a house of 1,000 ownerships in 10
// entrances, each plan of six services in two groups: the plans are read
// from the database and the report laid out into its 1,000 pages, as
// "Náhľad" of "Všetky predpisy" does before the preview opens. Prints the
// milliseconds of each run and the best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bench/support/BestOfRounds.h"
#include "core/report/PreparedReport.h"
#include "core/state/OpenedDatabase.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Entries.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Rooms.h"
#include "db/tables/Services.h"
#include "services/reports/AdvancePlanReport.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    TBenchDatabase db;
    const TDateTime month = EncodeDate(2011, 3, 1);
    {
        TTransaction tx;
        tx.StartTransaction();
        std::vector<int32_t> services;
        const char *names[] = {"Správa domu", "Voda", "Teplo", "Výťah", "Upratovanie", "Fond opráv"};
        for (int s = 0; s < 6; ++s) {
            services.push_back(AddBenchService(tx, BenchService(s == 5 ? 2 : 1, QString::fromUtf8(names[s]), s)));
        }
        AddBenchRooms(tx, 10, 100, [&](int e, int n, const TRoomRec &room) {
            const TOwnerRec owner = AddBenchOwner(tx, room, QStringLiteral("Vlastník %1-%2").arg(e).arg(n));
            TAdvancePlanRec plan{-1, owner.OwnerId, month, 0};
            InsertAdvancePlan(&tx, plan);
            for (int32_t id : services) {
                TServiceAdvanceRec line;
                line.AdvancePlanId = plan.AdvancePlanId;
                line.ServiceId = id;
                line.Price = 12.5 + n;
                line.EstimatedAmount = 1;
                line.Payment = 12.5 + n;
                line.AdvanceMeasTypeId = 1;
                InsertServiceAdvance(&tx, line);
            }
        });
        tx.Commit();
    }
    TPlanPrintLook look;
    look.Title = QStringLiteral("Predpis mesačných záloh");
    look.ReportDate = month;
    look.FocName = QStringLiteral("SVB Lipová");
    look.CommentVisible = true;
    look.Comment = QStringLiteral("Do fondu opráv platíte <FOND> €, za služby <SLUZBY> €.");
    look.MaturityVisible = true;
    BestOfRounds(
        5, "run", KReportLimitMs, [] {},
        [&] {
            QElapsedTimer read;
            read.start();
            const auto plans = LoadPlanPrints({-1, month}, {}, {});
            const qint64 readMs = read.elapsed();
            TAdvancePlanReport report(plans, look);
            const TPreparedReport out = report.Prepare();
            return QStringLiteral("%1 plans read in %2 ms, %3 pages")
                .arg(plans.size())
                .arg(readMs)
                .arg(out.PageCount());
        });
    return BenchExitCode();
}
