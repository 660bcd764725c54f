/*
 * Checks how ownerships, inmates, persons, Sipo rows and owners' bank accounts are stored,
 * ordered, counted and deleted. The fixture gives each test a database with one entrance, one room
 * and one person; the helpers add further rows and return them with their keys, and the list
 * readers then show what is stored and in what order. Tests of order insert rows in another order
 * than the expected one. The tests of refused deletions stand outside the fixture, because they
 * need a database of either bookkeeping schema.
 */
#include "Refusal.h"
#include "TestDatabase.h"
#include "tests/support/SmallHouse.h"

#include "db/SqlQuery.h"
#include "db/tables/OwnerBankAccounts.h"
#include "db/tables/Sipos.h"

#include <gtest/gtest.h>

namespace {
// Members are initialised in the order of their declaration, and that order is needed here: the
// database has to exist before the first row is stored, and the room takes its key from the
// entrance above it. Reordering the members would break the set-up.
class PersonTables : public ::testing::Test {
protected:
    TTestDatabase Db{TTestDatabase::Schema::SingleEntry};
    TEntryRec Entry = AnEntry(QStringLiteral("Hlavná 1"));
    TRoomRec Room = ARoom(Entry.EntryId, QStringLiteral("1"));
    TPersonRec Person = APerson(QStringLiteral("Horváth"));
};

// Returns the record that Stored gives back after the insert, so a test can go on to update or
// delete that very row.
TSipoRec ASipo(int32_t ownerId, TDateTime from, bool isSipo)
{
    TSipoRec s;
    s.OwnerId = ownerId;
    s.FromDate = from;
    s.IsSipo = isSipo;
    return Stored(InsertSipo, s);
}

// The bank code is the same for each account, so the tests tell accounts apart by owner and
// number.
TOwnerBankAccountRec AnAccount(int32_t ownerId, const QString &number)
{
    TOwnerBankAccountRec a;
    a.OwnerId = ownerId;
    a.AccountNr = number;
    a.BankCode = QStringLiteral("0900");
    return Stored(InsertOwnerBankAccount, a);
}
} // namespace

// Ownerships are listed by their end, the open ones after all that ended, and those with an equal
// end by their start.
TEST_F(PersonTables, OpenOwnershipsSortLast)
{
    const TOwnerRec open = AnOwner(Person.PersonId, Room.RoomId, EncodeDate(2010, 1, 1));
    const TOwnerRec later = AnOwner(Person.PersonId, Room.RoomId, EncodeDate(2009, 1, 1), EncodeDate(2012, 12, 31));
    const TOwnerRec earlier = AnOwner(Person.PersonId, Room.RoomId, EncodeDate(2008, 1, 1), EncodeDate(2009, 12, 31));
    const TOwnerRec openOlder = AnOwner(Person.PersonId, Room.RoomId, EncodeDate(2005, 1, 1));

    std::vector<TOwnerRec> owners;
    GetOwners(&owners);
    std::vector<int32_t> ids;
    for (const auto &o : owners)
        ids.push_back(o.OwnerId);
    // The ends run 31.12.2009, 31.12.2012, then the two open ones, where the start of 2005
    // precedes that of 2010. The order of the inserts was quite another.
    EXPECT_EQ(ids, (std::vector<int32_t>{earlier.OwnerId, later.OwnerId, openOlder.OwnerId, open.OwnerId}));
    EXPECT_EQ(owners.back().ToDate, NullDate);

    TTransaction tr;
    tr.StartTransaction();
    // Shows that an open end is null in the table, so its place at the end of the list is the work
    // of the query and not of some far date stored instead.
    EXPECT_EQ(SelectValue(tr, QStringLiteral("select count(*) from Owners where ToDate is null")).toInt(), 2);
    tr.Commit();

    // The end of 30.6.2013 is later than 31.12.2012, so the row moves from the last place to the
    // third and the ownership open since 2005 becomes the last.
    TOwnerRec ended = open; // an ownership ended, with its payment references
    ended.ToDate = EncodeDate(2013, 6, 30);
    ended.VarSymbol = QStringLiteral("1000000001");
    ended.SipoNumber = QStringLiteral("9876543210");
    UpdateOwner(TCommitted(), ended);
    GetOwners(&owners);
    ASSERT_EQ(owners.size(), 4u);
    EXPECT_EQ(owners[2].OwnerId, open.OwnerId); // the latest end date, before the open one
    EXPECT_EQ(owners[2].ToDate, ended.ToDate);
    EXPECT_EQ(owners[2].VarSymbol, ended.VarSymbol);
    EXPECT_EQ(owners[2].SipoNumber, ended.SipoNumber);
    EXPECT_EQ(owners[3].OwnerId, openOlder.OwnerId);
}

// The owner is inserted after the other inmate with the same dates, so the expected order can't
// come from the keys. As with ownerships, the inmate who has moved out comes before those still
// living there.
TEST_F(PersonTables, InmatesWithEqualDatesPutTheOwnerFirst)
{
    const TPersonRec wife = APerson(QStringLiteral("Horváthová"));
    const TInmateRec inmate = AnInmate(Person.PersonId, Room.RoomId, EncodeDate(2010, 1, 1));
    const TInmateRec owner = AnInmate(wife.PersonId, Room.RoomId, EncodeDate(2010, 1, 1), NullDate, true);
    const TInmateRec ended = AnInmate(wife.PersonId, Room.RoomId, EncodeDate(2011, 1, 1), EncodeDate(2011, 6, 30));

    std::vector<TInmateRec> inmates;
    GetInmates(&inmates);
    ASSERT_EQ(inmates.size(), 3u);
    EXPECT_EQ(inmates[0].InmateId, ended.InmateId);
    EXPECT_EQ(inmates[1].InmateId, owner.InmateId);
    EXPECT_TRUE(inmates[1].IsOwner);
    EXPECT_EQ(inmates[2].InmateId, inmate.InmateId);

    // An end date puts him before the owner, whose stay is still open. The relationship is only a
    // text: IsOwner must remain false.
    TInmateRec moved = inmate; // moves out, as the owner's husband
    moved.Relationship = QStringLiteral("manžel");
    moved.ToDate = EncodeDate(2010, 12, 31);
    UpdateInmate(TCommitted(), moved);
    DeleteInmate(TCommitted(), ended);
    GetInmates(&inmates);
    ASSERT_EQ(inmates.size(), 2u);
    EXPECT_EQ(inmates[0].InmateId, inmate.InmateId);
    EXPECT_EQ(inmates[0].Relationship, QStringLiteral("manžel"));
    EXPECT_EQ(inmates[0].ToDate, moved.ToDate);
    EXPECT_FALSE(inmates[0].IsOwner);
    EXPECT_EQ(inmates[1].InmateId, owner.InmateId);
}

TEST_F(PersonTables, InmateCountUsesTheFifteenthDayAfterWithStrictBounds)
{
    // For 1 March the reference day is 16 March.
    struct TCase {
        TDateTime From, To;
        bool Counted;
    };
    // Someone is counted if the stay began before 16 March and ends after it. Moving in on the
    // 15th counts and on the 16th doesn't; moving out on the 17th counts and on the 16th doesn't.
    // An open end counts as still living there, but a missing start is not counted.
    const TCase cases[] = {
        {EncodeDate(2011, 3, 15), NullDate, true},
        {EncodeDate(2011, 3, 16), NullDate, false},
        {EncodeDate(2011, 1, 1), EncodeDate(2011, 3, 16), false},
        {EncodeDate(2011, 1, 1), EncodeDate(2011, 3, 17), true},
        {NullDate, NullDate, false},
    };
    int expected = 0, number = 10;
    for (const TCase &c : cases) {
        // A room of its own, numbered from 11 on, shows the result of this one case. The same
        // dates are stored again in the fixture's room, where the cases add up.
        const TRoomRec room = ARoom(Entry.EntryId, QString::number(++number));
        AnInmate(Person.PersonId, room.RoomId, c.From, c.To);
        EXPECT_EQ(GetInmateCount(room.RoomId, EncodeDate(2011, 3, 1)), c.Counted ? 1 : 0)
            << QDateFromDate(c.From).toString().toStdString() << " – " << QDateFromDate(c.To).toString().toStdString();
        AnInmate(Person.PersonId, Room.RoomId, c.From, c.To);
        expected += c.Counted ? 1 : 0;
    }
    // The first and the fourth case count, so the shared room must give 2 out of its five inmates.
    EXPECT_EQ(GetInmateCount(Room.RoomId, EncodeDate(2011, 3, 1)), expected);
}

// Texts made of blanks become null, but the generated password has a blank in front that belongs
// to it and must survive an update of the person without trimming.
TEST_F(PersonTables, PersonTextsStoreEmptyAsNullAndTheLoginSurvivesUnchanged)
{
    TTransaction tr;
    tr.StartTransaction();
    TSqlQuery q(tr);
    // The login is set by plain SQL and committed, so that GetPersons below finds it as already
    // stored data.
    q.Exec(QStringLiteral("update Persons set UserName = 'horvath', GenPassword = ' x9 Q' where PersonId = :Id"),
           {{QStringLiteral("Id"), Person.PersonId}});
    tr.Commit();

    std::vector<TPersonRec> persons;
    GetPersons(&persons);
    ASSERT_EQ(persons.size(), 1u);
    // The update starts from the record as read, and so carries the stored login along with the
    // changed name and note.
    TPersonRec p = persons.front();
    p.FirstName = QStringLiteral("Ján");
    p.Note = QStringLiteral("   ");
    UpdatePerson(TCommitted(), p);

    GetPersons(&persons);
    EXPECT_EQ(persons.front().FirstName, QStringLiteral("Ján"));
    EXPECT_EQ(persons.front().UserName, QStringLiteral("horvath"));
    EXPECT_EQ(persons.front().GenPassword, QStringLiteral(" x9 Q"));
    tr.StartTransaction();
    // The reader would not tell null from an empty text, so the columns are asked directly. The
    // table has a single person, hence no condition. Note was only blanks, Phone was never set.
    EXPECT_TRUE(SelectValue(tr, QStringLiteral("select Note from Persons")).isNull());
    EXPECT_TRUE(SelectValue(tr, QStringLiteral("select Phone from Persons")).isNull());
}

// The rule is one row for each ownership and start date: the same date may occur again under
// another ownership.
TEST_F(PersonTables, SipoRowsPerOwnershipAndTheirRule)
{
    const TOwnerRec a = AnOwner(Person.PersonId, Room.RoomId, EncodeDate(2010, 1, 1));
    const TOwnerRec b = AnOwner(Person.PersonId, Room.RoomId, EncodeDate(2009, 1, 1), EncodeDate(2009, 12, 31));
    const TOwnerRec none = AnOwner(Person.PersonId, Room.RoomId, EncodeDate(2008, 1, 1), EncodeDate(2008, 12, 31));
    ASipo(a.OwnerId, EncodeDate(2011, 5, 1), false);
    ASipo(b.OwnerId, EncodeDate(2011, 3, 1), true);
    TSipoRec first = ASipo(a.OwnerId, EncodeDate(2011, 1, 1), true);

    std::vector<TSipoRec> sipos;
    // Here the reader is given the ownership's record, below only its id. An ownership without
    // rows gives an empty list.
    GetOwnerSipos(none, &sipos);
    EXPECT_TRUE(sipos.empty());
    GetOwnerSipos(a.OwnerId, &sipos);
    ASSERT_EQ(sipos.size(), 2u);
    // January's row comes first although it was stored last: the order is by FromDate, and the
    // flag tells the two rows apart.
    EXPECT_TRUE(sipos[0].IsSipo);
    EXPECT_FALSE(sipos[1].IsSipo);
    GetSipos(&sipos);
    std::vector<int32_t> owners;
    for (const auto &s : sipos)
        owners.push_back(s.OwnerId);
    // All rows by date, whatever their ownership: January of a, March of b, May of a.
    EXPECT_EQ(owners, (std::vector<int32_t>{a.OwnerId, b.OwnerId, a.OwnerId}));

    // A copy with the same owner and date, so the insert meets the unique constraint.
    TSipoRec twice = first;
    EXPECT_TRUE(
        Refusal([&] { InsertSipo(TCommitted(), twice); }).contains(QStringLiteral("UN_SIPOS_OWNERID_FROMDATE")));
    // The update is held to the same rule as the insert: ownership a already has a row from 1 May.
    first.FromDate = EncodeDate(2011, 5, 1);
    EXPECT_TRUE(
        Refusal([&] { UpdateSipo(TCommitted(), first); }).contains(QStringLiteral("UN_SIPOS_OWNERID_FROMDATE")));
    first.FromDate = EncodeDate(2011, 3, 1); // another ownership's date is free
    // An empty text from Refusal means that nothing was refused.
    EXPECT_TRUE(Refusal([&] { UpdateSipo(TCommitted(), first); }).isEmpty());
    DeleteSipo(TCommitted(), first);
    GetOwnerSipos(a.OwnerId, &sipos);
    EXPECT_EQ(sipos.size(), 1u);
}

TEST_F(PersonTables, DeletingAnOwnershipTakesItsSipoRowsAndAccounts)
{
    const TOwnerRec a = AnOwner(Person.PersonId, Room.RoomId, EncodeDate(2010, 1, 1));
    const TOwnerRec b = AnOwner(Person.PersonId, Room.RoomId, EncodeDate(2009, 1, 1), EncodeDate(2009, 12, 31));
    ASipo(a.OwnerId, EncodeDate(2011, 1, 1), true);
    AnAccount(a.OwnerId, QStringLiteral("123456789"));
    AnAccount(a.OwnerId, QStringLiteral("19-2000145399"));
    const TOwnerBankAccountRec kept = AnAccount(b.OwnerId, QStringLiteral("987654321"));

    std::vector<TOwnerBankAccountRec> accounts;
    GetOwnerBankAccounts(&accounts);
    EXPECT_EQ(accounts.size(), 3u);
    TTransaction tx;
    tx.StartTransaction();
    // Removes the two accounts of a and leaves that of b. With the new one added, 3 - 2 + 1 gives
    // the two accounts expected below.
    DeleteOwnerBankAccounts(&tx, a.OwnerId);
    AnAccount(a.OwnerId, QStringLiteral("555"));
    tx.Commit();
    GetOwnerBankAccounts(&accounts);
    EXPECT_EQ(accounts.size(), 2u);

    // Nothing but the ownership is deleted by name; its Sipo row and remaining account must go
    // with it. The account of b stays, and so does the person, who is only referred to.
    DeleteOwner(TCommitted(), a);
    GetOwnerBankAccounts(&accounts);
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0].OwnerBankAccountId, kept.OwnerBankAccountId);
    EXPECT_EQ(accounts[0].AccountNr, QStringLiteral("987654321"));
    std::vector<TSipoRec> sipos;
    GetSipos(&sipos);
    EXPECT_TRUE(sipos.empty());
    std::vector<TPersonRec> persons;
    GetPersons(&persons);
    EXPECT_EQ(persons.size(), 1u);
}

// An ownership that the books or the receivables still refer to cannot go,
// neither by itself nor with its room or entrance, and nothing is deleted.
TEST(PersonTablesDelete, ReferencedOwnershipsKeepTheirRoomAndEntrance)
{
    // In both templates %1 is the table and %2 the owner, so one text serves the single-entry
    // table and its double-entry counterpart alike.
    const QString bookEntry = QStringLiteral(
        "insert into %1 (BookEntryId, IsIncome, SequenceNr, EntryDate, PurposeId, ServicePartId, Payment, IsLocked, "
        "IsMarked, OwnerId) values (1, 1, 1, '1.2.2011', 1, 0, 10, 0, 0, %2)");
    const QString receivable = QStringLiteral(
        "insert into %1 (ReceivableId, OwnerId, InvoiceNr, VoucherNr, IssueDate, MaturityDate, FromPeriod, Payment, "
        "Description, IsStatement, IsPenalizable, IsPenaltyStop) "
        "values (1, %2, '110001', 110001, '1.2.2011', '15.2.2011', '1.2.2011', 10, 'Faktúra', 0, 0, 0)");
    struct TCase {
        TTestDatabase::Schema Schema;
        QString Reference; // %1 the table, %2 the owner
        const char *Table;
        const char *Constraint;
    };
    const TCase cases[] = {
        {TTestDatabase::Schema::SingleEntry, bookEntry, "BookEntries", "FK_OWNERS_BOOKENTRIES"},
        {TTestDatabase::Schema::SingleEntry, receivable, "Receivables", "FK_OWNERS_RECEIVABLES"},
        {TTestDatabase::Schema::DoubleEntry, bookEntry, "DBookEntries", "FK_OWNERS_DBOOKENTRIES"},
        {TTestDatabase::Schema::DoubleEntry, receivable, "DReceivables", "FK_OWNERS_DRECEIVABLES"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Table);
        // A new database for each case: the schema differs, and the templates insert with the
        // fixed key 1.
        TTestDatabase db(c.Schema);
        const TEntryRec entry = AnEntry(QStringLiteral("Hlavná 1"));
        const TRoomRec room = ARoom(entry.EntryId, QStringLiteral("1"));
        const TOwnerRec owner =
            AnOwner(APerson(QStringLiteral("Horváth")).PersonId, room.RoomId, EncodeDate(2010, 1, 1));
        // QString::arg fills the lowest-numbered marker left, so the first call puts in the table
        // and the second the owner.
        db.Exec(c.Reference.arg(QString::fromLatin1(c.Table)).arg(owner.OwnerId));

        const QString constraint = QString::fromLatin1(c.Constraint);
        // Four ways to the same ownership: by itself, through its room, through its entrance and
        // through the deletion of all entrances. Each must be stopped by the constraint of the
        // table that refers to the owner.
        EXPECT_TRUE(Refusal([&] { DeleteOwner(TCommitted(), owner); }).contains(constraint));
        EXPECT_TRUE(Refusal([&] { DeleteRoom(TCommitted(), room); }).contains(constraint));
        EXPECT_TRUE(Refusal([&] { DeleteEntry(TCommitted(), entry); }).contains(constraint));
        EXPECT_TRUE(Refusal([&] { DeleteAllEntries(TCommitted()); }).contains(constraint));
        std::vector<TOwnerRec> owners;
        GetOwners(&owners);
        std::vector<TRoomRec> rooms;
        GetRooms(&rooms);
        std::vector<TEntryRec> entries;
        GetEntries(&entries);
        // The rows above the ownership must still be there too: a refusal that came after the room
        // or entrance was gone would show here.
        EXPECT_EQ(owners.size(), 1u);
        EXPECT_EQ(rooms.size(), 1u);
        EXPECT_EQ(entries.size(), 1u);
    }
}

// The owners reports' query: the ownerships of a period with their rooms,
// entrances and persons, by entrance name, floor, number, end and start; an
// open end first, as in every list of ownerships by their rooms.
TEST_F(PersonTables, OwnersOfAPeriodComeWithTheirRoomsInTheReportsOrder)
{
    // Stored after the fixture's Hlavná 1 but sorted before it by name; likewise flat 3 is stored
    // before flat 2 on the same floor.
    const TEntryRec alejova = AnEntry(QStringLiteral("Alejová 2"));
    const TRoomRec flat3 = ARoom(alejova.EntryId, QStringLiteral("3"), 1);
    const TRoomRec flat2 = ARoom(alejova.EntryId, QStringLiteral("2"), 1);
    TPersonRec kovac;
    kovac.LastName = QStringLiteral("Kováč");
    kovac.FirstName = QStringLiteral("Peter");
    kovac.Title = QStringLiteral("Ing.");
    kovac = Stored(InsertPerson, kovac);
    const TOwnerRec current = AnOwner(Person.PersonId, Room.RoomId, EncodeDate(2010, 3, 1));
    const TOwnerRec former = AnOwner(kovac.PersonId, Room.RoomId, EncodeDate(2009, 1, 1), EncodeDate(2010, 1, 31));
    // The id -1 belongs to no person, and the ownership must still be listed: a query that
    // demanded a matching person would lose it.
    const TOwnerRec nobody = AnOwner(-1, flat3.RoomId, EncodeDate(2010, 1, 1));
    const TOwnerRec second = AnOwner(kovac.PersonId, flat2.RoomId, EncodeDate(2009, 1, 1));

    // Reduces the result to the ids in the order returned, so that one comparison checks both
    // which ownerships are listed and how they are sorted.
    const auto ids = [](TDateTime from, TDateTime to) {
        std::vector<TOwnerOfPeriodRec> owners;
        GetOwnersOfPeriod(from, to, &owners);
        std::vector<int32_t> list;
        for (const TOwnerOfPeriodRec &o : owners)
            list.push_back(o.OwnerId);
        return list;
    };
    // An ownership is listed if it covers some part of the period. By entrance come flats 2 and 3
    // of Alejová, then the room in Hlavná: its open ownership from 1 March stands before the one
    // that ended on 31 January.
    EXPECT_EQ(ids(EncodeDate(2010, 1, 1), EncodeDate(2010, 3, 31)),
              (std::vector<int32_t>{second.OwnerId, nobody.OwnerId, current.OwnerId, former.OwnerId}));
    // February: the ownership ended on 31 January and the one from 1 March
    // are not listed.
    EXPECT_EQ(ids(EncodeDate(2010, 2, 1), EncodeDate(2010, 2, 28)),
              (std::vector<int32_t>{second.OwnerId, nobody.OwnerId}));
    EXPECT_TRUE(ids(EncodeDate(2008, 1, 1), EncodeDate(2008, 12, 31)).empty());

    std::vector<TOwnerOfPeriodRec> owners;
    // January alone: the ownership from 1 March is out, while the one that ends on the period's
    // last day still belongs, which makes three.
    GetOwnersOfPeriod(EncodeDate(2010, 1, 1), EncodeDate(2010, 1, 31), &owners);
    ASSERT_EQ(owners.size(), 3u);
    const TOwnerOfPeriodRec &row = owners[0];
    EXPECT_EQ(row.EntryName, QStringLiteral("Alejová 2"));
    EXPECT_EQ(row.Floor, 1);
    EXPECT_EQ(row.RoomType, rtFlat);
    EXPECT_EQ(row.Number, QStringLiteral("2"));
    EXPECT_EQ(row.FromDate, EncodeDate(2009, 1, 1));
    EXPECT_EQ(row.ToDate, NullDate);
    EXPECT_EQ(row.LastName, QStringLiteral("Kováč"));
    EXPECT_EQ(row.FirstName, QStringLiteral("Peter"));
    EXPECT_EQ(row.Title, QStringLiteral("Ing."));
    // An ownership without its person has no name.
    EXPECT_EQ(owners[1].OwnerId, nobody.OwnerId);
    EXPECT_TRUE(owners[1].LastName.isEmpty());
    EXPECT_EQ(owners[2].ToDate, EncodeDate(2010, 1, 31));
}
