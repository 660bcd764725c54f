// The rooms file read into records, without a database: the header with
// its parameter definitions, the room lines, and every malformed file with
// its reason.
#include "house/RoomsCsvFile.h"
#include "SlovakWords.h"
#include "core/base/CodePages.h"
#include "db/Nulls.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Every line gets its CR LF, the last one too, so a file built here never counts as cut inside its
// last line. An empty string in the list becomes an empty line. The text must fit Windows-1250;
// the cases about other letters or encodings build their bytes themselves.
QByteArray RoomsFileOf(const QStringList &lines)
{
    return EncodeWin1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The five fixed columns without a final ";", so a test adds its parameters as ";" and a
// definition. The name is also the prefix whose length the header-cut test measures.
const QString KRoomsHeader = QStringLiteral("EntryName;RoomType;Number;Floor;FromDate");

// The refusal of a character Windows-1250 lacks, after its line and field.
QString NotInWin1250(const char16_t *character, const char *code)
{
    // Both markers are filled by one call of arg, so a "%" inside the character could not be taken
    // for the second marker. The code is passed as its hexadecimal digits: u"Ŵ" with "0174" gives
    // „Ŵ“ (U+0174).
    return QStringLiteral("Pole obsahuje znak „%1“ (U+%2), ktorý nie je v kódovaní Windows-1250.")
        .arg(QString::fromUtf16(character), QString::fromLatin1(code));
}

} // namespace

TEST(RoomsCsvFile, TheSampleFileReadsAsTwoEntrancesOfTwoRooms)
{
    TRoomsCsvFile file;
    QString reason;
    // The second room line ends in ";", so its value field is there but empty, which is allowed
    // and differs from a line without the field. The last line gives 71 to a parameter of two
    // decimals: fewer decimals than defined are accepted, more are refused.
    ASSERT_TRUE(ReadRoomsCsv(
        RoomsFileOf({KRoomsHeader + QStringLiteral(";Celková plocha [m2] 2"),
                     QStringLiteral("Vchod 1;0;1;0;01.01.2008;62,40"), QStringLiteral("Vchod 1;1;1;-1;01.01.2008;"),
                     QStringLiteral("Vchod 2;0;2;0;01.01.2008;58,10"), QStringLiteral("Vchod 2;0;3;1;01.03.2008;71")}),
        file, reason))
        << reason.toStdString();
    // The sizes are asserted, not just expected, because the lines after them index into the
    // vectors and would read past the end of a shorter one.
    ASSERT_EQ(file.Params.size(), 1u);
    EXPECT_EQ(file.Params[0].Name, QStringLiteral("Celková plocha"));
    EXPECT_EQ(file.Params[0].Unit, QStringLiteral("m2"));
    EXPECT_EQ(file.Params[0].Decimals, 2);
    ASSERT_EQ(file.Rooms.size(), 4u);
    const TRoomsCsvRoom &garage = file.Rooms[1];
    EXPECT_EQ(garage.LineNumber, 3);
    EXPECT_EQ(garage.EntryName, QStringLiteral("Vchod 1"));
    EXPECT_EQ(garage.Room.RoomType, rtGarage);
    EXPECT_EQ(garage.Room.Number, QStringLiteral("1"));
    EXPECT_EQ(garage.Room.Floor, -1);
    EXPECT_EQ(garage.Room.FromDate, EncodeDate(2008, 1, 1));
    // The file has no column for an id or an end date, so these two must come out as -1 and
    // NullDate instead of being left unset.
    EXPECT_EQ(garage.Room.RoomId, -1);
    EXPECT_EQ(garage.Room.ToDate, NullDate);
    ASSERT_EQ(garage.Values.size(), 1u);
    // Values runs parallel to Params: the room still has one entry for the one parameter, and the
    // empty field shows as NullAmount, not as 0 or as a shorter vector.
    EXPECT_EQ(garage.Values[0], NullAmount);
    EXPECT_DOUBLE_EQ(file.Rooms[0].Values[0], 62.4);
    EXPECT_DOUBLE_EQ(file.Rooms[3].Values[0], 71);
    EXPECT_EQ(file.Rooms[3].Room.FromDate, EncodeDate(2008, 3, 1));
}

TEST(RoomsCsvFile, HeadersAndFieldsAsTheFormatAllows)
{
    TRoomsCsvFile file;
    // The same record and reason go through all the reads of this test, so each read has to
    // replace what the one before it left. If rooms were appended, the last check would look at
    // the quoted entrance of the second read.
    QString reason;
    // No parameters, with or without a final ";"; only the header.
    for (const QString &header : {KRoomsHeader, KRoomsHeader + QStringLiteral(";")}) {
        // One ";" after FromDate ends the header and defines nothing. Two of them do enclose an
        // empty definition, which the malformed files below show refused as field 6.
        ASSERT_TRUE(ReadRoomsCsv(RoomsFileOf({header}), file, reason));
        EXPECT_TRUE(file.Params.empty());
        EXPECT_TRUE(file.Rooms.empty());
    }
    // Decimals clamped to 0..4 (leading blanks allowed), the unit as written
    // and cut to six, the name trimmed and cut to twenty, a quoted definition.
    ASSERT_TRUE(
        ReadRoomsCsv(RoomsFileOf({KRoomsHeader + QStringLiteral(";Plocha [m2]  7;Osoby[] -1;\"Dlhý názov parametra "
                                                                "domu [ m3 kubík] 3\";Teplo [kWh] 0"),
                                  QStringLiteral("\"Hlavná; 12\";3;123456;25;01/02/2008;1,5;2;;0")}),
                     file, reason))
        << reason.toStdString();
    // The definitions end in 7, -1, 3 and 0 decimals; 7 comes down to 4 and -1 up to 0. A blank
    // before the bracket is not required, as "Osoby[]" shows, and a unit may be empty while a name
    // may not.
    ASSERT_EQ(file.Params.size(), 4u);
    EXPECT_EQ(file.Params[0].Decimals, 4);
    EXPECT_EQ(file.Params[1].Name, QStringLiteral("Osoby"));
    EXPECT_EQ(file.Params[1].Unit, QString());
    EXPECT_EQ(file.Params[1].Decimals, 0);
    // "Dlhý názov parametra" is exactly 20 characters, so " domu" falls away. The unit is not
    // trimmed before its cut: " m3 kubík" keeps its leading blank, which takes one of the six
    // places and leaves " m3 ku".
    EXPECT_EQ(file.Params[2].Name, QStringLiteral("Dlhý názov parametra"));
    EXPECT_EQ(file.Params[2].Unit, QStringLiteral(" m3 ku"));
    ASSERT_EQ(file.Rooms.size(), 1u);
    const TRoomsCsvRoom &room = file.Rooms[0];
    // The ";" inside the quotes belongs to the name and splits nothing; otherwise every later
    // field of the line would move one column on.
    EXPECT_EQ(room.EntryName, QStringLiteral("Hlavná; 12"));
    EXPECT_EQ(room.Room.RoomType, rtGaragePlace);
    // A room number longer than five characters is cut, not refused: 123456 is read as 12345.
    EXPECT_EQ(room.Room.Number, QStringLiteral("12345"));
    // The day comes first with slashes too, so 01/02/2008 is 1 February, not 2 January.
    EXPECT_EQ(room.Room.FromDate, EncodeDate(2008, 2, 1));
    ASSERT_EQ(room.Values.size(), 4u);
    EXPECT_DOUBLE_EQ(room.Values[0], 1.5);
    // The fields after the date are "1,5", "2", nothing and "0". The third gives NullAmount and
    // the fourth a real zero; the two must stay apart, since only one of them is a value.
    EXPECT_EQ(room.Values[2], NullAmount);
    EXPECT_DOUBLE_EQ(room.Values[3], 0);

    // Empty fields at the end of a line are no values.
    ASSERT_TRUE(ReadRoomsCsv(RoomsFileOf({KRoomsHeader + QStringLiteral(";A [m2] 2;B [ks] 0"),
                                          QStringLiteral("Vchod 1;0;1;0;01.01.2008;62,40;")}),
                             file, reason));
    // The ";" after 62,40 is what makes the second field present. Without it the same line is
    // refused, as the case of the last of two values missing shows.
    EXPECT_EQ(file.Rooms[0].Values[1], NullAmount);
}

// A file that ends inside its last line reads whole and tells the line (the
// import asks about it); a file whose lines all end tells none.
TEST(RoomsCsvFile, AFileEndingInsideItsLastLineTellsTheLine)
{
    const QByteArray whole = RoomsFileOf({KRoomsHeader + QStringLiteral(";Celková plocha [m2] 2"),
                                          QStringLiteral("Vchod 1;0;1;0;01.01.2008;62,40"),
                                          QStringLiteral("Vchod 1;0;2;0;01.01.2008;62,40")});
    TRoomsCsvFile file;
    QString reason;
    ASSERT_TRUE(ReadRoomsCsv(whole, file, reason)) << reason.toStdString();
    EXPECT_EQ(file.Unended.Number, 0);
    // Six bytes off the end take the CR LF and "2,40", so the last value shrinks from 62,40 to 6.
    // All the fields are still there and well formed, which is why the read succeeds.
    ASSERT_TRUE(ReadRoomsCsv(whole.chopped(6), file, reason)) << reason.toStdString();
    EXPECT_EQ(file.Unended.Number, 3);
    EXPECT_EQ(file.Unended.Text, QStringLiteral("Vchod 1;0;2;0;01.01.2008;6"));
    ASSERT_EQ(file.Rooms.size(), 2u);
    // The cut value is a valid number, only not the one written; nothing but Unended tells the
    // caller that it may be wrong.
    EXPECT_DOUBLE_EQ(file.Rooms[1].Values[0], 6);
}

TEST(RoomsCsvFile, MalformedFilesAreRefusedWithTheirReason)
{
    // With one parameter a room line needs six fields. A line may leave the value empty but must
    // still have the ";" after its date.
    const QString header = KRoomsHeader + QStringLiteral(";Plocha [m2] 2");
    const QString room = QStringLiteral("Vchod 1;0;1;0;01.01.2008;");
    const QString paramFormat =
        QStringLiteral("Nekorektná definícia parametra priestoru:   Parameter [MJ] PočetDesMiest");
    // For a header that differs, this text follows the first column that is wrong or absent: with
    // "Nunber" it is Number, with four columns FromDate. For a file without a single byte it
    // stands alone, with no line or column before it.
    const QString headerFormat = QStringLiteral("Prvý riadok súboru musí mať formát:   "
                                                "EntryName;RoomType;Number;Floor;FromDate "
                                                "{;Parameter [MJ] PočetDesMiest}");
    const QString missing = QStringLiteral("Pole chýba, riadok má menej polí ako hlavička súboru.");
    // A reason names the line and then the field: a fixed column by its name, a definition in the
    // header by its place ("6. pole" is the first one), a room's value by its parameter's name. A
    // fault of the line itself, such as text after a closing quote, names no field.
    const struct {
        const char *What;
        // Missing fields are looked for before the contents are judged: "Vchod 1;0;2;0;01.0" is
        // refused for its absent Plocha, not for its broken date. An empty line counts as one
        // empty field, so the first one it lacks is RoomType.
        QStringList Lines;
        // Compared as a whole text, so a reworded message has to be changed here too. Limits have
        // their own wording: 62,405 exceeds the two decimals of Plocha, 65,5 the none of Osoby,
        // and 123456789 the eight digits before the comma. A date is judged first by its form,
        // then by whether the day exists, then by its year.
        QString Reason;
    } cases[] = {
        {"no header", {room}, QStringLiteral("Riadok 1, EntryName: ") + headerFormat},
        {"header in other case",
         {QStringLiteral("entryname;RoomType;Number;Floor;FromDate")},
         QStringLiteral("Riadok 1, EntryName: ") + headerFormat},
        {"a column misspelt",
         {QStringLiteral("EntryName;RoomType;Nunber;Floor;FromDate")},
         QStringLiteral("Riadok 1, Number: ") + headerFormat},
        {"header short",
         {QStringLiteral("EntryName;RoomType;Number;Floor")},
         QStringLiteral("Riadok 1, FromDate: ") + headerFormat},
        {"text after FromDate",
         {KRoomsHeader + QStringLiteral("X")},
         QStringLiteral("Riadok 1, FromDate: ") + headerFormat},
        {"empty definition",
         {KRoomsHeader + QStringLiteral(";;")},
         QStringLiteral("Riadok 1, 6. pole: ") + paramFormat},
        {"no bracket",
         {KRoomsHeader + QStringLiteral(";Plocha m2 2")},
         QStringLiteral("Riadok 1, 6. pole: ") + paramFormat},
        {"no closing bracket",
         {KRoomsHeader + QStringLiteral(";Plocha [m2 2")},
         QStringLiteral("Riadok 1, 6. pole: ") + paramFormat},
        {"no decimals",
         {KRoomsHeader + QStringLiteral(";Plocha [m2]")},
         QStringLiteral("Riadok 1, 6. pole: ") + paramFormat},
        {"decimals not whole",
         {KRoomsHeader + QStringLiteral(";Plocha [m2] 1,5")},
         QStringLiteral("Riadok 1, 6. pole: ") + paramFormat},
        {"no name", {KRoomsHeader + QStringLiteral("; [m2] 2")}, QStringLiteral("Riadok 1, 6. pole: ") + paramFormat},
        {"the second definition broken",
         {KRoomsHeader + QStringLiteral(";Plocha [m2] 2;Osoby [os]")},
         QStringLiteral("Riadok 1, 7. pole: ") + paramFormat},
        {"ten parameters",
         {KRoomsHeader + QStringLiteral(";A [] 0;B [] 0;C [] 0;D [] 0;E [] 0;F [] 0;G [] 0;H [] 0;I [] 0;J [] 0")},
         QStringLiteral("Riadok 1, 15. pole: Hlavička súboru môže obsahovať najviac 9 parametrov priestoru.")},
        {"parameter twice",
         {KRoomsHeader + QStringLiteral(";Plocha [m2] 2;Plocha [m2] 1")},
         QStringLiteral("Riadok 1, 7. pole: Parameter priestoru \"Plocha\" je v hlavičke súboru viackrát.")},
        {"unclosed quote in header",
         {KRoomsHeader + QStringLiteral(";\"Plocha [m2] 2")},
         QStringLiteral("Riadok 1, 6. pole: Pole v úvodzovkách nemá koncové úvodzovky.")},
        {"room type 4",
         {header, QStringLiteral("Vchod 1;4;1;0;01.01.2008;")},
         QStringLiteral("Riadok 2, RoomType: Zadajte celé číslo od 0 do 3.")},
        {"room type -1",
         {header, room, QStringLiteral("Vchod 1;-1;1;0;01.01.2008;")},
         QStringLiteral("Riadok 3, RoomType: Zadajte celé číslo od 0 do 3.")},
        {"room type a word",
         {header, QStringLiteral("Vchod 1;byt;1;0;01.01.2008;")},
         QStringLiteral("Riadok 2, RoomType: Zadajte celé číslo od 0 do 3.")},
        {"floor with a fraction",
         {header, QStringLiteral("Vchod 1;0;1;1,5;01.01.2008;")},
         QStringLiteral("Riadok 2, Floor: Zadajte celé číslo.")},
        {"floor beyond 32 bits",
         {header, QStringLiteral("Vchod 1;0;1;99999999999;01.01.2008;")},
         QStringLiteral("Riadok 2, Floor: Zadajte celé číslo.")},
        {"empty line", {header, room, QString()}, QStringLiteral("Riadok 3, RoomType: ") + missing},
        {"a line without its value",
         {header, room, QStringLiteral("Vchod 1;0;2;0;01.01.2008")},
         QStringLiteral("Riadok 3, Plocha: ") + missing},
        {"a line cut in its date",
         {header, QStringLiteral("Vchod 1;0;2;0;01.0")},
         QStringLiteral("Riadok 2, Plocha: ") + missing},
        {"a line cut after its room type",
         {header, room, QStringLiteral("Vchod 1;0")},
         QStringLiteral("Riadok 3, Number: ") + missing},
        {"the last of two values missing",
         {KRoomsHeader + QStringLiteral(";A [m2] 2;B [ks] 0"), QStringLiteral("Vchod 1;0;1;0;01.01.2008;62,40")},
         QStringLiteral("Riadok 2, B: ") + missing},
        {"one-digit day and month",
         {header, QStringLiteral("Vchod 1;0;1;0;1.1.2008;")},
         QStringLiteral("Riadok 2, FromDate: Zadajte dátum v tvare DD.MM.RRRR.")},
        {"letters in the date",
         {header, QStringLiteral("Vchod 1;0;1;0;01.0a.2008;")},
         QStringLiteral("Riadok 2, FromDate: Zadajte dátum v tvare DD.MM.RRRR.")},
        {"no such day",
         {header, QStringLiteral("Vchod 1;0;1;0;31.02.2008;")},
         QStringLiteral("Riadok 2, FromDate: Dátum 31.02.2008 neexistuje.")},
        {"month 13",
         {header, QStringLiteral("Vchod 1;0;1;0;01.13.2008;")},
         QStringLiteral("Riadok 2, FromDate: Dátum 01.13.2008 neexistuje.")},
        {"the missing date's day",
         {header, QStringLiteral("Vchod 1;0;1;0;30.12.1899;")},
         QStringLiteral("Riadok 2, FromDate: Zadajte dátum od roku 1900.")},
        {"decimal point",
         {header, QStringLiteral("Vchod 1;0;1;0;01.01.2008;62.40")},
         QStringLiteral("Riadok 2, Plocha: Zadajte číslo s desatinnou čiarkou.")},
        {"exponent",
         {header, QStringLiteral("Vchod 1;0;1;0;01.01.2008;1e3")},
         QStringLiteral("Riadok 2, Plocha: Zadajte číslo s desatinnou čiarkou.")},
        {"nine digits",
         {header, QStringLiteral("Vchod 1;0;1;0;01.01.2008;123456789")},
         QStringLiteral("Riadok 2, Plocha: Zadajte číslo s najviac 8 číslicami pred desatinnou čiarkou.")},
        {"more decimals than the parameter",
         {header, QStringLiteral("Vchod 1;0;1;0;01.01.2008;62,405")},
         QStringLiteral("Riadok 2, Plocha: Zadajte číslo s najviac 2 desatinnými miestami.")},
        {"decimals of a whole parameter",
         {KRoomsHeader + QStringLiteral(";Osoby [os] 0"), QStringLiteral("Vchod 1;0;1;0;01.01.2008;65,5")},
         QStringLiteral("Riadok 2, Osoby: Zadajte celé číslo, bez desatinných miest.")},
        {"text after a quoted field",
         {header, QStringLiteral("\"Vchod\" 1;0;1;0;01.01.2008;")},
         QStringLiteral("Riadok 2: Za koncovými úvodzovkami poľa musí nasledovať \";\".")},
    };
    // Files of both encodings: a line of each, and one holding text of both
    // (an entrance saved in UTF-8 beside Windows-1250 letters).
    const QByteArray ofHeader = RoomsFileOf({header, QStringLiteral("Žitná 3;0;1;0;01.01.2008;1")});
    const struct {
        const char *What;
        // The bytes are ready as they stand and do not go through RoomsFileOf. The files with Ŵ or
        // Ж are UTF-8 throughout, so they decode without trouble and are refused only because
        // Windows-1250 has no such letter. In the one with a seventh field the header defines six,
        // so no parameter can name it and its place does.
        QByteArray Bytes;
        QString Reason;
    } encodings[] = {
        {"a line of both encodings",
         ofHeader + QStringLiteral("Ďumbierska").toUtf8() +
             EncodeWin1250(QStringLiteral(" ulička;0;2;0;01.01.2008;2\r\n")),
         QStringLiteral("Riadok 3: Riadok mieša text v kódovaní UTF-8 a Windows-1250. Uložte celý súbor v jednom "
                        "kódovaní (UTF-8 alebo Windows-1250).")},
        {"a line in UTF-8", ofHeader + QStringLiteral("Ďumbierska;0;2;0;01.01.2008;2\r\n").toUtf8(),
         QStringLiteral("Riadok 3: Riadok je v kódovaní UTF-8, zvyšok súboru v kódovaní Windows-1250. Uložte celý "
                        "súbor v jednom kódovaní (UTF-8 alebo Windows-1250).")},
        // A field the file cannot hold is named as the other refusals name
        // it: a column by its name, a parameter of a room by its own, a
        // field of the header past its columns by its number.
        {"a letter the database lacks in a parameter of the header",
         (KRoomsHeader + QStringLiteral(";Plocha [m2] 2;Ŵ [ks] 0\r\n")).toUtf8(),
         QStringLiteral("Riadok 1, 7. pole: ") + NotInWin1250(u"Ŵ", "0174")},
        {"a letter the database lacks in a room's number",
         (header + QStringLiteral("\r\nVchod 1;0;Ж1;0;01.01.2008;\r\n")).toUtf8(),
         QStringLiteral("Riadok 2, Number: ") + NotInWin1250(u"Ж", "0416")},
        {"a letter the database lacks in a parameter's value",
         (header + QStringLiteral("\r\nVchod 1;0;1;0;01.01.2008;6Ж\r\n")).toUtf8(),
         QStringLiteral("Riadok 2, Plocha: ") + NotInWin1250(u"Ж", "0416")},
        {"a letter the database lacks past the parameters",
         (header + QStringLiteral("\r\nVchod 1;0;1;0;01.01.2008;6;Ж\r\n")).toUtf8(),
         QStringLiteral("Riadok 2, 7. pole: ") + NotInWin1250(u"Ж", "0416")},
        {"a tab in a parameter's value", RoomsFileOf({header, QStringLiteral("Vchod 1;0;1;0;01.01.2008;6\t")}),
         QStringLiteral("Riadok 2, Plocha: Pole obsahuje riadiaci znak s kódom 9.")},
    };
    const auto expectRefused = [](const QByteArray &bytes, const QString &expected) {
        TRoomsCsvFile file;
        QString reason;
        EXPECT_FALSE(ReadRoomsCsv(bytes, file, reason));
        EXPECT_EQ(reason, expected);
        EXPECT_TRUE(file.Rooms.empty());
    };
    // The trace puts the name of the case into a failure message, as all the cases fail on the
    // same lines of the lambda.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        expectRefused(RoomsFileOf(c.Lines), c.Reason);
    }
    for (const auto &c : encodings) {
        SCOPED_TRACE(c.What);
        expectRefused(c.Bytes, c.Reason);
    }
    // An empty file has no header.
    expectRefused(QByteArray(), headerFormat);
}

// Every word in every encoding reads as written, alone in the file or
// beside other accented text: as a parameter's name (without the brackets
// of its unit) and an entrance's.
TEST(RoomsCsvFile, EveryWordReadsAsWrittenInEachEncoding)
{
    for (const TWordCase &c : WordCases()) {
        SCOPED_TRACE(c.Trace());
        // Brackets inside the name would be taken for those of the unit and change where the
        // definition splits. The entrance's field has no such meaning for them, so it takes the
        // word unchanged.
        const QString param = QString(c.Word).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
        TRoomsCsvFile file;
        QString reason;
        // The reading is handed over as a function, because the word case supplies the encoding
        // answer that the reader gets as its last argument. The record and reason are captured by
        // reference, so the checks below see what was read.
        ASSERT_TRUE(c.Read([&](TTextEncodingChoice &answer) {
            return ReadRoomsCsv(c.File({KRoomsHeader + QStringLiteral(";") + param + QStringLiteral(" [m2] 2"),
                                        c.Other(QStringLiteral("Žilinská 1"), QStringLiteral("Vchod 1")) +
                                            QStringLiteral(";0;1;1;01.01.2011;55,5"),
                                        c.Word + QStringLiteral(";0;2;1;01.01.2011;60")}),
                                file, reason, &answer);
        })) << reason.toStdString();
        ASSERT_EQ(file.Params.size(), 1u);
        // Cut first and trimmed after: a name whose twentieth character is a blank ends up shorter
        // than twenty.
        EXPECT_EQ(file.Params[0].Name, param.left(20).trimmed());
        ASSERT_EQ(file.Rooms.size(), 2u);
        // The reader keeps an entrance's name at its full length; the cut to twenty is made only
        // when the rooms are written to the database.
        EXPECT_EQ(file.Rooms[1].EntryName, c.Word);
    }
}

// A file cut inside its header, at every place, in Windows-1250 and in
// UTF-8: refused naming line 1 and the column where it ends, told as cut;
// where the header's end is whole (after FromDate, after a whole parameter,
// with or without its ";") the file reads, its unended line told.
TEST(RoomsCsvFile, AFileCutInsideItsHeaderNamesItsLineAndColumn)
{
    const QString header = KRoomsHeader + QStringLiteral(";Celková plocha [m2] 2;Počet osôb [os] 0");
    const QString firstParam = KRoomsHeader + QStringLiteral(";Celková plocha [m2] 2");
    // The only lengths at which a cut header is complete: 40 characters for the fixed columns, 62
    // with the first parameter, and each of these plus its ";". The decimals are one digit, so no
    // shorter cut passes for a whole definition.
    const std::vector<qsizetype> whole = {KRoomsHeader.size(), KRoomsHeader.size() + 1, firstParam.size(),
                                          firstParam.size() + 1};
    // Indexed by the number of ";" before the cut. The first five are the literal column names,
    // which the comparison below relies on; the last two are only labels for a message.
    const QString columns[] = {QStringLiteral("EntryName"), QStringLiteral("RoomType"), QStringLiteral("Number"),
                               QStringLiteral("Floor"),     QStringLiteral("FromDate"), QStringLiteral("6. pole"),
                               QStringLiteral("7. pole")};
    for (const bool utf8 : {false, true}) {
        // Starts at 1, as a file without bytes has its own refusal, and stops one short of the
        // full header.
        for (qsizetype size = 1; size < header.size(); ++size) {
            const QString cut = header.left(size);
            SCOPED_TRACE((utf8 ? "UTF-8: " : "Windows-1250: ") + cut.toStdString());
            TRoomsCsvFile file;
            QString reason;
            // The text is cut before it is encoded, so no cut falls inside a two-byte UTF-8
            // letter. Up to the "á" of "Celková" both encodings give the same bytes.
            const bool read = ReadRoomsCsv(utf8 ? cut.toUtf8() : EncodeWin1250(cut), file, reason);
            if (std::find(whole.begin(), whole.end(), size) != whole.end()) {
                EXPECT_TRUE(read) << reason.toStdString();
                EXPECT_EQ(file.Unended.Number, 1);
                EXPECT_EQ(file.Unended.Text, cut);
                continue;
            }
            // A cut right after a whole column's name lacks the next one.
            auto column = static_cast<size_t>(cut.count(QLatin1Char(';')));
            // "EntryName" holds no ";" and would point to column 0, but that name is complete, so
            // RoomType is the one expected; "EntryName;" reaches RoomType by its count alone.
            // "EntryName;RoomType;Num" stays at Number.
            if (column < 5 && cut.section(QLatin1Char(';'), -1) == columns[column])
                ++column;
            EXPECT_FALSE(read);
            // The cut takes precedence over the format: "Plocha [m2]" without decimals is refused
            // with the definition's format in a line that ends, but a header cut at that place is
            // told as cut.
            EXPECT_EQ(reason, QStringLiteral("Riadok 1, ") + columns[column] +
                                  QStringLiteral(": Súbor končí uprostred hlavičky, mohol byť orezaný."));
        }
    }
    // The same header whole and ended reads with both parameters.
    TRoomsCsvFile file;
    QString reason;
    ASSERT_TRUE(ReadRoomsCsv(RoomsFileOf({header}), file, reason)) << reason.toStdString();
    ASSERT_EQ(file.Params.size(), 2u);
    EXPECT_EQ(file.Params[1].Name, QStringLiteral("Počet osôb"));
    // With its line ended the header is not reported, although no room follows it.
    EXPECT_EQ(file.Unended.Number, 0);
}
