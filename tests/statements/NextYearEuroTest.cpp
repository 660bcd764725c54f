// The transition from 2008, the last crown year, to 2009 in both
// bookkeeping modes: every opening balance converted to euro at 30,1260
// with two decimals, and every total that the initial balances show equal
// to its converted crown total (the remainder of a set's rounding on its
// largest part).

#include "NextYearFixture.h"

#include "core/base/Currency.h"
#include "core/base/Money.h"
#include "core/base/Rounding.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/journal/AccountTurnovers.h"
#include "core/rules/journal/JournalBuilder.h"
#include "db/tables/Accounts.h"
#include "db/tables/Receivables.h"
#include "db/tables/Statements.h"
#include "statements/nextyear/NextYearBalances.h"
#include "statements/nextyear/NextYearRounding.h"

#include <cmath>

namespace {

class TNextYearEuroTest : public TNextYearTest {
protected:
    int Year() const override { return 2008; }
    void SetUp() override
    {
        UseUrsoHeatingCoeff = true;
        TNextYearTest::SetUp();
    }
    void TearDown() override
    {
        UseUrsoHeatingCoeff = false;
        TNextYearTest::TearDown();
    }
    QStringList RoundingLines; // of the transition made

    // The transition made, and its 2009 file connected.
    void RunTo2009()
    {
        const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping());
        ASSERT_TRUE(result.Done) << result.ErrorText.toStdString();
        RoundingLines = result.RoundingLines;
        EXPECT_TRUE(result.Path.endsWith(QStringLiteral(".d09")));
        Reconnect(result.Path);
    }
};

class TNextYearDoubleEuroTest : public TNextYearEuroTest {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
    // Varga pays 15,00 Sk more for heating in cash: the cash (215,00), the
    // bank (500,00) and the advances still owed (165,00) each round up in
    // euro, so that the assets converted one by one exceed their converted
    // sum.
    void AddYearEntries() override { AnEntryOf(2, true, Heating, 15, D(Y, 3, 1), NullId, Varga.OwnerId); }
};

// 319 Sk of income to the repair fund in cash: the cash desk (519 Sk) and
// the bank account (500 Sk) converted one by one make a cent more than
// their converted sum, and so do the groups (200 Sk and 819 Sk).
class TNextYearEuroCentsTest : public TNextYearEuroTest {
protected:
    void AddYearEntries() override { AnEntryOf(IncomePurpose, true, Fund, 319, D(Y, 6, 1)); }
};

// Every asset (1) and liability (2) account of the connected file with its
// closing balance of the year: its postings in the ledger, opening balance
// included; an account of money the final balances of its money ("Konečný
// zostatok" of the closing); an account with a transfer account opens at 0,
// that one with both; and the year's result (what the assets exceed the
// liabilities by) on the result's account.
std::map<int32_t, double> ClosingAccountBalances(std::map<int32_t, int32_t> &types)
{
    std::vector<TAccountRec> accounts;
    TAccountPlanList plans;
    GetAccounts(&accounts);
    GetAccountPlans(&plans);
    const TYearMoney money = ReadYearMoney(TBookkeeping::DoubleEntry);
    TJournalList lines;
    EXPECT_EQ(BuildJournal(lines, accounts, plans, YearStart, YearEnd, money.Accounts, money.AllEntries), QString());
    const TAccountTurnovers turnovers(lines, accounts);
    std::map<int32_t, double> balances;
    double result = 0;
    for (const TAccountRec &a : accounts) {
        if (a.AccountType != 1 && a.AccountType != 2)
            continue;
        const TTurnover t = turnovers.OfPrefix(QString::number(a.AccountId));
        balances[a.AccountId] = RoundAmount(2, a.AccountType == 1 ? t.Debit - t.Credit : t.Credit - t.Debit);
        types[a.AccountId] = a.AccountType;
    }
    std::map<int32_t, double> moneyOnAccount;
    for (const TBankAccountRec &m : money.Accounts)
        if (m.AccountId > 0)
            moneyOnAccount[m.AccountId] += MoneyAccountFinalBalance(m, money.Entries);
    for (const auto &[accountId, amount] : moneyOnAccount)
        balances.at(accountId) = RoundAmount(2, amount);
    // An account's balance carried over to its transfer account ("Prevod
    // zostatku na iný účet"; the chart's are of one type each).
    const std::map<int32_t, double> closing = balances;
    for (const TAccountRec &a : accounts) {
        const int32_t to = a.TransferAccId;
        if (to <= 0 || !closing.count(a.AccountId) || !closing.count(to) || moneyOnAccount.count(a.AccountId) ||
            moneyOnAccount.count(to))
            continue;
        EXPECT_EQ(types.at(a.AccountId), types.at(to)) << a.AccountId;
        balances[a.AccountId] -= closing.at(a.AccountId);
        balances[to] += closing.at(a.AccountId);
    }
    for (const auto &[accountId, amount] : balances)
        result += types.at(accountId) == 1 ? amount : -amount;
    balances[ResultAccountNr.toInt()] += RoundAmount(2, result);
    return balances;
}

double Sum(const std::vector<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum;
}

} // namespace

TEST(NextYearEuroShares, EachShareConvertedAndTheRemainderOnTheLargest)
{
    struct TCase {
        std::vector<double> Crowns;
        std::vector<double> Euro;
        size_t Carrier;   // the share that took the remainder
        double Remainder; // and how much
    };
    const TCase cases[] = {
        {{1, 1, 1}, {0.04, 0.03, 0.03}, 0, 0.01},            // 0,03 each, 3 Sk are 0,10 €
        {{100, -2000.5, 3}, {3.32, -66.41, 0.10}, 1, -0.01}, // 3,32 - 66,40 + 0,10 = -62,98; the sum -62,99
        {{30126, 60252}, {1000, 2000}, 1, 0},                // exact
        {{}, {}, 0, 0},
    };
    for (const TCase &c : cases) {
        std::vector<double> values = c.Crowns;
        std::vector<double *> shares;
        for (double &v : values)
            shares.push_back(&v);
        const TEuroRemainder remainder = ConvertSharesToEuro(shares, SkkToEur(Sum(c.Crowns)));
        EXPECT_EQ(remainder.Share, c.Carrier);
        EXPECT_DOUBLE_EQ(remainder.Amount, c.Remainder);
        ASSERT_EQ(values.size(), c.Euro.size());
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_DOUBLE_EQ(values[i], c.Euro[i]) << i;
    }
}

TEST_F(TNextYearEuroTest, TheOpeningBalancesOf2009InEuroWithExactSums)
{
    std::vector<TBankAccountRec> crowns;
    GetBankAccounts(&crowns);
    const TYearMoney money = ReadYearMoney(DbSettings.Bookkeeping());
    std::map<int32_t, double> crownFinal;
    double crownMoney = 0;
    for (const TBankAccountRec &a : money.Accounts) {
        crownFinal[a.BankAccountId] = MoneyAccountFinalBalance(a, money.Entries);
        if (a.BankAccountId != -2)
            crownMoney += crownFinal[a.BankAccountId];
    }
    TServiceClosingList closings;
    GetServiceClosings(&closings, Y);
    double crownFund = 0;
    for (const TServiceClosingRec &c : closings)
        if (c.ServiceId == Fund.ServiceId)
            crownFund = ServiceFinalBalance(Fund, c);

    ASSERT_NO_FATAL_FAILURE(RunTo2009());

    std::vector<TBankAccountRec> euro;
    GetBankAccounts(&euro);
    double euroMoney = 0;
    for (const TBankAccountRec &a : euro) {
        EXPECT_NEAR(a.InitialBalance, SkkToEur(crownFinal.at(a.BankAccountId)), 0.0051 * euro.size())
            << a.BankAccountId;
        EXPECT_DOUBLE_EQ(a.InitialBalance, RoundAmount(2, a.InitialBalance)) << "whole cents";
        if (a.BankAccountId != -2)
            euroMoney += a.InitialBalance;
    }
    EXPECT_NEAR(euroMoney, SkkToEur(crownMoney), 1e-9);
    TServiceGroupList groups;
    GetServiceGroups(&groups);
    double euroGroups = 0;
    for (const TServiceGroupRec &g : groups)
        euroGroups += g.InitialBalance;
    EXPECT_NEAR(euroGroups, euroMoney, 1e-9) << "no difference in the initial balances";
    TServiceList services;
    GetServices(&services);
    for (const TServiceRec &s : services) {
        if (s.ServiceId == Fund.ServiceId) {
            EXPECT_DOUBLE_EQ(s.InitialBalance, SkkToEur(crownFund));
        }
    }
}

TEST_F(TNextYearDoubleEuroTest, TheAccountsOf2009InEuroWithAssetsEqualToLiabilities)
{
    std::map<int32_t, int32_t> types;
    const std::map<int32_t, double> crowns = ClosingAccountBalances(types);
    double crownSide[3] = {0, 0, 0};
    for (const auto &[id, amount] : crowns)
        crownSide[types.at(id)] += amount;
    ASSERT_GT(crownSide[1], 0);
    ASSERT_DOUBLE_EQ(RoundAmount(2, crownSide[1]), RoundAmount(2, crownSide[2])) << "the closed year balances";
    ASSERT_NE(SkkToEur(crownSide[1]), Sum([&] {
                  std::vector<double> parts;
                  for (const auto &[id, amount] : crowns)
                      if (types.at(id) == 1)
                          parts.push_back(SkkToEur(amount));
                  return parts;
              }()))
        << "the parts converted one by one do not add up to the converted sum: a remainder is placed";

    ASSERT_NO_FATAL_FAILURE(RunTo2009());

    std::vector<TAccountRec> euro;
    GetAccounts(&euro);
    // "Aktíva:" and "Pasíva:" of the initial balances of the accounts.
    EXPECT_DOUBLE_EQ(SumInitialBalancesOfType1(euro), SkkToEur(crownSide[1]));
    EXPECT_DOUBLE_EQ(SumInitialBalancesOfType2(euro), SkkToEur(crownSide[2]));
    EXPECT_DOUBLE_EQ(SumInitialBalancesOfType1(euro), SumInitialBalancesOfType2(euro));
    // Each account is its balance converted, but for the rounding remainder
    // of its side, which one account of the side carries.
    int carriers[3] = {0, 0, 0};
    for (const TAccountRec &a : euro) {
        if (!crowns.count(a.AccountId))
            continue;
        const double converted = SkkToEur(crowns.at(a.AccountId));
        EXPECT_DOUBLE_EQ(a.InitialBalance, RoundAmount(2, a.InitialBalance)) << a.AccountId << ": whole cents";
        if (AmountsEqual(a.InitialBalance, converted))
            continue;
        ++carriers[a.AccountType];
        EXPECT_LT(std::abs(a.InitialBalance - converted), 0.005 * double(crowns.size())) << a.AccountId;
    }
    EXPECT_LE(carriers[1], 2) << "the money's remainder and the other assets'";
    EXPECT_LE(carriers[2], 1);

    // The information after the run names the account of each side that
    // took its remainder, and how much.
    EXPECT_EQ(
        RoundingLines,
        (QStringList{QStringLiteral("Rozdiel zo zaokrúhlenia -0,01 € pripísaný k Bežný účet"),
                     QStringLiteral("Rozdiel zo zaokrúhlenia -0,01 € pripísaný k skupine služieb Fond opráv a údržby"),
                     QStringLiteral("Rozdiel zo zaokrúhlenia -0,01 € pripísaný k účtu 324300 Vyúčtovanie prijatých "
                                    "preddavkov na služby")}));
    for (const TAccountRec &a : euro) {
        if (a.AccountId == 324300) {
            EXPECT_DOUBLE_EQ(a.InitialBalance, RoundAmount(2, SkkToEur(crowns.at(a.AccountId)) - 0.01)) << a.AccountId;
        }
    }
}

TEST_F(TNextYearEuroCentsTest, TheInformationTellsWhereEachRoundingCentWent)
{
    TServiceGroupList groups;
    GetServiceGroups(&groups);
    ASSERT_NO_FATAL_FAILURE(RunTo2009());

    const QString fundGroup = groups.at(1).Name;
    ASSERT_EQ(groups.at(1).ServiceGroupId, 2);
    EXPECT_EQ(
        RoundingLines,
        (QStringList{QStringLiteral("Rozdiel zo zaokrúhlenia -0,01 € pripísaný k Pokladňa"),
                     QStringLiteral("Rozdiel zo zaokrúhlenia -0,01 € pripísaný k skupine služieb ") + fundGroup}));
    // The cents are where the lines say: each part its crowns converted, the
    // two named less a cent.
    std::vector<TBankAccountRec> euro;
    GetBankAccounts(&euro);
    std::map<int32_t, double> money;
    for (const TBankAccountRec &a : euro)
        money[a.BankAccountId] = a.InitialBalance;
    EXPECT_DOUBLE_EQ(money.at(0), RoundAmount(2, SkkToEur(519) - 0.01));
    EXPECT_DOUBLE_EQ(money.at(Bank.BankAccountId), SkkToEur(500));
    GetServiceGroups(&groups);
    EXPECT_DOUBLE_EQ(groups.at(0).InitialBalance, SkkToEur(200));
    EXPECT_DOUBLE_EQ(groups.at(1).InitialBalance, RoundAmount(2, SkkToEur(819) - 0.01));

    const QString text = NextYearRoundingText(RoundingLines);
    EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n\nZačiatočné zostatky boli prepočítané na eurá:\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(RoundingLines.join(QStringLiteral("\r\n"))));
    EXPECT_EQ(NextYearRoundingText({}), QString());
}

TEST_F(TNextYearEuroTest, TheStatementReceivablesOf2009InEuroWithRowsAddingUpToTheAmount)
{
    DbSettings.CostDiffServiceId = Fund.ServiceId;
    TStatementList statements;
    TServiceStatementList lines;
    GetStatements(&statements);
    GetServiceStatements(&lines);
    ASSERT_FALSE(statements.empty());
    ASSERT_NO_FATAL_FAILURE(RunTo2009());
    DbSettings.CostDiffServiceId = TDbSettings{}.CostDiffServiceId;
    TReceivableList made;
    GetReceivables(&made);
    std::vector<TServicePaymentRec> rows;
    GetAllReceivablePayments(&rows);
    const auto cents = [](double amount) { return std::llround(amount * 100); };
    int checked = 0, placed = 0;
    for (const TStatementRec &statement : statements) {
        if (cents(statement.Difference) == 0)
            continue;
        const auto r = std::find_if(made.begin(), made.end(), [&](const TReceivableRec &m) {
            return m.IsStatement && m.OwnerId == statement.OwnerId;
        });
        ASSERT_NE(r, made.end());
        EXPECT_EQ(cents(r->Payment), cents(SkkToEur(-statement.Difference))) << "the crown amount converted";
        std::map<int32_t, int64_t> wanted, held;
        int64_t converted = 0;
        for (const TServiceStatementRec &line : lines)
            if (line.StatementId == statement.StatementId && cents(line.Cost - line.Advance) != 0) {
                wanted[line.ServiceId] = cents(SkkToEur(RoundAmount(2, line.Cost - line.Advance)));
                converted += wanted[line.ServiceId];
            }
        wanted[Fund.ServiceId] += cents(r->Payment) - converted;
        placed += cents(r->Payment) != converted;
        std::erase_if(wanted, [](const auto &w) { return w.second == 0; });
        for (const TServicePaymentRec &row : rows)
            if (row.DocumentId == r->ReceivableId)
                held[row.ServiceId] += cents(row.Payment);
        EXPECT_EQ(held, wanted) << "owner " << statement.OwnerId;
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_GT(placed, 0) << "a remainder of the rounding and the conversion to place";
}
