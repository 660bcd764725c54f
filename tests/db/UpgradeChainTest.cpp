/*
 * Takes databases of two old versions, 3 in single-entry and 10 in double-entry bookkeeping,
 * through the upgrade steps and checks with SQL and catalogue reads what became of rows and
 * schema. Tests of one step plant the rows they need at an earlier version, call StepTo and query
 * the result. Tests of the whole run hand a disconnected file to UpgradeDatabaseFile and look at
 * the outcome, the file and the working copy. The step lookup and the upgrade year outlast a test
 * object, so tests that put in a failing step or another year set them back afterwards.
 */
#include "db/upgrade/UpgradeChain.h"
#include "OldDatabase.h"
#include "db/Catalogue.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/schema/NewDatabase.h"
#include "db/upgrade/Migrations.h"
#include "db/upgrade/OpeningRepairs.h"
#include "db/upgrade/UpgradeDriver.h"
#include "db/upgrade/UpgradeProtocol.h"
#include "db/upgrade/UpgradeSteps.h"
#include "db/upgrade/UpgradeYear.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The chain's own step, whatever lookup is set.
TUpgradeStep FindUpgradeStepAfterReset(int to)
{
    // Steps 4 to 7 are enough, because the one test that uses this puts in its own step 8 and the
    // run stops there. Another version gets an empty step. Naming the functions directly keeps the
    // test's lookup from calling itself.
    switch (to) {
    case 4:
        return UpgradeTo4;
    case 5:
        return UpgradeTo5;
    case 6:
        return UpgradeTo6;
    case 7:
        return UpgradeTo7;
    default:
        return {};
    }
}

// GoogleTest builds a new fixture object for each test, so each starts with a newly constructed
// version 3 database and need not undo its changes.
class UpgradeChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both repairs run before the test body, so the steps meet a base whose description and
        // measurement columns are already mended. A fatal failure here makes GoogleTest skip the
        // body, and no step runs on a half-repaired base.
        ASSERT_TRUE(FixVersion3DescriptionDomain(v3.Dm()));
        ASSERT_TRUE(FixVersion3MeasurementScale(v3.Dm()));
    }
    TOldDatabase v3{TNewDbFixture::V3, TBookkeeping::SingleEntry};
};
} // namespace

TEST_F(UpgradeChain, RepairsOfVersionThreeWidenTheDescriptionAndKeepFourDecimals)
{
    // SetUp has already run both repairs, so this catalogue shows their result and not the state
    // the fixture began with.
    TCatalogue c = ReadCatalogue(v3.Dm().Main());
    EXPECT_EQ(c.FindColumn(QStringLiteral("BOOKENTRIES"), QStringLiteral("DESCRIPTION"))->Type.Text(),
              QStringLiteral("VARCHAR(60)"));
    EXPECT_EQ(c.FindDomain(QStringLiteral("D_MEASUREMENT"))->Type.Text(), QStringLiteral("NUMERIC(9,4)"));
    // Running them a second time is harmless.
    EXPECT_TRUE(FixVersion3DescriptionDomain(v3.Dm()));
    EXPECT_TRUE(FixVersion3MeasurementScale(v3.Dm()));
    // A description the domain cannot hold stops the opening with the engine's error.
    v3.Exec({QStringLiteral("alter table BookEntries alter Description type varchar(80)")});
    // The column is now 80 wide against the 60 expected above, so the repair has to fail. It must
    // throw TDbError; returning false does not pass.
    EXPECT_THROW(FixVersion3DescriptionDomain(v3.Dm()), TDbError);
}

TEST_F(UpgradeChain, StepSevenRebuildsPurposesWithoutLosingBookEntries)
{
    // A payment booked to a flagged owner-payment purpose, split into services.
    v3.Exec({QStringLiteral("insert into Purposes (PurposeId, AccountGroupId, Name, IsOwnerPayment, Sequence) "
                            "values (11, 1, 'Úhrady vlastníkov', 1, 1)"),
             QStringLiteral("set generator PURPOSEID_GEN to 11"),
             QStringLiteral("insert into BookEntries (BookEntryId, BankAccountId, IsIncome, SequenceNr, EntryDate, "
                            "PurposeId, Payment) values (900, 1, 1, 90000, '2.1.2008', 11, 250.00)"),
             QStringLiteral("insert into ServicePayments (BookEntryId, ServiceId, Payment) values (900, 4, 250.00)"),
             // A purpose linked to its service only by a booked payment.
             QStringLiteral("insert into BookEntries (BookEntryId, BankAccountId, IsIncome, SequenceNr, EntryDate, "
                            "PurposeId, Payment) values (901, 1, 1, 90001, '3.1.2008', 9, 80.00)"),
             QStringLiteral("insert into ServicePayments (BookEntryId, ServiceId, Payment) values (901, 5, 80.00)")});
    // Taken after the inserts and before the step, so the sum includes entries 900 and 901. The
    // same sum afterwards shows that the rebuilding of Purposes took no payment with it.
    const double money = v3.Amount(QStringLiteral("select sum(Payment) from BookEntries"));
    v3.StepTo(7);

    // The flagged purpose 11 is replaced, not kept beside the new ones. If it stayed, the count of
    // flagged purposes below would be 4 instead of 3.
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from Purposes where PurposeId = 11")), 0);
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from Purposes where IsOwnerPayment = 1")), 3);
    // The unflagged purpose of the owners' payments stays.
    EXPECT_EQ(v3.Str(QStringLiteral("select Name from Purposes where PurposeId = 1")),
              QStringLiteral("Zálohy od vlastníkov"));
    // The new purpose has no fixed id, so it is looked up by name. Entry 900 was split to service
    // 4 and must now hang on this purpose, since its old purpose 11 is gone.
    const int services = v3.Int(QStringLiteral("select PurposeId from Purposes where Name = 'Služby'"));
    EXPECT_EQ(v3.Int(QStringLiteral("select PurposeId from BookEntries where BookEntryId = 900")), services);
    EXPECT_DOUBLE_EQ(v3.Amount(QStringLiteral("select sum(Payment) from BookEntries")), money);
    // No carried-over entry may name a service part other than 0, and the row with id 0 that they
    // point to is checked further down.
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from BookEntries where ServicePartId <> 0")), 0);
    // Sequences: the new owner-payment purposes stay first in groups 5 and 7.
    const struct {
        const char *Name;
        int Sequence;
    } sequences[] = {
        {"Správa", 1}, {"Služby", 1},           {"FOÚ", 2},  {"Platby vlastníkov", 3}, {"Nájom nebyt. priestorov", 1},
        {"Úroky", 1},  {"Bankové poplatky", 1}, {"Teplo", 2}};
    // One name finds one row at version 7. From version 8 on this would not do, because names such
    // as Správa then occur twice. The names hold accented letters, so they are read as UTF-8.
    for (const auto &s : sequences)
        EXPECT_EQ(
            v3.Int(QStringLiteral("select Sequence from Purposes where Name = '%1'").arg(QString::fromUtf8(s.Name))),
            s.Sequence)
            << s.Name;
    // The old pairs came back with ids of their own; booked payments added
    // theirs (the new purpose of entry 900 with service 4, purpose 9 with 5).
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from PurposeServices where PurposeServiceId is null")), 0);
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from PurposeServices where PurposeId = 10")), 6);
    // The pair has to follow entry 900 from purpose 11 to the new id, and it may stand there only
    // once.
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from PurposeServices where PurposeId = %1 and ServiceId = 4")
                         .arg(services)),
              1);
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from PurposeServices where PurposeId = 9 and ServiceId = 5")), 1);
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from ServiceParts where ServicePartId = 0")), 1);
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from Services where InitialBalance is not null")), 0);
}

TEST_F(UpgradeChain, StepSevenWithoutOwnerPaymentPurposesStillAddsThem)
{
    // With every flag cleared first, the three flagged rows counted at the end can only come from
    // the step. Purpose 11 is given sequence 1 in group 5, so the new Správa has a row to push
    // down. Its id is written by hand, so the generator is set to 11 and the next id drawn from it
    // is 12.
    v3.Exec({QStringLiteral("update Purposes set IsOwnerPayment = 0"),
             QStringLiteral("insert into Purposes (PurposeId, AccountGroupId, Name, IsOwnerPayment, Sequence) "
                            "values (11, 5, 'Odmena správcu', 0, 1)"),
             QStringLiteral("set generator PURPOSEID_GEN to 11")});
    // Counted after the insert, so purpose 11 belongs to the base and the 3 added below are the
    // step's own.
    const int purposes = v3.Int(QStringLiteral("select count(*) from Purposes"));
    v3.StepTo(7);
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from Purposes")), purposes + 3);
    // In group 5 the new Správa takes sequence 1 and Odmena správcu goes from 1 to 2. In group 7
    // the new Služby and FOÚ take 1 and 2, and Platby vlastníkov follows with 3. The last two rows
    // show groups that get no new purpose.
    const struct {
        const char *Name;
        int Group, Sequence;
    } expected[] = {{"Správa", 5, 1},
                    {"Odmena správcu", 5, 2},
                    {"Služby", 7, 1},
                    {"FOÚ", 7, 2},
                    {"Platby vlastníkov", 7, 3},
                    {"Zálohy od vlastníkov", 1, 0},
                    {"Bankové poplatky", 10, 1}};
    for (const auto &e : expected) {
        const QString where = QStringLiteral(" from Purposes where Name = '%1'").arg(QString::fromUtf8(e.Name));
        EXPECT_EQ(v3.Int(QStringLiteral("select AccountGroupId") + where), e.Group) << e.Name;
        EXPECT_EQ(v3.Int(QStringLiteral("select Sequence") + where), e.Sequence) << e.Name;
    }
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from Purposes where IsOwnerPayment = 1")), 3);
}

TEST_F(UpgradeChain, StepEightRenumbersGroupsAndPurposesAndSplitsReceivables)
{
    // The base stops at 7 first, so that the receivables and their payments can be planted in the
    // shape step 8 reads.
    v3.StepTo(7);
    // The fixture's receivable (owner 3, service 6, 500.00), carried over by
    // step 4, paid by a book entry of another owner.
    v3.Exec(
        {QStringLiteral("update BookEntries set ReceivableId = 1, OwnerId = 5 where BookEntryId = 2"),
         // A partner's receivable has no owner: its payment keeps the owner it was booked with.
         QStringLiteral("insert into Receivables (ReceivableId, PartnerId, OwnerId, InvoiceNr, VoucherNr, IssueDate, "
                        "MaturityDate, ServiceId, FromPeriod, Payment, Description) values (2, 3, null, 'F-2', 2, "
                        "'1.3.2007', '15.3.2007', 4, '1.3.2007', 120.00, 'Refakturácia')"),
         QStringLiteral("update BookEntries set ReceivableId = 2, OwnerId = 1 where BookEntryId = 3")});
    // Counted under id 10 while the purposes still have their old numbers. Step 8 renumbers them,
    // so afterwards the same entries are sought by the purpose's name.
    const int advances = v3.Int(QStringLiteral("select count(*) from BookEntries where PurposeId = 10"));
    v3.StepTo(8);
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from BookEntries B join Purposes P on P.PurposeId = B.PurposeId "
                                    "where P.Name = 'Platby vlastníkov'")),
              advances);
    // Entry 2 was booked with owner 5, but its receivable belongs to owner 3, and the receivable
    // wins. Entry 3 keeps owner 1, because the null owner of receivable 2 must not overwrite it.
    EXPECT_EQ(v3.Int(QStringLiteral("select OwnerId from BookEntries where BookEntryId = 2")), 3);
    EXPECT_EQ(v3.Int(QStringLiteral("select OwnerId from BookEntries where BookEntryId = 3")), 1);
    // Each query yields one whole number: either the id itself, or a count of 1 where several
    // columns must match at once. The fixed purposes take low ids, and the base's own, such as
    // Úroky, must land above 10, clear of them. Platby vlastníkov stood at sequence 3 after step 7
    // and moves to 5, as two statement purposes now come before it.
    const struct {
        const char *Sql;
        int Expected;
    } checks[] = {
        {"select count(*) from AccountGroups", 12},
        {"select AccountGroupId from AccountGroups where Name = 'Unassigned'", 1},
        {"select AccountGroupId from AccountGroups where Name = 'AdvancePayment'", 2},
        {"select AccountGroupId from AccountGroups where Name = 'StatementPayment'", 3},
        {"select AccountGroupId from AccountGroups where Name = 'Výdavky'", 12},
        {"select PurposeId from Purposes where Name = 'Nezaúčtované' and AccountGroupId = 1", 1},
        {"select PurposeId from Purposes where Name = 'Vyúčtovanie' and AccountGroupId = 3", 3},
        {"select PurposeId from Purposes where Name = 'Prevod z iného účtu'", 4},
        {"select PurposeId from Purposes where Name = 'Prevod na iný účet'", 5},
        // The purpose of the owners' payments is the fixed item 2, unflagged.
        {"select count(*) from Purposes where PurposeId = 2 and Name = 'Zálohy od vlastníkov' and "
         "AccountGroupId = 2 and IsAdvancePayment = 0 and IsStatementPayment = 0",
         1},
        {"select count(*) from Purposes where Name = 'Úroky' and PurposeId > 10", 1},
        {"select count(*) from Purposes where Name = 'Bankové poplatky' and PurposeId > 10", 1},
        // Statement purposes with their sequences after the advance ones.
        {"select count(*) from Purposes where IsStatementPayment = 1", 3},
        {"select Sequence from Purposes where Name = 'Správa' and IsStatementPayment = 1", 2},
        {"select Sequence from Purposes where Name = 'FOÚ' and IsStatementPayment = 1", 4},
        {"select Sequence from Purposes where Name = 'Platby vlastníkov'", 5},
        {"select AccountGroupId from Purposes where Name = 'Platby vlastníkov'", 9},
        // The receivable's service became its first payment row.
        {"select count(*) from ReceivablePayments where ReceivableId = 1 and ServiceId = 6", 1},
        {"select count(*) from ReceivablePayments where ReceivableId = 2 and ServiceId = 4", 1},
        {"select count(*) from Receivables where IsStatement = 0", 2},
        {"select Data from SysData where KeyName = 'CostDiffServiceId'", 6},
    };
    for (const auto &c : checks)
        EXPECT_EQ(v3.Int(QString::fromUtf8(c.Sql)), c.Expected) << c.Sql;
    // Amounts do not fit the table's int column, so this one is checked apart: the whole 500.00 of
    // the receivable goes to its one payment row.
    EXPECT_DOUBLE_EQ(v3.Amount(QStringLiteral("select Payment from ReceivablePayments where ReceivableId = 1")), 500.0);
}

// The base's rule holds the purpose name alone.
TEST_F(UpgradeChain, StepEightWidensAUniqueRuleOnPurposeNamesToWhatItsPurposesNeed)
{
    // Step 8 leaves Správa in two rows, one for advances and one for statements. A rule on the
    // name alone would refuse the second, so the rule has to be widened for the step to get
    // through.
    v3.StepTo(8);
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from Purposes where Name = 'Správa'")), 2);
    const TCatalogue c = ReadCatalogue(v3.Dm().Main());
    const TCatalogueConstraint *rule = c.FindConstraint(QStringLiteral("un_Purposes_Name"));
    // The lookup gives a pointer, so the test stops here if the step dropped the rule and did not
    // put it back.
    ASSERT_TRUE(rule);
    // The group is not among the columns, so the insert below is refused for its name and flags
    // alone, whatever group it asks for.
    EXPECT_EQ(rule->Columns, QStringList({"NAME", "ISADVANCEPAYMENT", "ISSTATEMENTPAYMENT"}));
    // The rule still refuses a second purpose of the same name and kind.
    EXPECT_THROW(v3.Exec({QStringLiteral("insert into Purposes (AccountGroupId, Name, IsAdvancePayment, "
                                         "IsStatementPayment, Sequence) values (6, 'Správa', 0, 1, 9)")}),
                 std::exception);
}

namespace {
// Statement receivables 10 to 13 of 100.00 whose rows sum to 99.60, 99.00,
// 100.00 and 100.40, paid by book entries 20 to 23 (purpose 10).
void AddStatementReceivables(TOldDatabase &v3)
{
    // The two rows of a receivable go to services 1 and 2. Against 100.00 they leave 0.40 open
    // (60.00 + 39.60), 1.00 open (60.00 + 39.00), nothing, and 0.40 too much (60.00 + 40.40).
    const double rows[][2] = {{60.00, 39.60}, {60.00, 39.00}, {60.00, 40.00}, {60.00, 40.40}};
    for (int i = 0; i < 4; ++i) {
        const int id = 10 + i;
        // The base must already have ReceivablePayments and the IsStatement column, as it does
        // after step 8. Book entries 20 to 23 must exist too, because an update that finds no row
        // changes nothing and raises no error. The amounts are formatted with two decimals and a
        // point, as SQL needs.
        v3.Exec(
            {QStringLiteral("insert into Receivables (ReceivableId, OwnerId, InvoiceNr, VoucherNr, IssueDate, "
                            "MaturityDate, FromPeriod, Payment, Description, IsStatement) values (%1, 2, 'V%1', %1, "
                            "'31.3.2008', '15.4.2008', '1.1.2007', 100.00, 'Vyúčtovanie', 1)")
                 .arg(id),
             QStringLiteral("insert into ReceivablePayments (ReceivableId, ServiceId, Payment) values (%1, 1, %2)")
                 .arg(id)
                 .arg(rows[i][0], 0, 'f', 2),
             QStringLiteral("insert into ReceivablePayments (ReceivableId, ServiceId, Payment) values (%1, 2, %2)")
                 .arg(id)
                 .arg(rows[i][1], 0, 'f', 2),
             QStringLiteral("update BookEntries set ReceivableId = %1, PurposeId = 10 where BookEntryId = %2")
                 .arg(id)
                 .arg(20 + i)});
    }
}
} // namespace

TEST_F(UpgradeChain, StepTenBooksTheRoundingDifferenceOfStatementReceivables)
{
    // The receivables are planted at version 9 because step 10 books the differences while it
    // runs; rows added later would get none.
    v3.StepTo(9);
    AddStatementReceivables(v3);
    v3.StepTo(10);
    // The fixture's receivable 1 also has a row for service 6, made by step 8. The bound of 10
    // keeps it out of the count.
    EXPECT_EQ(
        v3.Int(QStringLiteral("select count(*) from ReceivablePayments where ServiceId = 6 and ReceivableId >= 10")),
        2);
    // A difference under one unit either way is booked; 1.00 and 0 are not.
    const struct {
        int Receivable;
        double Difference;
        int Purpose;
    } cases[] = {{10, 0.40, 1}, {11, 0, 10}, {12, 0, 10}, {13, -0.40, 1}};
    // The difference is the receivable's payment less the sum of its rows: 100.00 - 99.60 = 0.40
    // and 100.00 - 100.40 = -0.40. Once booked, the rows add up to 100.00 again. The paying entry
    // moves from purpose 10 to 1 only where a difference was booked.
    for (const auto &c : cases) {
        // Receivables 11 and 12 get no row for service 6, and a sum over no rows is null, so
        // coalesce turns it into the expected 0.
        EXPECT_DOUBLE_EQ(v3.Amount(QStringLiteral("select coalesce(sum(Payment), 0) from ReceivablePayments where "
                                                  "ReceivableId = %1 and ServiceId = 6")
                                       .arg(c.Receivable)),
                         c.Difference)
            << c.Receivable;
        // Receivable 10 was paid by entry 20, 11 by 21 and so on, hence the 10 added to the id.
        EXPECT_EQ(
            v3.Int(QStringLiteral("select PurposeId from BookEntries where BookEntryId = %1").arg(c.Receivable + 10)),
            c.Purpose)
            << c.Receivable;
    }
}

TEST_F(UpgradeChain, StepTenWithoutACostDifferenceServiceBooksNothing)
{
    v3.StepTo(9);
    AddStatementReceivables(v3);
    // The key names the service that takes the difference, 6 in this base. Without it step 10 has
    // nowhere to book, and must still finish without an error.
    v3.Exec({QStringLiteral("delete from SysData where KeyName = 'CostDiffServiceId'")});
    v3.StepTo(10);
    // Four receivables with two planted rows each make 8. With the key in place the two booked
    // differences would make it 10.
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from ReceivablePayments where ReceivableId >= 10")), 8);
    // The entries keep their purpose as well, so a skipped booking does not leave them half
    // changed.
    EXPECT_EQ(v3.Int(QStringLiteral("select count(*) from BookEntries where BookEntryId between 20 and 23 "
                                    "and PurposeId = 10")),
              4);
}

// Opening a version-9 file rebuilds the room number with its uniqueness
// triggers; a statement that fails reaches the caller.
TEST_F(UpgradeChain, TheRepairOfVersionNineKeepsRoomNumbersUnique)
{
    v3.StepTo(9);
    EXPECT_TRUE(UpgradeTo9a(v3.Dm()));
    EXPECT_EQ(ReadCatalogue(v3.Dm().Main()).FindColumn(QStringLiteral("ROOMS"), QStringLiteral("NUMBER"))->Type.Text(),
              QStringLiteral("VARCHAR(4)"));
    // EXPECT_THROW cannot look at the text of the error, so the exception is caught by hand. The
    // text must name the uniqueness rule; a refusal for another reason, such as a missing value,
    // does not pass.
    try {
        v3.Exec({QStringLiteral("insert into Rooms (EntryId, RoomType, Number, Floor, FromDate) "
                                "values (1, 0, '1', 1, '1.1.2000')")});
        ADD_FAILURE() << "a second room 1 in entry 1 went in";
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("UN_ROOMS_ENTRYID_ROOMTYPE_NUMBER"))) << e.Text().toStdString();
    }
    // The drop itself shows that the first run left BI_ROOMS in place. With the trigger gone the
    // second run must throw, not report success on a table it could not finish.
    v3.Exec({QStringLiteral("drop trigger BI_ROOMS")});
    EXPECT_THROW(UpgradeTo9a(v3.Dm()), TDbError);
}

TEST_F(UpgradeChain, TheDriverBringsVersionThreeToTwelveWithTheCurrentDomains)
{
    // The driver gets a closed file and does its own opening, so the fixture's connection is given
    // up first and taken again only for the checks.
    v3.Dm().Disconnect();
    const TUpgradeOutcome out = UpgradeDatabaseFile(v3.Dm(), 12);
    ASSERT_TRUE(out.Ok()) << out.FailedVersion << ": " << out.ErrorText.toStdString();
    EXPECT_FALSE(QFile::exists(WorkingCopyPath(v3.Path())));
    ASSERT_TRUE(v3.Dm().Connect());
    EXPECT_EQ(v3.Dm().GetSysInteger(QStringLiteral("DbVersion"), 0), 12);

    // A new database of the current schema is the measure here, so the expected types are not
    // written out and follow the schema when it changes.
    TTestDatabase current(TTestDatabase::Schema::SingleEntry, QStringLiteral("current.d08"));
    const TCatalogue expected = ReadCatalogue(current.Dm().Main());
    current.Dm().Disconnect();
    TDatabase upgradedDb(QStringLiteral("upgraded"));
    upgradedDb.SetDatabaseName(v3.Path());
    ASSERT_TRUE(upgradedDb.Connect());
    const TCatalogue upgraded = ReadCatalogue(upgradedDb);
    for (const char *domain : {"D_PRICE", "D_MEASUREMENT", "D_PRICEEXT", "D_C35", "D_C60"})
        EXPECT_EQ(upgraded.FindDomain(QLatin1String(domain))->Type.Text(),
                  expected.FindDomain(QLatin1String(domain))->Type.Text())
            << domain;
    // D_AREA is a domain the upgrade must remove, so finding none is the wanted result.
    EXPECT_FALSE(upgraded.FindDomain(QStringLiteral("D_AREA")));
    const struct {
        const char *Table, *Column;
    } columns[] = {
        {"SERVICEPRICES", "PRICE"},         {"SERVICEADVANCES", "PRICE"},        {"PURPOSES", "NAME"},
        {"PURPOSES", "ISSTATEMENTPAYMENT"}, {"BOOKENTRIES", "ISLOCKED"},         {"BOOKENTRIES", "SERVICEPARTID"},
        {"SERVICES", "INITIALBALANCE"},     {"SERVICEGROUPS", "INITIALBALANCE"}, {"ROOMS", "NUMBER"}};
    for (const auto &c : columns) {
        const TCatalogueColumn *want = expected.FindColumn(QLatin1String(c.Table), QLatin1String(c.Column));
        const TCatalogueColumn *got = upgraded.FindColumn(QLatin1String(c.Table), QLatin1String(c.Column));
        // Both lookups may come back null. Stopping here names the column that is absent before
        // the lines below read through the pointers.
        ASSERT_TRUE(want && got) << c.Table << "." << c.Column;
        EXPECT_EQ(got->Type.Text(), want->Type.Text()) << c.Table << "." << c.Column;
        // The type alone is not enough: a column added to a table with rows can end up with the
        // right type and still allow nulls.
        EXPECT_EQ(got->NotNull, want->NotNull) << c.Table << "." << c.Column;
    }
    const TCatalogueColumn *isStatement =
        upgraded.FindColumn(QStringLiteral("RECEIVABLES"), QStringLiteral("ISSTATEMENT"));
    // IsStatement is checked for itself, not against the current schema. ServiceId must be gone
    // from Receivables, since step 8 moved it into the payment rows.
    ASSERT_TRUE(isStatement);
    EXPECT_TRUE(isStatement->NotNull);
    EXPECT_FALSE(upgraded.FindColumn(QStringLiteral("RECEIVABLES"), QStringLiteral("SERVICEID")));
}

TEST_F(UpgradeChain, AStepMadeToFailLeavesTheFileByteIdenticalAndNoWorkingCopy)
{
    v3.Dm().Disconnect();
    // Hashed after the disconnect, so that closing the connection cannot change the file between
    // the two hashes.
    const QByteArray before = FileHash(v3.Path());
    // Step 8 does all its work on the working copy, then reports a failure.
    SetUpgradeStepLookup([](int to) -> TUpgradeStep {
        // Versions before 8 get their real steps, so the failure comes after four steps have
        // already changed the working copy.
        if (to != 8)
            return FindUpgradeStepAfterReset(to);
        return [](TdmDBGlobal &dm, QString &error) {
            // The text is set only if the real step succeeds. Should UpgradeTo8 fail by itself,
            // its own error stays and the check of the text below shows it. The result is false
            // either way.
            if (UpgradeTo8(dm, error))
                error = QStringLiteral("zlyhanie");
            return false;
        };
    });
    const TUpgradeOutcome out = UpgradeDatabaseFile(v3.Dm(), 12);
    // The lookup would otherwise stay in force and make step 8 fail in tests that run later.
    SetUpgradeStepLookup({});
    // The outcome must carry the number of the step that failed and its text unchanged, so the
    // caller can show both.
    EXPECT_EQ(out.Outcome, TUpgradeOutcome::Result::StepFailed);
    EXPECT_EQ(out.FailedVersion, 8);
    EXPECT_EQ(out.ErrorText, QStringLiteral("zlyhanie"));
    EXPECT_EQ(FileHash(v3.Path()), before);
    EXPECT_FALSE(QFile::exists(WorkingCopyPath(v3.Path())));
}

TEST(UpgradeChainDouble, StepElevenFixesTheAccountsAndTheFixedPurposes)
{
    TOldDatabase v10(TNewDbFixture::V10, TBookkeeping::DoubleEntry);
    // The step needs 315110 for an account of its own, so the Zálohy found there has to move. The
    // next number, 315111, is taken by the second insert, so it must end up on 315112.
    v10.Exec({QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) values "
                             "(315110, 'Zálohy', 1, 0, 0)"),
              QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) values "
                             "(315111, 'Iné zálohy', 1, 0, 0)")});
    // The count and the highest id are read before the step. It adds the four fixed purposes 7 to
    // 10, and both the row count and the id generator must end 4 higher than these values.
    const int purposes = v10.Int(QStringLiteral("select count(*) from DPurposes"));
    const int maxPurpose = v10.Int(QStringLiteral("select max(PurposeId) from DPurposes"));
    // The year decides which accounts step 11 gives the fund plans, so it must be set before
    // StepTo.
    SetUpgradeYear(2008);
    v10.StepTo(12);
    // The count on AdvPlanMaturities also shows that the table exists, since the query would fail
    // without it. Dodávka tepla at 11 is the first id after the fixed purposes.
    const struct {
        const char *Sql;
        int Expected;
    } checks[] = {
        {"select count(*) from Accounts where AccountId = 315112 and Name = 'Zálohy'", 1},
        {"select count(*) from Accounts where AccountId = 315110 and Name = 'Zálohy uhradené po 31.12.'", 1},
        {"select TransferAccId from Accounts where AccountId = 324000", 324300},
        {"select TransferAccId from Accounts where AccountId = 315200", 315100},
        {"select TransferAccId from Accounts where AccountId = 315100", 315300},
        {"select count(*) from Accounts where AccountId in (412000, 647000, 556000, 656000, 395000)", 5},
        {"select count(*) from AccountPlans where PurposeId = 10", 3},
        {"select count(*) from AccountPlans where PurposeId = 8 and CreditAccId = 412000", 1},
        {"select count(*) from DPurposes where PurposeId between 7 and 10 and VoucherTypeId = 0", 4},
        {"select PurposeId from DPurposes where Name = 'Dodávka tepla'", 11},
        {"select count(*) from AdvPlanMaturities", 0},
    };
    for (const auto &c : checks)
        EXPECT_EQ(v10.Int(QString::fromUtf8(c.Sql)), c.Expected) << c.Sql;
    EXPECT_EQ(v10.Int(QStringLiteral("select count(*) from DPurposes")), purposes + 4);
    // Asking gen_id for an increment of 0 reads the generator without moving it, and RDB$DATABASE
    // serves as a table of one row.
    EXPECT_EQ(v10.Int(QStringLiteral("select gen_id(DPURPOSEID_GEN, 0) from RDB$DATABASE")), maxPurpose + 4);
    EXPECT_EQ(v10.Dm().GetSysInteger(QStringLiteral("DbVersion"), 0), 12);
}

// The fund plans move to the new fund accounts only in a file of a year after
// 2007 whose accounts were updated to 2008; the repair fund is 412000 in an
// updated file, else 911000.
TEST(UpgradeChainDouble, StepElevenMovesTheFundPlansOnlyInAnUpdatedFileAfter2007)
{
    // Both conditions must hold for plans 901 and 902 to move: only 2008 with "1" turns 549000
    // into 556000 and 649000 into 656000. The fund account depends on the flag alone, so 2007 with
    // "1" still gives 412000, while 2008 with "0" gives 911000.
    const struct {
        int Year;
        const char *Updated;
        int Debit, Credit, FundAccounts, Fund;
    } cases[] = {
        {2008, "1", 556000, 656000, 2, 412000},
        {2007, "1", 549000, 649000, 0, 412000},
        {2008, "0", 549000, 649000, 0, 911000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Year);
        // Each case needs a database of its own, because the step changes the accounts and plans
        // that the next case starts from.
        TOldDatabase v10(TNewDbFixture::V10, TBookkeeping::DoubleEntry);
        v10.Exec({QStringLiteral("update SysData set Data = '%1' where KeyName = 'AccountsUpdatedTo2008'")
                      .arg(QLatin1String(c.Updated)),
                  QStringLiteral("insert into AccountPlans (AccountPlanId, PurposeId, Name, DebitAccId, CreditAccId) "
                                 "values (901, 10, 'Tvorba fondu', 549000, 412000)"),
                  QStringLiteral("insert into AccountPlans (AccountPlanId, PurposeId, Name, DebitAccId, CreditAccId) "
                                 "values (902, 10, 'Použitie fondu', 412000, 649000)")});
        // The year is read while the step runs, so it is set before StepTo and put back to 2008
        // after it, so that later tests do not run as 2007.
        SetUpgradeYear(c.Year);
        v10.StepTo(11);
        SetUpgradeYear(2008);
        // The plans are found by their own ids 901 and 902, because step 11 renumbers purposes and
        // purpose 10 need not be the same one afterwards.
        EXPECT_EQ(v10.Int(QStringLiteral("select DebitAccId from AccountPlans where AccountPlanId = 901")), c.Debit);
        EXPECT_EQ(v10.Int(QStringLiteral("select CreditAccId from AccountPlans where AccountPlanId = 902")), c.Credit);
        // Bank charges are not a fund plan.
        EXPECT_EQ(v10.Int(QStringLiteral("select DebitAccId from AccountPlans where AccountPlanId = 7")), 549000);
        // The two fund accounts are created together with the move: both in the first case,
        // neither in the others.
        EXPECT_EQ(v10.Int(QStringLiteral("select count(*) from Accounts where AccountId in (556000, 656000)")),
                  c.FundAccounts);
        EXPECT_EQ(v10.Int(QStringLiteral("select CreditAccId from AccountPlans where PurposeId = 8")), c.Fund);
        EXPECT_EQ(v10.Str(QStringLiteral("select Name from Accounts where AccountId = %1").arg(c.Fund)),
                  QStringLiteral("Fond prevádzky, údržby a opráv"));
    }
}

TEST(UpgradeMigrations, TheMergeWalkPassesOverPaymentsWithoutTheirBookEntry)
{
    const std::vector<TOldBookEntryRec> entries = {{1, 10}, {3, 2}, {5, 11}, {7, 1}, {8, 3}};
    // Both lists run in ascending entry id, which a merge walk rests on. Entry 1 has purpose 10:
    // its service 1 is new and its service 2 is already known. Entry 5 has purpose 11 and pays
    // service 1 twice, which must give one pair. That leaves (10, 1) and (11, 1).
    const std::vector<TOldServicePaymentRec> payments = {{1, 1, 10}, {1, 2, 10}, {2, 7, 10}, {3, 4, 10}, {4, 8, 10},
                                                         {5, 1, 10}, {5, 1, 10}, {6, 9, 10}, {7, 5, 10}, {8, 6, 10}};
    const TPurposeServicePairs known = {{-1, 10, 2, -1}};
    const TPurposeServicePairs missing = MissingPurposeServices(entries, payments, known);
    // Entries 3, 7 and 8 have the fixed purposes 2, 1 and 3; payments of the missing
    // entries 2, 4 and 6 add nothing and do not end the walk.
    ASSERT_EQ(missing.size(), 2u);
    // The pairs come out in the order of the walk, entry 1 before entry 5, so they can be checked
    // by position.
    EXPECT_EQ(missing[0].PurposeId, 10);
    EXPECT_EQ(missing[0].ServiceId, 1);
    EXPECT_EQ(missing[1].PurposeId, 11);
    EXPECT_EQ(missing[1].ServiceId, 1);
}

TEST(UpgradeChainDouble, StepElevenCreatesTheInternalSettlementAccountItsPlansUse)
{
    TOldDatabase v10(TNewDbFixture::V10, TBookkeeping::DoubleEntry);
    // The plans that use the account go before the account, so no plan is left naming a deleted
    // one. The step must then create both anew.
    v10.Exec({QStringLiteral("delete from AccountPlans where DebitAccId = 395000 or CreditAccId = 395000"),
              QStringLiteral("delete from Accounts where AccountId = 395000")});
    v10.StepTo(11);
    EXPECT_EQ(v10.Str(QStringLiteral("select Name from Accounts where AccountId = 395000")),
              QStringLiteral("Vnútorné zúčtovanie"));
    // The three plans debit 395000, so the account has to be there by the time they are added.
    EXPECT_EQ(v10.Int(QStringLiteral("select count(*) from AccountPlans where DebitAccId = 395000")), 3);
}

TEST(UpgradeChainDouble, StepElevenOnAnEmptyPurposeTableFailsAndTheFileStaysAsItWas)
{
    TOldDatabase v10(TNewDbFixture::V10, TBookkeeping::DoubleEntry);
    // The tables that refer to purposes are emptied first and DPurposes last, so no remaining row
    // names a purpose when it is deleted.
    v10.Exec({QStringLiteral("delete from DServicePayments"), QStringLiteral("delete from DBookEntries"),
              QStringLiteral("delete from DReceivablePayments"), QStringLiteral("delete from DReceivables"),
              QStringLiteral("delete from DLiabilities"), QStringLiteral("delete from DPurposeServices"),
              QStringLiteral("delete from AccountPlans"), QStringLiteral("delete from DPurposes")});
    v10.Dm().Disconnect();
    const QByteArray before = FileHash(v10.Path());
    const TUpgradeOutcome out = UpgradeDatabaseFile(v10.Dm(), 12);
    // The run starts at version 10, so 11 is its first step. It must report failure with a text of
    // its own, and the original file must keep its bytes with no working copy left beside it.
    EXPECT_EQ(out.Outcome, TUpgradeOutcome::Result::StepFailed);
    EXPECT_EQ(out.FailedVersion, 11);
    EXPECT_FALSE(out.ErrorText.isEmpty());
    EXPECT_EQ(FileHash(v10.Path()), before);
    EXPECT_FALSE(QFile::exists(WorkingCopyPath(v10.Path())));
}
