// The owners file read into records, without a database: the header, the
// ownership lines, and every malformed file with its reason.
#include "house/OwnersCsvFile.h"
#include "SlovakWords.h"
#include "core/base/CodePages.h"

#include <gtest/gtest.h>

namespace {

// Feeds bytes to the reader of the owners file and compares the records, or the exact Slovak
// reason of a refusal. Reading takes two steps: ReadOwnersCsv checks the header and the encoding
// and splits out the entrance and room of the lines, then ReadOwnersCsvOwner reads the remaining
// fields of one line on request. Both return false and fill in a reason on failure. FileOf gives
// Windows-1250 with CR LF after each line; tests of UTF-8 or mixed text put their bytes together
// themselves. Where bytes can be read in two ways, the first call leaves a question in
// TTextEncodingChoice, and the same bytes are read again with the answer.
QByteArray FileOf(const QStringList &lines)
{
    return EncodeWin1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// A file must begin with exactly these names: lower case or a blank in front is refused further
// down. More names may follow ZIP, as ";Poznámka" does in the first test.
const QString KHeader =
    QStringLiteral("EntryName;Room;FromDate;ToDate;VarSymbol;LastName;FirstName;Title;Proxy;Street;StreetNr;City;ZIP");

} // namespace

// The fields after the room of a line, read once its room is known.
TOwnersCsvOwner OwnerOf(const TOwnersCsvLine &line)
{
    TOwnersCsvOwner owner;
    QString reason;
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a failed
    // read the test goes on with whatever the owner holds.
    EXPECT_TRUE(ReadOwnersCsvOwner(line, owner, reason)) << reason.toStdString();
    return owner;
}

TEST(OwnersCsvFile, LinesReadAsOwnershipsWithTheirPersons)
{
    TOwnersCsvFile file;
    QString reason;
    // The lines differ on purpose: a plain one, one with quotes, slashes in a date and surplus
    // fields, and one with nearly everything empty. The quote left open at the end of the second
    // stands in its fifteenth field, where it does no harm.
    ASSERT_TRUE(ReadOwnersCsv(
        FileOf({KHeader + QStringLiteral(";Poznámka"),
                QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;Ing.;;;;;"),
                QStringLiteral("\"Lipová 12\";\"1\";15/01/2011;31.12.2011; 101 ;\"Kováčová; rod. Malá\";Mária;;"
                               "Peter Kováč;Hlavná;12;Košice;04001;navyše;\"neuzavreté"),
                QStringLiteral(" Lipová 12 ;2;01.01.2011;;;;;;;;;;")}),
        file, reason))
        << reason.toStdString();
    ASSERT_EQ(file.Lines.size(), 3u);
    // Lines are numbered as in a text editor, with the header as 1, and the reasons ("Riadok 2")
    // use the same number.
    EXPECT_EQ(file.Lines[0].LineNumber, 2);
    EXPECT_EQ(file.Lines[0].EntryName, QStringLiteral("Lipová 12"));
    EXPECT_EQ(file.Lines[0].RoomNumber, QStringLiteral("007"));
    const TOwnersCsvOwner novak = OwnerOf(file.Lines[0]);
    EXPECT_EQ(novak.FromDate, EncodeDate(2010, 3, 1));
    // An empty last day is an ownership without an end. An empty first day, in contrast, is
    // refused.
    EXPECT_EQ(novak.ToDate, NullDate);
    EXPECT_EQ(novak.VarSymbol, QStringLiteral("7"));
    EXPECT_EQ(novak.Person.PersonId, -1);
    EXPECT_EQ(novak.Person.LastName, QStringLiteral("Novák"));
    EXPECT_EQ(novak.Person.FirstName, QStringLiteral("Ján"));
    EXPECT_EQ(novak.Person.Title, QStringLiteral("Ing."));
    EXPECT_TRUE(novak.Person.City.isEmpty());

    // Quoted fields lose their quotes and keep a ";"; fields after the
    // thirteenth are not read; the variable symbol stays as written.
    EXPECT_EQ(file.Lines[1].EntryName, QStringLiteral("Lipová 12"));
    EXPECT_EQ(file.Lines[1].RoomNumber, QStringLiteral("1"));
    const TOwnersCsvOwner kovacova = OwnerOf(file.Lines[1]);
    // Written as 15/01/2011: slashes do as well as dots, as long as the day and month have two
    // digits.
    EXPECT_EQ(kovacova.FromDate, EncodeDate(2011, 1, 15));
    EXPECT_EQ(kovacova.ToDate, EncodeDate(2011, 12, 31));
    EXPECT_EQ(kovacova.VarSymbol, QStringLiteral(" 101 "));
    EXPECT_EQ(kovacova.Person.LastName, QStringLiteral("Kováčová; rod. Malá"));
    EXPECT_EQ(kovacova.Person.Proxy, QStringLiteral("Peter Kováč"));
    EXPECT_EQ(kovacova.Person.Street, QStringLiteral("Hlavná"));
    EXPECT_EQ(kovacova.Person.StreetNr, QStringLiteral("12"));
    EXPECT_EQ(kovacova.Person.City, QStringLiteral("Košice"));
    EXPECT_EQ(kovacova.Person.ZIP, QStringLiteral("04001"));
    // Empty fields are empty.
    EXPECT_EQ(file.Lines[2].EntryName, QStringLiteral(" Lipová 12 "));
    // This line still has its separators. An empty field is read as empty, but a field that is not
    // there at all is refused, as a later test shows.
    const TOwnersCsvOwner third = OwnerOf(file.Lines[2]);
    EXPECT_TRUE(third.VarSymbol.isEmpty());
    // A missing last name is no fault for the reader; CheckOwner is the one that refuses it.
    EXPECT_TRUE(third.Person.LastName.isEmpty());

    // An empty file, and a file of the header only, hold no owner.
    for (const QByteArray &bytes : {QByteArray(), FileOf({KHeader})}) {
        // The same file object is used again, so its three lines from before must be gone after
        // each call.
        ASSERT_TRUE(ReadOwnersCsv(bytes, file, reason));
        EXPECT_TRUE(file.Lines.empty());
        // Number 0 says that no line was left unended; real line numbers start at 1.
        EXPECT_EQ(file.Unended.Number, 0);
    }
    // A file that ends inside its last line reads whole and tells the line
    // (the import asks about it).
    const QString last = QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;Hlavná;1;Košice;040");
    // chopped(2) takes away the closing CR LF. The text then stops at the postcode "040", which is
    // too short, but the postcode is not looked at in this step.
    ASSERT_TRUE(ReadOwnersCsv(FileOf({KHeader, last}).chopped(2), file, reason)) << reason.toStdString();
    ASSERT_EQ(file.Lines.size(), 1u);
    EXPECT_EQ(file.Unended.Number, 2);
    EXPECT_EQ(file.Unended.Text, last);
}

// The fields after the room are not read with the file: a line of another
// house may hold anything there.
TEST(OwnersCsvFile, TheFieldsAfterTheRoomAreReadOnlyWhenAsked)
{
    TOwnersCsvFile file;
    QString reason;
    // The first line has a one-digit day, a word for a date and an open quote, and the second has
    // too few fields. ReadOwnersCsvOwner would refuse both, yet the file as a whole must read, or
    // one foreign line would block the import of this house.
    ASSERT_TRUE(ReadOwnersCsv(
        FileOf({KHeader, QStringLiteral("  ;007;1.1.2010;koniec;7;\"Novák"), QStringLiteral("Hlavná 1;1;;;")}), file,
        reason))
        << reason.toStdString();
    ASSERT_EQ(file.Lines.size(), 2u);
    // Blanks alone pass as an entrance name and are kept. Only a field with nothing in it is
    // refused, as ";007" is below.
    EXPECT_EQ(file.Lines[0].EntryName, QStringLiteral("  "));
    EXPECT_EQ(file.Lines[1].EntryName, QStringLiteral("Hlavná 1"));
}

TEST(OwnersCsvFile, TheNameAndAddressAreCutToTheirColumns)
{
    // Longer than the widest column here, which is 30, so that each of the seven values has to be
    // cut.
    const QString x50(50, QLatin1Char('x'));
    TOwnersCsvFile file;
    QString reason;
    // The seven copies fill LastName to City, each after two blanks. Trimming has to come before
    // the cut: the other way round, a column of 30 would keep only 28 letters.
    ASSERT_TRUE(ReadOwnersCsv(FileOf({KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;7;") +
                                                   QStringList(7, QStringLiteral("  ") + x50).join(QLatin1Char(';')) +
                                                   QStringLiteral(";04001")}),
                              file, reason));
    const TPersonRec p = OwnerOf(file.Lines[0]).Person;
    // ZIP is left out because it is not cut: a postcode that does not fit is refused.
    const struct {
        QString Value;
        int Width;
    } fields[] = {{p.LastName, 30}, {p.FirstName, 15}, {p.Title, 10}, {p.Proxy, 30},
                  {p.Street, 30},   {p.StreetNr, 8},   {p.City, 20}};
    for (const auto &f : fields)
        EXPECT_EQ(f.Value, QString(f.Width, QLatin1Char('x')));
}

// A postcode written as usual, with a blank after its third digit, keeps
// its five digits without the blank.
TEST(OwnersCsvFile, APostcodeLosesItsBlank)
{
    // Blanks are dropped wherever they stand, so even "0 4 0 0 1" gives "04001", and an empty
    // postcode stays empty without a refusal.
    const struct {
        const char *Written;
        const char *Kept;
    } cases[] = {
        {"010 01", "01001"}, {" 040 01 ", "04001"}, {"04001", "04001"}, {"0 4 0 0 1", "04001"}, {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Written);
        TOwnersCsvFile file;
        QString reason;
        ASSERT_TRUE(ReadOwnersCsv(FileOf({KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;Hlavná;1;"
                                                                  "Košice;") +
                                                       QString::fromUtf8(c.Written)}),
                                  file, reason))
            << reason.toStdString();
        ASSERT_EQ(file.Lines.size(), 1u);
        EXPECT_EQ(OwnerOf(file.Lines[0]).Person.ZIP, QString::fromUtf8(c.Kept));
    }
}

TEST(OwnersCsvFile, MalformedFilesAreRefusedWithTheirReason)
{
    // A valid line, put beside the faulty ones so that the reason must name the right line. In the
    // case of the empty line it stands on both sides, and the reason says 3.
    const QString line = QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;;;;");
    const QString headerFormat = QStringLiteral(
        "Prvý riadok súboru musí mať formát:   "
        "EntryName;Room;FromDate;ToDate;VarSymbol;LastName;FirstName;Title;Proxy;Street;StreetNr;City;ZIP");
    // These faults stop the whole file. A quote left open in the room counts, since the room is
    // read with the file. Letters are checked across the whole line, which is why the Cyrillic
    // name is refused here with LastName, although that field is otherwise read later. The byte 98
    // stands for no character in Windows-1250.
    const struct {
        const char *What;
        QByteArray Bytes;
        QString Reason;
    } cases[] = {
        {"no header", FileOf({line}), headerFormat},
        {"the header in other case", FileOf({KHeader.toLower(), line}), headerFormat},
        {"the header short", FileOf({QStringLiteral("EntryName;Room;FromDate;ToDate")}), headerFormat},
        {"the header after a blank", FileOf({QStringLiteral(" ") + KHeader}), headerFormat},
        {"an empty line", FileOf({KHeader, line, QString(), line}),
         QStringLiteral("Riadok 3, EntryName: Zadajte nejaký údaj.")},
        {"an empty entrance", FileOf({KHeader, QStringLiteral(";007;01.03.2010;;7;Novák")}),
         QStringLiteral("Riadok 2, EntryName: Zadajte nejaký údaj.")},
        {"an unclosed quote in the room", FileOf({KHeader, QStringLiteral("Lipová 12;\"007;01.03.2010;;7;Novák")}),
         QStringLiteral("Riadok 2: Pole v úvodzovkách nemá koncové úvodzovky.")},
        {"text after a closing quote", FileOf({KHeader, QStringLiteral("\"Lipová\" 12;007;01.03.2010;;7;Novák")}),
         QStringLiteral("Riadok 2: Za koncovými úvodzovkami poľa musí nasledovať \";\".")},
        {"UTF-8 with a letter the database lacks",
         (KHeader + QStringLiteral("\r\n") + line + QStringLiteral("\r\nLipová 12;008;01.03.2010;;8;Жук\r\n")).toUtf8(),
         QStringLiteral("Riadok 3, LastName: Pole obsahuje znak „Ж“ (U+0416), ktorý nie je v kódovaní Windows-1250.")},
        {"a byte of no character", FileOf({KHeader}) + QByteArray("Lipov\x98 12;007;01.03.2010;;7;Nov\xE1k\r\n"),
         QStringLiteral("Riadok 2: Riadok obsahuje znak, ktorý nie je v kódovaní Windows-1250.")},
        {"a name in UTF-8 in a line of Windows-1250",
         FileOf({KHeader, line}) + EncodeWin1250(QStringLiteral("Lipová 12;008;01.03.2010;;8;")) +
             QStringLiteral("Ďurčo").toUtf8() + EncodeWin1250(QStringLiteral(";Ján;;;Hlavná;1;Košice;04001\r\n")),
         QStringLiteral("Riadok 3: Riadok mieša text v kódovaní UTF-8 a Windows-1250. Uložte celý súbor v jednom "
                        "kódovaní (UTF-8 alebo Windows-1250).")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TOwnersCsvFile file;
        QString reason;
        EXPECT_FALSE(ReadOwnersCsv(c.Bytes, file, reason));
        EXPECT_EQ(reason, c.Reason);
        // Some of these files have a valid line before the faulty one, and it must not be handed
        // over either: a refused file gives no lines at all.
        EXPECT_TRUE(file.Lines.empty());
    }
}

// An otherwise plain owners file in UTF-8 whose only letter above ASCII is
// one Windows-1250 lacks: the name is refused naming the letter, never
// stored as other letters ("LĂŞ", "TRĆŻĆ NG"). Where its bytes are also a
// name of Windows-1250 ("LĂŞ", "Čširiac") the user is asked first, and the
// answer UTF-8 refuses it so.
TEST(OwnersCsvFile, ANameWithALetterWindows1250LacksIsRefusedByName)
{
    // Asked tells whether the bytes also make a believable Windows-1250 name. "ê" is C3 AA in
    // UTF-8, which Windows-1250 reads as "ĂŞ", so "Lê" could be "LĂŞ" and the user has to decide.
    const struct {
        const char16_t *Name;
        const char *Reason;
        bool Asked;
    } cases[] = {
        {u"Lê;Thi Hoa", "Riadok 2, LastName: Pole obsahuje znak „ê“ (U+00EA), ktorý nie je v kódovaní Windows-1250.",
         true},
        {u"Țiriac;Ion", "Riadok 2, LastName: Pole obsahuje znak „Ț“ (U+021A), ktorý nie je v kódovaní Windows-1250.",
         true},
        {u"TRƯƠNG;VAN", "Riadok 2, LastName: Pole obsahuje znak „Ư“ (U+01AF), ktorý nie je v kódovaní Windows-1250.",
         false},
        {u"Nguyen;PHƯƠNG",
         "Riadok 2, FirstName: Pole obsahuje znak „Ư“ (U+01AF), ktorý nie je v kódovaní Windows-1250.", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Name).toStdString());
        // Each name carries its own ";" and so fills both LastName and FirstName. The entrance is
        // spelled "Lipova" to keep other accents out of the file.
        const QString line = QStringLiteral("Lipova 12;007;01.03.2010;;7;%1;;;;;;").arg(QString::fromUtf16(c.Name));
        // Not FileOf, because Windows-1250 has no code for these letters.
        const QByteArray bytes = (KHeader + QStringLiteral("\r\n") + line + QStringLiteral("\r\n")).toUtf8();
        TOwnersCsvFile file;
        QString reason;
        TTextEncodingChoice choice;
        // The call without an answer fails in either case, be it with a question or with the final
        // refusal, so only the question tells them apart.
        EXPECT_FALSE(ReadOwnersCsv(bytes, file, reason, &choice));
        EXPECT_EQ(choice.Question.Line, c.Asked ? 2 : 0);
        // Where nothing was asked, the question is empty, and answering it must not change the
        // refusal.
        choice.Answer(choice.Question, TTextEncoding::Utf8);
        EXPECT_FALSE(ReadOwnersCsv(bytes, file, reason, &choice));
        EXPECT_EQ(reason, QString::fromUtf8(c.Reason));
        EXPECT_TRUE(file.Lines.empty());
    }
}

TEST(OwnersCsvFile, MalformedFieldsAfterTheRoomAreRefusedWithTheirReason)
{
    // The reason for a field that is absent, as opposed to empty. It names the first absent field,
    // so a line cut inside the last name reports FirstName.
    const QString missing = QStringLiteral("Pole chýba, riadok má menej polí ako hlavička súboru.");
    const QString postcode = QStringLiteral("Zadajte PSČ v tvare 04001 alebo 040 01.");
    // The checks run from left to right, and the first fault gives the reason. A date of the wrong
    // form and a date of the right form that does not exist, such as 31.02.2011, have different
    // texts.
    const struct {
        const char *What;
        QString Line;
        QString Reason;
    } cases[] = {
        {"a one-digit day and month", QStringLiteral("Lipová 12;007;1.1.2010;;7;Novák;;;;;;;"),
         QStringLiteral("Riadok 2, FromDate: Zadajte dátum v tvare DD.MM.RRRR.")},
        {"no first day", QStringLiteral("Lipová 12;007;;;7;Novák;;;;;;;"),
         QStringLiteral("Riadok 2, FromDate: Zadajte dátum v tvare DD.MM.RRRR.")},
        {"no such last day", QStringLiteral("Lipová 12;007;01.03.2010;31.02.2011;7;Novák;;;;;;;"),
         QStringLiteral("Riadok 2, ToDate: Dátum 31.02.2011 neexistuje.")},
        {"a last day of letters", QStringLiteral("Lipová 12;007;01.03.2010;koniec;7;Novák;;;;;;;"),
         QStringLiteral("Riadok 2, ToDate: Zadajte dátum v tvare DD.MM.RRRR.")},
        {"an unclosed quote", QStringLiteral("Lipová 12;007;01.03.2010;;7;\"Novák"),
         QStringLiteral("Riadok 2: Pole v úvodzovkách nemá koncové úvodzovky.")},
        {"a line cut in the last name", QStringLiteral("Lipová 12;007;01.03.2010;;7;Nováko"),
         QStringLiteral("Riadok 2, FirstName: ") + missing},
        {"a line without its ZIP", QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;Hlavná;1;Košice"),
         QStringLiteral("Riadok 2, ZIP: ") + missing},
        {"the room alone", QStringLiteral("Lipová 12;007"), QStringLiteral("Riadok 2, FromDate: ") + missing},
        // A postcode is refused, never cut to another one.
        {"a postcode with the country",
         QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;Hlavná;1;Košice;SK-010 01"),
         QStringLiteral("Riadok 2, ZIP: ") + postcode},
        {"a postcode of six digits", QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;Hlavná;1;Košice;040 011"),
         QStringLiteral("Riadok 2, ZIP: ") + postcode},
        {"a postcode with a dash", QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;Hlavná;1;Košice;040-01"),
         QStringLiteral("Riadok 2, ZIP: ") + postcode},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TOwnersCsvFile file;
        QString reason;
        // The file itself must read, which proves that the refusal comes from the second step.
        ASSERT_TRUE(ReadOwnersCsv(FileOf({KHeader, c.Line}), file, reason)) << reason.toStdString();
        ASSERT_EQ(file.Lines.size(), 1u);
        TOwnersCsvOwner owner;
        // The line carries its number along, so the reason can still say "Riadok 2" though the
        // file is no longer at hand.
        EXPECT_FALSE(ReadOwnersCsvOwner(file.Lines[0], owner, reason));
        EXPECT_EQ(reason, c.Reason);
    }
}

// Every word in every encoding reads as written, alone in the file or
// beside other accented text: as an entrance's name and an owner's.
TEST(OwnersCsvFile, EveryWordReadsAsWrittenInEachEncoding)
{
    for (const TWordCase &c : WordCases()) {
        SCOPED_TRACE(c.Trace());
        TOwnersCsvFile file;
        QString reason;
        // Read hands the callback the choice to pass on, so that a question about the encoding can
        // be answered and the file read again.
        ASSERT_TRUE(c.Read([&](TTextEncodingChoice &answer) {
            // The word stands twice in the line, as the entrance and as the last name, since the
            // two are read in different steps. Other is given the rest of the line with and
            // without accents.
            return ReadOwnersCsv(
                c.File({KHeader, c.Word + QStringLiteral(";1;01.01.2011;;7;") + c.Word + QStringLiteral(";") +
                                     c.Other(QStringLiteral("Ján;;;Hlavná;12;Košice;04001"),
                                             QStringLiteral("Jan;;;Hlavna;12;Kosice;04001"))}),
                file, reason, &answer);
        })) << reason.toStdString();
        ASSERT_EQ(file.Lines.size(), 1u);
        EXPECT_EQ(file.Lines[0].EntryName, c.Word);
        // The name is cut to its 30 characters and may then end in a blank, which is trimmed from
        // the expected value; the entrance name above is compared uncut.
        EXPECT_EQ(OwnerOf(file.Lines[0]).Person.LastName, c.Word.left(30).trimmed());
    }
}

// A name of UTF-8 pasted into a line of an owners file of Windows-1250 whose
// other fields tell Windows-1250 is never stored as "LĂŞ" unasked: the user
// is asked about the word alone, and the answer UTF-8 refuses it naming the
// word and its letter, which no encoding of the file could store.
TEST(OwnersCsvFile, ANameOfUtf8PastedAmongWindows1250FieldsIsAskedAbout)
{
    // The first two lines end with CR LF from FileOf, so the mixed line is the third. Its accents
    // in "Lipová" and "Žilina" are Windows-1250, and only the two bytes of "ê" are UTF-8.
    const QByteArray bytes = FileOf({KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;;;;")}) +
                             EncodeWin1250(QStringLiteral("Lipová 12;008;01.03.2010;;8;")) +
                             QStringLiteral("Lê").toUtf8() +
                             EncodeWin1250(QStringLiteral(";Thi Hoa;;;Lipová;12;Žilina;01001\r\n"));
    TOwnersCsvFile file;
    QString reason;
    TTextEncodingChoice choice;
    EXPECT_FALSE(ReadOwnersCsv(bytes, file, reason, &choice));
    // A copy, because choice is passed to the reader again below while both answers must refer to
    // this first question.
    const TTextEncodingQuestion question = choice.Question;
    EXPECT_EQ(question.Line, 3);
    // The question shows both readings of the same bytes, so the user can compare them.
    EXPECT_EQ(question.Win1250Text, QStringLiteral("LĂŞ"));
    EXPECT_EQ(question.Utf8Text, QStringLiteral("Lê"));
    choice.Answer(question, TTextEncoding::Utf8);
    // Knowing that the word is UTF-8 does not help to store it, as the letter has no place in
    // Windows-1250. The reason therefore asks for another spelling instead of another encoding.
    EXPECT_FALSE(ReadOwnersCsv(bytes, file, reason, &choice));
    EXPECT_EQ(reason, QStringLiteral("Riadok 3: Slovo „Lê“ je v kódovaní UTF-8, zvyšok riadku v kódovaní Windows-1250, "
                                     "a písmeno „ê“ (U+00EA) sa nedá uložiť: kódovanie Windows-1250 ho nemá. Napíšte "
                                     "meno bez tohto písmena."));
    EXPECT_TRUE(file.Lines.empty());
    // A new answer to the same question replaces the earlier one, and the same bytes now read
    // through.
    choice.Answer(question, TTextEncoding::Win1250);
    ASSERT_TRUE(ReadOwnersCsv(bytes, file, reason, &choice)) << reason.toStdString();
    ASSERT_EQ(file.Lines.size(), 2u);
    // The user has confirmed this spelling, so it is kept as it stands.
    EXPECT_EQ(OwnerOf(file.Lines[1]).Person.LastName, QStringLiteral("LĂŞ"));
}
