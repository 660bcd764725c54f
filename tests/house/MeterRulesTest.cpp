// The rules of meter types, meters and their readings, on a test database
// without widgets.

#include "house/MeterRules.h"
#include "MeterFixture.h"
#include "core/base/AmountFormat.h"
#include "db/DbError.h"
#include "house/MeasureTypeRules.h"
#include "house/MeasurementRules.h"
#include "tests/support/OpenedYearScope.h"

namespace {

// Checks the rules for meter types, meters and readings by calling them directly and comparing
// refusals, dates and stored rows. A test of a check takes a valid record, spoils one field and
// expects the field and the message of the refusal, or none. A test of writing saves within a
// committed transaction and reads the rows back from the database. The set-up stores one room and
// one meter type, whose ids the meters of the tests refer to. The house's year is 2011 and the
// expected dates depend on it.
class MeterRules : public TMeterTest {
protected:
    TRoomRec Room;
    TMeasureTypeRec Water;

    void SetUp() override
    {
        TMeterTest::SetUp();
        Room = ARoom(Entry.EntryId, QStringLiteral("1"), 1);
        Water = AMeterType(QStringLiteral("Merač SV"));
    }

    // A meter as the tab reads it that every check accepts.
    TMeasureRec AValidMeter() const
    {
        // The start in March 2011 and the initial reading of 10 are the bounds the refusal cases
        // work against. There is no end date, so no final reading is needed until a case sets one.
        TMeasureRec meter = NewMeter(Room.RoomId, EncodeDate(2011, 3, 1));
        meter.MeasureTypeId = Water.MeasureTypeId;
        meter.ProductionNr = QStringLiteral("SV-1");
        meter.InitialReading = 10;
        return meter;
    }

    // Holds only what the edge readings are judged by: date, kind and value. Ids are left out
    // because a save may replace rows.
    struct TRow {
        TDateTime Date;
        int32_t Type;
        double Reading;
        bool operator==(const TRow &other) const
        {
            // Values are compared with a small tolerance, since a decimal such as 1.23 has no
            // exact double and arithmetic may shift its last bits.
            return Date == other.Date && Type == other.Type && std::abs(Reading - other.Reading) < 1e-9;
        }
    };
    // The rows keep the order in which they are read, and whole vectors are compared, so the
    // expected rows must be listed by date.
    static std::vector<TRow> Rows(int32_t measureId)
    {
        std::vector<TRow> rows;
        for (const TMeasurementRec &r : ReadingsOf(measureId))
            rows.push_back({r.ReadingDate, r.ReadingType, r.Reading});
        return rows;
    }
};

// Goes from the check of a new type to the conversion between months and years, and ends with a
// type stored and edited.
TEST_F(MeterRules, MeterTypesNeedANameAndAUnitAndKeepTheirVerificationInYears)
{
    TMeasureTypeRec type = NewMeterType();
    EXPECT_EQ(type.MeasureTypeId, -1);
    EXPECT_EQ(type.Category, mcMeter);
    // Name and unit are both missing here, and the name is reported first. Once it is filled in,
    // the unit of two spaces is refused as well, so blanks do not count as a value.
    TCheckResult refusal = CheckMeterType(type);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Field, TFieldRef(&TMeasureTypeRec::Name));
    EXPECT_EQ(refusal->Reason, QStringLiteral("Zadajte nejaký údaj."));
    type.Name = QStringLiteral("Merač TÚV");
    type.MeasuringUnit = QStringLiteral("  ");
    refusal = CheckMeterType(type);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Field, TFieldRef(&TMeasureTypeRec::MeasuringUnit));
    type.MeasuringUnit = QStringLiteral("dielik");
    EXPECT_FALSE(CheckMeterType(type));

    const struct {
        int32_t Months;
        int Years;
        const char *Noun;
    } periods[] = {{0, 1, "rok"},   {12, 1, "rok"},   {24, 2, "roky"},
                   {48, 4, "roky"}, {60, 5, "rokov"}, {400, 15, "rokov"}};
    // Months are divided by 12 and the result is kept between 1 and 15: 0 months still gives 1
    // year, and 400 months, over 33 years, gives 15. The noun follows Slovak grammar, with one
    // form for 1, one for 2 to 4 and one from 5 up.
    for (const auto &p : periods) {
        SCOPED_TRACE(p.Months);
        EXPECT_EQ(VerificationYearsOfPeriod(p.Months), p.Years);
        EXPECT_EQ(YearsNoun(p.Years), QString::fromUtf8(p.Noun));
    }
    EXPECT_EQ(VerificationPeriodOfYears(true, 1), 12);
    EXPECT_EQ(VerificationPeriodOfYears(true, 15), 180);
    // Without verification the number of years is ignored and 0 months is stored. Reading that 0
    // back gives 1 year, so the years alone cannot tell whether a type is verified.
    EXPECT_EQ(VerificationPeriodOfYears(false, 5), 0);

    // A stored type keeps the columns the dialog does not edit.
    TMeasureTypeRec stored = AMeterType(QStringLiteral("Merač tepla"));
    stored.IsMonthlyTotalized = true;
    stored.RoomType = 2;
    {
        // These two columns are written through the table's own function, so that they are already
        // in the database when WriteMeterType saves the type.
        UpdateMeasureType(TCommitted(), stored);
    }
    stored.Name = QStringLiteral("Merač ÚK");
    {
        TTransaction tx;
        tx.StartTransaction();
        WriteMeterType(tx, stored);
        tx.Commit();
    }
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    // Read again from the database, because the record in memory would show the values even if the
    // save had lost them.
    TMeasureTypeRec read;
    FindMeasureTypeById(stored.MeasureTypeId, types, read);
    EXPECT_EQ(read.Name, QStringLiteral("Merač ÚK"));
    EXPECT_TRUE(read.IsMonthlyTotalized);
    EXPECT_EQ(read.RoomType, 2);
}

// The checks of a meter in their order, each on a valid meter with one field
// changed.
TEST_F(MeterRules, MeterChecksRefuseEachFieldWithItsReason)
{
    using R = TMeasureRec;
    // Each case changes a fresh copy of the valid meter. A null Field stands for a meter that must
    // be accepted, so Reason is compared only for refusals.
    const struct TCase {
        const char *What;
        std::function<void(R &)> Change;
        TFieldRef Field; // null: accepted
        QString Reason;
    } cases[] = {
        {"valid", [](R &) {}, {}, {}},
        {"no type", [](R &m) { m.MeasureTypeId = -1; }, &R::MeasureTypeId, "Zadajte nejaký údaj."},
        {"blank number", [](R &m) { m.ProductionNr = QStringLiteral(" "); }, &R::ProductionNr, "Zadajte nejaký údaj."},
        {"ends before it starts", [](R &m) { m.ToDate = EncodeDate(2011, 2, 28), m.FinalReading = 20; }, &R::ToDate,
         "Zadajte obdobie od 03/2011"},
        {"ends in its first month", [](R &m) { m.ToDate = EncodeDate(2011, 3, 31), m.FinalReading = 20; }, {}, {}},
        {"scale 9,999", [](R &m) { m.ScaleCoeff = 9.999; }, {}, {}},
        {"scale 10", [](R &m) { m.ScaleCoeff = 10; }, &R::ScaleCoeff,
         "Zadajte kladné číslo menšie alebo rovné ako " + FormatAmountF(3, 9.999)},
        {"scale 0", [](R &m) { m.ScaleCoeff = 0; }, &R::ScaleCoeff,
         "Zadajte kladné číslo menšie alebo rovné ako " + FormatAmountF(3, 9.999)},
        {"position 0,99", [](R &m) { m.PositionCoeff = 0.99; }, {}, {}},
        {"position 1", [](R &m) { m.PositionCoeff = 1; }, &R::PositionCoeff,
         "Zadajte kladné číslo menšie alebo rovné ako " + FormatAmountF(2, 0.99)},
        {"empty initial", [](R &m) { m.InitialReading = NullAmount; }, &R::InitialReading,
         "Zadajte kladné číslo alebo nulu."},
        {"negative initial", [](R &m) { m.InitialReading = -1; }, &R::InitialReading,
         "Zadajte kladné číslo alebo nulu."},
        {"zero initial", [](R &m) { m.InitialReading = 0; }, {}, {}},
        {"final below initial",
         [](R &m) {
             m.ToDate = EncodeDate(2011, 6, 30);
             // One hundredth below the initial reading of 10, the smallest step at the two
             // decimals the check is given. A final reading equal to 10 is accepted.
             m.FinalReading = 9.99;
         },
         &R::FinalReading, "Zadajte číslo väčšie alebo rovné ako " + FormatAmountF(2, 10)},
        {"final missing", [](R &m) { m.ToDate = EncodeDate(2011, 6, 30); }, &R::FinalReading,
         "Zadajte číslo väčšie alebo rovné ako " + FormatAmountF(2, 10)},
        {"final equal", [](R &m) { m.ToDate = EncodeDate(2011, 6, 30), m.FinalReading = 10; }, {}, {}},
        {"first of two faults: the number before the coefficient",
         [](R &m) {
             // Two fields are spoiled at once to fix the order of the checks: the user is told of
             // the number first, and of the coefficient only when the number is right.
             m.ProductionNr.clear();
             m.ScaleCoeff = 10;
         },
         &R::ProductionNr, "Zadajte nejaký údaj."},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        // Built anew for each case, so that one case's change cannot cause the next one's refusal.
        TMeasureRec meter = AValidMeter();
        c.Change(meter);
        // The 2 is the number of decimals of the readings; it shows in the limit named by the
        // message for the final reading.
        const TCheckResult result = CheckMeter(meter, 2);
        if (c.Field.IsNull()) {
            // The text after << is evaluated only when the expectation fails, that is when there
            // is a refusal to read the reason from; an empty result is not dereferenced.
            EXPECT_FALSE(result) << result->Reason.toStdString();
            continue;
        }
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Field, c.Field);
        EXPECT_EQ(result->Reason, c.Reason);
    }
}

// The months are added first and one day is taken off afterwards. 31 January plus one month
// becomes 28 February, and the day before that is the 27th. A period of 0 months ends the day
// before the verification itself, and a null date stays null.
TEST_F(MeterRules, VerificationIsValidUntilTheDayBeforeThePeriodEnds)
{
    const struct {
        TDateTime Verified;
        int Months;
        TDateTime Until;
    } cases[] = {
        {EncodeDate(2011, 3, 15), 48, EncodeDate(2015, 3, 14)},
        {EncodeDate(2011, 1, 31), 1, EncodeDate(2011, 2, 27)}, // 28 February, the shorter month's last day
        {EncodeDate(2012, 2, 29), 12, EncodeDate(2013, 2, 27)},
        {EncodeDate(2011, 3, 1), 0, EncodeDate(2011, 2, 28)},
        {NullDate, 24, NullDate},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VerificationValidUntil(c.Verified, c.Months), c.Until) << c.Verified << " " << c.Months;
    // A verification date equal to the second date is stored as null, while one a day later is
    // kept as it is.
    EXPECT_EQ(StoredVerificationDate(EncodeDate(2011, 3, 1), EncodeDate(2011, 3, 1)), NullDate);
    EXPECT_EQ(StoredVerificationDate(EncodeDate(2011, 3, 2), EncodeDate(2011, 3, 1)), EncodeDate(2011, 3, 2));
}

TEST_F(MeterRules, ANewMeterStartsInJanuaryOfThisYearOrOfTheOpenedOne)
{
    const TDateTime max = EncodeDate(2012, 12, 1);
    // January 2012 does not pass the limit of December 2012 and is taken. For a day in 2025 that
    // year's January would pass it, so January of the opened year 2011 is used instead.
    EXPECT_EQ(DefaultMeterFromDate(EncodeDate(2012, 5, 3), max), EncodeDate(2012, 1, 1));
    EXPECT_EQ(DefaultMeterFromDate(EncodeDate(2025, 6, 15), max), EncodeDate(2011, 1, 1));
    const TMeasureRec meter = NewMeter(Room.RoomId, EncodeDate(2011, 1, 1));
    // The -1 marks a meter not stored yet and one without a chosen type; empty amounts are
    // NullAmount, so that a missing reading is not taken for zero.
    EXPECT_EQ(meter.MeasureId, -1);
    EXPECT_EQ(meter.MeasureTypeId, -1);
    EXPECT_EQ(meter.ToDate, NullDate);
    EXPECT_EQ(meter.ScaleCoeff, NullAmount);
    EXPECT_EQ(meter.InitialReading, NullAmount);
    // Each missing value adds its own line, the number before the initial reading. The meters tab
    // shows the same text as the hint of such a row.
    EXPECT_EQ(MeterWarnings(meter), QStringLiteral("Zadajte Výrobné číslo merača.\nZadajte Počiatočný stav merača."));
    EXPECT_EQ(MeterWarnings(AValidMeter()), QString());
}

// Exactly the initial reading (the day before the first day, type 1) and,
// with an end, the final reading (the last day, type 2) after each save;
// other readings stay.
TEST_F(MeterRules, EachSaveWritesExactlyTheEdgeReadings)
{
    // The meter is passed by reference because the first save gives it its id. The later saves
    // then change that same meter instead of adding another.
    const auto save = [](TMeasureRec &meter) {
        TTransaction tx;
        tx.StartTransaction();
        WriteMeter(tx, meter, 2);
        tx.Commit();
    };
    TMeasureRec meter = AValidMeter();
    meter.FromDate = EncodeDate(2011, 1, 1);
    meter.InitialReading = 1.2345;
    save(meter);
    ASSERT_GT(meter.MeasureId, 0);
    // The reading is dated 31 December 2010, the day before the first day, and 1.2345 is rounded
    // to 1.23 at two decimals.
    EXPECT_EQ(Rows(meter.MeasureId), (std::vector<TRow>{{EncodeDate(2010, 12, 31), rtInitial, 1.23}}));

    // A control reading on a date that is no edge of the meter, there to show that the saves below
    // leave it alone.
    AReading(meter.MeasureId, EncodeDate(2011, 2, 28), 15, rtControl);
    meter.ToDate = EncodeDate(2011, 3, 31);
    meter.FinalReading = 20.2351;
    save(meter);
    EXPECT_EQ(Rows(meter.MeasureId), (std::vector<TRow>{{EncodeDate(2010, 12, 31), rtInitial, 1.23},
                                                        {EncodeDate(2011, 2, 28), rtControl, 15},
                                                        {EncodeDate(2011, 3, 31), rtFinal, 20.24}}));
    const TMeasureRec read = StoredMeters()[0];
    // The meter's own record holds the rounded values too, so it agrees with its edge readings.
    EXPECT_DOUBLE_EQ(read.InitialReading, 1.23);
    EXPECT_DOUBLE_EQ(read.FinalReading, 20.24);

    // Unticking "do": no final reading, no end.
    meter.ToDate = NullDate;
    meter.FinalReading = NullAmount;
    save(meter);
    EXPECT_EQ(Rows(meter.MeasureId), (std::vector<TRow>{{EncodeDate(2010, 12, 31), rtInitial, 1.23},
                                                        {EncodeDate(2011, 2, 28), rtControl, 15}}));
    EXPECT_EQ(StoredMeters()[0].ToDate, NullDate);

    // A later first month moves the initial reading.
    meter.FromDate = EncodeDate(2011, 2, 1);
    meter.InitialReading = 3;
    save(meter);
    // The row of 31 December is gone and not merely joined by a new one, so the meter still has a
    // single initial reading.
    EXPECT_EQ(Rows(meter.MeasureId),
              (std::vector<TRow>{{EncodeDate(2011, 1, 31), rtInitial, 3}, {EncodeDate(2011, 2, 28), rtControl, 15}}));
}

// A reading of another kind on an edge date (of a mass reading, at a change
// of owner, a control reading) is replaced by the meter's initial or final
// reading; the others stay.
TEST_F(MeterRules, TheEdgeReadingsReplaceAnotherReadingOnTheirDates)
{
    const struct {
        const char *Name;
        // To is NullDate for a meter without an end, which then gets no final reading.
        TDateTime From, To;
        std::vector<TRow> Rows;
    } cases[] = {
        {"the last day on a mass reading",
         EncodeDate(2011, 1, 1),
         EncodeDate(2011, 3, 31),
         {{EncodeDate(2010, 12, 31), rtInitial, 7},
          {EncodeDate(2011, 3, 31), rtFinal, 20},
          {EncodeDate(2011, 4, 30), rtOwnerChange, 11},
          {EncodeDate(2011, 6, 30), rtControl, 13}}},
        {"the day before the first day on a mass reading",
         EncodeDate(2011, 4, 1),
         NullDate,
         {{EncodeDate(2011, 3, 31), rtInitial, 7},
          {EncodeDate(2011, 4, 30), rtOwnerChange, 11},
          {EncodeDate(2011, 6, 30), rtControl, 13}}},
        {"the last day on a reading at a change of owner",
         EncodeDate(2011, 1, 1),
         EncodeDate(2011, 4, 30),
         {{EncodeDate(2010, 12, 31), rtInitial, 7},
          {EncodeDate(2011, 3, 31), rtMassReading, 9},
          {EncodeDate(2011, 4, 30), rtFinal, 20},
          {EncodeDate(2011, 6, 30), rtControl, 13}}},
        {"both edges on other readings",
         EncodeDate(2011, 5, 1),
         EncodeDate(2011, 6, 30),
         {{EncodeDate(2011, 3, 31), rtMassReading, 9},
          {EncodeDate(2011, 4, 30), rtInitial, 7},
          {EncodeDate(2011, 6, 30), rtFinal, 20}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case has a meter of its own with the same four readings, so what an earlier case
        // wrote does not show in its rows.
        TMeasureRec meter = AMeter(Room.RoomId, Water.MeasureTypeId, QStringLiteral("SV-1"));
        // This old initial reading must go whenever the first day moves. A start on 1 April puts
        // the new one on 31 March, in place of the mass reading there, and nothing remains on 31
        // December.
        AReading(meter.MeasureId, EncodeDate(2010, 12, 31), 5, rtInitial);
        AReading(meter.MeasureId, EncodeDate(2011, 3, 31), 9, rtMassReading);
        AReading(meter.MeasureId, EncodeDate(2011, 4, 30), 11, rtOwnerChange);
        AReading(meter.MeasureId, EncodeDate(2011, 6, 30), 13, rtControl);
        meter.FromDate = c.From;
        meter.ToDate = c.To;
        meter.InitialReading = 7;
        // The final reading goes with the end date; 20 lies above the initial 7, so the check
        // accepts it.
        meter.FinalReading = c.To == NullDate ? NullAmount : 20;
        // Makes sure that the case is one the rules let through, so that the write is tried with
        // input a user could really save.
        ASSERT_FALSE(CheckMeter(meter, 2));
        TTransaction tx;
        tx.StartTransaction();
        WriteMeter(tx, meter, 2);
        tx.Commit();
        // Readings off the two edges stay even when they fall outside the meter's months: with an
        // end on 31 March those of April and June remain, and with a start in May the one of 31
        // March does.
        EXPECT_EQ(Rows(meter.MeasureId), c.Rows);
    }
}

TEST_F(MeterRules, ReadingsEnteredByHandAreOfTwoKindsAtAMonthsEnd)
{
    // Kinds 3 and 4 are the ones entered by hand. A reading that already has another kind is
    // offered all five, so its own kind is in the list; a new one, still -1, is offered only the
    // two.
    const std::vector<int32_t> all{0, 1, 2, 3, 4}, hand{3, 4};
    EXPECT_EQ(OfferedReadingTypes(rtMassReading), all);
    EXPECT_EQ(OfferedReadingTypes(rtInitial), all);
    EXPECT_EQ(OfferedReadingTypes(rtFinal), all);
    EXPECT_EQ(OfferedReadingTypes(rtOwnerChange), hand);
    EXPECT_EQ(OfferedReadingTypes(rtControl), hand);
    EXPECT_EQ(OfferedReadingTypes(-1), hand);
    for (int32_t type : all)
        EXPECT_EQ(IsHandEnteredReading(type), type >= 3) << type;

    const TMeasureRec meter = AMeter(Room.RoomId, Water.MeasureTypeId, QStringLiteral("SV-1"), EncodeDate(2011, 3, 1));
    const TDateTime max = EncodeDate(2012, 12, 28);
    // Starts with kind -1, so the check refuses the reading until a kind has been chosen, and
    // without a mass reading it would belong to.
    TMeasurementRec reading = NewReading(meter, EncodeDate(2011, 6, 2), max, false);
    EXPECT_EQ(reading.MeasureId, meter.MeasureId);
    EXPECT_EQ(reading.ReadingType, -1);
    EXPECT_EQ(reading.MassReadingId, NullId);

    using R = TMeasurementRec;
    const struct TCase {
        const char *What;
        int32_t Type;
        double Reading;
        TDateTime Date;
        TFieldRef Field;
        const char *Reason;
    } cases[] = {
        {"no kind", -1, 5, EncodeDate(2011, 5, 31), &R::ReadingType, "Zadajte nejaký údaj."},
        {"empty", rtControl, NullAmount, EncodeDate(2011, 5, 31), &R::Reading, "Zadajte kladné číslo alebo nulu."},
        {"negative", rtControl, -0.5, EncodeDate(2011, 5, 31), &R::Reading, "Zadajte kladné číslo alebo nulu."},
        {"zero", rtControl, 0, EncodeDate(2011, 5, 31), {}, ""},
        {"the meter's first month", rtOwnerChange, 5, EncodeDate(2011, 3, 1), {}, ""},
        {"before the first month", rtOwnerChange, 5, EncodeDate(2011, 2, 1), &R::ReadingDate,
         "Zadajte obdobie od 03/2011"},
    };
    // The same reading serves all cases. This works because each pass sets kind, value and date
    // again; a further field in the cases would have to be set here too.
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        reading.ReadingType = c.Type;
        reading.Reading = c.Reading;
        reading.ReadingDate = c.Date;
        // The date is measured against the meter's first month: 1 March is accepted for a meter
        // from 1 March, while 1 February is refused. It need not be a month's end at this point,
        // as StoredReading moves it there.
        const TCheckResult result = CheckReading(reading, meter);
        if (c.Field.IsNull()) {
            EXPECT_FALSE(result);
            continue;
        }
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Field, c.Field);
        EXPECT_EQ(result->Reason, QString::fromUtf8(c.Reason));
    }

    // Stored at the month's end, rounded half away from zero.
    const struct {
        int Decimals;
        double Typed, Stored;
    } roundings[] = {{2, 1.2345, 1.23}, {2, 1.2351, 1.24}, {2, 1.005, 1.01}, {0, 2.5, 3}, {3, 0.0005, 0.001}};
    // The halves are the delicate part. As a double, 1.005 is slightly less than it looks and
    // 1.005 * 100 falls just below 100.5, so plain scaling and rounding would give 1.00 and not
    // the expected 1.01. 2.5 becomes 3, where rounding halves to even would give 2.
    for (const auto &r : roundings) {
        reading.Reading = r.Typed;
        reading.ReadingDate = EncodeDate(2011, 6, 1);
        const TMeasurementRec stored = StoredReading(reading, r.Decimals);
        // Compared exactly, so the rounding has to give the very double that the decimal literal
        // stands for.
        EXPECT_EQ(stored.Reading, r.Stored) << r.Typed;
        // Typed as 1 June and stored as 30 June: the day within the month is not kept.
        EXPECT_EQ(stored.ReadingDate, EncodeDate(2011, 6, 30));
    }
}

// A new reading proposes the end of last month, which its own check takes:
// in January of a database's first year 31 December of the year before,
// in a later year and counted from a day before the year not before the
// opened year, and never before the meter's first month.
TEST_F(MeterRules, ANewReadingProposesAMonthItsCheckTakes)
{
    // FirstYear tells whether the opened year is the database's first. It decides January: on 10
    // January 2011 the first year gets 31 December 2010, while a later year is held at 1 January
    // 2011.
    const struct {
        const char *What;
        int Year;
        bool FirstYear;
        // The meter's first month comes last and can push the proposal forward. For a meter from
        // March and a day in February, 31 January is too early and 31 March is proposed.
        TDateTime MeterFrom, Today, Proposed;
    } cases[] = {
        {"May", 2011, false, EncodeDate(2010, 3, 1), EncodeDate(2011, 5, 17), EncodeDate(2011, 4, 30)},
        {"January of the first year", 2011, true, EncodeDate(2010, 3, 1), EncodeDate(2011, 1, 10),
         EncodeDate(2010, 12, 31)},
        {"January of a later year", 2011, false, EncodeDate(2010, 3, 1), EncodeDate(2011, 1, 10),
         EncodeDate(2011, 1, 1)},
        {"January of the first year, a meter of the year", 2011, true, EncodeDate(2011, 1, 1), EncodeDate(2011, 1, 10),
         EncodeDate(2011, 1, 31)},
        {"a meter from a later month", 2011, false, EncodeDate(2011, 3, 1), EncodeDate(2011, 2, 10),
         EncodeDate(2011, 3, 31)},
        {"the first year opened before it begins", 2011, true, EncodeDate(2010, 3, 1), EncodeDate(2010, 12, 16),
         EncodeDate(2011, 1, 1)},
        {"past the pickers' reach", 2011, true, EncodeDate(2011, 3, 1), EncodeDate(2025, 1, 17),
         EncodeDate(2011, 12, 31)},
        {"the next year's file", 2012, false, EncodeDate(2011, 3, 1), EncodeDate(2012, 5, 17), EncodeDate(2012, 4, 30)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // Kept in a local for the whole pass, so that both the proposal and its check work with
        // the case's year and not with the 2011 of the set-up.
        const TOpenedYear year(c.Year);
        TMeasureRec meter;
        // This meter is not stored; the proposal and the check work on the record alone.
        meter.MeasureId = 7;
        meter.FromDate = c.MeterFrom;
        // The limit is 28 December of the year after the opened one. Counted from January 2025 the
        // end of last month lies beyond it, and the proposal falls back to 31 December of the
        // opened year.
        TMeasurementRec reading = NewReading(meter, c.Today, EncodeDate(c.Year + 1, 12, 28), c.FirstYear);
        EXPECT_EQ(reading.ReadingDate, c.Proposed);
        reading.ReadingType = rtControl;
        reading.Reading = 1;
        // With kind and value filled in, only the proposed date could still be refused, so this
        // tests that the two rules agree.
        EXPECT_FALSE(CheckReading(reading, meter).has_value());
    }
}

TEST_F(MeterRules, ASecondReadingAtTheSameMonthsEndIsRefusedOnItsDate)
{
    const TMeasureRec meter = AMeter(Room.RoomId, Water.MeasureTypeId, QStringLiteral("SV-1"));
    AReading(meter.MeasureId, EncodeDate(2011, 5, 31), 10, rtMassReading);
    // Counted from 2 June, the proposal is 31 May, the date of the reading just stored. The clash
    // comes from the date alone, as kind and value differ.
    TMeasurementRec again = NewReading(meter, EncodeDate(2011, 6, 2), EncodeDate(2012, 12, 28), false);
    again.ReadingType = rtControl;
    again.Reading = 11;
    try {
        // Declared inside the try block, so the failed transaction has ended before the handler
        // runs and before the readings are counted below.
        TTransaction tx;
        tx.StartTransaction();
        WriteReading(tx, again);
        tx.Commit();
        // Reached only if nothing was thrown; FAIL() then leaves the test at once.
        FAIL() << "the database took a second reading";
    } catch (const TDbError &error) {
        const TCheckResult refusal = ReadingRefusalOfError(error);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->Field, TFieldRef(&TMeasurementRec::ReadingDate));
        EXPECT_EQ(refusal->Reason, QStringLiteral("Odpočet vykonaný v rovnakom čase už existuje."));
    }
    // An error of another kind gives no refusal, so a caller must still handle it as a database
    // error and not as a wrong date.
    EXPECT_FALSE(ReadingRefusalOfError(TDbError(QStringLiteral("lock conflict"))));
    EXPECT_EQ(ReadingsOf(meter.MeasureId).size(), 1u);
}

} // namespace
