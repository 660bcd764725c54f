// Prints the statements of a house of 1,000 ownerships in 10 entrances:
// each statement of six services in two groups with a cost row each, the
// owner's share of every row, a water meter with its readings, the
// consumptions of four years and twelve advance payments. The lists are
// read from the database, the rows built and the report laid out into its
// 2,000 pages (the second page at the scale of 80 %, at which its twelve
// payments and six cost rows keep to one page), as "Náhľad" of "Všetky
// vyúčtovania" does before the preview opens. Prints the milliseconds of
// each run and the best.

#include "bench/support/BenchDatabase.h"
#include "bench/support/BenchHouse.h"
#include "bench/support/BestOfRounds.h"
#include "core/report/PreparedReport.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/Transaction.h"
#include "statements/reports/StatementReport.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {

constexpr int KServices = 6;

struct TBenchServices {
    std::vector<int32_t> Ids;
    std::vector<int32_t> CostIds;
    int32_t WaterType = 0;
};

TBenchServices AddServicesAndCosts(TTransaction &tx)
{
    TBenchServices out;
    const char *names[KServices] = {"Správa domu", "Studená voda", "Teplo", "Výťah", "Upratovanie", "Fond opráv"};
    for (int s = 0; s < KServices; ++s) {
        TServiceRec service = BenchService(s == 5 ? 2 : 1, QString::fromUtf8(names[s]), s);
        out.Ids.push_back(AddBenchService(tx, service));
        TCostRec cost;
        cost.ServiceId = out.Ids.back();
        cost.AllocMeasureTypeId = 1;
        cost.Percentage = 100;
        cost.AllocationUnit = QStringLiteral("byt");
        cost.ConsumptionUnit = s == 1 || s == 2 ? QStringLiteral("m3") : QString();
        cost.ConsumDecPlaces = 2;
        cost.Consumption = 5000;
        cost.Cost = 12000 + s;
        InsertCost(&tx, cost);
        out.CostIds.push_back(cost.CostId);
    }
    TMeasureTypeRec water;
    water.Name = QStringLiteral("Vodomer SV");
    water.MeasuringUnit = QStringLiteral("m3");
    water.DecimalPlaces = 3;
    water.Category = 2;
    InsertMeasureType(&tx, water);
    out.WaterType = water.MeasureTypeId;
    return out;
}

void AddOwnerData(TTransaction &tx, const TBenchServices &services, const TRoomRec &room, const TOwnerRec &owner, int n)
{
    TStatementRec statement{-1, owner.OwnerId, 12.5 - n % 25, QString()};
    InsertStatement(&tx, statement);
    for (int s = 0; s < KServices; ++s) {
        InsertServiceStatement(&tx, {statement.StatementId, services.Ids[s], 240, 0, 227.5 + n % 25});
        TAllocationRec share{-1, services.CostIds[s], owner.OwnerId, 1, 5, 12.0 + s};
        InsertAllocation(&tx, share);
        InsertConsumption(&tx, {services.Ids[s], owner.OwnerId, 40.0 + n % 7, 38, 41, 39});
    }
    TMeasureRec meter;
    meter.RoomId = room.RoomId;
    meter.MeasureTypeId = services.WaterType;
    meter.ProductionNr = QStringLiteral("SV-%1").arg(room.RoomId);
    meter.FromDate = EncodeDate(2005, 1, 1);
    InsertMeasure(&tx, meter);
    for (const auto &[date, reading] :
         {std::pair{EncodeDate(2010, 12, 31), 100.0}, std::pair{EncodeDate(2011, 12, 31), 140.0}}) {
        TMeasurementRec r;
        r.MeasureId = meter.MeasureId;
        r.MassReadingId = NullId;
        r.ReadingDate = date;
        r.Reading = reading + n % 9;
        InsertMeasurement(&tx, r);
    }
    for (int month = 1; month <= 12; ++month) {
        const TBookEntryRec e = AddBenchAdvancePayment(tx, owner.OwnerId, EncodeDate(2011, month, 10), month, 240);
        InsertServicePayment(&tx, {e.BookEntryId, services.Ids[month % KServices], 240});
    }
}

} // namespace

int main(int argc, char **argv)
{
    UseOffscreenPlatform();
    QApplication app(argc, argv);
    TBenchDatabase db;
    {
        TTransaction tx;
        tx.StartTransaction();
        const TBenchServices services = AddServicesAndCosts(tx);
        int n = 0;
        AddBenchRooms(tx, 10, 100, [&](int e, int r, const TRoomRec &room) {
            const TOwnerRec owner = AddBenchOwner(tx, room, QStringLiteral("Vlastník %1-%2").arg(e).arg(r));
            AddOwnerData(tx, services, room, owner, n++);
        });
        tx.Commit();
    }
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    TStatementPrintOptions options;
    options.Comment = QStringLiteral("Fond opráv <FOND> € (<F-vyuct>), služby <SLUZBY> € (<S-vyuct>), VS <VS>.");
    TStatementPrintLook look;
    look.CommentVisible = true;
    look.ScalePage2 = 80;
    look.Currency = QStringLiteral("€");
    look.Year = 2011;
    look.FocName = QStringLiteral("SVB Lipová");
    BestOfRounds(
        3, "run", KReportLimitMs, [] {},
        [&] {
            QElapsedTimer read;
            read.start();
            const TStatementPrintSet prints =
                BuildStatementPrints(LoadStatementPrintSource(-1, TBookkeeping::SingleEntry, types), options);
            const qint64 readMs = read.elapsed();
            TStatementReport report(prints, look);
            const TPreparedReport out = report.Prepare();
            return QStringLiteral("%1 statements read and built in %2 ms, %3 pages")
                .arg(prints.Statements.size())
                .arg(readMs)
                .arg(out.PageCount());
        });
    return BenchExitCode();
}
