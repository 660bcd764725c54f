// The text files of the imports: lines of Windows-1250 or UTF-8 bytes, one
// encoding a file, and the fields cut off them.
#include "core/base/CsvReader.h"
#include "core/base/CodePages.h"
#include "core/base/TextEncoding.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList TextsOf(const std::vector<TCsvLine> &lines)
{
    QStringList texts;
    for (const TCsvLine &line : lines)
        texts << QString::number(line.Number) + QLatin1Char(':') + line.Text;
    return texts;
}

// Every field of a line, or the error after the fields read.
QStringList FieldsOf(const QString &line)
{
    QStringList fields;
    TCsvFields cut(line);
    // AtEnd is asked before each Next, because Next goes on giving empty fields past the end and
    // its result alone would not stop the loop. A separator at the end opens no field here: "a;"
    // gives just "a", and " a ;;" gives " a " and one empty field.
    while (!cut.AtEnd()) {
        QString field;
        if (!cut.Next(field))
            return fields << QStringLiteral("!") + cut.Error();
        fields << field;
    }
    return fields;
}

} // namespace

// Lines are numbered from 1, empty ones included. A final line break ends its line and opens no
// other: "a;b\r\nc\r\n" gives two lines, a lone "\n" gives one empty line, and an empty file gives
// none.
TEST(CsvReader, LinesEndWithCrLfOrLfAndAreReadInWindows1250)
{
    const struct {
        const char *What;
        QByteArray Bytes;
        QStringList Lines;
    } cases[] = {
        {"empty file", QByteArray(), {}},
        {"CR LF", QByteArray("a;b\r\nc\r\n"), {QStringLiteral("1:a;b"), QStringLiteral("2:c")}},
        {"LF, no final break", QByteArray("a\nb"), {QStringLiteral("1:a"), QStringLiteral("2:b")}},
        {"empty line kept",
         QByteArray("a\r\n\r\nb\r\n"),
         {QStringLiteral("1:a"), QStringLiteral("2:"), QStringLiteral("3:b")}},
        {"one line break only", QByteArray("\n"), {QStringLiteral("1:")}},
        {"Slovak letters",
         EncodeWin1250(QStringLiteral("Ďurčo;Žilina;Hlavná 12\r\n")),
         {QStringLiteral("1:Ďurčo;Žilina;Hlavná 12")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<TCsvLine> lines;
        QString reason;
        ASSERT_TRUE(CsvLinesOf(c.Bytes, lines, reason)) << reason.toStdString();
        EXPECT_EQ(TextsOf(lines), c.Lines);
    }
}

TEST(CsvReader, TextThatIsNoWindows1250IsRefusedWithItsLine)
{
    std::vector<TCsvLine> lines;
    QString reason;
    EXPECT_FALSE(CsvLinesOf(QByteArray("a\r\nb\x81\r\nc"), lines, reason));
    EXPECT_EQ(reason, QStringLiteral("Riadok 2: Riadok obsahuje znak, ktorý nie je v kódovaní Windows-1250."));
    EXPECT_TRUE(lines.empty());

    // The same letters in UTF-8, with or without the mark, read the same;
    // a character that Windows-1250 lacks is refused with its line.
    for (const QByteArray &bytes :
         {EncodeWin1250(QStringLiteral("Ďurčo;Žilina\r\nVchod 1;0;1")),
          QStringLiteral("Ďurčo;Žilina\r\nVchod 1;0;1").toUtf8(),
          QByteArray("\xEF\xBB\xBF") + QStringLiteral("Ďurčo;Žilina\r\nVchod 1;0;1").toUtf8()}) {
        ASSERT_TRUE(CsvLinesOf(bytes, lines, reason)) << reason.toStdString();
        // Two lines in each of the three passes also show that a call drops what the list held
        // before; a reader that appended would give 4 in the second pass.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].Text, QStringLiteral("Ďurčo;Žilina"));
        EXPECT_EQ(lines[1].Text, QStringLiteral("Vchod 1;0;1"));
    }
    // These bytes are well-formed UTF-8, so the refusal is about the character itself, which has
    // no byte in Windows-1250. That is why the message can name the field and the character and
    // not only the line.
    EXPECT_FALSE(CsvLinesOf(QStringLiteral("Ďurčo\r\nVchod 1;Ж").toUtf8(), lines, reason));
    EXPECT_EQ(reason, QStringLiteral(
                          "Riadok 2, 2. pole: Pole obsahuje znak „Ж“ (U+0416), ktorý nie je v kódovaní Windows-1250."));
    EXPECT_FALSE(CsvLinesOf(QByteArray("\xEF\xBB\xBF"
                                       "a\r\nb\x8A"),
                            lines, reason));
    EXPECT_EQ(reason, QStringLiteral("Riadok 2: Riadok nie je v kódovaní UTF-8 ako zvyšok súboru. Uložte celý súbor "
                                     "v jednom kódovaní (UTF-8 alebo Windows-1250)."));
}

// A file is read in one encoding or refused: a UTF-8 file with a stray byte
// or a line saved in Windows-1250 is not read whole as Windows-1250, nor a
// Windows-1250 file with a line in UTF-8 or a line holding text of both;
// the line named is the first that breaks the encoding of the rest.
TEST(CsvReader, AFileOfTwoEncodingsIsRefusedAtTheLineThatBreaksItsEncoding)
{
    // The reason depends on what the file as a whole is taken for: the first belongs to a UTF-8
    // file, the other two to a Windows-1250 file, for a line in UTF-8 and for a line with text of
    // both.
    const QString notUtf8 = QStringLiteral("Riadok nie je v kódovaní UTF-8 ako zvyšok súboru. Uložte celý súbor v "
                                           "jednom kódovaní (UTF-8 alebo Windows-1250).");
    const QString utf8InWin1250 = QStringLiteral("Riadok je v kódovaní UTF-8, zvyšok súboru v kódovaní Windows-1250. "
                                                 "Uložte celý súbor v jednom kódovaní (UTF-8 alebo Windows-1250).");
    const QString mixed = QStringLiteral("Riadok mieša text v kódovaní UTF-8 a Windows-1250. Uložte celý súbor v "
                                         "jednom kódovaní (UTF-8 alebo Windows-1250).");
    const QByteArray header = QStringLiteral("Vchod;Poschodie;Číslo;Celková plocha\r\n").toUtf8();
    const QByteArray zilinska = QStringLiteral("Žilinská 1;1;7;55,5\r\n").toUtf8();
    const struct {
        const char *What;
        // Two Windows-1250 capitals can happen to form a UTF-8 sequence. Ú and Š are 0xDA 0x8A,
        // which as UTF-8 is U+068A; Windows-1250 lacks that character, so the bytes count as the
        // two capitals. Likewise ÔŽ, 0xD4 0x8E, would be U+050E and ÝŠ, 0xDD 0x8A, U+074A. The
        // UTF-8 č decodes to a character that Windows-1250 has, so beside MÔŽE it makes the line a
        // mixed one.
        QByteArray Bytes;
        QString Reason; // empty: read
        // Shows which encoding was chosen for a file that is read, since the wrong one would give
        // other letters.
        QString FirstLine;
    } cases[] = {
        {"UTF-8 with a no-break space byte in an ASCII line",
         header + zilinska +
             "Vchod 2;1;\xA0"
             "8;60\r\n",
         QStringLiteral("Riadok 3: ") + notUtf8, QString()},
        {"UTF-8 with a stray byte inside a line of letters", header + "Dom;\xA0;" + zilinska,
         QStringLiteral("Riadok 2: ") + notUtf8, QString()},
        {"UTF-8 with one line in Windows-1250",
         header + zilinska + EncodeWin1250(QStringLiteral("Ružová 2;0;1;40\r\n")),
         QStringLiteral("Riadok 3: ") + notUtf8, QString()},
        {"UTF-8 with its mark and one line in Windows-1250",
         KUtf8ByteOrderMark + "Vchod;Cislo\r\n" + EncodeWin1250(QStringLiteral("Ružová 2;1\r\n")) + "a;1\r\n",
         QStringLiteral("Riadok 2: ") + notUtf8, QString()},
        {"the first line in Windows-1250, the rest in UTF-8",
         EncodeWin1250(QStringLiteral("Vchod;Číslo\r\n")) + zilinska + zilinska, QStringLiteral("Riadok 1: ") + notUtf8,
         QString()},
        {"Windows-1250 with one line in UTF-8",
         EncodeWin1250(QStringLiteral("Vchod;Číslo;Celková plocha\r\nŽilinská 1;1;55\r\n")) +
             QStringLiteral("Ružová 2;1;40\r\n").toUtf8(),
         QStringLiteral("Riadok 3: ") + utf8InWin1250, QString()},
        {"one letter in each, the Windows-1250 one first",
         EncodeWin1250(QStringLiteral("á\r\n")) + QStringLiteral("č\r\n").toUtf8(),
         QStringLiteral("Riadok 2: ") + utf8InWin1250, QString()},
        {"UTF-8 through and through", header + zilinska, QString(),
         QStringLiteral("Vchod;Poschodie;Číslo;Celková plocha")},
        {"Windows-1250 with a UTF-8 name in a line of Windows-1250 letters",
         EncodeWin1250(QStringLiteral("Vchod;Číslo;Meno;Mesto\r\nLipová 12;7;")) + QStringLiteral("Ďurčo").toUtf8() +
             EncodeWin1250(QStringLiteral(";Košice\r\nLipová 12;8;Novák;Žilina\r\n")),
         QStringLiteral("Riadok 2: ") + mixed, QString()},
        {"Windows-1250 with a UTF-8 text beside Windows-1250 letters in its last line",
         EncodeWin1250(QStringLiteral("05.03.2013;;+12.00;;Platba nájmu Žilina\r\n06.03.2013;;+1.00;;Úhrada ")) +
             QStringLiteral("príkaz na úhradu\r\n").toUtf8(),
         QStringLiteral("Riadok 2: ") + mixed, QString()},
        {"Windows-1250 whose letters pair into a UTF-8 sequence of no Windows-1250 character",
         EncodeWin1250(QStringLiteral("KÚŠ;Celková plocha\r\nŽilinská 1\r\n")), QString(),
         QStringLiteral("KÚŠ;Celková plocha")},
        {"Windows-1250 whose only letters in a line pair so",
         EncodeWin1250(QStringLiteral("Vchod;Číslo\r\nMÔŽE;1\r\nŽilinská 1;2\r\nVÝŠKA;3\r\n")), QString(),
         QStringLiteral("Vchod;Číslo")},
        {"Windows-1250 pairs so beside a UTF-8 letter in the same line",
         EncodeWin1250(QStringLiteral("Vchod;Číslo\r\nMÔŽE;")) + QStringLiteral("č").toUtf8() +
             EncodeWin1250(QStringLiteral("\r\nŽilinská 1;2\r\n")),
         QStringLiteral("Riadok 2: ") + mixed, QString()},
        {"nothing above ASCII but such pairs: the Windows-1250 capitals they are",
         EncodeWin1250(QStringLiteral("VÝŠKA;1\r\n")), QString(), QStringLiteral("VÝŠKA;1")},
        {"a no-break space alone is Windows-1250",
         QByteArray("a\xA0"
                    "b;1\r\n"),
         QString(), QStringLiteral("a") + QChar(0xA0) + QStringLiteral("b;1")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<TCsvLine> lines;
        QString reason;
        // The expected result follows from the reason: an empty one stands for a file that is
        // read, and the next check then also demands that success leaves no reason behind.
        EXPECT_EQ(CsvLinesOf(c.Bytes, lines, reason), c.Reason.isEmpty());
        EXPECT_EQ(reason, c.Reason);
        if (c.Reason.isEmpty()) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines[0].Text, c.FirstLine);
        } else {
            EXPECT_TRUE(lines.empty());
        }
    }
}

// The last line of a file that ends inside it is told with its number and
// text; a line end after it (CR LF, LF, or a CR begun) tells none.
TEST(CsvReader, ALastLineWithoutItsLineEndIsTold)
{
    const struct {
        const char *What;
        QByteArray Bytes;
        int Number;
        QString Text;
    } cases[] = {
        {"ended by CR LF", QByteArray("a;b\r\nc;d\r\n"), 0, QString()},
        {"ended by LF", QByteArray("a;b\nc;d\n"), 0, QString()},
        {"its CR at the end", QByteArray("a;b\r\nc;d\r"), 0, QString()},
        {"an empty file", QByteArray(), 0, QString()},
        {"cut in the last line", QByteArray("a;b\r\nc;6"), 2, QStringLiteral("c;6")},
        {"the only line", QByteArray("a;b"), 1, QStringLiteral("a;b")},
        {"after a separator", QByteArray("a;b\r\nc;"), 2, QStringLiteral("c;")},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + QStringLiteral("Ďurčo;Nováko").toUtf8(), 1,
         QStringLiteral("Ďurčo;Nováko")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<TCsvLine> lines;
        QString reason;
        ASSERT_TRUE(CsvLinesOf(c.Bytes, lines, reason)) << reason.toStdString();
        const TUnendedLine unended = UnendedLineOf(lines);
        EXPECT_EQ(unended.Number, c.Number);
        EXPECT_EQ(unended.Text, c.Text);
        // The flag on the lines has to agree with UnendedLineOf. Lines count from 1, so with
        // Number 0 no line may carry the flag, and otherwise only the line told may.
        for (const TCsvLine &line : lines)
            EXPECT_EQ(line.Unended, line.Number == c.Number);
    }
}

// A line must hold every column of its header: a missing one is refused
// naming the line and the column; an empty field is no missing one.
TEST(CsvReader, AFieldOfTheHeaderMissingInALineIsRefused)
{
    // The three columns are asked for in turn, whatever the line holds. The quoted "a;b;c" is one
    // field, so A takes it whole and B is the first one missing; an empty line gives A an empty
    // field and lacks B too. At the end the separator decides: "a;b;" has an empty C, "a;b" has
    // none. A fourth field is simply not asked for.
    const QStringList columns = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    const QString missing = QStringLiteral("Pole chýba, riadok má menej polí ako hlavička súboru.");
    const struct {
        QString Line;
        QString Reason; // empty: all three read
    } cases[] = {
        {QStringLiteral("a;b;c"), QString()},
        {QStringLiteral(";;"), QString()},
        {QStringLiteral("a;b;c;d"), QString()},
        {QStringLiteral("\"a;b\";\"\";c"), QString()},
        {QStringLiteral("a;b;"), QString()},
        {QStringLiteral("a;\"b\";"), QString()},
        {QStringLiteral("a;b"), QStringLiteral("Riadok 4, C: ") + missing},
        {QStringLiteral("a;\"b\""), QStringLiteral("Riadok 4, C: ") + missing},
        {QStringLiteral("\"a;b;c\""), QStringLiteral("Riadok 4, B: ") + missing},
        {QString(), QStringLiteral("Riadok 4, B: ") + missing},
        {QStringLiteral("a;\"b"), QStringLiteral("Riadok 4: Pole v úvodzovkách nemá koncové úvodzovky.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Line.toStdString());
        TCsvFields fields(c.Line);
        QString reason;
        bool read = true;
        for (const QString &column : columns) {
            QString field;
            // The 4 is the line number that the message has to carry. Reading stops at the first
            // refusal, so the reason compared below is that of the first column that failed.
            if (!NextCsvField(fields, 4, column, field, reason)) {
                read = false;
                break;
            }
        }
        EXPECT_EQ(read, c.Reason.isEmpty());
        EXPECT_EQ(reason, c.Reason);
    }
}

// A spreadsheet program's "Unicode text" is UTF-16, with or without its
// byte-order mark: refused as such, not for the zero bytes of its letters.
TEST(CsvReader, AFileInUtf16IsRefusedAsSuch)
{
    const QString text = QStringLiteral("Vchod;Číslo\r\nŽilinská 1;7\r\n");
    const QByteArray littleEndian(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    QByteArray bigEndian = littleEndian;
    // The units were taken as raw bytes, two each, so swapping every pair gives the other byte
    // order: 0x56 0x00 for V becomes 0x00 0x56. Writing detaches the copy, and littleEndian keeps
    // its bytes.
    for (qsizetype i = 0; i + 1 < bigEndian.size(); i += 2)
        std::swap(bigEndian[i], bigEndian[i + 1]);
    // Each byte order comes with its mark and without it, so a file without one has to be known by
    // its bytes alone.
    for (const QByteArray &bytes :
         {QByteArray("\xFF\xFE") + littleEndian, littleEndian, QByteArray("\xFE\xFF") + bigEndian, bigEndian}) {
        std::vector<TCsvLine> lines;
        QString reason;
        EXPECT_FALSE(CsvLinesOf(bytes, lines, reason));
        EXPECT_EQ(reason, QStringLiteral("Súbor je uložený v kódovaní UTF-16 (Unicode). Uložte ho ako text CSV v "
                                         "kódovaní UTF-8 alebo Windows-1250."));
        EXPECT_TRUE(lines.empty());
    }
}

// A control byte anywhere in a line (NUL, a tab, a CR that ends no line) is
// refused naming its line and field; line breaks are no such byte.
TEST(CsvReader, ControlBytesAreRefusedWithTheirLineAndField)
{
    // The message gives the byte in decimal, so \x1f is told as 31. Fields are counted with regard
    // to quotes: in a;"b;\x01";c the byte lies in field 2, as the quoted separator cuts nothing.
    // DEL, 127, is refused like the codes below 32. The NUL is added as an array of size 1,
    // because a QByteArray made from a plain literal ends at the first NUL.
    const struct {
        const char *What;
        QByteArray Bytes;
        const char *Reason;
    } cases[] = {
        {"NUL in the first field", QByteArray("a;b\r\nc") + QByteArray(1, '\0') + QByteArray(";d\r\n"),
         "Riadok 2, 1. pole: Pole obsahuje riadiaci znak s kódom 0."},
        {"a tab", QByteArray("a;b;c\td\r\n"), "Riadok 1, 3. pole: Pole obsahuje riadiaci znak s kódom 9."},
        {"a CR inside a line", QByteArray("a;b\rc;d\r\n"),
         "Riadok 1, 2. pole: Pole obsahuje riadiaci znak s kódom 13."},
        {"inside quotes, after a quoted separator", QByteArray("a;\"b;\x01\";c\n"),
         "Riadok 1, 2. pole: Pole obsahuje riadiaci znak s kódom 1."},
        {"after a quoted field", QByteArray("\"a;b\";c;\x1f\n"),
         "Riadok 1, 3. pole: Pole obsahuje riadiaci znak s kódom 31."},
        {"an escape in the last line", QByteArray("a\r\nb\r\n;;\x1b"),
         "Riadok 3, 3. pole: Pole obsahuje riadiaci znak s kódom 27."},
        {"DEL in a name", QByteArray("a;Nov\x7F\xE1k\r\n"),
         "Riadok 1, 2. pole: Pole obsahuje riadiaci znak s kódom 127."},
        {"DEL in a UTF-8 file", QByteArray("\xC5\xBD;1\r\n;;\x7F\r\n"),
         "Riadok 2, 3. pole: Pole obsahuje riadiaci znak s kódom 127."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<TCsvLine> lines;
        QString reason;
        EXPECT_FALSE(CsvLinesOf(c.Bytes, lines, reason));
        EXPECT_EQ(reason, QString::fromUtf8(c.Reason));
        EXPECT_TRUE(lines.empty());
    }
}

TEST(CsvReader, AFileThatCannotBeReadIsRefused)
{
    std::vector<TCsvLine> lines;
    QString reason;
    EXPECT_FALSE(CsvLinesOfFile(QStringLiteral("/nonexistent/folder/rooms.csv"), lines, reason));
    EXPECT_EQ(reason, QStringLiteral("Súbor sa nepodarilo prečítať."));
}

TEST(CsvReader, FieldsAreCutByTheSeparatorAndQuotes)
{
    // Blanks around a field are kept, quoted or not. Quotes count only when they open the field:
    // x"y is plain text, while "a;b" loses its quotes and keeps its separator. Text right after
    // the closing quote is refused. The fields read before an error stay in the list, as the 1 in
    // the last case.
    const struct {
        QString Line;
        QStringList Fields;
    } cases[] = {
        {QStringLiteral("a;b;c"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral(" a ;;"), {QStringLiteral(" a "), QString()}},
        {QStringLiteral("\"a;b\";c"), {QStringLiteral("a;b"), QStringLiteral("c")}},
        {QStringLiteral("\"\";\" x \""), {QString(), QStringLiteral(" x ")}},
        {QStringLiteral("x\"y;z"), {QStringLiteral("x\"y"), QStringLiteral("z")}},
        {QString(), {}},
        {QStringLiteral("\"a;b"), {QStringLiteral("!Pole v úvodzovkách nemá koncové úvodzovky.")}},
        {QStringLiteral("1;\"a\"b;c"),
         {QStringLiteral("1"), QStringLiteral("!Za koncovými úvodzovkami poľa musí nasledovať \";\".")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Line.toStdString());
        EXPECT_EQ(FieldsOf(c.Line), c.Fields);
    }
    // Past the end a line gives empty fields.
    TCsvFields cut(QStringLiteral("a;"));
    QString field;
    EXPECT_TRUE(cut.Next(field));
    // The separator went with the first field, so AtEnd is already true although an empty field
    // follows. Next gives that field without complaint; telling an empty field from a missing one
    // is the work of NextCsvField.
    EXPECT_TRUE(cut.AtEnd());
    EXPECT_TRUE(cut.Next(field));
    EXPECT_TRUE(field.isEmpty());
}

TEST(CsvReader, DatesAreReadAsDayMonthYearAtTheirPlaces)
{
    // The shape comes first: ten characters with digits at the places of day, month and year.
    // 1.1.2010 is too short, a blank at the end makes eleven, and 01.01.-201 has a minus where a
    // digit belongs. The separators need not be dots. A text of good shape gets a reason of its
    // own: 2010 is no leap year, so 29.02.2010 does not exist, while 31.12.1899 exists but lies
    // before 1900.
    const struct {
        QString Text;
        TDateTime Date;
        QString Reason;
    } cases[] = {
        {QStringLiteral("01.03.2010"), EncodeDate(2010, 3, 1), QString()},
        {QStringLiteral("31/12/2010"), EncodeDate(2010, 12, 31), QString()},
        {QStringLiteral("29.02.2012"), EncodeDate(2012, 2, 29), QString()},
        {QStringLiteral("1.1.2010"), NullDate, QStringLiteral("Zadajte dátum v tvare DD.MM.RRRR.")},
        {QStringLiteral("01.01.2010 "), NullDate, QStringLiteral("Zadajte dátum v tvare DD.MM.RRRR.")},
        {QStringLiteral("0a.01.2010"), NullDate, QStringLiteral("Zadajte dátum v tvare DD.MM.RRRR.")},
        {QStringLiteral("01.01.-201"), NullDate, QStringLiteral("Zadajte dátum v tvare DD.MM.RRRR.")},
        {QString(), NullDate, QStringLiteral("Zadajte dátum v tvare DD.MM.RRRR.")},
        {QStringLiteral("29.02.2010"), NullDate, QStringLiteral("Dátum 29.02.2010 neexistuje.")},
        {QStringLiteral("01.13.2010"), NullDate, QStringLiteral("Dátum 01.13.2010 neexistuje.")},
        {QStringLiteral("00.01.2010"), NullDate, QStringLiteral("Dátum 00.01.2010 neexistuje.")},
        {QStringLiteral("31.12.1899"), NullDate, QStringLiteral("Zadajte dátum od roku 1900.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        TDateTime date = NullDate;
        QString reason;
        EXPECT_EQ(ParseCsvDate(c.Text, date, reason), c.Reason.isEmpty());
        EXPECT_EQ(date, c.Date);
        EXPECT_EQ(reason, c.Reason);
    }
    EXPECT_EQ(CsvFieldReason(3, QStringLiteral("FromDate"), QStringLiteral("Zadajte dátum.")),
              QStringLiteral("Riadok 3, FromDate: Zadajte dátum."));
}
