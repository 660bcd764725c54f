#include "TestDatabase.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/Consumptions.h"
#include "db/tables/Costs.h"
#include "db/tables/Entries.h"
#include "db/tables/Messages.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "db/tables/Pricelists.h"
#include "db/tables/Rooms.h"
#include "db/tables/ServiceClosings.h"
#include "db/tables/Services.h"
#include "db/tables/Statements.h"

#include <gtest/gtest.h>

namespace {
// A house of one flat with its owner, and services to price and plan.
class ServiceTables : public ::testing::Test {
protected:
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
        tr.Commit();
    }

    TServiceRec AddService(const QString &name, int criterion, TDateTime from, TDateTime to = NullDate,
                           const QString &unit = QStringLiteral("m3"))
    {
        TServiceRec s;
        s.ServiceGroupId = 1;
        s.Name = name;
        s.IsAllocable = true;
        s.AdvanceMeasTypeId = criterion;
        s.AllocMeasureTypeId1 = NullId;
        s.Percentage1 = NullInt;
        s.AllocMeasureTypeId2 = NullId;
        s.Percentage2 = NullInt;
        s.MeasuringUnit = unit;
        s.DecimalPlaces = 3;
        s.FromDate = from;
        s.ToDate = to;
        s.Sequence = ++Sequence;
        s.InitialBalance = NullAmount;
        TTransaction tr;
        InsertService(&tr, s);
        return s;
    }

    TTestDatabase Db{TTestDatabase::Schema::SingleEntry};
    int32_t RoomId = 0;
    int32_t OwnerId = 0;
    int Sequence = 0;
};
} // namespace

TEST_F(ServiceTables, TemplateRowsComeWithEveryDatabase)
{
    TServiceGroupList groups;
    GetServiceGroups(&groups);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[1].Name, QStringLiteral("Fond opráv a údržby"));
    TServicePartList parts;
    GetServiceParts(&parts);
    ASSERT_EQ(parts.size(), 1u);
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
    EXPECT_EQ(list[0].Percentage1, NullInt);
    EXPECT_EQ(list[0].AllocMeasureTypeId1, NullId);
    EXPECT_EQ(list[0].InitialBalance, NullAmount);
    EXPECT_EQ(list[0].ToDate, NullDate);
    EXPECT_EQ(list[0].Name, QStringLiteral("Voda"));
}

TEST_F(ServiceTables, PricelistValidityComparesWithTheDatePlusFifteenDays)
{
    TTransaction tr;
    tr.StartTransaction();
    TServicePricelistRec march{NullId, EncodeDate(2010, 3, 1)};
    TServicePricelistRec mid{NullId, EncodeDate(2010, 4, 16)};
    InsertServicePricelist(&tr, march);
    InsertServicePricelist(&tr, mid);
    tr.Commit();
    EXPECT_GT(march.ServicePricelistId, 0);

    struct TCase {
        TDateTime Date;
        TDateTime Expected;
    };
    const TCase cases[] = {
        {EncodeDate(2010, 2, 1), NullDate},              // nothing before 16.2.
        {EncodeDate(2010, 2, 14), NullDate},             // reference 1.3. itself is not taken
        {EncodeDate(2010, 2, 15), EncodeDate(2010, 3, 1)},
        {EncodeDate(2010, 4, 1), EncodeDate(2010, 3, 1)}, // reference 16.4. not taken
        {EncodeDate(2010, 4, 2), EncodeDate(2010, 4, 16)},
    };
    for (const TCase &c : cases) {
        TServicePricelistRec found;
        found.ServicePricelistId = 99;
        GetLastServicePricelist(found, c.Date);
        EXPECT_EQ(found.FromDate, c.Expected) << QDateFromDate(c.Date).toString().toStdString();
        EXPECT_EQ(found.ServicePricelistId == NullId, c.Expected == NullDate);
    }
}

TEST_F(ServiceTables, PriceTemplatesTakeValidServicesWithTheirUnits)
{
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    QString personsUnit;
    for (const auto &t : types)
        if (t.MeasureTypeId == 3)
            personsUnit = t.MeasuringUnit;
    AddService(QStringLiteral("Teplo"), 4, EncodeDate(2010, 1, 1), NullDate, QStringLiteral("GJ"));
    AddService(QStringLiteral("Výťah"), 3, EncodeDate(2010, 1, 1));
    AddService(QStringLiteral("Končí"), 1, EncodeDate(2010, 1, 1), EncodeDate(2010, 3, 16));
    AddService(QStringLiteral("Bez záloh"), 0, EncodeDate(2010, 1, 1));
    TServicePriceList templates;
    GetServicesWithAdvanceMeasType(&templates, EncodeDate(2010, 3, 1)); // reference 16.3.
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates[0].MeasuringUnit, QStringLiteral("GJ"));
    EXPECT_EQ(templates[0].ServicePricelistId, NullId);
    EXPECT_EQ(templates[0].Price, NullAmount);
    EXPECT_EQ(templates[1].MeasuringUnit, personsUnit);
}

TEST_F(ServiceTables, LastAdvancePlanHonoursTheReferenceAndTheEuroRule)
{
    TTransaction tr;
    tr.StartTransaction();
    TAdvancePlanRec crowns{NullId, OwnerId, EncodeDate(2008, 1, 1), 1500};
    TAdvancePlanRec sixteenth{NullId, OwnerId, EncodeDate(2008, 3, 16), 1600};
    InsertAdvancePlan(&tr, crowns);
    InsertAdvancePlan(&tr, sixteenth);
    tr.Commit();

    TAdvancePlanRec plan;
    GetLastAdvancePlan(OwnerId, false, EncodeDate(2008, 3, 1), plan);
    EXPECT_EQ(plan.AdvancePlanId, crowns.AdvancePlanId);
    GetLastAdvancePlan(OwnerId, false, EncodeDate(2007, 12, 1), plan);
    EXPECT_EQ(plan.AdvancePlanId, NullId);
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
    b.AdvancePlanId = NullId;
    try {
        InsertAdvancePlan(&tr, b);
        FAIL() << "a second plan of the month was stored";
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("UN_ADVANCEPLANS_OWNERID_FROMDATE")));
    }
    tr.Rollback();
}

TEST_F(ServiceTables, PlanLinesStoreTemplateNullsAndReadThemAsZero)
{
    const TServiceRec s = AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1));
    TTransaction tr;
    tr.StartTransaction();
    TAdvancePlanRec plan{NullId, OwnerId, EncodeDate(2010, 1, 1), NullAmount};
    InsertAdvancePlan(&tr, plan);
    TServiceAdvanceRec line;
    line.AdvancePlanId = plan.AdvancePlanId;
    line.ServiceId = s.ServiceId;
    line.AdvanceMeasTypeId = 3;
    InsertServiceAdvance(&tr, line);
    tr.Commit();
    TServiceAdvanceList lines;
    GetServiceAdvances(plan.AdvancePlanId, &lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Price, 0.0);
    EXPECT_EQ(lines[0].EstimatedAmount, 0.0);

    TServiceRoomRec member{s.ServiceId, RoomId, 100};
    TTransaction tr2;
    InsertServiceRoom(&tr2, member);
    TServiceAdvanceList templates;
    GetRoomAdvanceServices(RoomId, &templates, EncodeDate(2010, 2, 1));
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0].AdvancePlanId, NullId);
    GetRoomAdvanceServices(RoomId + 1000, &templates, EncodeDate(2010, 2, 1));
    EXPECT_TRUE(templates.empty());
}

TEST_F(ServiceTables, AddConsumption0InsertsThenAdds)
{
    const TServiceRec s = AddService(QStringLiteral("Voda"), 3, EncodeDate(2010, 1, 1));
    TTransaction tr;
    tr.StartTransaction();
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
    DeleteConsumptionsOfService(&tr2, s);
    InsertConsumption(&tr2, row);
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
    SaveServiceClosing(&tr, s.ServiceId, 100, 80, NullAmount, NullAmount, NullAmount, NullAmount, 2010);
    SaveServiceClosing(&tr, s.ServiceId, NullAmount, NullAmount, 50, 0, NullAmount, NullAmount, 2010);
    tr.Commit();
    EXPECT_EQ(GetMaxMessageRanking(AllocationProtocol), 1);
    TMessageList messages;
    GetMessages(AllocationProtocol, &messages);
    ASSERT_EQ(messages.size(), 2u);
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
    Db.Exec(QStringLiteral("create trigger BD_TEST for Messages before delete as begin exception EX_TEST; end"));
    EXPECT_THROW(ReopenYear(2010), TDbError);
    EXPECT_TRUE(ServiceClosingsExist(2010));

    Db.Exec(QStringLiteral("drop trigger BD_TEST"));
    ReopenYear(2010);
    EXPECT_FALSE(ServiceClosingsExist(2010));
    EXPECT_EQ(GetMaxMessageRanking(YearClosingProtocol), -1);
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
    EXPECT_DOUBLE_EQ(GetAllocationsSum(cost.CostId), 2);

    TTransaction del;
    del.StartTransaction();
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
    try {
        DeleteService(&del, s);
        FAIL() << "a priced service was deleted";
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("FK_SERVICES_SERVICEPRICES")));
    }
    del.Rollback();
}
