// The rules of the bank accounts without widgets: the checks in their
// order, the defaults, and the writers of both bookkeeping modes on a
// database (the analytic account of double entry created, renumbered with
// every reference and deleted with its bank account).

#include "bookkeeping/BankAccountRules.h"
#include "core/rules/ConstraintTexts.h"
#include "db/DbError.h"
#include "db/TableAccess.h"
#include "db/tables/Accounts.h"
#include "db/tables/BookEntries.h"
#include "tests/support/TestDatabase.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A record that passes every check, so a test can spoil one field and know what was refused. The
// -1 values stand for a bank account not stored yet, without an analytic account or a place in the
// order. The balance is missing here because the check reads it from the texts.
TBankAccountRec Filled(const QString &name = QStringLiteral("Bežný účet"), const QString &tag = QStringLiteral("B-1"))
{
    TBankAccountRec account;
    account.BankAccountId = -1;
    account.AccountName = name;
    account.AccountTag = tag;
    account.AccountNr = QStringLiteral("1234567890");
    account.BankCode = QStringLiteral("0900");
    account.BankName = QStringLiteral("SLSP");
    account.City = QStringLiteral("Žilina");
    account.Frequency = 30;
    account.AccountId = -1;
    account.Sequence = -1;
    return account;
}

// The two fields that are typed as text: a balance with a decimal comma, read as 100.5, and an
// analytic account in the required form 221xxx.
const TBankAccountTexts KGoodTexts{QStringLiteral("100,50"), QStringLiteral("221100")};

// Finds the stored row by its name, so the names within a test must differ and must not change
// between writing and reading. When nothing matches, the failure is recorded and an empty record
// returned; the test then goes on with that record.
TBankAccountRec StoredBankAccount(const TBankAccountRec &account)
{
    std::vector<TBankAccountRec> all;
    // Each bookkeeping mode has its own reader, chosen by the mode of the database that is open
    // now, not by an argument.
    if (dmDBGlobal->Bookkeeping() == TBookkeeping::SingleEntry)
        GetBankAccounts(&all);
    else
        GetDBankAccounts(&all);
    for (const TBankAccountRec &a : all)
        if (a.AccountName == account.AccountName)
            return a;
    ADD_FAILURE() << "no bank account " << account.AccountName.toStdString();
    return {};
}

// Looks in the chart of accounts, not among the bank accounts, to show whether the analytic
// account exists there.
bool HasAccount(int32_t accountId)
{
    std::vector<TAccountRec> accounts;
    GetAccounts(&accounts);
    return std::any_of(accounts.begin(), accounts.end(),
                       [&](const TAccountRec &a) { return a.AccountId == accountId; });
}

// Reads the debit account straight from the table, so the result does not depend on any record
// held by the test.
int32_t PlanDebit(int32_t planId)
{
    return ReadValue(QStringLiteral("select DebitAccId from AccountPlans where AccountPlanId = :Id"),
                     {{QStringLiteral("Id"), planId}})
        .toInt();
}
} // namespace

// Each case spoils a valid account and names the field and reason expected. Where two or more
// fields are bad, the expected field shows which check comes first.
TEST(BankAccountRules, ChecksRefuseInTheirOrderWithTheirReasons)
{
    const std::vector<TBankAccountRec> none;
    // Change receives the valid record and texts and spoils them. Field identifies a member of the
    // record, so it can be compared with the field the check reports.
    struct TCase {
        const char *What;
        std::function<void(TBankAccountRec &, TBankAccountTexts &)> Change;
        bool DoubleEntry;
        TFieldRef Field;
        QString Reason;
    };
    const QString blank = QStringLiteral("Zadajte nejaký údaj.");
    const QString fourDigits = QStringLiteral("Zadajte 4-miestne číslo.");
    const QString bankAccountId = QStringLiteral("Zadajte účet v tvare 221xxx.");
    // Most cases spoil a single value. The code 0000 has four digits and is still refused, so the
    // length alone is not enough; 22100 has the right start but one digit too few, and 222000 the
    // right length but the wrong start.
    const TCase cases[] = {
        {"everything blank: the name first",
         [](TBankAccountRec &a, TBankAccountTexts &t) {
             // Here the record and both texts are emptied in double entry, where the analytic
             // account is checked too, yet the name has to be the one reported.
             a = TBankAccountRec{};
             t = {};
         },
         true, &TBankAccountRec::AccountName, blank},
        {"blank tag", [](TBankAccountRec &a, TBankAccountTexts &) { a.AccountTag = QStringLiteral("  "); }, false, &TBankAccountRec::AccountTag,
         blank},
        {"blank number", [](TBankAccountRec &a, TBankAccountTexts &) { a.AccountNr.clear(); }, false, &TBankAccountRec::AccountNr, blank},
        {"bank code 0000", [](TBankAccountRec &a, TBankAccountTexts &) { a.BankCode = QStringLiteral("0000"); }, false, &TBankAccountRec::BankCode,
         fourDigits},
        {"bank code of three digits", [](TBankAccountRec &a, TBankAccountTexts &) { a.BankCode = QStringLiteral("123"); }, false,
         &TBankAccountRec::BankCode, fourDigits},
        {"bank code with a letter", [](TBankAccountRec &a, TBankAccountTexts &) { a.BankCode = QStringLiteral("12a4"); }, false,
         &TBankAccountRec::BankCode, fourDigits},
        {"blank bank", [](TBankAccountRec &a, TBankAccountTexts &) { a.BankName.clear(); }, false, &TBankAccountRec::BankName, blank},
        {"blank branch", [](TBankAccountRec &a, TBankAccountTexts &) { a.City.clear(); }, false, &TBankAccountRec::City, blank},
        {"no statement cycle", [](TBankAccountRec &a, TBankAccountTexts &) { a.Frequency = 0; }, false, &TBankAccountRec::Frequency, blank},
        {"no statement cycle before a bad balance",
         [](TBankAccountRec &a, TBankAccountTexts &t) {
             // Both values are bad, and the cycle has to win over the balance. The -1 also shows
             // that a negative cycle counts as missing, just like the 0 of the case before.
             a.Frequency = -1;
             t.InitialBalance = QStringLiteral("x");
         },
         false, &TBankAccountRec::Frequency, blank},
        {"balance not a number", [](TBankAccountRec &, TBankAccountTexts &t) { t.InitialBalance = QStringLiteral("12a"); }, false,
         &TBankAccountRec::InitialBalance, QStringLiteral("Zadajte číslo.")},
        {"analytic account 222000", [](TBankAccountRec &, TBankAccountTexts &t) { t.AccountId = QStringLiteral("222000"); }, true,
         &TBankAccountRec::AccountId, bankAccountId},
        {"analytic account of five digits", [](TBankAccountRec &, TBankAccountTexts &t) { t.AccountId = QStringLiteral("22100"); },
         true, &TBankAccountRec::AccountId, bankAccountId},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        // Fresh copies for each case, because Change alters them and the check writes parsed
        // values into the record.
        TBankAccountRec account = Filled();
        TBankAccountTexts texts = KGoodTexts;
        c.Change(account, texts);
        const TCheckResult result = CheckBankAccount(
            account, texts, {none, c.DoubleEntry ? TBookkeeping::DoubleEntry : TBookkeeping::SingleEntry, false});
        // An empty result means accepted, so this must stop the test before the result is
        // dereferenced below.
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->Field == c.Field);
        EXPECT_EQ(result->Reason, c.Reason);
    }

    // Passing: the balance and the analytic account are read; single entry
    // ignores the analytic account's text.
    TBankAccountRec account = Filled();
    // The check is also the parser: on success it stores the balance and the analytic account in
    // the record, which here turns "100,50" into 100.5 and replaces the -1 of Filled by 221100.
    ASSERT_FALSE(CheckBankAccount(account, KGoodTexts, {none, TBookkeeping::DoubleEntry, false}).has_value());
    EXPECT_DOUBLE_EQ(account.InitialBalance, 100.5);
    EXPECT_EQ(account.AccountId, 221100);
    account = Filled();
    ASSERT_FALSE(CheckBankAccount(account, {QStringLiteral("0"), QStringLiteral("bad")},
                                  {none, TBookkeeping::SingleEntry, false}));
    // The text "bad" is not refused in single entry, and the record gets 0 rather than keeping its
    // -1.
    EXPECT_EQ(account.AccountId, 0);
}

// The repair fund may belong to one bank account at a time; the check compares the edited account
// with the listed ones.
TEST(BankAccountRules, OnlyOneAccountTakesTheRepairFund)
{
    TBankAccountRec first = Filled();
    first.BankAccountId = 1;
    first.IsRenewalFund = true;
    TBankAccountRec second = Filled(QStringLiteral("Fond opráv"), QStringLiteral("FO"));
    second.BankAccountId = 2;
    // The list copies both records now, while second is still without the fund. The flag set on
    // second afterwards does not reach the list, so the refusal below is caused by first.
    const std::vector<TBankAccountRec> listed{first, second};

    second.IsRenewalFund = true;
    const TCheckResult refused = CheckBankAccount(second, KGoodTexts, {listed, TBookkeeping::SingleEntry, false});
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->Field == TFieldRef(&TBankAccountRec::IsRenewalFund));
    EXPECT_EQ(refused->Reason, QStringLiteral("Takýto bankový účet už existuje."));
    // The account that has it is saved again.
    EXPECT_FALSE(CheckBankAccount(first, KGoodTexts, {listed, TBookkeeping::SingleEntry, true}).has_value());

    // The box is offered with two accounts, or one while a second is created.
    EXPECT_FALSE(RenewalFundAllowed(0, true));
    // The count covers the accounts already listed, and the flag says that one more is being
    // created. So 1 with true makes two and is allowed, while 1 with false leaves a single account
    // and is not.
    EXPECT_FALSE(RenewalFundAllowed(1, false));
    EXPECT_TRUE(RenewalFundAllowed(1, true));
    EXPECT_TRUE(RenewalFundAllowed(2, false));
}

TEST(BankAccountRules, NewAccountsAndTheListedOnes)
{
    // With no accounts yet, the tag B-1 is proposed along with the given city. The cycle stays 0,
    // a value the check refuses, so one has to be chosen before saving.
    const TBankAccountRec first = NewBankAccount({}, QStringLiteral("Martin"));
    EXPECT_EQ(first.BankAccountId, -1);
    EXPECT_EQ(first.AccountTag, QStringLiteral("B-1"));
    EXPECT_EQ(first.City, QStringLiteral("Martin"));
    EXPECT_EQ(first.Frequency, 0);
    EXPECT_EQ(first.AccountId, -1);
    EXPECT_FALSE(first.IsRenewalFund);
    // Once an account exists, no tag is proposed.
    EXPECT_TRUE(NewBankAccount({Filled()}, QStringLiteral("Martin")).AccountTag.isEmpty());

    // The cash desk (0), money in transit (-1) and internal vouchers (-2) are not listed.
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    std::vector<TBankAccountRec> all;
    GetBankAccounts(&all);
    // The database must hold such special accounts to begin with; otherwise the empty list below
    // would prove nothing about the filter.
    EXPECT_GE(all.size(), 2u);
    EXPECT_TRUE(ListedBankAccounts(all).empty());
}

// One run through the life of two accounts: written, exchanged, a duplicate refused, and then one
// kept because an entry uses it and the other deleted. Each step builds on the rows left by the
// one before.
TEST(BankAccountRules, SingleEntryAccountsAreWrittenMovedAndKeptWhileUsed)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TBankAccountRec current = Filled();
    // The -1 is the previous analytic account, which single entry does not have. The last argument
    // lists the accounts already there: with an empty list the new one gets place 1, and with one
    // listed, as for the fund, place 2.
    WriteBankAccount(TCommitted(), current, -1, TBookkeeping::SingleEntry, {});
    TBankAccountRec fund = Filled(QStringLiteral("Fond opráv"), QStringLiteral("FO"));
    WriteBankAccount(TCommitted(), fund, -1, TBookkeeping::SingleEntry, {StoredBankAccount(current)});
    EXPECT_EQ(StoredBankAccount(current).Sequence, 1);
    EXPECT_EQ(StoredBankAccount(fund).Sequence, 2);

    // The rows are read back first, so the exchange works on their stored places: 1 and 2 become 2
    // and 1.
    SwapBankAccounts(TCommitted(), StoredBankAccount(current), StoredBankAccount(fund), TBookkeeping::SingleEntry);
    EXPECT_EQ(StoredBankAccount(current).Sequence, 2);
    EXPECT_EQ(StoredBankAccount(fund).Sequence, 1);

    // A repeated name or tag is refused by the database's unique rules.
    const struct {
        TBankAccountRec Account;
        const char *Rule;
    } repeated[] = {{Filled(QStringLiteral("Fond opráv"), QStringLiteral("X")), "UN_BANKACCOUNTS_ACCOUNTNAME"},
                    {Filled(QStringLiteral("Iný"), QStringLiteral("FO")), "UN_BANKACCOUNTS_ACCOUNTTAG"}};
    // Each candidate repeats just one value and has a fresh other one: the name with tag X, then
    // the tag FO with the name Iný. The constraint named in the error therefore tells which rule
    // refused it.
    for (const auto &r : repeated) {
        SCOPED_TRACE(r.Rule);
        TBankAccountRec account = r.Account;
        try {
            WriteBankAccount(TCommitted(), account, -1, TBookkeeping::SingleEntry, {});
            // Reached only when the write did not throw, so a missing refusal fails the test
            // instead of passing unnoticed.
            ADD_FAILURE() << "written";
        } catch (const TDbError &error) {
            EXPECT_TRUE(error.Mentions(QLatin1String(r.Rule))) << error.Text().toStdString();
        }
    }

    // An account that an entry uses stays.
    TBookEntryRec entry;
    // The partner, owner, liability and receivable links are null, so the entry needs only the
    // fund's bank account and purpose 1 to exist.
    entry.BookEntryId = NullId;
    entry.BankAccountId = StoredBankAccount(fund).BankAccountId;
    entry.IsIncome = true;
    entry.EntryDate = EncodeDate(2011, 3, 1);
    entry.PurposeId = 1;
    entry.PartnerId = NullId;
    entry.OwnerId = NullId;
    entry.LiabilityId = NullId;
    entry.ReceivableId = NullId;
    entry.Payment = 10;
    InsertBookEntry(TCommitted(), entry);
    try {
        DeleteBankAccountOfMode(TCommitted(), StoredBankAccount(fund), TBookkeeping::SingleEntry);
        ADD_FAILURE() << "deleted";
    } catch (const TDbError &error) {
        // ConstraintMessage turns the database error into the text for the user, which names the
        // place that still uses the account, here the cash journal.
        EXPECT_EQ(ConstraintMessage(error),
                  QStringLiteral("Tento bankový účet sa používa:   \r\n\n    Peňažný denník"));
    }
    // The refused deletion must leave the same row, not merely one of that name, hence the
    // comparison of the id.
    EXPECT_EQ(StoredBankAccount(fund).BankAccountId, entry.BankAccountId);
    // No entry uses this account, so the same call succeeds and leaves the fund as the only listed
    // one.
    DeleteBankAccountOfMode(TCommitted(), StoredBankAccount(current), TBookkeeping::SingleEntry);
    std::vector<TBankAccountRec> all;
    GetBankAccounts(&all);
    EXPECT_EQ(ListedBankAccounts(all).size(), 1u);
}

// In double entry a bank account has a row of its own in the chart of accounts. The test follows
// the number of that row from 221100 to 221200 and up to the joint deletion.
TEST(BankAccountRules, DoubleEntryAccountCarriesItsAnalyticAccount)
{
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    TBankAccountRec bank = Filled();
    // Needed before the write: Filled leaves the analytic account at -1, and it is this check that
    // puts 221100 into the record.
    ASSERT_FALSE(CheckBankAccount(bank, KGoodTexts, {{}, TBookkeeping::DoubleEntry, false}));
    WriteBankAccount(TCommitted(), bank, -1, TBookkeeping::DoubleEntry, {});
    ASSERT_TRUE(HasAccount(221100));
    // A posting rule that debits the bank's account and, together with the transfer account below,
    // refers to 221100. Its id starts as NullId and is read from the record after the insert, to
    // look the rule up later.
    TAccountPlanRec plan{NullId, 2, QStringLiteral("Zálohy na účet"), 221100, 324000};
    InsertAccountPlan(TCommitted(), plan);
    TAccountRec transfer{221500, QStringLiteral("Prevodový"), 1, false, 0, 221100};
    InsertAccount(TCommitted(), transfer);

    // Renumbered 221100 -> 221200: the bank account, the account, the
    // posting rule and the transfer account read back the new number.
    TBankAccountRec renumbered = StoredBankAccount(bank);
    ASSERT_FALSE(CheckBankAccount(renumbered, {QStringLiteral("100,50"), QStringLiteral("221200")},
                                  {{}, TBookkeeping::DoubleEntry, false}));
    // The third argument is the number before the change. The record already holds 221200, so the
    // old number has to be passed separately for the references to 221100 to be moved.
    WriteBankAccount(TCommitted(), renumbered, 221100, TBookkeeping::DoubleEntry, {});
    EXPECT_EQ(StoredBankAccount(bank).AccountId, 221200);
    EXPECT_FALSE(HasAccount(221100));
    EXPECT_TRUE(HasAccount(221200));
    // The rule was inserted with 221100 and nothing here edits it, so the new number can only come
    // from the renumbering.
    EXPECT_EQ(PlanDebit(plan.AccountPlanId), 221200);
    std::vector<TAccountRec> accounts;
    GetAccounts(&accounts);
    // Account 221500 keeps its own number; only its transfer link has to follow from 221100 to
    // 221200.
    for (const TAccountRec &a : accounts)
        if (a.AccountId == 221500) {
            EXPECT_EQ(a.TransferAccId, 221200);
        }

    // A number that another account has is refused by its key.
    TBankAccountRec second = Filled(QStringLiteral("Druhý"), QStringLiteral("B-2"));
    // Set directly, without the check, so that the writer meets the taken number. It has the valid
    // form 221xxx, and the refusal comes from the key of the accounts table.
    second.AccountId = 221500;
    try {
        WriteBankAccount(TCommitted(), second, -1, TBookkeeping::DoubleEntry, {});
        ADD_FAILURE() << "written";
    } catch (const TDbError &error) {
        EXPECT_TRUE(error.Mentions(QLatin1String(KAccountIdTakenRule))) << error.Text().toStdString();
    }

    // Used by a posting rule: nothing is deleted, and the refusal names the account.
    ExecInTx(TCommitted(), QStringLiteral("delete from Accounts where AccountId = 221500"));
    try {
        DeleteBankAccountOfMode(TCommitted(), StoredBankAccount(bank), TBookkeeping::DoubleEntry);
        ADD_FAILURE() << "deleted";
    } catch (const TDbError &error) {
        EXPECT_EQ(ConstraintMessage(error), QStringLiteral("Tento účet sa používa:   \r\n\n    Účtovné položky"));
    }
    // Both rows are checked, because a refusal over the analytic account must not leave the bank
    // account already deleted.
    EXPECT_EQ(StoredBankAccount(bank).AccountId, 221200);
    EXPECT_TRUE(HasAccount(221200));

    // Unused: deleted with its account.
    ExecInTx(TCommitted(), QStringLiteral("delete from AccountPlans where AccountPlanId = :Id"),
             {{QStringLiteral("Id"), plan.AccountPlanId}});
    // With the posting rule removed, the same call as before goes through and takes the analytic
    // account along.
    DeleteBankAccountOfMode(TCommitted(), StoredBankAccount(bank), TBookkeeping::DoubleEntry);
    std::vector<TBankAccountRec> all;
    GetDBankAccounts(&all);
    EXPECT_TRUE(ListedBankAccounts(all).empty());
    EXPECT_FALSE(HasAccount(221200));
}
