/*
 * Holds the rules for editing the chart of accounts, from the typed number to the stored row.
 * CheckAccount and CheckTransfer judge the typed input, AccountToWrite then turns it into a
 * record, and WriteAccount inserts or updates it. AccountToWrite converts without checking, so the
 * checks must come first. AccountWriteRefusal translates two constraint errors of the database
 * into the same kind of refusal. Rules that differ between the charts take chart2008 from the
 * caller.
 */
#include "bookkeeping/AccountRules.h"

#include "core/base/CodeValidators.h"
#include "core/base/NumberValidators.h"
#include "core/base/StringTable.h"
#include "db/DbError.h"
#include "db/FixedRows.h"

#include <algorithm>

namespace {

// Accepts only the digits 0 to 9, while QChar::isDigit would also take those of other scripts. An
// empty text gives false.
bool AllDigits(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool Exists(const std::vector<TAccountRec> &accounts, int32_t accountId)
{
    return std::any_of(accounts.begin(), accounts.end(),
                       [&](const TAccountRec &account) { return account.AccountId == accountId; });
}
} // namespace

QString ActivityName(bool isTaxable)
{
    return isTaxable ? QStringLiteral("Podnikateľská zdaňovaná") : QStringLiteral("Hlavná nezdaňovaná");
}

// Protection works on three levels: whole synthetic accounts, single account numbers and whole
// groups. The closing groups of both charts are protected whichever is in use; only the fund
// account depends on chart2008.
bool IsProtectedAccount(int32_t accountId, bool chart2008)
{
    const int32_t synthetic = accountId / 1000;
    const int32_t group = accountId / 10000;
    if (synthetic == saCashDesk || synthetic == saBankAccounts || synthetic == saMoneyInTransit ||
        synthetic == saInternalSettlement)
        return true;
    for (int32_t fixed :
         {acAdvancePrescriptions, acAdvancesPaidAfterYear, acFuturePrescriptions, acStatementReceivables,
          acAdvancesReceived, acAdvancesSettlement, acUnbilledSupplies, acAdministrationRevenues})
        if (accountId == fixed)
            return true;
    if (group == cgAccruals || group == cgBooks2008 || group == cgProfitAndLoss2008 || group == cgClosingBefore2008)
        return true;
    return accountId == (chart2008 ? acFund2008 : acFundBefore2008);
}

// Expects a trimmed number, as the prefixes are compared as text from its first character. The
// first rule that fits decides.
std::optional<QString> CreationRefusal(const QString &number, bool chart2008)
{
    enum TChart { AnyChart, Chart2008, ChartBefore2008 };
    struct TRule {
        int32_t Prefix; // a synthetic account or a group of the chart
        TChart Chart;
    };
    static const TRule rules[] = {
        {saCashDesk, AnyChart},
        {saBankAccounts, AnyChart},
        {saMoneyInTransit, AnyChart},
        {acUnbilledSupplies / 1000, AnyChart},
        {cgAccruals, AnyChart},
        {saInternalSettlement, AnyChart},
        {cgBooks2008, Chart2008},
        {cgProfitAndLoss2008, Chart2008},
        {cgClosingBefore2008, ChartBefore2008},
    };
    for (const TRule &rule : rules) {
        // A rule bound to the other chart is passed over, so its group can be used freely in this
        // one.
        if ((rule.Chart == Chart2008 && !chart2008) || (rule.Chart == ChartBefore2008 && chart2008))
            continue;
        const QString prefix = QString::number(rule.Prefix);
        if (!number.startsWith(prefix))
            continue;
        const QString accounts = prefix.leftJustified(6, QLatin1Char('x'));
        // Bank accounts are not forbidden, only made elsewhere, so the message names the dialog to
        // use.
        if (rule.Prefix == saBankAccounts)
            return QStringLiteral("Účty '%1' možno vytvoriť len v dialógu Bankové účty.").arg(accounts);
        return QStringLiteral("Nie je povolené vytvárať účty '%1'.").arg(accounts);
    }
    return std::nullopt;
}

// The first two digits decide, and a single digit is filled up with a zero, so the types can be
// offered while the number is still being typed: "5" counts as 50 and gives expense. An empty text
// or one with other characters offers nothing.
std::vector<int32_t> OfferedAccountTypes(const QString &number, bool chart2008)
{
    const QString digits = number.trimmed().left(2).leftJustified(2, QLatin1Char('0'));
    if (!AllDigits(number.trimmed()) || !AllDigits(digits))
        return {};
    const int first = digits.toInt();
    const std::vector<int32_t> balance{atActive, atPassive};
    if (first <= 49)
        return balance;
    if (first <= 59)
        return {atExpense};
    if (first <= 69)
        return {atRevenue};
    // The charts part from 70 on. With the 2008 chart, 70 and 71 are closing and 77 to 79 off
    // balance; before it, 90 to 95 are balance accounts, 96 closing and 97 to 99 off balance.
    // Numbers between these offer no type.
    if (chart2008) {
        if (first <= 71)
            return {atClosing};
        if (first >= 77 && first <= 79)
            return {atOffBalance};
        return {};
    }
    if (first >= 90 && first <= 95)
        return balance;
    if (first == 96)
        return {atClosing};
    if (first >= 97)
        return {atOffBalance};
    return {};
}

// True for expense and revenue accounts (50 to 69), read from the first two digits as in
// OfferedAccountTypes: "6" counts as 60.
bool ShowsActivity(const QString &number)
{
    const QString digits = number.trimmed().left(2).leftJustified(2, QLatin1Char('0'));
    if (!AllDigits(number.trimmed()))
        return false;
    const int first = digits.toInt();
    return first >= 50 && first <= 69;
}

TCheckResult CheckAccount(const TAccountInput &input, int32_t oldAccountId, const std::vector<TAccountRec> &accounts,
                          bool chart2008)
{
    const QString number = input.Number.trimmed();
    if (!IsValidAccountId(number))
        return TRefusal{&TAccountRec::AccountId, SEnter6DigitNumber};
    const int32_t accountId = number.toInt();
    // An unchanged number skips both checks. Otherwise an account that may not be created could
    // not even be renamed, and each account would collide with itself. For a new account
    // oldAccountId is -1, which no valid number equals.
    if (accountId != oldAccountId) {
        if (const std::optional<QString> refusal = CreationRefusal(number, chart2008))
            return TRefusal{&TAccountRec::AccountId, *refusal};
        if (Exists(accounts, accountId))
            return TRefusal{&TAccountRec::AccountId, QStringLiteral("Účet s rovnakým číslom už existuje.")};
    }
    if (!IsNotBlank(input.Account.Name))
        return TRefusal{&TAccountRec::Name, SEnterSomeValue};
    // Types below atActive count as not chosen.
    if (input.Account.AccountType < atActive)
        return TRefusal{&TAccountRec::AccountType, SEnterSomeValue};
    return std::nullopt;
}

QString RenumberQuestion(int32_t oldAccountId, int32_t newAccountId)
{
    return QStringLiteral("Chystáte sa zmeniť číslo účtu:    ") + FormatAccountId(oldAccountId) +
           QStringLiteral("  =>  ") + FormatAccountId(newAccountId) +
           QStringLiteral("\r\n\nÚčet bude zmenený vo všetkých dokladoch, kde bol použitý.    \r\n\n"
                          "Naozaj chcete zmeniť číslo tohto účtu?    ");
}

TCheckResult CheckTransfer(const TAccountInput &input, const std::vector<TAccountRec> &accounts)
{
    if (!input.Transfer)
        return std::nullopt;
    const QString transfer = input.TransferNumber.trimmed();
    if (!IsValidAccountId(transfer))
        return TRefusal{&TAccountRec::TransferAccId, SEnter6DigitNumber};
    // The account's own number is accepted even when a new account is not in the list yet;
    // AccountToWrite stores it as no transfer.
    if (!Exists(accounts, transfer.toInt()) && transfer != input.Number.trimmed())
        return TRefusal{&TAccountRec::TransferAccId, QStringLiteral("Zadaný účet neexistuje.")};
    // The first three digits must agree: 315100 may transfer to 315110 but not to 518000.
    if (transfer.left(3) != input.Number.trimmed().left(3))
        return TRefusal{&TAccountRec::TransferAccId,
                        QStringLiteral("Prevod možno urobiť len na rovnaký syntetický účet.")};
    return std::nullopt;
}

TAccountRec AccountToWrite(const TAccountInput &input)
{
    TAccountRec account = input.Account;
    account.AccountId = input.Number.trimmed().toInt();
    const int32_t transfer = input.TransferNumber.trimmed().toInt();
    // -1 means no transfer, both when it is switched off and when the target is the account
    // itself.
    account.TransferAccId = input.Transfer && transfer != account.AccountId ? transfer : -1;
    return account;
}

// Finds the row by its old number, as the record may already carry a new one. The commit is left
// to the caller.
void WriteAccount(TTransaction &tx, int32_t oldAccountId, const TAccountRec &account)
{
    if (oldAccountId == -1)
        InsertAccount(&tx, account);
    else
        UpdateAccount(&tx, oldAccountId, account);
}

// Catches what the checks on the loaded list could not see, such as a number stored by someone
// else in the meantime. No value means that the error is a different one and still has to be
// handled.
std::optional<TRefusal> AccountWriteRefusal(const TDbError &error)
{
    if (error.Mentions(QStringLiteral("UN_ACCOUNTS_ACCOUNTID")))
        return TRefusal{&TAccountRec::AccountId, QStringLiteral("Účet s rovnakým číslom už existuje.")};
    if (error.Mentions(QStringLiteral("FK_ACCOUNTS_ACCOUNTS")))
        return TRefusal{&TAccountRec::TransferAccId, QStringLiteral("Zadaný účet neexistuje.")};
    return std::nullopt;
}

int32_t PaddedAccountId(const QString &text)
{
    // "315" becomes 315000 and an empty text 0. Longer texts are not cut, so seven digits give -1,
    // as does any other character.
    const QString padded = text.trimmed().leftJustified(6, QLatin1Char('0'));
    return AllDigits(padded) && padded.size() == 6 ? padded.toInt() : -1;
}

TAccountRec AccountFromChart(const TAccountRec &chartAccount)
{
    TAccountRec account;
    // The chart lists synthetic accounts of three digits, and the first analytic account is made
    // from them: 315 gives 315000.
    account.AccountId = chartAccount.AccountId * 1000;
    account.Name = chartAccount.Name.left(50);
    account.AccountType = chartAccount.AccountType;
    account.IsTaxable = false;
    account.InitialBalance = 0;
    account.TransferAccId = -1;
    return account;
}
