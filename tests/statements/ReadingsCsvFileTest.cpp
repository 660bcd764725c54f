// The readings file read without the database: the readings of the
// matched meters in the year's window, the unmatched and the ambiguous
// serials, and the malformed files with their reasons.
#include "statements/readings/ReadingsCsvFile.h"
#include "ReadingReaders.h"
#include "SlovakWords.h"

#include <gtest/gtest.h>

namespace {

// Reads for the year 2011 against the four meters of ReaderMeters(), whose ids follow their order:
// 11111111 is 1, 22222222-X is 2 and the two TWIN0001 meters are 3 and 4.
TReaderResult ReadCsv(const QStringList &lines)
{
    return ReadLinesWith(ReadReadingsCsv, lines);
}

} // namespace

TEST(ReadingsCsvFile, ReadsTheReadingsOfMatchedMetersAsControlReadings)
{
    // The three lines differ in form. The first has a space between the thousands, the second
    // gives only the first eight characters of 22222222-X, and the third has quoted fields and two
    // more behind the reading, which are passed over.
    const TReaderResult read =
        ReadCsv({QStringLiteral("11111111;31.01.2011;1 234,5"), QStringLiteral("22222222;28.02.2011;17"),
                 QStringLiteral("\"11111111\";\"31.12.2010\";\"0,25\";a note;more")});
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    ASSERT_EQ(read.File.Readings.size(), 3u);
    const TMeasurementRec &first = read.File.Readings[0].Reading;
    // The reading is not stored yet, so it has no id, and it belongs to no mass reading.
    EXPECT_EQ(first.MeasurementId, NullId);
    EXPECT_EQ(first.MeasureId, 1);
    EXPECT_EQ(first.MassReadingId, NullId);
    EXPECT_EQ(first.ReadingDate, EncodeDate(2011, 1, 31));
    EXPECT_DOUBLE_EQ(first.Reading, 1234.5);
    EXPECT_EQ(first.ReadingType, rtControl);
    EXPECT_FALSE(first.IsEstimated);
    EXPECT_EQ(read.File.Readings[0].Serial, QStringLiteral("11111111"));
    // Lines are counted from 1, as in the reasons of refused files.
    EXPECT_EQ(read.File.Readings[0].LineNumber, 1);
    EXPECT_EQ(read.File.Readings[1].Reading.MeasureId, 2);
    EXPECT_DOUBLE_EQ(read.File.Readings[1].Reading.Reading, 17);
    // The last day of the year before belongs to the window of 2011.
    EXPECT_EQ(read.File.Readings[2].Reading.ReadingDate, EncodeDate(2010, 12, 31));
    EXPECT_DOUBLE_EQ(read.File.Readings[2].Reading.Reading, 0.25);
    EXPECT_TRUE(read.File.Unmatched.isEmpty());
    EXPECT_FALSE(read.File.Ambiguous);
}

// A reading that is well formed but not wanted is left out without a reason, and the file is still
// accepted.
TEST(ReadingsCsvFile, PassesOverReadingsOffTheMonthEndOrOutsideTheYearsWindow)
{
    // The window holds the month ends from 31 December 2010 to 31 December 2011. The first line is
    // no month end, the second is a month end too early and the third one too late. The last two
    // lie on the two edges and stay, in the order of the file.
    const TReaderResult read =
        ReadCsv({QStringLiteral("11111111;30.01.2011;1"), QStringLiteral("11111111;30.11.2010;2"),
                 QStringLiteral("11111111;31.01.2012;3"), QStringLiteral("11111111;31.12.2011;4"),
                 QStringLiteral("11111111;31.12.2010;5")});
    ASSERT_TRUE(read.Ok);
    ASSERT_EQ(read.File.Readings.size(), 2u);
    EXPECT_DOUBLE_EQ(read.File.Readings[0].Reading.Reading, 4);
    EXPECT_DOUBLE_EQ(read.File.Readings[1].Reading.Reading, 5);
}

TEST(ReadingsCsvFile, KeepsUnmatchedSerialsSortedOnceAndStopsAtAnAmbiguousOne)
{
    // The date and the reading are checked only once a meter is found, which is why a header line
    // and "ZZZ;not a date;x" do no harm. A serial is compared as written: "twin0001" differs in
    // case and "11111111 " has a space at its end, so neither finds a meter. TWIN0001 fits two
    // meters and ends the reading, so the bad number in the last line is never reached.
    const TReaderResult read = ReadCsv(
        {QStringLiteral("Serial;Date;Reading"), QStringLiteral("ZZZ;not a date;x"), QStringLiteral("AAA;31.01.2011;1"),
         QStringLiteral("ZZZ;31.01.2011;1"), QStringLiteral("twin0001;31.01.2011;1"),
         QStringLiteral("11111111 ;31.01.2011;1"), QStringLiteral("11111111;31.01.2011;7"),
         QStringLiteral("TWIN0001;31.01.2011;1"), QStringLiteral("22222222;31.01.2011;not read any more")});
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    // ZZZ stands in two lines but is listed once. The order is that of the character codes, with
    // capitals before small letters, so "twin0001" comes after "ZZZ".
    EXPECT_EQ(read.File.Unmatched,
              QStringList({QStringLiteral("11111111 "), QStringLiteral("AAA"), QStringLiteral("Serial"),
                           QStringLiteral("ZZZ"), QStringLiteral("twin0001")}));
    // The reading found before the ambiguous serial is kept.
    ASSERT_EQ(read.File.Readings.size(), 1u);
    ASSERT_TRUE(read.File.Ambiguous);
    EXPECT_EQ(read.File.Ambiguous->Serial, QStringLiteral("TWIN0001"));
    // Both candidates are named by their ids, TWIN0001-1 as 3 and TWIN0001-2 as 4.
    EXPECT_EQ(read.File.Ambiguous->FirstMeterId, 3);
    EXPECT_EQ(read.File.Ambiguous->SecondMeterId, 4);
}

// A file that ends inside its last line tells the line (the import asks
// about it), unless reading stopped before at an ambiguous serial.
TEST(ReadingsCsvFile, AFileEndingInsideItsLastLineTellsTheLine)
{
    // Three bytes are cut off, the line end and the 7 before it, so the last reading of 17 becomes
    // 1. That is still a valid number, so only the missing line end shows that something is gone.
    const QByteArray cut =
        CsvFileOf({QStringLiteral("11111111;31.01.2011;1 234,5"), QStringLiteral("22222222;28.02.2011;17")}).chopped(3);
    const struct {
        const char *What;
        QByteArray Bytes;
        // The number of the unfinished line, or 0 with an empty text where there is none to tell.
        int Number;
        QString Text;
    } cases[] = {
        {"ended", cut + "7\r\n", 0, QString()},
        {"cut in the reading", cut, 2, QStringLiteral("22222222;28.02.2011;1")},
        {"an ambiguous serial before", CsvFileOf({QStringLiteral("TWIN0001;31.01.2011;1")}) + cut, 0, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TImportedReadings file;
        QString reason;
        // The file is accepted in each case, even the cut one; the unfinished line is only
        // reported beside the readings.
        ASSERT_TRUE(ReadReadingsCsv(c.Bytes, TSerialMatcher(ReaderMeters()), 2011, file, reason))
            << reason.toStdString();
        EXPECT_EQ(file.Unended.Number, c.Number);
        EXPECT_EQ(file.Unended.Text, c.Text);
    }
}

// Each malformed file is refused whole with the reason naming its line.
TEST(ReadingsCsvFile, RefusesMalformedFilesWithTheirReasons)
{
    // The lines with a bad date or reading use the serial of a known meter, since those fields are
    // not checked for an unmatched one. The limits are passed by one: 1 234 567 has seven digits
    // where six are allowed, and 1,23456 has five decimals where four are. A missing third field
    // gives the same reason as letters in it.
    const struct {
        const char *What;
        QStringList Lines;
        QString Reason;
    } cases[] = {
        {"an empty line",
         {QStringLiteral("11111111;31.01.2011;1"), QString(), QStringLiteral("22222222;31.01.2011;1")},
         QStringLiteral("Riadok 2, výrobné číslo: Zadajte výrobné číslo merača.")},
        {"an empty serial",
         {QStringLiteral(";31.01.2011;1")},
         QStringLiteral("Riadok 1, výrobné číslo: Zadajte výrobné číslo merača.")},
        {"a decimal point",
         {QStringLiteral("11111111;31.01.2011;1234.5")},
         QStringLiteral("Riadok 1, stav: Zadajte číslo s desatinnou čiarkou.")},
        {"no reading",
         {QStringLiteral("11111111;31.01.2011")},
         QStringLiteral("Riadok 1, stav: Zadajte číslo s desatinnou čiarkou.")},
        {"letters in the reading",
         {QStringLiteral("11111111;31.01.2011;12a")},
         QStringLiteral("Riadok 1, stav: Zadajte číslo s desatinnou čiarkou.")},
        {"too many digits",
         {QStringLiteral("11111111;31.01.2011;1 234 567")},
         QStringLiteral("Riadok 1, stav: Zadajte číslo s najviac 6 číslicami pred desatinnou čiarkou.")},
        {"too many decimals",
         {QStringLiteral("11111111;31.01.2011;1,23456")},
         QStringLiteral("Riadok 1, stav: Zadajte číslo s najviac 4 desatinnými miestami.")},
        {"a short date",
         {QStringLiteral("11111111;31.1.2011;1")},
         QStringLiteral("Riadok 1, dátum: Zadajte dátum v tvare DD.MM.RRRR.")},
        {"a day that does not exist",
         {QStringLiteral("11111111;31.02.2011;1")},
         QStringLiteral("Riadok 1, dátum: Dátum 31.02.2011 neexistuje.")},
        {"an open quote",
         {QStringLiteral("\"11111111;31.01.2011;1")},
         QStringLiteral("Riadok 1: Pole v úvodzovkách nemá koncové úvodzovky.")},
        {"a tab in a line",
         {QStringLiteral("11111111;31.01.2011;1\t")},
         QStringLiteral("Riadok 1, stav: Pole obsahuje riadiaci znak s kódom 9.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        ExpectRefusedWith(ReadReadingsCsv, c.Lines, c.Reason);
    }
}

// A spreadsheet program saves the file in Windows-1250 ("CSV") or in UTF-8
// with or without its byte-order mark ("CSV UTF-8"): each reads the same.
TEST(ReadingsCsvFile, TheSameFileInEitherEncodingGivesTheSameImport)
{
    // The header and the third line have letters whose bytes differ between the two encodings.
    // Neither serial belongs to a meter, so both come back as unmatched, where a wrong decoding
    // would show.
    const QString text = QStringLiteral("Výrobné číslo;Dátum;Stav\r\n11111111;31.01.2011;12,5\r\n"
                                        "Žltý-Ľ;28.02.2011;3\r\n22222222;28.02.2011;17\r\n");
    const struct {
        const char *What;
        QByteArray Bytes;
    } files[] = {
        {"Windows-1250", EncodeWin1250(text)},
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
    };
    for (const auto &f : files) {
        SCOPED_TRACE(f.What);
        TImportedReadings file;
        QString reason;
        ASSERT_TRUE(ReadReadingsCsv(f.Bytes, TSerialMatcher(ReaderMeters()), 2011, file, reason))
            << reason.toStdString();
        ASSERT_EQ(file.Readings.size(), 2u);
        EXPECT_EQ(file.Readings[0].Reading.MeasureId, 1);
        EXPECT_DOUBLE_EQ(file.Readings[0].Reading.Reading, 12.5);
        EXPECT_EQ(file.Readings[0].LineNumber, 2);
        EXPECT_EQ(file.Readings[1].Reading.MeasureId, 2);
        EXPECT_EQ(file.Readings[1].LineNumber, 4);
        // The byte-order mark must not become part of the first serial, or "Výrobné číslo" would
        // differ in the third file.
        EXPECT_EQ(file.Unmatched, QStringList({QStringLiteral("Výrobné číslo"), QStringLiteral("Žltý-Ľ")}));
    }
}

// UTF-8 decides for the whole file: a character that the database cannot
// hold, or a file marked UTF-8 that is not, is refused with its line.
TEST(ReadingsCsvFile, RefusesWhatNeitherEncodingReadsAndAFileThatCannotBeRead)
{
    // Each file has a good first line and the trouble in its second. In the second case the mark
    // promises UTF-8, where a lone \x8A cannot start a character. In the third case one serial is
    // half UTF-8 and half Windows-1250, so neither encoding fits the whole line.
    const struct {
        const char *What;
        QByteArray Bytes;
        const char *Reason;
    } cases[] = {
        {"a character outside Windows-1250", QStringLiteral("Čí;31.01.2011;1\r\nЖ;31.01.2011;1\r\n").toUtf8(),
         "Riadok 2, výrobné číslo: Pole obsahuje znak „Ж“ (U+0416), ktorý nie je v kódovaní Windows-1250."},
        {"marked UTF-8 but not", QByteArray("\xEF\xBB\xBF") + "A;31.01.2011;1\r\n\x8A;31.01.2011;1\r\n",
         "Riadok 2: Riadok nie je v kódovaní UTF-8 ako zvyšok súboru. Uložte celý súbor v jednom kódovaní (UTF-8 "
         "alebo Windows-1250)."},
        {"a line of both encodings",
         EncodeWin1250(QStringLiteral("Čí;31.01.2011;1\r\n")) + QStringLiteral("Žltý").toUtf8() +
             EncodeWin1250(QStringLiteral("-Ľ;28.02.2011;3\r\n")),
         "Riadok 2: Riadok mieša text v kódovaní UTF-8 a Windows-1250. Uložte celý súbor v jednom kódovaní (UTF-8 "
         "alebo Windows-1250)."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TImportedReadings file;
        QString reason;
        EXPECT_FALSE(ReadReadingsCsv(c.Bytes, TSerialMatcher(ReaderMeters()), 2011, file, reason));
        EXPECT_EQ(reason, QString::fromUtf8(c.Reason));
        // The first line's content is not kept either when a later line is refused.
        EXPECT_TRUE(file.Readings.empty());
    }
    TImportedReadings file;
    QString reason;
    // A file that cannot be opened is refused with a reason that names no line, as none was read.
    EXPECT_FALSE(ReadReadingsCsvFile(QStringLiteral("/nonexistent/readings.csv"), TSerialMatcher(ReaderMeters()), 2011,
                                     file, reason));
    EXPECT_EQ(reason, QStringLiteral("Súbor sa nepodarilo prečítať."));
}

// Every word in every encoding reads as written, alone in the file or
// beside other accented text: a serial no meter has is kept as written.
TEST(ReadingsCsvFile, EveryWordReadsAsWrittenInEachEncoding)
{
    // The word is the serial of the second line. The accented or plain text stands in a fourth
    // field of the first, which the import passes over, so it can affect the result only through
    // the choice of the encoding.
    for (const TWordCase &c : WordCases()) {
        SCOPED_TRACE(c.Trace());
        TImportedReadings file;
        QString reason;
        ASSERT_TRUE(c.Read([&](TTextEncodingChoice &answer) {
            // Unlike the other tests, this one passes on the encoding choice that the word's case
            // supplies.
            return ReadReadingsCsv(c.File({QStringLiteral("11111111;31.01.2011;1;") +
                                               c.Other(QStringLiteral("Žilinská"), QStringLiteral("x")),
                                           c.Word + QStringLiteral(";28.02.2011;17")}),
                                   TSerialMatcher(ReaderMeters()), 2011, file, reason, &answer);
        })) << reason.toStdString();
        EXPECT_EQ(file.Readings.size(), 1u);
        // Compared as a whole, so a single character decoded differently fails the case. The
        // word's valid date and reading do not make it a reading, as no meter has that serial.
        EXPECT_EQ(file.Unmatched, QStringList{c.Word});
    }
}
