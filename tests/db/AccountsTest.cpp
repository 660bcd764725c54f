/*
 * Checks how purposes, service links, accounts, posting rules and opening balances are written and
 * read back, in the single-entry or the double-entry schema. Each test first builds a
 * TTestDatabase, and the table functions then reach it without being handed it, so it must live as
 * long as they are called. A single write goes through a temporary TCommitted, while inserts that
 * belong together share a TTransaction that is started and committed by the test. Inserts of
 * purposes, links and rules put the new key into the record passed, and later steps use that key.
 * Results are checked by rereading the lists or by plain SQL through ReadValue.
 */
#include "db/tables/Accounts.h"
#include "MoneyFixtures.h"
#include "TestDatabase.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/TableAccess.h"
#include "db/Transaction.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/Purposes.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Sets five members and leaves the others as TAccountRec itself initialises them. Without the last
// argument the account refers to no other; a number given there must belong to an account already
// stored.
TAccountRec Account(int32_t id, const QString &name, int type, int32_t transfer = NullId)
{
    TAccountRec a;
    a.AccountId = id;
    a.Name = name;
    a.AccountType = type;
    a.InitialBalance = 0;
    a.TransferAccId = transfer;
    return a;
}

// Returns a pointer into the list, so it is valid only until the list is filled again, and nullptr
// when the number is not there. Tests check for nullptr with ASSERT_NE before they first read
// through it.
const TAccountRec *Find(const std::vector<TAccountRec> &list, int32_t id)
{
    for (const auto &a : list)
        if (a.AccountId == id)
            return &a;
    return nullptr;
}
} // namespace

// Reads the groups that come with the schema, then inserts one purpose without group and one with,
// and compares how their empty references come back. It ends with a refused duplicate, an update
// and a deletion.
TEST(Purposes, SingleEntryItemsReadWithTheirNullConventions)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    std::vector<TAccountGroupRec> groups;
    GetAccountGroups(&groups);
    // An ASSERT, so that a short list ends the test here. The loop below allows equal neighbours:
    // the order must not fall, but need not rise.
    ASSERT_GE(groups.size(), 6u);
    for (size_t i = 1; i < groups.size(); ++i)
        EXPECT_LE(groups[i - 1].Sequence, groups[i].Sequence);

    TPurposeRec loose;
    loose.PurposeId = NullId;
    loose.AccountGroupId = NullId; // no group
    loose.Name = QStringLiteral("Bez kategórie");
    loose.ServiceGroupId = NullId;
    loose.Sequence = 1;
    InsertPurpose(TCommitted(), loose);
    // Copied after the insert, so it starts with the key of the first purpose. The check for a
    // greater key below therefore shows that InsertPurpose assigns a new one and ignores the one
    // it is given.
    TPurposeRec expense = loose;
    expense.AccountGroupId = 12;
    expense.Name = QStringLiteral("Poštovné");
    expense.ServiceGroupId = 3;
    InsertPurpose(TCommitted(), expense);
    EXPECT_GT(expense.PurposeId, loose.PurposeId);

    std::vector<TPurposeRec> list;
    GetPurposes(&list);
    TPurposeRec readLoose, readExpense;
    // The list also holds the purposes that came with the schema, so the two new ones are picked
    // out by key and not by position.
    for (const auto &p : list) {
        if (p.PurposeId == loose.PurposeId)
            readLoose = p;
        if (p.PurposeId == expense.PurposeId)
            readExpense = p;
    }
    EXPECT_EQ(readLoose.AccountGroupId, 0); // NULL reads as 0
    EXPECT_EQ(readLoose.ServiceGroupId, NullId);
    EXPECT_EQ(readExpense.AccountGroupId, 12);
    EXPECT_EQ(readExpense.ServiceGroupId, 3);
    EXPECT_EQ(readExpense.VoucherTypeId, 0);
    // The fixed purposes 2, the owners' advance payment, and 3, the statement
    // payment, carry no mark; each service group has a marked purpose of
    // each kind, which counts them.
    for (const int32_t id : {2, 3})
        EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](const TPurposeRec &p) {
            // Each of the two must lie in the group of its own number: purpose 2 in group 2,
            // purpose 3 in group 3.
            return p.PurposeId == id && p.AccountGroupId == id && !p.IsAdvancePayment && !p.IsStatementPayment;
        })) << id;
    for (const int32_t serviceGroup : {1, 2, 3}) {
        // Counts the purposes of the group that carry exactly one mark: marked(true) wants advance
        // and not statement, marked(false) the reverse. A purpose with both marks or with none is
        // counted by neither call.
        const auto marked = [&](bool advance) {
            return std::count_if(list.begin(), list.end(), [&](const TPurposeRec &p) {
                return p.ServiceGroupId == serviceGroup && p.IsAdvancePayment == advance &&
                       p.IsStatementPayment == !advance;
            });
        };
        EXPECT_EQ(marked(true), 1) << serviceGroup;
        EXPECT_EQ(marked(false), 1) << serviceGroup;
    }

    // The copy has the group and the name of a stored purpose. Its key is not what gets refused,
    // since the insert of the second purpose above replaced a used key without complaint.
    TPurposeRec dup = expense;
    EXPECT_THROW(InsertPurpose(TCommitted(), dup), TDbError);
    expense.Name = QStringLiteral("Poštovné a telefóny");
    UpdatePurpose(TCommitted(), expense);
    // The deletion needs the key that the insert wrote into the record; the rereading below then
    // looks for that same key.
    DeletePurpose(TCommitted(), loose);
    GetPurposes(&list);
    EXPECT_TRUE(
        std::none_of(list.begin(), list.end(), [&](const TPurposeRec &p) { return p.PurposeId == loose.PurposeId; }));
}

// Runs the same calls on both schemas. The functions take no mode, so they have to find the right
// link table from the database themselves.
TEST(Purposes, ServiceLinksFollowTheModeOfTheDatabase)
{
    for (const auto schema : {TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry}) {
        // Declared inside the loop, so the database of one schema is gone before that of the next
        // is built.
        TTestDatabase db(schema);
        AddServices(db);
        // The table is named here by hand so that the count below shows where the rows really
        // went; reading back through GetPurposeServices alone would not tell the two tables apart.
        const QString table = schema == TTestDatabase::Schema::SingleEntry ? QStringLiteral("PurposeServices")
                                                                           : QStringLiteral("DPurposeServices");
        TPurposeRec item;
        item.PurposeId = 4;
        TTransaction tr;
        DeletePurposeServices(TCommitted(), item); // no links: nothing, no error
        tr.StartTransaction();
        // The two links differ in their last member: NullId is stored as no part at all, 0 as part
        // 0. The leading NullId is the key, which the insert fills in.
        TPurposeServiceRec whole{NullId, 4, 1, NullId};
        TPurposeServiceRec part{NullId, 4, 2, 0};
        InsertPurposeService(&tr, whole);
        InsertPurposeService(&tr, part);
        tr.Commit();
        EXPECT_EQ(ReadValue(QStringLiteral("select count(*) from %1 where PurposeId = 4").arg(table)).toInt(), 2);

        std::vector<TPurposeServiceRec> links;
        GetPurposeServices(&links);
        ASSERT_EQ(links.size(), 2u);
        // Relies on no order of the two rows: it takes the link whose key is that of the first
        // record. Its empty part must come back as NullId and not as 0, which would make it equal
        // to the other link.
        EXPECT_EQ(links[0].PurposeServiceId == whole.PurposeServiceId ? links[0].ServicePartId : links[1].ServicePartId,
                  NullId);
        DeletePurposeServices(TCommitted(), item);
        GetPurposeServices(&links);
        EXPECT_TRUE(links.empty());
    }
}

// Compares the chart that GetChartAccounts returns with the table behind it, and checks size and
// order of the classes and voucher types that come with the schema.
TEST(Accounts, ChartOf2008HoldsTwoRecords710AndNone711)
{
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    std::vector<TAccountRec> chart;
    GetChartAccounts(&chart);
    ASSERT_EQ(chart.size(), 265u);
    std::vector<int> types710;
    for (const auto &a : chart) {
        EXPECT_NE(a.AccountId, 711);
        if (a.AccountId == 710)
            types710.push_back(a.AccountType);
    }
    // Comparing vectors also fixes the order: the record of type 0 has to come before the one of
    // type 5.
    EXPECT_EQ(types710, (std::vector<int>{0, 5}));
    // The table does hold a row 711, although the list has none. What GetChartAccounts returns is
    // thus not the plain content of the table, and code that queries the table directly sees
    // something else.
    EXPECT_EQ(ReadValue(QStringLiteral("select count(*) from ChartAccounts where AccountId = 711")).toInt(), 1);

    std::vector<TAccountClassRec> classes;
    GetAccountClasses(&classes);
    ASSERT_EQ(classes.size(), 10u);
    // Checks the position together with the content: index 2 must be class 200, so a changed sort
    // order fails as well as a changed row.
    EXPECT_EQ(classes[2].AccountClassId, 200);
    EXPECT_EQ(classes[2].Name, QStringLiteral("Finančné účty"));
    std::vector<TVoucherTypeRec> types;
    GetVoucherTypes(&types);
    ASSERT_EQ(types.size(), 11u);
    // Index and id agree at 7, which also pins the order in which the voucher types are read.
    EXPECT_EQ(types[7].VoucherTypeId, 7);
    EXPECT_EQ(types[7].Name, QStringLiteral("Prijatá faktúra"));
}

// Follows a new purpose with one posting rule through its life: both inserted in one transaction,
// the name tested for repetition, then the rule deleted and after it the purpose.
TEST(Accounts, DoubleEntryItemsAndTheirPostingRules)
{
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    std::vector<TPurposeRec> items;
    GetDPurposes(&items);
    ASSERT_GE(items.size(), 10u);
    for (size_t i = 1; i < items.size(); ++i)
        EXPECT_LE(items[i - 1].Sequence, items[i].Sequence);
    // These members have no meaning in double entry and come back as 0 or false. Note the service
    // group: here it is 0, while a single-entry purpose without one reads as NullId.
    for (const auto &p : items) {
        EXPECT_EQ(p.AccountGroupId, 0);
        EXPECT_FALSE(p.IsAdvancePayment);
        EXPECT_FALSE(p.IsStatementPayment);
        EXPECT_EQ(p.ServiceGroupId, 0);
    }

    TTransaction tr;
    tr.StartTransaction();
    TPurposeRec fee;
    fee.PurposeId = NullId;
    fee.VoucherTypeId = 9;
    fee.Name = QStringLiteral("Nájomné");
    fee.Sequence = 1;
    InsertDPurpose(&tr, fee);
    // Built only after the purpose is inserted, because it needs the key just assigned. The two
    // account numbers stand in the order debit, credit, so this rule debits 315300 and leaves the
    // credit side open.
    TAccountPlanRec plan{NullId, fee.PurposeId, QStringLiteral("Nájomné"), 315300, NullId};
    InsertAccountPlan(&tr, plan);
    tr.Commit();
    // The schema brings the purposes 1 to 10, so a new key has to lie above them.
    EXPECT_GT(fee.PurposeId, 10);
    EXPECT_GT(plan.AccountPlanId, 0);

    std::vector<TAccountPlanRec> plans;
    GetAccountPlans(&plans);
    ASSERT_FALSE(plans.empty());
    // The rule inserted last is expected at the end of the list, behind those that came with the
    // schema.
    EXPECT_EQ(plans.back().AccountPlanId, plan.AccountPlanId);
    EXPECT_EQ(plans.back().CreditAccId, NullId);
    EXPECT_EQ(plans.back().DebitAccId, 315300);

    // A name repeats only in another voucher type.
    TPurposeRec same = fee;
    // FAIL leaves the test at once if the insert goes through. The name in the message is checked
    // so that a refusal for some other reason does not pass as this one.
    try {
        InsertDPurpose(TCommitted(), same);
        FAIL();
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("EX_UN_DPURPOSES_VOUCHERTYPEID_NAME"))) << e.Text().toStdString();
    }
    // With voucher type 10 the name is free and the insert succeeds, giving this record a key of
    // its own. Setting the type back to 9 then makes the update collide with the first purpose, so
    // the rule holds for updates too.
    same.VoucherTypeId = 10;
    InsertDPurpose(TCommitted(), same);
    same.VoucherTypeId = 9;
    EXPECT_THROW(UpdateDPurpose(TCommitted(), same), TDbError);
    fee.Sequence = 5;
    UpdateDPurpose(TCommitted(), fee); // its own name again is no repetition

    TPurposeRec bare = same;
    DeleteAccountPlans(TCommitted(), bare); // no rules: nothing, no error
    DeleteAccountPlans(TCommitted(), fee);
    GetAccountPlans(&plans);
    // Reading the last element needs a list that is not empty; it holds because the rules that
    // came with the schema remain.
    EXPECT_NE(plans.back().PurposeId, fee.PurposeId);
    DeleteDPurpose(TCommitted(), fee);
}

// UpdateAccount takes the old number and a record with the new one. The test calls it first with
// both equal, then with different numbers, and follows what refers to the account.
TEST(Accounts, RenumberingAndRewritingAnAccount)
{
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    InsertAccount(TCommitted(), Account(518000, QStringLiteral("Ostatné služby"), 3));
    // Refers to 518000, which therefore has to be inserted first. This reference and the rule
    // below are the two things that must follow the renumbering.
    InsertAccount(TCommitted(), Account(518100, QStringLiteral("Upratovanie"), 3, 518000));
    TAccountPlanRec plan{NullId, 1, QStringLiteral("Služby"), 518000, 324000};
    InsertAccountPlan(TCommitted(), plan);

    // Same number: only the other columns change.
    TAccountRec same = Account(518000, QStringLiteral("Služby iné"), 3);
    // Both values are set only on the record for the update, so finding them afterwards shows that
    // the update wrote them. 12.5 has an exact binary form.
    same.IsTaxable = true;
    same.InitialBalance = 12.5;
    UpdateAccount(TCommitted(), 518000, same);
    std::vector<TAccountRec> list;
    GetAccounts(&list);
    ASSERT_NE(Find(list, 518000), nullptr);
    EXPECT_EQ(Find(list, 518000)->Name, QStringLiteral("Služby iné"));
    EXPECT_TRUE(Find(list, 518000)->IsTaxable);
    EXPECT_DOUBLE_EQ(Find(list, 518000)->InitialBalance, 12.5);
    EXPECT_EQ(Find(list, 518000)->TransferAccId, NullId);
    EXPECT_EQ(Find(list, 518100)->TransferAccId, 518000);

    // A new number: the transfer reference and the posting rule follow.
    TAccountRec moved = same;
    moved.AccountId = 518900;
    UpdateAccount(TCommitted(), 518000, moved);
    GetAccounts(&list);
    EXPECT_EQ(Find(list, 518000), nullptr);
    ASSERT_NE(Find(list, 518900), nullptr);
    EXPECT_EQ(Find(list, 518100)->TransferAccId, 518900);
    // The rule is found by its own key, which stays the same; only its debit account turns from
    // 518000 into 518900.
    EXPECT_EQ(
        ReadValue(
            QStringLiteral("select DebitAccId from AccountPlans where AccountPlanId = %1").arg(plan.AccountPlanId))
            .toInt(),
        518900);

    try {
        InsertAccount(TCommitted(), Account(518100, QStringLiteral("Znova"), 3));
        FAIL();
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("UN_ACCOUNTS_ACCOUNTID"))) << e.Text().toStdString();
    }
    try {
        // 518900 is still referred to by 518100, whose reference moved along with the number, so
        // the foreign key refuses the deletion.
        DeleteAccount(TCommitted(), moved);
        FAIL();
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("FK_ACCOUNTS_A"))) << e.Text().toStdString();
    }
    // The empty name does no harm: the account to delete is found by its number.
    DeleteAccount(TCommitted(), Account(518100, QString(), 3));
    GetAccounts(&list);
    EXPECT_EQ(Find(list, 518100), nullptr);
}

// In double entry the opening balance stands both on the account and on each bank account booked
// on it. UpdateAccountBalance must write both, and nothing else.
TEST(Accounts, OpeningBalanceReachesEveryBankAccountBookedOnTheAccount)
{
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    InsertAccount(TCommitted(), Account(221001, QStringLiteral("Bežný účet"), 1));
    InsertAccount(TCommitted(), Account(221002, QStringLiteral("Fond"), 1));
    // A and B share account 221001 and C is on 221002, so one call has to reach two bank accounts
    // and pass over the third.
    for (const auto &[name, tag, account] : {std::tuple{QStringLiteral("A"), QStringLiteral("B-1"), 221001},
                                             std::tuple{QStringLiteral("B"), QStringLiteral("B-2"), 221001},
                                             std::tuple{QStringLiteral("C"), QStringLiteral("B-3"), 221002}}) {
        TBankAccountRec b;
        b.BankAccountId = NullId;
        b.AccountName = name;
        b.AccountTag = tag;
        b.AccountId = account;
        b.Sequence = 1;
        InsertDBankAccount(TCommitted(), b);
    }
    UpdateAccountBalance(TCommitted(), 221001, 750.4);
    UpdateAccountBalance(TCommitted(), 315300, 10.0); // no bank account on it: the account alone
    // One account and two bank accounts hold 750.4. The count of balances other than 0 is also 2,
    // which shows that C and the books that came with the schema were left alone.
    EXPECT_EQ(ReadValue(QStringLiteral("select count(*) from Accounts where InitialBalance = 750.4")).toInt(), 1);
    EXPECT_EQ(ReadValue(QStringLiteral("select count(*) from DBankAccounts where InitialBalance = 750.4")).toInt(), 2);
    EXPECT_EQ(ReadValue(QStringLiteral("select count(*) from DBankAccounts where InitialBalance <> 0")).toInt(), 2);
    EXPECT_EQ(ReadValue(QStringLiteral("select count(*) from Accounts where InitialBalance = 10")).toInt(), 1);

    // The cash desk is booked on 211000.
    UpdateAccountBalance(TCommitted(), 211000, 33.0);
    std::vector<TBankAccountRec> books;
    GetDBankAccounts(&books);
    // The cash desk is the book with key 0, present from the start. 33.0 is exact in binary, so
    // comparing with == is reliable.
    EXPECT_TRUE(std::any_of(books.begin(), books.end(),
                            [](const TBankAccountRec &b) { return b.BankAccountId == 0 && b.InitialBalance == 33.0; }));
}
