// The rules of the analytic accounts without widgets: protection, the
// numbers that cannot be created, the types offered in either chart, the
// editor's checks and transfers, and the writer that renumbers an account
// with every reference.

#include "bookkeeping/AccountRules.h"
#include "db/DbError.h"
#include "db/TableAccess.h"
#include "db/tables/BankAccounts.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// The defaults are a valid name and type, so a case that gives only a number can be refused only
// for that number. A TransferAccId of -1 means no transfer.
TAccountInput Input(const QString &number, const QString &name = QStringLiteral("Služby"), int32_t type = 3)
{
    TAccountInput input;
    input.Number = number;
    input.Account.Name = name;
    input.Account.AccountType = type;
    input.Account.TransferAccId = -1;
    return input;
}

// 518000 and 518100 share their first three digits and 521000 does not, which the transfer cases
// rely on. Adding 518200 or 518900 here would break the cases that need them absent.
const std::vector<TAccountRec> KAccounts{{211000, QStringLiteral("Pokladnica"), 1, false, 0, -1},
                                         {518000, QStringLiteral("Ostatné služby"), 3, false, 0, -1},
                                         {518100, QStringLiteral("Upratovanie"), 3, false, 0, -1},
                                         {521000, QStringLiteral("Mzdy"), 3, false, 0, -1}};
} // namespace

TEST(AccountRules, ProtectedAccountsFollowTheChart)
{
    // The first three digits alone do not decide: 315300 is protected and 315400 is not. For some
    // accounts the chart does: 412000 is protected only with true, 911000 only with false.
    const struct {
        int32_t Account;
        bool Chart2008, Protected;
    } cases[] = {{211000, true, true},  {221100, true, true},   {261000, false, true}, {315300, true, true},
                 {315400, true, false}, {381000, true, true},   {395000, true, true},  {647000, true, true},
                 {412000, true, true},  {412000, false, false}, {911000, false, true}, {911000, true, false},
                 {701000, false, true}, {961000, true, true},   {518000, true, false}};
    for (const auto &c : cases)
        EXPECT_EQ(IsProtectedAccount(c.Account, c.Chart2008), c.Protected) << c.Account << " " << c.Chart2008;
}

TEST(AccountRules, NumbersThatCannotBeCreated)
{
    // The mask in a message shows how many digits decide: three for '211xxx', two for '38xxxx',
    // which is why 384000 is refused. The chart flag turns two groups round: 701100 is refused
    // only with true, 961000 only with false.
    const struct {
        const char *Number;
        bool Chart2008;
        const char *Refusal; // nullptr: allowed
    } cases[] = {{"221500", true, "Účty '221xxx' možno vytvoriť len v dialógu Bankové účty."},
                 {"211100", true, "Nie je povolené vytvárať účty '211xxx'."},
                 {"261500", false, "Nie je povolené vytvárať účty '261xxx'."},
                 {"326100", false, "Nie je povolené vytvárať účty '326xxx'."},
                 {"384000", true, "Nie je povolené vytvárať účty '38xxxx'."},
                 {"395100", true, "Nie je povolené vytvárať účty '395xxx'."},
                 {"701100", true, "Nie je povolené vytvárať účty '70xxxx'."},
                 {"711100", true, "Nie je povolené vytvárať účty '71xxxx'."},
                 {"701100", false, nullptr},
                 {"961000", false, "Nie je povolené vytvárať účty '96xxxx'."},
                 {"961000", true, nullptr},
                 {"518200", true, nullptr}};
    // A nullptr and an absent refusal both become an empty text, so one comparison covers allowed
    // and refused numbers.
    for (const auto &c : cases)
        EXPECT_EQ(CreationRefusal(QString::fromLatin1(c.Number), c.Chart2008).value_or(QString()),
                  c.Refusal ? QString::fromUtf8(c.Refusal) : QString())
            << c.Number << " " << c.Chart2008;
}

TEST(AccountRules, TypesOfferedByTheFirstTwoDigits)
{
    // The number may be incomplete: the single digit "5" already gives type 3. An empty list means
    // that no type is offered, as for "70" with false or for "5a", whose second character is not a
    // digit.
    const struct {
        const char *Number;
        bool Chart2008;
        std::vector<int32_t> Types;
        bool Activity;
    } cases[] = {{"5", true, {3}, true},          {"6", false, {4}, true},      {"04", true, {1, 2}, false},
                 {"315100", true, {1, 2}, false}, {"70", true, {5}, false},     {"70", false, {}, false},
                 {"96", true, {}, false},         {"96", false, {5}, false},    {"78", true, {6}, false},
                 {"98", false, {6}, false},       {"92", false, {1, 2}, false}, {"74", true, {}, false},
                 {"5a", true, {}, false}};
    for (const auto &c : cases) {
        const QString number = QString::fromLatin1(c.Number);
        EXPECT_EQ(OfferedAccountTypes(number, c.Chart2008), c.Types) << c.Number << " " << c.Chart2008;
        EXPECT_EQ(ShowsActivity(number), c.Activity) << c.Number;
    }
}

TEST(AccountRules, EditorChecksAndTransfers)
{
    // OldAccountId is -1 for a new account, otherwise the number of the account being edited,
    // which is no duplicate of itself: 518000 over 518000 passes, while 518100 over 518000 meets
    // another account. A name of one space counts as empty and a type of -1 as not chosen.
    const struct {
        const char *What;
        TAccountInput Input;
        int32_t OldAccountId;
        TFieldRef Field; // null: passes
        QString Reason;
    } cases[] = {
        {"five digits", Input(QStringLiteral("51800")), -1, &TAccountRec::AccountId,
         QStringLiteral("Zadajte 6-miestne číslo.")},
        {"a bank account's number", Input(QStringLiteral("221000")), -1, &TAccountRec::AccountId,
         QStringLiteral("Účty '221xxx' možno vytvoriť len v dialógu Bankové účty.")},
        {"a number taken", Input(QStringLiteral("518100")), 518000, &TAccountRec::AccountId,
         QStringLiteral("Účet s rovnakým číslom už existuje.")},
        {"its own number again", Input(QStringLiteral("518000")), 518000, {}, QString()},
        {"no name", Input(QStringLiteral("518200"), QStringLiteral(" ")), -1, &TAccountRec::Name,
         QStringLiteral("Zadajte nejaký údaj.")},
        {"no type", Input(QStringLiteral("518200"), QStringLiteral("Opravy"), -1), -1, &TAccountRec::AccountType,
         QStringLiteral("Zadajte nejaký údaj.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const TCheckResult result = CheckAccount(c.Input, c.OldAccountId, KAccounts, true);
        EXPECT_EQ(result.has_value(), !c.Field.IsNull());
        if (result) {
            EXPECT_TRUE(result->Field == c.Field);
            EXPECT_EQ(result->Reason, c.Reason);
        }
    }

    // The target must exist and share the first three digits: 518100 does, 521000 exists but
    // differs, 518900 is not in KAccounts. The account's own number 518000 passes and is stored as
    // -1, no transfer. The 0 of the refused rows is never compared.
    const struct {
        const char *Transfer;
        QString Reason; // empty: passes
        int32_t Stored;
    } transfers[] = {{"518100", QString(), 518100},
                     {"521000", QStringLiteral("Prevod možno urobiť len na rovnaký syntetický účet."), 0},
                     {"518900", QStringLiteral("Zadaný účet neexistuje."), 0},
                     {"5181", QStringLiteral("Zadajte 6-miestne číslo."), 0},
                     {"518000", QString(), -1}};
    for (const auto &t : transfers) {
        SCOPED_TRACE(t.Transfer);
        TAccountInput input = Input(QStringLiteral("518000"));
        input.Transfer = true;
        input.TransferNumber = QString::fromLatin1(t.Transfer);
        const TCheckResult result = CheckTransfer(input, KAccounts);
        EXPECT_EQ(result ? result->Reason : QString(), t.Reason);
        if (!result) {
            EXPECT_EQ(AccountToWrite(input).TransferAccId, t.Stored);
        }
    }
    EXPECT_EQ(RenumberQuestion(518000, 518100),
              QStringLiteral("Chystáte sa zmeniť číslo účtu:    518000  =>  518100\r\n\n"
                             "Účet bude zmenený vo všetkých dokladoch, kde bol použitý.    \r\n\n"
                             "Naozaj chcete zmeniť číslo tohto účtu?    "));

    // Typed numbers padded to six digits; the chart's account taken over.
    EXPECT_EQ(PaddedAccountId(QStringLiteral("315")), 315000);
    // "315" above gets three zeros on the right; a letter makes the whole number invalid and gives
    // -1, not a partial result.
    EXPECT_EQ(PaddedAccountId(QStringLiteral("31a")), -1);
    // The chart gives three digits, so 221 becomes 221000. Coming from the chart earns no
    // exemption: the check below still refuses it.
    const TAccountRec taken = AccountFromChart({221, QStringLiteral("Bankové účty"), 1, false, 0, 0});
    EXPECT_EQ(taken.AccountId, 221000);
    EXPECT_EQ(taken.AccountType, 1);
    EXPECT_TRUE(CheckAccount(Input(FormatAccountId(taken.AccountId), taken.Name, 1), -1, KAccounts, true).has_value());
}

TEST(AccountRules, RenumberingCarriesTheNumberIntoEveryReference)
{
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    WriteAccount(TCommitted(), -1, {518000, QStringLiteral("Ostatné služby"), 3, false, 0, -1});
    // This account transfers to 518000, and the plans below use 518000 once as debit and once as
    // credit, so each of these references exists before the renumbering.
    WriteAccount(TCommitted(), -1, {518500, QStringLiteral("Čistenie"), 3, false, 0, 518000});
    TAccountPlanRec debit{NullId, 7, QStringLiteral("Náklad"), 518000, 324300};
    TAccountPlanRec credit{NullId, 8, QStringLiteral("Opačne"), 315300, 518000};
    InsertAccountPlan(TCommitted(), debit);
    InsertAccountPlan(TCommitted(), credit);

    // An old number other than the record's own makes this a renumbering, where -1 above created
    // an account. This one call must also change the transfer and both plans.
    WriteAccount(TCommitted(), 518000, {518100, QStringLiteral("Ostatné služby"), 3, false, 0, -1});
    std::vector<TAccountRec> accounts;
    GetAccounts(&accounts);
    // Captures the list by reference, so it searches what was last read. The pointer it returns
    // leads into that vector and must not be kept across another GetAccounts.
    auto find = [&](int32_t id) {
        const auto it =
            std::find_if(accounts.begin(), accounts.end(), [&](const TAccountRec &a) { return a.AccountId == id; });
        return it == accounts.end() ? nullptr : &*it;
    };
    EXPECT_EQ(find(518000), nullptr);
    ASSERT_NE(find(518100), nullptr);
    EXPECT_EQ(find(518500)->TransferAccId, 518100);
    std::vector<TAccountPlanRec> plans;
    GetAccountPlans(&plans);
    for (const TAccountPlanRec &plan : plans) {
        // The ids the two records hold after their insertion pick out the rows, so only the side
        // that used 518000 is compared.
        if (plan.AccountPlanId == debit.AccountPlanId) {
            EXPECT_EQ(plan.DebitAccId, 518100);
        }
        if (plan.AccountPlanId == credit.AccountPlanId) {
            EXPECT_EQ(plan.CreditAccId, 518100);
        }
    }
    // A renumbering onto a taken number changes nothing.
    EXPECT_THROW(WriteAccount(TCommitted(), 518100, {518500, QStringLiteral("X"), 3, false, 0, -1}), TDbError);
    // Reads the database again, since the list in memory would still show 518100 even if the
    // failed write had changed it.
    GetAccounts(&accounts);
    EXPECT_NE(find(518100), nullptr);
}
