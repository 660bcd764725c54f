/*
 * Exercises the table functions for measure types, meters, single readings and mass readings
 * against a real test database. The helpers at the top each store one row and return the record
 * with its key, so a test builds its data from the outside in: a type, then a meter of that type
 * in the fixture's room, then readings of that meter. The results are read back through the list
 * functions and compared in order, so sorting is checked along with content. Changes that the
 * database must turn down run inside Refusal, whose text has to contain the name of the constraint
 * that was broken.
 */
#include "Refusal.h"
#include "TestDatabase.h"
#include "tests/support/SmallHouse.h"

#include "db/SqlQuery.h"
#include "db/tables/MassReadings.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// The unit follows the category: m3 for a meter, m2 for whatever else is passed. Names are unique
// across all types, so a test that stores several types has to give each its own name.
TMeasureTypeRec AType(const QString &name, int32_t category)
{
    TMeasureTypeRec t;
    t.Name = name;
    t.MeasuringUnit = category == mcMeter ? QStringLiteral("m3") : QStringLiteral("m2");
    t.DecimalPlaces = 2;
    t.Category = category;
    return Stored(InsertMeasureType, t);
}

// The production number is built from the type's key alone, so meters of type 5 all get V-5 and no
// test may tell them apart by it. Leaving out the end date stores a meter without one.
TMeasureRec AMeter(int32_t roomId, int32_t typeId, TDateTime from, TDateTime to = NullDate)
{
    TMeasureRec m;
    m.RoomId = roomId;
    m.MeasureTypeId = typeId;
    m.ProductionNr = QStringLiteral("V-%1").arg(typeId);
    m.FromDate = from;
    m.ToDate = to;
    return Stored(InsertMeasure, m);
}

// The defaults give a reading that has the mass reading type but belongs to no mass reading. A
// test that needs the link has to pass the key as well. A meter takes one reading per date, so
// each call for the same meter needs a new date.
TMeasurementRec AReading(int32_t measureId, TDateTime date, double reading, int32_t type = rtMassReading,
                         int32_t massReadingId = NullId)
{
    TMeasurementRec r;
    r.MeasureId = measureId;
    r.MassReadingId = massReadingId;
    r.ReadingDate = date;
    r.Reading = reading;
    r.ReadingType = type;
    return Stored(InsertMeasurement, r);
}

// Returns the stored record because its key is what AReading needs to tie a meter's reading to
// this mass reading. A type can have only one mass reading per day.
TMassReadingRec AMassReading(int32_t typeId, TDateTime date)
{
    TMassReadingRec m;
    m.MeasureTypeId = typeId;
    m.ReadingDate = date;
    return Stored(InsertMassReading, m);
}

// Keeps the order of the list, so comparing the result with a literal vector checks the sorting of
// the query too.
std::vector<double> Readings(const std::vector<TMeasurementRec> &list)
{
    std::vector<double> out;
    for (const auto &r : list)
        out.push_back(r.Reading);
    return out;
}

// Members are initialised in the order they are declared, and that order matters: the database has
// to be open before rows are stored, and the room needs the key of the entry. GoogleTest builds a
// new fixture object for each test, so rows of one test are not seen by the next.
class MeterTables : public ::testing::Test {
protected:
    TTestDatabase Db{TTestDatabase::Schema::SingleEntry};
    TEntryRec Entry = AnEntry(QStringLiteral("Hlavná 1"));
    TRoomRec Room = ARoom(Entry.EntryId, QStringLiteral("1"));
};
} // namespace

TEST_F(MeterTables, FixedCriteriaComeWithEveryDatabase)
{
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    ASSERT_EQ(types.size(), 5u);
    // The index doubles as the expected key, so the five fixed types must hold keys 0 to 4 and
    // come back in that order.
    for (int32_t id = 0; id < 5; ++id) {
        EXPECT_EQ(types[id].MeasureTypeId, id);
        EXPECT_EQ(types[id].Category, mcFixedCriterion);
    }
    // Voda is stored first and takes key 5, right after the fixed 0 to 4. The list below still has
    // Plocha at index 5 and Voda at index 6, which shows that the category outranks the key in the
    // sorting.
    const TMeasureTypeRec water = AType(QStringLiteral("Voda"), mcMeter);
    const TMeasureTypeRec area = AType(QStringLiteral("Plocha"), mcRoomParameter);
    EXPECT_EQ(water.MeasureTypeId, 5);
    TTransaction tx;
    tx.StartTransaction();
    // This variant reads inside the caller's transaction, and it has to see the two types that
    // were stored before that transaction started.
    GetMeasureTypesTx(&tx, &types);
    ASSERT_EQ(types.size(), 7u);
    EXPECT_EQ(types[5].MeasureTypeId, area.MeasureTypeId); // by category first
    EXPECT_EQ(types[6].Name, QStringLiteral("Voda"));
    EXPECT_EQ(types[6].MeasuringUnit, QStringLiteral("m3"));
}

TEST_F(MeterTables, TypeFieldsRoundTripAndAnEmptyUnitIsNull)
{
    TMeasureTypeRec heat = AType(QStringLiteral("Teplo"), mcMeter);
    // Blanks only, to show that the unit is trimmed to nothing before it is stored.
    heat.MeasuringUnit = QStringLiteral("  ");
    // Each value differs from what AType stored or left at its default, for instance 4 decimal
    // places against 2, so a column missing from the update would show up below.
    heat.DecimalPlaces = 4;
    heat.IsZeroOnNewYear = true;
    heat.IsMonthlyTotalized = true;
    heat.VerificationPeriod = 48;
    heat.RoomType = 2;
    TTransaction tx;
    UpdateMeasureType(TCommitted(), heat);
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    ASSERT_EQ(types.size(), 6u);
    // Meters sort after the fixed criteria, so the type made here is the last of the six.
    const TMeasureTypeRec &read = types.back();
    EXPECT_EQ(read.MeasureTypeId, heat.MeasureTypeId);
    EXPECT_TRUE(read.MeasuringUnit.isEmpty());
    EXPECT_EQ(read.DecimalPlaces, 4);
    EXPECT_EQ(read.Category, mcMeter);
    EXPECT_TRUE(read.IsZeroOnNewYear);
    EXPECT_TRUE(read.IsMonthlyTotalized);
    EXPECT_EQ(read.VerificationPeriod, 48);
    EXPECT_EQ(read.RoomType, 2);
    // The column is read directly because an empty string in the record cannot tell NULL from an
    // empty text in the table.
    tx.StartTransaction();
    EXPECT_TRUE(SelectValue(tx, QStringLiteral("select MeasuringUnit from MeasureTypes where MeasureTypeId = :Id"),
                            {{QStringLiteral("Id"), heat.MeasureTypeId}})
                    .isNull());
    tx.Rollback();
    // The unique name covers the fixed criteria as well, and it holds for an update just as for an
    // insert.
    heat.Name = QStringLiteral("Počet osôb"); // the fixed criterion's name
    EXPECT_TRUE(
        Refusal([&] { UpdateMeasureType(TCommitted(), heat); }).contains(QStringLiteral("UN_MEASURETYPES_NAME")));
}

TEST_F(MeterTables, TypeRulesAreReportedByTheirNames)
{
    const TMeasureTypeRec water = AType(QStringLiteral("Voda"), mcMeter);
    // This meter is what makes the type referenced; without it the first delete below would
    // succeed.
    AMeter(Room.RoomId, water.MeasureTypeId, EncodeDate(2011, 1, 1));
    TMeasureTypeRec same = water;
    EXPECT_TRUE(
        Refusal([&] { InsertMeasureType(TCommitted(), same); }).contains(QStringLiteral("UN_MEASURETYPES_NAME")));
    EXPECT_TRUE(
        Refusal([&] { DeleteMeasureType(TCommitted(), water); }).contains(QStringLiteral("FK_MEASURETYPES_MEASURES")));
    // The meters have to go first, since the foreign key holds the type as long as one of them
    // refers to it. After that the same delete passes, and Refusal returns an empty text.
    DeleteMeasuresOfType(TCommitted(), water.MeasureTypeId);
    EXPECT_TRUE(Refusal([&] { DeleteMeasureType(TCommitted(), water); }).isEmpty());
}

// A type that a service uses, as an allocation key or as its advance
// criterion, stays; so do the carrier rows and values deleted before it in
// the same unit of work.
TEST_F(MeterTables, TypeUsedByAServiceIsRefused)
{
    // Numbers the types Plocha 1, Plocha 2 and Plocha 3, because the types of earlier rounds stay
    // in the database and names must be unique.
    int number = 0;
    for (const char *column : {"AllocMeasureTypeId1", "AllocMeasureTypeId2", "AdvanceMeasTypeId"}) {
        SCOPED_TRACE(column);
        const TMeasureTypeRec area = AType(QStringLiteral("Plocha %1").arg(++number), mcRoomParameter);
        const TMeasureRec carrier = AMeter(Room.RoomId, area.MeasureTypeId, EncodeDate(2011, 1, 1));
        AReading(carrier.MeasureId, EncodeDate(2011, 1, 1), 62.5);
        // The marker %1 occurs twice, so the column name also ends up in the service's name, as in
        // 'Výťah AdvanceMeasTypeId'. The second argument fills %2 with the key of the type. Only
        // one of the three columns is set per round, so each reference is proved to block the
        // delete by itself.
        Db.Exec(QStringLiteral("insert into Services (ServiceGroupId, Name, IsAllocable, %1, FromDate, Sequence) "
                               "values (1, 'Výťah %1', 1, %2, '1.1.2011', 1)")
                    .arg(QString::fromLatin1(column))
                    .arg(area.MeasureTypeId));

        TTransaction tx;
        tx.StartTransaction();
        // Both deletes share one transaction. The first removes the carrier and its value, and the
        // second is refused because of the service.
        const QString refusal = Refusal([&] {
            DeleteMeasuresOfType(&tx, area.MeasureTypeId);
            DeleteMeasureType(&tx, area);
        });
        // Undoes the first delete too. Without the rollback the carrier and its 62.5 would be lost
        // although the type stayed.
        tx.Rollback();
        EXPECT_TRUE(refusal.contains(QStringLiteral("FK_MEASURETYPES_SERVICES"), Qt::CaseInsensitive))
            << refusal.toStdString();
        // The value of 1 January is found again for 1 February, so both the carrier row and its
        // reading are back.
        EXPECT_DOUBLE_EQ(GetLastRoomReading(Room.RoomId, area.MeasureTypeId, EncodeDate(2011, 2, 1)), 62.5);
        std::vector<TMeasureTypeRec> types;
        GetMeasureTypes(&types);
        EXPECT_TRUE(std::any_of(types.begin(), types.end(),
                                [&](const TMeasureTypeRec &t) { return t.MeasureTypeId == area.MeasureTypeId; }));
    }
}

TEST_F(MeterTables, EdgeReadingsJoinByDateWhateverTheirType)
{
    const TMeasureTypeRec water = AType(QStringLiteral("Voda"), mcMeter);
    const TMeasureRec inUse = AMeter(Room.RoomId, water.MeasureTypeId, EncodeDate(2011, 1, 1));
    // Stored after the meter in use but starting a year earlier, so the list has to sort by
    // FromDate and not by key to put it first.
    const TMeasureRec ended =
        AMeter(Room.RoomId, water.MeasureTypeId, EncodeDate(2010, 1, 1), EncodeDate(2010, 12, 31));
    const TMeasureRec bare = AMeter(Room.RoomId, water.MeasureTypeId, EncodeDate(2012, 1, 1));
    AReading(inUse.MeasureId, EncodeDate(2010, 12, 31), 12.5, rtMassReading); // not an initial reading by type
    // Dated on FromDate itself. The initial reading is the one of the day before, so 99 must not
    // replace 12.5.
    AReading(inUse.MeasureId, EncodeDate(2011, 1, 1), 99);
    AReading(ended.MeasureId, EncodeDate(2009, 12, 31), 1, rtInitial);
    // A control reading on the last day counts as the final reading, since the date decides and
    // not the type.
    AReading(ended.MeasureId, EncodeDate(2010, 12, 31), 7.25, rtControl);

    std::vector<TMeasureRec> meters;
    GetMeasures(&meters);
    ASSERT_EQ(meters.size(), 3u);
    EXPECT_EQ(meters[0].MeasureId, ended.MeasureId); // by FromDate
    EXPECT_DOUBLE_EQ(meters[0].InitialReading, 1);
    EXPECT_DOUBLE_EQ(meters[0].FinalReading, 7.25);
    EXPECT_EQ(meters[1].MeasureId, inUse.MeasureId);
    EXPECT_DOUBLE_EQ(meters[1].InitialReading, 12.5);
    // A meter without an end date has no final reading, and that shows as NullAmount instead of 0,
    // which could be a real reading.
    EXPECT_EQ(meters[1].FinalReading, NullAmount);
    EXPECT_EQ(meters[2].MeasureId, bare.MeasureId);
    EXPECT_EQ(meters[2].InitialReading, NullAmount);
    // AMeter sets no coefficients, and they come back as NullAmount, not as 0 or 1. Code that
    // multiplies by them has to test for that first.
    EXPECT_EQ(meters[2].ScaleCoeff, NullAmount);
    EXPECT_EQ(meters[2].PositionCoeff, NullAmount);
}

TEST_F(MeterTables, MeterFieldsRoundTrip)
{
    const TMeasureTypeRec heat = AType(QStringLiteral("Teplo"), mcMeter);
    TMeasureRec m = AMeter(Room.RoomId, heat.MeasureTypeId, EncodeDate(2011, 1, 1), EncodeDate(2011, 6, 30));
    // Four decimals, so a column that rounded to two would give 1.23 and fail the comparison.
    m.ScaleCoeff = 1.2345;
    m.PositionCoeff = 0.85;
    m.Note = QStringLiteral("Kúpeľňa");
    m.VerificationDate = EncodeDate(2010, 5, 3);
    UpdateMeasure(TCommitted(), m);
    std::vector<TMeasureRec> meters;
    GetMeasures(&meters);
    ASSERT_EQ(meters.size(), 1u);
    EXPECT_DOUBLE_EQ(meters[0].ScaleCoeff, 1.2345);
    EXPECT_DOUBLE_EQ(meters[0].PositionCoeff, 0.85);
    EXPECT_EQ(meters[0].Note, m.Note);
    EXPECT_EQ(meters[0].VerificationDate, m.VerificationDate);
    EXPECT_EQ(meters[0].ToDate, m.ToDate);

    const TMeasurementRec control = AReading(m.MeasureId, EncodeDate(2011, 3, 31), 5, rtControl);
    AReading(m.MeasureId, EncodeDate(2011, 6, 30), 9, rtFinal);
    // Removes only the one reading; the final reading of 9 on the same meter must survive.
    DeleteMeasurement(TCommitted(), control);
    std::vector<TMeasurementRec> readings;
    GetMeasurements(&readings);
    EXPECT_EQ(Readings(readings), (std::vector<double>{9}));
    DeleteMeasure(TCommitted(), m); // its readings go with it
    // Both vectors still hold rows from the reads above, so finding them empty also proves that
    // the list functions clear the list before filling it.
    GetMeasures(&meters);
    GetMeasurements(&readings);
    EXPECT_TRUE(meters.empty());
    EXPECT_TRUE(readings.empty());
}

// Two rules pick the readings to delete: the type, initial or final, whatever the date, and the
// date, the day before FromDate or the day of ToDate, whatever the type. The five readings have
// the values 1 to 5 so that the survivors can be named by value.
TEST_F(MeterTables, DeleteInitialFinalReadingsKeepsLaterMassReadings)
{
    const TMeasureTypeRec water = AType(QStringLiteral("Voda"), mcMeter);
    const TMeasureRec meter = AMeter(Room.RoomId, water.MeasureTypeId, EncodeDate(2011, 2, 1));
    const TMassReadingRec mass = AMassReading(water.MeasureTypeId, EncodeDate(2011, 6, 30));
    AReading(meter.MeasureId, EncodeDate(2011, 1, 31), 1, rtControl); // the day before FromDate
    AReading(meter.MeasureId, EncodeDate(2011, 3, 31), 2, rtInitial);
    AReading(meter.MeasureId, EncodeDate(2011, 4, 30), 3, rtFinal);
    AReading(meter.MeasureId, EncodeDate(2011, 5, 31), 4, rtControl);
    AReading(meter.MeasureId, EncodeDate(2011, 6, 30), 5, rtMassReading, mass.MassReadingId);

    // The meter has no end date yet. Reading 1 goes by its date, 31 January being the day before 1
    // February, and 2 and 3 go by their types. The control reading 4 and the mass reading 5 stay.
    DeleteInitialFinalReadings(TCommitted(), meter);
    std::vector<TMeasurementRec> left;
    GetMeasurements(&left);
    EXPECT_EQ(Readings(left), (std::vector<double>{4, 5}));
    EXPECT_TRUE(HasMassReading(meter.MeasureId));

    // The end date is set only in this copy and never written to the table, so the delete works
    // from the record it is given. Reading 5 lies on that date and now goes, although it belongs
    // to a mass reading.
    TMeasureRec ended = meter;
    ended.ToDate = EncodeDate(2011, 6, 30);
    DeleteInitialFinalReadings(TCommitted(), ended);
    GetMeasurements(&left);
    EXPECT_EQ(Readings(left), (std::vector<double>{4}));
    EXPECT_FALSE(HasMassReading(meter.MeasureId));
}

TEST_F(MeterTables, LastRoomReadingCountsValuesDatedBeforeTheFifteenthDayAfter)
{
    const TMeasureTypeRec area = AType(QStringLiteral("Plocha"), mcRoomParameter);
    const TMeasureRec carrier = AMeter(Room.RoomId, area.MeasureTypeId, EncodeDate(2011, 1, 1));
    const TDateTime march = EncodeDate(2011, 3, 1);
    // The carrier exists but has no value yet, and the answer is NullAmount, not 0.
    EXPECT_EQ(GetLastRoomReading(Room.RoomId, area.MeasureTypeId, march), NullAmount);

    AReading(carrier.MeasureId, EncodeDate(2011, 1, 1), 60);
    // 16 March is 1 March plus 15 days and is already too late, so 60 still counts. The 65 of 15
    // March, added below, is the latest date that does.
    const TMeasurementRec sixteenth = AReading(carrier.MeasureId, EncodeDate(2011, 3, 16), 70);
    EXPECT_DOUBLE_EQ(GetLastRoomReading(Room.RoomId, area.MeasureTypeId, march), 60);

    AReading(carrier.MeasureId, EncodeDate(2011, 3, 15), 65);
    EXPECT_DOUBLE_EQ(GetLastRoomReading(Room.RoomId, area.MeasureTypeId, march), 65);
    // Type 3 is one of the fixed criteria, for which this room has no carrier at all; that gives
    // NullAmount as well.
    EXPECT_EQ(GetLastRoomReading(Room.RoomId, 3, march), NullAmount);

    // Looks for the exact date. One day later it finds nothing and does not fall back on the 70 of
    // the day before.
    EXPECT_DOUBLE_EQ(GetReadingAtDate(carrier.MeasureId, EncodeDate(2011, 3, 16)), 70);
    EXPECT_EQ(GetReadingAtDate(carrier.MeasureId, EncodeDate(2011, 3, 17)), NullAmount);
    TMeasurementRec again = sixteenth;
    EXPECT_TRUE(Refusal([&] {
                    InsertMeasurement(TCommitted(), again);
                }).contains(QStringLiteral("UN_MEASUREMENTS_MEASUREID_READINGDATE")));
    // Moves the reading onto the date that 65 already holds, so the unique pair of meter and date
    // is shown to guard updates as well as inserts.
    again.ReadingDate = EncodeDate(2011, 3, 15);
    EXPECT_TRUE(Refusal([&] {
                    UpdateMeasurement(TCommitted(), again);
                }).contains(QStringLiteral("UN_MEASUREMENTS_MEASUREID_READINGDATE")));
}

TEST_F(MeterTables, RoomParameterValuesComeNewestFirstReadingsOldestFirst)
{
    const TMeasureTypeRec area = AType(QStringLiteral("Plocha"), mcRoomParameter);
    const TMeasureTypeRec water = AType(QStringLiteral("Voda"), mcMeter);
    const TMeasureRec carrier = AMeter(Room.RoomId, area.MeasureTypeId, EncodeDate(2011, 1, 1));
    const TMeasureRec meter = AMeter(Room.RoomId, water.MeasureTypeId, EncodeDate(2011, 1, 1));
    AReading(carrier.MeasureId, EncodeDate(2011, 1, 1), 60);
    AReading(carrier.MeasureId, EncodeDate(2011, 5, 1), 62);
    AReading(meter.MeasureId, EncodeDate(2011, 2, 28), 10);

    std::vector<TMeasurementRec> list;
    // Takes only values of room parameters, newest first: 62 of May, then 60 of January. The water
    // meter's 10 is left out.
    GetMeasurementsOfCategory(&list);
    EXPECT_EQ(Readings(list), (std::vector<double>{62, 60}));
    // Not sorted by date alone: 10 is of February and would then stand between 60 and 62. The
    // dates ascend only within one meter's readings.
    GetMeasurements(&list);
    EXPECT_EQ(Readings(list), (std::vector<double>{60, 62, 10}));
    GetMeasurementsOfType(water.MeasureTypeId, &list);
    EXPECT_EQ(Readings(list), (std::vector<double>{10}));
    GetMeasurementsOfMeasure(carrier.MeasureId, &list);
    EXPECT_EQ(Readings(list), (std::vector<double>{60, 62}));

    std::vector<TMeasureRec> carriers;
    GetRoomParamMeasures(&carriers);
    ASSERT_EQ(carriers.size(), 1u);
    EXPECT_EQ(carriers[0].MeasureId, carrier.MeasureId);
    // The first value, 60, is dated on FromDate and not the day before, so there is no initial
    // reading to show.
    EXPECT_EQ(carriers[0].InitialReading, NullAmount);
}

TEST_F(MeterTables, MassReadingsTakeNewKeysAndFindTheirPredecessor)
{
    const TMeasureTypeRec water = AType(QStringLiteral("Voda"), mcMeter);
    const TMeasureRec meter = AMeter(Room.RoomId, water.MeasureTypeId, EncodeDate(2011, 1, 1));
    const TMassReadingRec first = AMassReading(water.MeasureTypeId, EncodeDate(2010, 12, 31));
    const TMassReadingRec second = AMassReading(water.MeasureTypeId, EncodeDate(2011, 6, 30));
    EXPECT_GT(first.MassReadingId, 0);
    EXPECT_GT(second.MassReadingId, first.MassReadingId);

    EXPECT_EQ(GetPreviousMassReadingId(first.MassReadingId, water.MeasureTypeId, first.ReadingDate), NullId);
    // NullId stands for a mass reading that is not stored yet. The search is strictly before the
    // date: second lies on that very day and is passed over in favour of first.
    EXPECT_EQ(GetPreviousMassReadingId(NullId, water.MeasureTypeId, second.ReadingDate), first.MassReadingId);
    EXPECT_EQ(GetPreviousMassReadingId(NullId, water.MeasureTypeId, EncodeDate(2012, 1, 1)), second.MassReadingId);
    // With its own key given, second is skipped although it lies before the date. Otherwise a mass
    // reading moved to a later day would find itself as its predecessor.
    EXPECT_EQ(GetPreviousMassReadingId(second.MassReadingId, water.MeasureTypeId, EncodeDate(2012, 1, 1)),
              first.MassReadingId);

    // The day is free, so the refusal can only come from the key, which is already in use.
    TMassReadingRec taken{first.MassReadingId, water.MeasureTypeId, EncodeDate(2011, 3, 31)};
    EXPECT_FALSE(Refusal([&] { InsertMassReading(TCommitted(), taken); }).isEmpty());
    TMassReadingRec sameDay{NullId, water.MeasureTypeId, second.ReadingDate};
    EXPECT_TRUE(Refusal([&] {
                    InsertMassReading(TCommitted(), sameDay);
                }).contains(QStringLiteral("UN_MASSREADINGS_MEASURETYPEID_READINGDATE")));

    AReading(meter.MeasureId, first.ReadingDate, 10, rtMassReading, first.MassReadingId);
    // The mass reading's own row stays, which lets the update below move it to another day.
    DeleteMassReadingMeasurements(TCommitted(), first); // the readings only
    EXPECT_FALSE(HasMassReading(meter.MeasureId));
    TMassReadingRec moved = first;
    moved.ReadingDate = EncodeDate(2010, 11, 30);
    UpdateMassReading(TCommitted(), moved);

    AReading(meter.MeasureId, second.ReadingDate, 30, rtMassReading, second.MassReadingId);
    // Has no mass reading key, so it must outlive the delete of second, while the 30 goes.
    AReading(meter.MeasureId, EncodeDate(2011, 3, 31), 20, rtControl);
    EXPECT_TRUE(HasMassReading(meter.MeasureId));
    DeleteMassReading(TCommitted(), second); // its readings go with it
    std::vector<TMeasurementRec> left;
    GetMeasurements(&left);
    EXPECT_EQ(Readings(left), (std::vector<double>{20}));
    std::vector<TMassReadingRec> masses;
    GetMassReadings(&masses);
    ASSERT_EQ(masses.size(), 1u);
    EXPECT_EQ(masses[0].MassReadingId, first.MassReadingId);
    EXPECT_EQ(masses[0].ReadingDate, moved.ReadingDate);
}
