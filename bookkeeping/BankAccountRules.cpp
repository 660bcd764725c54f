/*
 * Holds the checks and database writes for bank accounts in single and double entry. An edited
 * record passes CheckBankAccount first, which also reads the typed balance and analytic number
 * into it; WriteBankAccount then relies on those values. In double entry the writes and deletes
 * also maintain a matching row of the chart of accounts. The functions keep no state and run
 * inside the caller's transaction, so that the paired changes succeed or fail together.
 */
#include "bookkeeping/BankAccountRules.h"

#include "core/base/AmountParsing.h"
#include "core/base/CodeValidators.h"
#include "core/base/NumberValidators.h"
#include "core/base/StringTable.h"
#include "core/rules/MoneyLookups.h"
#include "db/FixedRows.h"
#include "db/tables/Accounts.h"

#include <algorithm>

namespace {

const QString KRenewalFundTaken = QStringLiteral("Takýto bankový účet už existuje.");

// The analytic account that represents a bank account in the chart.
TAccountRec AnalyticAccountOf(const TBankAccountRec &bank)
{
    // Number, name and opening balance come from the bank account, so they must be final before
    // this copy is made. The type is always active, and -1 means no transfer account.
    TAccountRec account;
    account.AccountId = bank.AccountId;
    account.Name = bank.AccountName;
    account.AccountType = atActive;
    account.IsTaxable = false;
    account.InitialBalance = bank.InitialBalance;
    account.TransferAccId = -1;
    return account;
}

void UpdateOfMode(TTransaction &tx, const TBankAccountRec &account, TBookkeeping mode)
{
    if (mode == TBookkeeping::DoubleEntry)
        UpdateDBankAccount(&tx, account);
    else
        UpdateBankAccount(&tx, account);
}
} // namespace

const std::vector<std::pair<QString, int32_t>> &BankStatementCycles()
{
    // Built once and kept for the whole run, so the returned reference stays valid. The same list
    // fills the combo box and decides which day counts CheckBankAccount accepts.
    static const std::vector<std::pair<QString, int32_t>> cycles = {
        {QStringLiteral("Týždenne"), 7},    {QStringLiteral("Dvojtýždenne"), 14}, {QStringLiteral("Mesačne"), 30},
        {QStringLiteral("Štvrťročne"), 90}, {QStringLiteral("Polročne"), 180},    {QStringLiteral("Ročne"), 360}};
    return cycles;
}

std::vector<TBankAccountRec> ListedBankAccounts(const std::vector<TBankAccountRec> &all)
{
    std::vector<TBankAccountRec> listed;
    std::copy_if(all.begin(), all.end(), std::back_inserter(listed),
                 [](const TBankAccountRec &account) { return account.BankAccountId > 0; });
    return listed;
}

TBankAccountRec NewBankAccount(const std::vector<TBankAccountRec> &listed, const QString &city)
{
    TBankAccountRec account;
    // The -1 is what makes WriteBankAccount insert the record instead of updating it.
    account.BankAccountId = -1;
    account.AccountTag = listed.empty() ? QStringLiteral("B-1") : QString();
    account.City = city;
    account.AccountId = -1;
    account.Sequence = -1;
    return account;
}

bool RenewalFundAllowed(size_t listedCount, bool creatingNew)
{
    // With one listed account, merely viewing it gives false, while creating a second gives true;
    // an empty register gives false either way.
    return listedCount > 1 || (listedCount == 1 && creatingNew);
}

TCheckResult CheckBankAccount(TBankAccountRec &account, const TBankAccountTexts &texts, const TBankAccountCheck &check)
{
    if (!IsNotBlank(account.AccountName))
        return TRefusal{&TBankAccountRec::AccountName, SEnterSomeValue};
    if (!IsNotBlank(account.AccountTag))
        return TRefusal{&TBankAccountRec::AccountTag, SEnterSomeValue};
    if (!IsNotBlank(account.AccountNr))
        return TRefusal{&TBankAccountRec::AccountNr, SEnterSomeValue};
    if (!IsValidBankCode(account.BankCode))
        return TRefusal{&TBankAccountRec::BankCode, SEnter4DigitNumber};
    if (!IsNotBlank(account.BankName))
        return TRefusal{&TBankAccountRec::BankName, SEnterSomeValue};
    if (!IsNotBlank(account.City))
        return TRefusal{&TBankAccountRec::City, SEnterSomeValue};
    // The frequency must equal one of the offered day counts: 30 passes, 31 is refused.
    const auto &cycles = BankStatementCycles();
    if (std::none_of(cycles.begin(), cycles.end(),
                     [&](const auto &cycle) { return cycle.second == account.Frequency; }))
        return TRefusal{&TBankAccountRec::Frequency, SEnterSomeValue};
    if (!IsNumber(texts.InitialBalance))
        return TRefusal{&TBankAccountRec::InitialBalance, SEnterNumber};
    // In single entry the typed analytic number is not checked at all, since it is replaced by 0
    // below.
    if (check.Mode == TBookkeeping::DoubleEntry && !IsValidBankAccountId(texts.AccountId.trimmed()))
        return TRefusal{&TBankAccountRec::AccountId, SEnterBankAccountId};
    // An account that already had the box when loaded skips this test. Otherwise the register is
    // searched for another holder, leaving out the account's own row by id; a new account has id
    // -1, which no listed row has.
    if (account.IsRenewalFund && !check.WasRenewalFund &&
        std::any_of(check.Listed.begin(), check.Listed.end(), [&](const TBankAccountRec &other) {
            return other.IsRenewalFund && other.BankAccountId != account.BankAccountId;
        }))
        return TRefusal{&TBankAccountRec::IsRenewalFund, KRenewalFundTaken};
    // The record receives the typed values only after every check has passed, so a refusal leaves
    // these two fields as they came in. The conversion to a number relies on the validity check
    // above.
    account.InitialBalance = StrToAmount(texts.InitialBalance);
    account.AccountId = check.Mode == TBookkeeping::DoubleEntry ? texts.AccountId.trimmed().toInt() : 0;
    return std::nullopt;
}

void WriteBankAccount(TTransaction &tx, TBankAccountRec &account, int32_t oldAccountId, TBookkeeping mode,
                      const std::vector<TBankAccountRec> &listed)
{
    // Read before the insert, because the insert gives the record its id.
    const bool isNew = account.BankAccountId == -1;
    // A new account goes to the end of the register: with a highest sequence of 4 it gets 5.
    if (isNew)
        account.Sequence = MaxBankAccountSequence(listed) + 1;
    if (mode == TBookkeeping::SingleEntry) {
        if (isNew)
            InsertBankAccount(&tx, account);
        else
            UpdateBankAccount(&tx, account);
        return;
    }
    // Taken from the checked record, so it carries the new number; the old one is passed
    // separately to find the chart row being renumbered.
    const TAccountRec analytic = AnalyticAccountOf(account);
    if (isNew) {
        InsertAccount(&tx, analytic);
        InsertDBankAccount(&tx, account);
    } else {
        UpdateAccount(&tx, oldAccountId, analytic);
        UpdateDBankAccount(&tx, account);
    }
}

void DeleteBankAccountOfMode(TTransaction &tx, const TBankAccountRec &account, TBookkeeping mode)
{
    if (mode == TBookkeeping::SingleEntry) {
        DeleteBankAccount(&tx, account);
        return;
    }
    // The reverse of the insert order: the bank account that carries the number goes first, then
    // its chart row.
    DeleteDBankAccount(&tx, account);
    DeleteAccount(&tx, AnalyticAccountOf(account));
}

void SwapBankAccounts(TTransaction &tx, TBankAccountRec first, TBankAccountRec second, TBookkeeping mode)
{
    // Only the copies passed by value are changed. Sequences 2 and 3 become 3 and 2, and both rows
    // must be written in one transaction to keep the order consistent.
    std::swap(first.Sequence, second.Sequence);
    UpdateOfMode(tx, first, mode);
    UpdateOfMode(tx, second, mode);
}

const std::vector<TConstraintField> &BankAccountConstraintFields()
{
    // Each mode has its own table and constraint names, but both lead to the same field, so one
    // list serves either mode.
    static const std::vector<TConstraintField> fields = {{"UN_BANKACCOUNTS_ACCOUNTNAME", &TBankAccountRec::AccountName},
                                                         {"UN_DBANKACCOUNTS_ACCOUNTNAME", &TBankAccountRec::AccountName},
                                                         {"UN_BANKACCOUNTS_ACCOUNTTAG", &TBankAccountRec::AccountTag},
                                                         {"UN_DBANKACCOUNTS_ACCOUNTTAG", &TBankAccountRec::AccountTag}};
    return fields;
}

TRefusal AccountIdTakenRefusal()
{
    return TRefusal{&TBankAccountRec::AccountId, QStringLiteral("Tento účet je už priradený k inému bankovému účtu.")};
}
