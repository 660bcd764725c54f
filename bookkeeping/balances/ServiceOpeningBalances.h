#pragma once
// The opening balances of the year on the money side (bank accounts, cash
// desk, money in transit) and on the side of the service groups and
// services the money belongs to, as the initial balances dialog edits them.
// Each change is written at once in its own unit of work; a change the
// database refuses is undone in memory and its error given back.

#include "db/Bookkeeping.h"
#include "db/DbError.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/Services.h"

#include <QString>
#include <optional>
#include <vector>

class TTransaction;

// How an amount of the service side is drawn.
enum class TBalanceTint { Normal, Differs, Missing };

// The amount column of the balances trees: two decimals with thousands
// separators and a blank; "??? " for a missing balance.
QString InitialBalanceText(double amount);

class TServiceOpeningBalances {
public:
    // services: the caller's list; its balances are changed in place.
    TServiceOpeningBalances(TBookkeeping mode, TServiceList *services);

    // The bank accounts of the mode and the service groups.
    void Read();

    TBookkeeping Mode() const { return FMode; }
    std::vector<TBankAccountRec> BankAccounts;
    TServiceGroupList Groups;
    TServiceList &Services() const { return *FServices; }

    // Bank accounts, cash desk and transit (not the internal vouchers).
    double MoneyTotal() const;
    // The bank accounts alone (the heading row of the money tree).
    double BankAccountsTotal() const;
    double ServicesTotal() const;
    // Money minus services.
    double Difference() const { return MoneyTotal() - ServicesTotal(); }

    // The services of a group, as indexes into Services(), in list order.
    std::vector<int> ServicesOfGroup(int32_t serviceGroupId) const;
    // Whether every service of the group has a balance (vacuously true).
    bool AllServicesHaveBalance(int32_t serviceGroupId) const;
    // The sum of the balances of the group's services (missing ones count 0).
    double SumOfServices(int32_t serviceGroupId) const;
    // A group with services that all have a balance whose sum is not the
    // group's balance.
    bool GroupDiffers(int groupIndex) const;
    TBalanceTint GroupTint(int groupIndex) const;
    TBalanceTint ServiceTint(int serviceIndex) const;
    int GroupIndexOf(int32_t serviceGroupId) const;

    // The writers: the new value is stored in the list and written in tx
    // (single entry: the bank account's balance; double entry: the balance
    // of its analytic account). On a database error the old value returns
    // and the error is given back.
    std::optional<TDbError> SetMoneyBalance(TTransaction &tx, int bankIndex, double amount);
    std::optional<TDbError> SetGroupBalance(TTransaction &tx, int groupIndex, double amount);
    // Also fills the group's balance with the sum of its services when this
    // was the last service without a balance and the group's balance is 0.
    std::optional<TDbError> SetServiceBalance(TTransaction &tx, int serviceIndex, double amount);

private:
    TBookkeeping FMode;
    TServiceList *FServices;
};

// The information of the hidden key click: the share of the opening balances
// that belongs to the allocated services (yearAmount) and the rest of the
// money; in the first year the function is not available yet.
QString YearBalancesMessage(bool firstYear, int year, double yearAmount, double moneyTotal);
