/*
 * These tests pin down the lookups over lists of records held in memory: what they return on a
 * hit, what they leave on a miss, and how they treat the first and last day of a period. Small
 * builder functions make the records, each test assembles its own lists, and the lookups are
 * called without a database. Some lookups rely on the order of the list they are given, by meter
 * and date or newest first, so the test data keeps that order. The current room and owner are
 * global state, which the test that uses them sets at its start and clears at its end.
 */
#include "core/rules/HouseLookups.h"
#include "tests/support/Dates.h"

#include <gtest/gtest.h>

namespace {

// Leaving out the end date gives NullDate, which stands for an ownership that is still running.
TOwnerRec Owner(int32_t id, int32_t person, int32_t room, TDateTime from, TDateTime to = NullDate)
{
    TOwnerRec o;
    o.OwnerId = id;
    o.PersonId = person;
    o.RoomId = room;
    o.FromDate = from;
    o.ToDate = to;
    return o;
}

TPersonRec Person(int32_t id, const QString &lastName)
{
    TPersonRec p;
    p.PersonId = id;
    p.LastName = lastName;
    return p;
}

// Type 0 is the default; the tests pass another type only where the returned type is checked.
TMeasurementRec Reading(int32_t id, int32_t measure, TDateTime date, double value, int32_t type = 0)
{
    TMeasurementRec m;
    m.MeasurementId = id;
    m.MeasureId = measure;
    m.ReadingDate = date;
    m.Reading = value;
    m.ReadingType = type;
    return m;
}

// One record marks one change: with isSipo true the owner joins from that date, with false the
// owner leaves.
TSipoRec Sipo(int32_t id, int32_t owner, TDateTime from, bool isSipo)
{
    TSipoRec s;
    s.SipoId = id;
    s.OwnerId = owner;
    s.FromDate = from;
    s.IsSipo = isSipo;
    return s;
}

} // namespace

// What each lookup gives when nothing matches (one list with no match, one empty).
TEST(HouseLookups, NotFoundResults)
{
    // The records refer to one another: room 4 lies in entry 3, ownership 5 joins person 6 to room
    // 4, and meter 8 of type 2 belongs to room 4. A failed lookup therefore misses only on the key
    // or date it is given.
    TEntryRec entry;
    entry.EntryId = 3;
    entry.Name = "Hlavná 12";
    const std::vector<TEntryRec> entries = {entry};
    TRoomRec room;
    room.RoomId = 4;
    room.EntryId = 3;
    room.Number = "7";
    const std::vector<TRoomRec> rooms = {room};
    // The ownership covers 1 January to 30 June 2009. The misses below ask for 1 July 2009 and 31
    // December 2008, one day past either end.
    const std::vector<TOwnerRec> owners = {Owner(5, 6, 4, D(2009, 1, 1), D(2009, 6, 30))};
    const std::vector<TPersonRec> persons = {Person(6, "Novák")};
    TMeasureTypeRec type;
    type.MeasureTypeId = 2;
    type.Name = "Teplá voda";
    const std::vector<TMeasureTypeRec> types = {type};
    TMeasureRec measure;
    measure.MeasureId = 8;
    measure.RoomId = 4;
    measure.MeasureTypeId = 2;
    const std::vector<TMeasureRec> measures = {measure};
    TMassReadingRec mass;
    mass.MassReadingId = 9;
    const std::vector<TMassReadingRec> masses = {mass};
    const std::vector<TMeasurementRec> readings = {Reading(10, 8, D(2009, 5, 31), 12.5)};
    const std::vector<TSipoRec> sipos = {Sipo(11, 5, D(2009, 2, 1), true)};
    TOwnerBankAccountRec account;
    account.OwnerBankAccountId = 12;
    account.OwnerId = 5;
    const std::vector<TOwnerBankAccountRec> accounts = {account};

    // Each lookup with a key that is not there: the key field it returns.
    struct TCase {
        const char *Lookup;
        std::function<int32_t()> Run;
        int32_t Expected;
    };
    // The result of a miss is not uniform: some lookups leave 0 in the key and others -1. A caller
    // has to test for the value of the lookup it uses, and changing one of them changes what its
    // callers see.
    const TCase cases[] = {
        {"FindEntryById",
         [&] {
             TEntryRec r;
             FindEntryById(99, entries, r);
             return r.EntryId;
         },
         0},
        {"FindEntryByName",
         [&] {
             TEntryRec r;
             // The stored name is "Hlavná 12", so a difference in the case of one letter is
             // already a miss.
             FindEntryByName("hlavná 12", entries, r);
             return r.EntryId;
         },
         -1},
        {"FindRoomById",
         [&] {
             TRoomRec r;
             FindRoomById(99, rooms, r);
             return r.RoomId;
         },
         0},
        {"FindRoomByNumber",
         [&] {
             TRoomRec r;
             // Entry 3 does have a room, number 7; matching the entry alone is not enough.
             FindRoomByNumber(3, "8", rooms, r);
             return r.RoomId;
         },
         -1},
        {"FindOwnerById",
         [&] {
             TOwnerRec r;
             FindOwnerById(99, owners, r);
             return r.OwnerId;
         },
         0},
        {"FindRoomOwnerAtDate",
         [&] {
             TOwnerRec r;
             FindRoomOwnerAtDate(4, owners, r, D(2009, 7, 1));
             return r.OwnerId;
         },
         0},
        {"FindPersonById",
         [&] {
             TPersonRec r;
             FindPersonById(99, persons, r);
             return r.PersonId;
         },
         0},
        {"FindOwnerBankAccount",
         [&] {
             TOwnerBankAccountRec r;
             FindOwnerBankAccount(99, accounts, r);
             return r.OwnerBankAccountId;
         },
         -1},
        {"FindLastSipoOfOwner",
         [&] {
             TSipoRec r;
             FindLastSipoOfOwner(99, sipos, r);
             return r.SipoId;
         },
         -1},
        {"FindMeasureTypeById",
         [&] {
             TMeasureTypeRec r;
             FindMeasureTypeById(99, types, r);
             return r.MeasureTypeId;
         },
         0},
        {"FindMeasureTypeByName",
         [&] {
             TMeasureTypeRec r;
             FindMeasureTypeByName("Studená voda", types, r);
             return r.MeasureTypeId;
         },
         -1},
        {"FindMeasureById",
         [&] {
             TMeasureRec r;
             FindMeasureById(99, measures, r);
             return r.MeasureId;
         },
         0},
        {"FindRoomMeasureOfType",
         [&] {
             TMeasureRec r;
             // Room 4 has a meter, but of type 2; room and type have to match together.
             FindRoomMeasureOfType(4, 3, measures, r);
             return r.MeasureId;
         },
         0},
        {"FindMassReadingById",
         [&] {
             TMassReadingRec r;
             FindMassReadingById(99, masses, r);
             return r.MassReadingId;
         },
         0},
        {"IndexOfId", [&] { return IndexOfId(99, rooms); }, -1},
        {"FindCurrentOwnerIdOfRoom", [&] { return FindCurrentOwnerIdOfRoom(99, owners, persons); }, -1},
        {"FindMeasurementIdAtDate", [&] { return FindMeasurementIdAtDate(8, readings, D(2009, 5, 30)); }, -1},
        {"CountRoomOwnersAtDate", [&] { return CountRoomOwnersAtDate(4, owners, D(2008, 12, 31)); }, 0},
        {"CountRoomInmatesAtDate", [&] { return CountRoomInmatesAtDate(4, {}, D(2009, 1, 1)); }, 0},
    };
    // The lookups run only here, each on a record of its own, so nothing is carried from one case
    // to the next. The name is printed because the numbers alone would not tell which lookup
    // failed.
    for (const TCase &c : cases)
        EXPECT_EQ(c.Run(), c.Expected) << c.Lookup;

    EXPECT_FALSE(ListHasId(99, persons));
    // A missing value is NullAmount and not 0, so it can be told from a reading of 0.
    EXPECT_EQ(GetRoomParamValue(99, readings), NullAmount);
    EXPECT_EQ(GetRoomParamValueAtDate(8, readings, D(2009, 5, 30)), NullAmount);
    double value = 0;
    // The variables start with values other than the expected ones, which shows that a miss
    // overwrites all three: 0 becomes NullAmount, true becomes false and 0 becomes -1.
    bool estimated = true;
    int32_t readingType = 0;
    GetMeasurementAtDate(8, readings, value, estimated, readingType, D(2009, 1, 1));
    EXPECT_EQ(value, NullAmount);
    EXPECT_FALSE(estimated);
    EXPECT_EQ(readingType, -1);
    // Starting from 1 makes the reset to NullDate visible. The only reading is dated 31 May, the
    // very day asked about, so a reading on the limit does not count as before it.
    TDateTime date = 1;
    GetLastMeasurementBefore(8, readings, date, estimated, readingType, value, D(2009, 5, 31));
    EXPECT_EQ(date, NullDate);
    EXPECT_FALSE(estimated); // left as the caller set it
    EXPECT_EQ(RoomOwnersText(99, owners, persons), "");

    // And found: the whole record is copied out.
    TRoomRec found;
    FindRoomByNumber(3, "7", rooms, found);
    EXPECT_EQ(found.RoomId, 4);
    TMeasureTypeRec foundType;
    FindMeasureTypeByName("Teplá voda", types, foundType);
    EXPECT_EQ(foundType.MeasureTypeId, 2);
    // The result is the position in the list, counted from 0, and not the id: room 4 stands first.
    EXPECT_EQ(IndexOfId(4, rooms), 0);
}

TEST(HouseLookups, OwnersOfRooms)
{
    // Room 4 has three ownerships that follow one another without a gap, the last of them open;
    // room 5 has one. The list is in order of date, while the texts below run from the newest
    // owner to the oldest.
    const std::vector<TOwnerRec> owners = {
        Owner(1, 11, 4, D(2000, 1, 1), D(2005, 3, 31)),
        Owner(2, 12, 5, D(2000, 1, 1)),
        Owner(3, 13, 4, D(2005, 4, 1), D(2009, 6, 30)),
        Owner(4, 14, 4, D(2009, 7, 1)),
    };
    const std::vector<TPersonRec> persons = {Person(11, "Kováč"), Person(12, "Malý"), Person(13, "Novák"),
                                             Person(14, "Nová")};
    EXPECT_EQ(RoomOwnersText(4, owners, persons), "  -  Nová  (Novák, Kováč)");
    EXPECT_EQ(RoomOwnersText(5, owners, persons), "  -  Malý");
    // Without a running ownership the latest one that ended takes the leading place, and the
    // earlier ones stay in brackets.
    const std::vector<TOwnerRec> two = {owners[0], owners[2]};
    EXPECT_EQ(RoomOwnersText(4, two, persons), "  -  Novák  (Kováč)");
    QStringList names;
    // The names come in the same order as in the text, but as separate items without dashes or
    // brackets.
    AddRoomOwnerNames(4, names, owners, persons);
    EXPECT_EQ(names, QStringList({"Nová", "Novák", "Kováč"}));

    TOwnerRec at;
    // Both the first and the last day belong to the ownership: owner 3 still holds the room on 30
    // June and owner 4 has it from 1 July.
    FindRoomOwnerAtDate(4, owners, at, D(2009, 6, 30));
    EXPECT_EQ(at.OwnerId, 3);
    FindRoomOwnerAtDate(4, owners, at, D(2009, 7, 1));
    EXPECT_EQ(at.OwnerId, 4);
    // 31 March 2005 is the last day of owner 1, and owner 3 starts the day after, so the two are
    // not counted together.
    EXPECT_EQ(CountRoomOwnersAtDate(4, owners, D(2005, 3, 31)), 1);
    EXPECT_EQ(FindCurrentOwnerIdOfRoom(4, owners, persons), 4);

    TRoomRec room;
    room.RoomId = 4;
    room.Number = "12";
    EXPECT_EQ(OwnerRoomText(3, {room}, owners, persons), "12 Novák");
    // The number is neither padded nor cut: with two digits or five, a single space parts it from
    // the name.
    room.Number = "12345";
    EXPECT_EQ(OwnerRoomText(3, {room}, owners, persons), "12345 Novák");

    // These are globals that outlive a test, so they are set to a known state before the first
    // call.
    CurrentRoomId = -1;
    CurrentOwnerId = -1;
    // Owner -1 leaves the choice to the function, which takes the room's running ownership, here
    // 4. An owner given by id is used as it is, even a past one such as owner 1 below.
    SetCurrentRoomOwner(4, -1, owners, persons);
    EXPECT_EQ(CurrentRoomId, 4);
    EXPECT_EQ(CurrentOwnerId, 4);
    SetCurrentRoomOwner(4, 1, owners, persons);
    EXPECT_EQ(CurrentOwnerId, 1);
    SetCurrentRoomOwner(4, -1, owners, persons); // the same room: nothing changes
    EXPECT_EQ(CurrentOwnerId, 1);
    // Room -1 clears both globals, which also leaves them clean for the tests that follow.
    SetCurrentRoomOwner(-1, -1, owners, persons);
    EXPECT_EQ(CurrentRoomId, -1);
    EXPECT_EQ(CurrentOwnerId, -1);
}

TEST(HouseLookups, ReadingsAndRoomParameters)
{
    // Ordered by meter and date, as the readers give them.
    const std::vector<TMeasurementRec> readings = {
        Reading(1, 7, D(2009, 1, 31), 10),  Reading(2, 8, D(2009, 1, 31), 100, 1),
        Reading(3, 8, D(2009, 2, 28), 110), Reading(4, 8, D(2009, 3, 31), 125, 4),
        Reading(5, 9, D(2009, 1, 31), 1),
    };
    TDateTime date = 0;
    bool estimated = false;
    int32_t type = 0;
    double value = 0;
    // Meter 8 lies between meters 7 and 9, so a search that strayed into a neighbour would show.
    // The reading on 31 March is the limit itself and is passed over; the one before it, 110 on 28
    // February, is returned.
    GetLastMeasurementBefore(8, readings, date, estimated, type, value, D(2009, 3, 31));
    EXPECT_EQ(date, D(2009, 2, 28));
    EXPECT_EQ(value, 110);
    GetMeasurementAtDate(8, readings, value, estimated, type, D(2009, 3, 31));
    EXPECT_EQ(value, 125);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(FindMeasurementIdAtDate(8, readings, D(2009, 1, 31)), 2);

    // Parameter values newest first.
    const std::vector<TMeasurementRec> values = {Reading(1, 20, D(2010, 1, 1), 3), Reading(2, 20, D(2009, 1, 1), 2)};
    // The plain lookup gives the newest value, 3. For 31 December 2009 the value from 1 January
    // 2010 is not yet in force, so the older 2 applies.
    EXPECT_EQ(GetRoomParamValue(20, values), 3);
    EXPECT_EQ(GetRoomParamValueAtDate(20, values, D(2009, 12, 31)), 2);
    TMeasureRec carrier;
    carrier.MeasureId = 20;
    carrier.RoomId = 4;
    // The copy keeps room 4, but no value refers to its id 21.
    TMeasureRec empty = carrier;
    empty.MeasureId = 21;
    // One carrier of the room without a value is enough for true. Room 5 has no carrier in the
    // list at all, and that counts as lacking nothing.
    EXPECT_FALSE(RoomLacksParamValue(4, {carrier}, values));
    EXPECT_TRUE(RoomLacksParamValue(4, {carrier, empty}, values));
    EXPECT_FALSE(RoomLacksParamValue(5, {carrier, empty}, values));

    // A missing coefficient acts as 1, so it leaves the other unchanged, and two missing ones give
    // 1 rather than NullAmount.
    EXPECT_DOUBLE_EQ(MultiplyCoefficients(2, 1.5), 3);
    EXPECT_DOUBLE_EQ(MultiplyCoefficients(2, NullAmount), 2);
    EXPECT_DOUBLE_EQ(MultiplyCoefficients(NullAmount, 1.5), 1.5);
    EXPECT_DOUBLE_EQ(MultiplyCoefficients(NullAmount, NullAmount), 1);
}

TEST(HouseLookups, SipoPeriods)
{
    // Owner 5 joins in March 2011, leaves in August and joins again in January 2012. The record of
    // owner 6 in between must not affect the answers for owner 5.
    const std::vector<TSipoRec> sipos = {Sipo(1, 5, D(2011, 3, 1), true), Sipo(2, 6, D(2011, 4, 1), true),
                                         Sipo(3, 5, D(2011, 8, 1), false), Sipo(4, 5, D(2012, 1, 1), true)};
    EXPECT_EQ(SipoPeriodText(sipos[0]), "od 03 / 2011");
    EXPECT_EQ(SipoPeriodText(sipos[2]), "do 08 / 2011");
    TSipoRec none;
    // An owner without records leaves a record that reads as not enrolled and whose period is
    // shown as dashes.
    FindLastSipoOfOwner(7, sipos, none);
    EXPECT_EQ(SipoPeriodText(none), "---");
    EXPECT_FALSE(none.IsSipo);
    TSipoRec last;
    FindLastSipoOfOwner(5, sipos, last);
    EXPECT_EQ(last.SipoId, 4);
    EXPECT_EQ(SipoActionText(true), "Zaradenie do SIPO");
    EXPECT_EQ(SipoActionText(false), "Vyradenie zo SIPO");
    // Start and end are told apart by the flag of the record on that day, so one date cannot
    // answer for both.
    EXPECT_TRUE(HasSipoStartOnDate(5, sipos, D(2011, 3, 1)));
    EXPECT_FALSE(HasSipoEndOnDate(5, sipos, D(2011, 3, 1)));
    EXPECT_TRUE(HasSipoEndOnDate(5, sipos, D(2011, 8, 1)));

    // Joining and leaving treat their own day differently. On 1 March, the day of joining, the
    // state is still false and turns true on 2 March; on 1 August, the day of leaving, it is false
    // at once.
    const std::pair<TDateTime, bool> states[] = {
        {D(2011, 2, 1), false}, {D(2011, 3, 1), false}, {D(2011, 3, 2), true},
        {D(2011, 8, 1), false}, {D(2011, 9, 1), false}, {D(2012, 2, 1), true},
    };
    for (const auto &[date, state] : states)
        EXPECT_EQ(IsSipoAtDate(5, sipos, date), state) << QDateFromDate(date).toString().toStdString();
}
