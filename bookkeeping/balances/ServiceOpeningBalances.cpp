/*
 * Keeps the opening balances of the year in memory and in the database together, and compares the
 * money side with the service side. Read fills the bank account and service group lists, while the
 * services stay in the caller's list and are reached through a pointer, so that list must outlive
 * the object. The totals, sums and tints are computed afresh from these lists at each call, so
 * they follow a change at once. All setters go through one helper that changes the record in
 * memory, runs the database write and puts the old amount back if the write throws a database
 * error.
 */
#include "bookkeeping/balances/ServiceOpeningBalances.h"

#include "core/base/AmountFormat.h"
#include "core/base/Money.h"
#include "core/base/RecordLookups.h"
#include "core/rules/MoneyLookups.h"
#include "core/rules/ServiceLookups.h"
#include "db/Nulls.h"
#include "db/Transaction.h"
#include "db/tables/Accounts.h"

#include <functional>

namespace {

// Sets the value, writes it; a refused write puts the old value back.
std::optional<TDbError> WriteOrRestore(TTransaction &tx, double &value, double amount,
                                       const std::function<void(TTransaction *)> &write)
{
    // The old amount is kept before the assignment because value refers to the record in the list
    // itself; after a refused write it is the only copy left to restore.
    const double old = value;
    value = amount;
    try {
        InTransaction(&tx, [&] { write(&tx); });
    } catch (const TDbError &error) {
        value = old;
        return error;
    }
    return std::nullopt;
}

bool HasBalance(const TServiceRec &service)
{
    // NullAmount is a marker and not a computed amount, so an exact comparison of doubles is right
    // here.
    return service.InitialBalance != NullAmount;
}

} // namespace

QString InitialBalanceText(double amount)
{
    if (amount == NullAmount)
        return QStringLiteral("??? ");
    return FormatAmountN(2, amount) + QLatin1Char(' ');
}

TServiceOpeningBalances::TServiceOpeningBalances(TBookkeeping mode, TServiceList *services)
    : FMode(mode), FServices(services)
{
}

void TServiceOpeningBalances::Read()
{
    // The setters take indexes into the lists filled here, so this has to run before them.
    if (FMode == TBookkeeping::SingleEntry)
        GetBankAccounts(&BankAccounts);
    else
        GetDBankAccounts(&BankAccounts);
    GetServiceGroups(&Groups);
}

double TServiceOpeningBalances::MoneyTotal() const
{
    return SumBankAccountInitialBalances(BankAccounts);
}

double TServiceOpeningBalances::BankAccountsTotal() const
{
    double sum = 0;
    for (const TBankAccountRec &account : BankAccounts)
        if (IsBankAccountId(account.BankAccountId))
            sum += account.InitialBalance;
    return sum;
}

double TServiceOpeningBalances::ServicesTotal() const
{
    return SumServiceGroupInitialBalances(Groups);
}

std::vector<int> TServiceOpeningBalances::ServicesOfGroup(int32_t serviceGroupId) const
{
    std::vector<int> indexes;
    for (int i = 0; i < static_cast<int>(FServices->size()); ++i)
        if ((*FServices)[i].ServiceGroupId == serviceGroupId)
            indexes.push_back(i);
    return indexes;
}

bool TServiceOpeningBalances::AllServicesHaveBalance(int32_t serviceGroupId) const
{
    for (int i : ServicesOfGroup(serviceGroupId))
        if (!HasBalance((*FServices)[i]))
            return false;
    return true;
}

double TServiceOpeningBalances::SumOfServices(int32_t serviceGroupId) const
{
    double sum = 0;
    for (int i : ServicesOfGroup(serviceGroupId))
        if (HasBalance((*FServices)[i]))
            sum += (*FServices)[i].InitialBalance;
    return sum;
}

bool TServiceOpeningBalances::GroupDiffers(int groupIndex) const
{
    const TServiceGroupRec &group = Groups[groupIndex];
    // The test for an empty group is needed because AllServicesHaveBalance is true for a group
    // without services, which would otherwise be compared with a sum of 0. Example: a group of 100
    // with services of 60 and 30 differs; if the second service has no balance yet, the group does
    // not count as differing.
    return !ServicesOfGroup(group.ServiceGroupId).empty() && AllServicesHaveBalance(group.ServiceGroupId) &&
           AmountsDiffer(group.InitialBalance, SumOfServices(group.ServiceGroupId));
}

TBalanceTint TServiceOpeningBalances::GroupTint(int groupIndex) const
{
    return GroupDiffers(groupIndex) ? TBalanceTint::Differs : TBalanceTint::Normal;
}

TBalanceTint TServiceOpeningBalances::ServiceTint(int serviceIndex) const
{
    const TServiceRec &service = (*FServices)[serviceIndex];
    const int group = GroupIndexOf(service.ServiceGroupId);
    // A differing group colours all its services. This cannot hide a missing balance, because a
    // group differs only when each of its services has one.
    if (group >= 0 && GroupDiffers(group))
        return TBalanceTint::Differs;
    return HasBalance(service) ? TBalanceTint::Normal : TBalanceTint::Missing;
}

int TServiceOpeningBalances::GroupIndexOf(int32_t serviceGroupId) const
{
    for (int i = 0; i < static_cast<int>(Groups.size()); ++i)
        if (Groups[i].ServiceGroupId == serviceGroupId)
            return i;
    return -1;
}

std::optional<TDbError> TServiceOpeningBalances::SetMoneyBalance(TTransaction &tx, int bankIndex, double amount)
{
    TBankAccountRec &account = BankAccounts[bankIndex];
    return WriteOrRestore(tx, account.InitialBalance, amount, [&](TTransaction *t) {
        // The same field in memory stands for two stored places: the mode decides whether the bank
        // account or its ledger account is written, each found by its own id.
        if (FMode == TBookkeeping::SingleEntry)
            UpdateBankAccountBalance(t, account.BankAccountId, amount);
        else
            UpdateAccountBalance(t, account.AccountId, amount);
    });
}

std::optional<TDbError> TServiceOpeningBalances::SetGroupBalance(TTransaction &tx, int groupIndex, double amount)
{
    TServiceGroupRec &group = Groups[groupIndex];
    return WriteOrRestore(tx, group.InitialBalance, amount,
                          [&](TTransaction *t) { UpdateServiceGroupBalance(t, group.ServiceGroupId, amount); });
}

std::optional<TDbError> TServiceOpeningBalances::SetServiceBalance(TTransaction &tx, int serviceIndex, double amount)
{
    TServiceRec &service = (*FServices)[serviceIndex];
    // The service is written first, so the checks below already count its new amount.
    if (std::optional<TDbError> error = WriteOrRestore(tx, service.InitialBalance, amount, [&](TTransaction *t) {
            UpdateServiceBalance(t, service.ServiceId, amount);
        }))
        return error;
    const int group = GroupIndexOf(service.ServiceGroupId);
    // Only a group still at zero is filled, so an amount entered for the group earlier is kept.
    // Example: the group has 0, one service 40 and the other none; setting the other to 60
    // completes the group and stores 100 for it. This is a second write in its own unit of work.
    if (amount == NullAmount || group < 0 || !AllServicesHaveBalance(service.ServiceGroupId) ||
        IsNonZeroAmount(Groups[group].InitialBalance))
        return std::nullopt;
    return SetGroupBalance(tx, group, SumOfServices(service.ServiceGroupId));
}

QString YearBalancesMessage(bool firstYear, int year, double yearAmount, double moneyTotal)
{
    if (firstYear)
        return QStringLiteral("Táto funkcia je prístupná až po uzávierke.");
    // The last line is what remains of the money: with 1000 in total and 300 for the allocated
    // services it shows 700.
    return QStringLiteral("Súčet začiatočných zostatkov k 1.1.%1:   \r\n\n"
                          "  - u rozúčtovávaných služieb:       %2   \r\n"
                          "  - u nerozúčtovávaných služieb:   %3   ")
        .arg(year)
        .arg(FormatAmountN(2, yearAmount), FormatAmountN(2, moneyTotal - yearAmount));
}
