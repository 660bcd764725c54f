/*
 * Runs the corrections made to a database when it is opened, and checks both the status they
 * return and the data they leave. A run takes a year, a bookkeeping mode and a flag, which decide
 * whether the fix is due; a due one ends as done, as a problem or as failed. Success is recorded
 * under a key in SysData, while a failure or a problem leaves the key unset. The fixes and
 * ReadValue are given no database: they work on the open one, so a TTestDatabase must be alive
 * around each call.
 */
#include "db/fixes/OpeningFixes.h"
#include "TestDatabase.h"
#include "db/TableAccess.h"
#include "db/tables/Accounts.h"

#include <gtest/gtest.h>

namespace {
// Expects a query that yields a single number, such as a count(*), and returns that number; the
// counting itself is up to the query.
int CountFixedRows(const QString &sql)
{
    return ReadValue(sql).toInt();
}

// Callers compare the result with a name that is not empty, so an account that is gone fails the
// check like one with a wrong name.
QString AccountName(int32_t id)
{
    return ReadValue(QStringLiteral("select Name from Accounts where AccountId = :Id"), {{QStringLiteral("Id"), id}})
        .toString();
}

// A statement receivable of 100.00 split into services summing to `split`.
void AddStatementReceivable(TTestDatabase &db, const QString &split1, const QString &split2)
{
    // Each row comes after the rows it names: room, owner, services, receivable, and last its two
    // parts. The split amounts go into the SQL as text, so they must be written as SQL numbers
    // with a decimal point.
    db.Exec({QStringLiteral("insert into Rooms (RoomId, RoomType) values (1, 1)"),
             QStringLiteral("insert into Owners (OwnerId, RoomId) values (1, 1)"),
             QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
                            "values (1, 1, 'Voda', 1, '1.1.2007', 1)"),
             QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
                            "values (2, 1, 'Teplo', 1, '1.1.2007', 2)"),
             QStringLiteral("insert into Receivables (ReceivableId, OwnerId, InvoiceNr, VoucherNr, IssueDate, "
                            "MaturityDate, FromPeriod, Payment, Description, IsStatement, IsPenalizable, "
                            "IsPenaltyStop) values (1, 1, '1', 70001, '1.5.2007', '31.5.2007', '1.1.2006', 100.00, "
                            "'Vyúčtovanie', 1, 1, 0)"),
             QStringLiteral("insert into ReceivablePayments (ReceivableId, ServiceId, Payment) values (1, 1, %1)")
                 .arg(split1),
             QStringLiteral("insert into ReceivablePayments (ReceivableId, ServiceId, Payment) values (1, 2, %1)")
                 .arg(split2)});
}

// The only conditions here under which the check of statement receivables is due: without the
// flag, or a year later, it is not.
const TFixConditions FirstYear2007{2007, TBookkeeping::SingleEntry, true};
// Serves both the chart update of 2008 and the purposes update of 2009, since a year after 2008
// still makes the chart update due.
const TFixConditions DoubleEntry2009{2009, TBookkeeping::DoubleEntry, false};
} // namespace

// The parts are compared with the payment of 100.00. 60.00 + 39.50 = 99.50 is 0.50 short and
// passes; 60.00 + 38.90 = 98.90 is 1.10 short and is reported.
TEST(OpeningFixes, StatementReceivablesAreReportedOnlyBeyondOneEuro)
{
    struct TCase {
        const char *Split2;
        bool Bad;
    };
    // Each case gets a new database, because the same ids are inserted again and the passing case
    // leaves its key behind.
    for (const TCase &c : {TCase{"39.50", false}, TCase{"38.90", true}}) {
        SCOPED_TRACE(c.Split2);
        TTestDatabase db(TTestDatabase::Schema::SingleEntry);
        AddStatementReceivable(db, QStringLiteral("60.00"), QString::fromLatin1(c.Split2));
        // Starts as the opposite of what is expected, so the test fails if the function does not
        // write its result.
        bool bad = !c.Bad;
        ASSERT_TRUE(VerifyStatementReceivables(&bad));
        EXPECT_EQ(bad, c.Bad);

        // The runs that are not due come first, while no key is set, so only the flag and the year
        // can be the reason.
        EXPECT_EQ(RunStatementReceivablesCheck({2007, TBookkeeping::SingleEntry, false}).Status, TFixStatus::NotDue);
        EXPECT_EQ(RunStatementReceivablesCheck({2008, TBookkeeping::SingleEntry, true}).Status, TFixStatus::NotDue);
        EXPECT_EQ(RunStatementReceivablesCheck(FirstYear2007).Status, c.Bad ? TFixStatus::Problem : TFixStatus::Done);
        // A missing key reads as the default false. A problem must not set it, or the check would
        // be recorded as passed.
        EXPECT_EQ(db.Dm().GetSysBoolean(KStatReceivVerifiedKey, false), !c.Bad);
    }
}

// The calls are made twice over: first the functions that do the work, then the runs around them,
// which must turn the error into Failed.
TEST(OpeningFixes, ADatabaseErrorFailsEveryFixAndSetsNoKey)
{
    // A database without the tables the fixes work on.
    TTestDatabase db;
    // SysData is the one table present, so the keys can be read and counted and the errors come
    // from the tables the fixes work on.
    db.Exec(QStringLiteral("create table SysData (KeyName varchar(60) not null primary key, Data varchar(1000))"));
    bool bad = true;
    // On an error bad is set to false, the same value as for receivables in order. A caller must
    // therefore look at the return value first.
    EXPECT_FALSE(VerifyStatementReceivables(&bad));
    EXPECT_FALSE(bad);
    EXPECT_FALSE(UpdateAccountGroupsTo2007());
    EXPECT_FALSE(UpdateCostDiffPurposesTo2009());
    // The old text must be cleared: a database error gives no message, unlike an account that
    // cannot be deleted or moved.
    QString message = QStringLiteral("old");
    EXPECT_FALSE(UpdateChartOfAccountsTo2008(&message));
    EXPECT_TRUE(message.isEmpty());

    // The conditions make each fix due; otherwise the status would be NotDue and the missing
    // tables would not be noticed.
    EXPECT_EQ(RunStatementReceivablesCheck(FirstYear2007).Status, TFixStatus::Failed);
    EXPECT_EQ(RunAccountGroupsUpdate2007(FirstYear2007).Status, TFixStatus::Failed);
    EXPECT_EQ(RunChartOfAccountsUpdate2008(DoubleEntry2009).Status, TFixStatus::Failed);
    EXPECT_EQ(RunCostDiffPurposesUpdate2009(DoubleEntry2009).Status, TFixStatus::Failed);
    // Counts all the keys, so a fix that recorded itself under any name would show.
    EXPECT_EQ(ReadValue(QStringLiteral("select count(*) from SysData")).toInt(), 0);
}

TEST(OpeningFixes, RenamesOfAccountGroupsAndOfTheCentItem)
{
    {
        // A new file holds the names the chain leaves, of before 2007.
        TTestDatabase db(TTestDatabase::Schema::SingleEntry);
        // Still due in 2008: the year is a lower limit here, whereas the check of statement
        // receivables is due in 2007 alone.
        EXPECT_EQ(RunAccountGroupsUpdate2007({2008, TBookkeeping::SingleEntry, false}).Status, TFixStatus::Done);
        // The inner query sorts by id, so the joined text gives the names of groups 8, 10 and 11
        // in that order and one value is enough to check them.
        EXPECT_EQ(ReadValue(QStringLiteral("select list(Name, '|') from (select Name from AccountGroups "
                                           "where AccountGroupId in (8, 10, 11) order by AccountGroupId)"))
                      .toString(),
                  QStringLiteral("PD - zdaňované|PD - oslobodené od dane|PD - zdaňované zrážkou"));
        EXPECT_TRUE(db.Dm().GetSysBoolean(KAccGroupsUpdatedTo2007Key, false));
    }
    {
        // Without any of the old names the fix is recorded as done all the same.
        TTestDatabase db(TTestDatabase::Schema::SingleEntry);
        db.Exec(QStringLiteral("update AccountGroups set Name = 'Iné' where AccountGroupId in (8, 10, 11)"));
        // An update that matches no row is no failure, so a user's own group names do not keep the
        // fix coming back.
        EXPECT_EQ(RunAccountGroupsUpdate2007({2008, TBookkeeping::SingleEntry, false}).Status, TFixStatus::Done);
        EXPECT_TRUE(db.Dm().GetSysBoolean(KAccGroupsUpdatedTo2007Key, false));
    }
    {
        TTestDatabase db(TTestDatabase::Schema::SingleEntry);
        // The old names now stand at 7, 8 and 9. Group 8 became "PD - zdaňované" in the first
        // block and becomes "PD - oslobodené od dane" here, so the fix must go by the old name and
        // not by the id. The first of these names also begins with the second, and the two must
        // still be told apart.
        db.Exec({QStringLiteral("update AccountGroups set Name = 'PD - oslobodené do 300000' where AccountGroupId = 7"),
                 QStringLiteral("update AccountGroups set Name = 'PD - oslobodené' where AccountGroupId = 8"),
                 QStringLiteral("update AccountGroups set Name = 'PD - zdanené zrážkou' where AccountGroupId = 9")});
        // Tried before the key exists, so the bookkeeping mode alone makes it not due.
        EXPECT_EQ(RunAccountGroupsUpdate2007({2007, TBookkeeping::DoubleEntry, false}).Status, TFixStatus::NotDue);
        EXPECT_EQ(RunAccountGroupsUpdate2007({2007, TBookkeeping::SingleEntry, false}).Status, TFixStatus::Done);
        EXPECT_EQ(ReadValue(QStringLiteral("select list(Name, '|') from (select Name from AccountGroups "
                                           "where AccountGroupId between 7 and 9 order by AccountGroupId)"))
                      .toString(),
                  QStringLiteral("PD - zdaňované|PD - oslobodené od dane|PD - zdaňované zrážkou"));
        EXPECT_TRUE(db.Dm().GetSysBoolean(KAccGroupsUpdatedTo2007Key, false));
        // The same conditions as in the successful run; only the key set by that run has changed.
        EXPECT_EQ(RunAccountGroupsUpdate2007({2007, TBookkeeping::SingleEntry, false}).Status, TFixStatus::NotDue);
    }
    // The databases of the blocks above are closed by now, so the fixes below find this one as the
    // open database.
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    // Takes a new file back to the state before the fix: no key that marks it as done, and the old
    // wording both in the purpose and in its posting rules.
    db.Exec(
        {QStringLiteral("delete from SysData where KeyName = 'CostDiffPurposeUpdtedTo2009'"),
         QStringLiteral("update DPurposes set Name = 'Vyúčtovanie - halierové vyrovnanie' where PurposeId = 10"),
         QStringLiteral("update AccountPlans set Name = replace(Name, 'Centové', 'Halierové') where PurposeId = 10")});
    EXPECT_EQ(RunCostDiffPurposesUpdate2009({2008, TBookkeeping::DoubleEntry, false}).Status, TFixStatus::NotDue);
    EXPECT_EQ(RunCostDiffPurposesUpdate2009(DoubleEntry2009).Status, TFixStatus::Done);
    EXPECT_EQ(CountFixedRows(
                  QStringLiteral("select count(*) from DPurposes where Name = 'Vyúčtovanie - centové vyrovnanie'")),
              1);
    // Counts over all purposes, not only purpose 10, and "starting with" leaves the rest of each
    // name free.
    EXPECT_EQ(CountFixedRows(QStringLiteral("select count(*) from AccountPlans where Name starting with 'Centové'")),
              3);
    EXPECT_TRUE(db.Dm().GetSysBoolean(KCostDiffPurposeUpdtedTo2009Key, false));
}

namespace {
// A double-entry database as kept before 2008: a chart of four synthetic
// accounts and analytic accounts under them (none of the new database's).
class ChartOfAccounts2008 : public ::testing::Test {
protected:
    // Empties the new database's chart and fills in the old one. Tests add their own accounts on
    // top of it, but no synthetic accounts or classes, which ExpectRefused counts.
    void SetUp() override
    {
        // The order of the deletes matters: posting rules refer to accounts, and accounts to each
        // other through TransferAccId, so both links go before the accounts do. The inserts run
        // the other way, classes first. An account number is the synthetic number times 1000 plus
        // a suffix: 911000 bears the name of 911, and 911001 has its own.
        Db.Exec({QStringLiteral("delete from SysData where KeyName = 'AccountsUpdatedTo2008'"),
                 QStringLiteral("delete from AccountPlans"), QStringLiteral("update Accounts set TransferAccId = null"),
                 QStringLiteral("delete from Accounts"), QStringLiteral("delete from ChartAccounts"),
                 QStringLiteral("delete from AccountClasses"),
                 QStringLiteral("insert into AccountClasses (AccountClassId, Name) values (900, 'Kapitálové účty')"),
                 QStringLiteral("insert into ChartAccounts (AccountId, Name, AccountType) values (911, 'Fondy', 2)"),
                 QStringLiteral("insert into ChartAccounts (AccountId, Name, AccountType) values (411, 'Imanie', 2)"),
                 QStringLiteral("insert into ChartAccounts (AccountId, Name, AccountType) values (253, 'Papiere', 1)"),
                 QStringLiteral("insert into ChartAccounts (AccountId, Name, AccountType) values (549, 'Iné', 3)"),
                 Account(911000, "Fondy"), Account(911001, "Fond opráv"), Account(411000, "Imanie"),
                 Account(253000, "Papiere"), Account(549000, "Iné")});
        // Debits other costs and credits the fund, both under their old numbers; the update must
        // change both sides of this rule.
        Db.Exec(QStringLiteral("insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) "
                               "values (1, 'Tvorba FO', 549000, 911001)"));
    }

    // Only builds the statement; the caller runs it. The name is put between quotes as it is, so
    // it must hold no apostrophe. Name and balance are filled in by one call of arg, so a percent
    // sign with a digit in the name is not taken for a placeholder.
    static QString Account(int32_t id, const char *name, const char *balance = "0")
    {
        return QStringLiteral("insert into Accounts (AccountId, Name, AccountType, IsTaxable, InitialBalance) "
                              "values (%1, '%2', 2, 0, %3)")
            .arg(id)
            .arg(QString::fromUtf8(name), QString::fromLatin1(balance));
    }

    // Expects the update to fail with message and leave the old chart.
    void ExpectRefused(const QString &message)
    {
        // A refused run sets no key and changes nothing, so a test may call this again after
        // altering the data.
        const TFixResult result = RunChartOfAccountsUpdate2008(DoubleEntry2009);
        EXPECT_EQ(result.Status, TFixStatus::Failed);
        EXPECT_EQ(result.Message, message);
        EXPECT_FALSE(Db.Dm().GetSysBoolean(KAccountsUpdatedTo2008Key, false));
        // These four checks cover the parts the update touches: the old synthetic accounts and the
        // single class are still there, 911000 has not moved, and the new account 556000 has not
        // been left behind.
        EXPECT_EQ(CountFixedRows(QStringLiteral("select count(*) from ChartAccounts")), 4);
        EXPECT_EQ(CountFixedRows(QStringLiteral("select count(*) from AccountClasses")), 1);
        EXPECT_EQ(AccountName(911000), QStringLiteral("Fondy"));
        EXPECT_EQ(CountFixedRows(QStringLiteral("select count(*) from Accounts where AccountId = 556000")), 0);
    }

    // Googletest builds a new fixture object for each test, so no test sees another's accounts or
    // keys.
    TTestDatabase Db{TTestDatabase::Schema::DoubleEntry};
};
} // namespace

TEST_F(ChartOfAccounts2008, MovesTheAccountsIntoTheChartOf2008)
{
    // Both refusals come before the real run, while there is no key: one for a year too early, one
    // for the bookkeeping mode.
    EXPECT_EQ(RunChartOfAccountsUpdate2008({2007, TBookkeeping::DoubleEntry, false}).Status, TFixStatus::NotDue);
    EXPECT_EQ(RunChartOfAccountsUpdate2008({2009, TBookkeeping::SingleEntry, false}).Status, TFixStatus::NotDue);
    const TFixResult result = RunChartOfAccountsUpdate2008(DoubleEntry2009);
    // The checks below make sense only after a success, so the test stops here and prints the
    // message that says which account was in the way.
    ASSERT_EQ(result.Status, TFixStatus::Done) << result.Message.toStdString();
    EXPECT_TRUE(result.Message.isEmpty());
    EXPECT_TRUE(Db.Dm().GetSysBoolean(KAccountsUpdatedTo2008Key, false));

    std::vector<TAccountRec> chart;
    GetChartAccounts(&chart);
    EXPECT_EQ(chart.size(), 265u);
    // Number 710 stands twice in the new chart, so a number alone does not identify a row of this
    // list.
    EXPECT_EQ(std::count_if(chart.begin(), chart.end(), [](const TAccountRec &a) { return a.AccountId == 710; }), 2);
    EXPECT_EQ(CountFixedRows(QStringLiteral("select count(*) from AccountClasses")), 10);

    // The synthetic name follows the move; an own name stays.
    EXPECT_EQ(AccountName(412000), QStringLiteral("Peňažné fondy tvorené podľa osobitného predpisu"));
    // Account 911001 moved along with 911 to 412 and kept its suffix 1.
    EXPECT_EQ(AccountName(412001), QStringLiteral("Fond opráv"));
    // 411 -> 811, which the chart of 2008 lacks: the account keeps its name.
    EXPECT_EQ(AccountName(811000), QStringLiteral("Imanie"));
    // 253 moves to 257, and "Papiere", being the old synthetic name, gives way to the new one.
    EXPECT_EQ(AccountName(257000), QStringLiteral("Ostatné realizovateľné cenné papiere"));
    EXPECT_EQ(
        CountFixedRows(QStringLiteral("select count(*) from Accounts where AccountId in (911000, 411000, 253000)")), 0);
    // Accounts 556000 and 656000 have no forerunner in the old chart; the update adds them.
    EXPECT_EQ(AccountName(556000), QStringLiteral("Tvorba fondov"));
    EXPECT_EQ(AccountName(656000), QStringLiteral("Výnosy z použitia fondu"));
    // The rule between other costs and a fund books the creation of the fund.
    EXPECT_EQ(CountFixedRows(QStringLiteral("select count(*) from AccountPlans where DebitAccId = 556000 "
                                            "and CreditAccId = 412001")),
              1);
    // Nothing but the key stops this run, as the conditions are those of the run that succeeded.
    EXPECT_EQ(RunChartOfAccountsUpdate2008(DoubleEntry2009).Status, TFixStatus::NotDue);
}

TEST_F(ChartOfAccounts2008, AnAccountWithABalanceStopsTheUpdateAndNothingRemains)
{
    // One cent is enough to stop the deletion of the account.
    Db.Exec(Account(388000, "Dohadné účty", "0.01"));
    ExpectRefused(QStringLiteral("Nepodarilo sa zrušiť účet:   388000\r\n\n"
                                 "Má začiatočný zostatok alebo je použitý v účtovných položkách.   "));
    // The account that caused the refusal must survive as well, with the rest of the old chart.
    EXPECT_EQ(CountFixedRows(QStringLiteral("select count(*) from Accounts where AccountId = 388000")), 1);
}

TEST_F(ChartOfAccounts2008, AnAccountThatAPostingRuleUsesIsNotDeleted)
{
    // Once the balance is cleared, the next opening gets past 388000 and stops
    // at the account the database refuses to delete.
    Db.Exec({Account(388000, "Dohadné účty", "0.01"), Account(389000, "Dohadné účty pasívne"),
             QStringLiteral("insert into AccountPlans (PurposeId, Name, DebitAccId, CreditAccId) "
                            "values (1, 'Dohad', 389000, 549000)")});
    // Both accounts stand in the way, but only the first one reached is named, so a user learns of
    // them one at a time.
    ExpectRefused(QStringLiteral("Nepodarilo sa zrušiť účet:   388000\r\n\n"
                                 "Má začiatočný zostatok alebo je použitý v účtovných položkách.   "));
    Db.Exec(QStringLiteral("update Accounts set InitialBalance = 0 where AccountId = 388000"));
    // Account 389000 has no balance; the rule that debits it is what holds it. The message is the
    // same for either cause.
    ExpectRefused(QStringLiteral("Nepodarilo sa zrušiť účet:   389000\r\n\n"
                                 "Má začiatočný zostatok alebo je použitý v účtovných položkách.   "));
    // 388000 could be deleted in this run before 389000 stopped it, so finding both shows that the
    // earlier step was undone too.
    EXPECT_EQ(CountFixedRows(QStringLiteral("select count(*) from Accounts where AccountId in (388000, 389000)")), 2);
}

TEST_F(ChartOfAccounts2008, AMoveOntoAnExistingAccountNamesBothNumbers)
{
    // 253000 has to become 257000, and that number is now taken. The two accounts must not be
    // merged or overwritten.
    Db.Exec(Account(257000, "Iné papiere"));
    ExpectRefused(QStringLiteral("Nepodarilo sa zmeniť účet:   253000  =>  257000\r\n\n"
                                 "Účet 257000 sa už v účtovom rozvrhu nachádza.   "));
}
