// The rules of the cost allocation one by one: which services take part,
// the house's cost and consumption, the cost rows of one or two keys, the
// units of an ownership under each kind of key (months of ownership,
// persons, room parameters with the heating weights, meters with their
// coefficients) and what a missing value or a zero total gives.

#include "core/rules/MonthWalk.h"
#include "core/state/OpenedYear.h"
#include "statements/allocation/AllocationRun.h"
#include "statements/allocation/CostRows.h"
#include "statements/allocation/CostTreeTexts.h"
#include "statements/allocation/CostUnits.h"
#include "statements/allocation/HeatingWeights.h"
#include "statements/allocation/HouseCosts.h"
#include "tests/support/Dates.h"
#include "tests/support/MeterRows.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/ServiceRows.h"

#include <gtest/gtest.h>

namespace {

// Checks the cost allocation's arithmetic and texts against results worked out by hand. The plain
// tests hand records built in memory to one function at a time, and those whose function takes no
// year hold a TOpenedYear while they call it. The tests of CostAllocationUnits store a flat, its
// owners and its readings in a test database, read them back as TAllocationInputs and let
// ComputeCostUnits turn them into units and findings. The small builders before the tests supply
// the services, keys and year rules that both kinds share.
TServiceRec Service(const QString &name, int32_t key1, int32_t share1, int32_t key2 = NullId, int32_t share2 = NullInt)
{
    TServiceRec s = AllocableService(name, key1, share1, key2, share2, QStringLiteral("GJ"));
    // Services built here share one id, so in a list they differ only by name and keys. Units uses
    // this id to link the flat to the service.
    s.ServiceId = 7;
    return s;
}

TMeasureTypeRec Type(int32_t id, const QString &name, int32_t category, const QString &unit = QString(),
                     bool monthly = false)
{
    TMeasureTypeRec t;
    t.MeasureTypeId = id;
    t.Name = name;
    t.Category = category;
    t.MeasuringUnit = unit;
    t.DecimalPlaces = 2;
    t.IsMonthlyTotalized = monthly;
    return t;
}

TUnitRules RulesOf(int year)
{
    TUnitRules rules;
    rules.YearStart = D(year, 1, 1);
    rules.YearEnd = D(year, 12, 31);
    // Must be the same year as the two dates above: it decides how a heated area is spread over
    // the months, by weights in 2011 but by twelfths for the floor area in 2009. The other heating
    // switches keep their defaults.
    rules.Heating.Year = year;
    return rules;
}

} // namespace

TEST(CostAllocationRows, TheServicesThatTakePart)
{
    // TakesPartInAllocation gets the service alone, so the year it compares with has to come from
    // the opened year, which must stay in scope for the calls below.
    const TOpenedYear year(2011);
    struct TCase {
        bool Allocable;
        TDateTime From, To;
        bool TakesPart;
    } cases[] = {
        {true, D(2005, 1, 1), NullDate, true},
        {false, D(2005, 1, 1), NullDate, false},
        {true, D(2005, 1, 1), D(2010, 12, 31), false}, // ended before the year
        {true, D(2005, 1, 1), D(2011, 1, 1), false},   // ends on its first day
        {true, D(2005, 1, 1), D(2011, 1, 31), true},
        {true, D(2011, 12, 31), NullDate, false}, // begins on its last day
        {true, D(2011, 12, 1), NullDate, true},
    };
    // Touching the year on a single day is not enough at either end: 1 January as the last day and
    // 31 December as the first both leave the service out, while 31 January and 1 December let it
    // in.
    for (const TCase &c : cases) {
        TServiceRec s = Service(QStringLiteral("Voda"), 1, 100);
        s.IsAllocable = c.Allocable;
        s.FromDate = c.From;
        s.ToDate = c.To;
        EXPECT_EQ(TakesPartInAllocation(s), c.TakesPart) << c.From << " " << c.To;
    }
    TServiceList services = {Service(QStringLiteral("A"), 1, 70, 3, 30), Service(QStringLiteral("B"), 1, 100)};
    services.push_back(Service(QStringLiteral("C"), 1, 100));
    services.back().IsAllocable = false;
    EXPECT_EQ(AllocationProgressSteps(services), 2 + 3);
}

TEST(CostAllocationRows, TwoKeysShareTheHouseCostAndConsumption)
{
    // The types stand in the opposite order to the service's keys, 9 then 1, so a key has to be
    // found by its id and not by its place in the list.
    const std::vector<TMeasureTypeRec> types = {
        Type(1, QStringLiteral("Koeficient odberu"), mcFixedCriterion),
        Type(9, QStringLiteral("Plocha"), mcRoomParameter, QStringLiteral("m2"), true)};
    const TServiceRec s = Service(QStringLiteral("Teplo"), 9, 70, 1, 30);
    // 70 % of 1 000,01 is 700,007 and 30 % 300,003; 70 % of 33,335 GJ is
    // 23,3345 and 30 % 10,0005 (ties away from zero).
    const TCostRec first = BuildCostRecord(1, s, 33.335, 1000.01, types);
    // The first argument picks the key, 1 or 2. Each share is rounded by itself, so the two rows
    // need not add up to the house: the costs do, 700.01 + 300.00, but the consumptions give 23.33
    // + 10.00 = 33.33 of 33.335.
    const TCostRec second = BuildCostRecord(2, s, 33.335, 1000.01, types);
    // The id is not taken from the key's number, which was 1 in this call; the builder leaves it
    // at -1.
    EXPECT_EQ(first.CostId, -1);
    EXPECT_EQ(first.AllocMeasureTypeId, 9);
    EXPECT_EQ(first.Percentage, 70);
    EXPECT_DOUBLE_EQ(first.Cost, 700.01);
    EXPECT_DOUBLE_EQ(first.Consumption, 23.33);
    EXPECT_EQ(first.AllocationUnit, QStringLiteral("m2mes"));
    EXPECT_EQ(first.AllocDecPlaces, 2);
    // The consumption keeps the unit of the service, GJ, while the allocation unit above comes
    // from the key.
    EXPECT_EQ(first.ConsumptionUnit, QStringLiteral("GJ"));
    EXPECT_EQ(second.AllocMeasureTypeId, 1);
    EXPECT_EQ(second.Percentage, 30);
    EXPECT_DOUBLE_EQ(second.Cost, 300.00);
    EXPECT_DOUBLE_EQ(second.Consumption, 10.00);
    EXPECT_EQ(second.AllocationUnit, QStringLiteral("byt"));
    // Type gives its keys two decimal places, so this 0 is a rule of the per-room key and not a
    // copy of the type's own setting.
    EXPECT_EQ(second.AllocDecPlaces, 0);

    // A single key of 100 % carries the whole cost unchanged, and a service without consumption
    // still gets its cost row.
    const TCostRec whole = BuildCostRecord(1, Service(QStringLiteral("Výťah"), 1, 100), 0, 1234.56, types);
    EXPECT_DOUBLE_EQ(whole.Cost, 1234.56);
}

TEST(CostAllocationRows, UnitsOfTheKeys)
{
    EXPECT_EQ(AllocationUnitOf(Type(1, QStringLiteral("Koeficient odberu"), mcFixedCriterion)), "byt");
    // The unit of persons is a fixed text: building it from the type's own "os." would give
    // "os.mes". It also ends in "mes" although the type is not flagged as totalized by months.
    EXPECT_EQ(AllocationUnitOf(Type(3, QStringLiteral("Počet osôb"), mcFixedCriterion, QStringLiteral("os."))),
              "osmes");
    EXPECT_EQ(AllocationUnitOf(Type(9, QStringLiteral("Plocha"), mcRoomParameter, QStringLiteral("m2"))), "m2");
    EXPECT_EQ(AllocationUnitOf(Type(9, QStringLiteral("Plocha"), mcRoomParameter, QStringLiteral("m2"), true)),
              "m2mes");
    // For the other keys the flag appends "mes" to the end of the unit as it stands, even when the
    // unit is a fraction; the meter below follows the same rule.
    EXPECT_EQ(AllocationUnitOf(Type(9, QStringLiteral("X"), mcRoomParameter, QStringLiteral("kWh/m2"), true)),
              "kWh/m2mes");
    EXPECT_EQ(AllocationUnitOf(Type(9, QStringLiteral("X"), mcMeter, QStringLiteral("dielik"), true)), "dielikmes");
}

TEST(CostAllocationRows, ThePerRoomUnitCountsWholeRoomsOfTheirKinds)
{
    const std::vector<TRoomRec> rooms = {{1, 1, rtFlat, "1", 0, D(2005, 1, 1), NullDate},
                                         {2, 1, rtFlat, "2", 0, D(2005, 1, 1), NullDate},
                                         {3, 1, rtGarage, "G", 0, D(2005, 1, 1), NullDate}};
    // Owners 10 and 11 hold flats 1 and 2, owner 12 the garage, and owner 13 is moved to flat 2
    // after the loop.
    std::vector<TOwnerRec> owners(4);
    for (int i = 0; i < 4; ++i) {
        owners[i].OwnerId = 10 + i;
        owners[i].RoomId = i < 2 ? 1 + i : 3;
    }
    // Flat 2 now has two owners, 11 and 13, so that two part-year amounts can add up to one whole
    // flat.
    owners[3].RoomId = 2;
    // The values of an allocation are its id, the cost row, the owner, the amount, the consumption
    // and the cost. The amount is in years of ownership here, so 7.0 / 12 stands for seven months.
    struct TCase {
        std::vector<TAllocationRec> Allocations;
        const char *Text;
    } cases[] = {
        {{{1, 5, 10, 1, 0, 0}, {2, 5, 11, 1, 0, 0}}, "2 byty"},
        // 7/12 + 5/12 of flat 2 and a whole flat 1: 2 flats.
        {{{1, 5, 10, 1, 0, 0}, {2, 5, 11, 7.0 / 12, 0, 0}, {3, 5, 13, 5.0 / 12, 0, 0}}, "2 byty"},
        // 2,5833 flats are "3 byty", half a flat "1 byt".
        {{{1, 5, 10, 1, 0, 0}, {2, 5, 11, 1.5833, 0, 0}}, "3 byty"},
        {{{1, 5, 10, 0.5, 0, 0}}, "1 byt"},
        {{{1, 5, 12, 1, 0, 0}}, "1 garáž"},
        {{{1, 5, 10, 1, 0, 0}, {2, 5, 11, 1, 0, 0}, {3, 5, 12, 1, 0, 0}}, "priestory"},
        // Rows of another cost row do not count.
        {{{1, 5, 10, 1, 0, 0}, {2, 6, 11, 1, 0, 0}}, "1 byt"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(PerRoomUnitText(5, c.Allocations, owners, rooms), QString::fromUtf8(c.Text)) << c.Text;
}

// Every kind of room alone and mixed, few and many: the text always fits
// Costs.AllocationUnit; the number goes where it would not leave the noun
// room.
TEST(CostAllocationRows, ThePerRoomUnitOfEveryKindAndMixFitsItsColumn)
{
    // The noun follows the number of rooms even where the number is not printed: mixes of 2 and 3
    // rooms read "priestory", those of 15 and 100 "priestorov". With the number in front, the
    // latter would grow from 10 characters to 13.
    struct TCase {
        std::vector<std::pair<TRoomType, int>> Rooms; // kind, how many
        const char *Text;
    } cases[] = {
        {{{rtFlat, 1}}, "1 byt"},
        {{{rtFlat, 4}}, "4 byty"},
        {{{rtFlat, 120}}, "120 bytov"},
        {{{rtGarage, 1}}, "1 garáž"},
        {{{rtGarage, 3}}, "3 garáže"},
        {{{rtGarage, 25}}, "25 garáží"},
        {{{rtGaragePlace, 1}}, "garáž. st."},
        {{{rtGaragePlace, 12}}, "garáž. st."},
        {{{rtNonResidential, 1}}, "nebyt. p."},
        {{{rtNonResidential, 30}}, "nebyt. p."},
        {{{rtFlat, 2}, {rtGarage, 1}}, "priestory"},
        {{{rtFlat, 10}, {rtGaragePlace, 5}}, "priestorov"},
        {{{rtFlat, 1}, {rtNonResidential, 1}}, "priestory"},
        {{{rtGarage, 2}, {rtGaragePlace, 2}, {rtNonResidential, 1}, {rtFlat, 95}}, "priestorov"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Text);
        std::vector<TRoomRec> rooms;
        std::vector<TOwnerRec> owners;
        TAllocationList allocations;
        for (const auto &[kind, count] : c.Rooms)
            for (int i = 0; i < count; ++i) {
                // Taken before the room is added, so ids run from 1 across all the kinds of a
                // case. Owner ids start above 100, which keeps them from matching a room id by
                // chance.
                const int32_t id = static_cast<int32_t>(rooms.size()) + 1;
                rooms.push_back({id, 1, kind, QString::number(id), 0, D(2005, 1, 1), NullDate});
                TOwnerRec owner;
                owner.OwnerId = 100 + id;
                owner.RoomId = id;
                owners.push_back(owner);
                // One whole unit per room on cost row 5, so the sum of the amounts equals the
                // number of rooms in the case.
                allocations.push_back({id, 5, owner.OwnerId, 1, 0, 0});
            }
        const QString text = PerRoomUnitText(5, allocations, owners, rooms);
        EXPECT_EQ(text, QString::fromUtf8(c.Text));
        // The size counts characters and not UTF-8 bytes, so "garáž. st." is 10 long. That and
        // "priestorov" are the longest texts expected here.
        EXPECT_LE(text.size(), KAllocationUnitWidth);
    }
}

// The column of a cost row's allocation units: a per-room unit that counts
// its rooms as many as the units are is shown alone; units of another
// number (a room's coefficient below 100 %), a per-room unit with the noun
// alone and the units of any other key keep the units before the unit.
TEST(CostAllocationRows, TheAllocationUnitsNameTheCountOnce)
{
    // The 18 flats against 8 units guard the comparison: "18 bytov" ends in "8 bytov", so a match
    // on the end of the text would wrongly drop the units. The 3.5 units show that a fraction is
    // printed even when the row has 0 decimal places, instead of being rounded to the 4 of the
    // unit.
    struct TCase {
        int32_t Key;
        const char *Unit;
        int Decimals;
        double Units;
        const char *Text;
    } cases[] = {
        {KPerRoomKey, "8 bytov", 0, 8, "8 bytov"},
        {KPerRoomKey, "1 garáž", 0, 1, "1 garáž"},
        {KPerRoomKey, "4 byty", 0, 3.5, "3,5 4 byty"},
        {KPerRoomKey, "priestorov", 0, 12, "12 priestorov"},
        {KPerRoomKey, "18 bytov", 0, 8, "8 18 bytov"},
        {KPersonsKey, "osmes", 0, 96, "96 osmes"},
        {20, "m2", 2, 300, "300,00 m2"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Text);
        TCostRec row;
        row.AllocMeasureTypeId = c.Key;
        row.AllocationUnit = QString::fromUtf8(c.Unit);
        row.AllocDecPlaces = c.Decimals;
        EXPECT_EQ(AllocationUnitsText(row, c.Units), QString::fromUtf8(c.Text));
    }
}

TEST(CostAllocationRows, AnOwnershipsShareOfARow)
{
    TCostRec row;
    row.CostId = 4;
    // Rounds the share of the consumption, 23.333 to 23.3. The places of the cost do not come from
    // the row but from the last argument of AllocationOfUnits.
    row.ConsumDecPlaces = 1;
    row.Consumption = 100;
    row.Cost = 1000;
    // 7 of 30 units: 23,333 of the consumption and 233,333 of the cost;
    // crowns to one decimal, euro to the cent.
    const TAllocationRec crowns = AllocationOfUnits(row, 30, 9, 7, 1);
    EXPECT_EQ(crowns.CostId, 4);
    EXPECT_EQ(crowns.OwnerId, 9);
    // The amount keeps the units as given, neither divided by the total of 30 nor rounded.
    EXPECT_DOUBLE_EQ(crowns.Amount, 7);
    EXPECT_DOUBLE_EQ(crowns.Consumption, 23.3);
    EXPECT_DOUBLE_EQ(crowns.Cost, 233.3);
    EXPECT_DOUBLE_EQ(AllocationOfUnits(row, 30, 9, 7, 2).Cost, 233.33);
    // 2,5 of 8 units of 0,10: 0,03125 to the cent; 1 of 8 of 0,20 is the
    // tie 0,025, away from zero.
    row.Cost = 0.1;
    EXPECT_DOUBLE_EQ(AllocationOfUnits(row, 8, 9, 2.5, 2).Cost, 0.03);
    row.Cost = 0.2;
    EXPECT_DOUBLE_EQ(AllocationOfUnits(row, 8, 9, 1, 2).Cost, 0.03);
    // An owner without units gets a cost of 0, not a missing value; the total of 30 is still there
    // to divide by.
    EXPECT_DOUBLE_EQ(AllocationOfUnits(row, 30, 9, 0, 2).Cost, 0);
}

TEST(CostAllocationRows, SumsOfTheAllocationsGoToTheirRows)
{
    TCostList costs(2);
    costs[0].CostId = 1;
    costs[1].CostId = 2;
    // Owner 10 appears under both cost rows, so adding up by owner instead of by cost row would
    // show at once: row 2 must end with 5 and not take in the 100 of row 1.
    SumAllocationsIntoCosts(costs, {{1, 1, 10, 0.5, 1, 100}, {2, 1, 11, 0.5, 2, 100.01}, {3, 2, 10, 3, 4, 5}});
    EXPECT_DOUBLE_EQ(costs[0].SumAmount, 1);
    EXPECT_DOUBLE_EQ(costs[0].SumConsumption, 3);
    EXPECT_DOUBLE_EQ(costs[0].SumCost, 200.01);
    EXPECT_DOUBLE_EQ(costs[1].SumCost, 5);
}

TEST(CostAllocationHouse, CostFromBookEntriesConsumptionFromLiabilities)
{
    const TOpenedYear year(2011);
    const auto entry = [](int32_t id, int32_t purpose, bool income, TDateTime period) {
        TBookEntryRec e;
        e.BookEntryId = id;
        e.PurposeId = purpose;
        e.IsIncome = income;
        // Date and period are the same here, so these entries cannot tell which of them places an
        // entry in the year; the test for 2008 sets them apart.
        e.EntryDate = period;
        e.FromPeriod = period;
        return e;
    };
    const std::vector<TBookEntryRec> entries = {
        entry(1, 10, false, D(2011, 1, 1)),   // 500 of the service
        entry(2, 10, true, D(2011, 6, 1)),    // an income of 40 lowers the cost
        entry(3, 2, true, D(2011, 2, 1)),     // an advance payment: never a cost
        entry(4, 3, false, D(2011, 2, 1)),    // a statement payment: never a cost
        entry(5, 10, false, D(2010, 12, 1)),  // the period of the year before
        entry(6, 10, false, D(2011, 12, 31)), // the last day is not in the range
        entry(7, 10, false, D(2011, 3, 1)),   // no split of the service: 0
        entry(8, 10, false, D(2011, 12, 1)),  // the first split of the service
    };
    // Each split is an entry, a service and an amount. The ones that must not count are 999 or
    // 1000, so a single one let through by mistake moves the result far from the expected 467.
    const TEntrySplits splits = SplitsByEntry({{1, 5, 500},
                                               {1, 6, 999},
                                               {2, 5, 40},
                                               {3, 5, 1000},
                                               {4, 5, 1000},
                                               {5, 5, 1000},
                                               {6, 5, 1000},
                                               {7, 6, 1000},
                                               {8, 5, 7},
                                               {8, 5, 1000}});
    // Entry 1 counts only its split for service 5, and entry 8 gives 7 because its second split
    // for the same service is passed over.
    EXPECT_DOUBLE_EQ(HouseCost(5, entries, splits), 500 - 40 + 7);

    const auto liability = [](int32_t service, TDateTime period, double amount) {
        TLiabilityRec l;
        l.ServiceId = service;
        l.FromPeriod = period;
        l.Amount = amount;
        return l;
    };
    // The liability without an amount adds nothing and does not spoil the sum, so 70 + 80 = 150
    // remains. The two of 1000 belong to the year before and to another service.
    const TLiabilityList liabilities = {liability(5, D(2011, 1, 1), 70), liability(5, D(2011, 12, 1), 80),
                                        liability(5, D(2010, 12, 1), 1000), liability(5, D(2011, 5, 1), NullAmount),
                                        liability(6, D(2011, 5, 1), 1000)};
    EXPECT_DOUBLE_EQ(HouseConsumption(5, liabilities), 150);
}

TEST(CostAllocationHouse, AEuroEntryCountsInCrownsIn2008)
{
    const TOpenedYear year(2008);
    TBookEntryRec e;
    e.BookEntryId = 1;
    e.PurposeId = 10;
    // Booked in January 2009, when the euro had replaced the crown, but for December 2008. The
    // period brings the entry into the crown year, and the date makes its amount one in euro.
    e.EntryDate = D(2009, 1, 5);
    e.FromPeriod = D(2008, 12, 1);
    // 100 euro at the conversion rate of 30.1260 crowns. The product is compared with a tolerance
    // because it is not rounded to a decimal figure that a double holds exactly.
    EXPECT_NEAR(HouseCost(5, {e}, SplitsByEntry({{1, 5, 100}})), 3012.60, 1e-9);
}

TEST(CostAllocationPeriods, MonthsOfAPeriod)
{
    const auto months = [](TDateTime from, TDateTime to) {
        int n = 0;
        // The walk goes from the first day in steps of a month for as long as it has not passed
        // the last day, so a month that has only begun is counted.
        ForEachMonth({from, to}, [&](TDateTime) { ++n; });
        return n;
    };
    EXPECT_EQ(months(D(2011, 1, 1), D(2011, 12, 31)), 12);
    EXPECT_EQ(months(D(2011, 1, 1), D(2011, 6, 15)), 6);
    // The steps fall on 16 June, 16 July and so on to 16 December. With the 6 months of the line
    // above, a year split in the middle of June gives 13 months, not 12.
    EXPECT_EQ(months(D(2011, 6, 16), D(2011, 12, 31)), 7);
    // A period that ends before it begins has no months, so an ownership wholly outside the year
    // needs no check of its own before the walk.
    EXPECT_EQ(months(D(2011, 7, 1), D(2011, 6, 30)), 0);
    // 31 January, 28 February, 28 March, 28 April: the day once cut stays.
    EXPECT_EQ(months(D(2011, 1, 31), D(2011, 4, 30)), 4);
    // PeriodInside takes the later of the two starts and the earlier of the two ends: an ownership
    // from 2005 to June 2011 becomes January to June.
    const TPeriod year{D(2011, 1, 1), D(2011, 12, 31)};
    const TPeriod inside = PeriodInside(D(2005, 1, 1), D(2011, 6, 30), year);
    EXPECT_EQ(inside.From, D(2011, 1, 1));
    EXPECT_EQ(inside.To, D(2011, 6, 30));
    // A null end means that the ownership goes on, so the end of the year takes its place instead
    // of the null date being compared as the earlier one.
    EXPECT_EQ(PeriodInside(D(2011, 3, 1), NullDate, year).To, D(2011, 12, 31));
}

TEST(CostAllocationHeating, WhichKeysAreWeighted)
{
    // In 2011 the service and the key must both fit, so "Teplo" by persons and the lift by floor
    // area are not weighted. In 2010 "Teplo" by floor area needs the third value of the rules as
    // well. In 2009 the weights need the second one, and there the service name counts with its
    // capital letter.
    struct TCase {
        int Year;
        bool Urso, New2010;
        const char *Service, *Key;
        bool Weighted;
    } cases[] = {
        {2011, false, false, "Teplo na vykurovanie", "Vykurovaná plocha", true},
        {2011, false, false, "Ústredné kúrenie", "Podlahová plocha", true},
        {2011, false, false, "Teplo a TÚV", "Vykurovaný objem", true},
        {2011, false, false, "Dodávka tepla", "Vykurovaná plocha", false}, // "tepla" is not "teplo"
        {2011, false, false, "Náklady ÚK", "Vyk. plocha", true},
        {2011, false, false, "Náklady úk", "Vyk. plocha", false}, // "ÚK" as written only
        {2011, false, false, "Teplo", "Počet osôb", false},
        {2011, false, false, "Výťah", "Podlahová plocha", false},
        {2010, false, false, "Teplo", "Podlahová plocha", false},
        {2010, false, true, "Teplo", "Podlahová plocha", true},
        {2009, false, false, "Teplo", "Podlahová plocha", false},
        {2009, true, false, "Teplo", "Podlahová plocha", false},
        {2009, true, false, "Teplo na vykurovanie", "Vykurovaná plocha", true},
        {2009, false, false, "Teplo na vykurovanie", "Vykurovaná plocha", false},
        {2009, true, false, "teplo na vykurovanie", "Vykurovaná plocha", false},
    };
    for (const TCase &c : cases) {
        const THeatingRules rules{c.Year, c.Urso, c.New2010};
        EXPECT_EQ(IsWeightedHeatingKey(rules, QString::fromUtf8(c.Service), QString::fromUtf8(c.Key)), c.Weighted)
            << c.Year << " " << c.Service << " / " << c.Key;
    }
    int sum = 0;
    // The weights are percentages of the year, so they must add up to 100; otherwise an owner of
    // the whole year would not get the full area back.
    for (int month = 1; month <= 12; ++month)
        sum += HeatingMonthWeight(month);
    EXPECT_EQ(sum, 100);
    EXPECT_EQ(HeatingMonthWeight(1), 19);
    EXPECT_EQ(HeatingMonthWeight(7), 0);
}

// The units of ownerships of one flat under each kind of key, on a database
// that holds the flat's values.
class CostAllocationUnits : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the database must stay first,
    // then the entry, then the flat that takes its id.
    TTestDatabase Db{TTestDatabase::Schema::SingleEntry};
    TEntryRec Entry = AnEntry(QStringLiteral("Lipová 12"));
    TRoomRec Flat = ARoom(Entry.EntryId, QStringLiteral("12"), 3, rtFlat, D(2005, 1, 1));

    // The units of each ownership (from, to) of the flat under the key of
    // the service, in the year; the findings go to findings.
    std::vector<double> Units(const TServiceRec &service, const TMeasureTypeRec &key,
                              const std::vector<std::pair<TDateTime, TDateTime>> &ownerships, int year,
                              std::vector<TMessageRec> *findings = nullptr, int32_t coefficient = 100)
    {
        // The owners are stored before the inputs are read, and a test must store its readings
        // before it calls Units. A second call in one test would add its owners to those of the
        // first.
        for (const auto &[from, to] : ownerships)
            AnOwnerNamed(Flat.RoomId, QStringLiteral("Vlastník"), from, to);
        TAllocationInputs inputs;
        inputs.Read();
        // Given in memory after the read, replacing whatever links the inputs hold; the
        // coefficient is in percent. The values below are built only once this is set.
        inputs.ServiceRooms = {{service.ServiceId, Flat.RoomId, coefficient}};
        const TAllocationValues values(inputs);
        // The year is passed in through the rules, so this fixture opens none.
        const TCostUnits units = ComputeCostUnits(service, key, inputs, values, RulesOf(year));
        // The caller's list is replaced, not added to.
        if (findings)
            *findings = units.Findings;
        std::vector<double> out;
        // The tests match results to ownerships by position, so the units have to come in the
        // order in which the owners were added, even where their dates are not in order.
        for (const TOwnershipUnits &o : units.Ownerships)
            out.push_back(o.Units);
        return out;
    }
};

TEST_F(CostAllocationUnits, PerRoomCountsTheMonthsOfOwnership)
{
    // Sold on 15 June, bought on 16 June: January to June is 6 months, 16
    // June to 16 December 7 (a month begun counts whole).
    const TServiceRec s = Service(QStringLiteral("Výťah"), 1, 100);
    const auto units = Units(s, Type(1, QStringLiteral("Koeficient odberu"), mcFixedCriterion),
                             {{D(2005, 1, 1), D(2011, 6, 15)}, {D(2011, 6, 16), NullDate}}, 2011);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_NEAR(units[0], 6.0 / 12, 1e-12);
    // Both owners count June, so the two shares come to 13 twelfths of a flat; the units are not
    // scaled back to one.
    EXPECT_NEAR(units[1], 7.0 / 12, 1e-12);
}

TEST_F(CostAllocationUnits, TheCoefficientOfTheRoomScalesTheFixedCriteria)
{
    AnInmate(APerson(QStringLiteral("A")).PersonId, Flat.RoomId, D(2005, 1, 1));
    AnInmate(APerson(QStringLiteral("B")).PersonId, Flat.RoomId, D(2011, 7, 1));
    const TServiceRec s = Service(QStringLiteral("Odpad"), 3, 100);
    // One person for 12 months and another from July (counted on the 16th,
    // so from July): 12 + 6 person-months, at 50 %.
    const auto units = Units(s, Type(3, QStringLiteral("Počet osôb"), mcFixedCriterion), {{D(2005, 1, 1), NullDate}},
                             2011, nullptr, 50);
    // (12 + 6) × 50 / 100 = 9. Person-months are not divided by 12, unlike the months of ownership
    // under the per-room key.
    ASSERT_EQ(units.size(), 1u);
    EXPECT_DOUBLE_EQ(units[0], 9);
}

TEST_F(CostAllocationUnits, TheHeatedAreaIsSharedByTheWeightsOfTheMonths)
{
    const TMeasureTypeRec area = AParamType(QStringLiteral("Vykurovaná plocha"), QStringLiteral("m2"), 2);
    // A room parameter is stored like a meter without a number, and its values are the readings of
    // that carrier.
    const TMeasureRec carrier = AMeter(Flat.RoomId, area.MeasureTypeId, QString(), D(2005, 1, 1));
    // The value stays in force until a later one replaces it, so the 80 from 2005 still holds in
    // every month of 2011.
    AReading(carrier.MeasureId, D(2005, 1, 31), 80, rtMassReading);
    const TServiceRec s = Service(QStringLiteral("Teplo na vykurovanie"), area.MeasureTypeId, 100);
    // January 19 % of 80, July 0, the whole year 80, July to December
    // 80 × (0 + 0 + 1 + 8 + 14 + 17) / 100 = 32 and not 40.
    const auto units = Units(s, area,
                             {{D(2011, 1, 1), D(2011, 1, 31)},
                              {D(2011, 7, 1), D(2011, 7, 31)},
                              {D(2005, 1, 1), NullDate},
                              {D(2011, 7, 1), NullDate}},
                             2011);
    // The ownerships overlap on purpose: each gets its units from its own period alone, whatever
    // the others hold. By plain twelfths January would give 80 / 12, about 6.67, instead of 15.2.
    ASSERT_EQ(units.size(), 4u);
    EXPECT_NEAR(units[0], 15.2, 1e-9);
    EXPECT_NEAR(units[1], 0, 1e-9);
    EXPECT_NEAR(units[2], 80, 1e-9);
    EXPECT_NEAR(units[3], 32, 1e-9);
}

TEST_F(CostAllocationUnits, In2009TheFloorAreaOfHeatIsATwelfthAMonth)
{
    const TMeasureTypeRec area = AParamType(QStringLiteral("Podlahová plocha"), QStringLiteral("m2"), 2);
    const TMeasureRec carrier = AMeter(Flat.RoomId, area.MeasureTypeId, QString(), D(2005, 1, 1));
    AReading(carrier.MeasureId, D(2005, 1, 31), 80, rtMassReading);
    const TServiceRec s = Service(QStringLiteral("Teplo"), area.MeasureTypeId, 100);
    // The second owner starts on the first of a month, so no month counts twice and the two
    // results add up to the full 80.
    const auto units = Units(s, area, {{D(2009, 1, 1), D(2009, 1, 31)}, {D(2009, 2, 1), NullDate}}, 2009);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_NEAR(units[0], 80.0 / 12, 1e-9);
    EXPECT_NEAR(units[1], 80.0 * 11 / 12, 1e-9);
}

TEST_F(CostAllocationUnits, AParameterTotalizedByMonthsAddsItsValueEveryMonth)
{
    const TMeasureTypeRec persons = AParamType(QStringLiteral("Osoby"), QStringLiteral("os"), 0);
    // The flag goes both into the stored type and into the key handed to Units, so the two cannot
    // disagree about the way the value is totalized.
    TMeasureTypeRec monthly = persons;
    monthly.IsMonthlyTotalized = true;
    UpdateMeasureType(TCommitted(), monthly);
    const TMeasureRec carrier = AMeter(Flat.RoomId, persons.MeasureTypeId, QString(), D(2005, 1, 1));
    // 2 persons until May, 3 from the value dated 31 May (in force for June).
    AReading(carrier.MeasureId, D(2010, 12, 31), 2, rtMassReading);
    AReading(carrier.MeasureId, D(2011, 5, 31), 3, rtMassReading);
    const auto units =
        Units(Service(QStringLiteral("Odpad"), persons.MeasureTypeId, 100), monthly, {{D(2005, 1, 1), NullDate}}, 2011);
    ASSERT_EQ(units.size(), 1u);
    // The monthly values are added and not averaged: 10 + 21 = 31, where a parameter without the
    // flag would take a twelfth of each.
    EXPECT_DOUBLE_EQ(units[0], 5 * 2 + 7 * 3);
}

TEST_F(CostAllocationUnits, AMissingParameterValueIsReportedForEveryMonth)
{
    const TMeasureTypeRec area = AParamType(QStringLiteral("Plocha"), QStringLiteral("m2"), 2);
    const TMeasureRec carrier = AMeter(Flat.RoomId, area.MeasureTypeId, QString(), D(2005, 1, 1));
    AReading(carrier.MeasureId, D(2011, 10, 31), 60, rtMassReading); // in force from November
    std::vector<TMessageRec> findings;
    const auto units = Units(Service(QStringLiteral("Správa"), area.MeasureTypeId, 100), area,
                             {{D(2011, 9, 1), NullDate}}, 2011, &findings);
    ASSERT_EQ(units.size(), 1u);
    // The months without a value add nothing, and the later ones still count: November and
    // December give 5 each, 10 in all.
    EXPECT_DOUBLE_EQ(units[0], 60.0 / 12 * 2);
    // One finding for each month without a value, in the order of the months. January to August
    // are not reported because the ownership begins in September.
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].Ranking, 3);
    EXPECT_EQ(findings[0].Section, QStringLiteral("Priestory"));
    EXPECT_EQ(findings[0].Subject, QStringLiteral("Byt 12 - Plocha"));
    EXPECT_EQ(findings[0].MsgText, QStringLiteral("Chýbajúca hodnota parametra pre obdobie 09 / 2011"));
    EXPECT_EQ(findings[1].MsgText, QStringLiteral("Chýbajúca hodnota parametra pre obdobie 10 / 2011"));
}

TEST_F(CostAllocationUnits, MetersCountTheirReadingsTimesTheirCoefficients)
{
    const TMeasureTypeRec water = AMeterType(QStringLiteral("Vodomer"), QStringLiteral("m3"), 3);
    TMeasureRec meter = AMeter(Flat.RoomId, water.MeasureTypeId, QStringLiteral("A"), D(2005, 1, 1));
    // Both coefficients multiply the difference of the readings, not the readings one by one as
    // they are stored. The second meter keeps its defaults and counts its 4 as they are.
    meter.ScaleCoeff = 2;
    meter.PositionCoeff = 1.1;
    UpdateMeasure(TCommitted(), meter);
    AReading(meter.MeasureId, D(2010, 12, 31), 10, rtMassReading);
    AReading(meter.MeasureId, D(2011, 12, 31), 20, rtMassReading);
    // A second meter from 1 April: its initial reading dated 31 March.
    const TMeasureRec second = AMeter(Flat.RoomId, water.MeasureTypeId, QStringLiteral("B"), D(2011, 4, 1));
    // The opening state is dated the day before the meter begins. It takes the place of the
    // reading at the end of 2010, which this meter cannot have.
    AReading(second.MeasureId, D(2011, 3, 31), 0, rtInitial);
    AReading(second.MeasureId, D(2011, 12, 31), 4, rtMassReading);
    std::vector<TMessageRec> findings;
    // The 50 is passed to show that it has no effect: applied to the meters it would halve the
    // result from 26 to 13.
    const auto units = Units(Service(QStringLiteral("Voda"), water.MeasureTypeId, 100), water,
                             {{D(2005, 1, 1), NullDate}}, 2011, &findings, 50);
    ASSERT_EQ(units.size(), 1u);
    // (20 - 10) × 2 × 1,1 + 4; the coefficient of the room does not apply.
    EXPECT_NEAR(units[0], 26, 1e-9);
    EXPECT_TRUE(findings.empty());
}

TEST_F(CostAllocationUnits, AMissingReadingIsOneErrorPerOwnershipAndMeter)
{
    const TMeasureTypeRec water = AMeterType(QStringLiteral("Vodomer"), QStringLiteral("m3"), 3);
    const TMeasureRec cold = AMeter(Flat.RoomId, water.MeasureTypeId, QStringLiteral("A"), D(2005, 1, 1));
    const TMeasureRec hot = AMeter(Flat.RoomId, water.MeasureTypeId, QStringLiteral("B"), D(2005, 1, 1));
    for (const TMeasureRec *m : {&cold, &hot}) {
        AReading(m->MeasureId, D(2010, 12, 31), 10, rtMassReading);
        AReading(m->MeasureId, D(2011, 12, 31), 30, rtMassReading);
    }
    // No reading at the change of owner on 30 June: the first owner lacks
    // the end of each meter, the second its start.
    std::vector<TMessageRec> findings;
    const auto units = Units(Service(QStringLiteral("Voda"), water.MeasureTypeId, 100), water,
                             {{D(2005, 1, 1), D(2011, 6, 30)}, {D(2011, 7, 1), NullDate}}, 2011, &findings);
    ASSERT_EQ(units.size(), 2u);
    // Without one of its two readings a meter adds 0 to the owner's units; the 20 used over the
    // year are not split by time between the owners.
    EXPECT_DOUBLE_EQ(units[0], 0);
    EXPECT_DOUBLE_EQ(units[1], 0);
    // Two owners times two meters. The four texts are the same because an end on 30 June and a
    // start on 1 July both look for the reading at the end of June.
    ASSERT_EQ(findings.size(), 4u);
    for (const TMessageRec &f : findings) {
        EXPECT_EQ(f.Ranking, 3);
        EXPECT_EQ(f.Section, QStringLiteral("Merače / Odpočty"));
        EXPECT_EQ(f.Subject, QStringLiteral("Byt 12 - Vodomer"));
        EXPECT_EQ(f.MsgText, QStringLiteral("Chýbajúci stav merača ku koncu 06 / 2011"));
    }
}

TEST_F(CostAllocationUnits, AMeterZeroedAtTheNewYearStartsFromZero)
{
    TMeasureTypeRec heat = AMeterType(QStringLiteral("Merač tepla"), QStringLiteral("kWh"), 0);
    heat.IsZeroOnNewYear = true;
    UpdateMeasureType(TCommitted(), heat);
    const TMeasureRec meter = AMeter(Flat.RoomId, heat.MeasureTypeId, QStringLiteral("T"), D(2005, 1, 1));
    // Without the zeroing the first owner would get 150 - 900 = -750, so this reading shows
    // whether the flag is obeyed.
    AReading(meter.MeasureId, D(2010, 12, 31), 900, rtMassReading);
    // Serves twice: it closes the first ownership and opens the second.
    AReading(meter.MeasureId, D(2011, 6, 30), 150, rtOwnerChange);
    AReading(meter.MeasureId, D(2011, 12, 31), 400, rtMassReading);
    // The owner from January starts at 0, whatever 31 December says; the
    // owner from July at the reading of 30 June.
    const auto units = Units(Service(QStringLiteral("Teplo"), heat.MeasureTypeId, 100), heat,
                             {{D(2005, 1, 1), D(2011, 6, 30)}, {D(2011, 7, 1), NullDate}}, 2011);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_DOUBLE_EQ(units[0], 150);
    // 400 - 150. Only the start of the year is taken as 0, not the start of each ownership, so the
    // two owners together come to the final reading of 400.
    EXPECT_DOUBLE_EQ(units[1], 250);
}

TEST(CostAllocationFindings, WhatAZeroTotalSays)
{
    const TServiceRec s = Service(QStringLiteral("Výťah"), 1, 100);
    // With false as the last argument the finding is about the service itself, so its subject is
    // the service's name and the key is not mentioned.
    const TMessageRec none = ZeroTotalFinding(s, Type(1, QStringLiteral("Koeficient odberu"), 0), false);
    EXPECT_EQ(none.Ranking, 3);
    EXPECT_EQ(none.Section, QStringLiteral("Odberné miesta"));
    EXPECT_EQ(none.Subject, QStringLiteral("Výťah"));
    EXPECT_EQ(none.MsgText, QStringLiteral("Táto služba nemá žiadne odberné miesta."));
    // The first three keys share one category and yet name different sections, so for the fixed
    // criteria the id decides where the user is sent.
    struct TCase {
        TMeasureTypeRec Key;
        const char *Section;
    } cases[] = {
        {Type(1, QStringLiteral("Koeficient odberu"), mcFixedCriterion), "Vlastníci"},
        {Type(3, QStringLiteral("Počet osôb"), mcFixedCriterion), "Užívatelia"},
        {Type(4, QStringLiteral("Spotreba min. roka"), mcFixedCriterion), ""},
        {Type(9, QStringLiteral("Plocha"), mcRoomParameter), "Priestory"},
        {Type(10, QStringLiteral("Vodomer"), mcMeter), "Merače / Odpočty"},
    };
    for (const TCase &c : cases) {
        // With true the finding turns to the key: its name becomes the subject in place of the
        // service's, and the message is the same for every key listed here.
        const TMessageRec line = ZeroTotalFinding(s, c.Key, true);
        EXPECT_EQ(line.Ranking, 3);
        EXPECT_EQ(line.Section, QString::fromUtf8(c.Section));
        EXPECT_EQ(line.Subject, c.Key.Name);
        EXPECT_EQ(line.MsgText, QStringLiteral("Hodnota tohto parametra je na všetkých odberných miestach 0."));
    }
}
