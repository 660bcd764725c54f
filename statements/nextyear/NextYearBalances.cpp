/*
 * Works out the balances the next year opens with, writes them to the file and checks the file
 * against them. ReadNextYearBalances fills one TNextYearBalances: money first, then service groups
 * and services, then the ledger accounts in double entry. Everything is then rounded to cents and,
 * at the change from crowns to euro, converted so that totals which agreed in crowns still agree.
 * WriteNextYearBalances and CheckNextYearBalances work from that structure alone and do not
 * calculate the balances again.
 */
#include "statements/nextyear/NextYearBalances.h"

#include "core/base/AmountFormat.h"
#include "core/base/Currency.h"
#include "core/base/Money.h"
#include "core/base/Rounding.h"
#include "core/rules/journal/JournalBuilder.h"
#include "core/rules/journal/LedgerBalances.h"
#include "core/state/ClosingAccounts.h"
#include "core/state/OpenedYear.h"
#include "db/FixedRows.h"
#include "db/tables/Accounts.h"
#include "db/tables/BankAccounts.h"
#include "db/tables/ServiceClosings.h"
#include "db/tables/Services.h"
#include "statements/closing/YearClosing.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace {

// The money the initial-balances dialog adds up: the internal vouchers are
// not shown there.
bool IsShownMoney(int32_t bankAccountId)
{
    return bankAccountId != baInternalVouchers;
}

// The pick sees only the key, not the amount; when nothing is picked the sum is 0.
template <class TPick> double SumOf(const std::map<int32_t, double> &values, TPick pick)
{
    double sum = 0;
    for (const auto &[key, value] : values)
        if (pick(key))
            sum += value;
    return sum;
}

// The shares of one set converted to euro, and where its remainder went
// noted when it is not 0.
class TEuroSet {
public:
    // Keeps the address of value, so the balance must stay in place until Convert has run. The
    // elements of a std::map do, even when others are inserted.
    void Add(int32_t id, double &value)
    {
        FIds.push_back(id);
        FShares.push_back(&value);
    }
    template <class TPick> void AddOf(std::map<int32_t, double> &values, TPick pick)
    {
        for (auto &[key, value] : values)
            if (pick(key))
                Add(key, value);
    }
    void Convert(double euroTotal, TEuroRounding::TPart part, std::vector<TEuroRounding> &roundings)
    {
        // Share is a position in FShares, and Add fills both lists in step, so the same position
        // in FIds names the balance that took the remainder.
        const TEuroRemainder remainder = ConvertSharesToEuro(FShares, euroTotal);
        if (AmountsDiffer(remainder.Amount, 0))
            roundings.push_back({part, FIds.at(remainder.Share), remainder.Amount});
    }

private:
    std::vector<int32_t> FIds;
    std::vector<double *> FShares;
};

template <class TPick>
void ConvertSetToEuro(TNextYearBalances &b, TEuroRounding::TPart part, std::map<int32_t, double> &values, TPick pick,
                      double euroTotal)
{
    // The picked balances are changed in place inside values; the others keep their amounts and
    // their currency.
    TEuroSet set;
    set.AddOf(values, pick);
    set.Convert(euroTotal, part, b.Roundings);
}

// Double entry: the closing balance of every asset and liability account as
// the year's ledger closes it (its journal of every voucher of the file, a
// December advance paid after the year included), the accounts of money too
// (a money account whose books close otherwise noted with why), and the
// result (what the assets exceed the liabilities by) added to the result's
// account.
void ReadAccountBalances(const TYearMoney &money, TNextYearBalances &balances, QString &missingAccount)
{
    std::vector<TAccountRec> accounts;
    TAccountPlanList plans;
    GetAccounts(&accounts);
    GetAccountPlans(&plans);
    const int32_t resultAccount = ResultAccountNr.toInt();
    // The result's account must exist as a liability account, because the result is added on that
    // side below. Without it the function reports the number and leaves all ledger balances
    // unfilled.
    const bool hasResultAccount = std::any_of(accounts.begin(), accounts.end(), [&](const TAccountRec &a) {
        return a.AccountId == resultAccount && a.AccountType == atPassive;
    });
    if (!hasResultAccount) {
        missingAccount = ResultAccountNr;
        return;
    }
    TJournalList lines;
    // The journal takes AllEntries, whereas the balances of the money accounts are summed from
    // Entries, so the two can close differently.
    BuildJournal(lines, accounts, plans, YearStart, YearEnd, money.Accounts, money.AllEntries);
    const std::map<int32_t, double> closing = LedgerClosingBalances(lines, accounts);
    for (const TAccountRec &account : accounts) {
        // Accounts of other types get no opening balance. What they add up to reaches the next
        // year through the result at the end.
        if (account.AccountType != atActive && account.AccountType != atPassive)
            continue;
        balances.Accounts[account.AccountId] = closing.at(account.AccountId);
        balances.AccountTypes[account.AccountId] = account.AccountType;
    }
    // Has to see the balances as the ledger closed them, before the transfers and the result
    // change them.
    balances.MoneyLedger = ReadMoneyLedgerDifferences(balances, lines, money, accounts);
    std::vector<std::pair<int32_t, int32_t>> transfers;
    // An account that names itself as its target would gain nothing and is left out.
    for (const TAccountRec &account : accounts)
        if (account.TransferAccId > 0 && account.TransferAccId != account.AccountId)
            transfers.emplace_back(account.AccountId, account.TransferAccId);
    // Runs before the result is added: if the result's account is itself a source, only its old
    // balance moves on and this year's result stays behind.
    CarryOverAccountBalances(transfers, balances);
    const auto ofType = [&](int32_t type) {
        return SumOf(balances.Accounts, [&](int32_t id) { return balances.AccountTypes.at(id) == type; });
    };
    // With assets of 1000 and liabilities of 900 the result is 100, and adding it brings the
    // liabilities to 1000 as well. A loss is added as a negative amount.
    balances.Accounts[resultAccount] += ofType(atActive) - ofType(atPassive);
}

// The accounts converted by sides, assets and liabilities. An account of
// money that the ledger closes as its books takes their converted balance,
// so that the two stay equal in euro; the other assets share what is left
// of the converted assets.
void ConvertAccountsToEuro(TNextYearBalances &b, const std::map<int32_t, double> &crownAccounts,
                           const std::map<int32_t, double> &crownMoney)
{
    // Money in b must already be in euro here, while its accounts are still in crowns; the two
    // crown maps hold the amounts from before the conversion.
    const auto typeOf = [&](int32_t id) { return b.AccountTypes.at(id); };
    std::map<int32_t, double> moneyOnAccount, crownMoneyOnAccount;
    for (const auto &[bankAccountId, accountId] : b.AccountOfMoney) {
        // Several money accounts may share one ledger account, so their balances are added up
        // before the comparison.
        moneyOnAccount[accountId] += b.Money.at(bankAccountId);
        crownMoneyOnAccount[accountId] += crownMoney.at(bankAccountId);
    }
    std::set<int32_t> asBooks;
    double moneyEuro = 0;
    // Ledger and books are compared in crowns, where neither carries rounding from the conversion.
    for (const auto &[accountId, amount] : moneyOnAccount)
        if (b.AccountTypes.count(accountId) && typeOf(accountId) == atActive &&
            !AmountsDiffer(crownAccounts.at(accountId), crownMoneyOnAccount.at(accountId))) {
            // This amount is already in euro. Remembering the account in asBooks keeps it out of
            // the set converted below, which would otherwise convert it a second time.
            b.Accounts[accountId] = amount;
            moneyEuro += amount;
            asBooks.insert(accountId);
        }
    const auto isMoney = [&](int32_t id) { return asBooks.count(id) > 0; };
    // Both totals come from the crown copy, because b.Accounts now mixes the two currencies.
    const double assets = SumOf(crownAccounts, [&](int32_t id) { return typeOf(id) == atActive; });
    const double liabilities = SumOf(crownAccounts, [&](int32_t id) { return typeOf(id) == atPassive; });
    const auto account = TEuroRounding::TPart::Account;
    // If the assets make 1000 euro in total and the money accounts took 400 of it, the other
    // assets are made to add up to 600.
    ConvertSetToEuro(
        b, account, b.Accounts, [&](int32_t id) { return typeOf(id) == atActive && !isMoney(id); },
        SkkToEur(assets) - moneyEuro);
    // The liabilities are fitted to their own converted total. When both sides were equal in
    // crowns they aim at the same euro amount.
    ConvertSetToEuro(
        b, account, b.Accounts, [&](int32_t id) { return typeOf(id) == atPassive; }, SkkToEur(liabilities));
}

} // namespace

void CarryOverAccountBalances(const std::vector<std::pair<int32_t, int32_t>> &transfers, TNextYearBalances &balances)
{
    // Ledger accounts of money neither give nor receive a transfer, since their balance has to
    // stay comparable with the books.
    std::set<int32_t> money;
    for (const auto &[bankAccountId, accountId] : balances.AccountOfMoney)
        money.insert(accountId);
    const auto carries = [&](int32_t accountId) {
        return balances.Accounts.count(accountId) && balances.AccountTypes.count(accountId) && !money.count(accountId);
    };
    // A debit balance is positive: an asset's balance, a liability's negated.
    const auto side = [&](int32_t accountId) { return balances.AccountTypes.at(accountId) == atActive ? 1.0 : -1.0; };
    // Transfers read from this copy, so their order does not matter. With A to B and B to C, C
    // receives only what B closed with, not what B has just got from A.
    const std::map<int32_t, double> closing = balances.Accounts;
    for (const auto &[from, to] : transfers) {
        if (!carries(from) || !carries(to))
            continue;
        // A liability of 50 carried to an asset is a debit of -50: the liability drops to 0 and
        // the asset falls by 50. Assets less liabilities stay the same, so a transfer does not
        // alter the result.
        const double debit = side(from) * closing.at(from);
        balances.CarriedOver[from] += debit;
        balances.Accounts[from] -= side(from) * debit;
        balances.Accounts[to] += side(to) * debit;
    }
}

TNextYearBalances ReadNextYearBalances(TBookkeeping mode, int year, QString &missingAccount)
{
    TNextYearBalances balances;
    balances.Mode = mode;
    const TYearMoney money = ReadYearMoney(mode);
    for (const TBankAccountRec &account : money.Accounts) {
        balances.Money[account.BankAccountId] = MoneyAccountFinalBalance(account, money.Entries);
        // Only double entry fills this map, and only for money tied to a ledger account. Writing
        // and checking rely on it to tell which money balances are stored.
        if (mode == TBookkeeping::DoubleEntry && account.AccountId > 0)
            balances.AccountOfMoney[account.BankAccountId] = account.AccountId;
    }

    TServiceGroupList groups;
    TServiceList services;
    TServiceClosingList closings;
    GetServiceGroups(&groups);
    GetServices(&services);
    GetServiceClosings(&closings, year);
    // Each group starts from its initial balance and gains the movements of its services in the
    // loop below.
    for (const TServiceGroupRec &group : groups)
        balances.Groups[group.ServiceGroupId] = group.InitialBalance;
    for (const TServiceRec &service : services) {
        balances.GroupOfService[service.ServiceId] = service.ServiceGroupId;
        // A service without a closing in this year goes on with the record's defaults; if there
        // were several closings, the last would count.
        TServiceClosingRec closing;
        for (const TServiceClosingRec &c : closings)
            if (c.ServiceId == service.ServiceId)
                closing = c;
        // A service without an initial balance gets no entry at all. The conversion and the check
        // both read that absence as having no balance.
        if (service.InitialBalance != NullAmount)
            balances.Services[service.ServiceId] = ServiceFinalBalance(service, closing);
        // A group of 100 whose service has income of 50 and expense of 30 ends at 120. Services
        // without a balance of their own count too. The test keeps the index operator from
        // creating a group that does not exist.
        if (balances.Groups.count(service.ServiceGroupId))
            balances.Groups[service.ServiceGroupId] += closing.Income - closing.Expense;
    }

    if (mode == TBookkeeping::DoubleEntry)
        ReadAccountBalances(money, balances, missingAccount);
    // Sums of many amounts carry the binary fractions of their parts: the
    // balances are whole cents, as the file keeps them.
    for (std::map<int32_t, double> *values :
         {&balances.Money, &balances.Services, &balances.Groups, &balances.Accounts, &balances.CarriedOver})
        for (auto &[key, value] : *values)
            value = RoundAmount(2, value);
    // Only the last year before the euro is converted, after the rounding above so that the shares
    // start as whole hundredths. With a missing account the ledger balances are not there, so the
    // conversion is skipped.
    if (missingAccount.isEmpty() && year == YearOf(EuroDate) - 1)
        ConvertNextYearBalancesToEuro(balances);
    return balances;
}

// Converts each share on its own and puts the difference from euroTotal on the largest one, so
// that the shares add up to the total. An empty list is returned untouched and its total goes
// nowhere.
TEuroRemainder ConvertSharesToEuro(const std::vector<double *> &shares, double euroTotal)
{
    TEuroRemainder remainder;
    if (shares.empty())
        return remainder;
    // Size is judged without the sign, on the amounts before conversion. Of equal shares the first
    // of them is kept, as only a strictly larger one replaces it.
    for (size_t i = 0; i < shares.size(); ++i)
        if (std::abs(*shares[i]) > std::abs(*shares[remainder.Share]))
            remainder.Share = i;
    double converted = 0;
    for (double *share : shares) {
        *share = SkkToEur(*share);
        converted += *share;
    }
    // If three equal shares each convert to 0.33 and the total is 1.00, the remainder is 0.01 and
    // the first share becomes 0.34. A negative remainder lowers the largest share in the same way.
    // Rounding removes the binary fractions left by the sum.
    remainder.Amount = RoundAmount(2, euroTotal - converted);
    double &largest = *shares[remainder.Share];
    largest = RoundAmount(2, largest + remainder.Amount);
    return remainder;
}

void ConvertNextYearBalancesToEuro(TNextYearBalances &b)
{
    // The conversion overwrites b in place, while later steps still ask which totals agreed in
    // crowns, so those amounts are copied first.
    const std::map<int32_t, double> crownGroups = b.Groups;
    const std::map<int32_t, double> crownServices = b.Services;
    const std::map<int32_t, double> crownAccounts = b.Accounts;
    const std::map<int32_t, double> crownMoney = b.Money;
    const double money = SumOf(b.Money, IsShownMoney);
    const double groups = SumOf(b.Groups, [](int32_t) { return true; });

    using TPart = TEuroRounding::TPart;
    const auto all = [](int32_t) { return true; };
    // The internal vouchers are converted apart from the shown money, so a remainder of the shown
    // total cannot land on them.
    ConvertSetToEuro(b, TPart::Money, b.Money, IsShownMoney, SkkToEur(money));
    ConvertSetToEuro(
        b, TPart::Money, b.Money, [](int32_t id) { return !IsShownMoney(id); },
        SkkToEur(b.Money.count(baInternalVouchers) ? b.Money.at(baInternalVouchers) : 0));
    // Summed after the conversion. Groups that equalled the shown money in crowns are fitted to
    // this very sum; otherwise they keep their own converted total.
    const double moneyEuro = SumOf(b.Money, IsShownMoney);
    ConvertSetToEuro(b, TPart::Group, b.Groups, all, AmountsEqual(groups, money) ? moneyEuro : SkkToEur(groups));

    for (const auto &[groupId, crownGroup] : crownGroups) {
        TEuroSet shares;
        bool allHaveOne = true;
        double crownSum = 0, separately = 0;
        for (const auto &[serviceId, serviceGroupId] : b.GroupOfService) {
            if (serviceGroupId != groupId)
                continue;
            // A service without a balance has no share, and its group can then no longer be said
            // to equal the sum of its services.
            if (!b.Services.count(serviceId)) {
                allHaveOne = false;
                continue;
            }
            shares.Add(serviceId, b.Services[serviceId]);
            crownSum += crownServices.at(serviceId);
            // This is the sum of the single conversions. Used as the target it leaves no
            // remainder, so each service keeps its plainly converted amount.
            separately += SkkToEur(crownServices.at(serviceId));
        }
        const bool agreed = allHaveOne && AmountsEqual(crownSum, crownGroup);
        // Relies on the groups having been converted above. Services that made up their group in
        // crowns are fitted to the group's euro balance, any others are only converted one by one.
        shares.Convert(agreed ? b.Groups.at(groupId) : separately, TPart::Service, b.Roundings);
    }
    // Empty in single entry, where there is no ledger to convert.
    if (!b.Accounts.empty())
        ConvertAccountsToEuro(b, crownAccounts, crownMoney);
}

// Every update goes through the caller's transaction, and committing it is left to the caller. In
// double entry, money without a ledger account is not written.
void WriteNextYearBalances(TTransaction &tx, const TNextYearBalances &balances)
{
    if (balances.Mode == TBookkeeping::SingleEntry)
        for (const auto &[bankAccountId, amount] : balances.Money)
            UpdateBankAccountBalance(&tx, bankAccountId, amount);
    for (const auto &[accountId, amount] : balances.Accounts)
        UpdateAccountBalance(&tx, accountId, amount);
    // The books of money open with their own balance, whatever their
    // accounts open with.
    for (const auto &[bankAccountId, accountId] : balances.AccountOfMoney)
        UpdateDBankAccountBalance(&tx, bankAccountId, balances.Money.at(bankAccountId));
    for (const auto &[groupId, amount] : balances.Groups)
        UpdateServiceGroupBalance(&tx, groupId, amount);
    // Services without a balance are not in the map, so their rows are not touched.
    for (const auto &[serviceId, amount] : balances.Services)
        UpdateServiceBalance(&tx, serviceId, amount);
}

// Reads the stored opening balances back and returns a text for the first one that differs, or an
// empty string when all agree. Money is checked first, then accounts, groups and services.
QString CheckNextYearBalances(const TNextYearBalances &balances)
{
    const auto amount = [](double value) {
        return value == NullAmount ? QStringLiteral("bez začiatočného zostatku") : FormatAmountN(2, value);
    };
    const auto differs = [&](const QString &what, double wanted, double held) {
        // A missing balance matches only another missing one. Comparing the marker by amount would
        // treat it as a real number.
        const bool same = wanted == NullAmount || held == NullAmount ? wanted == held : !AmountsDiffer(wanted, held);
        return same ? QString() : QStringLiteral("%1: má byť %2, je %3").arg(what, amount(wanted), amount(held));
    };
    const bool single = balances.Mode == TBookkeeping::SingleEntry;
    std::vector<TBankAccountRec> bankAccounts;
    if (single)
        GetBankAccounts(&bankAccounts);
    else
        GetDBankAccounts(&bankAccounts);
    for (const TBankAccountRec &account : bankAccounts) {
        const auto wanted = balances.Money.find(account.BankAccountId);
        // Passes over accounts that have no calculated balance and, in double entry, those without
        // a ledger account, because WriteNextYearBalances does not store them either.
        if (wanted == balances.Money.end() || (!single && !balances.AccountOfMoney.count(account.BankAccountId)))
            continue;
        if (QString text = differs(MoneyAccountSubject(account), wanted->second, account.InitialBalance);
            !text.isEmpty())
            return text;
    }
    std::vector<TAccountRec> accounts;
    if (!balances.Accounts.empty())
        GetAccounts(&accounts);
    for (const TAccountRec &account : accounts)
        if (balances.Accounts.count(account.AccountId))
            if (QString text = differs(QStringLiteral("účet %1 %2").arg(account.AccountId).arg(account.Name).trimmed(),
                                       balances.Accounts.at(account.AccountId), account.InitialBalance);
                !text.isEmpty())
                return text;
    TServiceGroupList groups;
    TServiceList services;
    GetServiceGroups(&groups);
    GetServices(&services);
    // Each group read here needs an entry in balances.Groups, since at throws when the key is
    // absent.
    for (const TServiceGroupRec &group : groups)
        if (QString text = differs(QStringLiteral("skupina služieb ") + group.Name,
                                   balances.Groups.at(group.ServiceGroupId), group.InitialBalance);
            !text.isEmpty())
            return text;
    for (const TServiceRec &service : services) {
        const auto wanted = balances.Services.find(service.ServiceId);
        if (QString text =
                differs(QStringLiteral("služba ") + service.Name,
                        wanted == balances.Services.end() ? NullAmount : wanted->second, service.InitialBalance);
            !text.isEmpty())
            return text;
    }
    return {};
}
