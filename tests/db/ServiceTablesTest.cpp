/*
 * Checks the tables behind services: price lists, advance plans, consumptions, costs, statements,
 * closings and protocols. The fixture gives a test a new database with one flat and its owner, and
 * helpers that add services and price lists; the test then writes through the table functions,
 * reads back through them, and counts rows by SQL where a reader turns NULL into zero. Writes that
 * belong together share one transaction, which must be committed before the readers that take no
 * transaction are asked. The last test builds its rows in plain SQL instead, one database for each
 * constraint.
 */
#include "Refusal.h"
#include "TestDatabase.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Consumptions.h"
#include "db/tables/Costs.h"
#include "db/tables/Entries.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Messages.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Pricelists.h"
#include "db/tables/Rooms.h"
#include "db/tables/ServiceClosings.h"
#include "db/tables/Services.h"
#include "db/tables/Statements.h"
#include "tests/support/SmallHouse.h"

#include "db/SqlQuery.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {
// A house of one flat with its owner, and services to price and plan.
class ServiceTables : public ::testing::Test {
protected:
    // Stores entrance, room, person and owner in the order of their references. An insert writes
    // the new key back into its record, and the next record takes it from there.
    void SetUp() override
    {
        TTransaction tr;
        tr.StartTransaction();
        TEntryRec entry{0, QStringLiteral("Hlavná 1")};
        InsertEntry(&tr, entry);
        TRoomRec room;
        room.EntryId = entry.EntryId;
        room.RoomType = 1;
        room.Number = QStringLiteral("1");
        room.FromDate = EncodeDate(2000, 1, 1);
        InsertRoom(&tr, room);
        RoomId = room.RoomId;
        TPersonRec person;
        person.LastName = QStringLiteral("Kováč");
        InsertPerson(&tr, person);
        TOwnerRec owner;
        owner.PersonId = person.PersonId;
        owner.RoomId = room.RoomId;
        owner.FromDate = EncodeDate(2000, 1, 1);
        InsertOwner(&tr, owner);
        OwnerId = owner.OwnerId;
        // The tests work in transactions of their own, so without this commit they would not find
        // the flat and its owner.
        tr.Commit();
    }

    // Stores an allocable service of group 1 and returns it with its new key. The criterion goes
    // into AdvanceMeasTypeId, and 0 there stands for a service without advances. NullDate as the
    // end means that the service has not ended.
    TServiceRec AddService(const QString &name, int criterion, TDateTime from, TDateTime to = NullDate,
                           const QString &unit = QStringLiteral("m3"))
    {
        TServiceRec s;
        // Group 1 is not inserted by the fixture; it is one of the three groups that come with a
        // new database.
        s.ServiceGroupId = 1;
        s.Name = name;
        s.IsAllocable = true;
        s.AdvanceMeasTypeId = criterion;
        // Both allocation criteria stay unset here. A test that needs them fills them in and calls
        // UpdateService.
        s.AllocMeasureTypeId1 = NullId;
        s.Percentage1 = NullInt;
        s.AllocMeasureTypeId2 = NullId;
        s.Percentage2 = NullInt;
        s.MeasuringUnit = unit;
        s.DecimalPlaces = 3;
        s.FromDate = from;
        s.ToDate = to;
        // The first service gets 1, so Sequence follows the order of creation and 0 stays free for
        // a service that a test wants in front.
        s.Sequence = ++Sequence;
        s.InitialBalance = NullAmount;
        InsertService(TCommitted(), s);
        return s;
    }

    // Two services whose order by Sequence alone is not their order by
    // group: Late in group 1, Early in a later group with Sequence 0.
    struct TCrossedServices {
        TServiceRec Late, Early;
    };
    // earlyGroup has to be an existing group above 1, here 2 or 3, or the two orders would not
    // cross. By Sequence the result is Early (0) before Late (1); by group, and by key as well, it
    // is Late before Early.
    TCrossedServices CrossedServices(int32_t earlyGroup)
    {
        // A braced list is evaluated from left to right, so Late surely gets the lower key and
        // Sequence.
        TCrossedServices s{AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1)),
                           AddService(QStringLiteral("Teplo"), 3, EncodeDate(2010, 1, 1))};
        s.Early.ServiceGroupId = earlyGroup;
        s.Early.Sequence = 0;
        UpdateService(TCommitted(), s.Early);
        return s;
    }

    // A price list stored with a key of the database's choice.
    static TServicePricelistRec AddPricelist(TDateTime from)
    {
        // The insert replaces NullId by the stored key, which is what callers need for adding
        // prices to the returned list.
        TServicePricelistRec list{NullId, from};
        InsertServicePricelist(TCommitted(), list);
        return list;
    }

    // GoogleTest makes a new fixture object for each test, and this member is built with it,
    // before SetUp runs. So tests share no rows, and SetUp finds the schema ready.
    TTestDatabase Db{TTestDatabase::Schema::SingleEntry};
    // Keys of the fixture's flat and owner, set by SetUp.
    int32_t RoomId = 0;
    int32_t OwnerId = 0;
    // The last Sequence that AddService has given out.
    int Sequence = 0;
};
} // namespace

TEST_F(ServiceTables, TemplateRowsComeWithEveryDatabase)
{
    TServiceGroupList groups;
    GetServiceGroups(&groups);
    // Nothing has been inserted into this table, so these are the schema's own rows. Other tests
    // rely on groups 1 to 3 being there.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[1].Name, QStringLiteral("Fond opráv a údržby"));
    TServicePartList parts;
    GetServiceParts(&parts);
    ASSERT_EQ(parts.size(), 1u);
    // Part 0 belongs to no service and stays in the list, so tests that read the parts count one
    // more than they have added.
    EXPECT_EQ(parts[0].ServicePartId, 0);
    EXPECT_EQ(parts[0].ServiceId, NullId);
    EXPECT_EQ(parts[0].Name, QStringLiteral("(Nečlenené)"));
}

TEST_F(ServiceTables, ServicesKeepTheirNullMarkers)
{
    const TServiceRec s = AddService(QStringLiteral("Voda"), 1, EncodeDate(2010, 1, 1));
    EXPECT_GT(s.ServiceId, 0);
    TServiceList list;
    GetServices(&list);
    ASSERT_EQ(list.size(), 1u);
    // NULLs of a service come back as the null markers and not as zero, unlike those of prices,
    // plan lines and costs further down.
    EXPECT_EQ(list[0].Percentage1, NullInt);
    EXPECT_EQ(list[0].AllocMeasureTypeId1, NullId);
    EXPECT_EQ(list[0].InitialBalance, NullAmount);
    EXPECT_EQ(list[0].ToDate, NullDate);
    EXPECT_EQ(list[0].Name, QStringLiteral("Voda"));
}

TEST_F(ServiceTables, PricelistValidityComparesWithTheDatePlusFifteenDays)
{
    const TServicePricelistRec march = AddPricelist(EncodeDate(2010, 3, 1));
    AddPricelist(EncodeDate(2010, 4, 16));
    EXPECT_GT(march.ServicePricelistId, 0);

    struct TCase {
        TDateTime Date;
        TDateTime Expected;
    };
    // A list is taken if its date lies strictly before the asked date plus 15 days. 14.2.2010
    // gives 1.3., which equals the list's own date and finds nothing; 15.2. gives 2.3. and finds
    // the list of 1.3.
    const TCase cases[] = {
        {EncodeDate(2010, 2, 1), NullDate},  // nothing before 16.2.
        {EncodeDate(2010, 2, 14), NullDate}, // reference 1.3. itself is not taken
        {EncodeDate(2010, 2, 15), EncodeDate(2010, 3, 1)},
        {EncodeDate(2010, 4, 1), EncodeDate(2010, 3, 1)}, // reference 16.4. not taken
        {EncodeDate(2010, 4, 2), EncodeDate(2010, 4, 16)},
    };
    for (const TCase &c : cases) {
        TServicePricelistRec found;
        // A value that no stored list has, so the test notices if a search without a result leaves
        // the old key in the record.
        found.ServicePricelistId = 99;
        GetLastServicePricelist(found, c.Date);
        EXPECT_EQ(found.FromDate, c.Expected) << QDateFromDate(c.Date).toString().toStdString();
        // The key is null exactly when no date is expected, so the two cannot disagree about
        // whether a list was found.
        EXPECT_EQ(found.ServicePricelistId == NullId, c.Expected == NullDate);
    }
}

TEST_F(ServiceTables, PriceTemplatesTakeValidServicesWithTheirUnits)
{
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    QString personsUnit;
    // Takes the unit from the database's own row of type 3, so the test does not depend on its
    // wording.
    for (const auto &t : types)
        if (t.MeasureTypeId == 3)
            personsUnit = t.MeasuringUnit;
    AddService(QStringLiteral("Teplo"), 4, EncodeDate(2010, 1, 1), NullDate, QStringLiteral("GJ"));
    AddService(QStringLiteral("Výťah"), 3, EncodeDate(2010, 1, 1));
    // Ends on 16.3., the very reference date, and therefore counts as ended. The service after it
    // has criterion 0 and gets no price either.
    AddService(QStringLiteral("Končí"), 1, EncodeDate(2010, 1, 1), EncodeDate(2010, 3, 16));
    AddService(QStringLiteral("Bez záloh"), 0, EncodeDate(2010, 1, 1));
    TServicePriceList templates;
    GetServicesWithAdvanceMeasType(&templates, EncodeDate(2010, 3, 1)); // reference 16.3.
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0].MeasuringUnit, QStringLiteral("GJ"));
    EXPECT_EQ(templates[0].ServicePricelistId, NullId);
    EXPECT_EQ(templates[0].Price, NullAmount);
    // The lift was stored with "m3", yet under criterion 3 the unit of the measure type replaces
    // it; heat under criterion 4 keeps its own "GJ".
    EXPECT_EQ(templates[1].MeasuringUnit, personsUnit);
}

TEST_F(ServiceTables, LastAdvancePlanHonoursTheReferenceAndTheEuroRule)
{
    TTransaction tr;
    tr.StartTransaction();
    TAdvancePlanRec crowns{NullId, OwnerId, EncodeDate(2008, 1, 1), 1500};
    // Dated to fall exactly on 1.3.2008 plus 15 days, the edge at which a plan is not yet taken.
    TAdvancePlanRec sixteenth{NullId, OwnerId, EncodeDate(2008, 3, 16), 1600};
    InsertAdvancePlan(&tr, crowns);
    InsertAdvancePlan(&tr, sixteenth);
    tr.Commit();

    TAdvancePlanRec plan;
    // The reference is 16.3.2008 and the second plan starts that day, so the plan of January still
    // holds.
    GetLastAdvancePlan(OwnerId, false, EncodeDate(2008, 3, 1), plan);
    EXPECT_EQ(plan.AdvancePlanId, crowns.AdvancePlanId);
    // The reference 16.12.2007 lies before both plans. The record still holds the plan found
    // above, so its key must be reset.
    GetLastAdvancePlan(OwnerId, false, EncodeDate(2007, 12, 1), plan);
    EXPECT_EQ(plan.AdvancePlanId, NullId);
    // With the flag set, neither plan of 2008 is found for January 2009; the same date without it
    // gives the later one.
    GetLastAdvancePlan(OwnerId, true, EncodeDate(2009, 1, 1), plan);
    EXPECT_EQ(plan.AdvancePlanId, NullId);
    GetLastAdvancePlan(OwnerId, false, EncodeDate(2009, 1, 1), plan);
    EXPECT_EQ(plan.AdvancePlanId, sixteenth.AdvancePlanId);
    EXPECT_DOUBLE_EQ(plan.Payment, 1600);
}

TEST_F(ServiceTables, AnOwnerHasOnePlanPerMonth)
{
    TTransaction tr;
    tr.StartTransaction();
    TAdvancePlanRec a{NullId, OwnerId, EncodeDate(2010, 1, 1), 10};
    InsertAdvancePlan(&tr, a);
    TAdvancePlanRec b = a;
    // The key is cleared, so the owner and the date are what the two plans have in common.
    b.AdvancePlanId = NullId;
    try {
        InsertAdvancePlan(&tr, b);
        // FAIL ends the test function by returning and throws nothing, so the handler below sees
        // only the database's refusal.
        FAIL() << "a second plan of the month was stored";
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("UN_ADVANCEPLANS_OWNERID_FROMDATE")));
    }
    // The refusal ended the statement but not the transaction, so this is where the first plan is
    // dropped too.
    tr.Rollback();
}

TEST_F(ServiceTables, PlanLinesStoreTemplateNullsAndReadThemAsZero)
{
    const TServiceRec s = AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1));
    TTransaction tr;
    tr.StartTransaction();
    TAdvancePlanRec plan{NullId, OwnerId, EncodeDate(2010, 1, 1), NullAmount};
    InsertAdvancePlan(&tr, plan);
    // Price and EstimatedAmount keep the record's initial values, as in a line made from a
    // template.
    TServiceAdvanceRec line;
    line.AdvancePlanId = plan.AdvancePlanId;
    line.ServiceId = s.ServiceId;
    line.AdvanceMeasTypeId = 3;
    InsertServiceAdvance(&tr, line);
    tr.Commit();
    TServiceAdvanceList lines;
    GetServiceAdvances(plan.AdvancePlanId, &lines);
    ASSERT_EQ(lines.size(), 1u);
    // Read as 0.0 and not as NullAmount, so a reader of plan lines cannot tell an unset price from
    // a price of zero.
    EXPECT_EQ(lines[0].Price, 0.0);
    EXPECT_EQ(lines[0].EstimatedAmount, 0.0);

    // Templates are offered for the services the room takes part in, so without this membership
    // the list below would be empty.
    TServiceRoomRec member{s.ServiceId, RoomId, 100};
    InsertServiceRoom(TCommitted(), member);
    TServiceAdvanceList templates;
    GetRoomAdvanceServices(RoomId, &templates, EncodeDate(2010, 2, 1));
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0].AdvancePlanId, NullId);
    // No room has this key. The list still holds the template from the call before, so an empty
    // result also shows that the reader clears it.
    GetRoomAdvanceServices(RoomId + 1000, &templates, EncodeDate(2010, 2, 1));
    EXPECT_TRUE(templates.empty());
}

TEST_F(ServiceTables, AddConsumption0InsertsThenAdds)
{
    const TServiceRec s = AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1));
    TTransaction tr;
    tr.StartTransaction();
    // There is no row for this service and owner yet, so the call has to insert one; the other
    // consumptions stay unset, as Consumption1 shows.
    AddConsumption0(&tr, s.ServiceId, OwnerId, 12.5);
    tr.Commit();
    TConsumptionList list;
    GetConsumptionsOfOwner(OwnerId, &list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_DOUBLE_EQ(list[0].Consumption0, 12.5);
    EXPECT_EQ(list[0].Consumption1, NullAmount);

    TConsumptionRec row = list[0];
    row.Consumption1 = 40;
    TTransaction tr2;
    tr2.StartTransaction();
    // The old row goes first, since a second one for the same service and owner would be refused.
    // The new one keeps 12.5 and adds a value in Consumption1.
    DeleteConsumptionsOfService(&tr2, s);
    InsertConsumption(&tr2, row);
    // Resets the 12.5, so the two additions give 3 + 4.25 = 7.25; without this step the result
    // would be 19.75. Consumption1 has to stay at 40 throughout.
    ClearConsumption0(&tr2);
    AddConsumption0(&tr2, s.ServiceId, OwnerId, 3);
    AddConsumption0(&tr2, s.ServiceId, OwnerId, 4.25);
    tr2.Commit();
    GetConsumptionsOfService(s.ServiceId, &list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_DOUBLE_EQ(list[0].Consumption0, 7.25);
    EXPECT_DOUBLE_EQ(list[0].Consumption1, 40);
}

TEST_F(ServiceTables, ProtocolRankingAndClosingUpsert)
{
    // An empty protocol gives -1, so the number after it is 0, the ranking of the first line
    // below.
    EXPECT_EQ(GetMaxMessageRanking(AllocationProtocol), -1);
    const TServiceRec s = AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1));
    TTransaction tr;
    tr.StartTransaction();
    for (int ranking : {0, 1}) {
        TMessageRec m;
        m.Category = AllocationProtocol;
        m.Ranking = ranking;
        m.MsgText = QStringLiteral("Riadok");
        InsertMessage(&tr, m);
        EXPECT_GT(m.MessageId, 0);
    }
    // The two calls for one service and year must end in one row. The first sets Income and
    // Expense, the second passes NullAmount for them and so leaves 100 and 80 standing while it
    // adds Advance and Cost.
    SaveServiceClosing(&tr, s.ServiceId, 100, 80, NullAmount, NullAmount, NullAmount, NullAmount, 2010);
    SaveServiceClosing(&tr, s.ServiceId, NullAmount, NullAmount, 50, 0, NullAmount, NullAmount, 2010);
    tr.Commit();
    EXPECT_EQ(GetMaxMessageRanking(AllocationProtocol), 1);
    TMessageList messages;
    GetMessages(AllocationProtocol, &messages);
    ASSERT_EQ(messages.size(), 2u);
    // No hint was set, and the reader gives 0 for it.
    EXPECT_EQ(messages[0].HintCode, 0);

    TServiceClosingList closings;
    GetServiceClosings(&closings, 2010);
    ASSERT_EQ(closings.size(), 1u);
    EXPECT_DOUBLE_EQ(closings[0].Income, 100);
    EXPECT_DOUBLE_EQ(closings[0].Expense, 80);
    EXPECT_DOUBLE_EQ(closings[0].Advance, 50);
    EXPECT_DOUBLE_EQ(closings[0].Cost, 0);
    EXPECT_TRUE(ServiceClosingsExist(2010));
    EXPECT_FALSE(ServiceClosingsExist(2011));
}

TEST_F(ServiceTables, ReopenYearIsOneUnitOfWork)
{
    const TServiceRec s = AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1));
    TTransaction tr;
    tr.StartTransaction();
    // A closing and a line in each of two protocols: ReopenYear should remove the closing and the
    // year-closing line, and leave the allocation line alone.
    SaveServiceClosing(&tr, s.ServiceId, 1, 1, 1, 1, 1, 1, 2010);
    for (int category : {AllocationProtocol, YearClosingProtocol}) {
        TMessageRec m;
        m.Category = category;
        m.MsgText = QStringLiteral("x");
        InsertMessage(&tr, m);
    }
    tr.Commit();

    // A protocol that refuses to be deleted: the closings must stay too.
    Db.Exec(QStringLiteral("create exception EX_TEST 'refused'"));
    // The trigger makes any deletion from Messages fail, which interrupts ReopenYear in the middle
    // of its work.
    Db.Exec(QStringLiteral("create trigger BD_TEST for Messages before delete as begin exception EX_TEST; end"));
    EXPECT_THROW(ReopenYear(2010), TDbError);
    // Closings deleted in a transaction of their own would be gone by now; that they remain shows
    // both deletions share one.
    EXPECT_TRUE(ServiceClosingsExist(2010));

    // With the trigger gone the same call succeeds, so the failure above came from the trigger
    // alone.
    Db.Exec(QStringLiteral("drop trigger BD_TEST"));
    ReopenYear(2010);
    EXPECT_FALSE(ServiceClosingsExist(2010));
    EXPECT_EQ(GetMaxMessageRanking(YearClosingProtocol), -1);
    // The single allocation line has ranking 0, so 0 means that it is still there; an empty
    // protocol would give -1.
    EXPECT_EQ(GetMaxMessageRanking(AllocationProtocol), 0);
}

TEST_F(ServiceTables, DeletingAParentTakesItsLinesAlong)
{
    const TServiceRec s = AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1));
    TTransaction tr;
    tr.StartTransaction();
    TServiceRoomRec member{s.ServiceId, RoomId, 100};
    InsertServiceRoom(&tr, member);
    TServicePricelistRec pricelist{NullId, EncodeDate(2010, 1, 1)};
    InsertServicePricelist(&tr, pricelist);
    // A price has no key of its own that would be needed later, so a temporary record will do.
    InsertServicePrice(&tr, TServicePriceRec{pricelist.ServicePricelistId, s.ServiceId, 1.5, 3, QString()});
    TAdvancePlanRec plan{NullId, OwnerId, EncodeDate(2010, 1, 1), 10};
    InsertAdvancePlan(&tr, plan);
    TServiceAdvanceRec line;
    line.AdvancePlanId = plan.AdvancePlanId;
    line.ServiceId = s.ServiceId;
    line.AdvanceMeasTypeId = 3;
    InsertServiceAdvance(&tr, line);
    TCostRec cost;
    cost.ServiceId = s.ServiceId;
    cost.AllocMeasureTypeId = 3;
    InsertCost(&tr, cost);
    TAllocationRec allocation{0, cost.CostId, OwnerId, 2, 0, 10};
    InsertAllocation(&tr, allocation);
    TStatementRec statement{0, OwnerId, 0, QString()};
    InsertStatement(&tr, statement);
    InsertServiceStatement(&tr, TServiceStatementRec{statement.StatementId, s.ServiceId, 1, 1, 1});
    tr.Commit();
    // Shows that the allocation was there, so that the zero at the end of the test means
    // something.
    EXPECT_DOUBLE_EQ(GetAllocationsSum(cost.CostId), 2);

    TTransaction del;
    del.StartTransaction();
    // The price and the plan line refer to the service and would keep it, so their parents go
    // first and take them along. The service comes last.
    DeleteServicePricelist(&del, pricelist);
    DeleteAdvancePlan(&del, plan);
    DeleteAllCosts(&del);
    DeleteAllStatements(&del);
    DeleteService(&del, s); // priced and planned no more: may go, with its rooms
    del.Commit();

    TServiceRoomList rooms;
    GetServiceRooms(&rooms);
    TServicePriceList prices;
    GetServicePrices(pricelist.ServicePricelistId, &prices);
    TServiceAdvanceList lines;
    GetServiceAdvances(plan.AdvancePlanId, &lines);
    TAllocationList allocations;
    GetAllocations(&allocations);
    TServiceStatementList statementLines;
    GetServiceStatements(&statementLines);
    EXPECT_TRUE(rooms.empty());
    EXPECT_TRUE(prices.empty());
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(allocations.empty());
    EXPECT_TRUE(statementLines.empty());
    // A sum over no rows is NULL in SQL; the function turns it into 0.
    EXPECT_DOUBLE_EQ(GetAllocationsSum(cost.CostId), 0);
}

TEST_F(ServiceTables, APricedServiceCannotBeDeleted)
{
    const TServiceRec s = AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1));
    TTransaction tr;
    tr.StartTransaction();
    TServicePricelistRec pricelist{NullId, EncodeDate(2010, 1, 1)};
    InsertServicePricelist(&tr, pricelist);
    InsertServicePrice(&tr, TServicePriceRec{pricelist.ServicePricelistId, s.ServiceId, 1.5, 3, QString()});
    tr.Commit();
    TTransaction del;
    del.StartTransaction();
    // The price list is left in place, which is the difference from the test before. The expected
    // message names the rule between Services and ServicePrices.
    try {
        DeleteService(&del, s);
        FAIL() << "a priced service was deleted";
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("FK_SERVICES_SERVICEPRICES")));
    }
    del.Rollback();
}

namespace {
// Runs a counting query in a transaction of its own, so it sees committed rows only. Tests use it
// to tell a stored NULL from a zero, which several readers show alike.
int CountOf(const QString &sql)
{
    TTransaction tr;
    tr.StartTransaction();
    return SelectValue(tr, sql).toInt();
}
} // namespace

TEST_F(ServiceTables, GroupsAndServicesAreRenamedAndRebalanced)
{
    TServiceRec water = AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1));
    TServiceRec fund = AddService(QStringLiteral("Fond"), 1, EncodeDate(2010, 1, 1));
    // Group 2 with Sequence 0: ordered by Sequence alone the fund would come before the water,
    // ordered by group it comes after. The list below expects the second.
    fund.ServiceGroupId = 2;
    fund.Sequence = 0;
    fund.AllocMeasureTypeId1 = 1;
    fund.Percentage1 = 70;
    fund.AllocMeasureTypeId2 = 3;
    fund.Percentage2 = 30;
    fund.ToDate = EncodeDate(2010, 12, 31);
    UpdateService(TCommitted(), fund);
    // The balance has a function of its own; water itself still holds the old one, as the record
    // is not passed.
    UpdateServiceBalance(TCommitted(), water.ServiceId, 150.25);
    UpdateServiceGroupName(TCommitted(), 2, QStringLiteral("Fond opráv"));
    UpdateServiceGroupBalance(TCommitted(), 3, -20.5);

    TServiceList services;
    GetServices(&services);
    ASSERT_EQ(services.size(), 2u);
    EXPECT_EQ(services[0].ServiceId, water.ServiceId); // by group first
    EXPECT_DOUBLE_EQ(services[0].InitialBalance, 150.25);
    EXPECT_EQ(services[1].Percentage1, 70);
    EXPECT_EQ(services[1].AllocMeasureTypeId2, 3);
    EXPECT_EQ(services[1].Percentage2, 30);
    EXPECT_EQ(services[1].ToDate, EncodeDate(2010, 12, 31));
    TServiceGroupList groups;
    GetServiceGroups(&groups);
    EXPECT_EQ(groups[1].Name, QStringLiteral("Fond opráv"));
    EXPECT_DOUBLE_EQ(groups[2].InitialBalance, -20.5);
    // Group 1 has not been touched, so this shows that an update of one group's balance leaves the
    // others alone.
    EXPECT_DOUBLE_EQ(groups[0].InitialBalance, 0);

    // The copy has the key, the group and the name of water; the refusal must come from the rule
    // on the name.
    TServiceRec twin = water;
    EXPECT_TRUE(Refusal([&] { InsertService(TCommitted(), twin); }).contains(QStringLiteral("UN_SERVICES_NAME")));
}

TEST_F(ServiceTables, PeriodsPartsAndRoomsBelongToTheirService)
{
    const TServiceRec a = AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1));
    const TServiceRec b = AddService(QStringLiteral("Teplo"), 4, EncodeDate(2010, 1, 1));
    TTransaction tx;
    tx.StartTransaction();
    std::vector<int32_t> keys;
    // Two half years for the first service and a whole year for the second, inserted in this order
    // so that the keys can be compared afterwards.
    for (const auto &[service, from, to] :
         {std::tuple{a.ServiceId, 1, 6}, std::tuple{a.ServiceId, 7, 12}, std::tuple{b.ServiceId, 1, 12}}) {
        TAllocPeriodRec period{0, service, from, to};
        InsertAllocPeriod(&tx, period);
        keys.push_back(period.AllocPeriodId);
    }
    // Stored before partA although its service comes later, so the order by key differs from the
    // order by service that is expected below.
    TServicePartRec partB{0, b.ServiceId, QStringLiteral("Ohrev"), 2};
    TServicePartRec partA{0, a.ServiceId, QStringLiteral("Ohrev"), 1}; // the same name in another service
    InsertServicePart(&tx, partB);
    InsertServicePart(&tx, partA);
    for (const TServiceRoomRec &r :
         {TServiceRoomRec{a.ServiceId, RoomId, 100}, TServiceRoomRec{b.ServiceId, RoomId, 50}})
        InsertServiceRoom(&tx, r);
    tx.Commit();
    EXPECT_GT(keys[0], 0);
    EXPECT_GT(keys[1], keys[0]);
    EXPECT_GT(keys[2], keys[1]);
    EXPECT_GT(partA.ServicePartId, partB.ServicePartId);

    TAllocPeriodList periods;
    GetAllocPeriods(a.ServiceId, &periods);
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_EQ(periods[0].ServiceId, a.ServiceId);
    TServicePartList parts;
    GetServiceParts(&parts); // by service, then sequence; part 0 has none
    // The two parts added here and the schema's part 0.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].ServicePartId, 0);
    EXPECT_EQ(parts[1].ServicePartId, partA.ServicePartId);
    EXPECT_EQ(parts[2].ServicePartId, partB.ServicePartId);
    TServiceRoomList rooms;
    GetServiceRoomsOfService(b.ServiceId, &rooms);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].Coefficient, 50);

    TServicePartRec twin = partA;
    EXPECT_TRUE(Refusal([&] {
                    InsertServicePart(TCommitted(), twin);
                }).contains(QStringLiteral("UN_SERVICEPARTS_SERVICEID_NAME")));
    TServicePartRec renamed = partA;
    renamed.Name = QStringLiteral("Studená");
    UpdateServicePart(TCommitted(), renamed);
    // Moves the part to the other service, where partB already has the name "Ohrev". The rule
    // covers service and name together, so it applies to updates as well as inserts.
    renamed.ServiceId = b.ServiceId;
    renamed.Name = QStringLiteral("Ohrev");
    EXPECT_TRUE(Refusal([&] {
                    UpdateServicePart(TCommitted(), renamed);
                }).contains(QStringLiteral("UN_SERVICEPARTS_SERVICEID_NAME")));
    // partB goes only now, because the refusal above needs it in the table.
    DeleteServicePart(TCommitted(), partB);
    DeleteAllocPeriods(TCommitted(), a);
    DeleteServiceRooms(TCommitted(), a);
    GetServiceParts(&parts);
    ASSERT_EQ(parts.size(), 2u);
    // The refused move left nothing behind: the part still has the name from the update before it.
    EXPECT_EQ(parts[1].Name, QStringLiteral("Studená"));
    GetAllocPeriods(a.ServiceId, &periods);
    EXPECT_TRUE(periods.empty());
    // Deleting the periods of the first service must not reach those of the second.
    GetAllocPeriods(b.ServiceId, &periods);
    EXPECT_EQ(periods.size(), 1u);
    GetServiceRooms(&rooms);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].ServiceId, b.ServiceId);
}

TEST_F(ServiceTables, PricesFollowTheServicesSequenceAloneAndKeepThreeDecimals)
{
    // Early is in group 3 with Sequence 0, so the order of the prices shows whether the group
    // plays a part. It must not.
    const auto [late, early] = CrossedServices(3);
    // The later list is stored first, so the order by date differs from the order by key.
    const TServicePricelistRec april = AddPricelist(EncodeDate(2010, 4, 1));
    const TServicePricelistRec january = AddPricelist(EncodeDate(2010, 1, 1));
    TTransaction tx;
    tx.StartTransaction();
    // Both lists get the same two prices, with Late written first, against the order expected from
    // the reader.
    for (const auto &list : {april, january}) {
        InsertServicePrice(&tx, TServicePriceRec{list.ServicePricelistId, late.ServiceId, 12.345, 1, QString()});
        InsertServicePrice(
            &tx, TServicePriceRec{list.ServicePricelistId, early.ServiceId, NullAmount, 3, QStringLiteral("os.")});
    }
    tx.Commit();

    TServicePricelistList lists;
    GetServicePricelists(&lists);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].ServicePricelistId, january.ServicePricelistId);
    TServicePriceList prices;
    GetServicePrices(april.ServicePricelistId, &prices);
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0].ServiceId, early.ServiceId);
    EXPECT_EQ(prices[0].Price, 0.0); // a template's NullAmount is stored NULL
    EXPECT_EQ(prices[0].MeasuringUnit, QStringLiteral("os."));
    EXPECT_DOUBLE_EQ(prices[1].Price, 12.345);
    EXPECT_EQ(prices[1].AdvanceMeasTypeId, 1);
    // One unset price in each of the two lists. The reader gave 0.0 for it, so the NULL shows only
    // in SQL.
    EXPECT_EQ(CountOf(QStringLiteral("select count(*) from ServicePrices where Price is null")), 2);

    TServicePricelistRec moved = january;
    // Takes the date of the other list, and the date alone must be unique.
    moved.FromDate = april.FromDate;
    EXPECT_TRUE(Refusal([&] {
                    UpdateServicePricelist(TCommitted(), moved);
                }).contains(QStringLiteral("UN_SERVICEPRICELISTS_FROMDATE")));
    moved.FromDate = EncodeDate(2010, 7, 1);
    UpdateServicePricelist(TCommitted(), moved);
    // Empties the list of April but keeps the list itself, and leaves the prices of the other list
    // in place.
    DeleteServicePrices(TCommitted(), april);
    GetServicePrices(april.ServicePricelistId, &prices);
    EXPECT_TRUE(prices.empty());
    GetServicePrices(january.ServicePricelistId, &prices);
    EXPECT_EQ(prices.size(), 2u);
    GetServicePricelists(&lists);
    // Moved from January to July, the list now follows April, so the order uses the stored date
    // and not the key.
    EXPECT_EQ(lists[1].FromDate, EncodeDate(2010, 7, 1));
}

TEST_F(ServiceTables, LineTemplatesTakeTheirUnitByCriterion)
{
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    // Finds a measure type of the new database by its key. An unknown key gives an empty record,
    // which the checks on type 3 below would reveal.
    const auto typeOf = [&](int32_t id) {
        for (const auto &t : types)
            if (t.MeasureTypeId == id)
                return t;
        return TMeasureTypeRec{};
    };
    TServiceRec heat = AddService(QStringLiteral("Teplo"), 4, EncodeDate(2010, 1, 1), NullDate, QStringLiteral("GJ"));
    heat.DecimalPlaces = 3;
    UpdateService(TCommitted(), heat);
    const TServiceRec lift = AddService(QStringLiteral("Výťah"), 3, EncodeDate(2010, 1, 1));
    const TServiceRec fund = AddService(QStringLiteral("Fond"), 1, EncodeDate(2010, 1, 1));
    // Ends on the reference date itself, so it is left out just like the service without a
    // criterion after it.
    const TServiceRec ended = AddService(QStringLiteral("Končí"), 1, EncodeDate(2010, 1, 1), EncodeDate(2010, 3, 16));
    const TServiceRec none = AddService(QStringLiteral("Bez záloh"), 0, EncodeDate(2010, 1, 1));
    AddService(QStringLiteral("Nečlenská"), 3, EncodeDate(2010, 1, 1)); // the room takes no part
    // Ended and none are made members too, so their absence from the lines is due to the date and
    // the criterion, not to the membership.
    for (const TServiceRec &s : {heat, lift, fund, ended, none})
        InsertServiceRoom(TCommitted(), TServiceRoomRec{s.ServiceId, RoomId, 100});

    TServiceAdvanceList lines;
    GetRoomAdvanceServices(RoomId, &lines, EncodeDate(2010, 3, 1)); // reference 16.3.
    ASSERT_EQ(lines.size(), 3u);
    struct TExpected {
        int32_t ServiceId;
        QString Unit;
        int32_t Decimals;
    };
    // Heat, with criterion 4, keeps the unit and decimals of the service. The lift has "m3" and 3
    // of its own, but criterion 3 takes both from the measure type. The fund does the same under
    // criterion 1, whose unit is empty.
    const TExpected expected[] = {{heat.ServiceId, QStringLiteral("GJ"), 3},
                                  {lift.ServiceId, typeOf(3).MeasuringUnit, typeOf(3).DecimalPlaces},
                                  {fund.ServiceId, QString(), typeOf(1).DecimalPlaces}};
    for (size_t i = 0; i < lines.size(); ++i) {
        // Adds the index to a failure message, since the loop checks the lines with the same
        // expectations.
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].ServiceId, expected[i].ServiceId);
        EXPECT_EQ(lines[i].MeasuringUnit, expected[i].Unit);
        EXPECT_EQ(lines[i].DecimalPlaces, expected[i].Decimals);
        EXPECT_EQ(lines[i].AdvancePlanId, NullId);
        // A template carries the null markers for price and amount, while a stored line reads back
        // as 0.0. Payment starts at zero in the template already.
        EXPECT_EQ(lines[i].Price, NullAmount);
        EXPECT_EQ(lines[i].EstimatedAmount, NullAmount);
        EXPECT_EQ(lines[i].Payment, 0.0);
    }
    // Guards the lift's expectation: if type 3 had no unit, or the 3 decimals of the service, the
    // test could not tell which source was used.
    EXPECT_FALSE(typeOf(3).MeasuringUnit.isEmpty());
    EXPECT_NE(typeOf(3).DecimalPlaces, 3);

    TServicePriceList templates;
    GetServicesWithAdvanceMeasType(&templates, EncodeDate(2010, 3, 1));
    // One more than the lines of the room, because price templates do not ask for membership:
    // heat, lift, fund and the service the room takes no part in.
    ASSERT_EQ(templates.size(), 4u);
    EXPECT_EQ(templates[2].ServiceId, fund.ServiceId);
    EXPECT_TRUE(templates[2].MeasuringUnit.isEmpty()); // its type has no unit
}

TEST_F(ServiceTables, PlansOfOneMonthGoTogetherWithTheirLines)
{
    const auto [late, early] = CrossedServices(2);
    TTransaction tx;
    // Made before tx starts, so the second owner is committed by the time the plans refer to it.
    const int32_t other = AnOwner(APerson(QStringLiteral("Nováková")).PersonId, RoomId, EncodeDate(2005, 1, 1)).OwnerId;

    tx.StartTransaction();
    std::vector<TAdvancePlanRec> plans;
    // Two owners may both have a plan for March, as the rule of one plan a month applies to an
    // owner. The plan of January is stored last to set the order by date apart from the order by
    // key.
    for (const auto &[owner, from] :
         {std::pair{OwnerId, EncodeDate(2010, 3, 1)}, std::pair{other, EncodeDate(2010, 3, 1)},
          std::pair{OwnerId, EncodeDate(2010, 1, 1)}}) {
        TAdvancePlanRec plan{NullId, owner, from, 25};
        InsertAdvancePlan(&tx, plan);
        for (const TServiceRec &s : {late, early}) {
            TServiceAdvanceRec line;
            line.AdvancePlanId = plan.AdvancePlanId;
            line.ServiceId = s.ServiceId;
            line.AdvanceMeasTypeId = 3;
            line.Payment = 12.5;
            InsertServiceAdvance(&tx, line);
        }
        plans.push_back(plan);
    }
    tx.Commit();
    // Three plans with two lines each make six; the reader would show these NULLs as zeros.
    EXPECT_EQ(CountOf(QStringLiteral("select count(*) from ServiceAdvances where Price is null and "
                                     "EstimatedAmount is null")),
              6);

    TAdvancePlanList all;
    GetAdvancePlans(&all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].AdvancePlanId, plans[2].AdvancePlanId); // by FromDate
    TServiceAdvanceList lines;
    GetServiceAdvances(plans[2].AdvancePlanId, &lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].ServiceId, early.ServiceId); // by the services' Sequence alone
    EXPECT_DOUBLE_EQ(lines[0].Payment, 12.5);

    TAdvancePlanRec changed = plans[2];
    changed.Payment = NullAmount;
    changed.FromDate = EncodeDate(2010, 2, 1);
    UpdateAdvancePlan(TCommitted(), changed);
    // Removes the two lines of this plan but not the plan, which is found again at the end.
    DeleteServiceAdvances(TCommitted(), changed);
    GetServiceAdvances(changed.AdvancePlanId, &lines);
    EXPECT_TRUE(lines.empty());
    // Takes the March plans of both owners. The changed plan survives because it now starts in
    // February.
    DeleteAdvancePlansOfDate(TCommitted(), EncodeDate(2010, 3, 1));
    GetAdvancePlans(&all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].FromDate, EncodeDate(2010, 2, 1));
    // The payment of a plan keeps its null marker, whereas an unset price of a plan line reads as
    // zero.
    EXPECT_EQ(all[0].Payment, NullAmount);
    // Of the six lines, two went by DeleteServiceAdvances and four with the plans of March.
    EXPECT_EQ(CountOf(QStringLiteral("select count(*) from ServiceAdvances")), 0);
}

TEST_F(ServiceTables, MaturityRulesOnePerMonth)
{
    TTransaction tx;
    tx.StartTransaction();
    // The later rule is stored first, so the reader must sort by date to return the other one in
    // front.
    TAdvPlanMaturityRec later{NullId, EncodeDate(2010, 7, 1), 15, false};
    TAdvPlanMaturityRec first{NullId, EncodeDate(2010, 1, 1), 20, true};
    InsertAdvPlanMaturity(&tx, later);
    InsertAdvPlanMaturity(&tx, first);
    tx.Commit();
    EXPECT_GT(later.AdvPlanMaturityId, 0);
    EXPECT_GT(first.AdvPlanMaturityId, later.AdvPlanMaturityId);

    TAdvPlanMaturityList rules;
    GetAdvPlanMaturities(&rules);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[0].AdvPlanMaturityId, first.AdvPlanMaturityId);
    EXPECT_TRUE(rules[0].InMonth);
    EXPECT_EQ(rules[0].MaturityDay, 20);
    EXPECT_FALSE(rules[1].InMonth);

    // Differs from the first rule in its day and has no key, so the date alone causes the refusal.
    TAdvPlanMaturityRec twin{NullId, first.FromDate, 10, true};
    EXPECT_TRUE(Refusal([&] {
                    InsertAdvPlanMaturity(TCommitted(), twin);
                }).contains(QStringLiteral("UN_ADVPLANMATURITIES_FROMDATE")));
    // The record got its key from the insert, and the update finds the row by it.
    later.InMonth = true;
    later.MaturityDay = 10;
    UpdateAdvPlanMaturity(TCommitted(), later);
    DeleteAdvPlanMaturity(TCommitted(), first);
    GetAdvPlanMaturities(&rules);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_TRUE(rules[0].InMonth);
    EXPECT_EQ(rules[0].MaturityDay, 10);
}

TEST_F(ServiceTables, CostsReadInTheRunsTransactionWithTheirTotalsAtZero)
{
    const TServiceRec s = AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1));
    TTransaction tx;
    tx.StartTransaction();
    TCostRec cost;
    cost.ServiceId = s.ServiceId;
    cost.AllocMeasureTypeId = 3;
    cost.Percentage = 100;
    cost.AllocationUnit = QStringLiteral("osoby");
    cost.ConsumptionUnit = QStringLiteral("m3");
    cost.AllocDecPlaces = 2;
    cost.ConsumDecPlaces = 3;
    cost.Consumption = 120.125;
    cost.Cost = 480.5;
    // The three sums are given a value on purpose: they are no columns of Costs, and the reader
    // must return them as zero.
    cost.SumAmount = cost.SumConsumption = cost.SumCost = 7;
    InsertCost(&tx, cost);
    TAllocationRec share{0, cost.CostId, OwnerId, 2.5, 60.0625, 240.25};
    InsertAllocation(&tx, share);
    TCostList costs;
    GetCostsTx(&tx, &costs); // sees the run's own rows before the commit
    ASSERT_EQ(costs.size(), 1u);
    TAllocationList allocations;
    // Like GetCostsTx this reads within the caller's transaction; a reader with a transaction of
    // its own would not see the share yet.
    GetAllocationsTx(&tx, &allocations);
    ASSERT_EQ(allocations.size(), 1u);
    EXPECT_EQ(allocations[0].AllocationId, share.AllocationId);
    UpdateCostAllocationUnit(&tx, cost.CostId, QStringLiteral("m2"));
    // None of the calls above may commit or end the transaction, or a run could no longer be
    // undone as a whole.
    EXPECT_TRUE(tx.InTransaction());
    tx.Commit();

    GetCosts(&costs);
    ASSERT_EQ(costs.size(), 1u);
    const TCostRec &read = costs[0];
    EXPECT_EQ(read.CostId, cost.CostId);
    EXPECT_EQ(read.AllocationUnit, QStringLiteral("m2"));
    EXPECT_EQ(read.ConsumptionUnit, QStringLiteral("m3"));
    EXPECT_EQ(read.ConsumDecPlaces, 3);
    EXPECT_DOUBLE_EQ(read.Consumption, 120.125);
    EXPECT_DOUBLE_EQ(read.Cost, 480.5);
    EXPECT_EQ(read.SumAmount, 0.0);
    EXPECT_EQ(read.SumConsumption, 0.0);
    EXPECT_EQ(read.SumCost, 0.0);
    GetAllocations(&allocations);
    ASSERT_EQ(allocations.size(), 1u);
    EXPECT_DOUBLE_EQ(allocations[0].Consumption, 60.0625);
    EXPECT_DOUBLE_EQ(allocations[0].Cost, 240.25);
    // The total is worked out from the allocations when asked for; the sums in the cost record
    // stay at zero.
    EXPECT_DOUBLE_EQ(GetAllocationsSum(cost.CostId), 2.5);

    TCostRec keyless; // every value of a cost row reads plain: no key is 0
    keyless.ServiceId = s.ServiceId;
    keyless.AllocMeasureTypeId = NullId;
    keyless.Percentage = NullInt;
    keyless.Cost = NullAmount;
    InsertCost(TCommitted(), keyless);
    // Confirms that the markers were stored as NULL, which the zeros read below cannot show.
    EXPECT_EQ(CountOf(QStringLiteral("select count(*) from Costs where AllocMeasureTypeId is null and Percentage is "
                                     "null and Cost is null")),
              1);
    GetCosts(&costs);
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[1].AllocMeasureTypeId, 0);
    EXPECT_EQ(costs[1].Percentage, 0);
    EXPECT_EQ(costs[1].Cost, 0.0);
    EXPECT_TRUE(costs[1].AllocationUnit.isEmpty());
}

TEST_F(ServiceTables, ANewConsumptionRowHoldsOnlyTheAgendaYear)
{
    const TServiceRec s = AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1));
    // Zero is an amount and is stored as 0, not as NULL. The other three consumptions stay NULL
    // because nothing is known about them.
    AddConsumption0(TCommitted(), s.ServiceId, OwnerId, 0);
    EXPECT_EQ(CountOf(QStringLiteral("select count(*) from Consumptions where Consumption0 = 0 and Consumption1 is "
                                     "null and Consumption2 is null and Consumption3 is null")),
              1);
    // The same service and owner as the row above. Any refusal will do here, as no rule name is
    // compared.
    TConsumptionRec twin{s.ServiceId, OwnerId, 1, 2, 3, 4};
    EXPECT_FALSE(Refusal([&] { InsertConsumption(TCommitted(), twin); }).isEmpty());
}

TEST_F(ServiceTables, StatementsComeInTheOrderOfTheOwnersRooms)
{
    const auto [late, early] = CrossedServices(2);
    TTransaction tx;
    // The fixture's flat 1 is in "Hlavná 1"; "Alejová 2" sorts before it by
    // name though it was made later; flat 10 sorts before flat 2 as a text.
    const TEntryRec alej = AnEntry(QStringLiteral("Alejová 2"));
    const int32_t person = APerson(QStringLiteral("Nový")).PersonId;
    const int32_t flat2 = ARoom(alej.EntryId, QStringLiteral("2")).RoomId;
    const int32_t flat10 = ARoom(alej.EntryId, QStringLiteral("10")).RoomId;
    const int32_t upstairs = ARoom(alej.EntryId, QStringLiteral("1"), 3).RoomId;
    // Stored before the former owner of the same flat, though that ownership began earlier.
    const int32_t current = AnOwner(person, flat2, EncodeDate(2010, 7, 1)).OwnerId;
    const int32_t former = AnOwner(person, flat2, EncodeDate(2009, 1, 1), EncodeDate(2010, 6, 30)).OwnerId;
    // Pairs of owner and period, in an order unlike the one expected from the reader. Building the
    // list also stores three owners, so it comes before tx is started.
    const std::vector<std::pair<int32_t, QString>> made{
        {OwnerId, QString()},
        {AnOwner(person, upstairs, EncodeDate(2010, 1, 1)).OwnerId, QStringLiteral("01-12")},
        {current, QStringLiteral("07-12")},
        {former, QStringLiteral("01-06")},
        {AnOwner(person, flat10, EncodeDate(2010, 1, 1)).OwnerId, QString()}};
    tx.StartTransaction();
    std::vector<TStatementRec> statements;
    for (const auto &[owner, period] : made) {
        TStatementRec st{0, owner, 0, period};
        InsertStatement(&tx, st);
        statements.push_back(st);
        InsertServiceStatement(&tx, TServiceStatementRec{st.StatementId, late.ServiceId, 10, 2, 12});
        InsertServiceStatement(&tx, TServiceStatementRec{st.StatementId, early.ServiceId, 20, 1.5, 15});
    }
    tx.Commit();
    // The two empty periods, of the fixture's owner and of the owner of flat 10, are stored as
    // NULL.
    EXPECT_EQ(CountOf(QStringLiteral("select count(*) from Statements where FromToPeriod is null")), 2);

    TStatementList read;
    GetStatements(&read);
    // The expected order goes by entrance name, floor, number as text, then end of ownership.
    // "Alejová 2" comes first with flat 10, flat 2 with its current and its former owner, then the
    // flat on floor 3; the fixture's owner in "Hlavná 1" is last.
    std::vector<int32_t> owners;
    for (const auto &st : read)
        owners.push_back(st.OwnerId);
    // The open ownership (no end date) comes first: the engine sorts NULL first.
    EXPECT_EQ(owners, (std::vector<int32_t>{made[4].first, current, former, made[1].first, OwnerId}));
    EXPECT_EQ(read[2].FromToPeriod, QStringLiteral("01-06"));
    EXPECT_TRUE(read[0].FromToPeriod.isEmpty());

    TServiceStatementList lines;
    GetServiceStatementsOfStatement(statements[0].StatementId, &lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].ServiceId, early.ServiceId); // by the services' Sequence alone
    EXPECT_DOUBLE_EQ(lines[0].Consumption, 1.5);
    EXPECT_DOUBLE_EQ(lines[1].Cost, 12);

    // The statement of the fixture's owner, which the order above puts last; that is why it is
    // looked for at the back.
    TStatementRec settled = statements[0];
    settled.Difference = -12.35;
    settled.FromToPeriod = QStringLiteral("03-12");
    UpdateStatement(TCommitted(), settled);
    DeleteStatement(TCommitted(), statements[1]);
    GetStatements(&read);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_DOUBLE_EQ(read.back().Difference, -12.35);
    EXPECT_EQ(read.back().FromToPeriod, QStringLiteral("03-12"));
    GetServiceStatements(&lines);
    // Five statements with two lines each make ten, less the two of the deleted one.
    EXPECT_EQ(lines.size(), 8u); // the deleted statement's lines went with it
}

TEST_F(ServiceTables, ClosingUpsertSkipsOnlyTheNullMarker)
{
    const TServiceRec s = AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1));
    const TServiceRec other = AddService(QStringLiteral("Teplo"), 3, EncodeDate(2010, 1, 1));
    // Short for the marker that tells SaveServiceClosing to leave a column as it is.
    const double N = NullAmount;
    TTransaction tx;
    tx.StartTransaction();
    // With nothing but markers the call still inserts the row, and its six amounts are NULL.
    SaveServiceClosing(&tx, s.ServiceId, N, N, N, N, N, N, 2010);
    tx.Commit();
    EXPECT_EQ(CountOf(QStringLiteral("select count(*) from ServiceClosings where ClosingYear = 2010 and Income is null "
                                     "and Expense is null and Advance is null and Cost is null and FocCost is null "
                                     "and CostDifference is null")),
              1);

    tx.StartTransaction();
    // Zero and a large negative amount are real values and must be written; a test for "not zero"
    // or "not negative" in place of the marker would lose them.
    SaveServiceClosing(&tx, s.ServiceId, 0, -9999999.98, N, N, 5, N, 2010);
    SaveServiceClosing(&tx, s.ServiceId, N, N, N, N, N, N, 2010); // rewrites only ServiceId
    SaveServiceClosing(&tx, s.ServiceId, 1, 2, 3, 4, 5, 6, 2011); // another year: a row of its own
    // Another service in the same year gets its own row, so a closing is found by service and year
    // together.
    SaveServiceClosing(&tx, other.ServiceId, N, N, N, N, N, 7, 2010);
    tx.Commit();
    TServiceClosingList closings;
    GetServiceClosings(&closings, 2010);
    ASSERT_EQ(closings.size(), 2u);
    EXPECT_EQ(closings[0].ServiceId, s.ServiceId);
    EXPECT_EQ(closings[0].Income, 0.0);
    EXPECT_DOUBLE_EQ(closings[0].Expense, -9999999.98);
    EXPECT_EQ(closings[0].Advance, 0.0);
    EXPECT_DOUBLE_EQ(closings[0].FocCost, 5);
    EXPECT_EQ(closings[0].ClosingYear, 2010);
    // Not among the amounts that SaveServiceClosing takes; the reader leaves it at zero.
    EXPECT_EQ(closings[0].FinalBalance, 0.0);
    EXPECT_DOUBLE_EQ(closings[1].CostDifference, 7);
    // Income and Advance both read as 0.0 above, but only Income was saved. SQL shows the
    // difference between the stored 0 and the NULL.
    EXPECT_EQ(CountOf(QStringLiteral("select count(*) from ServiceClosings where ClosingYear = 2010 and Income = 0 "
                                     "and Advance is null")),
              1);

    DeleteServiceClosings(TCommitted(), 2010);
    EXPECT_FALSE(ServiceClosingsExist(2010));
    // The closing of 2011 must outlive the deletion of 2010.
    GetServiceClosings(&closings, 2011);
    ASSERT_EQ(closings.size(), 1u);
    EXPECT_DOUBLE_EQ(closings[0].CostDifference, 6);
}

TEST_F(ServiceTables, ProtocolsAreKeptApartByCategory)
{
    TTransaction tx;
    tx.StartTransaction();
    // Two lines with a gap in their rankings and one line of the other protocol. The highest
    // ranking is asked for, so 0 and 3 give 3 and not the count of 2.
    for (const auto &[category, ranking] :
         {std::pair{AllocationProtocol, 0}, std::pair{AllocationProtocol, 3}, std::pair{YearClosingProtocol, 2}}) {
        TMessageRec m;
        m.Category = category;
        m.Ranking = ranking;
        m.Section = QStringLiteral("Odberné miesta");
        m.Subject = QStringLiteral("Voda");
        m.MsgText = QStringLiteral("Riadok %1").arg(ranking);
        m.Difference = QStringLiteral("1,50");
        // One line gets a hint; the other two pass the null marker, which makes the two NULLs
        // counted below.
        m.HintCode = ranking == 3 ? 12 : NullInt;
        InsertMessage(&tx, m);
    }
    tx.Commit();
    EXPECT_EQ(CountOf(QStringLiteral("select count(*) from Messages where HintCode is null")), 2);
    TMessageList lines;
    GetMessages(AllocationProtocol, &lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LT(lines[0].MessageId, lines[1].MessageId);
    EXPECT_EQ(lines[1].HintCode, 12);
    EXPECT_EQ(lines[1].Section, QStringLiteral("Odberné miesta"));
    EXPECT_EQ(lines[1].Difference, QStringLiteral("1,50"));
    EXPECT_EQ(GetMaxMessageRanking(AllocationProtocol), 3);
    EXPECT_EQ(GetMaxMessageRanking(YearClosingProtocol), 2);

    // The record lacks a text. Elsewhere a message with just a category and a text is accepted, so
    // the missing text is what gets this one refused.
    TMessageRec empty;
    empty.Category = AllocationProtocol;
    EXPECT_FALSE(Refusal([&] { InsertMessage(TCommitted(), empty); }).isEmpty());

    ReopenYear(2010); // no closings: the year-closing protocol goes all the same
    EXPECT_EQ(GetMaxMessageRanking(YearClosingProtocol), -1);
    EXPECT_EQ(GetMaxMessageRanking(AllocationProtocol), 3);
    // Works by category and regardless of any year; after it the protocol reports -1 again.
    DeleteMessages(TCommitted(), AllocationProtocol);
    EXPECT_EQ(GetMaxMessageRanking(AllocationProtocol), -1);
}

// A service, or a part of it, that plans, invoices or the books still refer
// to stays, and so does everything that would go with it.
TEST(ServiceTablesDelete, ReferencedServicesAndPartsStay)
{
    // The first arg fills in the table and the second the part, because QString::arg replaces the
    // lowest-numbered marker that is left. One text thus serves both BookEntries and DBookEntries.
    const QString bookEntry = QStringLiteral(
        "insert into %1 (BookEntryId, IsIncome, SequenceNr, EntryDate, PurposeId, ServicePartId, Payment, IsLocked, "
        "IsMarked) values (1, 1, 1, '1.2.2011', 1, %2, 10, 0, 0)");
    const QString receivable = QStringLiteral(
        "insert into Receivables (ReceivableId, OwnerId, InvoiceNr, VoucherNr, IssueDate, MaturityDate, FromPeriod, "
        "Payment, Description, IsStatement, IsPenalizable, IsPenaltyStop) "
        "values (1, 1, '110001', 110001, '1.2.2011', '15.2.2011', '1.2.2011', 10, 'Faktúra', 0, 0, 0)");
    // One way of referring to service 1 or to its part 1, and the rule expected to protect it.
    struct TCase {
        TTestDatabase::Schema Schema;
        // Run in this order: the first statement makes the parent row to which the next one
        // refers.
        QStringList References;
        const char *Constraint;
        // True if the reference points at the part and not at the service. Then the part cannot be
        // deleted by itself either.
        bool PartReferenced;
    };
    const auto S = TTestDatabase::Schema::SingleEntry;
    // The entry in the ServicePayments case names part 0, the schema's own, so that part 1 stays
    // free and the service alone is referred to. The last two cases name part 1.
    const TCase cases[] = {
        {S,
         {QStringLiteral("insert into AdvancePlans (AdvancePlanId, OwnerId, FromDate) values (1, 1, '1.1.2011')"),
          QStringLiteral("insert into ServiceAdvances (AdvancePlanId, ServiceId, AdvanceMeasTypeId) values (1, 1, 1)")},
         "FK_SERVICES_SERVICEADVANCES",
         false},
        {S,
         {QStringLiteral("insert into Liabilities (LiabilityId, ServiceId) values (1, 1)")},
         "FK_SERVICES_LIABILITIES",
         false},
        {S,
         {receivable,
          QStringLiteral("insert into ReceivablePayments (ReceivableId, ServiceId, Payment) values (1, 1, 10)")},
         "FK_SERVICES_RECEIVABLEPAYMENTS",
         false},
        {S,
         {bookEntry.arg(QStringLiteral("BookEntries")).arg(0),
          QStringLiteral("insert into ServicePayments (BookEntryId, ServiceId, Payment) values (1, 1, 10)")},
         "FK_SERVICES_SERVICEPAYMENTS",
         false},
        {S, {bookEntry.arg(QStringLiteral("BookEntries")).arg(1)}, "FK_SERVICEPARTS_BOOKENTRIES", true},
        {TTestDatabase::Schema::DoubleEntry,
         {bookEntry.arg(QStringLiteral("DBookEntries")).arg(1)},
         "FK_SERVICEPARTS_DBOOKENTRIES",
         true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Constraint);
        // A database for each case, so that no reference of an earlier case can cause the refusal.
        TTestDatabase db(c.Schema);
        // Rows with fixed keys and little more than the needed columns, so the references can name
        // service 1, part 1 and owner 1 directly.
        db.Exec({QStringLiteral("insert into Rooms (RoomId, RoomType) values (1, 1)"),
                 QStringLiteral("insert into Owners (OwnerId, RoomId) values (1, 1)"),
                 QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, "
                                "Sequence) values (1, 1, 'Voda', 1, '1.1.2011', 1)"),
                 QStringLiteral("insert into ServiceParts (ServicePartId, ServiceId, Name, Sequence) "
                                "values (1, 1, 'Ohrev', 1)"),
                 QStringLiteral("insert into AllocPeriods (ServiceId, FromMonth, ToMonth) values (1, 1, 12)")});
        for (const QString &sql : c.References)
            db.Exec(sql);

        // The key is all that is filled in, so the deletion has to find the service by it.
        TServiceRec service;
        service.ServiceId = 1;
        TServicePartRec part{1, 1, QStringLiteral("Ohrev"), 1};
        const QString constraint = QString::fromLatin1(c.Constraint);
        // Refused in the part cases too: deleting the service would take its parts along, and the
        // book entry holds on to one of them.
        EXPECT_TRUE(Refusal([&] { DeleteService(TCommitted(), service); }).contains(constraint));
        // Compared with the flag, so the part must be refused where it is in use and must go where
        // it is not.
        EXPECT_EQ(Refusal([&] { DeleteServicePart(TCommitted(), part); }).contains(constraint), c.PartReferenced);
        TServiceList services;
        GetServices(&services);
        EXPECT_EQ(services.size(), 1u);
        TAllocPeriodList periods;
        GetAllocPeriods(1, &periods);
        // The allocation period would have gone with the service; that it is still there shows the
        // refused deletion was undone as a whole.
        EXPECT_EQ(periods.size(), 1u);
        TServicePartList parts;
        GetServiceParts(&parts);
        EXPECT_EQ(parts.size(), c.PartReferenced ? 2u : 1u); // an unused part may go by itself
    }
}
