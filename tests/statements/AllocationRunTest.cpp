// The cost allocation run on the house of AllocationRunFixture.h: its cost
// rows, allocations, consumptions and protocol worked out by hand, the lock,
// the runs that find errors, a second run and a run that fails in the
// database.

#include "AllocationRunFixture.h"

#include "db/tables/Consumptions.h"
#include "db/tables/Messages.h"
#include "db/tables/ServiceClosings.h"
#include "db/tables/Statements.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace {

struct TExpectedLine {
    int32_t Ranking;
    const char *Section;
    const char *Subject;
    const char *Text;
};

void ExpectProtocol(const std::vector<TExpectedLine> &expected)
{
    TMessageList lines;
    GetMessages(AllocationProtocol, &lines);
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].Ranking, expected[i].Ranking);
        EXPECT_EQ(lines[i].Section, QString::fromUtf8(expected[i].Section));
        EXPECT_EQ(lines[i].Subject, QString::fromUtf8(expected[i].Subject));
        EXPECT_EQ(lines[i].MsgText, QString::fromUtf8(expected[i].Text));
        EXPECT_EQ(lines[i].Difference, QString());
    }
}

// The lines of a clean run: its own heading, the titles of the five checks
// and one heading per cost row.
const std::vector<TExpectedLine> KCleanProtocol = {
    {0, "", "20.01.2012  09:05", "ROZÚČTOVANIE NÁKLADOV"},
    {0, "", "", "Kontrola počtu vlastníkov v priestoroch"},
    {0, "", "", "Kontrola predpisov záloh a ich splatnosti"},
    {0, "", "", "Kontrola zaúčtovania dokladov"},
    {0, "", "", "Kontrola úhrad záväzkov a pohľadávok"},
    {0, "", "", "Kontrola zostatkov na účtoch a v službách"},
    {0, "", "100% => Koeficient odberu", "Rozúčtovanie nákladov:  Výťah"},
    {0, "", "70% => Vykurovaná plocha", "Rozúčtovanie nákladov:  Teplo na vykurovanie"},
    {0, "", "30% => Koeficient odberu", "Rozúčtovanie nákladov:  Teplo na vykurovanie"},
    {0, "", "100% => Vodomer SV", "Rozúčtovanie nákladov:  Studená voda"},
};

// Whether the run locked and closed the year: its result, the program's
// flags and the database's settings.
void ExpectYearLocked(const TAllocationRunResult &result, bool locked)
{
    EXPECT_EQ(result.LockedYear, locked);
    EXPECT_EQ(IsLockedYear, locked);
    EXPECT_EQ(IsClosedYear, locked);
    EXPECT_EQ(dmDBGlobal->GetSysBoolean(QStringLiteral("IsLockedYear"), false), locked);
    EXPECT_EQ(dmDBGlobal->GetSysBoolean(QStringLiteral("IsClosedYear"), false), locked);
}

class TRecordedProgress : public TAllocationProgress {
public:
    int Maximum = -1, Steps = 0, Finished = 0;
    void Start(int maximum) override { Maximum = maximum; }
    void Step() override { ++Steps; }
    void Finish() override { ++Finished; }
};

// The same house with its money in either book: the run reads the entries
// and liabilities of the database's bookkeeping mode (in double entry the
// cash vouchers and received invoices) and comes to the same figures.
class TAllocationRunBooksTest : public TAllocationRunTest, public ::testing::WithParamInterface<TTestDatabase::Schema> {
protected:
    TTestDatabase::Schema DbSchema() const override { return GetParam(); }
};

std::string BookName(const ::testing::TestParamInfo<TTestDatabase::Schema> &info)
{
    return info.param == TTestDatabase::Schema::DoubleEntry ? "DoubleEntry" : "SingleEntry";
}

std::map<std::pair<int32_t, int32_t>, double> Consumption0ByServiceAndOwner()
{
    TConsumptionList rows;
    GetConsumptions(&rows);
    std::map<std::pair<int32_t, int32_t>, double> byKey;
    for (const TConsumptionRec &r : rows)
        byKey[{r.ServiceId, r.OwnerId}] = r.Consumption0;
    return byKey;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Books, TAllocationRunBooksTest,
                         ::testing::Values(TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry),
                         BookName);

TEST_P(TAllocationRunBooksTest, CostRowsAllocationsAndConsumptionsOfTheHouse)
{
    // Last year's consumption stays; a stale figure of this year goes.
    InsertConsumption(TCommitted(), {Water.ServiceId, Novak.OwnerId, 99, 28, NullAmount, NullAmount});
    TRecordedProgress progress;
    const TAllocationRunResult result = Run(&progress);
    ASSERT_TRUE(result.Committed) << result.ErrorText.toStdString();

    // 2 + four keys; stepped after the checks, per cost row, at the end.
    EXPECT_EQ(progress.Maximum, 6);
    EXPECT_EQ(progress.Steps, 6);
    EXPECT_EQ(progress.Finished, 1);

    // House costs: lift 700; heating 3 000 (70 % 2 100, 30 % 900) and
    // 160 GJ (112 and 48); water 290 + 330 - 20 = 600 and 70 + 80 = 150 m3
    // (the invoice of December 2010 and its payment count neither).
    // Key 1 counts 0,5 + 0,5 + 0,5 + 1 + 1 = 3,5 flats for the lift, whole
    // "4 byty" after rounding; 4 flats for the heating.
    ASSERT_EQ(result.Costs.size(), 4u);
    struct TCostRow {
        int32_t ServiceId, KeyId, Percentage;
        const char *Unit, *ConsumptionUnit;
        int32_t AllocDecimals;
        double Consumption, Cost, SumAmount, SumConsumption, SumCost;
    };
    const TCostRow costs[] = {
        {Lift.ServiceId, 1, 100, "4 byty", "", 0, 0, 700, 3.5, 0, 700},
        {Heating.ServiceId, Area.MeasureTypeId, 70, "m2", "GJ", 2, 112, 2100, 300, 112, 2100},
        {Heating.ServiceId, 1, 30, "4 byty", "GJ", 0, 48, 900, 4, 48, 900},
        // The water's allocations come to 149,99 m3 and 600,01: the run
        // leaves the rounding difference where it is.
        {Water.ServiceId, ColdWater.MeasureTypeId, 100, "m3", "m3", 3, 150, 600, 145, 149.99, 600.01},
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TCostRec &row = result.Costs[i];
        EXPECT_EQ(row.ServiceId, costs[i].ServiceId);
        EXPECT_EQ(row.AllocMeasureTypeId, costs[i].KeyId);
        EXPECT_EQ(row.Percentage, costs[i].Percentage);
        EXPECT_EQ(row.AllocationUnit, QString::fromUtf8(costs[i].Unit));
        EXPECT_EQ(row.ConsumptionUnit, QString::fromUtf8(costs[i].ConsumptionUnit));
        EXPECT_EQ(row.AllocDecPlaces, costs[i].AllocDecimals);
        EXPECT_EQ(row.ConsumDecPlaces, 2);
        EXPECT_DOUBLE_EQ(row.Consumption, costs[i].Consumption);
        EXPECT_DOUBLE_EQ(row.Cost, costs[i].Cost);
        EXPECT_NEAR(row.SumAmount, costs[i].SumAmount, 1e-9);
        EXPECT_NEAR(row.SumConsumption, costs[i].SumConsumption, 1e-9);
        EXPECT_NEAR(row.SumCost, costs[i].SumCost, 1e-9);
    }
    TCostList stored;
    GetCosts(&stored);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].AllocationUnit, QStringLiteral("4 byty"));

    // Allocations in the order of the rooms and of their ownerships; the
    // former owner of flat 1 gets a row of zeros under every key.
    // Lift: 700 / 3,5 = 200 per unit.
    // Heating 70 %: weights of the months; Horváth January to June
    // 19+16+15+9+1+0 = 60 % of 80 = 48, Kováč July to December 40 % = 32;
    // total 50 + 48 + 32 + 70 + 100 = 300, 2 100 / 300 = 7 per m2 and
    // 112 / 300 GJ (18,666 → 18,67; 11,946 → 11,95; 26,133 → 26,13 ...).
    // Heating 30 %: 900 / 4 = 225 and 48 / 4 = 12 per flat.
    // Water: Novák 130 - 100 = 30, Horváth 215 - 200 = 15 and Kováč
    // 240 - 215 = 25 (the reading of the change of owner), Tóth
    // (70 - 50) × 1,5 = 30, Varga (350 - 300) × 0,9 = 45; total 145,
    // 600 / 145 and 150 / 145 per m3.
    struct TAllocationRow {
        size_t Cost;
        int32_t OwnerId;
        double Amount, Consumption, CostShare;
    };
    const TAllocationRow allocations[] = {
        {0, Bielik.OwnerId, 0, 0, 0},           {0, Novak.OwnerId, 0.5, 0, 100},
        {0, Horvath.OwnerId, 0.5, 0, 100},      {0, Kovac.OwnerId, 0.5, 0, 100},
        {0, Toth.OwnerId, 1, 0, 200},           {0, Varga.OwnerId, 1, 0, 200},
        {1, Bielik.OwnerId, 0, 0, 0},           {1, Novak.OwnerId, 50, 18.67, 350},
        {1, Horvath.OwnerId, 48, 17.92, 336},   {1, Kovac.OwnerId, 32, 11.95, 224},
        {1, Toth.OwnerId, 70, 26.13, 490},      {1, Varga.OwnerId, 100, 37.33, 700},
        {2, Bielik.OwnerId, 0, 0, 0},           {2, Novak.OwnerId, 1, 12, 225},
        {2, Horvath.OwnerId, 0.5, 6, 112.5},    {2, Kovac.OwnerId, 0.5, 6, 112.5},
        {2, Toth.OwnerId, 1, 12, 225},          {2, Varga.OwnerId, 1, 12, 225},
        {3, Bielik.OwnerId, 0, 0, 0},           {3, Novak.OwnerId, 30, 31.03, 124.14},
        {3, Horvath.OwnerId, 15, 15.52, 62.07}, {3, Kovac.OwnerId, 25, 25.86, 103.45},
        {3, Toth.OwnerId, 30, 31.03, 124.14},   {3, Varga.OwnerId, 45, 46.55, 186.21},
    };
    ASSERT_EQ(result.Allocations.size(), std::size(allocations));
    for (size_t i = 0; i < std::size(allocations); ++i) {
        SCOPED_TRACE(i);
        const TAllocationRec &a = result.Allocations[i];
        EXPECT_EQ(a.CostId, result.Costs[allocations[i].Cost].CostId);
        EXPECT_EQ(a.OwnerId, allocations[i].OwnerId);
        EXPECT_NEAR(a.Amount, allocations[i].Amount, 1e-9);
        EXPECT_DOUBLE_EQ(a.Consumption, allocations[i].Consumption);
        EXPECT_DOUBLE_EQ(a.Cost, allocations[i].CostShare);
    }

    // This year's consumptions of the services with a unit: heating both
    // keys together (18,67 + 12 ...), water; the lift has no unit.
    auto c0 = Consumption0ByServiceAndOwner();
    const std::pair<const TOwnerRec *, std::pair<double, double>> consumptions[] = {
        {&Bielik, {0, 0}},        {&Novak, {30.67, 31.03}}, {&Horvath, {23.92, 15.52}},
        {&Kovac, {17.95, 25.86}}, {&Toth, {38.13, 31.03}},  {&Varga, {49.33, 46.55}},
    };
    for (const auto &[owner, heatingAndWater] : consumptions) {
        SCOPED_TRACE(owner->OwnerId);
        EXPECT_DOUBLE_EQ((c0[{Heating.ServiceId, owner->OwnerId}]), heatingAndWater.first);
        EXPECT_DOUBLE_EQ((c0[{Water.ServiceId, owner->OwnerId}]), heatingAndWater.second);
        EXPECT_EQ(c0.count({Lift.ServiceId, owner->OwnerId}), 0u);
    }
    TConsumptionList novaks;
    GetConsumptionsOfOwner(Novak.OwnerId, &novaks);
    ASSERT_EQ(novaks.size(), 2u);
    const TConsumptionRec &water = novaks[0].ServiceId == Water.ServiceId ? novaks[0] : novaks[1];
    EXPECT_DOUBLE_EQ(water.Consumption1, 28);

    ExpectProtocol(KCleanProtocol);
    EXPECT_EQ(result.HighestRanking, 0);
}

TEST_F(TAllocationRunTest, AGoodRunLocksAndClosesTheYearAndEmptiesTheClosing)
{
    TTransaction tx;
    tx.StartTransaction();
    SaveServiceClosing(&tx, Water.ServiceId, 1, 2, 3, 4, 5, 6, 2011);
    TMessageRec old;
    old.Category = YearClosingProtocol;
    old.MsgText = QStringLiteral("Uzávierka");
    InsertMessage(&tx, old);
    tx.Commit();

    const TAllocationRunResult result = Run();
    ASSERT_TRUE(result.Committed);
    ExpectYearLocked(result, true);
    EXPECT_FALSE(ServiceClosingsExist(2011));
    EXPECT_EQ(GetMaxMessageRanking(YearClosingProtocol), -1);
}

// A data error becomes a line of ranking 3; the run still commits all it
// can, but the year stays unlocked.
TEST_F(TAllocationRunTest, AnOwnerWithoutPlanGivesAnErrorAndNoLock)
{
    Db->Exec(QStringLiteral("delete from AdvancePlans where OwnerId = %1").arg(Varga.OwnerId));
    const TAllocationRunResult result = Run();
    ASSERT_TRUE(result.Committed);
    EXPECT_EQ(result.HighestRanking, 3);
    ExpectYearLocked(result, false);
    std::vector<TExpectedLine> expected = KCleanProtocol;
    expected.insert(expected.begin() + 3,
                    {3, "Predpisy", "Vlastník: Byt 4 - Varga", "Na mesiac 01 / 2011 nemá vlastník predpis záloh."});
    ExpectProtocol(expected);
    EXPECT_EQ(result.Allocations.size(), 24u);
}

// In double entry a voucher whose item has no posting rule, as a file of an
// earlier version keeps them (a receipt of a statement's arrear booked to
// "Pohľadávky z vyúčtovania", and no rule of "Vyúčtovanie" either), gets a
// line of the journal without postings: a warning in the protocol, and the
// year locks and closes.
class TAllocationRunDoubleEntryTest : public TAllocationRunTest {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
};

TEST_F(TAllocationRunDoubleEntryTest, AVoucherOfAnItemWithoutPostingRuleWarnsAndTheYearStillCloses)
{
    Db->Exec(QStringLiteral("delete from AccountPlans where PurposeId in (3, 6)"));
    TBookEntryRec receipt = EntryOf(6, true, 125.40, D(Y, 3, 20), NullId, Toth.OwnerId);
    receipt.Description = QStringLiteral("Úhrada nedoplatku z vyúčtovania");
    StoreEntry(receipt, Fund);
    const TAllocationRunResult result = Run();
    ASSERT_TRUE(result.Committed);
    EXPECT_EQ(result.HighestRanking, 2);
    ExpectYearLocked(result, true);
    std::vector<TExpectedLine> expected = KCleanProtocol;
    // The receipt is the year's 21st voucher.
    expected.insert(expected.begin() + 4, {2, "Účtovné doklady", "Por.č.: 21   \"Úhrada nedoplatku z vyúčtovania\"",
                                           "Účtovná položka \"Pohľadávky z vyúčtovania\" nemá predkontáciu: doklad "
                                           "sa nezaúčtuje."});
    ExpectProtocol(expected);
}

// Without the meter's reading at the end of the year the meter of flat 4
// counts nothing: the water's 600,00 go to 100 m3 of the other flats.
TEST_F(TAllocationRunTest, AMissingReadingGivesOneErrorAndTheMeterCountsNothing)
{
    Db->Exec(QStringLiteral("delete from Measurements where MeasureId = %1 and ReadingDate = '2011-12-31'")
                 .arg(Meter[4].MeasureId));
    const TAllocationRunResult result = Run();
    ASSERT_TRUE(result.Committed);
    EXPECT_FALSE(result.LockedYear);
    std::vector<TExpectedLine> expected = KCleanProtocol;
    expected.push_back({3, "Merače / Odpočty", "Byt 4 - Vodomer SV", "Chýbajúci stav merača ku koncu 12 / 2011"});
    ExpectProtocol(expected);
    ASSERT_EQ(result.Allocations.size(), 24u);
    const TAllocationRec &novak = result.Allocations[19], &varga = result.Allocations[23];
    EXPECT_EQ(novak.OwnerId, Novak.OwnerId);
    EXPECT_DOUBLE_EQ(novak.Cost, 180);       // 600 / 100 × 30
    EXPECT_DOUBLE_EQ(novak.Consumption, 45); // 150 / 100 × 30
    EXPECT_EQ(varga.OwnerId, Varga.OwnerId);
    EXPECT_DOUBLE_EQ(varga.Amount, 0);
    EXPECT_DOUBLE_EQ(varga.Cost, 0);
}

TEST_F(TAllocationRunTest, ASecondRunGivesTheSameRowsWithNewIds)
{
    const TAllocationRunResult first = Run();
    IsLockedYear = false;
    const TAllocationRunResult second = Run();
    ASSERT_TRUE(second.Committed);
    ASSERT_EQ(first.Costs.size(), second.Costs.size());
    ASSERT_EQ(first.Allocations.size(), second.Allocations.size());
    for (size_t i = 0; i < first.Costs.size(); ++i) {
        EXPECT_NE(first.Costs[i].CostId, second.Costs[i].CostId);
        EXPECT_EQ(first.Costs[i].AllocationUnit, second.Costs[i].AllocationUnit);
        EXPECT_DOUBLE_EQ(first.Costs[i].Cost, second.Costs[i].Cost);
    }
    for (size_t i = 0; i < first.Allocations.size(); ++i) {
        EXPECT_NE(first.Allocations[i].AllocationId, second.Allocations[i].AllocationId);
        EXPECT_EQ(first.Allocations[i].OwnerId, second.Allocations[i].OwnerId);
        EXPECT_DOUBLE_EQ(first.Allocations[i].Cost, second.Allocations[i].Cost);
    }
    TAllocationList stored;
    GetAllocations(&stored);
    EXPECT_EQ(stored.size(), second.Allocations.size());
    ExpectProtocol(KCleanProtocol);
}

// A house of garages, garage places and non-residential units is allocated
// as a house of flats is: the per-room rows name their rooms in a unit that
// fits its column.
TEST_F(TAllocationRunTest, RoomsOfEveryKindAndMixAreAllocated)
{
    struct TCase {
        const char *What;
        TRoomType Kinds[4]; // of the flats 1 to 4
        const char *LiftUnit, *HeatingUnit;
    } cases[] = {
        {"garages", {rtGarage, rtGarage, rtGarage, rtGarage}, "4 garáže", "4 garáže"},
        {"garage places", {rtGaragePlace, rtGaragePlace, rtGaragePlace, rtGaragePlace}, "garáž. st.", "garáž. st."},
        {"non-residential units",
         {rtNonResidential, rtNonResidential, rtNonResidential, rtNonResidential},
         "nebyt. p.",
         "nebyt. p."},
        {"flats and garages", {rtFlat, rtFlat, rtGarage, rtGarage}, "priestory", "priestory"},
        {"every kind", {rtFlat, rtGarage, rtGaragePlace, rtNonResidential}, "priestory", "priestory"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        for (int n = 1; n <= 4; ++n)
            Db->Exec(QStringLiteral("update Rooms set RoomType = %1 where RoomId = %2")
                         .arg(c.Kinds[n - 1])
                         .arg(Flat[n].RoomId));
        IsLockedYear = false;
        const TAllocationRunResult result = Run();
        ASSERT_TRUE(result.Committed) << result.ErrorText.toStdString();
        TCostList stored;
        GetCosts(&stored);
        ASSERT_EQ(stored.size(), 4u);
        EXPECT_EQ(stored[0].AllocationUnit, QString::fromUtf8(c.LiftUnit));
        EXPECT_EQ(stored[2].AllocationUnit, QString::fromUtf8(c.HeatingUnit));
        TAllocationList allocations;
        GetAllocations(&allocations);
        EXPECT_FALSE(allocations.empty());
    }
}

// The database refuses an allocation in the middle of the second run: its
// unit of work rolls back whole, the first run's results, protocol and
// consumptions stay, and the unlocked year stays unlocked.
TEST_F(TAllocationRunTest, ADatabaseErrorInTheMiddleLeavesThePreviousRunUntouched)
{
    const TAllocationRunResult first = Run();
    ASSERT_TRUE(first.Committed);
    Db->Dm().SetSysBoolean(QStringLiteral("IsLockedYear"), false);
    Db->Dm().SetSysBoolean(QStringLiteral("IsClosedYear"), false);
    IsLockedYear = IsClosedYear = false;
    const auto c0Before = Consumption0ByServiceAndOwner();
    TStatementList statementsBefore;
    GetStatements(&statementsBefore);
    ASSERT_EQ(statementsBefore.size(), 5u);
    TMessageList protocolBefore;
    GetMessages(AllocationProtocol, &protocolBefore);

    Db->Exec({QStringLiteral("create exception E_TEST_REFUSED 'Zápis odmietnutý testom'"),
              QStringLiteral("create trigger BI_TEST_ALLOCATIONS for Allocations active before insert as "
                             "begin if (new.OwnerId = %1) then exception E_TEST_REFUSED; end")
                  .arg(Kovac.OwnerId)});
    // The data changed since, so a committed run would differ.
    AnEntryOf(InvoicePurpose, false, Lift, 100, D(2011, 5, 1));

    TRecordedProgress progress;
    const TAllocationRunResult failed = Run(&progress);
    EXPECT_FALSE(failed.Committed);
    EXPECT_EQ(failed.ErrorText, QStringLiteral("Pri práci s databázou nastala chyba."));
    EXPECT_TRUE(failed.ErrorDetail.contains(QStringLiteral("Zápis odmietnutý testom")))
        << failed.ErrorDetail.toStdString();
    EXPECT_FALSE(failed.LockedYear);
    EXPECT_EQ(progress.Finished, 1);

    TCostList costs;
    GetCosts(&costs);
    ASSERT_EQ(costs.size(), first.Costs.size());
    for (size_t i = 0; i < costs.size(); ++i) {
        EXPECT_EQ(costs[i].CostId, first.Costs[i].CostId);
        EXPECT_DOUBLE_EQ(costs[i].Cost, first.Costs[i].Cost);
    }
    TAllocationList allocations;
    GetAllocations(&allocations);
    ASSERT_EQ(allocations.size(), first.Allocations.size());
    EXPECT_EQ(allocations.front().AllocationId, first.Allocations.front().AllocationId);
    EXPECT_EQ(Consumption0ByServiceAndOwner(), c0Before);
    TStatementList statements;
    GetStatements(&statements);
    ASSERT_EQ(statements.size(), statementsBefore.size());
    for (size_t i = 0; i < statements.size(); ++i) {
        EXPECT_EQ(statements[i].StatementId, statementsBefore[i].StatementId);
        EXPECT_DOUBLE_EQ(statements[i].Difference, statementsBefore[i].Difference);
    }
    TMessageList protocol;
    GetMessages(AllocationProtocol, &protocol);
    ASSERT_EQ(protocol.size(), protocolBefore.size());
    EXPECT_EQ(protocol.front().MessageId, protocolBefore.front().MessageId);
    EXPECT_FALSE(IsLockedYear);
    EXPECT_FALSE(IsClosedYear);
    EXPECT_FALSE(Db->Dm().GetSysBoolean(QStringLiteral("IsLockedYear"), true));
}

// The statements of the run: the advances paid by the periods they pay
// against the allocated costs, the difference rounded to the step of 0,01
// and then of 1,00.
TEST_P(TAllocationRunBooksTest, StatementsOfTheOwnersWithTheirRoundingSteps)
{
    struct TExpectedStatement {
        const TOwnerRec *Owner;
        const char *Period;
        double ByCent, ByWhole;
    };
    // Novák paid 120 + 780 + 270 = 1 170,00 against 100 + 350 + 225 +
    // 124,14 = 799,14; Horváth (January to June) 60 + 360 + 120 = 540,00
    // against 100 + 336 + 112,50 + 62,07 = 610,57; Kováč (from July)
    // 60 + 420 + 150 = 630,00 against 100 + 224 + 112,50 + 103,45 = 539,95;
    // Tóth 1 170,00 against 200 + 490 + 225 + 124,14 = 1 039,14; Varga
    // 120 + 600 + 270 = 990,00 against 200 + 700 + 225 + 186,21 = 1 311,21.
    // The former owner Bielik has nothing and gets no statement.
    const TExpectedStatement expected[] = {
        {&Novak, "", 370.86, 371}, {&Horvath, "01-06", -70.57, -71}, {&Kovac, "07-12", 90.05, 90},
        {&Toth, "", 130.86, 131},  {&Varga, "", -321.21, -321},
    };
    for (const int32_t step : {1, 100}) {
        SCOPED_TRACE(step);
        DbSettings.StatementRoundingPrecision = step;
        IsLockedYear = false;
        ASSERT_TRUE(Run().Committed);
        TStatementList statements;
        GetStatements(&statements);
        ASSERT_EQ(statements.size(), std::size(expected));
        for (const TExpectedStatement &e : expected) {
            const auto found = std::find_if(statements.begin(), statements.end(),
                                            [&](const TStatementRec &s) { return s.OwnerId == e.Owner->OwnerId; });
            ASSERT_NE(found, statements.end()) << e.Owner->OwnerId;
            EXPECT_EQ(found->FromToPeriod, QString::fromUtf8(e.Period));
            EXPECT_DOUBLE_EQ(found->Difference, step == 1 ? e.ByCent : e.ByWhole);
        }
    }
    // Novák's lines keep their unrounded amounts.
    TStatementList statements;
    GetStatements(&statements);
    const auto novak = std::find_if(statements.begin(), statements.end(),
                                    [&](const TStatementRec &s) { return s.OwnerId == Novak.OwnerId; });
    ASSERT_NE(novak, statements.end());
    TServiceStatementList lines;
    GetServiceStatementsOfStatement(novak->StatementId, &lines);
    ASSERT_EQ(lines.size(), 3u);
    const std::map<int32_t, std::tuple<double, double, double>> byService = {{Lift.ServiceId, {120, 0, 100}},
                                                                             {Heating.ServiceId, {780, 30.67, 575}},
                                                                             {Water.ServiceId, {270, 31.03, 124.14}}};
    for (const TServiceStatementRec &line : lines) {
        SCOPED_TRACE(line.ServiceId);
        const auto &[advance, consumption, cost] = byService.at(line.ServiceId);
        EXPECT_DOUBLE_EQ(line.Advance, advance);
        EXPECT_NEAR(line.Consumption, consumption, 1e-9);
        EXPECT_NEAR(line.Cost, cost, 1e-9);
    }
}
