// A mass reading written, rewritten and deleted with its readings, the
// refusals before and during the write, and the reading typed for a line.

#include "MassReadingFixture.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "tests/support/OpenedYearScope.h"

namespace {

// The end of June 2011, the month of most mass readings here (a function:
// dates are not made before the program starts).
TDateTime June()
{
    return EncodeDate(2011, 6, 30);
}

class MassReadingRules : public TMassReadingTest {
protected:
    // The mass reading of the month with the lines as built, typed values
    // given by meter; written in its own unit of work.
    TMassReadingRec Write(TDateTime date, std::map<int32_t, double> typed, int32_t id = NullId)
    {
        TMeterLines lines = LoadMeterLines(HotWater, id, date, Lists());
        for (TMeasurementRec &line : lines.Lines)
            if (typed.count(line.MeasureId))
                line.Reading = typed[line.MeasureId];
        EXPECT_FALSE(CheckMissingInput(lines.HasMissingInput));
        EXPECT_FALSE(CheckMeterLines(lines.Lines));
        TMassReadingRec massReading{id, HotWater.MeasureTypeId, date};
        TTransaction tx;
        InTransaction(&tx, [&] { WriteMassReading(tx, massReading, lines.Lines); });
        return massReading;
    }
};

TEST_F(MassReadingRules, WritesOneReadingPerLineAndRewritesThemWhenStoredAgain)
{
    const TMassReadingRec june =
        Write(EncodeDate(2011, 6, 15), {{FlatMeter.MeasureId, 15.5}, {GarageMeter.MeasureId, 21}});
    ASSERT_GE(june.MassReadingId, 0);
    ASSERT_EQ(StoredMassReadings().size(), 1u);
    EXPECT_EQ(StoredMassReadings()[0].ReadingDate, June());
    const auto flat = StoredAt(FlatMeter.MeasureId, June());
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->Reading, 15.5);
    EXPECT_EQ(flat->ReadingType, rtMassReading);
    EXPECT_EQ(flat->MassReadingId, june.MassReadingId);

    // Stored again with another value: the readings are replaced, not added.
    Write(June(), {{FlatMeter.MeasureId, 16}, {GarageMeter.MeasureId, 21}}, june.MassReadingId);
    EXPECT_EQ(StoredAt(FlatMeter.MeasureId, June())->Reading, 16);
    EXPECT_EQ(StoredReadings().size(), 4u); // two initial, two of the mass reading
}

TEST_F(MassReadingRules, AStoredReadingOfAnotherKindIsShownAndNotWrittenAgain)
{
    TMeasureRec removed = GarageMeter;
    removed.ToDate = EncodeDate(2011, 4, 30);
    {
        TTransaction tx;
        InTransaction(&tx, [&] { UpdateMeasure(&tx, removed); });
    }
    AReading(GarageMeter.MeasureId, EncodeDate(2011, 4, 30), 25, rtFinal);
    const TMeterLines lines = LoadMeterLines(HotWater, NullId, June(), Lists());
    ASSERT_EQ(lines.Lines.size(), 2u);
    // The garage lies in the basement: its line comes first.
    EXPECT_EQ(lines.Lines[0].MeasureId, GarageMeter.MeasureId);
    EXPECT_EQ(lines.Lines[0].ReadingType, rtFinal);
    EXPECT_EQ(lines.Lines[0].Reading, 25);
    EXPECT_FALSE(WritesLine(lines.Lines[0]));
    Write(June(), {{FlatMeter.MeasureId, 12}});
    const auto final = StoredAt(GarageMeter.MeasureId, EncodeDate(2011, 4, 30));
    ASSERT_TRUE(final);
    EXPECT_EQ(final->ReadingType, rtFinal);
    EXPECT_EQ(final->MassReadingId, NullId);
}

TEST_F(MassReadingRules, LinesWithoutAReadingOrWithMissingInputAreRefusedBeforeWriting)
{
    const TMeterLines lines = LoadMeterLines(HotWater, NullId, June(), Lists());
    EXPECT_EQ(CheckMeterLines(lines.Lines), QStringLiteral("Zadajte stav pre všetky merače.   "));
    EXPECT_FALSE(CheckMissingInput(false));
    EXPECT_EQ(CheckMissingInput(true), QStringLiteral("Najprv opravte chýbajúce vstupné údaje:  \"? ? ?\"   "));
}

// The month is taken by another mass reading of the type, whatever its day;
// not by the mass reading itself, another type's or another month's.
TEST_F(MassReadingRules, AMonthThatHoldsAnotherMassReadingOfTheTypeIsRefusedOnTheDate)
{
    const int32_t otherType = HotWater.MeasureTypeId + 1;
    const std::vector<TMassReadingRec> stored = {{7, HotWater.MeasureTypeId, June()},
                                                 {8, otherType, EncodeDate(2011, 7, 31)}};
    const struct {
        const char *Name;
        TMassReadingRec MassReading;
        bool Refused;
    } cases[] = {
        {"a new one in June", {NullId, HotWater.MeasureTypeId, June()}, true},
        {"a stored one moved onto June", {9, HotWater.MeasureTypeId, EncodeDate(2011, 6, 1)}, true},
        {"June's own", {7, HotWater.MeasureTypeId, June()}, false},
        {"a new one in July, which holds another type's",
         {NullId, HotWater.MeasureTypeId, EncodeDate(2011, 7, 31)},
         false},
        {"June of another year", {NullId, HotWater.MeasureTypeId, EncodeDate(2012, 6, 30)}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const TCheckResult refusal = CheckMassReadingMonth(c.MassReading, stored);
        ASSERT_EQ(refusal.has_value(), c.Refused);
        if (refusal) {
            EXPECT_TRUE(refusal->Field == TFieldRef(&TMassReadingRec::ReadingDate));
            EXPECT_EQ(refusal->Reason, QStringLiteral("Odpočet meračov k tomuto dňu už existuje."));
        }
    }
}

TEST_F(MassReadingRules, ASecondMassReadingOfTheTypeInTheMonthIsRefusedOnItsDate)
{
    Write(June(), {{FlatMeter.MeasureId, 11}, {GarageMeter.MeasureId, 21}});
    TMassReadingRec second{NullId, HotWater.MeasureTypeId, EncodeDate(2011, 6, 1)};
    try {
        TTransaction tx;
        InTransaction(&tx, [&] { WriteMassReading(tx, second, {}); });
        FAIL() << "the second mass reading was stored";
    } catch (const TDbError &error) {
        const TCheckResult refusal = MassReadingRefusalOfError(error);
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->Field == TFieldRef(&TMassReadingRec::ReadingDate));
        EXPECT_EQ(refusal->Reason, QStringLiteral("Odpočet meračov k tomuto dňu už existuje."));
    }
    EXPECT_EQ(StoredMassReadings().size(), 1u);
}

TEST_F(MassReadingRules, ALineWhoseDayHoldsAnotherReadingIsRefusedNamingTheMeter)
{
    TMeterLines lines = LoadMeterLines(HotWater, NullId, June(), Lists());
    for (TMeasurementRec &line : lines.Lines)
        line.Reading = 30;
    // A control reading entered for the month after the lines were built.
    AReading(GarageMeter.MeasureId, June(), 29, rtControl);
    TMassReadingRec massReading{NullId, HotWater.MeasureTypeId, June()};
    int failedLine = -1;
    try {
        TTransaction tx;
        InTransaction(&tx, [&] { WriteMassReading(tx, massReading, lines.Lines, &failedLine); });
        FAIL() << "the line was written over the control reading";
    } catch (const TDbError &error) {
        ASSERT_GE(failedLine, 0);
        EXPECT_EQ(lines.Lines[failedLine].MeasureId, GarageMeter.MeasureId);
        EXPECT_EQ(LineConflictMessage(error, QStringLiteral("G-1"), June()),
                  QStringLiteral("Merač G-1 už má ku koncu 06 / 2011 uložený iný stav.   "));
    }
    // Nothing of the unit of work stays.
    EXPECT_TRUE(StoredMassReadings().empty());
    EXPECT_FALSE(StoredAt(FlatMeter.MeasureId, June()));
    EXPECT_EQ(StoredAt(GarageMeter.MeasureId, June())->ReadingType, rtControl);
}

TEST_F(MassReadingRules, DeletingAMassReadingDeletesItsReadingsButNotTheOneOfLastYearsEnd)
{
    const TMassReadingRec june = Write(June(), {{FlatMeter.MeasureId, 11}, {GarageMeter.MeasureId, 21}});
    EXPECT_FALSE(CheckMassReadingDelete(june));
    {
        TTransaction tx;
        InTransaction(&tx, [&] { DeleteMassReadingWithReadings(tx, june); });
    }
    EXPECT_TRUE(StoredMassReadings().empty());
    EXPECT_FALSE(StoredAt(FlatMeter.MeasureId, June()));
    EXPECT_EQ(StoredReadings().size(), 2u);

    const TMassReadingRec yearEnd{5, HotWater.MeasureTypeId, EncodeDate(2010, 12, 31)};
    EXPECT_EQ(CheckMassReadingDelete(yearEnd),
              QStringLiteral("Tento odpočet meračov bude potrebný pri Rozúčtovaní nákladov.   "));
}

TEST_F(MassReadingRules, ThePreviousMassReadingStartsTheNextOnesLines)
{
    const TMassReadingRec march =
        Write(EncodeDate(2011, 3, 31), {{FlatMeter.MeasureId, 12}, {GarageMeter.MeasureId, 22}});
    const TMeterLines june = LoadMeterLines(HotWater, NullId, June(), Lists());
    ASSERT_EQ(june.Lines.size(), 2u);
    EXPECT_EQ(june.Lines[1].MeasureId, FlatMeter.MeasureId);
    EXPECT_EQ(june.Lines[1].PrevReadingDate, EncodeDate(2011, 3, 31));
    EXPECT_EQ(june.Lines[1].PrevReading, 12);
    EXPECT_EQ(june.Lines[1].PrevReadingType, rtMassReading);
    // The March mass reading itself looks back to the end of last year.
    const TMeterLines again = LoadMeterLines(HotWater, march.MassReadingId, EncodeDate(2011, 3, 31), Lists());
    EXPECT_EQ(again.Lines[1].PrevReadingDate, EncodeDate(2010, 12, 31));
    EXPECT_EQ(again.Lines[1].Reading, 12);
}

// The end of the month before today's, within the pickers' reach: in
// January of a database's first year 31 December of the year before, whose
// readings are entered there; in a later year, and counted from a day
// before the year, the year's first month.
TEST(MassReadingDates, ANewMassReadingIsDatedTheEndOfLastMonthWithinThePickersReach)
{
    const struct {
        const char *What;
        int Year;
        bool FirstYear;
        TDateTime Today, Max, Proposed;
    } cases[] = {
        {"July", 2011, false, EncodeDate(2011, 7, 14), EncodeDate(2012, 12, 28), EncodeDate(2011, 6, 30)},
        {"March's end", 2011, true, EncodeDate(2011, 3, 31), EncodeDate(2012, 12, 28), EncodeDate(2011, 2, 28)},
        {"January of a later year", 2011, false, EncodeDate(2011, 1, 5), NullDate, EncodeDate(2011, 1, 1)},
        {"January of the first year", 2011, true, EncodeDate(2011, 1, 5), NullDate, EncodeDate(2010, 12, 31)},
        {"the first year opened before it begins", 2011, true, EncodeDate(2010, 12, 16), EncodeDate(2012, 12, 28),
         EncodeDate(2011, 1, 1)},
        {"past the pickers' reach", 2011, true, EncodeDate(2013, 1, 5), EncodeDate(2012, 12, 28),
         EncodeDate(2011, 12, 31)},
        {"the next year's file in January", 2012, false, EncodeDate(2012, 1, 5), EncodeDate(2013, 12, 28),
         EncodeDate(2012, 1, 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const TOpenedYear year(c.Year);
        EXPECT_EQ(NewMassReadingDate(c.Today, c.Max, c.FirstYear), c.Proposed);
    }
}

TEST(MassReadingTexts, RowsAndKindsOfReadings)
{
    EXPECT_EQ(MassReadingRowText({1, 1, EncodeDate(2008, 12, 31)}), QStringLiteral("Odpočet - 12 / 2008"));
    EXPECT_EQ(MassReadingTypeName(rtFinal), QStringLiteral("Koncový stav"));
    EXPECT_EQ(MassReadingTypeName(7), QString());
}

TEST(MassReadingLine, TheTypedReadingIsNotBelowThePreviousOne)
{
    TMeasurementRec line;
    line.PrevReading = 10.5;
    struct TCase {
        QString Text;
        std::optional<double> Reading;
    } cases[] = {{QStringLiteral("10,5"), 10.5},     {QStringLiteral("10,499"), std::nullopt},
                 {QStringLiteral("12,345"), 12.35},  {QStringLiteral("10,4951"), std::nullopt},
                 {QStringLiteral("10,5049"), 10.5},  {QString(), std::nullopt},
                 {QStringLiteral("x"), std::nullopt}};
    for (const TCase &c : cases)
        EXPECT_EQ(LineReadingOfText(c.Text, line, 2), c.Reading) << c.Text.toStdString();
    EXPECT_EQ(ReadingBelowReason(line, 2), QStringLiteral("Zadajte číslo väčšie alebo rovné ako 10,50"));
    line.PrevReading = 0; // a meter restarted at the new year
    EXPECT_EQ(LineReadingOfText(QStringLiteral("0"), line, 2), 0.0);
}

} // namespace
