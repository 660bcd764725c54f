// The meter lines of a mass reading built from lists: the period since the
// previous mass reading, ownerships and meters that begin or end inside it,
// the restart of a meter at the new year and the missing input.

#include "statements/consumption/MeterLines.h"
#include "tests/support/Dates.h"

#include <gtest/gtest.h>

namespace {

// Checks the building of meter lines purely on lists held in memory. The small builders fill
// records that share one room, type and meter id, so a case states only its dates, values and
// exceptions. A table of cases feeds one parameterised test, which sorts the readings, runs
// BuildMeterLines and reduces its lines to the fields worth comparing. Two separate tests cover
// carrying typed readings over to rebuilt lines and looking up a reading by meter and day.
constexpr int32_t KType = 10;
constexpr int32_t KRoom = 1;
constexpr int32_t KMeter = 200;

// Without an end date the ownership stays open, which NullDate stands for.
TOwnerRec Owner(int32_t id, TDateTime from, TDateTime to = NullDate)
{
    TOwnerRec o;
    o.OwnerId = id;
    o.RoomId = KRoom;
    o.FromDate = from;
    o.ToDate = to;
    return o;
}

// A case with several meters must pass a separate id for each, as 201 and 202 do below, because
// readings belong to a meter by MeasureId alone.
TMeasureRec Meter(TDateTime from, TDateTime to = NullDate, const QString &nr = QStringLiteral("A1"),
                  int32_t type = KType, int32_t id = KMeter)
{
    TMeasureRec m;
    m.MeasureId = id;
    m.RoomId = KRoom;
    m.MeasureTypeId = type;
    m.ProductionNr = nr;
    m.FromDate = from;
    m.ToDate = to;
    return m;
}

// The owner is not set here; the carry-over test, which matches by owner, fills it in afterwards.
TMeasurementRec Reading(TDateTime date, double value, int32_t type, int32_t meter = KMeter)
{
    TMeasurementRec r;
    r.MeasureId = meter;
    r.ReadingDate = date;
    r.Reading = value;
    r.ReadingType = type;
    return r;
}

// What a line shows: its ownership, its end with the reading there, its start.
struct TLine {
    int32_t OwnerId;
    TDateTime ReadingDate;
    double Reading;
    int32_t ReadingType;
    TDateTime PrevReadingDate;
    double PrevReading;
    int32_t PrevReadingType;
    // Doubles are compared exactly, which holds because the cases use whole numbers. NullAmount
    // must equal itself for a line without a reading to match.
    bool operator==(const TLine &) const = default;
};

// GoogleTest finds this operator by the type's namespace and uses it to print both lists when they
// differ.
std::ostream &operator<<(std::ostream &out, const TLine &l)
{
    return out << "{owner " << l.OwnerId << ", " << QDateFromDate(l.ReadingDate).toString().toStdString() << " "
               << l.Reading << " type " << l.ReadingType << ", prev "
               << QDateFromDate(l.PrevReadingDate).toString().toStdString() << " " << l.PrevReading << " type "
               << l.PrevReadingType << "}";
}

// The cases fill this by position, so a new or moved field means changing each of them.
struct TCase {
    const char *Name;
    std::vector<TOwnerRec> Owners;
    std::vector<TMeasureRec> Meters;
    std::vector<TMeasurementRec> Readings; // by date
    // NullDate when there is none; the period then starts with the year of the reading.
    TDateTime PreviousMassReading;
    bool ZeroOnNewYear;
    std::vector<TLine> Expected;
    bool MissingInput;
};

// The tests are named by index, so this text is what tells a reader which case failed.
void PrintTo(const TCase &c, std::ostream *out)
{
    *out << c.Name;
}

// The end of MeterJune 2011, the month of most mass readings here (a function:
// dates are not made before the program starts).
TDateTime MeterJune()
{
    return D(2011, 6, 30);
}
// The expected reading where the list has none on the line's last day. That alone is not missing
// input: the first case expects it together with false.
constexpr double NMeter = NullAmount;

// Readings count at the end of their day, so a line starts from the reading of the day before. A
// meter from 1 March starts at 28 February, and a year's first period at 31 December. At an owner
// change the reading of 31 March, 8, ends one line (5 to 8) and starts the next (8 to 11). Missing
// input still gives a line: without a start reading its date stays, with NullAmount and type -1.
std::vector<TCase> Cases()
{
    return {
        {"one owner, one meter since last year",
         {Owner(100, D(2011, 1, 1))},
         {Meter(D(2011, 1, 1))},
         {Reading(D(2010, 12, 31), 5, rtInitial)},
         NullDate,
         false,
         {{100, MeterJune(), NMeter, rtMassReading, D(2010, 12, 31), 5, rtInitial}},
         false},
        {"an owner change inside the period gives two lines",
         {Owner(100, D(2011, 1, 1), D(2011, 3, 31)), Owner(101, D(2011, 4, 1))},
         {Meter(D(2011, 1, 1))},
         {Reading(D(2010, 12, 31), 5, rtInitial), Reading(D(2011, 3, 31), 8, rtOwnerChange),
          Reading(D(2011, 6, 30), 11, rtMassReading)},
         NullDate,
         false,
         {{100, D(2011, 3, 31), 8, rtOwnerChange, D(2010, 12, 31), 5, rtInitial},
          {101, MeterJune(), 11, rtMassReading, D(2011, 3, 31), 8, rtOwnerChange}},
         false},
        {"a meter installed inside the period starts at its initial reading",
         {Owner(100, D(2011, 1, 1))},
         {Meter(D(2011, 3, 1))},
         {Reading(D(2011, 2, 28), 0, rtInitial)},
         NullDate,
         false,
         {{100, MeterJune(), NMeter, rtMassReading, D(2011, 2, 28), 0, rtInitial}},
         false},
        {"a meter removed inside the period ends at its final reading",
         {Owner(100, D(2011, 1, 1))},
         {Meter(D(2011, 1, 1), D(2011, 4, 30))},
         {Reading(D(2010, 12, 31), 5, rtInitial), Reading(D(2011, 4, 30), 12, rtFinal)},
         NullDate,
         false,
         {{100, D(2011, 4, 30), 12, rtFinal, D(2010, 12, 31), 5, rtInitial}},
         false},
        {"the previous mass reading starts the period",
         {Owner(100, D(2011, 1, 1))},
         {Meter(D(2011, 1, 1))},
         {Reading(D(2010, 12, 31), 5, rtInitial), Reading(D(2011, 3, 31), 9, rtMassReading)},
         D(2011, 3, 31),
         false,
         {{100, MeterJune(), NMeter, rtMassReading, D(2011, 3, 31), 9, rtMassReading}},
         false},
        {"a mass reading of an earlier year does not start the period",
         {Owner(100, D(2010, 1, 1))},
         {Meter(D(2010, 1, 1))},
         {Reading(D(2010, 11, 30), 3, rtMassReading), Reading(D(2010, 12, 31), 5, rtMassReading)},
         D(2010, 11, 30),
         false,
         {{100, MeterJune(), NMeter, rtMassReading, D(2010, 12, 31), 5, rtMassReading}},
         false},
        {"a meter reset at the new year shows the previous reading 0",
         {Owner(100, D(2010, 1, 1))},
         {Meter(D(2010, 1, 1))},
         {Reading(D(2010, 12, 31), 50, rtMassReading)},
         D(2010, 12, 31),
         true,
         {{100, MeterJune(), NMeter, rtMassReading, D(2010, 12, 31), 0, rtMassReading}},
         false},
        {"ownerships and meters outside the period and meters of other types give no line",
         {Owner(99, D(2010, 1, 1), D(2010, 12, 31)), Owner(100, D(2011, 1, 1)), Owner(102, D(2011, 7, 1))},
         {Meter(D(2011, 1, 1)), Meter(D(2010, 1, 1), D(2010, 12, 31), QStringLiteral("B"), KType, 201),
          Meter(D(2011, 1, 1), NullDate, QStringLiteral("C"), KType + 1, 202)},
         {Reading(D(2010, 12, 31), 5, rtInitial)},
         NullDate,
         false,
         {{100, MeterJune(), NMeter, rtMassReading, D(2010, 12, 31), 5, rtInitial}},
         false},
        {"a missing previous reading is missing input",
         {Owner(100, D(2011, 1, 1))},
         {Meter(D(2011, 1, 1))},
         {},
         NullDate,
         false,
         {{100, MeterJune(), NMeter, rtMassReading, D(2010, 12, 31), NMeter, -1}},
         true},
        {"a meter without its production number is missing input",
         {Owner(100, D(2011, 1, 1))},
         {Meter(D(2011, 1, 1), NullDate, QStringLiteral(" "))},
         {Reading(D(2010, 12, 31), 5, rtInitial)},
         NullDate,
         false,
         {{100, MeterJune(), NMeter, rtMassReading, D(2010, 12, 31), 5, rtInitial}},
         true},
    };
}

class MeterLinesOfCase : public ::testing::TestWithParam<TCase> {};

TEST_P(MeterLinesOfCase, AreBuiltForTheOwnershipsAndMetersOfThePeriod)
{
    const TCase &c = GetParam();
    std::vector<TRoomRec> rooms(1);
    rooms[0].RoomId = KRoom;
    // The case is const, so a copy is sorted by meter and then by date. The present cases have
    // readings of one meter, already by date, and keep their order.
    std::vector<TMeasurementRec> readings = c.Readings;
    std::stable_sort(readings.begin(), readings.end(), [](const auto &a, const auto &b) {
        return a.MeasureId < b.MeasureId || (a.MeasureId == b.MeasureId && a.ReadingDate < b.ReadingDate);
    });
    TMeterLineInputs in;
    in.Type.MeasureTypeId = KType;
    in.Type.IsZeroOnNewYear = c.ZeroOnNewYear;
    in.MassReadingId = 7;
    // The date lies inside the month, yet the lines and CurDate are expected at 30 June: the end
    // of the month counts, not the day given.
    in.Date = D(2011, 6, 28);
    in.PreviousReadingDate = c.PreviousMassReading;
    // The inputs hold pointers, so these lists must live until BuildMeterLines returns.
    in.Rooms = &rooms;
    in.Owners = &c.Owners;
    in.Meters = &c.Meters;
    in.Readings = &readings;
    const TMeterLines out = BuildMeterLines(in);
    std::vector<TLine> lines;
    for (const TMeasurementRec &l : out.Lines) {
        lines.push_back(
            {l.OwnerId, l.ReadingDate, l.Reading, l.ReadingType, l.PrevReadingDate, l.PrevReading, l.PrevReadingType});
        // Expected even where the reading came from the list, as with the 8 of 31 March.
        EXPECT_EQ(l.MeasurementId, -1);
        EXPECT_EQ(l.MassReadingId, 7);
    }
    // Compares number and order too, so an extra line for meter 201 or 202 would fail here.
    EXPECT_EQ(lines, c.Expected);
    EXPECT_EQ(out.HasMissingInput, c.MissingInput);
    EXPECT_EQ(out.CurDate, MeterJune());
}

// GoogleTest allows only letters, digits and underscores in these names, and the case names have
// spaces. Inserting a case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(MeterLines, MeterLinesOfCase, ::testing::ValuesIn(Cases()),
                         [](const auto &info) { return std::to_string(info.index); });

TEST(MeterLines, CarryOverKeepsTypedReadingsOfTheSameMeterAndOwner)
{
    TMeasurementRec a = Reading(D(2011, 6, 30), 12, rtMassReading);
    a.OwnerId = 100;
    TMeasurementRec gone = Reading(D(2011, 6, 30), 30, rtMassReading, 201);
    gone.OwnerId = 100;
    // Same meter and owner as the typed 12 but a month later: the reading is carried over although
    // the dates differ.
    TMeasurementRec newA = Reading(D(2011, 7, 31), NullAmount, rtMassReading);
    newA.OwnerId = 100;
    // The same meter under another owner, so the 12 must not reach it.
    TMeasurementRec otherOwner = Reading(D(2011, 7, 31), NullAmount, rtMassReading);
    otherOwner.OwnerId = 101;
    // Meter and owner match the typed 30, yet the line must keep its own 40.
    TMeasurementRec finalReading = Reading(D(2011, 7, 31), 40, rtFinal, 201);
    finalReading.OwnerId = 100;
    std::vector<TMeasurementRec> lines{newA, otherOwner, finalReading};
    CarryOverReadings({a, gone}, lines);
    EXPECT_EQ(lines[0].Reading, 12);
    EXPECT_EQ(lines[1].Reading, NullAmount);
    EXPECT_EQ(lines[2].Reading, 40); // a stored final reading stays
}

TEST(MeterLines, ReadingIndexFindsTheDayOfTheMeter)
{
    const std::vector<TMeasurementRec> readings{Reading(D(2011, 1, 31), 1, 0, 1), Reading(D(2011, 2, 28), 2, 0, 1),
                                                Reading(D(2011, 1, 31), 3, 0, 2)};
    const TReadingIndex index(readings);
    ASSERT_NE(index.At(1, D(2011, 2, 28)), nullptr);
    EXPECT_EQ(index.At(1, D(2011, 2, 28))->Reading, 2);
    EXPECT_EQ(index.At(2, D(2011, 1, 31))->Reading, 3);
    // Meter 2 has a reading on 31 January, but the lookup wants the exact day and does not fall
    // back to an earlier one.
    EXPECT_EQ(index.At(2, D(2011, 2, 28)), nullptr);
    EXPECT_EQ(index.At(3, D(2011, 1, 31)), nullptr);
}

} // namespace
