// The balances that accounts carry over to another account of their
// synthetic account at the transition ("Prevod zostatku na iný účet").

#include "statements/nextyear/NextYearBalances.h"

#include "db/FixedRows.h"

#include <gtest/gtest.h>

namespace {

// Unpaid prescriptions 315100 (180,00) to the statements' 315300 (50,00);
// other prescriptions 315200 (30,00) to 315100; the advances received
// 324000 (4 680,00) to 324300 (-20,00); a cash account 211000 of the cash
// desk and the result's 431000.
TNextYearBalances TransfersBalances()
{
    TNextYearBalances b;
    b.Mode = TBookkeeping::DoubleEntry;
    b.Accounts = {{211000, 300},  {315100, 180}, {315200, 30}, {315300, 50},
                  {324000, 4680}, {324300, -20}, {395000, 10}, {431000, 0}};
    b.AccountTypes = {{211000, atActive},  {315100, atActive},  {315200, atActive},  {315300, atActive},
                      {324000, atPassive}, {324300, atPassive}, {395000, atPassive}, {431000, atPassive}};
    b.AccountOfMoney = {{0, 211000}};
    return b;
}

} // namespace

TEST(NextYearTransfers, EachAccountsClosingBalanceMovesOnceToItsTransferAccount)
{
    using TTransfers = std::vector<std::pair<int32_t, int32_t>>;
    const struct {
        const char *Name;
        TTransfers Transfers;
        std::map<int32_t, double> Expected; // the accounts that differ from their closing balance
    } cases[] = {
        {"none", {}, {}},
        {"an asset to an asset", {{315100, 315300}}, {{315100, 0}, {315300, 230}}},
        {"a liability to a liability", {{324000, 324300}}, {{324000, 0}, {324300, 4660}}},
        // A debit balance of 395000 is negative as a liability's: moved to
        // an asset it stays a debit balance.
        {"a liability to an asset", {{395000, 315300}}, {{395000, 0}, {315300, 40}}},
        // 315200's balance opens on 315100, 315100's own on 315300.
        {"a chain", {{315200, 315100}, {315100, 315300}}, {{315200, 0}, {315100, 30}, {315300, 230}}},
        {"the same in the other order",
         {{315100, 315300}, {315200, 315100}},
         {{315200, 0}, {315100, 30}, {315300, 230}}},
        // The money keeps its own; an account with no balance here
        // (a cost account) gives or takes nothing.
        {"money and accounts without a balance",
         {{211000, 315100}, {315300, 211000}, {518000, 315100}, {315100, 601000}},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TNextYearBalances b = TransfersBalances();
        const std::map<int32_t, double> closing = b.Accounts;
        CarryOverAccountBalances(c.Transfers, b);
        std::map<int32_t, double> expected = closing;
        for (const auto &[id, amount] : c.Expected)
            expected[id] = amount;
        EXPECT_EQ(b.Accounts, expected);
    }
}
