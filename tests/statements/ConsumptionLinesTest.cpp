// The consumptions of a service as the consumptions tab edits them: the
// lines of every ownership, the recalculation by a factor and its checks,
// the join with another service, and the typed values.

#include "statements/consumption/ConsumptionLines.h"

#include <gtest/gtest.h>

namespace {

// An empty year, which is not the same as a year with the value 0.
constexpr double N = NullAmount;

// Rows belong to service 1 unless a test passes another id to stand for a different service.
TConsumptionRec Line(int32_t ownerId, double c0, double c1, double c2, double c3, int32_t serviceId = 1)
{
    return {serviceId, ownerId, c0, c1, c2, c3};
}

// Puts the four years into one vector, so that a whole line is compared at once and the index is
// the number of years back.
std::vector<double> Values(const TConsumptionRec &line)
{
    return {line.Consumption0, line.Consumption1, line.Consumption2, line.Consumption3};
}

// Entrance A has the higher id and its rooms come later in the room list, so sorting by id or
// keeping the order of the rooms would fail. Room 11 has two ownerships and gives two lines, while
// room 12 has none and gives no line.
TEST(ConsumptionLines, OneLinePerOwnershipByEntranceAndRoomWithStoredValues)
{
    const std::vector<TEntryRec> entries{{2, QStringLiteral("A")}, {1, QStringLiteral("B")}};
    std::vector<TRoomRec> rooms(3);
    rooms[0] = {10, 1, 0, QStringLiteral("1"), 0, NullDate, NullDate};
    rooms[1] = {11, 2, 0, QStringLiteral("2"), 0, NullDate, NullDate};
    rooms[2] = {12, 2, 0, QStringLiteral("3"), 0, NullDate, NullDate}; // no owner
    std::vector<TOwnerRec> owners(3);
    owners[0].OwnerId = 100; // a former owner of room 11
    owners[0].RoomId = 11;
    owners[1].OwnerId = 101;
    owners[1].RoomId = 10;
    owners[2].OwnerId = 102;
    owners[2].RoomId = 11;
    // Owner 102 has gaps between the stored years, which have to stay empty in the built line.
    // Owner 100 has no stored row at all and still gets a line.
    const TConsumptionList stored{Line(102, 5, N, N, 2), Line(101, 9, 9, 9, 9, 2)};
    const TConsumptionList lines = BuildConsumptionLines(1, entries, rooms, owners, stored);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].OwnerId, 100); // entrance A first
    EXPECT_EQ(Values(lines[0]), (std::vector<double>{N, N, N, N}));
    EXPECT_EQ(lines[1].OwnerId, 102);
    EXPECT_EQ(Values(lines[1]), (std::vector<double>{5, N, N, 2}));
    EXPECT_EQ(lines[2].OwnerId, 101); // another service's row is not this one's
    EXPECT_EQ(Values(lines[2]), (std::vector<double>{N, N, N, N}));
    // Lines made for owners without a stored row must carry the requested service too.
    for (const TConsumptionRec &line : lines)
        EXPECT_EQ(line.ServiceId, 1);
}

// Each case starts from the values 2, empty, 4 and 0. Dividing by 4 gives 0,5, empty, 1 and 0;
// multiplying only year 2 by 1,5 gives 6 there and leaves the 2 of year 0 alone.
TEST(ConsumptionLines, RecalculationMultipliesTheTickedYearsAndLeavesEmptiesEmpty)
{
    struct TCase {
        int Kind;
        QString Coefficient;
        TYearFlags Years;
        std::vector<double> Expected;
    } cases[] = {
        {ckGJToKWh, FixedCoefficientText(ckGJToKWh), {true, true, false, false}, {2 * 277.7777, N, 4, 0}},
        {ckDivide, QStringLiteral("4"), {true, true, true, true}, {0.5, N, 1, 0}},
        {ckMultiply, QStringLiteral("1,5"), {false, false, true, false}, {2, N, 6, 0}},
        {ckGJToMWh, FixedCoefficientText(ckGJToMWh), {true, false, false, false}, {2 * 0.277777, N, 4, 0}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Kind);
        const TRecalcChoice choice = CheckRecalc(c.Kind, c.Coefficient, c.Years);
        // The factor is used only once the check has refused nothing.
        ASSERT_FALSE(choice.Refusal);
        TConsumptionList lines{Line(1, 2, N, 4, 0)};
        EXPECT_TRUE(RecalcConsumptions(lines, choice.Factor, c.Years));
        const std::vector<double> values = Values(lines[0]);
        // The tolerance absorbs the rounding of the products. An empty year is compared as
        // NullAmount with NullAmount, so multiplying the marker itself would show up here.
        for (size_t n = 0; n < values.size(); ++n)
            EXPECT_NEAR(values[n], c.Expected[n], 1e-9) << "year " << n;
    }
}

// The result tells whether any value changed. Doubling leaves an empty year empty and a zero at
// zero, so even with all years ticked the answer is false.
TEST(ConsumptionLines, RecalculationOfNothingChangesNothing)
{
    TConsumptionList lines{Line(1, N, N, 0, N)};
    EXPECT_FALSE(RecalcConsumptions(lines, 2, {true, true, true, true}));
    EXPECT_FALSE(RecalcConsumptions(lines, 1, {true, true, true, true}));
}

// The coefficient is judged as a number, not as text, so 1,0000 is refused just like 1. Zero,
// negative numbers, words and an empty text share one reason. The last case has a valid
// coefficient, which leaves the missing year as the only cause.
TEST(ConsumptionLines, CoefficientsAndYearsAreChecked)
{
    const TYearFlags oneYear{true, false, false, false};
    struct TCase {
        QString Coefficient;
        TYearFlags Years;
        const char *Field;
        QString Reason;
    } cases[] = {
        {QStringLiteral("1"), oneYear, KCoefficientField, QStringLiteral("Zadajte číslo <> 1.")},
        {QStringLiteral("1,0000"), oneYear, KCoefficientField, QStringLiteral("Zadajte číslo <> 1.")},
        {QStringLiteral("0"), oneYear, KCoefficientField, QStringLiteral("Zadajte kladné číslo.")},
        {QStringLiteral("-2"), oneYear, KCoefficientField, QStringLiteral("Zadajte kladné číslo.")},
        {QStringLiteral("dva"), oneYear, KCoefficientField, QStringLiteral("Zadajte kladné číslo.")},
        {QString(), oneYear, KCoefficientField, QStringLiteral("Zadajte kladné číslo.")},
        {QStringLiteral("2"), TYearFlags{}, KYearsField,
         QStringLiteral("Vyberte rok, v ktorom sa majú spotreby prepočítať.   ")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Coefficient.toStdString());
        const TRecalcChoice choice = CheckRecalc(ckMultiply, c.Coefficient, c.Years);
        // Refusal is dereferenced below, so the test has to stop here if there is none.
        ASSERT_TRUE(choice.Refusal);
        EXPECT_TRUE(choice.Refusal->Field == TFieldRef(c.Field));
        EXPECT_EQ(choice.Refusal->Reason, c.Reason);
    }
}

// Rows are matched by owner and not by position: the second row of the other service belongs to
// owner 3, the third line here. A zero added to an empty year leaves it empty, as year 1 of owner
// 3 shows.
TEST(ConsumptionLines, JoinAddsTheOtherServicesNonZeroValuesOfTheSameOwner)
{
    TConsumptionList lines{Line(1, 10, N, 3, 1), Line(2, 5, 5, 5, 5), Line(3, N, N, N, N)};
    const TConsumptionList other{Line(1, 2, 7, 0, N, 9), Line(3, N, 0, 4, N, 9)};
    EXPECT_TRUE(JoinConsumptions(lines, other));
    EXPECT_EQ(Values(lines[0]), (std::vector<double>{12, 7, 3, 1})); // empty + 7 is 7, + 0 changes nothing
    EXPECT_EQ(Values(lines[1]), (std::vector<double>{5, 5, 5, 5}));  // no row of the other service
    EXPECT_EQ(Values(lines[2]), (std::vector<double>{N, N, 4, N}));
    TConsumptionList zeros{Line(1, 1, 1, 1, 1)};
    // Only a zero and empties arrive, so nothing changes and the join reports false.
    EXPECT_FALSE(JoinConsumptions(zeros, {Line(1, 0, N, 0, N, 9)}));
}

// For service 1 only service 2 remains: the service itself is left out, the comparison is
// case-sensitive, so gj is not GJ, and a service without a unit does not match. Service 3 finds no
// partner at all.
TEST(ConsumptionLines, OnlyServicesWithTheSameUnitJoin)
{
    TServiceList services(4);
    const char *units[] = {"GJ", "GJ", "gj", ""};
    for (int i = 0; i < 4; ++i) {
        services[i].ServiceId = i + 1;
        services[i].MeasuringUnit = QString::fromLatin1(units[i]);
    }
    const TServiceList joinable = JoinableServices(services, services[0]);
    ASSERT_EQ(joinable.size(), 1u);
    EXPECT_EQ(joinable[0].ServiceId, 2);
    EXPECT_TRUE(JoinableServices(services, services[2]).empty());
    EXPECT_FALSE(HasMeasuringUnit(services[3]));
}

// There are two kinds of "no number": blank input is valid and gives the empty value, while
// std::nullopt means the text was refused. A half is rounded away from zero, so -1,5 without
// decimals becomes -2. The decimal separator is the comma, and 1.5 with a point is refused.
TEST(ConsumptionLines, TypedValuesAreEmptyOrNumbersRounded)
{
    EXPECT_EQ(ParseConsumption(QString(), 2), N);
    EXPECT_EQ(ParseConsumption(QStringLiteral("  "), 2), N);
    EXPECT_EQ(ParseConsumption(QStringLiteral("1,235"), 2), 1.24);
    EXPECT_EQ(ParseConsumption(QStringLiteral("-1,5"), 0), -2);
    EXPECT_EQ(ParseConsumption(QStringLiteral("abc"), 2), std::nullopt);
    EXPECT_EQ(ParseConsumption(QStringLiteral("1.5"), 2), std::nullopt);
}

} // namespace
