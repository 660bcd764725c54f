// The IPZ file: its bytes for every kind of line, the texts that would break
// it, and the names of its files.
#include "core/rules/sipo/IpzFile.h"
#include "core/base/CodePages.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The values are chosen to strain the format: letters outside ASCII, a room number and a postal
// code with leading zeros that must survive as text, and an entry name holding both street and
// house number.
TIpzLine ALine(TIpzKind kind, const QString &sipoNumber, int64_t cents)
{
    TIpzLine line;
    line.Kind = kind;
    line.Ecs = QStringLiteral("ABCDE12345");
    line.SipoNumber = sipoNumber;
    line.Month = EncodeDate(2010, 5, 1);
    line.LastName = QStringLiteral("Šťastný");
    line.FirstName = QStringLiteral("Ján");
    line.Title = QStringLiteral("Ing.");
    line.City = QStringLiteral("Žilina");
    line.EntryName = QStringLiteral("Hlavná ulica 12A");
    line.RoomNumber = QStringLiteral("007");
    line.Zip = QStringLiteral("01001");
    line.AmountCents = cents;
    line.Payer = QStringLiteral("Byt 007 - Šťastný");
    return line;
}

TIpzFile AFile(std::vector<TIpzLine> lines)
{
    return {QStringLiteral("ECF001"), QDate(2010, 4, 20), std::move(lines)};
}

// Decoding the bytes lets a whole file be compared as readable text; it undoes the encoding step
// of IpzFileBytes.
QString Bytes(const QByteArray &bytes)
{
    return DecodeWin1250(bytes);
}

} // namespace

TEST(IpzFile, WritesHeaderLinesOfEveryKindAndTrailerInWindows1250)
{
    // The kinds differ in which fields they fill. A new payer has the month and amount but no SIPO
    // number, a changed payer has all three, and an ended payer has the date 01.05.2010 in place
    // of month and amount. The trailer counts all 3 lines but adds only 45,50 and 1234,56, giving
    // 1280,06; the 99,99 of the ended payer is left out.
    const TIpzFile file = AFile({ALine(TIpzKind::NewPayer, QStringLiteral("1234567890"), 4550),
                                 ALine(TIpzKind::ChangedPayer, QStringLiteral("1234567890"), 123456),
                                 ALine(TIpzKind::EndedPayer, QStringLiteral("1234567890"), 9999)});
    const QString expected = QStringLiteral(
        "\"ECF001\";20.04.2010\r\n"
        "\"IP\";\"ABCDE12345\";\"\";\"0510\";\"Šťastný\";\"Ján\";\"Ing.\";\"\";\"Žilina\";\"Hlavná ulica\";\"12A\";"
        "\"\";\"007\";\"01001\";;45,50;\"\";\"\";\"\";\"\";\"\"\r\n"
        "\"IS\";\"ABCDE12345\";\"1234567890\";\"0510\";\"Šťastný\";\"Ján\";\"Ing.\";\"\";\"Žilina\";\"Hlavná "
        "ulica\";\"12A\";\"\";\"007\";\"01001\";;1234,56;\"\";\"\";\"\";\"\";\"\"\r\n"
        "\"IZ\";\"ABCDE12345\";\"1234567890\";\"\";\"Šťastný\";\"Ján\";\"Ing.\";\"\";\"Žilina\";\"Hlavná ulica\";"
        "\"12A\";\"\";\"007\";\"01001\";\"01.05.2010\";\"\";\"\";\"\";\"\";\"\";\"\"\r\n"
        "3;1280,06\r\n");
    EXPECT_EQ(IpzFileText(file), expected);
    const QByteArray bytes = IpzFileBytes(file);
    EXPECT_EQ(Bytes(bytes), expected);
    // "Šťastný" in Windows-1250.
    EXPECT_TRUE(bytes.contains(QByteArray("\x8A\x9D"
                                          "astn\xFD")));
    // Header, three payers and trailer make five lines. Equal counts of "\r\n" and "\n" prove that
    // no line ends in a bare "\n" and that the last line is terminated too.
    EXPECT_EQ(bytes.count("\r\n"), 5);
    EXPECT_EQ(bytes.count('\n'), 5);
    // 21 fields on every payer line.
    for (const QString &line : expected.split(QStringLiteral("\r\n")).mid(1, 3))
        EXPECT_EQ(line.count(u';'), 20) << line.toStdString();
}

TEST(IpzFile, EmptyFileHoldsHeaderAndZeroTrailer)
{
    // Even without payers the header and trailer are written, and the sum keeps its two decimals.
    EXPECT_EQ(IpzFileBytes(AFile({})), QByteArray("\"ECF001\";20.04.2010\r\n0;0,00\r\n"));
}

TEST(IpzFile, OneWordEntranceGivesEmptyHouseNumber)
{
    // The house number is split off at a space. A name without one goes whole into the street
    // field, and the number field stays as empty quotes so that later fields keep their places.
    TIpzLine line = ALine(TIpzKind::NewPayer, QString(), 100);
    line.EntryName = QStringLiteral("Záhradná");
    EXPECT_TRUE(IpzFileText(AFile({line})).contains(QStringLiteral(";\"Žilina\";\"Záhradná\";\"\";\"\";\"007\";")));
}

TEST(IpzFile, NewPayerNeverCarriesSipoNumber)
{
    // The line is given a number on purpose, and the writer drops it because of the kind.
    EXPECT_TRUE(IpzFileText(AFile({ALine(TIpzKind::NewPayer, QStringLiteral("1234567890"), 100)}))
                    .startsWith(QStringLiteral("\"ECF001\";20.04.2010\r\n\"IP\";\"ABCDE12345\";\"\";")));
}

TEST(IpzFile, OverpaymentIsNegativeInLineAndTrailer)
{
    const TIpzFile file = AFile({ALine(TIpzKind::ChangedPayer, QStringLiteral("1234567890"), -12540)});
    const QStringList lines = IpzFileText(file).split(QStringLiteral("\r\n"));
    // Counted from 0, field 15 is the amount, after the unquoted field for the end date.
    EXPECT_EQ(lines[1].split(u';')[15], QStringLiteral("-125,40"));
    EXPECT_EQ(lines[2], QStringLiteral("1;-125,40"));
}

TEST(IpzFile, AmountsInWholeCentsWithDecimalComma)
{
    // Halves are rounded away from zero, so 0.005 gives 1 cent and -0.005 gives -1. The noise in
    // 0.1 + 0.2 disappears at 30 cents, and -0.004 becomes a plain 0 without a minus sign.
    const struct {
        double amount;
        int64_t cents;
        const char *text;
    } cases[] = {{0, 0, "0,00"},           {0.005, 1, "0,01"},          {-0.005, -1, "-0,01"},
                 {125.4, 12540, "125,40"}, {-125.4, -12540, "-125,40"}, {1234567.891, 123456789, "1234567,89"},
                 {0.1 + 0.2, 30, "0,30"},  {-0.004, 0, "0,00"}};
    for (const auto &c : cases) {
        EXPECT_EQ(AmountToCents(c.amount), c.cents) << c.amount;
        EXPECT_EQ(FormatCents(AmountToCents(c.amount)), QString::fromLatin1(c.text)) << c.amount;
    }
}

TEST(IpzFile, NameOfFile)
{
    // The date is written as year, month and day with two digits each: 15 December 2010 gives
    // 101215.
    EXPECT_EQ(IpzFileName(QStringLiteral("ABCDE12345"), QDate(2010, 12, 15)),
              QStringLiteral("IPZ_ABCDE12345_101215.txt"));
}

TEST(IpzFile, TextsThatWouldBreakTheFileStopIt)
{
    // The pointer to member lets each row spoil one field of an otherwise good line: with a quote,
    // a semicolon, a line break, letters or an arrow that Windows-1250 lacks, or a tab.
    const struct {
        QString TIpzLine::*field;
        QString text;
    } cases[] = {
        {&TIpzLine::LastName, QStringLiteral("Nový \"Starý\"")}, {&TIpzLine::FirstName, QStringLiteral("Ján;Peter")},
        {&TIpzLine::Title, QStringLiteral("Ing.\r\nPhD.")},      {&TIpzLine::LastName, QStringLiteral("Иванов")},
        {&TIpzLine::EntryName, QStringLiteral("Hlavná → 12")},   {&TIpzLine::RoomNumber, QStringLiteral("7\t")}};
    for (const auto &c : cases) {
        TIpzLine bad = ALine(TIpzKind::ChangedPayer, QStringLiteral("1234567890"), 100);
        bad.*c.field = c.text;
        // A good line stands before the bad one, so the check has to go past the first line to
        // find the problem.
        const QString problem = IpzFileProblem(AFile({ALine(TIpzKind::NewPayer, QString(), 100), bad}));
        EXPECT_TRUE(problem.startsWith(QStringLiteral("Export nie je možné vykonať."))) << c.text.toStdString();
        EXPECT_TRUE(problem.endsWith(QStringLiteral("Byt 007 - Šťastný"))) << c.text.toStdString();
    }
    // Every letter of Slovak and its neighbours' names has its byte.
    TIpzLine good = ALine(TIpzKind::NewPayer, QString(), 100);
    good.LastName = QStringLiteral("Ďurčová-Łukasz Őry Ŕ");
    EXPECT_EQ(IpzFileProblem(AFile({good})), QString());
    // The code in the header is checked too, even when the file has no payers.
    TIpzFile badEcf = AFile({});
    badEcf.Ecf = QStringLiteral("AB\"123");
    EXPECT_FALSE(IpzFileProblem(badEcf).isEmpty());
}

TEST(IpzFile, NameFilterMatchesTheFileNames)
{
    // The filter and the name are built separately; if only one of them changed, written files
    // would no longer be matched.
    EXPECT_TRUE(QDir::match(KIpzFileNameFilter, IpzFileName(QStringLiteral("ABCDE12345"), QDate(2010, 12, 15))));
}
