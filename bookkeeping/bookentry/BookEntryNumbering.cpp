/*
 * Computes the number of a new book entry, turns a number into its text, tests such a text against
 * the pattern of its book and widens the stored digit count. The book (BankAccountId) and the
 * direction choose the sequence and the look of the text. Number and text are separate steps, so a
 * stored number can be shown without computing a new one.
 */
#include "bookkeeping/bookentry/BookEntryNumbering.h"

#include "core/rules/DocNumbering.h"
#include "core/state/DbSettings.h"
#include "db/DBGlobal.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"

#include <QRegularExpression>

int32_t NewBookEntryNumber(const TBookEntryRec &entry, TDateTime date, const std::vector<TBankAccountRec> &bankAccounts,
                           const std::vector<TBookEntryRec> &bookEntries)
{
    return NextVoucherNumberKeepingDigits(entry.BankAccountId, entry.IsIncome, bankAccounts, bookEntries, date);
}

QString BookEntryNumberText(const TBookEntryRec &entry, int32_t number,
                            const std::vector<TBankAccountRec> &bankAccounts)
{
    return VoucherNumberText(bankAccounts, number, entry.BankAccountId, entry.IsIncome);
}

bool IsComputedVoucherSymbol(const QString &text, int32_t bankAccountId, bool isIncome)
{
    if (bankAccountId > 0) {
        static const QRegularExpression bank(QStringLiteral("^[^/]{0,4}/[0-9]{2}/[0-9]{3,}$"));
        return bank.match(text).hasMatch();
    }
    if (bankAccountId == baCashDesk) {
        static const QRegularExpression cash(QStringLiteral("^[0-9]{3,}$"));
        const QString prefix = isIncome ? QStringLiteral("P-") : QStringLiteral("V-");
        // Income "P-007" passes the prefix test and mid(2) leaves "007" for the digits; "P-07"
        // fails as too short.
        return text.startsWith(prefix) && cash.match(text.mid(2)).hasMatch();
    }
    return true;
}

int InternalDigitsFor(int32_t number, int digits)
{
    // With 3 digits, 999 keeps 3 and 1000 gives 4.
    return QString::number(number).size() > digits ? digits + 1 : digits;
}

void WidenInternalDigits(TTransaction &tx, int32_t number)
{
    const int digits = InternalDigitsFor(number, DbSettings.InternalDigits);
    if (digits == DbSettings.InternalDigits)
        return;
    dmDBGlobal->SetSysIntegerTx(tx, QStringLiteral("InternalDigits"), digits);
    // Memory changes after the commit, so a rolled back save leaves it equal to the database.
    tx.AfterCommit([digits] { DbSettings.InternalDigits = digits; });
}
