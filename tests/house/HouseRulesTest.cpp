// The rules of the house register checked and written without any screen,
// on a new database.
#include "HouseFixture.h"
#include "core/rules/ConstraintTexts.h"
#include "db/DBGlobal.h"
#include "db/DbError.h"
#include "db/tables/Entries.h"
#include "db/tables/Foc.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Rooms.h"
#include "house/FocRules.h"
#include "house/RoomParamRules.h"
#include "house/RoomRules.h"

namespace {

// Calls the check and write functions of the house rules directly and looks at their results and
// at the rows they store. A check returns an empty result for a good record, otherwise the field
// at fault and the reason. A writer works in the transaction it is given and leaves the commit or
// rollback to the caller, so tests commit before they reread. SetUp stores one entrance for the
// rooms to belong to, and Carriers() and Values() fetch the parameter rows afresh on each call, so
// that comparisons are with the database and not with the caller's records.
class HouseRules : public THouseTest {
protected:
    // The id -1 marks a record not stored yet. SetUp hands this very member to WriteEntry, since
    // ARoom() later takes the rooms' entrance id from it.
    TEntryRec Entry{-1, QStringLiteral("Lipová 12")};

    void SetUp() override
    {
        THouseTest::SetUp();
        TTransaction tx;
        tx.StartTransaction();
        WriteEntry(tx, Entry);
        tx.Commit();
    }
    // Gives an unsaved room that starts in March 2011 and has no end. Several expected messages
    // and dates below follow from that first month.
    TRoomRec ARoom(const QString &number) const
    {
        TRoomRec room;
        room.RoomId = -1;
        room.EntryId = Entry.EntryId;
        room.Number = number;
        room.FromDate = EncodeDate(2011, 3, 1);
        room.ToDate = NullDate;
        return room;
    }
    static std::vector<TMeasureTypeRec> Types()
    {
        std::vector<TMeasureTypeRec> types;
        GetMeasureTypes(&types);
        return types;
    }
    static std::vector<TMeasureRec> Carriers()
    {
        std::vector<TMeasureRec> carriers;
        GetRoomParamMeasures(&carriers);
        return carriers;
    }
    static std::vector<TMeasurementRec> Values()
    {
        std::vector<TMeasurementRec> values;
        GetRoomParamMeasurements(&values);
        return values;
    }
};

// Turns an accepted record into an empty string, so a table of cases can state "no refusal" as an
// empty Reason and compare every row in the same way.
QString ReasonOf(const TCheckResult &result)
{
    return result ? result->Reason : QString();
}

} // namespace

TEST_F(HouseRules, AssociationDataNeedsNamesAndAPostcodeOfFiveCharacters)
{
    TFocRec foc;
    foc.Name = QStringLiteral("SVB Lipová");
    TProxyRec proxy;
    proxy.LastName = QStringLiteral("Kováč");
    // Neither postcode is filled in yet, so this also shows that an empty postcode is accepted.
    // The rule of five characters applies only once something is entered.
    EXPECT_FALSE(CheckFocData(foc, proxy).has_value());
    EXPECT_EQ(PostcodeOf(QStringLiteral("040 01")), QStringLiteral("04001"));
    EXPECT_EQ(PostcodeOf(QStringLiteral(" 04001 ")), QStringLiteral("04001"));

    // Each row breaks one rule and keeps the others, so the field reported can only be the one at
    // fault. A name of blanks counts as missing. Both postcodes go through PostcodeOf first, as
    // typed input would, and are still longer than five characters afterwards.
    const struct {
        const char *What;
        QString Name, LastName, Zip, ProxyZip;
        TFieldRef Field;
    } cases[] = {
        {"no name", QStringLiteral("  "), QStringLiteral("Kováč"), QString(), QString(), &TFocRec::Name},
        {"no last name", QStringLiteral("SVB"), QString(), QString(), QString(), &TProxyRec::LastName},
        {"long postcode", QStringLiteral("SVB"), QStringLiteral("Kováč"), QStringLiteral("040015"), QString(),
         &TFocRec::ZIP},
        {"long proxy postcode", QStringLiteral("SVB"), QStringLiteral("Kováč"), QString(), QStringLiteral("SK-04001"),
         &TProxyRec::ZIP},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        foc.Name = c.Name;
        foc.ZIP = PostcodeOf(c.Zip);
        proxy.LastName = c.LastName;
        proxy.ZIP = PostcodeOf(c.ProxyZip);
        const TCheckResult refusal = CheckFocData(foc, proxy);
        // The result is an optional, so the test must stop here when it is empty; the next line
        // dereferences it.
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->Field, c.Field);
    }
}

TEST_F(HouseRules, AssociationDataAndTheSipoFlagAreOneUnitOfWork)
{
    TFocRec foc;
    GetFoc(&foc);
    TProxyRec proxy;
    GetProxy(&proxy);
    foc.City = QStringLiteral("Žilina");
    proxy.LastName = QStringLiteral("Kováčová");
    {
        TTransaction tx;
        tx.StartTransaction();
        WriteFocData(tx, foc, proxy, true);
        // Undoing the caller's transaction has to undo the records and the flag together. If
        // WriteFocData committed on its own, the new city or the flag would survive this line.
        tx.Rollback();
    }
    TFocRec stored;
    GetFoc(&stored);
    EXPECT_NE(stored.City, foc.City);
    EXPECT_FALSE(dmDBGlobal->GetSysBoolean(QStringLiteral("IsSipoUsed"), false));
    TTransaction tx;
    tx.StartTransaction();
    // The same records are written again, this time with a commit, which shows that the values
    // missing before were missing because of the rollback.
    WriteFocData(tx, foc, proxy, true);
    tx.Commit();
    GetFoc(&stored);
    EXPECT_EQ(stored.City, foc.City);
    EXPECT_TRUE(dmDBGlobal->GetSysBoolean(QStringLiteral("IsSipoUsed"), false));
}

TEST_F(HouseRules, RoomsAndTheirParameterValuesAreChecked)
{
    EXPECT_EQ(ReasonOf(CheckEntry({-1, QStringLiteral(" ")})), QStringLiteral("Zadajte nejaký údaj."));
    TRoomRec room = ARoom(QStringLiteral("1"));
    EXPECT_FALSE(CheckRoom(room).has_value());
    // The end may fall in the month the room starts in: 31 March is accepted for a start on 1
    // March, while 28 February below is refused and the message names 03/2011 as the earliest
    // month.
    room.ToDate = EncodeDate(2011, 3, 31);
    EXPECT_FALSE(CheckRoom(room).has_value());
    room.ToDate = EncodeDate(2011, 2, 28);
    EXPECT_EQ(CheckRoom(room)->Field, TFieldRef(&TRoomRec::ToDate));
    EXPECT_EQ(ReasonOf(CheckRoom(room)), QStringLiteral("Zadajte obdobie od 03/2011"));
    room.Number = QStringLiteral("  ");
    // The end date is still the bad one from above, so two rules are broken at once and the number
    // is the one reported first.
    EXPECT_EQ(CheckRoom(room)->Field, TFieldRef(&TRoomRec::Number));
    // The floors of the rooms tab, -5 to 25.
    room = ARoom(QStringLiteral("1"));
    // The values just outside the range are refused and, in the next loop, -5 and 25 themselves
    // are accepted, so both bounds are inclusive.
    for (const int floor : {-6, 26}) {
        room.Floor = floor;
        ASSERT_TRUE(CheckRoom(room).has_value()) << floor;
        EXPECT_EQ(CheckRoom(room)->Field, TFieldRef(&TRoomRec::Floor));
        EXPECT_EQ(ReasonOf(CheckRoom(room)), QStringLiteral("Zadajte celé číslo od -5 do 25."));
    }
    for (const int floor : {-5, 25}) {
        room.Floor = floor;
        EXPECT_FALSE(CheckRoom(room).has_value()) << floor;
    }

    // A tiny negative such as -1e-10 passes as zero, so a remainder of floating-point arithmetic
    // does not block a save, while -0.01 is a real negative. NullAmount, a value not entered, is
    // refused as well.
    const struct {
        double Value;
        bool Refused;
    } values[] = {{0, false}, {62.5, false}, {-1e-10, false}, {-0.01, true}, {NullAmount, true}};
    for (const auto &v : values) {
        SCOPED_TRACE(v.Value);
        const TCheckResult refusal = CheckRoomParams({{1, 10}, {2, v.Value}});
        EXPECT_EQ(refusal.has_value(), v.Refused);
        if (refusal) {
            // The first parameter, 10, is good, so the refusal must point at the second. The index
            // counts from zero, hence 1.
            EXPECT_EQ(refusal->Field, TFieldRef(KRoomParamField, 1));
            EXPECT_EQ(refusal->Reason, QStringLiteral("Zadajte kladné číslo alebo nulu."));
        }
    }
}

TEST_F(HouseRules, ANewRoomGetsCarriersAndFirstValuesAndAnOldOneOnlyWhatIsMissing)
{
    // The decimal places of a type decide how its values are rounded on writing: with 2 places
    // 64.456 is stored as 64.46, with 0 places 2.4 is stored as 2.
    const TMeasureTypeRec area = AParamType(QStringLiteral("Plocha"), QStringLiteral("m2"), 2);
    const TMeasureTypeRec persons = AParamType(QStringLiteral("Osoby"), QString(), 0);
    TRoomRec room = ARoom(QStringLiteral("1"));
    std::vector<TMeasureRec> carriers;
    {
        TTransaction tx;
        tx.StartTransaction();
        // Types() returns both types but only the area is given a value, so one carrier and one
        // reading arise. Both are dated from the room's first month.
        WriteRoom(tx, room, {{area.MeasureTypeId, 64.456}}, Types(), carriers);
        tx.Commit();
    }
    ASSERT_EQ(Carriers().size(), 1u);
    EXPECT_EQ(carriers.size(), 1u);
    EXPECT_EQ(Carriers()[0].FromDate, room.FromDate);
    ASSERT_EQ(Values().size(), 1u);
    EXPECT_DOUBLE_EQ(Values()[0].Reading, 64.46);
    EXPECT_EQ(Values()[0].ReadingDate, room.FromDate);
    EXPECT_EQ(Values()[0].ReadingType, rtInitial);

    // Saved again with the second type's first value: one more carrier.
    room.Number = QStringLiteral("1A");
    {
        TTransaction tx;
        tx.StartTransaction();
        // The room has its id by now, so this updates it. The carriers filled in by the first call
        // are handed back, which lets the writer add one for persons without doubling the one for
        // the area.
        WriteRoom(tx, room, {{persons.MeasureTypeId, 2.4}}, Types(), carriers);
        tx.Commit();
    }
    EXPECT_EQ(Carriers().size(), 2u);
    EXPECT_EQ(Values().size(), 2u);
    EXPECT_DOUBLE_EQ(GetLastRoomReading(room.RoomId, persons.MeasureTypeId, EncodeDate(2011, 12, 1)), 2);

    // A second room 1A of the same kind in the entrance breaks a unique rule
    // that names the room's number.
    TRoomRec twin = ARoom(QStringLiteral("1A"));
    TTransaction tx;
    tx.StartTransaction();
    try {
        WriteRoom(tx, twin, {}, Types(), carriers);
        FAIL() << "a second room 1A was written";
    } catch (const TDbError &error) {
        // This is the way from a database error to an edit on the screen: the error is matched to
        // a known constraint, and RoomConstraintFields() ties that constraint's name to the
        // record's field.
        const TConstraintText *entry = FindConstraintText(error);
        ASSERT_NE(entry, nullptr);
        bool named = false;
        for (const TConstraintField &field : RoomConstraintFields())
            named |= entry->Name == QLatin1String(field.Name) && field.Field == TFieldRef(&TRoomRec::Number);
        EXPECT_TRUE(named);
    }
    // The failed insert does not end the transaction, so it is rolled back here by its owner.
    tx.Rollback();
}

TEST_F(HouseRules, ParameterTypesReachEveryRoomAndValuesTheirCarriersMonths)
{
    TRoomRec a = ARoom(QStringLiteral("1")), b = ARoom(QStringLiteral("2"));
    std::vector<TMeasureRec> none;
    TTransaction tx;
    tx.StartTransaction();
    // With no values and no types the rooms are stored without carriers, so the two counted below
    // come from WriteRoomParamType alone, one for each room passed to it.
    WriteRoom(tx, a, {}, {}, none);
    WriteRoom(tx, b, {}, {}, none);
    TMeasureTypeRec type = NewRoomParamType();
    type.Name = QStringLiteral("Radiátory");
    EXPECT_FALSE(CheckRoomParamType(type).has_value());
    WriteRoomParamType(tx, type, {a, b});
    tx.Commit();
    ASSERT_EQ(Carriers().size(), 2u);
    EXPECT_EQ(type.Category, mcRoomParameter);

    const TMeasureRec carrier = Carriers()[0];
    TMeasurementRec value = FirstRoomParamValue(carrier, 4);
    value.ReadingType = rtMassReading;
    // The carrier starts with its room in March 2011. That month itself is allowed, February is
    // refused with the first permitted month in the text, and a negative or missing reading is
    // refused even when its month is good.
    const struct {
        TDateTime Date;
        double Reading;
        QString Reason;
    } cases[] = {
        {EncodeDate(2011, 3, 1), 4, QString()},
        {EncodeDate(2011, 2, 1), 4, QStringLiteral("Zadajte obdobie od 03/2011")},
        {EncodeDate(2011, 7, 1), -1, QStringLiteral("Zadajte kladné číslo alebo nulu.")},
        {EncodeDate(2011, 7, 1), NullAmount, QStringLiteral("Zadajte kladné číslo alebo nulu.")},
    };
    for (const auto &c : cases) {
        value.ReadingDate = c.Date;
        value.Reading = c.Reading;
        EXPECT_EQ(ReasonOf(CheckRoomParamValue(value, carrier)), c.Reason);
    }

    tx.StartTransaction();
    value.ReadingDate = EncodeDate(2011, 7, 1);
    value.Reading = 5;
    WriteRoomParamValue(tx, value);
    tx.Commit();
    // Introducing the type gave the rooms carriers but no readings, so the value just written is
    // the only one.
    EXPECT_EQ(Values().size(), 1u);
    tx.StartTransaction();
    // Deleting the type has to take its readings and its carriers in both rooms along with it.
    DeleteRoomParamType(tx, type);
    tx.Commit();
    EXPECT_TRUE(Carriers().empty());
    EXPECT_TRUE(Values().empty());
}

// A new parameter value proposes this month within the opened year, but a
// month its check and the database take: not before the carrier's first
// month, and past the months its values hold.
TEST_F(HouseRules, ANewParameterValueProposesAMonthItsCheckTakes)
{
    // Carrier and values exist only in memory here. The id 8 is set by hand so that the cases can
    // tell this carrier's values from those of carrier 9.
    TMeasureRec carrier = NewRoomParamCarrier(3, 4, EncodeDate(2011, 3, 1));
    carrier.MeasureId = 8;
    const auto valueAt = [](int32_t measureId, TDateTime date) {
        TMeasurementRec v;
        v.MeasureId = measureId;
        v.ReadingDate = date;
        return v;
    };
    // The proposal starts from the first day of today's month and moves on when that month cannot
    // be used. On 14 June it is 1 June, or 1 July if June is held. On 14 February the carrier has
    // not begun and March is held, so it is 1 April. A June value of carrier 9 does not count.
    const struct {
        const char *What;
        std::vector<TMeasurementRec> Values;
        TDateTime Today, Proposed;
    } cases[] = {
        {"this month", {valueAt(8, EncodeDate(2011, 3, 1))}, EncodeDate(2011, 6, 14), EncodeDate(2011, 6, 1)},
        {"before the carrier's first month: the one after its first value",
         {valueAt(8, EncodeDate(2011, 3, 1))},
         EncodeDate(2011, 2, 14),
         EncodeDate(2011, 4, 1)},
        {"a month the carrier holds",
         {valueAt(8, EncodeDate(2011, 3, 1)), valueAt(8, EncodeDate(2011, 6, 1))},
         EncodeDate(2011, 6, 14),
         EncodeDate(2011, 7, 1)},
        {"another carrier's month",
         {valueAt(9, EncodeDate(2011, 6, 1))},
         EncodeDate(2011, 6, 14),
         EncodeDate(2011, 6, 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TMeasurementRec value = NewRoomParamValue(carrier, c.Values, c.Today);
        EXPECT_EQ(value.ReadingDate, c.Proposed);
        EXPECT_EQ(value.MeasureId, 8);
        EXPECT_EQ(value.MeasurementId, -1);
        EXPECT_EQ(value.Reading, NullAmount);
        // The proposed reading is NullAmount, which the check refuses by itself. A real amount
        // leaves the proposed month as the thing being tested.
        value.Reading = 1;
        EXPECT_FALSE(CheckRoomParamValue(value, carrier).has_value());
    }
}
