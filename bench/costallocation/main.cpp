// Runs the cost allocation on the benchmark house of 1,000 ownerships × 20
// services (AdvanceBenchHouse.h) given what an allocation needs besides:
// 28 keys (per flat, persons, the floor area, three kinds of meters read at
// the end of every month of 2011, some services with two keys), the
// year's invoices with their quantities, paid, and every owner's advance
// payments split into the 20 services. Each round is the whole run,
// committed: the protocol with the year's checks, the cost rows, 28,000
// allocations, this year's consumptions and the statements. Prints the
// milliseconds of each round, where the time of the best one went, and
// the best.

#include "bench/support/AdvanceBenchHouse.h"
#include "bench/support/BenchDatabase.h"
#include "bench/support/BestOfRounds.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedDatabase.h"
#include "core/state/OpenedYear.h"
#include "db/Transaction.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Messages.h"
#include "db/tables/Purposes.h"
#include "statements/allocation/AllocationRun.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

TDateTime D(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

int32_t AddMeterType(TTransaction &tx, const QString &name, bool zeroOnNewYear)
{
    TMeasureTypeRec type;
    type.MeasureTypeId = -1;
    type.Name = name;
    type.MeasuringUnit = QStringLiteral("m3");
    type.DecimalPlaces = 3;
    type.Category = mcMeter;
    type.IsZeroOnNewYear = zeroOnNewYear;
    InsertMeasureType(&tx, type);
    return type.MeasureTypeId;
}

// Keys of the services by their number: per flat, persons, floor area 70 %
// with per flat 30 %, a water meter, a heat meter 60 % with the area 40 %.
void AddKeysAndMeters(TTransaction &tx)
{
    const int32_t cold = AddMeterType(tx, QStringLiteral("Vodomer SV"), false);
    const int32_t hot = AddMeterType(tx, QStringLiteral("Vodomer TÚV"), false);
    const int32_t heat = AddMeterType(tx, QStringLiteral("Merač tepla"), true);
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypesTx(&tx, &types);
    int32_t area = NullId;
    for (const TMeasureTypeRec &t : types)
        if (t.Name == QStringLiteral("Plocha"))
            area = t.MeasureTypeId;
    TServiceList services;
    GetServices(&services);
    for (size_t n = 0; n < services.size(); ++n) {
        TServiceRec s = services[n];
        switch (n % 5) {
        case 0:
            s.AllocMeasureTypeId1 = 1, s.Percentage1 = 100;
            break;
        case 1:
            s.AllocMeasureTypeId1 = 3, s.Percentage1 = 100;
            break;
        case 2:
            s.AllocMeasureTypeId1 = area, s.Percentage1 = 70, s.AllocMeasureTypeId2 = 1, s.Percentage2 = 30;
            break;
        case 3:
            s.AllocMeasureTypeId1 = n % 2 ? cold : hot, s.Percentage1 = 100;
            break;
        default:
            s.AllocMeasureTypeId1 = heat, s.Percentage1 = 60, s.AllocMeasureTypeId2 = area, s.Percentage2 = 40;
            break;
        }
        UpdateService(&tx, s);
    }
    std::vector<TRoomRec> rooms;
    GetRooms(&rooms);
    for (const TRoomRec &room : rooms)
        for (const int32_t type : {cold, hot, heat}) {
            TMeasureRec meter;
            meter.MeasureId = -1;
            meter.RoomId = room.RoomId;
            meter.MeasureTypeId = type;
            meter.ProductionNr = QStringLiteral("M%1-%2").arg(room.RoomId).arg(type);
            meter.FromDate = room.FromDate;
            meter.ScaleCoeff = type == heat ? 1.2 : NullAmount;
            InsertMeasure(&tx, meter);
            double reading = 100 + room.RoomId % 17;
            for (int month = 0; month <= 12; ++month) {
                TMeasurementRec r;
                r.MeasurementId = -1;
                r.MeasureId = meter.MeasureId;
                r.ReadingDate = month == 0 ? D(2010, 12, 31) : D(2011, month, QDate(2011, month, 1).daysInMonth());
                r.Reading = reading += 1 + (room.RoomId + month) % 4;
                InsertMeasurement(&tx, r);
            }
        }
}

int32_t AddPurpose(TTransaction &tx)
{
    TPurposeRec p;
    p.PurposeId = NullId;
    p.AccountGroupId = 10;
    p.Name = QStringLiteral("Úhrada faktúry");
    p.ServiceGroupId = NullId;
    p.Sequence = 1;
    InsertPurpose(&tx, p);
    return p.PurposeId;
}

TBookEntryRec Entry(int32_t purpose, bool income, TDateTime date, double payment)
{
    TBookEntryRec e;
    e.BookEntryId = NullId;
    e.BankAccountId = 0;
    e.IsIncome = income;
    e.EntryDate = e.FromPeriod = e.ToPeriod = date;
    e.VoucherNr = 1;
    e.PurposeId = purpose;
    e.PartnerId = e.OwnerId = e.LiabilityId = e.ReceivableId = NullId;
    e.Payment = payment;
    e.Description = QStringLiteral("Doklad");
    return e;
}

// Every service's invoices of the year, paid, and each owner's advance
// payment of the year split into the services.
void AddMoney(TTransaction &tx)
{
    const int32_t purpose = AddPurpose(tx);
    TServiceList services;
    GetServices(&services);
    int nr = 0;
    for (const TServiceRec &s : services)
        for (int month = 1; month <= 12; month += 3) {
            TLiabilityRec l;
            l.LiabilityId = -1;
            l.PartnerId = NullId;
            l.InvoiceNr = QStringLiteral("F%1").arg(++nr);
            l.VoucherNr = 110000 + nr;
            l.IssueDate = l.MaturityDate = l.FromPeriod = l.ToPeriod = D(2011, month, 1);
            l.ServiceId = s.ServiceId;
            l.Payment = 1000 + 37.5 * s.ServiceId;
            l.Amount = 900 + s.ServiceId;
            l.Description = l.InvoiceNr;
            InsertLiability(&tx, l);
            TBookEntryRec e = Entry(purpose, false, l.FromPeriod, l.Payment);
            e.LiabilityId = l.LiabilityId;
            InsertBookEntry(&tx, e);
            InsertServicePayment(&tx, {e.BookEntryId, s.ServiceId, e.Payment});
        }
    std::vector<TOwnerRec> owners;
    GetOwners(&owners);
    for (const TOwnerRec &o : owners) {
        TBookEntryRec e = Entry(2, true, D(2011, 1, 1), 6.0 * 12 * services.size());
        e.OwnerId = o.OwnerId;
        InsertBookEntry(&tx, e);
        for (const TServiceRec &s : services)
            InsertServicePayment(&tx, {e.BookEntryId, s.ServiceId, 6.0 * 12});
    }
}

struct TTimedProgress : TAllocationProgress {
    QElapsedTimer Clock;
    std::vector<qint64> Steps;
    void Start(int) override
    {
        Steps.clear();
        Clock.start();
    }
    void Step() override { Steps.push_back(Clock.elapsed()); }
    void Finish() override {}
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TBenchDatabase db;
    AdvanceBench::BuildHouse();
    QElapsedTimer building;
    building.start();
    {
        TTransaction tx;
        tx.StartTransaction();
        tx.KeepStatementsPrepared(true);
        AddKeysAndMeters(tx);
        AddMoney(tx);
        tx.Commit();
    }
    std::printf("keys, 39,000 readings and the money added in %lld ms\n", static_cast<long long>(building.elapsed()));

    qint64 inputs = 0, bestAll = -1;
    std::vector<qint64> bestSteps;
    BestOfRounds(
        3, "cost allocation, round", KYearRunLimitMs, [] { IsLockedYear = IsClosedYear = false; },
        [&] {
            QElapsedTimer clock;
            clock.start();
            TAllocationInputs lists;
            lists.Read();
            const qint64 read = clock.elapsed();
            TTimedProgress progress;
            const TAllocationRunResult result = RunCostAllocation(DbSettings.Bookkeeping(), lists, &progress);
            const qint64 all = clock.elapsed();
            if (bestAll < 0 || all < bestAll) {
                bestAll = all;
                inputs = read;
                bestSteps = progress.Steps;
            }
            return QStringLiteral("%1 cost rows, %2 allocations, highest ranking %3%4")
                .arg(result.Costs.size())
                .arg(result.Allocations.size())
                .arg(result.HighestRanking)
                .arg(result.Committed ? QString() : QStringLiteral(", FAILED: ") + result.ErrorText);
        });
    // The steps: after the old results are deleted, after each cost row
    // (the first one also after the checks), at the end.
    if (bestSteps.size() >= 3) {
        const qint64 rows = bestSteps[bestSteps.size() - 2] - bestSteps[1];
        std::printf("best round: lists %lld ms, deleting the old results %lld ms, checks and the first cost row "
                    "%lld ms, the other %zu cost rows %lld ms, read back, statements and commit %lld ms\n",
                    static_cast<long long>(inputs), static_cast<long long>(bestAll - inputs - bestSteps.back()),
                    static_cast<long long>(bestSteps[1] - bestSteps[0]), bestSteps.size() - 3,
                    static_cast<long long>(rows),
                    static_cast<long long>(bestSteps.back() - bestSteps[bestSteps.size() - 2]));
    }
    // What the year's checks found in the house (it has no due-date rule).
    TMessageList lines;
    GetMessages(AllocationProtocol, &lines);
    for (const TMessageRec &line : lines)
        if (line.Ranking == 3) {
            std::printf("first error of the protocol: %s - %s\n", line.Subject.toUtf8().constData(),
                        line.MsgText.toUtf8().constData());
            break;
        }
    return BenchExitCode();
}
