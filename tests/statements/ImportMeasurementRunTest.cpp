// The run of the reading imports on a database, without widgets: the
// readings written as control readings with their counts, a stored
// reading passed over, replaced or kept by the answer, and the runs that
// end with a message, after which the caller's rollback leaves nothing.
#include "ReadingsImportFixture.h"
#include "db/Transaction.h"
#include "statements/readings/ReadingsCsvFile.h"

namespace {

// Takes CSV lines through parsing and writing to the stored rows and checks what each step leaves.
// Read parses the lines against the meters of the heat type, Run writes the result in a
// transaction of its own and returns the text that ended it, and the tests compare the stored
// rows, the counts and the Slovak messages. The answer to a replace question must be set before
// Run, while the counts and the collected questions are read after it and belong to the latest
// run.
class ImportMeasurementRun : public TReadingsImportTest {
protected:
    // Handed to one run after another without a reset here; the expected numbers hold only because
    // the import starts the counts afresh, as when 4 readings are followed by a file with 1.
    TReadingsImportCounts Counts;
    std::vector<QString> Questions;
    TReplaceAnswer ReplaceAnswer = TReplaceAnswer::Replace;

    // The meter list is loaded from the database at each call, so a test must insert its meters
    // before it reads a file naming them.
    TImportedReadings Read(const QStringList &lines) const
    {
        const TReadingsImportLists lists = LoadReadingsImportLists(Heat.MeasureTypeId);
        TImportedReadings file;
        QString reason;
        // EXPECT rather than ASSERT, because a fatal assertion cannot stand in a function that
        // returns a value; after a failed parse the test goes on with whatever was read.
        EXPECT_TRUE(ReadReadingsCsv(CsvFileOf(lines), TSerialMatcher(lists.Meters), 2011, file, reason))
            << reason.toStdString();
        return file;
    }
    // The run in a unit of work committed when it went through; the
    // message that ended it.
    std::optional<QString> Run(const TImportedReadings &file)
    {
        Questions.clear();
        TTransaction tx;
        tx.StartTransaction();
        const std::optional<QString> ended = WriteImportedReadings(
            tx, file, LoadReadingsImportLists(Heat.MeasureTypeId),
            [this](const QString &question) {
                // The question is kept before it is answered, so a run ended by Cancel still
                // leaves its text to compare.
                Questions.push_back(question);
                return ReplaceAnswer;
            },
            Counts);
        // A returned text means the run broke off, possibly with rows already written, and those
        // must go; an empty optional is the success whose rows later checks expect to find.
        if (ended)
            tx.Rollback();
        else
            tx.Commit();
        return ended;
    }
};

} // namespace

TEST_F(ImportMeasurementRun, WritesTheReadingsAsControlReadingsAndAsksWithTheCounts)
{
    // Three lines belong to two known meters and two carry unknown serials, which gives 2 meters
    // and 3 readings. The decimal comma of 150,5 is read as 150.5.
    const TImportedReadings file =
        Read({QStringLiteral("11111111;31.01.2011;100"), QStringLiteral("11111111;28.02.2011;150,5"),
              QStringLiteral("22222222;31.01.2011;7"), QStringLiteral("X1;31.01.2011;7"),
              QStringLiteral("44444444;31.01.2011;7")});
    EXPECT_FALSE(Run(file));
    EXPECT_EQ(Stored(), QStringList({Row(FlatMeter, 2011, 1, 31, 100), Row(FlatMeter, 2011, 2, 28, 150.5),
                                     Row(GarageMeter, 2011, 1, 31, 7)}));
    EXPECT_EQ(Counts.Meters, 2);
    EXPECT_EQ(Counts.Readings, 3);
    // Unknown serials alone bring no message here, since three readings were written; they are
    // named in the question instead.
    EXPECT_EQ(NothingImportedMessage(file, Counts), QString());
    // The period runs from the first to the last month, and the unknown serials come sorted:
    // 44444444 stands before X1 though the file has them the other way round.
    EXPECT_EQ(ReadingsImportQuestion(file, Counts), QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:    \r\n\n"
                                                                   "    Stavy pre:     2 merače\r\n"
                                                                   "    Za obdobie:   01 - 02 / 2011\r\n"
                                                                   "    Spolu:            3 stavy\r\n\n"
                                                                   "    (V súbore sa našli 2 neznáme merače:    \r\n"
                                                                   "     44444444, X1)"));
}

TEST_F(ImportMeasurementRun, MetersCountOncePerChangeAndOneMonthIsShownAlone)
{
    // The lines alternate between two meters, so every line is a change of meter and the count
    // reaches 4. In the test above the lines of 11111111 stand together and the two meters count
    // as 2.
    const TImportedReadings file =
        Read({QStringLiteral("11111111;31.01.2011;1"), QStringLiteral("22222222;31.01.2011;2"),
              QStringLiteral("11111111;31.12.2010;3"), QStringLiteral("22222222;31.12.2010;1")});
    EXPECT_FALSE(Run(file));
    EXPECT_EQ(Counts.Meters, 4);
    EXPECT_EQ(Counts.Readings, 4);
    // December 2010 to January 2011 prints as 12 - 01 / 2011: the year is shown once, that of the
    // last month.
    EXPECT_EQ(ReadingsImportQuestion(file, Counts), QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:    \r\n\n"
                                                                   "    Stavy pre:     4 merače\r\n"
                                                                   "    Za obdobie:   12 - 01 / 2011\r\n"
                                                                   "    Spolu:            4 stavy"));
    const TImportedReadings one = Read({QStringLiteral("11111111;30.04.2011;1")});
    EXPECT_FALSE(Run(one));
    EXPECT_EQ(ReadingsImportQuestion(one, Counts), QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:    \r\n\n"
                                                                  "    Stavy pre:     1 merač\r\n"
                                                                  "    Za obdobie:   04 / 2011\r\n"
                                                                  "    Spolu:            1 stav"));
}

// A stored reading of the same value is passed over without a question;
// one of another value is replaced, kept or ends the run by the answer.
TEST_F(ImportMeasurementRun, AStoredReadingIsPassedOverReplacedOrKeptByTheAnswer)
{
    // The mass reading goes in first, because the meter's reading below takes its id from this
    // same record.
    TMassReadingRec massReading{NullId, Heat.MeasureTypeId, EncodeDate(2011, 1, 31)};
    InsertMassReading(TCommitted(), massReading);
    // Value, type and mass reading link all differ from what an import writes, so the checks after
    // Replace can tell that each of them was changed.
    TMeasurementRec inMassReading = AReading(FlatMeter.MeasureId, EncodeDate(2011, 1, 31), 90, rtMassReading, true);
    inMassReading.MassReadingId = massReading.MassReadingId;
    UpdateMeasurement(TCommitted(), inMassReading);
    // Equal to the file's 7 but of another reading type: the value alone decides, so no question
    // comes for this meter.
    AReading(GarageMeter.MeasureId, EncodeDate(2011, 1, 31), 7, rtOwnerChange);
    const TImportedReadings file =
        Read({QStringLiteral("11111111;31.01.2011;100"), QStringLiteral("22222222;31.01.2011;7")});
    const QStringList before = Stored();
    const QString question = QStringLiteral("Pre toto obdobie je už zaevidovaný iný stav merača.    \r\n\n"
                                            "         Priestor:                    P - Byt 007    \r\n"
                                            "         Merač:                       11111111\r\n"
                                            "         Ku koncu:                  01/2011\r\n"
                                            "         Importovaný stav:    100,000\r\n\n"
                                            "         Zaevidovaný stav:    90,000\r\n\n"
                                            "Chcete nahradiť tento stav importovaným?");

    // Cancel and Skip are tried before Replace because they leave the 90 in place; once 100 is
    // stored, the values agree and nothing would be asked.
    ReplaceAnswer = TReplaceAnswer::Cancel;
    EXPECT_EQ(Run(file), QStringLiteral("Import bol zrušený."));
    EXPECT_EQ(Questions, std::vector<QString>{question});
    EXPECT_EQ(Stored(), before);

    ReplaceAnswer = TReplaceAnswer::Skip;
    EXPECT_FALSE(Run(file));
    // Run clears the list first, so this one question is from the Skip run and not left from the
    // Cancel run.
    EXPECT_EQ(Questions.size(), 1u);
    // Neither the equal 7 nor the kept 90 counts as imported. Both lines found their meter, so the
    // message speaks of readings already imported and not of a file without meters of this house.
    EXPECT_EQ(Counts.Readings, 0);
    EXPECT_EQ(NothingImportedMessage(file, Counts),
              QStringLiteral("Všetky stavy z tohto súboru už boli naimportované.   "));
    EXPECT_EQ(Stored(), before);

    ReplaceAnswer = TReplaceAnswer::Replace;
    EXPECT_FALSE(Run(file));
    EXPECT_EQ(Counts.Readings, 1);
    std::vector<TMeasurementRec> stored;
    GetMeasurementsOfMeasure(FlatMeter.MeasureId, &stored);
    // One row shows that the replacement did not add a second reading for the day; the assertion
    // is fatal because stored[0] is read next.
    ASSERT_EQ(stored.size(), 1u);
    // The same row, now the imported control reading of no mass reading.
    EXPECT_EQ(stored[0].MeasurementId, inMassReading.MeasurementId);
    EXPECT_EQ(stored[0].Reading, 100);
    EXPECT_EQ(stored[0].ReadingType, rtControl);
    EXPECT_FALSE(stored[0].IsEstimated);
    EXPECT_EQ(stored[0].MassReadingId, NullId);
}

// The runs that end with a message: nothing of them stays.
TEST_F(ImportMeasurementRun, EndsWithAMessageAndLeavesNothing)
{
    const QStringList before = Stored();
    // Each case begins with a good line for 11111111, so there is a reading that could be left
    // behind when a later line ends the run. In the first case 30.06.2011 is still within the
    // meter's time and only 31.07.2011 is refused.
    const struct {
        const char *What;
        QStringList Lines;
        QString Message;
    } cases[] = {
        {"a reading after the meter was removed",
         {QStringLiteral("11111111;31.01.2011;1"), QStringLiteral("33333333;30.06.2011;5"),
          QStringLiteral("33333333;31.07.2011;6")},
         QStringLiteral("Našiel sa stav merača mimo doby jeho platnosti:    \r\n\n"
                        "          Priestor:            S - Garáž 1    \r\n"
                        "          Merač:              33333333\r\n"
                        "          Evidovaný:       01 / 2011 - 06 / 2011\r\n\n"
                        "          Stav za:            07 / 2011\r\n\n"
                        "Opravte obdobie, v ktorom je merač evidovaný.")},
        {"a serial of two meters",
         {QStringLiteral("11111111;31.01.2011;1"), QStringLiteral("TWIN0001;31.01.2011;1")},
         QStringLiteral("Hľadané výrobné číslo je vo viacerých meračoch:    \r\n\n"
                        "          Výrob.číslo:      TWIN0001\r\n\n"
                        "          Priestor:           P - Byt 007    \r\n"
                        "          Merač:              TWIN0001-1\r\n\n"
                        "          Priestor:           S - Garáž 1    \r\n"
                        "          Merač:              TWIN0001-2\r\n\n"
                        "Opravte výrobné čísla a import opakujte.")},
        {"a meter and month twice",
         {QStringLiteral("11111111;31.01.2011;1"), QStringLiteral("22222222;31.01.2011;1"),
          QStringLiteral("11111111;31.01.2011;1")},
         QStringLiteral("Stav merača je v súbore dvakrát za to isté obdobie:    \r\n\n"
                        "          Výrob.číslo:      11111111\r\n"
                        "          Stav za:            01 / 2011\r\n"
                        "          Riadky:             1, 3\r\n\n"
                        "Opravte súbor a import opakujte.")},
    };
    // Both meters must exist before Read loads the list. TWIN0001 fits TWIN0001-1 and TWIN0001-2
    // alike, so no single meter can be chosen.
    AMeter(House->Flat.RoomId, Heat.MeasureTypeId, QStringLiteral("TWIN0001-1"));
    AMeter(House->Garage.RoomId, Heat.MeasureTypeId, QStringLiteral("TWIN0001-2"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Run(Read(c.Lines)), c.Message);
        EXPECT_TRUE(Questions.empty());
        EXPECT_EQ(Stored(), before);
    }
}

TEST_F(ImportMeasurementRun, TheNoteNamesTheFirstThreeUnmatchedSerials)
{
    // Nothing is run here: the texts come from a file filled by hand and from untouched counts.
    TImportedReadings file;
    EXPECT_EQ(NothingImportedMessage(file, Counts),
              QStringLiteral("V zadanom súbore nie je žiadny merač z tohto domu.   "));
    file.AddUnmatched(QStringLiteral("B"));
    EXPECT_EQ(UnmatchedSerialsNote(file.Unmatched),
              QStringLiteral("\r\n\n    (V súbore sa našiel 1 neznámy merač:    \r\n     B)"));
    // With the B from above these make five different serials, as the second A is not counted
    // again. They are listed sorted, A, B, C, and the dots stand for D and E.
    for (const char *serial : {"E", "A", "D", "C", "A"})
        file.AddUnmatched(QString::fromLatin1(serial));
    EXPECT_EQ(NothingImportedMessage(file, Counts),
              QStringLiteral("V zadanom súbore nie je žiadny merač z tohto domu.   \r\n\n"
                             "    (V súbore sa našlo 5 neznámych meračov:    \r\n     A, B, C,...)"));
}
