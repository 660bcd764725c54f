/*
 * Checks what users type: amounts, numbers, codes, e-mail addresses and voucher symbols.
 * StrToAmount turns text into a value and throws TConvertError when it cannot, while the
 * validators only answer yes or no. Amounts and numbers are tried under several locales, because
 * the decimal comma has to hold in each of them. Most checks run as tables through ExpectChecks.
 */
#include "CoreFixtures.h"
#include "core/base/AmountParsing.h"
#include "core/base/CodeValidators.h"
#include "core/base/ConvertError.h"
#include "core/base/NumberValidators.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
struct TTextCase {
    QString text;
    bool expected;
};

// Takes the check as a template argument, so that any function from a text to a bool can be passed
// by name.
template <class TCheck> void ExpectChecks(TCheck check, const std::vector<TTextCase> &cases)
{
    for (const TTextCase &c : cases)
        EXPECT_EQ(check(c.text), c.expected) << c.text.toStdString();
}

QString S(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

// Whatever the process locale: the decimal comma, plain decimals only.
TEST(StrToAmount, ReadsPlainDecimalsWithTheDecimalComma)
{
    for (const QLocale &user : {QLocale::c(), TUserLocale::English(), TUserLocale::Slovak()}) {
        SCOPED_TRACE(user.name().toStdString());
        TUserLocale locale(user);
        EXPECT_EQ(StrToAmount(S("12,5")), 12.5);
        EXPECT_EQ(StrToAmount(S("  -3,25\t")), -3.25);
        EXPECT_EQ(StrToAmount(S(",5")), 0.5);
        EXPECT_EQ(StrToAmount(S("7,")), 7.0);
        // Blank text is no error and no zero: it has a value of its own, NullAmount.
        EXPECT_EQ(StrToAmount(S(" \t ")), NullAmount);
        // The double nearest to 2.675 lies slightly below it, so cutting at two places or rounding
        // the bare binary value would give 2.67.
        EXPECT_EQ(StrToAmount2(S("2,675")), 2.68);
        EXPECT_EQ(StrToAmount2(S("")), NullAmount);
        // Texts such as inf, 1e18 or 0x10 are numbers to a general parser and have to be refused
        // here, as are a grouping blank and a sign or comma without a digit.
        for (const char *bad : {"12.5", "1 234,5", "abc", "inf", "1,5e3", "1e18", ",", "-", "1,2,3", "0x10"})
            EXPECT_THROW(StrToAmount(S(bad)), TConvertError) << bad;
    }
}

TEST(NumberValidators, IntegersAndTheirBounds)
{
    ExpectChecks(IsNotBlank, {{S("   "), false}, {S("\t"), false}, {S("0"), true}, {S(" a "), true}});
    // The last two cases are the limit of a 32-bit int and the first number above it.
    ExpectChecks(IsInteger, {{S("12"), true},
                             {S("-12"), true},
                             {S(" 7 "), true},
                             {S("1,5"), false},
                             {S(""), false},
                             {S("2147483647"), true},
                             {S("2147483648"), false}});
    ExpectChecks(IsPositiveInteger, {{S("0"), false}, {S("1"), true}, {S("1,5"), false}, {S("-1"), false}});
    ExpectChecks(IsNonNegativeInteger, {{S("0"), true}, {S("-1"), false}});
    EXPECT_FALSE(IsIntegerAbove(S("5"), 5));
    EXPECT_TRUE(IsIntegerAbove(S("6"), 5));
    EXPECT_FALSE(IsIntegerAbove(S("x"), 5));
}

TEST(NumberValidators, NumbersTakeTheDecimalCommaWhateverTheLocale)
{
    for (const QLocale &user : {QLocale::c(), TUserLocale::Slovak()}) {
        SCOPED_TRACE(user.name().toStdString());
        TUserLocale locale(user);
        ExpectChecks(IsNumber, {{S(""), false}, {S("1,5"), true}, {S(" 1,5 "), true}, {S("1.5"), false}});
        ExpectChecks(IsNumberOrBlank, {{S(""), true}, {S("  "), true}, {S("1,5"), true}, {S("x"), false}});
        // Comparisons have a small tolerance: a billionth below zero still counts as zero, and in
        // the next check a billionth above zero is not yet positive. A hundredth is a real
        // difference in both.
        ExpectChecks(IsNonNegativeNumber,
                     {{S("-0,000000001"), true}, {S("-0,01"), false}, {S("0"), true}, {S(""), false}});
        ExpectChecks(IsPositiveNumber, {{S("0,000000001"), false}, {S("0,01"), true}, {S("-1"), false}});
        EXPECT_TRUE(IsNumberAtLeast(S("5"), 5));
        EXPECT_TRUE(IsNumberAtLeast(S("4,9999999999"), 5));
        EXPECT_FALSE(IsNumberAtLeast(S("4,99"), 5));
        EXPECT_TRUE(IsNumberAtMost(S("100"), 100));
        EXPECT_FALSE(IsNumberAtMost(S("100,01"), 100));
        EXPECT_TRUE(IsPositiveNumberAtMost(S("100"), 100));
        EXPECT_FALSE(IsPositiveNumberAtMost(S("0"), 100));
        EXPECT_FALSE(IsPositiveNumberAtMost(S("101"), 100));
    }
}

TEST(NumberValidators, StepsAndOrder)
{
    // The arguments are a count of values, the first and the last. Five values from 1 to 9 have
    // four steps of 8 / 4 = 2; four values would need 8 / 3, which is not whole. Two equal values
    // have one step of 0.
    EXPECT_TRUE(IsWholeSteps(5, 1, 9));
    EXPECT_FALSE(IsWholeSteps(4, 1, 9));
    EXPECT_TRUE(IsWholeSteps(2, 3, 3));
    EXPECT_FALSE(IsWholeSteps(1, 1, 9)); // a single value has no steps
    EXPECT_TRUE(IsNotAfter(10.0, 10.0));
    EXPECT_FALSE(IsNotAfter(10.0, 10.5));
    EXPECT_TRUE(IsNotBefore(10.0, 10.0));
    EXPECT_FALSE(IsNotBefore(10.0, 9.5));
}

TEST(CodeValidators, NumbersAndCodes)
{
    // At most ten digits, not all of them zero. The last text is made of Arabic digits, which
    // Unicode also classes as digits, so only 0 to 9 may count.
    ExpectChecks(IsValidAccountNumber, {{S("0000000000"), false},
                                        {S("0000000001"), true},
                                        {S("12345678901"), false},
                                        {S("123-456"), false},
                                        {S(""), false},
                                        {S("7"), true},
                                        {S("١٢٣"), false}});
    ExpectChecks(IsValidSipoNumber, {{S("123456789"), false}, {S("1234567890"), true}, {S("0000000000"), false}});
    ExpectChecks(IsValidSipoCode6, {{S("AB12CD"), true}, {S("ab12cd"), false}, {S("AB12C"), false}});
    ExpectChecks(IsValidSipoCode10, {{S("ABCDE12345"), true}, {S("ABCDE1234"), false}, {S("ABCDE1234Ž"), false}});
    ExpectChecks(IsValidBankCode, {{S("0000"), false}, {S("0200"), true}, {S("020"), false}, {S("02a0"), false}});
    ExpectChecks(IsValidAccountId, {{S("321000"), true}, {S("32100"), false}, {S("32100a"), false}});
    // Six digits are needed, and the cases on both sides show the range: 221000 to 221999.
    ExpectChecks(IsValidBankAccountId, {{S("221000"), true},
                                        {S("221999"), true},
                                        {S("220999"), false},
                                        {S("222000"), false},
                                        {S("22100"), false},
                                        {S("22100a"), false}});
}

TEST(CodeValidators, EmailAddresses)
{
    // The first two cases differ by one letter: the domain needs two characters before its dot,
    // and abcd.e shows that one after it is too few. Blanks are not trimmed.
    ExpectChecks(IsValidEmail, {{S("a@b.sk"), false},
                                {S("a@ab.sk"), true},
                                {S("jan.novak@byty-sever.sk"), true},
                                {S("jan.@ab.sk"), false},
                                {S("@ab.sk"), false},
                                {S("a@abcdef"), false},
                                {S("a@abcd.e"), false},
                                {S("a b@ab.sk"), false},
                                {S("a@ab.sk "), false},
                                {S("a@b@ab.sk"), false},
                                {S("novák@ab.sk"), false},
                                {S("ab.sk"), false}});
    // Only the characters are checked here, so an empty part passes; IsValidEmail is what refuses
    // @ab.sk.
    EXPECT_TRUE(IsEmailPartValid(QString()));
    EXPECT_TRUE(IsEmailPartValid(S("A-z.0_9")));
    EXPECT_FALSE(IsEmailPartValid(S("a+b")));
}

TEST(CodeValidators, VoucherSymbols)
{
    struct TCase {
        QString text;
        int32_t bankAccountId;
        bool isIncome, expected;
    };
    // The account number chooses the rule. For 3 the symbol is a prefix of at most four
    // characters, possibly empty, then two digits and three digits, neither group all zeros: TATR
    // passes, TATRA does not. For 0 it is P- for income or V- otherwise, with three digits. The
    // negative numbers take free text, even none.
    const std::vector<TCase> cases = {
        {S("VUB/09/001"), 3, true, true},    {S("VUB/09/01"), 3, true, false},  {S("VUB/09/000"), 3, true, false},
        {S("TATRA/09/001"), 3, true, false}, {S("TATR/09/001"), 3, true, true}, {S("/09/001"), 3, false, true},
        {S("VUB/00/001"), 3, true, false},   {S("VUB-09-001"), 3, true, false}, {S("VUB/09/0012"), 3, true, false},
        {S("P-001"), 0, true, true},         {S("P-001"), 0, false, false},     {S("V-001"), 0, false, true},
        {S("V-000"), 0, false, false},       {S("V-01"), 0, false, false},      {S("V-0011"), 0, false, false},
        {S("cokoľvek"), -2, true, true},     {S(""), -1, false, true},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(IsValidVoucherSymbol(c.text, c.bankAccountId, c.isIncome), c.expected)
            << c.text.toStdString() << " " << c.bankAccountId << " " << c.isIncome;
}
