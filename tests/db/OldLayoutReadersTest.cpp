// The readers of the layouts that steps 14 and 16 migrate: their orders, the
// columns an old table lacks, and the searches over their lists.

#include "db/upgrade/OldLayoutReaders.h"
#include "TestDatabase.h"
#include "db/Transaction.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {
// The tables in the layout of step 13, with the rows in an order that
// differs from every reader's.
const QStringList Layout13 = {
    QStringLiteral("create table MeasureTypes (MeasureTypeId integer not null primary key, Name varchar(20), "
                   "MeasuringUnit varchar(6), DecimalPlaces integer, Category integer, IsZeroOnNewYear smallint, "
                   "RoomType integer)"),
    QStringLiteral(
        "create table Services (ServiceId integer not null primary key, ServiceGroupId integer, "
        "Name varchar(40), IsAllocable smallint, AdvanceMeasTypeId integer, AllocMeasureTypeId1 integer, "
        "Percentage1 integer, AllocMeasureTypeId2 integer, Percentage2 integer, MeasuringUnit varchar(6), "
        "DecimalPlaces integer, FromDate date, ToDate date, Sequence integer, InitialBalance numeric(18,2))"),
    QStringLiteral("create table ServicePricelists (ServicePricelistId integer not null primary key, FromDate date)"),
    QStringLiteral("create table ServicePrices (ServicePricelistId integer not null, ServiceId integer not null, "
                   "Price numeric(11,3), AdvanceMeasTypeId integer, MeasuringUnit varchar(6))"),
    QStringLiteral("create table AdvancePlans (AdvancePlanId integer not null primary key, OwnerId integer, "
                   "FromDate date, Payment numeric(18,2))"),
    QStringLiteral("create table ServiceAdvances (AdvancePlanId integer not null, ServiceId integer not null, "
                   "Price numeric(11,3), EstimatedAmount numeric(18,4), Payment numeric(18,2), "
                   "AdvanceMeasTypeId integer, MeasuringUnit varchar(6), DecimalPlaces integer)"),
    QStringLiteral("create table BankAccounts (BankAccountId integer not null primary key, AccountNr varchar(20))"),
    QStringLiteral("create table DBankAccounts (BankAccountId integer not null primary key, AccountNr varchar(20))"),
    QStringLiteral("insert into MeasureTypes values (5, 'Teplo', 'GJ', 3, 2, 1, 0)"),
    QStringLiteral("insert into MeasureTypes values (1, 'Plocha', 'm2', 2, 1, 0, 0)"),
    QStringLiteral("insert into MeasureTypes values (4, 'Spotreba', null, null, 0, 0, 0)"),
    QStringLiteral("insert into MeasureTypes values (2, 'Osoby', 'os', 0, 1, 0, 0)"),
    // group, sequence: 3 is (1, 3), 1 is (2, 2), 2 is (1, 1)
    QStringLiteral("insert into Services values (3, 1, 'Voda', 1, 5, null, null, null, null, 'm3', 2, "
                   "'2007-01-01', null, 3, null)"),
    QStringLiteral("insert into Services values (1, 2, 'Fond', 0, 1, 1, 50, 2, 50, null, null, "
                   "'2007-01-01', '2009-12-31', 2, 12.5)"),
    QStringLiteral("insert into Services values (2, 1, 'Teplo', 1, 4, null, null, null, null, 'kWh', 1, "
                   "null, null, 1, null)"),
    QStringLiteral("insert into ServicePricelists values (1, '2009-01-01')"),
    QStringLiteral("insert into ServicePricelists values (2, '2007-01-01')"),
    QStringLiteral("insert into ServicePrices values (1, 1, 3.5, null, null)"),
    QStringLiteral("insert into ServicePrices values (1, 3, 450, null, null)"),
    QStringLiteral("insert into ServicePrices values (1, 9, null, null, null)"), // no such service
    QStringLiteral("insert into ServicePrices values (1, 2, 5, null, null)"),
    QStringLiteral("insert into ServicePrices values (2, 1, 1, null, null)"),
    QStringLiteral("insert into AdvancePlans values (7, 1, '2008-03-01', 20)"),
    QStringLiteral("insert into AdvancePlans values (8, 2, '2007-02-01', null)"),
    QStringLiteral("insert into ServiceAdvances values (7, 3, 1, 2, 3, null, null, null)"),
    QStringLiteral("insert into ServiceAdvances values (7, 2, null, null, null, null, null, null)"),
    QStringLiteral("insert into ServiceAdvances values (8, 1, 4, 5, 6, null, null, null)"),
    QStringLiteral("insert into BankAccounts values (3, '2200')"),
    QStringLiteral("insert into BankAccounts values (9, '1100')"),
    QStringLiteral("insert into BankAccounts values (0, '0')"),
    QStringLiteral("insert into BankAccounts values (-1, '0')"),
    QStringLiteral("insert into DBankAccounts values (4, '5000')"),
    QStringLiteral("insert into DBankAccounts values (2, '6000')"),
};

// Joins the keys of the records into one text, so that one comparison checks both the order and
// the number of rows, as in "4 1 2 5". Callers name Rec themselves: a lambda is no std::function,
// so the compiler could not deduce Rec from the key argument.
template <class Rec> QString Keys(const std::vector<Rec> &list, std::function<QString(const Rec &)> key)
{
    QStringList keys;
    for (const Rec &rec : list)
        keys << key(rec);
    return keys.join(QLatin1Char(' '));
}
} // namespace

// Each case pairs a reader with the keys it must give, in order. The readers work in the
// transaction they are given and must leave it open, since the same one serves all the cases.
TEST(OldLayoutReaders, ReadInTheirOrderInsideTheCallersTransaction)
{
    TTestDatabase db;
    // The statements run in the list's order, so each table exists before rows go into it.
    for (const QString &sql : Layout13)
        db.Exec(sql);

    TTransaction tx(&db.Dm().Main());
    tx.StartTransaction();
    // The lists live outside the cases because the field checks after the loop read measureTypes,
    // services, plans and advances again.
    std::vector<TOldMeasureTypeRec> measureTypes;
    std::vector<TUpgradeServiceRec> services;
    std::vector<TUpgradePricelistRec> pricelists;
    std::vector<TUpgradePriceRec> prices;
    std::vector<TUpgradeAdvancePlanRec> plans;
    std::vector<TUpgradeServiceAdvanceRec> advances;
    std::vector<TBankAccountNumberRec> accounts;
    // Read is kept as a function and called only in the loop, so that a failure is reported under
    // the name of its own case.
    const struct {
        const char *Name;
        std::function<QString()> Read;
        const char *Expected;
    } cases[] = {
        {"meter types by category, then id",
         [&] {
             // Category decides first: 4 has category 0, 1 and 2 have category 1, and 5 has
             // category 2. The ids alone would give 1 2 4 5.
             GetOldMeasureTypes(tx, &measureTypes);
             return Keys<TOldMeasureTypeRec>(measureTypes, [](auto &r) { return QString::number(r.MeasureTypeId); });
         },
         "4 1 2 5"},
        {"services by group, then sequence",
         [&] {
             // Service 1 has sequence 2 but group 2, so it comes after service 3, which has
             // sequence 3 in group 1. The sequence alone would give 2 1 3.
             GetServicesForUpgrade(tx, &services);
             return Keys<TUpgradeServiceRec>(services, [](auto &r) { return QString::number(r.ServiceId); });
         },
         "2 3 1"},
        {"price lists oldest first",
         [&] {
             // List 2 starts in 2007 and list 1 in 2009, so the order by date is the reverse of
             // the order by id.
             GetServicePricelistsForUpgrade(tx, &pricelists);
             return Keys<TUpgradePricelistRec>(pricelists,
                                               [](auto &r) { return QString::number(r.ServicePricelistId); });
         },
         "2 1"},
        {"prices of one list by their services' sequence alone, a missing service first",
         [&] {
             // Services 2, 1 and 3 have the sequences 1, 2 and 3. Unlike in the list of services,
             // the group does not count here, or 3 would precede 1. Service 9 has no row and so no
             // sequence, yet its price is kept and sorts first. The price in list 2 stays out.
             GetServicePricesForUpgrade(tx, 1, &prices);
             return Keys<TUpgradePriceRec>(prices, [](auto &r) { return QString::number(r.ServiceId); });
         },
         "9 2 1 3"},
        {"advance plans oldest first",
         [&] {
             // Plan 8 starts in February 2007 and plan 7 in March 2008, so here too the ids run
             // against the dates.
             GetAdvancePlansForUpgrade(tx, &plans);
             return Keys<TUpgradeAdvancePlanRec>(plans, [](auto &r) { return QString::number(r.AdvancePlanId); });
         },
         "8 7"},
        {"lines of one plan by their services' sequence",
         [&] {
             // Service 2 has sequence 1 and service 3 has sequence 3, though their lines were
             // inserted the other way round. The line of plan 8, for service 1, must not appear.
             GetServiceAdvancesForUpgrade(tx, 7, &advances);
             return Keys<TUpgradeServiceAdvanceRec>(advances, [](auto &r) { return QString::number(r.ServiceId); });
         },
         "2 3"},
        {"bank accounts by number, then id",
         [&] {
             // Accounts -1 and 0 share the number '0', so the id settles their order. Then come
             // '1100' of account 9 and '2200' of account 3.
             GetBankAccountNumbers(tx, TBookkeeping::SingleEntry, &accounts);
             return Keys<TBankAccountNumberRec>(accounts, [](auto &r) { return QString::number(r.BankAccountId); });
         },
         "-1 0 9 3"},
        {"the double-entry twin",
         [&] {
             // Double entry reads DBankAccounts instead. The keys are the numbers this time:
             // '5000' belongs to id 4 and '6000' to id 2, so an order by id would turn them round.
             GetBankAccountNumbers(tx, TBookkeeping::DoubleEntry, &accounts);
             return Keys<TBankAccountNumberRec>(accounts, [](auto &r) { return r.AccountNr; });
         },
         "5000 6000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Read(), QString::fromLatin1(c.Expected));
        EXPECT_TRUE(tx.InTransaction()); // neither committed nor ended
    }
    // The checks below read only the filled lists, so they need no open transaction.
    tx.Commit();

    // Every field in place; nulls as their markers, a null price as 0.
    const TUpgradeServiceRec fund = FindServiceRecord(1, services);
    EXPECT_EQ(fund.Name, QStringLiteral("Fond"));
    EXPECT_EQ(fund.AllocMeasureTypeId2, 2);
    EXPECT_EQ(fund.Percentage1, 50);
    // Qt compares a null and an empty QString as equal, so this accepts either for the null unit.
    EXPECT_EQ(fund.MeasuringUnit, QString());
    EXPECT_EQ(fund.DecimalPlaces, NullInt);
    EXPECT_EQ(fund.ToDate, EncodeDate(2009, 12, 31));
    EXPECT_DOUBLE_EQ(fund.InitialBalance, 12.5);
    EXPECT_EQ(FindServiceRecord(2, services).AdvanceMeasTypeId, 4);
    EXPECT_EQ(FindServiceRecord(3, services).Percentage1, NullInt);
    // The older plan, 8, comes first, and its Payment is null.
    EXPECT_DOUBLE_EQ(plans[0].Payment, NullAmount);
    // The list holds plan 7 in sequence order: first service 2 with a null Price, then service 3
    // with an EstimatedAmount of 2. A null Price gives 0, while the null Payment above gives
    // NullAmount.
    EXPECT_DOUBLE_EQ(advances[0].Price, 0.0);
    EXPECT_DOUBLE_EQ(advances[1].EstimatedAmount, 2.0);
    const TOldMeasureTypeRec heat = FindMeasureTypeRecord(5, measureTypes);
    EXPECT_EQ(heat.Name, QStringLiteral("Teplo"));
    EXPECT_EQ(heat.MeasuringUnit, QStringLiteral("GJ"));
    // The column is a smallint holding 1, which must arrive as true.
    EXPECT_TRUE(heat.IsZeroOnNewYear);
}

// The searches return a record even on a miss, with its numbers 0 and its texts empty. A caller
// can recognise it by the id 0, which is not the id it asked for.
TEST(OldLayoutReaders, ASearchThatFindsNothingGivesAnAllZeroRecord)
{
    const std::vector<TUpgradeServiceRec> services = {{}, {}};
    std::vector<TUpgradeServiceRec> named = services;
    // The ids differ and only the first record has a meter type, so a search that fell back to the
    // first or the last record would show below as id 7 or 8 instead of 0.
    named[0].ServiceId = 7;
    named[0].AdvanceMeasTypeId = 5;
    named[1].ServiceId = 8;
    EXPECT_EQ(FindServiceRecord(7, named).AdvanceMeasTypeId, 5);
    const TUpgradeServiceRec none = FindServiceRecord(9, named);
    EXPECT_EQ(none.ServiceId, 0);
    EXPECT_EQ(none.AdvanceMeasTypeId, 0);
    EXPECT_EQ(none.Percentage1, 0);
    EXPECT_EQ(none.DecimalPlaces, 0);
    EXPECT_TRUE(none.MeasuringUnit.isEmpty());
    EXPECT_DOUBLE_EQ(none.InitialBalance, 0.0);

    std::vector<TOldMeasureTypeRec> measureTypes(1);
    measureTypes[0].MeasureTypeId = 5;
    measureTypes[0].MeasuringUnit = QStringLiteral("GJ");
    measureTypes[0].DecimalPlaces = 3;
    EXPECT_EQ(FindMeasureTypeRecord(5, measureTypes).DecimalPlaces, 3);
    // The unit GJ and the 3 decimal places of type 5 must not come through for type 4.
    const TOldMeasureTypeRec missing = FindMeasureTypeRecord(4, measureTypes);
    EXPECT_EQ(missing.MeasureTypeId, 0);
    EXPECT_TRUE(missing.MeasuringUnit.isEmpty());
    EXPECT_EQ(missing.DecimalPlaces, 0);
    // An empty list counts as a miss too, not as an error.
    EXPECT_EQ(FindMeasureTypeRecord(4, {}).Category, 0);
}

// The reader must cope with a Services table that has only two of the columns it fills a record
// from. The fields without a column get the null marker of their kind, or an empty text.
TEST(OldLayoutReaders, ColumnsAnOldTableLacksReadAsMissing)
{
    TTestDatabase db;
    db.Exec({QStringLiteral("create table Services (ServiceId integer not null primary key, AdvanceMeasTypeId "
                            "integer)"),
             QStringLiteral("insert into Services values (2, 4)"),
             QStringLiteral("insert into Services values (1, null)")});
    TTransaction tx(&db.Dm().Main());
    tx.StartTransaction();
    std::vector<TUpgradeServiceRec> services;
    GetServicesForUpgrade(tx, &services);
    // Stops at a wrong count, because a missing row would otherwise be checked as the all-zero
    // record of a failed search.
    ASSERT_EQ(services.size(), 2u);
    // Looked up by id, since this table has neither ServiceGroupId nor Sequence to put the rows in
    // order.
    const TUpgradeServiceRec own = FindServiceRecord(2, services);
    EXPECT_EQ(own.AdvanceMeasTypeId, 4);
    EXPECT_EQ(own.ServiceGroupId, NullId);
    EXPECT_TRUE(own.Name.isEmpty());
    EXPECT_EQ(own.DecimalPlaces, NullInt);
    EXPECT_EQ(own.FromDate, NullDate);
    // Here the column exists and holds null. The result is the same NullId that the lacking
    // ServiceGroupId gave above, so a record does not tell the two apart.
    EXPECT_EQ(FindServiceRecord(1, services).AdvanceMeasTypeId, NullId);
}
