// The rules of the rooms that take a service, on a test database without
// widgets.

#include "services/ServiceRoomRules.h"
#include "ServiceFixture.h"
#include "core/rules/ServiceLookups.h"
#include "db/FixedRows.h"
#include "services/ServiceRules.h"

#include <algorithm>

namespace {

// Runs the room rules against a small stored house. SetUp writes two entrances with four rooms and
// reads them back into Entries and Rooms, the lists that the rules and RoomOf work on. The tests
// name a room by its place, take its id from RoomOf and build service rows from it, either by hand
// or through a transaction that is then read back.
class ServiceRoomRules : public TServiceTest {
protected:
    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;

    // Two entrances, A with the flats 1 and 2 and a garage, B with the flat 1.
    void SetUp() override
    {
        TServiceTest::SetUp();
        const TEntryRec a = AnEntry(QStringLiteral("A"));
        const TEntryRec b = AnEntry(QStringLiteral("B"));
        ARoom(a.EntryId, QStringLiteral("1"), 1);
        ARoom(a.EntryId, QStringLiteral("2"), 2);
        ARoom(a.EntryId, QStringLiteral("1"), -1, rtGarage);
        ARoom(b.EntryId, QStringLiteral("1"), 1);
        GetEntries(&Entries);
        GetRooms(&Rooms);
    }

    // Entrance, type and number are all needed: the number 1 is a flat and a garage in A and a
    // flat in B. A miss records a failure and returns -1, so the test runs on.
    int32_t RoomOf(const QString &entry, int type, const QString &number) const
    {
        for (const TEntryRec &e : Entries)
            if (e.Name == entry)
                for (const TRoomRec &r : Rooms)
                    if (r.EntryId == e.EntryId && r.RoomType == type && r.Number == number)
                        return r.RoomId;
        ADD_FAILURE() << "no room";
        return -1;
    }
};

TEST_F(ServiceRoomRules, TheWorkingListHoldsEveryRoom)
{
    const TServiceRec heating = AService(sgHousing, QStringLiteral("Kúrenie"), 1);
    const int32_t flatA2 = RoomOf(QStringLiteral("A"), rtFlat, QStringLiteral("2"));
    const TServiceRoomList stored = {{heating.ServiceId, flatA2, 85}};
    const TServiceRoomList work = ServiceRoomWorkList(heating.ServiceId, Rooms, stored);
    ASSERT_EQ(work.size(), Rooms.size());
    // The working list keeps the order of Rooms, hence the comparison by index. NullInt marks a
    // room that does not take the service.
    for (size_t i = 0; i < work.size(); ++i) {
        EXPECT_EQ(work[i].ServiceId, heating.ServiceId);
        EXPECT_EQ(work[i].RoomId, Rooms[i].RoomId);
        EXPECT_EQ(work[i].Coefficient, work[i].RoomId == flatA2 ? 85 : NullInt);
    }

    // Shown unticked, a room holds 100; unticked and ticked again too.
    TServiceRoomRec notTaken = work[0].RoomId == flatA2 ? work[1] : work[0];
    SetRoomTaken(notTaken, false);
    EXPECT_EQ(notTaken.Coefficient, KFullCoefficient);
    TServiceRoomRec reduced =
        *std::find_if(work.begin(), work.end(), [&](const auto &r) { return r.RoomId == flatA2; });
    // Ticking a room that is already taken leaves its 85 alone; it is the unticking that resets
    // the coefficient to 100.
    SetRoomTaken(reduced, true);
    EXPECT_EQ(reduced.Coefficient, 85);
    SetRoomTaken(reduced, false);
    SetRoomTaken(reduced, true);
    EXPECT_EQ(reduced.Coefficient, KFullCoefficient);
}

TEST_F(ServiceRoomRules, CoefficientsAndCountsReadAsTheTreesShowThem)
{
    // Coefficients are whole percents, so 5 has to be padded to 0,05. The full 100 and the missing
    // NullInt both give an empty text.
    const struct {
        int32_t Coefficient;
        const char *Text;
    } texts[] = {{100, ""}, {85, " k = 0,85"}, {5, " k = 0,05"}, {NullInt, ""}};
    for (const auto &t : texts)
        EXPECT_EQ(CoefficientText(t.Coefficient), QString::fromUtf8(t.Text)) << t.Coefficient;
    EXPECT_EQ(CoefficientFactorText(100), QStringLiteral("1,00"));
    EXPECT_EQ(ClampCoefficient(0), 1);
    EXPECT_EQ(ClampCoefficient(130), 100);

    const TServiceRec heating = AService(sgHousing, QStringLiteral("Kúrenie"), 1);
    const TServiceRec lift = AService(sgHousing, QStringLiteral("Výťah"), 2);
    const TServiceRoomList rows = {{heating.ServiceId, RoomOf(QStringLiteral("A"), rtFlat, QStringLiteral("1")), 100},
                                   {heating.ServiceId, RoomOf(QStringLiteral("A"), rtFlat, QStringLiteral("2")), 85},
                                   {heating.ServiceId, RoomOf(QStringLiteral("B"), rtFlat, QStringLiteral("1")), 50},
                                   {lift.ServiceId, RoomOf(QStringLiteral("A"), rtFlat, QStringLiteral("1")), 100},
                                   {lift.ServiceId, RoomOf(QStringLiteral("A"), rtGarage, QStringLiteral("1")), 100}};
    // Heating has three flats at 100, 85 and 50, hence 3 byty and two reduced ones. The lift mixes
    // a flat with a garage, which calls for the general word priestory.
    const auto counts = CountRoomsByService(rows, Rooms);
    EXPECT_EQ(counts.at(heating.ServiceId).KindsText(), QStringLiteral("3 byty"));
    EXPECT_EQ(counts.at(heating.ServiceId).ReducedText(), QStringLiteral("2 k"));
    EXPECT_EQ(counts.at(lift.ServiceId).KindsText(), QStringLiteral("2 priestory"));
    EXPECT_EQ(counts.at(lift.ServiceId).ReducedText(), QString());
    // A service without rows gets no entry, so look before using at(); a default count reads as
    // empty text.
    EXPECT_EQ(counts.count(-7), 0u);
    EXPECT_EQ(TServiceRoomCounts{}.KindsText(), QString());

    // Rooms may take a service that is allocated or has advances.
    TServiceRec service = heating;
    // Only a criterion above 0 counts as having advances: 0 and -1 are treated alike.
    const struct {
        bool Allocable;
        int32_t Criterion;
        TNodeKind Kind;
    } kinds[] = {{true, 0, nkService},
                 {false, 1, nkService},
                 {false, 0, nkServiceWithoutRooms},
                 {false, -1, nkServiceWithoutRooms}};
    for (const auto &k : kinds) {
        service.IsAllocable = k.Allocable;
        service.AdvanceMeasTypeId = k.Criterion;
        EXPECT_EQ(ServiceRoomsKind(service), k.Kind) << k.Allocable << " " << k.Criterion;
    }
}

TEST_F(ServiceRoomRules, TheServicesRowsAreReplacedByTheTakenRooms)
{
    const TServiceRec heating = AService(sgHousing, QStringLiteral("Kúrenie"), 1);
    const TServiceRec lift = AService(sgHousing, QStringLiteral("Výťah"), 2);
    const int32_t flat = RoomOf(QStringLiteral("A"), rtFlat, QStringLiteral("1"));
    const int32_t garage = RoomOf(QStringLiteral("A"), rtGarage, QStringLiteral("1"));
    // The rows passed in carry -1 as their service id; the writer stores them under the service
    // given beside them.
    const auto write = [](const TServiceRec &service, const TServiceRoomList &taken) {
        TTransaction tx;
        tx.StartTransaction();
        WriteServiceRooms(tx, service, taken);
        tx.Commit();
    };
    // The lift shares the flat with heating, so its surviving row shows at the end that clearing
    // one service leaves the other alone.
    write(lift, {{-1, flat, 100}});
    write(heating, {{-1, flat, 100}, {-1, garage, 85}});
    TServiceRoomList rows;
    GetServiceRoomsOfService(heating.ServiceId, &rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(GetServiceRoomCoefficient(heating.ServiceId, garage, rows), 85);
    write(heating, {});
    // The list still holds the two rows read before, so an empty result also shows that reading
    // replaces its content.
    GetServiceRoomsOfService(heating.ServiceId, &rows);
    EXPECT_TRUE(rows.empty());
    GetServiceRoomsOfService(lift.ServiceId, &rows);
    EXPECT_EQ(rows.size(), 1u);
}

} // namespace
