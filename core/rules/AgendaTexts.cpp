/*
 * Builds the Slovak texts of due days and reminders, the reminder fees, and the names and numbers
 * of accounts. The account type functions share one table, reached through AccountTypeTexts; it
 * answers null for an unknown type, and each caller turns that into its own fallback. Account
 * numbers are padded in one place, SixDigits.
 */
#include "core/rules/AgendaTexts.h"

#include "core/base/Formatting.h"
#include "core/state/DbSettings.h"
#include "db/FixedRows.h"

namespace {

struct TAccountTypeTexts {
    const char *Name;
    const char *Code;
    bool DebitMinusCredit;
};

// The rows stand in the order of the account type constants from atActive to atOffBalance, because
// the type less atActive is the index. A new type needs its row at the matching place.
const TAccountTypeTexts AccountTypes[] = {
    {"Aktívny  (Súvahový)", "A", true},     {"Pasívny  (Súvahový)", "P", false}, {"Nákladový  (Výsledkový)", "N", true},
    {"Výnosový  (Výsledkový)", "V", false}, {"Závierkový", "Z", true},           {"Podsúvahový", "PS", true},
};

const TAccountTypeTexts *AccountTypeTexts(int accountType)
{
    return accountType >= atActive && accountType <= atOffBalance ? &AccountTypes[accountType - atActive] : nullptr;
}

QString SixDigits(int32_t number)
{
    return FormatIntZeroPadded(number, 6);
}

} // namespace

QString AdvanceDueModeText(bool inMonth)
{
    return inMonth ? QStringLiteral("v mesiaci") : QStringLiteral("mesiac vopred");
}

QString DueDayText(int day, bool inMonth)
{
    return QStringLiteral("do ") + QString::number(day) + QStringLiteral(". dňa") +
           (inMonth ? QString() : QStringLiteral(",")) + QLatin1Char(' ') + AdvanceDueModeText(inMonth);
}

QString ReminderLevelText(int level)
{
    const QString number = level >= 1 && level <= 3 ? QString::number(level) : QStringLiteral("X");
    return number + QStringLiteral(". upomienka");
}

double ReminderFee(int level)
{
    switch (level) {
    case 1:
        // Dividing by 100.0 keeps the hundredths: a setting of 1250 gives 12.5.
        return DbSettings.Reminder1_Fee / 100.0;
    case 2:
        return DbSettings.Reminder2_Fee / 100.0;
    case 3:
        return DbSettings.Reminder3_Fee / 100.0;
    default:
        return 0;
    }
}

QString AccountTypeName(int accountType)
{
    const TAccountTypeTexts *t = AccountTypeTexts(accountType);
    return t ? QString::fromUtf8(t->Name) : QString::number(accountType);
}

QString AccountTypeCode(int accountType)
{
    const TAccountTypeTexts *t = AccountTypeTexts(accountType);
    return t ? QString::fromUtf8(t->Code) : QString::number(accountType);
}

bool IsBalanceAccountType(int accountType)
{
    const TAccountTypeTexts *t = AccountTypeTexts(accountType);
    return t && t->DebitMinusCredit;
}

QString FormatAccountId(int32_t accountId)
{
    return accountId == -1 ? QString() : SixDigits(accountId);
}

QString AccountNumberText(int32_t accountId, int32_t voucherTypeId, int32_t bankAccountAccountId)
{
    // The two ids mark a missing account differently: -1 here, 0 for the bank account below.
    if (accountId != -1)
        return SixDigits(accountId);
    switch (voucherTypeId) {
    case vtBankIncome:
    case vtBankExpense:
        return bankAccountAccountId == 0 ? QStringLiteral("221xxx") : SixDigits(bankAccountAccountId);
    case vtCashIncome:
    case vtCashExpense:
        return SixDigits(acCashDesk);
    case vtInternalIncome:
    case vtInternalExpense:
        return SixDigits(acInternalSettlement);
    default:
        return QString();
    }
}

QString StripLeadingZeros(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char('0'))
        ++i;
    return text.mid(i);
}

QString StripLeadingZerosSigned(const QString &text)
{
    QString rest = StripLeadingZeros(text);
    // The minus counts only when nothing but zeros stood before it, so "19-0012345678" stays as it
    // is. A text of zeros alone ends empty.
    if (rest.startsWith(QLatin1Char('-')))
        rest = StripLeadingZeros(rest.mid(1));
    return rest;
}
