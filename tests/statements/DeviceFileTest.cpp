// The export of the meter-reading device read without the database: the
// block layout with its fixed line offsets, the reading from the rating
// and the counter computed exactly, the months and their window, a zero
// reading moved to the month before, and the files that are not of the
// format.
#include "DeviceFileFixture.h"
#include "ReadingReaders.h"
#include "SlovakWords.h"
#include "core/base/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

// Ok, Reason and File come back together. A test asserts Ok before it looks at File, and prints
// Reason so that an unexpected refusal explains itself.
TReaderResult Read(const QStringList &lines)
{
    return ReadLinesWith(ReadDeviceBytes, lines);
}

// The readings as "meter date value".
QStringList Readings(const TImportedReadings &file)
{
    QStringList texts;
    // The order of the file is kept, so comparing the lists also checks that readings come out
    // block by block and group by group. A whole reading prints without a decimal point, as in "1
    // 2011-01-31 1234"; a fraction that was not cut would show up as 1234.56.
    for (const TImportedReading &r : file.Readings)
        texts << QStringLiteral("%1 %2 %3")
                     .arg(r.Reading.MeasureId)
                     .arg(QDateFromDate(r.Reading.ReadingDate).toString(QStringLiteral("yyyy-MM-dd")))
                     .arg(r.Reading.Reading);
    return texts;
}

} // namespace

// Covers the accepted spellings in one file: a month with or without its leading zero, an Error0
// of "00" beside "0", and December 2010, which still belongs to an import for 2011.
TEST(DeviceFile, ReadsTheMonthlyGroupsOfEachBlock)
{
    // The two lines before the first [200wx] are passed over. The scale is the rating divided by
    // 10000000000: a rating of 100000000 gives 0.01, so 123456 becomes 1234.56 and is cut to 1234,
    // and 200000 becomes 2000. The second block has the scale 1 and keeps its 77.
    const TReaderResult read =
        Read(QStringList{QStringLiteral("Metrix export"), QStringLiteral("a;b")} +
             DeviceBlock(QStringLiteral("11111111"), QStringLiteral("100000000"),
                         {{QStringLiteral("123456"), QStringLiteral("0"), QStringLiteral("1.2011")},
                          {QStringLiteral("200000"), QStringLiteral("00"), QStringLiteral("12.2010")}}) +
             DeviceBlock(QStringLiteral("22222222"), QStringLiteral("10000000000"),
                         {{QStringLiteral("77"), QStringLiteral("0"), QStringLiteral("06.2011")}}));
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    // The file gives only month and year; the reading is dated to the last day of that month, so
    // 06.2011 becomes 2011-06-30.
    EXPECT_EQ(Readings(read.File),
              QStringList({QStringLiteral("1 2011-01-31 1234"), QStringLiteral("1 2010-12-31 2000"),
                           QStringLiteral("2 2011-06-30 77")}));
    // No database is behind the reader, so the ids of the record have to be null here. The type is
    // the one of a control reading, and the value counts as read, not estimated.
    const TMeasurementRec &first = read.File.Readings[0].Reading;
    EXPECT_EQ(first.MeasurementId, NullId);
    EXPECT_EQ(first.MassReadingId, NullId);
    EXPECT_EQ(first.ReadingType, rtControl);
    EXPECT_FALSE(first.IsEstimated);
    // The serial travels beside the record, which itself knows the meter only by its id.
    EXPECT_EQ(read.File.Readings[0].Serial, QStringLiteral("11111111"));
}

// A group with a counter that is no number, an Error0 other than 0 or a
// month that is not one or lies outside the window gives no reading; the
// others of the block still do.
TEST(DeviceFile, AGroupThatFailsItsTestsGivesNoReading)
{
    // The rating gives the scale 1 and the counters run from 1 to 11, so a reading that slips
    // through is known by its value. Counters 3 to 5 fail on Error0, 6 and 7 lie one month outside
    // the window on either side, 8 has no such month, and 9 and 10 write the month in another
    // form.
    const TReaderResult read =
        Read(DeviceBlock(QStringLiteral("11111111"), QStringLiteral("10000000000"),
                         {{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1.2011")},
                          {QStringLiteral("n/a"), QStringLiteral("0"), QStringLiteral("2.2011")},
                          {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("3.2011")},
                          {QStringLiteral("4"), QStringLiteral("-1"), QStringLiteral("4.2011")},
                          {QStringLiteral("5"), QStringLiteral("x"), QStringLiteral("5.2011")},
                          {QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("1.2012")},
                          {QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("11.2010")},
                          {QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("13.2011")},
                          {QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("7/2011")},
                          {QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("2011-08")},
                          {QStringLiteral("11"), QStringLiteral("0"), QStringLiteral("09.2011")}}));
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    // The first and the last group survive, which shows that a failed group neither ends its block
    // nor shifts the groups after it.
    EXPECT_EQ(Readings(read.File), QStringList({QStringLiteral("1 2011-01-31 1"), QStringLiteral("1 2011-09-30 11")}));
}

TEST(DeviceFile, TheReadingIsTheScaledCounterCutExactly)
{
    // Both fields take a decimal comma or point, and either may hold the fraction: a rating of 0,5
    // with a counter of 20000000000 gives 1, as does 5000000000 with 3.5, where 0.5 × 3.5 = 1.75
    // is cut. A rating and counter of 1 give 0.0000000001, which becomes a reading of 0 and is not
    // dropped.
    const struct {
        const char *Rating, *Counter;
        double Reading;
    } cases[] = {
        {"100000000", "123456", 1234}, // scale 0.01: the fraction is cut, not rounded
        {"336000000", "1875", 63},     // 0.0336 × 1875 is 62.99999... in floating point
        {"10000000000", "-5,5", -5},   // towards zero
        {"5000000000", "3.5", 1},      {"0,5", "20000000000", 1}, {"1", "1", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Rating);
        const TReaderResult read =
            Read(DeviceBlock(QStringLiteral("11111111"), QString::fromLatin1(c.Rating),
                             {{QString::fromLatin1(c.Counter), QStringLiteral("0"), QStringLiteral("1.2011")}}));
        ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
        // The size has to be asserted before the first element is taken; an empty list would
        // otherwise be read out of bounds.
        ASSERT_EQ(read.File.Readings.size(), 1u);
        // Comparing doubles for equality is sound here, because a cut reading is a whole number
        // that a double holds exactly. A tolerance would hide the very error looked for, 62 in
        // place of 63.
        EXPECT_EQ(read.File.Readings[0].Reading.Reading, c.Reading);
    }
}

// The device repeats a month that it closed with a reset: the second
// reading 0 of the same meter and month is the end of the month before.
TEST(DeviceFile, AZeroAfterTheSameMeterAndMonthMovesToTheMonthBefore)
{
    // Three cases in one block: the second 0 of March follows 40 for March and moves to 28
    // February; the 0 of May follows a reading of another month and stays; the 0 of December 2010
    // follows 12 for that month and moves to November, across the start of the window.
    const TReaderResult read =
        Read(DeviceBlock(QStringLiteral("11111111"), QStringLiteral("10000000000"),
                         {{QStringLiteral("40"), QStringLiteral("0"), QStringLiteral("3.2011")},
                          {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("3.2011")},
                          {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("5.2011")},
                          {QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("12.2010")},
                          {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("12.2010")}}));
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    // The window holds December 2010, the month the device gave: its zero
    // is kept at the end of November.
    EXPECT_EQ(Readings(read.File), QStringList({QStringLiteral("1 2011-03-31 40"), QStringLiteral("1 2011-02-28 0"),
                                                QStringLiteral("1 2011-05-31 0"), QStringLiteral("1 2010-12-31 12"),
                                                QStringLiteral("1 2010-11-30 0")}));
}

// A serial that matches no meter and a serial that matches several are treated differently: the
// first is noted and reading goes on, the second ends the reading at once, still with Ok set.
TEST(DeviceFile, BlocksOfUnknownSerialsArePassedOverAndAnAmbiguousOneStops)
{
    QStringList unknown = DeviceBlock(QStringLiteral("99999999"), QStringLiteral("10000000000"),
                                      {{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1.2011")}});
    // Index 3 is the rating. In the block of a known meter its absence would refuse the whole
    // file.
    unknown.removeAt(3); // the rest of an unknown block is not read
    // The order of the blocks matters. The last one has a rating of 0, which is refused when read,
    // so a result that is Ok proves that nothing after TWIN0001 was looked at.
    const TReaderResult read =
        Read(unknown +
             DeviceBlock(QStringLiteral("11111111"), QStringLiteral("10000000000"),
                         {{QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1.2011")}}) +
             DeviceBlock(QStringLiteral("88888888"), QStringLiteral("1"), {}) +
             DeviceBlock(QStringLiteral("TWIN0001"), QStringLiteral("1"), {}) +
             DeviceBlock(QStringLiteral("22222222"), QStringLiteral("0"), {}));
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    EXPECT_EQ(Readings(read.File), QStringList({QStringLiteral("1 2011-01-31 2")}));
    // 99999999 stands first in the file but second here: the list does not follow the order of the
    // blocks.
    EXPECT_EQ(read.File.Unmatched, QStringList({QStringLiteral("88888888"), QStringLiteral("99999999")}));
    // Asserted, not merely expected, because the next line dereferences Ambiguous.
    ASSERT_TRUE(read.File.Ambiguous);
    EXPECT_EQ(read.File.Ambiguous->Serial, QStringLiteral("TWIN0001"));
}

// A block is read up to its group 100, which makes 101 groups counted from 0; a group after that
// is left alone without an error.
TEST(DeviceFile, AHundredAndOneGroupsAreReadAndNoMore)
{
    std::vector<TDeviceGroup> groups;
    // The loop makes 102 groups, 0 to 101. All but group 100 get a month of 2009, outside the
    // window, so they are read through yet give nothing.
    for (int n = 0; n <= 101; ++n)
        groups.push_back(
            {QString::number(n), QStringLiteral("0"), n == 100 ? QStringLiteral("5.2011") : QStringLiteral("1.2009")});
    // The group one past the limit gets a month inside the window. Were it read, a second reading
    // of 101 for June would appear in the result.
    groups[101].Month = QStringLiteral("6.2011");
    const TReaderResult read = Read(DeviceBlock(QStringLiteral("11111111"), QStringLiteral("10000000000"), groups));
    ASSERT_TRUE(read.Ok) << read.Reason.toStdString();
    EXPECT_EQ(Readings(read.File), QStringList({QStringLiteral("1 2011-05-31 100")}));
}

// Each file that is not of the format is refused whole with the reason
// naming its line.
TEST(DeviceFile, RefusesFilesThatAreNotOfTheFormat)
{
    // Every case below starts from this block, and nearly all spoil it in a single place, so the
    // reason can come only from that change. The rating gives the scale 1, so the counter is the
    // reading.
    const QStringList good = DeviceBlock(QStringLiteral("11111111"), QStringLiteral("10000000000"),
                                         {{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1.2011")},
                                          {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("2.2011")}});
    // The index counts from 0 and the reason counts from 1: a change by with(1, ...) is reported
    // as "Riadok 2".
    const auto with = [&good](int line, const QString &text) {
        QStringList lines = good;
        lines[line] = text;
        return lines;
    };
    const auto without = [&good](int line) {
        QStringList lines = good;
        lines.removeAt(line);
        return lines;
    };
    // A whole block to put after good, to show that an earlier valid block does not save the file
    // from a later bad one.
    const auto otherBlock = [](const QString &serial, const QString &rating) {
        return DeviceBlock(serial, rating, {{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1.2011")}});
    };
    // good: 0 [200wx], 1 serial, 2 Error0, 3 Rating, 4 group 0, 5 counter,
    // 9 Error0, 23 month, 24 after, 25 group 1 ...
    const struct {
        const char *What;
        QStringList Lines;
        QString Reason;
    } cases[] = {
        {"no block",
         {QStringLiteral("a;b;c;11111111;e;Aktuelle Daten/SerialNumber")},
         QStringLiteral("Súbor neobsahuje žiadny blok [200wx].")},
        {"an empty file", {}, QStringLiteral("Súbor neobsahuje žiadny blok [200wx].")},
        {"a serial of 7 characters",
         with(1, DeviceLine(QStringLiteral("Aktuelle Daten/SerialNumber"), QStringLiteral("1111111"))),
         QStringLiteral("Riadok 2: Výrobné číslo \"1111111\" nemá 8 znakov.")},
        {"a later block's serial of 9 characters", good + otherBlock(QStringLiteral("999999999"), QStringLiteral("1")),
         QStringLiteral("Riadok %1: Výrobné číslo \"999999999\" nemá 8 znakov.").arg(good.size() + 2)},
        {"no serial", without(1),
         QStringLiteral("Riadok 2: Očakáva sa riadok s kľúčom \"Aktuelle Daten/SerialNumber\".")},
        {"an empty Error0", with(2, DeviceLine(QStringLiteral("Aktuelle Daten/Error0"), QString())),
         QStringLiteral("Riadok 3: Chýba hodnota Aktuelle Daten/Error0.")},
        {"a rating of 0", with(3, DeviceLine(QStringLiteral("Aktuelle Daten/Rating"), QStringLiteral("0,000"))),
         QStringLiteral("Riadok 4: Hodnota Aktuelle Daten/Rating musí byť nenulové číslo.")},
        {"an empty rating", with(3, DeviceLine(QStringLiteral("Aktuelle Daten/Rating"), QString())),
         QStringLiteral("Riadok 4: Hodnota Aktuelle Daten/Rating musí byť nenulové číslo.")},
        {"a rating that is no number",
         with(3, DeviceLine(QStringLiteral("Aktuelle Daten/Rating"), QStringLiteral("1e5"))),
         QStringLiteral("Riadok 4: Hodnota Aktuelle Daten/Rating musí byť nenulové číslo.")},
        {"no group 0", without(4), QStringLiteral("Riadok 5: Očakáva sa riadok s kľúčom \"Monatswerte/0\".")},
        {"group 0 on the last line", good.mid(0, 5),
         QStringLiteral("Riadok 6: Očakáva sa riadok s kľúčom \"Monatswerte/0/TotalizerHKV99\".")},
        {"a line before the counter", with(5, DeviceLine(QStringLiteral("Monatswerte/0/Other"), QStringLiteral("1"))),
         QStringLiteral("Riadok 6: Očakáva sa riadok s kľúčom \"Monatswerte/0/TotalizerHKV99\".")},
        {"Error0 a line early", without(8),
         QStringLiteral("Riadok 10: Očakáva sa riadok s kľúčom \"Monatswerte/0/Error0\".")},
        {"no month", without(23), QStringLiteral("Riadok 24: Očakáva sa riadok s kľúčom \"Monatswerte/0/Month\".")},
        {"the month of group 1 cut off", good.mid(0, 40),
         QStringLiteral("Riadok 45: Očakáva sa riadok s kľúčom \"Monatswerte/1/Month\".")},
        {"a counter of 19 digits",
         with(5, DeviceLine(QStringLiteral("Monatswerte/0/TotalizerHKV99"), QStringLiteral("1234567890123456789"))),
         QStringLiteral("Riadok 6: Hodnota počítadla má priveľa číslic.")},
        {"a reading of 7 digits",
         with(5, DeviceLine(QStringLiteral("Monatswerte/0/TotalizerHKV99"), QStringLiteral("1000000"))),
         QStringLiteral("Riadok 6: Stav merača má viac ako 6 číslic.")},
        {"a key line of the next block missing", good + without(1).mid(0, 4),
         QStringLiteral("Riadok %1: Očakáva sa riadok s kľúčom \"Aktuelle Daten/SerialNumber\".").arg(good.size() + 2)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        ExpectRefusedWith(ReadDeviceBytes, c.Lines, c.Reason);
    }
}

// The export saved in UTF-8, with or without its byte-order mark, reads as
// saved in Windows-1250: a serial is its characters, not its bytes.
TEST(DeviceFile, AFileInUtf8ReadsAsInWindows1250)
{
    // The serial with Ž has 8 characters but takes 9 bytes in UTF-8. A check of the length in
    // bytes would refuse the file in that encoding and accept it in the other.
    const QStringList lines = QStringList{QStringLiteral("Odpočet – Žilina")} +
                              DeviceBlock(QStringLiteral("11111111"), QStringLiteral("100000000"),
                                          {{QStringLiteral("123456"), QStringLiteral("0"), QStringLiteral("1.2011")}}) +
                              DeviceBlock(QStringLiteral("Ž1111111"), QStringLiteral("1"), {});
    const struct {
        const char *What;
        QByteArray Bytes;
    } files[] = {
        {"Windows-1250", CsvFileOf(lines)},
        {"UTF-8", Utf8FileOf(lines)},
        {"UTF-8 with its mark", KUtf8ByteOrderMark + Utf8FileOf(lines)},
    };
    for (const auto &f : files) {
        SCOPED_TRACE(f.What);
        TImportedReadings file;
        QString reason;
        // ReadDeviceBytes is called directly, since the bytes themselves are under test here. The
        // year 2011 sets the window of months.
        ASSERT_TRUE(ReadDeviceBytes(f.Bytes, TSerialMatcher(ReaderMeters()), 2011, file, reason))
            << reason.toStdString();
        EXPECT_EQ(Readings(file), QStringList{QStringLiteral("1 2011-01-31 1234")});
        // No meter has this serial, so it comes back as it was read, and a wrongly decoded Ž would
        // show here.
        EXPECT_EQ(file.Unmatched, QStringList{QStringLiteral("Ž1111111")});
    }
}

// The export is read in one encoding, as every imported text file: a file
// in UTF-16 or of both encodings is refused naming its line.
TEST(DeviceFile, AFileNotInOneEncodingIsRefused)
{
    const QStringList block = DeviceBlock(QStringLiteral("11111111"), QStringLiteral("100000000"),
                                          {{QStringLiteral("123456"), QStringLiteral("0"), QStringLiteral("1.2011")}});
    // The accented title line is what makes the encodings differ; the block itself is plain ASCII.
    const QString text = (QStringList{QStringLiteral("Odpočet Žilina")} + block).join(QStringLiteral("\r\n"));
    // The length is given in bytes, two for each UTF-16 unit. Without it the array would end at
    // the first zero byte, which is the upper half of the first ASCII letter.
    const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    // The closing advice shared by the two reasons about mixed encodings; the reason for an
    // unassigned byte ends without it.
    const QString oneEncoding = QStringLiteral(" Uložte celý súbor v jednom kódovaní (UTF-8 alebo Windows-1250).");
    const struct {
        const char *What;
        QByteArray Bytes;
        QString Reason;
    } cases[] = {
        {"UTF-16 with its mark", QByteArray("\xFF\xFE") + utf16,
         QStringLiteral("Súbor je uložený v kódovaní UTF-16 (Unicode). Uložte ho ako text CSV v kódovaní UTF-8 alebo "
                        "Windows-1250.")},
        {"UTF-16 without it", utf16,
         QStringLiteral("Súbor je uložený v kódovaní UTF-16 (Unicode). Uložte ho ako text CSV v kódovaní UTF-8 alebo "
                        "Windows-1250.")},
        {"a line of both encodings",
         CsvFileOf({QStringLiteral("Odpočet Žilina")}) + QStringLiteral("Ďumbier").toUtf8() +
             EncodeWin1250(QStringLiteral(" – Štós\r\n")) + CsvFileOf(block),
         QStringLiteral("Riadok 2: Riadok mieša text v kódovaní UTF-8 a Windows-1250.") + oneEncoding},
        {"a line in UTF-8",
         CsvFileOf({QStringLiteral("Odpočet Žilina")}) + Utf8FileOf({QStringLiteral("Ďumbier")}) + CsvFileOf(block),
         QStringLiteral("Riadok 2: Riadok je v kódovaní UTF-8, zvyšok súboru v kódovaní Windows-1250.") + oneEncoding},
        {"a byte that Windows-1250 does not assign", CsvFileOf(block) + QByteArray("\x98\r\n"),
         QStringLiteral("Riadok %1: Riadok obsahuje znak, ktorý nie je v kódovaní Windows-1250.")
             .arg(block.size() + 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TImportedReadings file;
        QString reason;
        EXPECT_FALSE(ReadDeviceBytes(c.Bytes, TSerialMatcher(ReaderMeters()), 2011, file, reason));
        EXPECT_EQ(reason, c.Reason);
        // The reading in the block is good, yet none may be handed over from a refused file.
        EXPECT_TRUE(file.Readings.empty());
    }
}

TEST(DeviceFile, AFileThatCannotBeReadIsRefused)
{
    TImportedReadings file;
    QString reason;
    // The path version reports a failure to open in the same way as bad contents, by false and a
    // reason, but with no line to name.
    EXPECT_FALSE(
        ReadDeviceFile(QStringLiteral("/nonexistent/device.txt"), TSerialMatcher(ReaderMeters()), 2011, file, reason));
    EXPECT_EQ(reason, QStringLiteral("Súbor sa nepodarilo prečítať."));
}

// Every word in every encoding reads as written, alone in the file or
// beside other accented text: a serial of its first eight letters.
TEST(DeviceFile, EveryWordReadsAsWrittenInEachEncoding)
{
    for (const TWordCase &c : WordCases()) {
        SCOPED_TRACE(c.Trace());
        // The reader insists on 8 characters: a shorter word is filled with zeros, so a word of
        // five letters gets "000" after it, and a longer one is cut, which the last argument asks
        // for. Spaces go first, so that they do not count.
        const QString serial = QString(c.Word).remove(QLatin1Char(' ')).leftJustified(8, QLatin1Char('0'), true);
        TImportedReadings file;
        QString reason;
        // The answer about the encoding is passed on by address, so the reader works with the very
        // object that c.Read holds; file and reason are filled through the captures.
        ASSERT_TRUE(c.Read([&](TTextEncodingChoice &answer) {
            return ReadDeviceBytes(
                c.File(QStringList{c.Other(QStringLiteral("Odpočet – Žilina"), QStringLiteral("Odpocet"))} +
                       DeviceBlock(QStringLiteral("11111111"), QStringLiteral("100000000"),
                                   {{QStringLiteral("123456"), QStringLiteral("0"), QStringLiteral("1.2011")}}) +
                       DeviceBlock(serial, QStringLiteral("1"), {})),
                TSerialMatcher(ReaderMeters()), 2011, file, reason, &answer);
        })) << reason.toStdString();
        // The serial is made to match no meter, so it returns through Unmatched, where one wrongly
        // decoded letter makes the comparison fail.
        EXPECT_EQ(file.Unmatched, QStringList{serial});
    }
}
