#include "TestDatabase.h"
#include "db/Catalogue.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/upgrade/MigrationsII.h"
#include "db/upgrade/UpgradeSteps.h"
#include "db/upgrade/UpgradeYear.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {
// The tables that steps 13 to 21 touch, in their layout of version 12, with
// just the columns the steps and their migrations use.
const QStringList Version12 = {
    QStringLiteral("create domain D_ID as Integer"),
    QStringLiteral("create domain D_INT as Integer"),
    QStringLiteral("create domain D_BOOL as Smallint check (value in (0, 1))"),
    QStringLiteral("create domain D_DATE as Date"),
    QStringLiteral("create domain D_PRICE as Numeric(10, 2)"),
    QStringLiteral("create domain D_PRICEEXT as Numeric(11, 3)"),
    QStringLiteral("create domain D_MEASUREMENT as Numeric(10, 4)"),
    QStringLiteral("create domain D_C4 as Varchar(4) character set WIN1250"),
    QStringLiteral("create domain D_C5 as Varchar(5) character set WIN1250"),
    QStringLiteral("create domain D_C6 as Varchar(6) character set WIN1250"),
    QStringLiteral("create domain D_C10 as Varchar(10) character set WIN1250"),
    QStringLiteral("create domain D_C15 as Varchar(15) character set WIN1250"),
    QStringLiteral("create domain D_C20 as Varchar(20) character set WIN1250"),
    QStringLiteral("create domain D_C30 as Varchar(30) character set WIN1250"),
    QStringLiteral("create domain D_C40 as Varchar(40) character set WIN1250"),
    QStringLiteral("create domain D_C100 as Varchar(100) character set WIN1250"),
    QStringLiteral("create table SysData (KeyName Varchar(60) not null primary key, Data Varchar(1000))"),
    QStringLiteral("create table Partners (PartnerId D_ID not null primary key, Name D_C30, unique (Name))"),
    QStringLiteral("create table BookEntries (BookEntryId D_ID not null primary key, EntryDate D_DATE)"),
    QStringLiteral("create table Statements (StatementId D_ID not null primary key)"),
    QStringLiteral("create table Foc (FocId D_ID not null primary key, Email D_C30)"),
    QStringLiteral("create table Persons (PersonId D_ID not null primary key)"),
    QStringLiteral("create table Owners (OwnerId D_ID not null primary key, FromDate D_DATE)"),
    QStringLiteral("create table MeasureTypes (MeasureTypeId D_ID not null primary key, MeasuringUnit D_C6 not null, "
                   "DecimalPlaces D_INT not null, Category D_INT not null)"),
    QStringLiteral("create table Measures (MeasureId D_ID not null primary key, MeasureTypeId D_ID not null, "
                   "PositionCoeff D_INT, ScaleCoeff D_INT)"),
    QStringLiteral("create table Measurements (MeasurementId D_ID not null primary key, MeasureId D_ID not null, "
                   "ReadingDate D_DATE not null)"),
    QStringLiteral("create table ServiceGroups (ServiceGroupId D_ID not null primary key, Name D_C30 not null, "
                   "unique (Name))"),
    QStringLiteral("create table Services (ServiceId D_ID not null primary key, AdvanceMeasTypeId D_ID, "
                   "MeasuringUnit D_C6, DecimalPlaces D_INT)"),
    QStringLiteral("create table ServicePricelists (ServicePricelistId D_ID not null primary key, FromDate D_DATE)"),
    QStringLiteral("create table ServicePrices (ServicePricelistId D_ID not null, ServiceId D_ID not null, "
                   "Price D_PRICEEXT, primary key (ServicePricelistId, ServiceId))"),
    QStringLiteral("create table AdvancePlans (AdvancePlanId D_ID not null primary key, FromDate D_DATE)"),
    QStringLiteral("create table ServiceAdvances (AdvancePlanId D_ID not null, ServiceId D_ID not null, "
                   "Price D_PRICEEXT, primary key (AdvancePlanId, ServiceId))"),
    QStringLiteral("create table BankAccounts (BankAccountId D_ID not null primary key, AccountNr D_C20)"),
    QStringLiteral("create table Receivables (ReceivableId D_ID not null primary key)"),
    QStringLiteral("create table Costs (CostId D_ID not null primary key, AllocationUnit D_C6)"),
    QStringLiteral("insert into SysData values ('DbVersion', '12')"),
};

// The double-entry twins the steps alter.
const QStringList DoubleEntry12 = {
    QStringLiteral("create table DBookEntries (BookEntryId D_ID not null primary key, EntryDate D_DATE)"),
    QStringLiteral("create table DBankAccounts (BankAccountId D_ID not null primary key, AccountNr D_C20)"),
    QStringLiteral("create table DReceivables (ReceivableId D_ID not null primary key)"),
};

// Rows that the migrations move: bank accounts whose ids disagree with the
// order of their numbers, meters and room parameters with coefficients,
// heating prices and advances, owners.
const QStringList Rows12 = {
    QStringLiteral("insert into MeasureTypes values (0, '', 0, 0)"),
    QStringLiteral("insert into MeasureTypes values (1, 'm2', 2, 1)"),
    QStringLiteral("insert into MeasureTypes values (4, '', 2, 0)"),
    QStringLiteral("insert into MeasureTypes values (5, 'GJ', 3, 2)"),
    QStringLiteral("insert into Measures values (1, 5, 80, 150)"),
    QStringLiteral("insert into Measures values (2, 1, 3, null)"),
    QStringLiteral("insert into Measures values (3, 5, null, null)"),
    QStringLiteral("insert into Measures values (4, 4, 50, 60)"),        // neither a meter nor a room parameter
    QStringLiteral("insert into Services values (1, 5, null, null)"),    // heat per meter
    QStringLiteral("insert into Services values (2, 4, 'kWh', 1)"),      // last year's consumption
    QStringLiteral("insert into Services values (3, null, null, null)"), // no criterion
    QStringLiteral("insert into ServicePricelists values (1, '2007-01-01')"),
    QStringLiteral("insert into ServicePricelists values (2, '2009-01-01')"),
    QStringLiteral("insert into ServicePrices values (1, 1, 450)"),
    QStringLiteral("insert into ServicePrices values (1, 2, 3.5)"),
    QStringLiteral("insert into ServicePrices values (2, 1, 3.5)"),
    QStringLiteral("insert into ServicePrices values (2, 2, 5)"),
    QStringLiteral("insert into ServicePrices values (2, 3, 1)"),
    QStringLiteral("insert into AdvancePlans values (1, '2007-02-01')"),
    QStringLiteral("insert into ServiceAdvances values (1, 1, 3.5)"),
    QStringLiteral("insert into ServiceAdvances values (1, 2, 450)"),
    QStringLiteral("insert into BankAccounts values (-2, '0')"),
    QStringLiteral("insert into BankAccounts values (-1, '0')"),
    QStringLiteral("insert into BankAccounts values (0, '0')"),
    QStringLiteral("insert into BankAccounts values (3, '2200')"),
    QStringLiteral("insert into BankAccounts values (9, '1100')"),
    QStringLiteral("insert into Owners values (1, '2007-03-01')"),
    QStringLiteral("insert into Owners values (2, '2007-01-01')"),
    QStringLiteral("insert into Owners values (3, '2006-05-01')"),
    QStringLiteral("insert into Owners values (4, null)"),
    QStringLiteral("insert into Receivables values (1)"),
};

class UpgradeStepsII : public ::testing::Test {
protected:
    void Build(bool singleEntry)
    {
        ExecAll(Version12);
        db.Exec(QStringLiteral("insert into SysData values ('IsSingleEntry', '%1')").arg(singleEntry ? 1 : 0));
        if (!singleEntry) {
            ExecAll(DoubleEntry12);
            db.Exec({QStringLiteral("insert into DBankAccounts values (0, '0')"),
                     QStringLiteral("insert into DBankAccounts values (4, '5000')"),
                     QStringLiteral("insert into DBankAccounts values (2, '6000')"),
                     QStringLiteral("insert into DReceivables values (1)")});
        }
        ExecAll(Rows12);
    }

    void ExecAll(const QStringList &statements)
    {
        for (const QString &s : statements)
            db.Exec(s);
    }

    // Runs the steps up to and including toVersion, each checked to store its version.
    void RunTo(int toVersion)
    {
        for (int v = db.Dm().GetSysInteger(QStringLiteral("DbVersion"), 0) + 1; v <= toVersion; ++v) {
            QString error = QStringLiteral("old");
            ASSERT_TRUE(FindUpgradeStep(v)(db.Dm(), error)) << v << ": " << error.toStdString();
            EXPECT_TRUE(error.isEmpty());
            ASSERT_EQ(db.Dm().GetSysInteger(QStringLiteral("DbVersion"), 0), v);
        }
    }

    QStringList Rows(const QString &sql)
    {
        QStringList rows;
        TTransaction tx(&db.Dm().Main());
        tx.StartTransaction();
        TSqlQuery q(tx);
        q.Exec(sql);
        while (q.Next()) {
            QStringList fields;
            for (int i = 0; i < q.Raw().record().count(); ++i)
                fields << (q.IsNull(i) ? QStringLiteral("null") : q.Value(i).toString());
            rows << fields.join(QLatin1Char('|'));
        }
        tx.Commit();
        return rows;
    }

    TCatalogue Catalogue() { return ReadCatalogue(db.Dm().Main()); }

    TTestDatabase db{QStringLiteral("test.d07")};
};
} // namespace

TEST_F(UpgradeStepsII, SingleEntryReachesVersion21WithTheMigratedData)
{
    SetUpgradeYear(2007);
    Build(true);
    ExecAll(DoubleEntry12); // a single-entry file made from a base that has the twins
    RunTo(20);
    db.Exec({QStringLiteral("update Owners set SipoNumber = '1234567' where OwnerId = 1"),
             QStringLiteral("update Owners set SipoNumber = '' where OwnerId = 2"),
             QStringLiteral("update Owners set SipoNumber = '7654321' where OwnerId = 4")});
    RunTo(21);

    // Bank accounts: B-1 and B-2 by account number, whatever the ids.
    EXPECT_EQ(
        Rows(QStringLiteral("select BankAccountId, AccountTag, Sequence from BankAccounts order by BankAccountId")),
        QStringList({"-2|INT|0", "-1|TRAN|0", "0|CASH|0", "3|B-2|2", "9|B-1|1"}));
    // Meters: percentages become factors; room parameters lose theirs.
    EXPECT_EQ(Rows(QStringLiteral("select MeasureId, PositionCoeff, ScaleCoeff from Measures order by MeasureId")),
              QStringList({"1|0.8|1.5", "2|null|null", "3|null|null", "4|50|60"}));
    // One SIPO row for each owner with a number, from the start of the
    // ownership; an ownership without a start was a payer before the year
    // and is included from the last collection month before it.
    EXPECT_EQ(Rows(QStringLiteral("select OwnerId, FromDate, IsSipo from Sipos order by OwnerId")),
              QStringList({"1|2007-03-01|1", "4|2006-12-01|1"}));
    // The units of heat follow the size of the price; criterion 4 takes the
    // service's own unit, a service without a criterion gets 0 ("Bez záloh");
    // 3.5 per GJ in a euro price list is 105.44 crowns and stays per GJ.
    EXPECT_EQ(Rows(QStringLiteral("select ServicePricelistId, ServiceId, AdvanceMeasTypeId, MeasuringUnit "
                                  "from ServicePrices order by 1, 2")),
              QStringList({"1|1|5|GJ", "1|2|4|kWh", "2|1|5|GJ", "2|2|4|GJ", "2|3|0|null"}));
    EXPECT_EQ(Rows(QStringLiteral("select ServiceId, AdvanceMeasTypeId, MeasuringUnit, DecimalPlaces "
                                  "from ServiceAdvances order by 1")),
              QStringList({"1|5|kWh|3", "2|4|GJ|1"}));
    // Empty units of meter types are null from step 16.
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from MeasureTypes where MeasuringUnit is null")), QStringList("2"));

    // The seeded interest rates; a new one gets the id 27.
    EXPECT_EQ(Rows(QStringLiteral("select count(*), max(InterestRateId) from InterestRates")), QStringList("26|26"));
    EXPECT_EQ(Rows(QStringLiteral("select BaseRate, InterestRate, IsEditable from InterestRates where "
                                  "FromDate = '2009-05-13'")),
              QStringList("1|9|0"));
    db.Exec(QStringLiteral("insert into InterestRates (FromDate, BaseRate, InterestRate, IsEditable) "
                           "values ('2010-01-01', 1, 9, 1)"));
    EXPECT_EQ(Rows(QStringLiteral("select InterestRateId from InterestRates where FromDate = '2010-01-01'")),
              QStringList("27"));

    // Rules in place: tags unique and required, renamed unique names, a
    // second SIPO row of an owner from the same day refused by its name.
    const TCatalogue c = Catalogue();
    ASSERT_TRUE(c.FindConstraint(QStringLiteral("UN_BANKACCOUNTS_ACCOUNTTAG")));
    EXPECT_TRUE(c.FindColumn(QStringLiteral("BANKACCOUNTS"), QStringLiteral("ACCOUNTTAG"))->NotNull);
    EXPECT_TRUE(c.FindColumn(QStringLiteral("SERVICEPRICES"), QStringLiteral("ADVANCEMEASTYPEID"))->NotNull);
    EXPECT_FALSE(c.FindColumn(QStringLiteral("MEASURETYPES"), QStringLiteral("MEASURINGUNIT"))->NotNull);
    EXPECT_TRUE(c.FindColumn(QStringLiteral("RECEIVABLES"), QStringLiteral("ISPENALIZABLE"))->NotNull);
    EXPECT_EQ(c.FindColumn(QStringLiteral("MEASURES"), QStringLiteral("SCALECOEFF"))->Domain,
              QStringLiteral("D_MEASUREMENT"));
    EXPECT_EQ(c.FindColumn(QStringLiteral("PARTNERS"), QStringLiteral("EMAIL"))->Type.CharLength, 40);
    for (const char *name :
         {"UN_PARTNERS_NAME", "UN_SERVICEGROUPS_NAME", "FK_PARTNERS_BOOKENTRIES", "FK_MEASURETYPES_SERVICEPRICES",
          "FK_MEASURETYPES_SERVICEADVANCES", "FK_REMINDERS_RECEIVABLES", "FK_PENALTIES_RECEIVABLES",
          "UN_INTERESTRATES_FROMDATE", "FK_OWNERS_SIPOS", "FK_SERVICES_ALLOCPERIODS", "FK_OWNERS_OWNERBANKACCOUNTS"})
        EXPECT_TRUE(c.FindConstraint(QString::fromLatin1(name))) << name;
    EXPECT_EQ(Rows(QStringLiteral("select Receivables.IsPenalizable, Receivables.IsPenaltyStop from Receivables")),
              QStringList("1|0"));
    // The twins are left as they were.
    EXPECT_EQ(c.ColumnsOf(QStringLiteral("DBOOKENTRIES")), QStringList({"BOOKENTRYID", "ENTRYDATE"}));
    EXPECT_EQ(c.ColumnsOf(QStringLiteral("DBANKACCOUNTS")), QStringList({"BANKACCOUNTID", "ACCOUNTNR"}));
    EXPECT_EQ(c.ColumnsOf(QStringLiteral("DRECEIVABLES")), QStringList("RECEIVABLEID"));
    try {
        db.Exec(QStringLiteral("insert into Sipos (OwnerId, FromDate, IsSipo) values (1, '2007-03-01', 0)"));
        ADD_FAILURE() << "a second SIPO row from the same day went in";
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Text().contains(QStringLiteral("UN_SIPOS_OWNERID_FROMDATE"))) << e.Text().toStdString();
    }
}

TEST_F(UpgradeStepsII, DoubleEntryAltersTheTwinsToo)
{
    SetUpgradeYear(2007);
    Build(false);
    RunTo(21);
    EXPECT_EQ(Rows(QStringLiteral("select BankAccountId, AccountTag, Sequence from DBankAccounts order by 1")),
              QStringList({"0|CASH|0", "2|B-2|2", "4|B-1|1"}));
    EXPECT_EQ(Rows(QStringLiteral("select IsPenalizable, IsPenaltyStop, ReminderId, PenaltyId from DReceivables")),
              QStringList("1|0|null|null"));
    const TCatalogue c = Catalogue();
    for (const char *name : {"FK_PARTNERS_DBOOKENTRIES", "UN_DBANKACCOUNTS_ACCOUNTTAG", "FK_REMINDERS_DRECEIVABLES",
                             "FK_PENALTIES_DRECEIVABLES"})
        EXPECT_TRUE(c.FindConstraint(QString::fromLatin1(name))) << name;
}

// Without the database's year an undated SIPO payer cannot be placed: step
// 21 refuses with a Slovak text and adds no SIPO row.
TEST_F(UpgradeStepsII, AnUndatedSipoPayerNeedsTheYearOfTheDatabase)
{
    SetUpgradeYear(0);
    Build(true);
    RunTo(20);
    db.Exec(QStringLiteral("update Owners set SipoNumber = '7654321' where OwnerId = 4"));
    QString error;
    EXPECT_FALSE(FindUpgradeStep(21)(db.Dm(), error));
    EXPECT_TRUE(error.contains(QStringLiteral("nemá dátum začiatku vlastníctva"))) << error.toStdString();
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from Sipos")), QStringList("0"));
    EXPECT_EQ(SipoStartOfUndatedOwnership(2011), QDate(2010, 12, 1));
    SetUpgradeYear(2007);
}

TEST_F(UpgradeStepsII, PartnersWithoutAUniqueRuleGetNone)
{
    Build(true);
    db.Exec({QStringLiteral("alter table Partners drop constraint ") +
             db.Dm().GetConstraintName(QStringLiteral("UNIQUE"), QStringLiteral("PARTNERS"))});
    RunTo(14);
    EXPECT_FALSE(Catalogue().FindConstraint(QStringLiteral("UN_PARTNERS_NAME")));
    EXPECT_TRUE(Catalogue().FindConstraint(QStringLiteral("UN_SERVICEGROUPS_NAME")));
}

// Step 14 makes every price and advance refer to a meter type: without meter
// type 0, empty tables pass and a line of a service without a criterion fails.
TEST_F(UpgradeStepsII, StepFourteenNeedsMeterTypeZeroOnlyForLinesWithoutACriterion)
{
    const struct {
        const char *Lines;
        bool Passes;
    } cases[] = {
        {"delete from ServicePrices", true},
        {"delete from ServicePrices where ServiceId <> 3", false},
    };
    for (const auto &c : cases) {
        TTestDatabase fresh(QStringLiteral("test14.d07"));
        Build(true);
        db.Exec({QStringLiteral("delete from ServiceAdvances"), QString::fromLatin1(c.Lines),
                 QStringLiteral("delete from MeasureTypes where MeasureTypeId = 0")});
        RunTo(13);
        QString error;
        EXPECT_EQ(FindUpgradeStep(14)(db.Dm(), error), c.Passes) << c.Lines << ": " << error.toStdString();
        EXPECT_EQ(error.isEmpty(), c.Passes) << c.Lines;
    }
}

// A failure in the step's own statements or in its double-entry part ends
// the step with the engine's text; the version is written already.
TEST_F(UpgradeStepsII, AFailingStatementEndsTheStepWithTheEnginesTextAfterTheVersion)
{
    const struct {
        bool Single;
        const char *Table; // where step 13 finds PartnerId already
        bool MainKeyMade;
    } cases[] = {{true, "BookEntries", false}, {false, "DBookEntries", true}};
    for (const auto &c : cases) {
        TTestDatabase fresh(QStringLiteral("test13.d07"));
        Build(c.Single);
        db.Exec(QStringLiteral("alter table %1 add PartnerId D_ID").arg(QLatin1String(c.Table)));
        QString error;
        EXPECT_FALSE(FindUpgradeStep(13)(db.Dm(), error)) << c.Table;
        EXPECT_TRUE(error.contains(QStringLiteral("PARTNERID"), Qt::CaseInsensitive)) << error.toStdString();
        EXPECT_EQ(db.Dm().GetSysInteger(QStringLiteral("DbVersion"), 0), 13);
        EXPECT_EQ(Catalogue().FindConstraint(QStringLiteral("FK_PARTNERS_BOOKENTRIES")) != nullptr, c.MainKeyMade);
        EXPECT_FALSE(Catalogue().FindConstraint(QStringLiteral("FK_PARTNERS_DBOOKENTRIES")));
    }
}

TEST(FixHeatingUnit, TheUnitFollowsThePricePerUnitInCrowns)
{
    struct TCase {
        const char *Unit;
        double Price;
        QDate From;
        int Year;
        const char *Expected;
    } cases[] = {
        {"GJ", 450, QDate(2007, 1, 1), 2007, "GJ"},  {"GJ", 3.5, QDate(2007, 1, 1), 2007, "kWh"},
        {"kWh", 5, QDate(2009, 1, 1), 2009, "GJ"},   // 150.63 crowns
        {"kWh", 5, QDate(2007, 1, 1), 2007, "kWh"},  // crowns still
        {"kWh", 5, QDate(2009, 1, 1), 2008, "GJ"},   // a price list of the euro
        {"kWh", 70, QDate(2007, 1, 1), 2007, "kWh"}, // exactly the limit
        {"GJ", 70, QDate(2007, 1, 1), 2007, "GJ"},   {"GJ", 0, QDate(2007, 1, 1), 2007, "GJ"},
        {"m3", 3.5, QDate(2007, 1, 1), 2007, "m3"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(FixHeatingUnit(QString::fromLatin1(c.Unit), c.Price, c.From, c.Year), QString::fromLatin1(c.Expected))
            << c.Unit << " " << c.Price << " " << c.Year;
}

namespace {
// The objects of `after` that `before` does not have, and the columns whose
// type or nullability changed: what the steps made.
TCatalogue Made(const TCatalogue &before, const TCatalogue &after)
{
    TCatalogue made;
    for (const QString &t : after.Tables)
        if (!before.Tables.contains(t))
            made.Tables << t;
    for (const TCatalogueColumn &c : after.Columns) {
        const TCatalogueColumn *b = before.FindColumn(c.Table, c.Name);
        if (!b || !(b->Type == c.Type) || b->NotNull != c.NotNull || b->Domain != c.Domain)
            made.Columns.push_back(c);
    }
    for (const TCatalogueConstraint &c : after.Constraints)
        if (!before.FindConstraint(c.Name))
            made.Constraints.push_back(c);
    for (const QString &g : after.Generators)
        if (!before.Generators.contains(g))
            made.Generators << g;
    for (const TCatalogueTrigger &t : after.Triggers)
        if (!before.FindTrigger(t.Name))
            made.Triggers.push_back(t);
    for (const TCatalogueException &e : after.Exceptions)
        if (!before.FindException(e.Name))
            made.Exceptions.push_back(e);
    return made;
}

// The same objects as read from another database (missing ones left out, so
// that the comparison names them).
TCatalogue Same(const TCatalogue &made, const TCatalogue &other)
{
    TCatalogue same;
    same.Tables = made.Tables;
    for (const TCatalogueColumn &c : made.Columns)
        if (const TCatalogueColumn *o = other.FindColumn(c.Table, c.Name))
            same.Columns.push_back(*o);
    for (const TCatalogueConstraint &c : made.Constraints)
        if (const TCatalogueConstraint *o = other.FindConstraint(c.Name))
            same.Constraints.push_back(*o);
    for (const QString &g : made.Generators)
        if (other.Generators.contains(g))
            same.Generators << g;
    for (const TCatalogueTrigger &t : made.Triggers)
        if (const TCatalogueTrigger *o = other.FindTrigger(t.Name))
            same.Triggers.push_back(*o);
    for (const TCatalogueException &e : made.Exceptions)
        if (const TCatalogueException *o = other.FindException(e.Name))
            same.Exceptions.push_back(*o);
    return same;
}
} // namespace

// What steps 13 to 21 make (tables, columns, constraints, generators,
// triggers with their source, exceptions) is what a new database of the
// current scripts has, in single and in double entry.
TEST_F(UpgradeStepsII, WhatTheStepsMakeMatchesANewDatabase)
{
    for (const bool single : {true, false}) {
        TTestDatabase old(QStringLiteral("old.d07"));
        Build(single);
        const TCatalogue before = Catalogue();
        RunTo(21);
        const TCatalogue made = Made(before, Catalogue());
        TTestDatabase current(single ? TTestDatabase::Schema::SingleEntry : TTestDatabase::Schema::DoubleEntry,
                              QStringLiteral("new.d07"));
        const QStringList differences = CompareCatalogues(Same(made, Catalogue()), made, true);
        EXPECT_TRUE(differences.isEmpty())
            << (single ? "single: " : "double: ") << differences.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(made.Triggers.empty());
    }
}
