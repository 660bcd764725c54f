/*
 * Checks the bank accounts of both modes: the order of the list, how empty texts are stored, the
 * change of a balance and the refusals of the database. Every list starts with three system books
 * that come with the schema, so the tests expect their own accounts from index 3 on and add three
 * to each size. The inserts fill in BankAccountId, which the updates, deletions and comparisons
 * then rely on.
 */
#include "db/tables/BankAccounts.h"
#include "TestDatabase.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/Transaction.h"
#include "db/tables/BookEntries.h"

#include <gtest/gtest.h>

namespace {
// Name and tag are parameters because each has to be unique in the table; number and bank may
// repeat. AccountId is set in both modes, though the single-entry table has no column for it.
TBankAccountRec ABankAccount(const QString &name, const QString &tag, int sequence)
{
    TBankAccountRec a;
    a.BankAccountId = NullId;
    a.AccountNr = QStringLiteral("19-1234567890");
    a.BankCode = QStringLiteral("0200");
    a.AccountName = name;
    a.AccountTag = tag;
    a.BankName = QStringLiteral("VÚB");
    a.City = QStringLiteral("Trnava");
    a.InitialBalance = 1520.35;
    a.Frequency = 30;
    a.IsRenewalFund = true;
    a.AccountId = 221001;
    a.Sequence = sequence;
    return a;
}

// Reads one of the two tables anew at each call, so a list taken before a change keeps the old
// state.
std::vector<TBankAccountRec> Read(bool doubleEntry)
{
    std::vector<TBankAccountRec> list;
    doubleEntry ? GetDBankAccounts(&list) : GetBankAccounts(&list);
    return list;
}
} // namespace

TEST(BankAccounts, SystemBooksComeFirstThenTheAccountsBySequence)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    // The account with the higher sequence is inserted first, so that a list in the order of
    // insertion would fail.
    TBankAccountRec second = ABankAccount(QStringLiteral("Fond opráv"), QStringLiteral("B-2"), 2);
    TBankAccountRec first = ABankAccount(QStringLiteral("Bežný účet"), QStringLiteral("B-1"), 1);
    InsertBankAccount(TCommitted(), second);
    InsertBankAccount(TCommitted(), first);
    EXPECT_GT(first.BankAccountId, second.BankAccountId);
    EXPECT_GT(second.BankAccountId, 0);

    const auto list = Read(false);
    ASSERT_EQ(list.size(), 5u);
    std::vector<int32_t> system{list[0].BankAccountId, list[1].BankAccountId, list[2].BankAccountId};
    // Only the place of the system books ahead of the others is required, not the order among the
    // three, hence the sorting before the comparison.
    std::sort(system.begin(), system.end());
    EXPECT_EQ(system, (std::vector<int32_t>{-2, -1, 0}));
    EXPECT_EQ(list[3].BankAccountId, first.BankAccountId);
    EXPECT_EQ(list[4].BankAccountId, second.BankAccountId);
    EXPECT_EQ(list[3].AccountTag, QStringLiteral("B-1"));
    EXPECT_DOUBLE_EQ(list[3].InitialBalance, 1520.35);
    EXPECT_EQ(list[3].Frequency, 30);
    EXPECT_TRUE(list[3].IsRenewalFund);
    EXPECT_EQ(list[3].AccountId, 0); // single entry has no account column

    // A null target has to be accepted; it is enough that the call returns.
    GetBankAccounts(nullptr);
}

// Stores an account with empty texts in the double-entry table, copies a record of the
// single-entry table into it, and then moves and deletes the first account.
TEST(BankAccounts, EmptyTextsAreNullAndTheTwinKeepsItsAccount)
{
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    TTransaction tr;
    TBankAccountRec a = ABankAccount(QStringLiteral("Bežný účet"), QStringLiteral("B-1"), 1);
    a.BankName.clear();
    // Two blanks count as empty as well: the query below expects null for this column just as for
    // the cleared ones.
    a.City = QStringLiteral("  ");
    a.AccountNr.clear();
    InsertDBankAccount(TCommitted(), a);
    tr.StartTransaction();
    EXPECT_EQ(SelectValue(tr, QStringLiteral("select count(*) from DBankAccounts where BankName is null and City is "
                                             "null and AccountNr is null and AccountId = 221001"))
                  .toInt(),
              1);
    tr.Commit();
    auto list = Read(true);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(list[3].BankName.isEmpty());
    EXPECT_EQ(list[3].AccountId, 221001);

    // A record of the single-entry table carries AccountId 0, stored as 0.
    const auto single = Read(false);
    // The single-entry table exists in this schema too, and its first row is a system book. With
    // key, name and tag replaced the copy becomes an account of its own.
    TBankAccountRec copy = single[0];
    copy.BankAccountId = NullId;
    copy.AccountName = QStringLiteral("Kópia");
    copy.AccountTag = QStringLiteral("K");
    InsertDBankAccount(TCommitted(), copy);
    tr.StartTransaction();
    EXPECT_EQ(SelectValue(tr, QStringLiteral("select AccountId from DBankAccounts where BankAccountId = :Id"),
                          {{QStringLiteral("Id"), copy.BankAccountId}})
                  .toInt(),
              0);
    tr.Commit();

    // This list was read before the copy was inserted, but the record still has the right key, and
    // the key decides which row is updated. Sequence 7 is expected to put it last.
    list[3].AccountId = 221002;
    list[3].Sequence = 7;
    UpdateDBankAccount(TCommitted(), list[3]);
    EXPECT_EQ(Read(true).back().AccountId, 221002);
    DeleteDBankAccount(TCommitted(), list[3]);
    // Three system books and the copy remain.
    EXPECT_EQ(Read(true).size(), 4u);
}

// Changes the balance alone, then provokes one refusal after another and checks by the constraint
// named in the message that each had the expected reason.
TEST(BankAccounts, BalanceOfOneAccountAndRefusals)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TBankAccountRec a = ABankAccount(QStringLiteral("Bežný účet"), QStringLiteral("B-1"), 1);
    InsertBankAccount(TCommitted(), a);
    UpdateBankAccountBalance(TCommitted(), a.BankAccountId, 99.99);
    UpdateBankAccountBalance(TCommitted(), 4711, 5.0); // no such account: nothing, no error
    auto list = Read(false);
    EXPECT_DOUBLE_EQ(list[3].InitialBalance, 99.99);
    EXPECT_EQ(list[3].AccountName, QStringLiteral("Bežný účet"));
    // The first system book still has 0, so the update was limited to the one key.
    EXPECT_DOUBLE_EQ(list[0].InitialBalance, 0.0);

    // Each of the two refused records collides in one unique column only: this one repeats the tag
    // under a new name, the next the name under a new tag.
    TBankAccountRec sameTag = ABankAccount(QStringLiteral("Iný"), QStringLiteral("B-1"), 2);
    try {
        InsertBankAccount(TCommitted(), sameTag);
        FAIL();
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("UN_BANKACCOUNTS_ACCOUNTTAG"))) << e.Text().toStdString();
    }
    TBankAccountRec sameName = ABankAccount(QStringLiteral("Bežný účet"), QStringLiteral("B-2"), 2);
    try {
        InsertBankAccount(TCommitted(), sameName);
        FAIL();
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("UN_BANKACCOUNTS_ACCOUNTNAME"))) << e.Text().toStdString();
    }

    // The bank account is the reference that matters here; partner, owner, liability and
    // receivable are set to none so that they need no rows of their own.
    TBookEntryRec entry;
    entry.BankAccountId = a.BankAccountId;
    entry.EntryDate = EncodeDate(2010, 3, 1);
    entry.PurposeId = 1;
    entry.PartnerId = entry.OwnerId = entry.LiabilityId = entry.ReceivableId = NullId;
    InsertBookEntry(TCommitted(), entry);
    try {
        DeleteBankAccount(TCommitted(), a);
        FAIL();
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("FK_BANKACCOUNTS_BOOKENTRIES"))) << e.Text().toStdString();
    }
    // Three system books and the one account: the refused inserts added nothing and the refused
    // deletion removed nothing.
    EXPECT_EQ(Read(false).size(), 4u);
}
