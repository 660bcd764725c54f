/*
 * Tests typed codes by length and by character class, without changing or trimming them. The small
 * helpers in the unnamed namespace compare with ASCII ranges, so accented letters and other
 * scripts' digits do not pass. The public checks combine them, and the e-mail and voucher checks
 * first cut the text at its separators and then test the pieces.
 */
#include "core/base/CodeValidators.h"

#include "core/base/Digits.h"
#include "db/FixedRows.h"

namespace {
bool IsCapital(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}
bool IsLetter(QChar c)
{
    return IsCapital(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

template <class TTest> bool AllChars(const QString &text, TTest test)
{
    for (const QChar c : text)
        if (!test(c))
            return false;
    return true;
}

// An empty text fails here, since AllChars holds for a text without characters and is negated.
bool IsNonZeroDigits(const QString &text)
{
    return IsDigits(text) && !AllChars(text, [](QChar c) { return c == '0'; });
}

bool IsSipoCode(const QString &text, int length)
{
    return text.size() == length && AllChars(text, [](QChar c) { return IsDigitChar(c) || IsCapital(c); });
}

// Exactly `length` digits forming a number of at least 1.
bool IsSequence(const QString &text, int length)
{
    return text.size() == length && IsNonZeroDigits(text);
}
} // namespace

bool IsValidAccountNumber(const QString &text)
{
    return !text.isEmpty() && text.size() <= 10 && IsNonZeroDigits(text);
}

bool IsValidSipoNumber(const QString &text)
{
    return text.size() == 10 && IsNonZeroDigits(text);
}

bool IsValidSipoCode6(const QString &text)
{
    return IsSipoCode(text, 6);
}

bool IsValidSipoCode10(const QString &text)
{
    return IsSipoCode(text, 10);
}

bool IsValidBankCode(const QString &text)
{
    return text.size() == 4 && IsNonZeroDigits(text);
}

bool IsValidAccountId(const QString &text)
{
    return text.size() == 6 && IsDigits(text);
}

bool IsValidBankAccountId(const QString &text)
{
    // The six-digit test comes first, so toInt below gets digits alone and a number that cannot
    // overflow.
    if (!IsValidAccountId(text))
        return false;
    const int value = text.toInt();
    return value >= 221000 && value <= 221999;
}

bool IsEmailPartValid(const QString &text)
{
    // An empty part passes; IsValidEmail rules that out by its own length checks.
    return AllChars(text, [](QChar c) {
        return IsDigitChar(c) || IsLetter(c) || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('_');
    });
}

bool IsValidEmail(const QString &text)
{
    // The split is at the first "@"; a second one lands in the domain, where IsEmailPartValid
    // refuses it.
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at < 0)
        return false;
    const QString local = text.left(at);
    const QString domain = text.mid(at + 1);
    if (local.isEmpty() || local.endsWith(QLatin1Char('.')))
        return false;
    // In "ab.sk" the point is at 2 and 2 + 1 <= 5 - 2, so it passes; "abc.d" fails because 3 + 1 >
    // 3. Later points are not measured.
    const qsizetype dot = domain.indexOf(QLatin1Char('.'));
    // The first point no later than the third character from the end.
    if (domain.size() < 5 || dot < 0 || dot + 1 > domain.size() - 2)
        return false;
    return IsEmailPartValid(local) && IsEmailPartValid(domain);
}

bool IsValidVoucherSymbol(const QString &text, int32_t bankAccountId, bool isIncome)
{
    if (bankAccountId > 0) {
        // The account tag before the first "/" (at most four characters) is
        // not looked at; "/yy/nnn" must follow.
        const qsizetype slash = text.indexOf(QLatin1Char('/'));
        // A slash at position 4 still leaves room for a tag of four characters; at 0 the tag is
        // empty, which is accepted.
        if (slash < 0 || slash > 4)
            return false;
        const QString rest = text.mid(slash);
        // With "221/24/001" the rest is "/24/001": seven characters, a slash at 3, then "24" and
        // "001", neither of which may be all zeros. The size is tested first so that at(3) stays
        // within the text.
        return rest.size() == 7 && rest.at(3) == QLatin1Char('/') && IsSequence(rest.mid(1, 2), 2) &&
               IsSequence(rest.mid(4), 3);
    }
    if (bankAccountId == baCashDesk) {
        const QString prefix = isIncome ? QStringLiteral("P-") : QStringLiteral("V-");
        // The prefix depends on the direction, so "P-001" passes for income and is refused for an
        // expense.
        return text.startsWith(prefix) && IsSequence(text.mid(2), 3);
    }
    return true;
}
