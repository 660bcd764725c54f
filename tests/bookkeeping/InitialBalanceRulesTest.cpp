// The opening balances without widgets: the totals of money and services,
// the group filled by its services, the colours, the writers of either mode
// with a refused write undone, and the accounts of double entry.

#include "bookkeeping/balances/AccountOpeningBalances.h"
#include "bookkeeping/balances/ServiceOpeningBalances.h"
#include "core/state/ClosingAccounts.h"
#include "db/Transaction.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/BankAccountRows.h"
#include "tests/support/ServiceRows.h"

#include <algorithm>
#include <map>

namespace {

// Exercises the opening balance logic against a real test database. Read loads the services and
// builds a balances object over them; the tests change it through setters that take Unit and a
// list position, then compare the values in memory with what the Stored helpers or a second Read
// fetch back. Services is shared by the fixture and the balances object, so positions from
// ServiceIndex fit the setters. RefuseUpdates makes the database reject a write, to check that the
// old value returns. The derived fixture reuses all this on the double-entry schema.
class ServiceOpeningBalancesTest : public TAgendaTest {
protected:
    // Read hands out the address of this list, and a balance set through the balances object shows
    // up here, so the list has to outlive that object.
    TServiceList Services;
    std::unique_ptr<TTransaction> Unit; // on the database of the test

    void SetUp() override
    {
        TAgendaTest::SetUp();
        // Made only after the base has set up the database the transaction belongs to.
        Unit = std::make_unique<TTransaction>();
    }
    void TearDown() override
    {
        // Released before the base tears down, so that the transaction does not outlive its
        // database.
        Unit.reset();
        TAgendaTest::TearDown();
    }

    // The returned object keeps working on Services, so a further Read reloads the list under
    // objects returned earlier.
    TServiceOpeningBalances Read(TBookkeeping mode = TBookkeeping::SingleEntry)
    {
        GetServices(&Services);
        TServiceOpeningBalances balances(mode, &Services);
        balances.Read();
        return balances;
    }
    // Turns an id into the position the setters expect. Here id 0 is the cash and id -1 the money
    // in transit, so -1 as an argument is a valid id, while -1 as a result means not found.
    static int IndexOf(const std::vector<TBankAccountRec> &accounts, int32_t id)
    {
        for (int i = 0; i < static_cast<int>(accounts.size()); ++i)
            if (accounts[i].BankAccountId == id)
                return i;
        return -1;
    }
    int ServiceIndex(int32_t id) const
    {
        for (int i = 0; i < static_cast<int>(Services.size()); ++i)
            if (Services[i].ServiceId == id)
                return i;
        return -1;
    }
    // Reads the table afresh instead of looking into the balances object, so a value that was
    // changed only in memory does not pass for a stored one.
    static double StoredGroup(int32_t id)
    {
        TServiceGroupList groups;
        GetServiceGroups(&groups);
        for (const TServiceGroupRec &g : groups)
            if (g.ServiceGroupId == id)
                return g.InitialBalance;
        return -1;
    }
    // Loads into a local list, not into Services, because Services already carries the value set
    // in memory.
    static double StoredService(int32_t id)
    {
        TServiceList services;
        GetServices(&services);
        for (const TServiceRec &s : services)
            if (s.ServiceId == id)
                return s.InitialBalance;
        return -1;
    }
    // Every update of the table is refused by the database.
    void RefuseUpdates(const QString &table)
    {
        // The exception stays in the database after the trigger is dropped, so a second call in
        // the same test must not create it again.
        if (!FRefusing)
            Db->Exec(QStringLiteral("create exception E_BALANCE 'balance refused'"));
        FRefusing = true;
        // The trigger has one fixed name, so a test has to drop BU_REFUSE before it refuses
        // updates of another table. Inserts and deletes still pass.
        Db->Exec(QStringLiteral("create trigger BU_REFUSE for %1 active before update as begin "
                                "exception E_BALANCE; end")
                     .arg(table));
    }

private:
    // Tells that the exception exists, not that updates are being refused now: it stays true after
    // the trigger is dropped.
    bool FRefusing = false;
};

TEST_F(ServiceOpeningBalancesTest, MoneyAgainstServicesGivesTheDifference)
{
    const TBankAccountRec bank =
        Stored(InsertBankAccount, NewBankAccount(QStringLiteral("123"), QStringLiteral("0200"), QStringLiteral("Bežný"),
                                                 QStringLiteral("B")));
    const TServiceRec water = AService(1, QStringLiteral("Voda"), 1);
    struct Case {
        double Bank, Cash, Transit, Group1, Group2, Difference;
    };
    // Difference is money less services: 9000 + 1000 - 9500 = 500, then 10000 - (8000 + 2000) = 0.
    // In the third case the transit is negative and lowers the money: 9000 - 200 - 8800 = 0.
    for (const Case &c :
         {Case{9000, 1000, 0, 9500, 0, 500}, Case{9000, 1000, 0, 8000, 2000, 0}, Case{9000, 0, -200, 8800, 0, 0}}) {
        // The rows keep the balances of the previous case, so each case writes all five values,
        // zeros included.
        TServiceOpeningBalances balances = Read();
        // The setters return an error only when the write fails, so ASSERT_FALSE here means that
        // the balance was written.
        ASSERT_FALSE(balances.SetMoneyBalance(*Unit, IndexOf(balances.BankAccounts, bank.BankAccountId), c.Bank));
        ASSERT_FALSE(balances.SetMoneyBalance(*Unit, IndexOf(balances.BankAccounts, 0), c.Cash));
        ASSERT_FALSE(balances.SetMoneyBalance(*Unit, IndexOf(balances.BankAccounts, -1), c.Transit));
        ASSERT_FALSE(balances.SetGroupBalance(*Unit, balances.GroupIndexOf(1), c.Group1));
        ASSERT_FALSE(balances.SetGroupBalance(*Unit, balances.GroupIndexOf(2), c.Group2));
        // The internal vouchers never count.
        Db->Exec(QStringLiteral("update BankAccounts set InitialBalance = 777 where BankAccountId = -2"));
        const TServiceOpeningBalances reread = Read();
        EXPECT_DOUBLE_EQ(reread.MoneyTotal(), c.Bank + c.Cash + c.Transit);
        EXPECT_DOUBLE_EQ(reread.BankAccountsTotal(), c.Bank);
        EXPECT_DOUBLE_EQ(reread.ServicesTotal(), c.Group1 + c.Group2);
        EXPECT_DOUBLE_EQ(reread.Difference(), c.Difference);
    }
    // Filling goes from services to their group and not back: the group balances set above leave
    // the service without one.
    EXPECT_EQ(StoredService(water.ServiceId), NullAmount);
}

TEST_F(ServiceOpeningBalancesTest, LastServiceWithoutBalanceFillsAGroupOfZero)
{
    struct Case {
        const char *Name;
        double Group, Other, Entered, GroupAfter;
    };
    // Only a group at zero is filled, and only once its last missing service is entered: 300 + 200
    // = 500. A group at 100 keeps its 100, and with the other service still unknown the group
    // stays 0. An entered zero counts as known, which gives 300 + 0 = 300.
    for (const Case &c : {Case{"zero group, other service known", 0, 300, 200, 500},
                          Case{"group with its own balance", 100, 300, 200, 100},
                          Case{"other service still missing", 0, NullAmount, 200, 0},
                          Case{"a zero balance completes the group", 0, 300, 0, 300}}) {
        SCOPED_TRACE(c.Name);
        // Services of the previous case would count in the sum of group 1, or hold it back as
        // missing.
        Db->Exec(QStringLiteral("delete from Services"));
        const TServiceRec heat = AService(1, QStringLiteral("Teplo"), 1);
        const TServiceRec water = AService(1, QStringLiteral("Voda"), 2);
        AService(2, QStringLiteral("Fond opráv"), 3); // another group's service without a balance
        TServiceOpeningBalances balances = Read();
        // Set before the services, because the write of the last service decides by the balance
        // the group has at that moment.
        ASSERT_FALSE(balances.SetGroupBalance(*Unit, balances.GroupIndexOf(1), c.Group));
        // Skipping the write leaves the service as it was inserted, without a balance; this is the
        // "still missing" case.
        if (c.Other != NullAmount) {
            ASSERT_FALSE(balances.SetServiceBalance(*Unit, ServiceIndex(heat.ServiceId), c.Other));
        }
        ASSERT_FALSE(balances.SetServiceBalance(*Unit, ServiceIndex(water.ServiceId), c.Entered));
        EXPECT_DOUBLE_EQ(balances.Groups[balances.GroupIndexOf(1)].InitialBalance, c.GroupAfter);
        EXPECT_DOUBLE_EQ(StoredGroup(1), c.GroupAfter);
        EXPECT_DOUBLE_EQ(StoredService(water.ServiceId), c.Entered);
        EXPECT_DOUBLE_EQ(Services[ServiceIndex(water.ServiceId)].InitialBalance, c.Entered);
    }
}

TEST_F(ServiceOpeningBalancesTest, TintsShowDifferencesAndMissingBalances)
{
    const TServiceRec heat = AService(1, QStringLiteral("Teplo"), 1);
    const TServiceRec water = AService(1, QStringLiteral("Voda"), 2);
    TServiceOpeningBalances balances = Read();
    const int group = balances.GroupIndexOf(1);
    // A service still missing: grey, the group is not compared yet.
    ASSERT_FALSE(balances.SetGroupBalance(*Unit, group, 700));
    // 300 against 700 would already differ, but the comparison has to wait for the second service.
    ASSERT_FALSE(balances.SetServiceBalance(*Unit, ServiceIndex(heat.ServiceId), 300));
    EXPECT_EQ(balances.GroupTint(group), TBalanceTint::Normal);
    EXPECT_EQ(balances.ServiceTint(ServiceIndex(heat.ServiceId)), TBalanceTint::Normal);
    EXPECT_EQ(balances.ServiceTint(ServiceIndex(water.ServiceId)), TBalanceTint::Missing);
    // All known and 300 + 200 is not 700: the group and its services red.
    ASSERT_FALSE(balances.SetServiceBalance(*Unit, ServiceIndex(water.ServiceId), 200));
    // The group had its own 700, so completing the services did not overwrite it with 500;
    // otherwise there would be no difference to colour.
    EXPECT_DOUBLE_EQ(balances.Groups[group].InitialBalance, 700);
    EXPECT_EQ(balances.GroupTint(group), TBalanceTint::Differs);
    EXPECT_EQ(balances.ServiceTint(ServiceIndex(water.ServiceId)), TBalanceTint::Differs);
    // Equal sums: no colour; a group without services is never red.
    ASSERT_FALSE(balances.SetGroupBalance(*Unit, group, 500));
    EXPECT_EQ(balances.GroupTint(group), TBalanceTint::Normal);
    // Group 3 has no services here, so its 50 has nothing to be compared with.
    ASSERT_FALSE(balances.SetGroupBalance(*Unit, balances.GroupIndexOf(3), 50));
    EXPECT_EQ(balances.GroupTint(balances.GroupIndexOf(3)), TBalanceTint::Normal);
}

TEST_F(ServiceOpeningBalancesTest, RefusedWriteBringsTheOldValueBack)
{
    const TServiceRec water = AService(1, QStringLiteral("Voda"), 1);
    TServiceOpeningBalances balances = Read();
    // Stores a known value first, so that a rollback to 150 can be told from a service that never
    // had a balance.
    ASSERT_FALSE(balances.SetServiceBalance(*Unit, ServiceIndex(water.ServiceId), 150));
    ASSERT_FALSE(balances.SetMoneyBalance(*Unit, IndexOf(balances.BankAccounts, 0), 400));
    RefuseUpdates(QStringLiteral("Services"));
    std::optional<TDbError> error = balances.SetServiceBalance(*Unit, ServiceIndex(water.ServiceId), 999);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->Mentions(QStringLiteral("E_BALANCE")));
    EXPECT_DOUBLE_EQ(Services[ServiceIndex(water.ServiceId)].InitialBalance, 150);
    EXPECT_DOUBLE_EQ(StoredService(water.ServiceId), 150);
    // The refused setter must end its own transaction, since the next one uses the same Unit.
    EXPECT_FALSE(Unit->InTransaction());
    Db->Exec(QStringLiteral("drop trigger BU_REFUSE"));

    RefuseUpdates(QStringLiteral("BankAccounts"));
    // In single entry the money is written to BankAccounts, so refusing that table is enough to
    // make this setter fail.
    ASSERT_TRUE(balances.SetMoneyBalance(*Unit, IndexOf(balances.BankAccounts, 0), 800));
    EXPECT_DOUBLE_EQ(balances.MoneyTotal(), 400);
    EXPECT_DOUBLE_EQ(Read().MoneyTotal(), 400);
}

TEST_F(ServiceOpeningBalancesTest, YearBalancesInformation)
{
    // With the first argument true the sums are left out and only the notice is returned.
    EXPECT_EQ(YearBalancesMessage(true, 2011, 5, 10), QStringLiteral("Táto funkcia je prístupná až po uzávierke."));
    // The last argument is the total of both kinds, and the second line is worked out from it:
    // 10000 - 1234.50 = 8765.50.
    EXPECT_EQ(YearBalancesMessage(false, 2011, 1234.5, 10000),
              QStringLiteral("Súčet začiatočných zostatkov k 1.1.2011:   \r\n\n"
                             "  - u rozúčtovávaných služieb:       1 234,50   \r\n"
                             "  - u nerozúčtovávaných služieb:   8 765,50   "));
    EXPECT_EQ(InitialBalanceText(NullAmount), QStringLiteral("??? "));
    EXPECT_EQ(InitialBalanceText(-12345.5), QStringLiteral("-12 345,50 "));
}

class DoubleEntryOpeningBalances : public ServiceOpeningBalancesTest {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
    void SetUp() override
    {
        ServiceOpeningBalancesTest::SetUp();
        // Switched on after the base set-up and off again before its teardown, so the setting does
        // not stay on after the test.
        SetClosingAccounts(true);
    }
    void TearDown() override
    {
        SetClosingAccounts(false);
        ServiceOpeningBalancesTest::TearDown();
    }
    static double StoredAccount(int32_t id)
    {
        std::vector<TAccountRec> accounts;
        GetAccounts(&accounts);
        for (const TAccountRec &a : accounts)
            if (a.AccountId == id)
                return a.InitialBalance;
        // Differs from 0, so a missing account is not mistaken for one with a zero balance.
        return -1;
    }
};

TEST_F(DoubleEntryOpeningBalances, MoneyIsWrittenOnTheAccountsOfTheBankAccounts)
{
    TServiceOpeningBalances balances = Read(TBookkeeping::DoubleEntry);
    // Cash, id 0, lands on account 211000 and transit, id -1, on 261000; read back they total 1000
    // + 25 = 1025.
    ASSERT_FALSE(balances.SetMoneyBalance(*Unit, IndexOf(balances.BankAccounts, 0), 1000));
    ASSERT_FALSE(balances.SetMoneyBalance(*Unit, IndexOf(balances.BankAccounts, -1), 25));
    EXPECT_DOUBLE_EQ(StoredAccount(211000), 1000);
    EXPECT_DOUBLE_EQ(StoredAccount(261000), 25);
    EXPECT_DOUBLE_EQ(Read(TBookkeeping::DoubleEntry).MoneyTotal(), 1025);
}

// A bank account's balance goes on its analytic account, and from there to
// the bank account itself: the journal reads it there.
TEST_F(DoubleEntryOpeningBalances, ABankAccountsBalanceGoesOnItsAnalyticAccount)
{
    TBankAccountRec bank = NewBankAccount(QStringLiteral("111111"), QStringLiteral("0900"),
                                          QStringLiteral("Bežný účet"), QStringLiteral("BU"));
    // Ties the bank account to the account inserted below; this link decides where its balance is
    // written.
    bank.AccountId = 221001;
    {
        // The block ends this transaction before Read looks for the two rows.
        TCommitted tx;
        InsertAccount(tx, TAccountRec{221001, QStringLiteral("Bežný účet"), 1, false, 0, -1});
        InsertDBankAccount(tx, bank);
    }
    TServiceOpeningBalances balances = Read(TBookkeeping::DoubleEntry);
    ASSERT_FALSE(balances.SetMoneyBalance(*Unit, IndexOf(balances.BankAccounts, bank.BankAccountId), 2500.5));
    EXPECT_DOUBLE_EQ(StoredAccount(221001), 2500.5);
    std::vector<TBankAccountRec> stored;
    GetDBankAccounts(&stored);
    const auto it = std::find_if(stored.begin(), stored.end(),
                                 [&](const TBankAccountRec &a) { return a.BankAccountId == bank.BankAccountId; });
    ASSERT_NE(it, stored.end());
    EXPECT_DOUBLE_EQ(it->InitialBalance, 2500.5);
    const TServiceOpeningBalances again = Read(TBookkeeping::DoubleEntry);
    EXPECT_DOUBLE_EQ(again.BankAccountsTotal(), 2500.5);
    EXPECT_DOUBLE_EQ(again.MoneyTotal(), 2500.5);
}

TEST_F(DoubleEntryOpeningBalances, AssetsAgainstLiabilitiesAndTheOpeningRow)
{
    TAccountOpeningBalances balances;
    balances.Read();
    // Keyed by account id, because SetBalance takes a position and the test does not rely on the
    // order of the list.
    std::map<int32_t, TNodeKind> kinds;
    std::map<int32_t, int> index;
    for (int i = 0; i < static_cast<int>(balances.Accounts.size()); ++i) {
        kinds[balances.Accounts[i].AccountId] = AccountBalanceRowKind(balances.Accounts[i]);
        index[balances.Accounts[i].AccountId] = i;
    }
    EXPECT_EQ(kinds[211000], nkAccount);
    EXPECT_EQ(kinds[324000], nkAccount);
    EXPECT_EQ(kinds[701000], nkOpeningAccount);
    EXPECT_EQ(kinds[702000], nkNone);
    EXPECT_EQ(kinds[710000], nkNone);

    // SetBalance tells whether the value changed, so true is not an error here as it is with the
    // service setters. The account already stands at 0, and setting 0 again must not mark the
    // balances as modified.
    EXPECT_FALSE(balances.SetBalance(index[211000], 0));
    EXPECT_FALSE(balances.Modified);
    EXPECT_TRUE(balances.SetBalance(index[211000], 1000));
    EXPECT_TRUE(balances.SetBalance(index[324000], 1000));
    EXPECT_TRUE(balances.Modified);
    // 211000 counts among the assets and 324000 among the liabilities, so equal amounts cancel
    // out: 1000 - 1000 = 0.
    EXPECT_DOUBLE_EQ(balances.Assets(), 1000);
    EXPECT_DOUBLE_EQ(balances.Liabilities(), 1000);
    EXPECT_DOUBLE_EQ(balances.Difference(), 0);
    EXPECT_DOUBLE_EQ(StoredAccount(211000), 0); // kept until written

    // SetBalance changed only memory; Write stores the balances within the transaction that
    // InTransaction runs it in.
    InTransaction(Unit.get(), [&] { balances.Write(*Unit); });
    EXPECT_DOUBLE_EQ(StoredAccount(211000), 1000);
    EXPECT_DOUBLE_EQ(StoredAccount(324000), 1000);
    // Write must also carry an account's balance over to the bank account tied to it, though no
    // money setter was called.
    std::vector<TBankAccountRec> bankAccounts;
    GetDBankAccounts(&bankAccounts);
    EXPECT_DOUBLE_EQ(bankAccounts[IndexOf(bankAccounts, 0)].InitialBalance, 1000); // the cash desk on 211000
}

} // namespace
