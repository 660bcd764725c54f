// Text helpers of the lists and the folder and file helpers.

#include "core/rules/ListTexts.h"
#include "core/base/AmountFormat.h"
#include "core/base/ConvertError.h"
#include "core/base/FileHelpers.h"
#include "db/tables/Accounts.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Amounts and postings travel as text with "..." between the items, and the items are found by
// their position. The test covers reading one amount, reformatting a whole list and adding up the
// turnover of one account.
TEST(ListTexts, EllipsisAmountsAndAccountTurnover)
{
    // The amounts use a decimal comma, so "10,5" reads as 10.5 only under a locale such as this
    // one. The default locale belongs to the whole process, which is why the test sets it back at
    // its end.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    const QString amounts = QStringLiteral("10,5...20...30");
    EXPECT_DOUBLE_EQ(NthEllipsisAmount(1, amounts), 20.0);
    // Positions count from zero, and one past the end falls back to the last item: the list has
    // three amounts, so position 5 gives 30.
    EXPECT_DOUBLE_EQ(NthEllipsisAmount(5, amounts), 30.0);
    EXPECT_DOUBLE_EQ(NthEllipsisAmount(0, amounts), 10.5);
    EXPECT_THROW(NthEllipsisAmount(0, QStringLiteral("x")), TConvertError);
    // The expected text is built with FormatAmountN, so the check does not depend on how the
    // locale groups thousands.
    EXPECT_EQ(FormatEllipsisAmounts(QStringLiteral("1234,5...7")),
              FormatAmountN(2, 1234.5) + QStringLiteral("...") + FormatAmountN(2, 7));
    // A trailing separator leaves an empty last item, which is a conversion error and not a zero.
    EXPECT_THROW(FormatEllipsisAmounts(QStringLiteral("1...")), TConvertError);

    struct TCase {
        const char *Account;
        double Credit, Debit;
    };
    // An account matches by its leading digits: "324" finds 324300 on the credit side, the full
    // 395000 finds the debit side, and "9" finds neither, which leaves both totals at zero.
    for (const TCase &c : {TCase{"324", 100, 0}, TCase{"395000", 0, 100}, TCase{"9", 0, 0}}) {
        double credit = 0, debit = 0;
        AddAccountTurnover(QString::fromLatin1(c.Account), QStringLiteral("D 395000 C 324300"), QStringLiteral("100"),
                           credit, debit);
        EXPECT_DOUBLE_EQ(credit, c.Credit) << c.Account;
        EXPECT_DOUBLE_EQ(debit, c.Debit) << c.Account;
    }
    double credit = 1, debit = 2; // totals are added to
    AddAccountTurnover(QStringLiteral("211"), QStringLiteral("D 211000 C 395000...D 311000 C 211100"),
                       QStringLiteral("5...7"), credit, debit);
    // The second posting credits 211100 with 7, so 1 + 7 = 8. The first debits 211000 with 5, so
    // the debit total below is 2 + 5 = 7.
    EXPECT_DOUBLE_EQ(credit, 8);
    EXPECT_DOUBLE_EQ(debit, 7);
    // Later tests in the same process would otherwise inherit the Slovak number format.
    QLocale::setDefault(QLocale::c());
}

// Here the turnover is divided by the taxable flag of the matched account and not by debit and
// credit, so both sides of a posting can feed the same total.
TEST(ListTexts, AccountTurnoverByTaxability)
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    std::vector<TAccountRec> accounts(3);
    accounts[0].AccountId = 602100;
    accounts[0].IsTaxable = true;
    accounts[1].AccountId = 602200;
    accounts[2].AccountId = 311000;
    accounts[2].IsTaxable = true;
    // Debit 311000 credit 602100 (taxable), debit 311000 credit 602200, then
    // an account not in the list.
    const QString postings = QStringLiteral("D 311000 C 602100...D 311000 C 602200...D 395000 C 602900");
    // Amounts pair with postings by position: 10 belongs to 602100, 20 to 602200 and 40 to 602900.
    const QString amounts = QStringLiteral("10...20...40");
    struct TCase {
        const char *Account;
        double Taxable, Other;
    };
    // The flag is taken from the account that matches, not from its counterpart: 311000 is
    // taxable, so its 10 + 20 count as taxable although 602200 on the other side is not.
    const std::vector<TCase> cases = {
        {"602", 10, 60},   // the synthetic account matches all three analytic ones
        {"602100", 10, 0}, // one analytic account
        {"6022", 0, 20},   // leading digits
        {"311", 30, 0},    // the debit side counts as well
        {"602900", 0, 40}, // unknown to the list: not taxable
        {"9", 0, 0},       // no posting names it
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Account);
        // Starting values other than zero reveal a total that is overwritten. For "602" the
        // results are 1 + 10 = 11 and 2 + 20 + 40 = 62.
        double taxable = 1, other = 2; // totals are added to
        AddAccountTurnover2(QString::fromLatin1(c.Account), postings, amounts, taxable, other, accounts);
        EXPECT_DOUBLE_EQ(taxable, 1 + c.Taxable);
        EXPECT_DOUBLE_EQ(other, 2 + c.Other);
    }
    QLocale::setDefault(QLocale::c());
}

// "R" opens an inclusive range and "S" a list of single items, where a ">" after the "S" sets
// Flag. A range running downwards or an empty item aborts, while an empty text is valid and gives
// no items.
TEST(ListTexts, FormulaLists)
{
    struct TCase {
        const char *Text;
        bool Aborts, Flag;
        QStringList Items;
    };
    const std::vector<TCase> cases = {
        {"R10:12", false, false, {"10", "11", "12"}},
        {"R12:10", true, false, {}},
        {"S1,2,3", false, false, {"1", "2", "3"}},
        {"S>1,2", false, true, {"1", "2"}},
        {"S1,,2", true, false, {}},
        {"", false, false, {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Text);
        QStringList list;
        if (c.Aborts) {
            // An aborted parse returns no result, so only the exception is checked and the state
            // of the list is left open.
            EXPECT_THROW(ParseTextList(QString::fromLatin1(c.Text), list), TSilentAbort);
            continue;
        }
        const TTextListResult result = ParseTextList(QString::fromLatin1(c.Text), list);
        EXPECT_TRUE(result.Ok);
        EXPECT_EQ(result.Flag, c.Flag);
        EXPECT_EQ(list, c.Items);
    }
}

TEST(ListTexts, PaddingJoiningAndDiacritics)
{
    EXPECT_EQ(PadLeft(QStringLiteral("abc"), 5, QLatin1Char('0')), QStringLiteral("00abc"));
    // A text longer than the width is cut at its end even when padding on the left: the first five
    // characters stay.
    EXPECT_EQ(PadLeft(QStringLiteral("abcdef"), 5, QLatin1Char('0')), QStringLiteral("abcde"));
    EXPECT_EQ(PadRight(QStringLiteral("ab"), 4, QLatin1Char('.')), QStringLiteral("ab.."));
    // Two digits are missing to the width of 3 and four blanks appear, so a missing digit is
    // filled with two blanks.
    EXPECT_EQ(PadNumberWithBlanks(7, 3), QStringLiteral("    7"));
    // Digits and "ß" have no accent to drop and must come through unchanged.
    EXPECT_EQ(StripDiacritics(QStringLiteral("Žilina 12 ß")), QStringLiteral("Zilina 12 ß"));
    EXPECT_EQ(StripDiacritics(QStringLiteral("ďťňĽŔů")), QStringLiteral("dtnLRu"));
    QString text;
    // The separator goes in only when the text already holds something, so the first append yields
    // plain "a".
    AppendWithSeparator(text, QStringLiteral(", "), QStringLiteral("a"));
    AppendWithSeparator(text, QStringLiteral(", "), QStringLiteral("b"));
    EXPECT_EQ(text, QStringLiteral("a, b"));
    // An unset variant counts as empty and takes the text without a separator.
    QVariant value;
    AppendVariantWithSeparator(value, QStringLiteral("; "), QStringLiteral("x"));
    EXPECT_EQ(value.toString(), QStringLiteral("x"));
    EXPECT_EQ(JoinNonEmpty(QString(), QStringLiteral(" - "), QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(JoinNonEmpty(QStringLiteral("a"), QStringLiteral(" - "), QString()), QStringLiteral("a"));
    EXPECT_EQ(JoinNonEmpty(QStringLiteral("a"), QStringLiteral(" - "), QStringLiteral("b")), QStringLiteral("a - b"));
    EXPECT_EQ(QuoteText(QStringLiteral("x")), QStringLiteral("\"x\""));
    EXPECT_DOUBLE_EQ(FlagSortOffset(true), -1e11);
    EXPECT_DOUBLE_EQ(FlagSortOffset(false), 0.0);
    EXPECT_EQ(ParseSignedNumber(QStringLiteral("-12")).Sign, -1);
    EXPECT_EQ(ParseSignedNumber(QStringLiteral("-12")).Rest, QStringLiteral("12"));
    EXPECT_EQ(ParseSignedNumber(QStringLiteral("12")).Rest, QStringLiteral("12"));
    std::vector<int> numbers{1, 2, 3};
    ReverseList(&numbers);
    EXPECT_EQ(numbers, (std::vector<int>{3, 2, 1}));
    // A null list must be accepted; returning without a crash is the whole check. The type is
    // spelled out because it cannot be deduced from nullptr.
    ReverseList<int>(nullptr);
}

TEST(FileHelpers, FoldersMasksAndSizes)
{
    const QString sep = QDir::separator();
    EXPECT_EQ(IncludeBackslash(QStringLiteral("/data")), QStringLiteral("/data") + sep);
    EXPECT_EQ(IncludeBackslash(QStringLiteral("/data/")), QStringLiteral("/data/"));
    // An empty path stays empty; a separator added to it would turn it into the root folder.
    EXPECT_EQ(IncludeBackslash(QString()), QString());
    // One trailing separator is removed, not the whole run of them.
    EXPECT_EQ(ExcludeTrailingBackslash(QStringLiteral("/data//")), QStringLiteral("/data/"));

    QTemporaryDir dir;
    // The ASSERT inside leaves only the lambda, not the test. The file is closed when the lambda
    // ends, so its full size is on disk before the size checks read it.
    const auto write = [&](const QString &name, int bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
    };
    write(QStringLiteral("Dom.d11"), 10);
    write(QStringLiteral("Dom.d12"), 20);
    write(QStringLiteral("Dom.txt"), 5);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Stary.d10")));

    EXPECT_EQ(GetFileSize(dir.filePath(QStringLiteral("Dom.d12"))), 20);
    // A missing file gives -1, which keeps it apart from an empty file of size 0.
    EXPECT_EQ(GetFileSize(dir.filePath(QStringLiteral("Chyba.d12"))), -1);
    EXPECT_GT(GetDiskFreeSpace(dir.path()), 0);
    EXPECT_EQ(GetDiskFreeSpace(QStringLiteral("/no/such/drive")), 0);

    QStringList found;
    FindFilesByMask(dir.path(), QStringLiteral("*.d??"), found);
    EXPECT_EQ(found, (QStringList{QStringLiteral("Dom.d11"), QStringLiteral("Dom.d12")}));
    DeleteOwnFilesByMask(dir.path(), QStringLiteral("*.d??"));
    // The names from the first search must go, so that the last check sees only what the second
    // search finds.
    found.clear();
    FindFilesByMask(dir.path(), QStringLiteral("*"), found);
    EXPECT_EQ(found, QStringList{QStringLiteral("Dom.txt")});
}
