// The transition from 2008, the last crown year, to 2009: every opening
// balance converted to euro at 30,1260 with two decimals, and every total
// that the initial balances show equal to its converted crown total (the
// remainder of a set's rounding on its largest part).

#include "NextYearFixture.h"

#include "core/base/Currency.h"
#include "core/base/Rounding.h"
#include "statements/nextyear/NextYearBalances.h"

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
};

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
    };
    const TCase cases[] = {
        {{1, 1, 1}, {0.04, 0.03, 0.03}},           // 0,03 each, 3 Sk are 0,10 €
        {{100, -2000.5, 3}, {3.32, -66.41, 0.10}}, // 3,32 - 66,40 + 0,10 = -62,98; the sum -62,99
        {{30126, 60252}, {1000, 2000}},            // exact
        {{}, {}},
    };
    for (const TCase &c : cases) {
        std::vector<double> values = c.Crowns;
        std::vector<double *> shares;
        for (double &v : values)
            shares.push_back(&v);
        ConvertSharesToEuro(shares, SkkToEur(Sum(c.Crowns)));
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

    const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping());
    ASSERT_TRUE(result.Done) << result.ErrorText.toStdString();
    EXPECT_TRUE(result.Path.endsWith(QStringLiteral(".d09")));
    Reconnect(result.Path);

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
