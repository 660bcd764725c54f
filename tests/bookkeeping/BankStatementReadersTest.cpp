// The bank statement readers of the nine banks over small files of their
// formats: the lines they give, the edge cases of each format, and the
// malformed files they refuse with the line where they stopped.
#include "BankStatementFixtures.h"
#include "SlovakWords.h"

#include "bookkeeping/import/BankChoices.h"

#include <gtest/gtest.h>

namespace {

class BankStatementReaders : public testing::Test {
protected:
    // The described lines of a file of the format, or "refused at N".
    // answer: the user's answer where the file is theirs to tell.
    QStringList ReadLines(int format, const QByteArray &bytes, std::optional<TTextEncoding> answer = std::nullopt)
    {
        QStringList described;
        TBankFileRead read;
        const bool done = ReadAnsweringEach(
            [&](TTextEncodingChoice &choice) {
                read = TBankFileRead{};
                read.Encoding = choice;
                const bool readIt = Folder.Read(format, bytes, described, &read);
                choice = read.Encoding;
                return readIt;
            },
            answer);
        if (!done)
            return {QStringLiteral("refused at %1").arg(read.StopLine)};
        return described;
    }
    // One column of DescribeBankLine of each line read (3 the cents).
    QStringList Column(int format, const QByteArray &bytes, int column)
    {
        QStringList values;
        for (const QString &line : ReadLines(format, bytes))
            values << (line.startsWith(QStringLiteral("refused"))
                           ? line
                           : line.section(QStringLiteral(" | "), column, column));
        return values;
    }
    TStatementFolder Folder;
};

QByteArray TatraFile(const QStringList &transactions)
{
    return Utf8FileOf(QStringList{QStringLiteral("<OFX><STMTRS><BANKTRANLIST>")} + transactions +
                      QStringList{QStringLiteral("</BANKTRANLIST></STMTRS></OFX>")});
}

QString TatraTransaction(const QString &type, const QString &amount)
{
    return QStringLiteral("<STMTTRN><TRNTYPE>%1</TRNTYPE><DTPOSTED>20130305</DTPOSTED><TRNAMT>%2</TRNAMT></STMTTRN>")
        .arg(type, amount);
}

QString VubLine(const QString &date, const QString &amount)
{
    return date + QStringLiteral(",1,Platba,,,") + amount + QStringLiteral(",,,,");
}

const QString KPrima1 = QStringLiteral("Dátum;Valuta;Suma;Popis");
const QString KPrima3 = QStringLiteral("\"Datum\";\"Valuta\";\"Suma\";\"Mena\";\"Popis\"");
const QString KPrima4 = KPrima3 + QStringLiteral(";\"Doplňujúca informácia\"");

const QStringList KUniCreditHeader = {
    QStringLiteral("Titul uctu;Ucet;Mena;Zostatok"), QStringLiteral("Spoločenstvo;SK3111110000001234567890;EUR;0"),
    QStringLiteral("Z účtu;Suma;Mena;Dátum;Valuta;Banka;Adresa banky;Adresa banky;Účet príjemcu;Meno príjemcu;"
                   "Adresa príjemcu;Adresa príjemcu;Adresa príjemcu;Detail transakcie;Detail transakcie;"
                   "Detail transakcie;Detail transakcie;Detail transakcie;Detail transakcie;Konštantný symbol;"
                   "Variabilný symbol;Špeciálny symbol;Platobny titul;Referencia banky")};
const QString KUniCreditLine = QStringLiteral("1234567890;1,00;EUR;2013-03-05;;;;;;Platba");

QByteArray WithByteOrderMark(const QByteArray &bytes)
{
    return QByteArray("\xEF\xBB\xBF") + bytes;
}

// A file that its format's reader refuses at the line.
struct TRefusedStatement {
    const char *Name;
    int Format;
    QByteArray File;
    int StopLine;
};

// The text without its accents ("Žofia" "Zofia").
QString WithoutAccents(const QString &text)
{
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    return plain;
}

} // namespace

TEST_F(BankStatementReaders, EveryFormatGivesItsLines)
{
    for (const TBankStatementFixture &fixture : BankStatementFixtures()) {
        SCOPED_TRACE(fixture.Name);
        EXPECT_EQ(ReadLines(fixture.Format, fixture.Form.FileOf(fixture.Lines)), fixture.Expected);
    }
}

// A text file whose last line has no line end while its other lines have
// one is read, and the reader tells that line (the file may have been cut
// off in it); so is the only line of a file without its line end.
TEST_F(BankStatementReaders, LinesEndedByCrLfOrLfAndALastLineWithoutItsEndTold)
{
    for (const TBankStatementFixture &fixture : BankStatementFixtures()) {
        SCOPED_TRACE(fixture.Name);
        const QByteArray lf = fixture.Form.FileOf(fixture.Lines).replace("\r\n", "\n");
        TBankFileRead read;
        QStringList described;
        EXPECT_TRUE(Folder.Read(fixture.Format, lf, described, &read));
        EXPECT_EQ(described, fixture.Expected);
        EXPECT_EQ(read.Unended.Number, 0);
        // The last line without its line end (a CR alone began it).
        for (const QByteArray &unended : {lf.chopped(1), lf.chopped(1) + '\r'}) {
            read = TBankFileRead{};
            EXPECT_TRUE(Folder.Read(fixture.Format, unended, described, &read));
            EXPECT_EQ(described, fixture.Expected);
            const bool told = IsTextBankFormat(fixture.Format) && !unended.endsWith('\r');
            EXPECT_EQ(read.Unended.Number, told ? fixture.Lines.size() : 0);
            EXPECT_EQ(read.Unended.Text, told ? DecodeWin1250(EncodeWin1250(fixture.Lines.last())) : QString());
        }
    }
    // A file of one line: with its line end nothing is told, without it
    // the line is, as a file cut inside its first line is one.
    const QByteArray oneLine = CsvFileOf({VubLine(QStringLiteral("05.03.2013"), QStringLiteral("1"))});
    for (const bool ended : {true, false}) {
        TBankFileRead read;
        TImportBankLines lines;
        EXPECT_TRUE(Folder.Read(sfVub, ended ? oneLine : oneLine.chopped(2), lines, &read));
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_EQ(read.Unended.Number, ended ? 0 : 1);
    }
}

// A VÚB file (no header) cut inside its first line: what is left reads as
// a line whose symbols are cut off, and the reader tells it.
TEST_F(BankStatementReaders, AFileCutInsideItsFirstLineIsTold)
{
    const TBankStatementFixture fixture = BankStatementFixtureNamed("VUB");
    const QByteArray whole = fixture.Form.FileOf(fixture.Lines);
    const QByteArray cut = whole.left(whole.indexOf('\n') - 4);
    TImportBankLines lines;
    TBankFileRead read;
    ASSERT_TRUE(Folder.Read(fixture.Format, cut, lines, &read));
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(read.Unended.Number, 1);
    EXPECT_EQ(read.Unended.Text, DecodeWin1250(cut));
}

// A file cut off inside the last field of its last line has all its fields
// and reads, but its reader tells the line: the import asks about it.
TEST_F(BankStatementReaders, AFileCutInsideTheLastFieldOfItsLastLineIsTold)
{
    const struct {
        const char *Name;
        int Line;
        const char *End; // of the line, three bytes cut off the good file
    } cases[] = {
        {"Volksbank", 3, "||||||||Poplato"},
        {"OTP", 3, ";;;;;;;;;;Spr.: Ďakuje"},
    };
    for (const auto &c : cases) {
        const TBankStatementFixture fixture = BankStatementFixtureNamed(c.Name);
        TImportBankLines lines;
        TBankFileRead read;
        EXPECT_TRUE(Folder.Read(fixture.Format, fixture.Form.FileOf(fixture.Lines).chopped(3), lines, &read)) << c.Name;
        EXPECT_EQ(read.Unended.Number, c.Line) << c.Name;
        EXPECT_TRUE(read.Unended.Text.endsWith(QString::fromUtf8(c.End))) << read.Unended.Text.toStdString();
    }
}

// A whole line may leave out its last fields; a last line without its line
// end that lacks them was cut off.
TEST_F(BankStatementReaders, MissingLastFieldsReadAsEmptyUnlessTheFileEndsInTheLine)
{
    const QString shortLine = QStringLiteral("05.03.2013,1,Platba,,,\"1,50\"");
    const QString described = QStringLiteral("05.03.2013 | 1/0200 | / | 150 | VS  | KS  | SS  | Platba");
    EXPECT_EQ(ReadLines(sfVub, CsvFileOf({shortLine})), QStringList{described});
    EXPECT_EQ(ReadLines(sfVub, CsvFileOf({shortLine, shortLine}).chopped(2)),
              QStringList{QStringLiteral("refused at 2")});
    EXPECT_EQ(ReadLines(sfVub, EncodeWin1250(shortLine + QStringLiteral(",,7,308,1"))),
              QStringList{QStringLiteral("05.03.2013 | 1/0200 | / | 150 | VS 7 | KS 308 | SS 1 | Platba")});
}

TEST_F(BankStatementReaders, NoLineCarriesAnAccountIdAndTheOwnAccountIsTheChosenOne)
{
    for (const TBankStatementFixture &fixture : BankStatementFixtures()) {
        TImportBankLines lines;
        ASSERT_TRUE(Folder.Read(fixture.Format, fixture.Form.FileOf(fixture.Lines), lines)) << fixture.Name;
        for (const TImportBankData &line : lines)
            EXPECT_EQ(line.BankAccountId, 0) << fixture.Name;
    }
    // Without a chosen bank account the own account stays empty.
    TImportBankLines lines;
    ASSERT_TRUE(
        ReadPostovaFile(Folder.Write(CsvFileOf({QStringLiteral("5.3.2013;;Platba;1,00;;;;;")})), TOwnAccount{}, lines));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].AccountNr.isEmpty());
    EXPECT_TRUE(lines[0].BankCode.isEmpty());
}

TEST_F(BankStatementReaders, AmountsAreExactCents)
{
    const struct {
        int Format;
        QByteArray File;
        const char *Cents;
    } cases[] = {
        {sfVub, CsvFileOf({VubLine(QStringLiteral("05.03.2013"), QStringLiteral("\"0,29\""))}), "29"},
        {sfVub, CsvFileOf({VubLine(QStringLiteral("05.03.2013"), QStringLiteral("\"-4,35\""))}), "-435"},
        {sfSlsp, CsvFileOf({QStringLiteral("05.03.2013;;1;;;;Platba;19.99")}), "1999"},
        {sfPrima,
         CsvFileOf({KPrima1,
                    QStringLiteral("05.03.2013;05.03.2013;1") + QChar(0xA0) + QStringLiteral("005,70;\"Platba"),
                    QStringLiteral("\"")}),
         "100570"},
        {sfPrima, CsvFileOf({KPrima3, QStringLiteral("\"05.03.2013\";\"\";\"1 000 005,70\";\"EUR\";\"Platba\"")}),
         "100000570"},
        {sfVub, CsvFileOf({VubLine(QStringLiteral("05.03.2013"), QStringLiteral("\"12,345\""))}), "refused at 1"},
        {sfVub, CsvFileOf({VubLine(QStringLiteral("05.03.2013"), QStringLiteral("\"12,340\""))}), "1234"},
        {sfVub, CsvFileOf({VubLine(QStringLiteral("05.03.2013"), QStringLiteral("\"1 005,70\""))}), "refused at 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        EXPECT_EQ(Column(c.Format, c.File, 3), QStringList{QString::fromUtf8(c.Cents)});
    }
}

TEST_F(BankStatementReaders, VubDatesWithTwoOrFourDigitYears)
{
    const auto dated = [this](const char *date) {
        return Column(sfVub, CsvFileOf({VubLine(QString::fromUtf8(date), QStringLiteral("1"))}), 0);
    };
    EXPECT_EQ(dated("05.03.13"), dated("05.03.2013"));
    EXPECT_EQ(dated("05.03.13"), QStringList{QStringLiteral("05.03.2013")});
    EXPECT_EQ(dated("5.3.2013"), QStringList{QStringLiteral("refused at 1")});
    EXPECT_EQ(dated("5.3.13"), QStringList{QStringLiteral("refused at 1")});
}

TEST_F(BankStatementReaders, TatraDebitsArePaidWhateverTheSign)
{
    // Reversed: the last transaction of the file comes first.
    EXPECT_EQ(Column(sfTatra,
                     TatraFile({TatraTransaction(QStringLiteral("DEBIT"), QStringLiteral("-4.35")),
                                TatraTransaction(QStringLiteral("DEBIT"), QStringLiteral("4.35")),
                                TatraTransaction(QStringLiteral("debit"), QStringLiteral("4.35")),
                                TatraTransaction(QStringLiteral("CREDIT"), QStringLiteral("-4.35")),
                                TatraTransaction(QString(), QStringLiteral("+4.35")),
                                TatraTransaction(QStringLiteral("DEBIT"), QStringLiteral("0.00"))}),
                     3),
              QStringList({QStringLiteral("0"), QStringLiteral("435"), QStringLiteral("-435"), QStringLiteral("435"),
                           QStringLiteral("-435"), QStringLiteral("-435")}));
}

TEST_F(BankStatementReaders, TatraElementsByLocalNameAndMissingPaths)
{
    // Namespace prefixes do not count; other children of the list are
    // skipped.
    EXPECT_EQ(Column(sfTatra,
                     Utf8FileOf({QStringLiteral("<o:OFX xmlns:o=\"urn:ofx\"><o:STMTRS><o:BANKTRANLIST>"
                                                "<o:DTEND>20130331</o:DTEND><o:STMTTRN><o:DTPOSTED>20130305"
                                                "</o:DTPOSTED><o:TRNAMT>1.00</o:TRNAMT><o:NAME>Ján</o:NAME>"
                                                "</o:STMTTRN></o:BANKTRANLIST></o:STMTRS></o:OFX>")}),
                     7),
              QStringList{QStringLiteral("Ján")});
    // A statement without its list, or without STMTRS, holds no line.
    for (const char *document : {"<OFX><STMTRS></STMTRS></OFX>", "<OFX><X><BANKTRANLIST/></X></OFX>", "<OFX/>"}) {
        TImportBankLines lines;
        TBankFileRead read;
        read.StopLine = -1;
        EXPECT_TRUE(Folder.Read(sfTatra, document, lines, &read)) << document;
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(read.StopLine, -1);
    }
}

TEST_F(BankStatementReaders, CsobAmountsWithoutSignFollowTheDebitMark)
{
    const auto csob = [this](const QStringList &amountsAndMarks) {
        QString transactions;
        for (qsizetype i = 0; i + 1 < amountsAndMarks.size(); i += 2)
            transactions += QStringLiteral("<FINSTA05><DPROCD>05.03.2013</DPROCD><S61_CASTKA>%1</S61_CASTKA>"
                                           "<S61_CD_INDIK>%2</S61_CD_INDIK></FINSTA05>")
                                .arg(amountsAndMarks[i], amountsAndMarks[i + 1]);
        return Column(
            sfCsob,
            Utf8FileOf({QStringLiteral("<FINSTA><FINSTA03>") + transactions + QStringLiteral("</FINSTA03></FINSTA>")}),
            3);
    };
    EXPECT_EQ(
        csob({QStringLiteral("4,35"), QStringLiteral("D"), QStringLiteral("4,35"), QStringLiteral("C"),
              QStringLiteral("4,35"), QStringLiteral("DR"), QStringLiteral("4,35"), QStringLiteral("CR"),
              QStringLiteral("-4,35"), QStringLiteral("D"), QStringLiteral("-4,35"), QStringLiteral("C"),
              QStringLiteral("+4,35"), QStringLiteral("D"), QStringLiteral("4,35"), QString()}),
        QStringList({QStringLiteral("-435"), QStringLiteral("435"), QStringLiteral("-435"), QStringLiteral("435"),
                     QStringLiteral("-435"), QStringLiteral("-435"), QStringLiteral("435"), QStringLiteral("435")}));
}

TEST_F(BankStatementReaders, BlankLinesAreSkippedOnlyByVolksbank)
{
    const QString line = QStringLiteral("1|||050313||||1.00");
    EXPECT_EQ(Column(sfVolksbank, CsvFileOf({line, QString(), QStringLiteral(" \t"), line}), 3),
              QStringList({QStringLiteral("100"), QStringLiteral("100")}));
    const QString slsp = QStringLiteral("05.03.2013;;1;;;;Platba;1.00");
    EXPECT_EQ(ReadLines(sfSlsp, CsvFileOf({slsp, QString(), slsp})), QStringList{QStringLiteral("refused at 2")});
}

TEST_F(BankStatementReaders, PrimaEmptyFileAndHeaderOnly)
{
    for (const QByteArray &file :
         {QByteArray(), CsvFileOf({KPrima1}), CsvFileOf({QStringLiteral("  ") + KPrima3}), KPrima4.toUtf8()}) {
        TImportBankLines lines;
        EXPECT_TRUE(Folder.Read(sfPrima, file, lines)) << file.toStdString();
        EXPECT_TRUE(lines.empty());
    }
}

TEST_F(BankStatementReaders, PrimaVariant5SymbolsShorterThanTenCharacters)
{
    // A short symbol ends at a blank or at the closing quote of the
    // description, not ten characters later.
    const QString header = KPrima3 + QStringLiteral(";\"Doplnujuca informacia\"");
    const QString line = QStringLiteral("\"05.03.2013\";\"\";\"1,00\";\"EUR\";\"0123456789/0900 NOVAK %1\";\"\"");
    EXPECT_EQ(ReadLines(sfPrima, CsvFileOf({header, line.arg(QStringLiteral("KS:0308 VS:77 SS:5"))})),
              QStringList{QStringLiteral("05.03.2013 | 123456789/5600 | / | 100 | VS 77 | KS 308 | SS 5 | NOVAK ")});
    // The name runs to the constant symbol when there is one.
    EXPECT_EQ(ReadLines(sfPrima, CsvFileOf({header, line.arg(QStringLiteral("VS:77 KS:0308"))})),
              QStringList{QStringLiteral("05.03.2013 | 123456789/5600 | / | 100 | VS  | KS 308 | SS  | NOVAK VS:77 ")});
}

TEST_F(BankStatementReaders, UniCreditNeedsItsByteOrderMark)
{
    const QStringList lines = KUniCreditHeader + QStringList{KUniCreditLine};
    EXPECT_EQ(Column(sfUniCredit, WithByteOrderMark(Utf8FileOf(lines)), 3), QStringList{QStringLiteral("100")});
    EXPECT_EQ(ReadLines(sfUniCredit, Utf8FileOf(lines)), QStringList{QStringLiteral("refused at 1")});
    // A question mark written in its place is not the mark.
    EXPECT_EQ(ReadLines(sfUniCredit, QByteArray("?") + Utf8FileOf(lines)), QStringList{QStringLiteral("refused at 1")});
}

// Files that do not match their format, with the line where reading
// stopped.
TEST_F(BankStatementReaders, MalformedFilesAreRefusedAtTheirLine)
{
    const QString vubGood = VubLine(QStringLiteral("05.03.2013"), QStringLiteral("1"));
    const QString slspGood = QStringLiteral("05.03.2013;;1;;;;Platba;1.00");
    const QString otpGood = QStringLiteral("05.03.2013;;1.00;;Platba");
    const QString volksbankGood = QStringLiteral("1|||050313||||1.00");
    const QString csob = QStringLiteral("<FINSTA05><DPROCD>%1</DPROCD><S61_CASTKA>%2</S61_CASTKA></FINSTA05>");
    const auto csobFile = [](const QStringList &transactions) {
        return Utf8FileOf(QStringList{QStringLiteral("<FINSTA>"), QStringLiteral("<FINSTA03>")} + transactions +
                          QStringList{QStringLiteral("</FINSTA03>"), QStringLiteral("</FINSTA>")});
    };
    const QString withAccount = QStringLiteral("05.03.2013;05.03.2013;1,00;\"000000 0123456789/0900 NOVÁK");
    const QString symbols = QStringLiteral("KS:0000000308 VS:0000001234 SS:0000000000");
    const TRefusedStatement cases[] = {
        {"VÚB date without leading zeros", sfVub,
         CsvFileOf({vubGood, VubLine(QStringLiteral("5.3.2013"), QStringLiteral("1"))}), 2},
        {"VÚB date of nine characters", sfVub, CsvFileOf({VubLine(QStringLiteral("05.03.201"), QStringLiteral("1"))}),
         1},
        {"VÚB day that does not exist", sfVub,
         CsvFileOf({vubGood, vubGood, VubLine(QStringLiteral("30.02.2013"), QStringLiteral("1"))}), 3},
        {"VÚB amount with a decimal point", sfVub,
         CsvFileOf({VubLine(QStringLiteral("05.03.2013"), QStringLiteral("1.50"))}), 1},
        {"VÚB empty amount", sfVub, CsvFileOf({VubLine(QStringLiteral("05.03.2013"), QString())}), 1},
        {"VÚB quote without its end", sfVub, CsvFileOf({vubGood, QStringLiteral("05.03.2013,1,\"Platba,,,1,,,,")}), 2},
        {"VÚB byte outside Windows-1250", sfVub, CsvFileOf({vubGood}) + "05.03.2013,1,\x81,,,1,,,,\r\n", 2},
        {"VÚB empty line", sfVub, CsvFileOf({vubGood, QString(), vubGood}), 2},
        {"Tatra transaction without DTPOSTED", sfTatra,
         Utf8FileOf({QStringLiteral("<OFX><STMTRS><BANKTRANLIST>"),
                     TatraTransaction(QStringLiteral("CREDIT"), QStringLiteral("1.00")),
                     QStringLiteral("<STMTTRN><TRNAMT>1.00</TRNAMT></STMTTRN>"),
                     QStringLiteral("</BANKTRANLIST></STMTRS></OFX>")}),
         3},
        {"Tatra amount with a decimal comma", sfTatra,
         TatraFile({TatraTransaction(QStringLiteral("DEBIT"), QStringLiteral("4,35"))}), 2},
        {"Tatra empty amount", sfTatra, TatraFile({TatraTransaction(QStringLiteral("DEBIT"), QString())}), 2},
        {"Tatra document not closed", sfTatra,
         Utf8FileOf({QStringLiteral("<OFX>"), QStringLiteral("<STMTRS>"), QStringLiteral("</OFX>")}), 3},
        {"Tatra entity declared", sfTatra,
         Utf8FileOf({QStringLiteral("<!DOCTYPE OFX [<!ENTITY a \"aaaaaaaa\">]>"), QStringLiteral("<OFX>&a;</OFX>")}),
         1},
        {"Tatra not XML", sfTatra, CsvFileOf({slspGood}), 1},
        {"SLSP blank line", sfSlsp, CsvFileOf({slspGood, QStringLiteral(" "), slspGood}), 2},
        {"SLSP date of six digits", sfSlsp, CsvFileOf({QStringLiteral("050313;;1;;;;Platba;1.00")}), 1},
        {"SLSP amount with a decimal comma", sfSlsp, CsvFileOf({QStringLiteral("05.03.2013;;1;;;;Platba;1,00")}), 1},
        {"Volksbank date of eight digits", sfVolksbank, CsvFileOf({QStringLiteral("1|||05032013||||1.00")}), 1},
        {"Volksbank amount with a decimal comma", sfVolksbank,
         CsvFileOf({volksbankGood, QStringLiteral("1|||050313||||1,00")}), 2},
        {"ČSOB amount with a decimal point", sfCsob,
         csobFile({csob.arg(QStringLiteral("05.03.2013"), QStringLiteral("1,00")),
                   csob.arg(QStringLiteral("05.03.2013"), QStringLiteral("12.50"))}),
         4},
        {"ČSOB transaction without DPROCD", sfCsob,
         csobFile({QStringLiteral("<FINSTA05><S61_CASTKA>1,00</S61_CASTKA></FINSTA05>")}), 3},
        {"ČSOB document broken", sfCsob, csobFile({QStringLiteral("<FINSTA05>")}), 4},
        {"Prima unknown header", sfPrima, CsvFileOf({QStringLiteral("Datum;Valuta;Suma;Popis")}), 1},
        {"Prima variant 4 header not in UTF-8", sfPrima, CsvFileOf({KPrima4}), 1},
        {"Prima description without its opening quote", sfPrima,
         CsvFileOf({KPrima1, QStringLiteral("05.03.2013;05.03.2013;1,00;Platba"), QStringLiteral("\"")}), 2},
        {"Prima date of eight characters", sfPrima,
         CsvFileOf({KPrima1, QStringLiteral("05.03.13;05.03.13;1,00;\"Platba"), QStringLiteral("\"")}), 2},
        {"Prima symbols line of 40 characters", sfPrima,
         CsvFileOf({KPrima1, withAccount, symbols.chopped(1), QStringLiteral("Text\"")}), 3},
        {"Prima symbols without VS: at its place", sfPrima,
         CsvFileOf({KPrima1, withAccount, QString(symbols).replace(14, 3, QStringLiteral("XS:")) + u'"'}), 3},
        {"Prima end of file inside the text", sfPrima,
         CsvFileOf({KPrima1, withAccount, symbols, QStringLiteral("Text bez konca")}), 2},
        {"Prima end of file before the symbols", sfPrima, CsvFileOf({KPrima1, withAccount}), 2},
        {"Prima variant 1 without the closing line", sfPrima,
         CsvFileOf({KPrima1, QStringLiteral("05.03.2013;05.03.2013;1,00;\"Platba"), QStringLiteral("bez konca")}), 3},
        {"Prima variant 3 without closing quote", sfPrima,
         CsvFileOf({KPrima3, QStringLiteral("\"05.03.2013\";\"\";\"1,00\";\"EUR\";\"Platba")}), 2},
        {"Prima variant 3 with an account but no symbols", sfPrima,
         CsvFileOf({KPrima3, QStringLiteral("\"05.03.2013\";\"\";\"1,00\";\"EUR\";\"000000 0123456789/0900 NOVÁK\"")}),
         2},
        {"Prima variant 4 line not in UTF-8", sfPrima,
         Utf8FileOf({KPrima4}) + EncodeWin1250(QStringLiteral("\"05.03.2013\";\"\";\"1,00\";\"EUR\";\"Ťava\";\"\"")),
         2},
        {"OTP amount with a decimal comma", sfOtp, CsvFileOf({otpGood, QStringLiteral("05.03.2013;;1,00;;Platba")}), 2},
        {"Poštová two-digit year", sfPostova, CsvFileOf({QStringLiteral("05.03.13;;Platba;1,00")}), 1},
        {"Poštová amount with a decimal point", sfPostova, CsvFileOf({QStringLiteral("5.3.2013;;Platba;1.00")}), 1},
        {"UniCredit without byte-order mark", sfUniCredit, Utf8FileOf(KUniCreditHeader + QStringList{KUniCreditLine}),
         1},
        {"UniCredit blank account line", sfUniCredit,
         WithByteOrderMark(
             Utf8FileOf({KUniCreditHeader[0], QStringLiteral("  "), KUniCreditHeader[2], KUniCreditLine})),
         2},
        {"UniCredit other columns", sfUniCredit,
         WithByteOrderMark(Utf8FileOf({KUniCreditHeader[0], KUniCreditHeader[1], QStringLiteral("Z účtu;Suma")})), 3},
        {"UniCredit header only in part", sfUniCredit, WithByteOrderMark(Utf8FileOf({KUniCreditHeader[0]})), 1},
        {"UniCredit date dd.mm.yyyy", sfUniCredit,
         WithByteOrderMark(
             Utf8FileOf(KUniCreditHeader + QStringList{KUniCreditLine, QStringLiteral("1;1,00;EUR;05.03.2013")})),
         5},
        {"UniCredit broken UTF-8", sfUniCredit,
         WithByteOrderMark(Utf8FileOf(KUniCreditHeader)) + "1;1,00;EUR;2013-03-05;;;;;;\xC3\r\n", 4},
        // Control characters, which no description may carry.
        {"VÚB NUL in the description", sfVub,
         CsvFileOf({vubGood, QStringLiteral("05.03.2013,1,Platba") + QChar(0) + QStringLiteral("X za byt,,,1,,,,")}),
         2},
        {"SLSP tab in the description", sfSlsp, CsvFileOf({QStringLiteral("05.03.2013;;1;;;;Platba\tbyt;1.00")}), 1},
        {"Volksbank escape in the description", sfVolksbank,
         CsvFileOf({volksbankGood, volksbankGood + QStringLiteral("|||||||Platba") + QChar(27)}), 2},
        {"OTP control byte in a symbol", sfOtp,
         CsvFileOf({otpGood, QStringLiteral("05.03.2013;;1.00;;Platba;;;;03") + QChar(1) + QStringLiteral("08")}), 2},
        {"Poštová carriage return inside the line", sfPostova,
         CsvFileOf({QStringLiteral("5.3.2013;;Platba\rza byt;1,00")}), 1},
        {"Prima NUL in the description", sfPrima,
         CsvFileOf({KPrima1, QStringLiteral("05.03.2013;05.03.2013;1,00;\"Platba") + QChar(0), QStringLiteral("\"")}),
         2},
        {"UniCredit NUL in the description", sfUniCredit,
         WithByteOrderMark(Utf8FileOf(KUniCreditHeader + QStringList{KUniCreditLine + QChar(0)})), 4},
        {"VÚB DEL in the description", sfVub,
         CsvFileOf({vubGood, QStringLiteral("05.03.2013,1,Platba") + QChar(0x7F) + QStringLiteral(",,,1,,,,")}), 2},
        {"SLSP DEL in the variable symbol", sfSlsp,
         CsvFileOf({slspGood + QStringLiteral(";x;y;z;;0000000007") + QChar(0x7F)}), 1},
        {"OTP DEL in the description", sfOtp,
         CsvFileOf({otpGood, QStringLiteral("05.03.2013;;1.00;;Pla") + QChar(0x7F) + QStringLiteral("tba")}), 2},
        {"Prima DEL in the description", sfPrima,
         CsvFileOf(
             {KPrima1, QStringLiteral("05.03.2013;05.03.2013;1,00;\"Platba"), QChar(0x7F) + QStringLiteral("\"")}),
         3},
        // The last line cut off before its last fields.
        {"VÚB last line cut before its symbols", sfVub,
         CsvFileOf({vubGood}) + EncodeWin1250(QStringLiteral("05.03.2013,1,Platba,,,1,")), 2},
        {"SLSP last line cut after its amount", sfSlsp,
         CsvFileOf({slspGood}) + EncodeWin1250(QStringLiteral("05.03.2013;;1;;;;Platba;1.00;x;y;z;iné;7")), 2},
        {"Volksbank last line cut before its description", sfVolksbank,
         CsvFileOf({volksbankGood}) + EncodeWin1250(QStringLiteral("1|||050313||||1.00||||||")), 2},
        {"OTP last line cut before its message", sfOtp,
         CsvFileOf({otpGood}) + EncodeWin1250(QStringLiteral("05.03.2013;;1.00;;Platba;;;;0308;7")), 2},
        {"Poštová last line cut before its symbols", sfPostova,
         EncodeWin1250(QStringLiteral("5.3.2013;;Platba;1,00;;0900")), 1},
        {"UniCredit last line cut in its details", sfUniCredit,
         WithByteOrderMark(Utf8FileOf(KUniCreditHeader)) + QByteArray("1;1,00;EUR;2013-03-05;;;;;;Platba;;;;VS"), 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ReadLines(c.Format, c.File), QStringList{QStringLiteral("refused at %1").arg(c.StopLine)});
    }
}

// A text format's file is read in one encoding, Windows-1250 or UTF-8, or
// refused at the line that breaks the encoding of the rest (a line of both
// encodings too).
TEST_F(BankStatementReaders, TextFormatsReadTheirFileInOneEncoding)
{
    const TBankStatementFixture vub = BankStatementFixtureNamed("VUB");
    const TBankStatementFixture otp = BankStatementFixtureNamed("OTP");
    const QString slspUtf16 = QStringLiteral("05.03.2013;;1;;;;Platba;1.00\r\n");
    const QString prima4 = QStringLiteral("\"05.03.2013\";\"\";\"1,00\";\"EUR\";\"Ťava\";\"\"");
    // The whole file in UTF-8, with or without its byte-order mark.
    EXPECT_EQ(ReadLines(sfVub, Utf8FileOf(vub.Lines)), vub.Expected);
    EXPECT_EQ(ReadLines(sfVub, WithByteOrderMark(Utf8FileOf(vub.Lines))), vub.Expected);
    EXPECT_EQ(ReadLines(sfOtp, Utf8FileOf(otp.Lines)), otp.Expected);
    const TRefusedStatement cases[] = {
        {"VÚB in Windows-1250 with its last line in UTF-8", sfVub,
         CsvFileOf(vub.Lines.mid(0, 2)) + Utf8FileOf(vub.Lines.mid(2)), 3},
        {"VÚB in UTF-8 with its last line in Windows-1250", sfVub,
         Utf8FileOf(vub.Lines.mid(0, 2)) + CsvFileOf(vub.Lines.mid(2)), 3},
        {"OTP in Windows-1250 with a text in UTF-8 beside Windows-1250 letters", sfOtp,
         CsvFileOf(otp.Lines.mid(0, 1)) + EncodeWin1250(QStringLiteral("06.03.2013;x;-4.35;EUR;[")) +
             QStringLiteral("príkaz na úhradu").toUtf8() + EncodeWin1250(QStringLiteral("];;;;;;;;iná správa\r\n")) +
             CsvFileOf(otp.Lines.mid(2)),
         2},
        {"OTP in UTF-8 with a stray byte", sfOtp,
         Utf8FileOf(otp.Lines.mid(0, 2)) + "07.03.2013;;+12.00;;;;;;;;;;Spr.: \xA0\r\n", 3},
        {"Prima variant 4 with a stray byte", sfPrima,
         Utf8FileOf({KPrima4, prima4})
             .replace("1,00", "1\xA0"
                              "00"),
         2},
        {"SLSP in UTF-16", sfSlsp,
         QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(slspUtf16.utf16()), slspUtf16.size() * 2),
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TImportBankLines lines;
        TBankFileRead read;
        EXPECT_FALSE(Folder.Read(c.Format, c.File, lines, &read));
        EXPECT_EQ(read.StopLine, c.StopLine);
        EXPECT_TRUE(read.Reason.contains(QStringLiteral(" v kódovaní "))) << read.Reason.toStdString();
    }
    // A file of one encoding refused for its format tells no reason.
    TImportBankLines lines;
    TBankFileRead read;
    EXPECT_FALSE(Folder.Read(sfSlsp, Utf8FileOf(vub.Lines), lines, &read));
    EXPECT_EQ(read.StopLine, 1);
    EXPECT_TRUE(read.Reason.isEmpty());
}

// A letter that Windows-1250 lacks in a text format's UTF-8 file is written
// "?", as in the UniCredit format: in a name alone among ASCII text, in a
// statement of capitals, beside Slovak text and decomposed; the file is
// never read in Windows-1250 unasked ("LĂŞ") nor refused as no UTF-8. Where
// the bytes alone are also text of Windows-1250 ("LĂŞ Thi Hoa", "Čširiac")
// the user is asked first, and the answer UTF-8 writes "?".
TEST_F(BankStatementReaders, ALetterWindows1250LacksIsAQuestionMarkInEveryPlace)
{
    const struct {
        const char16_t *Note;
        const char16_t *Written;
        bool Asked;
    } cases[] = {
        {u"Zaloha byt 7 Lê Thi Hoa", u"Zaloha byt 7 L? Thi Hoa", true},
        {u"Záloha byt 7 Lê Thi Hoa", u"Záloha byt 7 L? Thi Hoa", false},
        {u"Țiriac", u"?iriac", true},
        {u"Platba Țiriac Ľubomír", u"Platba ?iriac Ľubomír", false},
        {u"ZALOHA LÊ THI HOA", u"ZALOHA L? THI HOA", true},
        {u"TRƯƠNG", u"TR??NG", false},
        {u"DƯƠNG VAN", u"D??NG VAN", false},
        {u"LƯƠNG", u"L??NG", false},
        {u"PHƯƠNG", u"PH??NG", false},
        {u"ZÁLOHA TRƯƠNG", u"ZÁLOHA TR??NG", false},
        {u"Platba L\u030Cubica", u"Platba Ľubica", false},
    };
    for (const auto &c : cases) {
        const QString note = QString::fromUtf16(c.Note);
        SCOPED_TRACE(note.toStdString());
        const QString line = QStringLiteral("05.03.2013,0123456789,\"%1\",,,\"125,50\",,,,").arg(note);
        const QStringList expected = {QStringLiteral("05.03.2013 | 123456789/0200 | / | 12550 | VS  | KS  | SS  | ") +
                                      QString::fromUtf16(c.Written)};
        TBankFileRead read;
        QStringList described;
        EXPECT_EQ(Folder.Read(sfVub, Utf8FileOf({line}), described, &read), !c.Asked);
        EXPECT_EQ(read.Encoding.Question.Line, c.Asked ? 1 : 0);
        EXPECT_EQ(ReadLines(sfVub, Utf8FileOf({line}), TTextEncoding::Utf8), expected);
        // With the mark, a line the user is asked about alone.
        EXPECT_EQ(ReadLines(sfVub, WithByteOrderMark(Utf8FileOf({line})), TTextEncoding::Utf8), expected);
    }
}

// The one-line text fields of the XML formats keep no tab or line end:
// each run of whitespace becomes one blank.
TEST_F(BankStatementReaders, XmlTextFieldsAreOneLine)
{
    const QString name = QStringLiteral("<NAME>Novák\tJán\r\n  ml.</NAME>");
    EXPECT_EQ(Column(sfTatra,
                     TatraFile({TatraTransaction(QStringLiteral("CREDIT"), QStringLiteral("1.00"))
                                    .replace(QStringLiteral("</STMTTRN>"), name + QStringLiteral("</STMTTRN>"))}),
                     7),
              QStringList{QStringLiteral("Novák Ján ml.")});
    EXPECT_EQ(Column(sfCsob,
                     Utf8FileOf({QStringLiteral("<FINSTA><FINSTA03><FINSTA05><DPROCD>05.03.2013</DPROCD>"
                                                "<S61_CASTKA>1,00</S61_CASTKA><PART_ID1_1>Novák\r\rJán\t</PART_ID1_1>"
                                                "</FINSTA05></FINSTA03></FINSTA>")}),
                     7),
              QStringList{QStringLiteral("Novák Ján ")});
    // DEL is a control character there too.
    EXPECT_EQ(ReadLines(sfTatra, TatraFile({QStringLiteral("<STMTTRN><DTPOSTED>20130305</DTPOSTED><TRNAMT>1.00</TRNAMT>"
                                                           "<NAME>Nov\x7F"
                                                           "ák</NAME></STMTTRN>")})),
              QStringList{QStringLiteral("refused at 2")});
}

TEST_F(BankStatementReaders, UnknownFormatAndUnreadableFile)
{
    TImportBankLines lines;
    EXPECT_FALSE(ReadBankStatementFile(0, Folder.Write("x"), TOwnAccount{}, lines));
    EXPECT_FALSE(ReadBankStatementFile(10, Folder.Write("x"), TOwnAccount{}, lines));
    // A file that cannot be read is no format failure.
    for (int format = sfVub; format <= sfUniCredit; ++format)
        EXPECT_THROW(
            ReadBankStatementFile(format, Folder.Write("x") + QStringLiteral(".missing"), TOwnAccount{}, lines),
            TBankStatementFileError)
            << format;
}

// Every word in every encoding a text format may be saved in reads as
// written, alone in the file (a format whose header has no accent) or
// beside other accented text: as the text of a transaction.
TEST_F(BankStatementReaders, TextFormatsReadEveryWordAsWrittenInEachEncoding)
{
    for (const TBankStatementFixture &fixture : BankStatementFixtures()) {
        if (!IsTextBankFormat(fixture.Format))
            continue;
        const QString joined = fixture.Expected.join(QLatin1Char('\n'));
        QString token;
        for (const QString &candidate :
             {QStringLiteral("Poplatok"), QStringLiteral("Energie"), QStringLiteral("Ďakujem")})
            if (token.isEmpty() && joined.contains(candidate))
                token = candidate;
        ASSERT_FALSE(token.isEmpty()) << fixture.Name;
        // A format whose header or marks are words with accents ("Dátum",
        // "protiúčet:") keeps them: its file is never without accents.
        const qsizetype headerLines = fixture.Format == sfPrima ? 1 : fixture.Format == sfUniCredit ? 3 : 0;
        const QString header = fixture.Lines.mid(0, headerLines).join(QString());
        const bool accentedHeader = fixture.Format == sfOtp || header != WithoutAccents(header);
        // A format whose lines hold no accent but the token's: the word
        // stands alone in its file there.
        const QString others = fixture.Lines.join(QLatin1Char('\n')).remove(token);
        const bool plainOthers = others == WithoutAccents(others);
        for (const TWordCase &c : WordCases()) {
            const bool utf8Only = fixture.Form.FileOf != CsvFileOf;
            if ((utf8Only && c.Encoding == TWordEncoding::Win1250) ||
                (fixture.Format == sfUniCredit && c.Encoding != TWordEncoding::Utf8Marked) ||
                (accentedHeader && !c.Beside))
                continue;
            SCOPED_TRACE(std::string(fixture.Name) + ", " + c.Trace());
            QStringList lines = fixture.Lines, expected = fixture.Expected;
            for (QStringList *all : {&lines, &expected})
                for (QString &line : *all) {
                    if (!c.Beside)
                        line = WithoutAccents(line);
                    line.replace(c.Beside ? token : WithoutAccents(token), c.Word);
                }
            TWordCase asked = c;
            asked.Beside = c.Beside && !plainOthers;
            EXPECT_EQ(ReadLines(fixture.Format, c.File(lines), asked.Answer()), expected);
        }
    }
}

// A line of UTF-8 pasted into a statement of Windows-1250 is never stored
// as its Windows-1250 reading unasked: a name of living alphabets ("Lê",
// "Țiriac") is the user's to tell, answered UTF-8 refused naming its line;
// one whose Windows-1250 reading is in the cases of no word ("Chŏng") is
// refused so at once. A line of Windows-1250 beside it keeps its reading.
TEST_F(BankStatementReaders, ALineOfUtf8PastedIntoAWindows1250StatementIsNeverStoredGarbled)
{
    const QString vub = QStringLiteral("05.03.2013,0123456789,\"%1\",,,\"125,50\",,,,");
    const QString slsp = QStringLiteral("05.03.2013;;1;;;;%1;19.99");
    const struct {
        int Format;
        QString Line, Note;
        bool Asked;
    } cases[] = {
        {sfVub, vub, QStringLiteral("ZALOHA BYT 2 Lê Thi Hoa"), true},
        {sfVub, vub, QStringLiteral("Țiriac za vedenie"), true},
        {sfSlsp, slsp, QStringLiteral("ZALOHA BYT 2 Lê Thi Hoa"), true},
        {sfSlsp, slsp, QStringLiteral("Țiriac za vedenie"), true},
        {sfSlsp, slsp, QStringLiteral("Platba Chŏng Min"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Note.toStdString());
        const QByteArray bytes = EncodeWin1250(c.Line.arg(QStringLiteral("Záloha byt 1")) + QStringLiteral("\r\n")) +
                                 c.Line.arg(c.Note).toUtf8() + QByteArray("\r\n");
        TBankFileRead read;
        QStringList described;
        EXPECT_FALSE(Folder.Read(c.Format, bytes, described, &read));
        EXPECT_EQ(read.StopLine, 2);
        EXPECT_EQ(read.Encoding.Question.Line, c.Asked ? 2 : 0);
        if (c.Asked) {
            EXPECT_EQ(read.Encoding.Question.RestIn, TTextEncoding::Win1250);
            EXPECT_EQ(ReadLines(c.Format, bytes, TTextEncoding::Utf8), QStringList{QStringLiteral("refused at 2")});
            const QStringList asWritten = ReadLines(c.Format, bytes, TTextEncoding::Win1250);
            ASSERT_EQ(asWritten.size(), 2);
            EXPECT_TRUE(asWritten[1].endsWith(DecodeWin1250(c.Note.toUtf8())));
        }
    }
}

// A byte-order mark tells the statement's encoding, not a line's: a line of
// Windows-1250 pasted into a marked statement of UTF-8 whose bytes happen to
// be UTF-8 is refused where its UTF-8 reading is in the cases of no word
// ("SPč" of "SPÄŤ") and asked about where it holds a character that
// Windows-1250 lacks ("V\u074AKA" of "VÝŠKA", "K\u050A" of "KÔŠ", "ÊATA" of
// "ĂŠATA"), as in a statement without the mark: never stored as "SPč",
// "V?KA" or "?ATA". The same words written in UTF-8 read as written.
TEST_F(BankStatementReaders, ALineOfWindows1250PastedIntoAMarkedStatementIsNeverStoredGarbled)
{
    const QString vub = QStringLiteral("05.03.2013,0123456789,\"%1\",,,\"125,50\",,,,");
    const struct {
        QString Note;
        bool Asked;
    } cases[] = {
        {QStringLiteral("VRATENE SPÄŤ"), false}, {QStringLiteral("DEVÄŤ BYT"), false},
        {QStringLiteral("PÄŤKO"), false},        {QStringLiteral("VÝŠKA ZALOHY"), true},
        {QStringLiteral("KÔŠ"), true},           {QStringLiteral("PLATBA ĂŠATA"), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Note.toStdString());
        const QByteArray bytes = WithByteOrderMark(Utf8FileOf({vub.arg(QStringLiteral("Záloha byt 1"))})) +
                                 EncodeWin1250(vub.arg(c.Note) + QStringLiteral("\r\n"));
        TBankFileRead read;
        QStringList described;
        EXPECT_FALSE(Folder.Read(sfVub, bytes, described, &read));
        EXPECT_EQ(read.StopLine, 2);
        EXPECT_EQ(read.Encoding.Question.Line, c.Asked ? 2 : 0);
        EXPECT_EQ(ReadLines(sfVub, bytes, TTextEncoding::Win1250), QStringList{QStringLiteral("refused at 2")});
        const QStringList written = ReadLines(sfVub, WithByteOrderMark(Utf8FileOf({vub.arg(c.Note)})));
        ASSERT_EQ(written.size(), 1);
        EXPECT_TRUE(written[0].endsWith(c.Note)) << written[0].toStdString();
    }
}
