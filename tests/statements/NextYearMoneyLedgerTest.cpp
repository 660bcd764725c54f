// Double entry: the next year opens every account as the closed year's
// ledger closes it, an account of money too where its books close
// otherwise; the books keep their own final balances, and the information
// after the transition names the account, both openings, the difference and
// why. The ledger parts from its books by a cash expense of the user's own
// item whose posting rule debits money in transit (261000), which the
// transit's book does not hold; by a bank receipt whose item has no posting
// rule, which the ledger does not post (also from 2008 to 2009, in euro);
// and, a year on, by the openings such a transition left.

#include "NextYearFixture.h"

#include "core/base/AmountFormat.h"
#include "core/base/Currency.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/journal/JournalBuilder.h"
#include "core/rules/journal/LedgerBalances.h"
#include "db/FixedRows.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/BookEntries.h"
#include "db/tables/Purposes.h"
#include "tests/support/PurposeRows.h"

#include <map>
#include <set>

namespace {

// A way the ledger parts from the books: the user's cash expense whose
// rule debits 261000; a bank receipt whose item has no posting rule; a year
// whose bank book opened 10,00 above its account (as a file this
// transition made from such a year does).
enum class TParting { ToTransit, WithoutRule, OpeningsDiffer };

// The parting, and what the next year opens with.
struct TMoneyLedgerCase {
    const char *Name;
    TParting Parting;
    int32_t Account;      // the account of money the ledger closes otherwise
    double LedgerOpening; // the account's opening in the next year
    double BookOpening;   // its book's
    const char *Line;     // the information's line
};

const TMoneyLedgerCase KMoneyLedgerCases[] = {
    {"UsersCashExpenseToTransit", TParting::ToTransit, 261000, 100, 0,
     "Účet 261000 Peniaze na ceste sa otvára zostatkom hlavnej knihy 100,00 €, kniha Priebežné položky zostatkom "
     "0,00 € (rozdiel 100,00 €). Príčina: predkontácia dokladu V-001 účtuje na účet 100,00 €, v knihe je 0,00 €."},
    {"BankReceiptWithoutPostingRule", TParting::WithoutRule, 221001, 500, 525,
     "Účet 221001 Bežný účet sa otvára zostatkom hlavnej knihy 500,00 €, kniha Bežný účet zostatkom 525,00 € "
     "(rozdiel -25,00 €). Príčina: doklad BU/00/001 je v knihe (25,00 €), ale jeho položka nemá predkontáciu, hlavná "
     "kniha ho neúčtuje."},
    {"OpeningsOfTheYearDiffered", TParting::OpeningsDiffer, 221001, 500, 510,
     "Účet 221001 Bežný účet sa otvára zostatkom hlavnej knihy 500,00 €, kniha Bežný účet zostatkom 510,00 € "
     "(rozdiel -10,00 €). Príčina: začiatočné zostatky roku 2011 sa líšili (účet 500,00 €, kniha 510,00 €)."},
};

class TNextYearMoneyLedgerTest : public TNextYearTest {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
    virtual const TMoneyLedgerCase &Case() const = 0;

    void AddYearEntries() override
    {
        switch (Case().Parting) {
        case TParting::ToTransit:
            return AddOwnItemEntry(vtCashExpense, QStringLiteral("Odvod hotovosti do banky"), 100);
        case TParting::WithoutRule:
            return AddOwnItemEntry(vtBankIncome, QStringLiteral("Iný príjem"), 25);
        case TParting::OpeningsDiffer:
            Db->Exec(QStringLiteral("update DBankAccounts set InitialBalance = 510 where BankAccountId = %1")
                         .arg(Bank.BankAccountId));
            Db->Exec(QStringLiteral("update ServiceGroups set InitialBalance = 510 where ServiceGroupId = 2"));
            return;
        }
    }

    // An item of the user's own of the voucher type, and a voucher of it on
    // 1 May split to the repair fund: a cash expense whose rule debits
    // 261000 ("MD" 261000, "Dal" the cash desk of the voucher), or a bank
    // receipt without a rule.
    void AddOwnItemEntry(int32_t voucherTypeId, const QString &name, double payment)
    {
        const bool toTransit = voucherTypeId == vtCashExpense;
        const TPurposeRec item = ADPurpose(voucherTypeId, name);
        TBookEntryRec e = EntryOf(item.PurposeId, !toTransit, payment, D(Y, 5, 1));
        if (toTransit) {
            TAccountPlanRec rule;
            rule.PurposeId = item.PurposeId;
            rule.Name = item.Name;
            rule.DebitAccId = 261000;
            rule.CreditAccId = -1;
            InsertAccountPlan(TCommitted(), rule);
            StoreEntry(e, Fund);
            return;
        }
        e.BankAccountId = Bank.BankAccountId;
        e.VoucherTypeId = voucherTypeId;
        TTransaction tx;
        tx.StartTransaction();
        InsertDBookEntry(&tx, e);
        InsertServicePayment(&tx, {e.BookEntryId, Fund.ServiceId, e.Payment});
        tx.Commit();
    }

    int32_t BookId() const { return Case().Parting == TParting::ToTransit ? baTransit : Bank.BankAccountId; }

    // Every account's closing in the connected file's ledger of the year.
    static std::map<int32_t, double> LedgerClosings(std::vector<TAccountRec> &accounts)
    {
        TAccountPlanList plans;
        GetAccounts(&accounts);
        GetAccountPlans(&plans);
        const TYearMoney money = ReadYearMoney(TBookkeeping::DoubleEntry);
        TJournalList lines;
        BuildJournal(lines, accounts, plans, YearStart, YearEnd, money.Accounts, money.AllEntries);
        return LedgerClosingBalances(lines, accounts);
    }

    static double BookOpening(int32_t bankAccountId)
    {
        std::vector<TBankAccountRec> books;
        TBankAccountRec book;
        GetDBankAccounts(&books);
        FindBankAccountById(bankAccountId, books, book);
        return book.InitialBalance;
    }
};

class TNextYearMoneyLedgerCaseTest : public TNextYearMoneyLedgerTest,
                                     public ::testing::WithParamInterface<TMoneyLedgerCase> {
protected:
    const TMoneyLedgerCase &Case() const override { return GetParam(); }
};

// A bank receipt of 319 Sk without a posting rule in 2008.
class TNextYearMoneyLedgerEuroTest : public TNextYearMoneyLedgerTest {
protected:
    int Year() const override { return 2008; }
    const TMoneyLedgerCase &Case() const override { return KMoneyLedgerCases[1]; }
};

QString Amount(double value)
{
    return FormatAmountN(2, value);
}

} // namespace

// The account of money opens as the ledger closes it and its book with the
// book's own balance; no other account takes the difference: every account
// of the closed year's ledger opens with its closing (but those that carry
// it over to another one, and the result's account, which takes what the
// year's revenues exceed its expenses by). The information says where and
// why.
TEST_P(TNextYearMoneyLedgerCaseTest, EveryAccountOpensAsTheLedgerClosesItAndTheBookAsItCloses)
{
    const TMoneyLedgerCase &c = GetParam();
    std::vector<TAccountRec> closedAccounts;
    const std::map<int32_t, double> closing = LedgerClosings(closedAccounts);
    EXPECT_EQ(Amount(closing.at(c.Account)), Amount(c.LedgerOpening)) << "the ledger closes the account so";
    const int32_t result = ResultAccountNr.toInt();
    double profit = 0;
    std::set<int32_t> carried;
    for (const TAccountRec &a : closedAccounts) {
        if (a.AccountType == atRevenue)
            profit += closing.at(a.AccountId);
        if (a.AccountType == atExpense)
            profit -= closing.at(a.AccountId);
        if (a.TransferAccId > 0 && a.TransferAccId != a.AccountId)
            carried.insert({a.AccountId, a.TransferAccId});
    }

    const TNextYearResult next = RunNextYear(DbSettings.Bookkeeping());
    ASSERT_TRUE(next.Done) << next.ErrorText.toStdString();
    EXPECT_EQ(next.MoneyLedgerLines, QStringList{QString::fromUtf8(c.Line)});
    Reconnect(next.Path);

    std::vector<TAccountRec> opened;
    GetAccounts(&opened);
    QStringList expected, actual;
    for (const TAccountRec &a : opened) {
        if ((a.AccountType != atActive && a.AccountType != atPassive) || carried.count(a.AccountId))
            continue;
        const double wanted = closing.at(a.AccountId) + (a.AccountId == result ? profit : 0);
        expected << QStringLiteral("%1: %2").arg(a.AccountId).arg(Amount(wanted));
        actual << QStringLiteral("%1: %2").arg(a.AccountId).arg(Amount(a.InitialBalance));
    }
    EXPECT_EQ(actual.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_DOUBLE_EQ(SumInitialBalancesOfType1(opened), SumInitialBalancesOfType2(opened));
    EXPECT_EQ(Amount(BookOpening(BookId())), Amount(c.BookOpening));
    EXPECT_EQ(Amount(BookOpening(baCashDesk)), Amount(closing.at(acCashDesk))) << "the cash desk agrees";
}

INSTANTIATE_TEST_SUITE_P(Cases, TNextYearMoneyLedgerCaseTest, ::testing::ValuesIn(KMoneyLedgerCases),
                         [](const ::testing::TestParamInfo<TMoneyLedgerCase> &info) { return info.param.Name; });

// From 2008 to 2009: the account is its ledger's closing converted and the
// book its own, the assets equal to the liabilities, and the information
// gives the openings in euro and the voucher in crowns.
TEST_F(TNextYearMoneyLedgerEuroTest, TheAccountAndItsBookOpenConvertedEachFromItsOwnClosing)
{
    const TNextYearResult next = RunNextYear(DbSettings.Bookkeeping());
    ASSERT_TRUE(next.Done) << next.ErrorText.toStdString();
    Reconnect(next.Path);
    std::vector<TAccountRec> opened;
    GetAccounts(&opened);
    double account = NullAmount;
    for (const TAccountRec &a : opened)
        if (a.AccountId == 221001)
            account = a.InitialBalance;
    EXPECT_EQ(Amount(account), Amount(SkkToEur(500)));
    EXPECT_EQ(Amount(BookOpening(BookId())), Amount(SkkToEur(525)));
    EXPECT_DOUBLE_EQ(SumInitialBalancesOfType1(opened), SumInitialBalancesOfType2(opened));
    EXPECT_EQ(next.MoneyLedgerLines,
              QStringList{QStringLiteral("Účet 221001 Bežný účet sa otvára zostatkom hlavnej knihy 16,60 €, kniha "
                                         "Bežný účet zostatkom 17,43 € (rozdiel -0,83 €). Príčina: doklad BU/00/001 je "
                                         "v knihe (25,00 Sk), ale jeho položka nemá predkontáciu, hlavná kniha ho "
                                         "neúčtuje.")});
}
