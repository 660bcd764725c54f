// A read owners file written into the database through the rules of
// ownerships, without a screen: what is created, what is skipped, and what
// the rules refuse (nothing then stays once rolled back).
#include "house/OwnersCsvImport.h"
#include "OwnersImportFixture.h"

namespace {

// Runs owners files through reading and writing against the fixture's database and compares what
// is stored afterwards. The Import helpers turn lines into bytes, parse them and write them in one
// transaction, which is committed only once the write has succeeded. A refusal comes back as its
// text and a success as an empty string, so the tests look at that string as well as at the counts
// and the stored rows. The tests of refusals take a Snapshot before the import and compare it with
// one taken after.
class OwnersCsvImport : public TOwnersImportTest {
protected:
    // Reads and writes the file in one unit of work, committed when it was
    // written whole; the reason of a refusal.
    QString Import(const QStringList &lines, int *owners = nullptr, TOwnersImportCounts *counts = nullptr)
    {
        return Import(FileOf(lines), owners, counts);
    }
    // The out parameters are assigned only after the commit, so on a refusal the caller's values
    // stay as they were.
    QString Import(const QByteArray &bytes, int *owners = nullptr, TOwnersImportCounts *counts = nullptr)
    {
        TOwnersCsvFile file;
        QString reason;
        // A file that cannot be read ends here, before a transaction is started.
        if (!ReadOwnersCsv(bytes, file, reason))
            return reason;
        // Each count starts at -1, so one that the writer left unset could not pass for a zero.
        TOwnersImportCounts written{-1, -1, -1};
        TTransaction tx;
        tx.StartTransaction();
        // Returning here skips Commit and leaves the transaction to its destructor; the refusal
        // tests check that none of its rows stay.
        if (!WriteOwnersCsv(tx, file, written, reason))
            return reason;
        tx.Commit();
        if (owners)
            *owners = written.Owners;
        if (counts)
            *counts = written;
        return QString();
    }
    // The person of an ownership.
    static TPersonRec PersonOf(const TOwnerRec &owner)
    {
        for (const TPersonRec &person : StoredPersons())
            if (person.PersonId == owner.PersonId)
                return person;
        // An ownership without a stored person does not fail here; the mismatch shows in the
        // caller's comparisons of the fields.
        return {};
    }
};

} // namespace

TEST_F(OwnersCsvImport, EachLineOfTheHouseBecomesAPersonAnOwnershipAndAnInmateRow)
{
    int owners = 0;
    TOwnersImportCounts counts;
    ASSERT_EQ(Import(SampleLines(), &owners, &counts), QString());
    // The lines of an unknown entrance and of an unknown room are skipped.
    EXPECT_EQ(owners, 2);
    // Of the four sample lines, Lipová 99 counts here, room 9 of Lipová 12 counts as an unknown
    // room, and the other two become owners.
    EXPECT_EQ(counts.OtherEntries, 1);
    EXPECT_EQ(counts.OtherRooms, 1);
    const std::vector<TOwnerRec> stored = StoredOwners();
    // Has to stop the test on a wrong size, since the references below are taken from stored[0]
    // and stored[1].
    ASSERT_EQ(stored.size(), 2u);
    // The ended ownership first.
    const TOwnerRec &garage = stored[0];
    EXPECT_EQ(garage.RoomId, Garage.RoomId);
    // The days as read, not moved to the months' edges.
    EXPECT_EQ(garage.FromDate, EncodeDate(2011, 1, 15));
    EXPECT_EQ(garage.ToDate, EncodeDate(2011, 12, 31));
    EXPECT_EQ(garage.VarSymbol, QStringLiteral("101"));
    EXPECT_TRUE(garage.SipoNumber.isEmpty());
    const TPersonRec kovacova = PersonOf(garage);
    // The file quotes this name because it holds the separator; the semicolon stays in the name
    // and the quotes go.
    EXPECT_EQ(kovacova.LastName, QStringLiteral("Kováčová; rod. Malá"));
    EXPECT_EQ(kovacova.FirstName, QStringLiteral("Mária"));
    EXPECT_EQ(kovacova.Proxy, QStringLiteral("Peter Kováč"));
    EXPECT_EQ(kovacova.Street, QStringLiteral("Hlavná"));
    EXPECT_EQ(kovacova.StreetNr, QStringLiteral("12"));
    EXPECT_EQ(kovacova.City, QStringLiteral("Košice"));
    // Kept as text, so the leading zero is not lost.
    EXPECT_EQ(kovacova.ZIP, QStringLiteral("04001"));
    EXPECT_TRUE(kovacova.Phone.isEmpty() && kovacova.Email.isEmpty() && kovacova.Note.isEmpty());
    const TOwnerRec &flat = stored[1];
    EXPECT_EQ(flat.RoomId, Flat.RoomId);
    EXPECT_EQ(flat.FromDate, EncodeDate(2010, 3, 1));
    // An empty ToDate field becomes NullDate, an ownership without an end.
    EXPECT_EQ(flat.ToDate, NullDate);
    EXPECT_EQ(PersonOf(flat).Title, QStringLiteral("Ing."));
    EXPECT_EQ(StoredPersons().size(), 2u);

    // Both live in their rooms: the garage's owner with an address too.
    const std::vector<TInmateRec> inmates = StoredInmates();
    ASSERT_EQ(inmates.size(), 2u);
    for (const TInmateRec &inmate : inmates) {
        // The room is enough to pair an inmate row with its ownership, as the two owners have
        // different rooms.
        const TOwnerRec &owner = inmate.RoomId == Garage.RoomId ? garage : flat;
        EXPECT_EQ(inmate.PersonId, owner.PersonId);
        EXPECT_TRUE(inmate.IsOwner);
        EXPECT_TRUE(inmate.Relationship.isEmpty());
        EXPECT_EQ(inmate.FromDate, owner.FromDate);
        EXPECT_EQ(inmate.ToDate, owner.ToDate);
    }
    EXPECT_EQ(StoredAccounts().size(), 0u);
    EXPECT_EQ(StoredSipos().size(), 0u);
}

// Lines of an entrance or a room the house does not have are skipped
// before their other fields are read, whatever those hold.
TEST_F(OwnersCsvImport, LinesOfAnotherHouseAreSkippedWhateverTheyHold)
{
    // The two counters keep the reasons apart, and a line with an unknown entrance is not counted
    // among the rooms as well. "lipová 12" counts as unknown, so names of entrances are compared
    // with their case. The unclosed quote after Hlavná 1 does not refuse the file either, and
    // lines with fewer fields than the header are skipped in the same way.
    const struct {
        const char *What;
        QStringList Lines;
        int OtherEntries, OtherRooms;
    } cases[] = {
        {"unknown entrances",
         {KHeader, QStringLiteral("Lipová 99;007;01.01.2011;;7;Novák"),
          QStringLiteral("lipová 12;007;01.01.2011;;7;Novák")},
         2,
         0},
        {"an unknown room", {KHeader, QStringLiteral("Lipová 12;08;01.01.2011;;8;Kováč")}, 0, 1},
        {"bad dates of another entrance",
         {KHeader, QStringLiteral("Lipová 99;007;1.1.2011;31.02.2011;7;Novák"),
          QStringLiteral("Hlavná 1;1;;koniec;;\"neuzavreté")},
         2,
         0},
        {"a bad date of an unknown room", {KHeader, QStringLiteral("Lipová 12;08;1.1.2011;;x;;")}, 0, 1},
        {"an entrance of blanks", {KHeader, QStringLiteral("   ;007;01.01.2011;;7;Novák")}, 1, 0},
        {"the header only", {KHeader}, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // Starts at -1, so the 0 expected below must have been assigned after a commit.
        int owners = -1;
        TOwnersImportCounts counts;
        EXPECT_EQ(Import(c.Lines, &owners, &counts), QString());
        EXPECT_EQ(owners, 0);
        EXPECT_EQ(counts.OtherEntries, c.OtherEntries);
        EXPECT_EQ(counts.OtherRooms, c.OtherRooms);
    }
    // A file of no bytes, without even the header, is accepted as one without owners.
    int owners = -1;
    EXPECT_EQ(Import(QByteArray(), &owners), QString());
    EXPECT_EQ(owners, 0);
    EXPECT_TRUE(Snapshot().isEmpty());

    // Beside a line of the house they are skipped as well.
    TOwnersImportCounts counts;
    // The skipped line holds 1.1.2011, a form that is refused in a line of the house; here it is
    // only counted and the valid line is still written.
    EXPECT_EQ(Import({KHeader, QStringLiteral("Lipová 99;007;1.1.2011;;7;Novák"),
                      QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;;;;")},
                     &owners, &counts),
              QString());
    EXPECT_EQ(owners, 1);
    EXPECT_EQ(counts.OtherEntries, 1);
}

TEST_F(OwnersCsvImport, TheQuestionCountsTheOwnersAndTheSkippedLines)
{
    // The fixed start ends with a line break and four blanks, and each text of the table continues
    // straight after them.
    const QString question = QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:    \r\n\n    ");
    // Slovak needs three forms: 1 vlastník, 3 vlastníci and 7 vlastníkov, and likewise 1 riadok, 3
    // riadky and 5 riadkov. A counter of zero leaves out its line, and when both are zero the
    // heading of the skipped lines goes too. The counts stand in the order of owners, unknown
    // entrances and unknown rooms.
    const struct {
        TOwnersImportCounts Counts;
        const char *Text;
    } cases[] = {
        {{1, 0, 0}, "1 vlastník"},
        {{3, 0, 0}, "3 vlastníci"},
        {{7, 0, 0}, "7 vlastníkov"},
        {{2, 1, 0}, "2 vlastníci\r\n\nVynechané riadky súboru:\r\n    1 riadok so vchodom, ktorý v tomto dome nie je"},
        {{2, 0, 3},
         "2 vlastníci\r\n\nVynechané riadky súboru:\r\n    3 riadky s priestorom, ktorý v uvedenom vchode nie je"},
        {{1, 5, 1},
         "1 vlastník\r\n\nVynechané riadky súboru:\r\n    5 riadkov so vchodom, ktorý v tomto dome nie je\r\n"
         "    1 riadok s priestorom, ktorý v uvedenom vchode nie je"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OwnersImportQuestion(c.Counts), question + QString::fromUtf8(c.Text));
}

// Co-owners of a room, from the same day or overlapping, are imported as
// the owners tab stores them; an ownership following another one too.
TEST_F(OwnersCsvImport, CoOwnersOfARoomAreImported)
{
    // Ends on 30.06.2010, so it overlaps the two imported ownerships from 01.03.2010 and is
    // followed by the one from 01.01.2011.
    AnOwnership(Flat, QStringLiteral("Predchodca"), EncodeDate(2009, 1, 1), EncodeDate(2010, 6, 30));
    int owners = 0;
    ASSERT_EQ(Import({KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;;;;"),
                      QStringLiteral("Lipová 12;007;01.03.2010;;7;Nováková;Eva;;;;;;"),
                      QStringLiteral("Lipová 12;007;01.01.2011;;7;Novák;Peter;;;;;;")},
                     &owners),
              QString());
    EXPECT_EQ(owners, 3);
    EXPECT_EQ(StoredOwners().size(), 4u);
    // Only the three imported owners have inmate rows; the predecessor stored by AnOwnership has
    // none.
    EXPECT_EQ(StoredInmates().size(), 3u);
}

// Blanks around the entrance, the room and the variable symbol are not kept.
TEST_F(OwnersCsvImport, BlanksAroundTheNamesAreNotKept)
{
    int owners = 0;
    ASSERT_EQ(Import({KHeader, QStringLiteral(" Lipová 12 ; 007 ;01.03.2010;;  0077 ;Novák;;;;;;;")}, &owners),
              QString());
    EXPECT_EQ(owners, 1);
    EXPECT_EQ(StoredOwners().back().RoomId, Flat.RoomId);
    // Only the blanks go; the leading zeros of the symbol stay.
    EXPECT_EQ(StoredOwners().back().VarSymbol, QStringLiteral("0077"));
}

TEST_F(OwnersCsvImport, WhatTheRulesRefuseLeavesNothingOnceRolledBack)
{
    const QString novak = QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;;;;");
    // Setup may be empty; what it stores belongs to the state that must be found again. Reason is
    // the whole text: the line and the column when one field is to blame, the line alone when the
    // ownership repeats another one.
    const struct {
        const char *What;
        std::function<void()> Setup;
        QStringList Lines;
        QString Reason;
    } cases[] = {
        {"a number of two rooms",
         [this] {
             // The fixture house has a garage 1 already, so a flat 1 makes the number ambiguous,
             // and the import refuses the line instead of choosing a room.
             TRoomRec flat1 = ARoom(rtFlat, QStringLiteral("1"), 0);
             InsertRoom(TCommitted(), flat1);
         },
         {KHeader, novak, QStringLiteral("Lipová 12;1;01.01.2011;;1;Kováč;;;;;;;")},
         QStringLiteral("Riadok 3, Room: Vo vchode Lipová 12 je viac priestorov s číslom 1: Garáž 1, Byt 1.")},
        {"no variable symbol",
         nullptr,
         {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;;Novák;;;;;;;")},
         QStringLiteral("Riadok 2, VarSymbol: Zadajte číslo väčšie ako 0 (bez pomlčiek).")},
        {"a variable symbol of zeros",
         nullptr,
         {KHeader, novak, QStringLiteral("Lipová 12;1;01.01.2011;;000;Kováč;;;;;;;")},
         QStringLiteral("Riadok 3, VarSymbol: Zadajte číslo väčšie ako 0 (bez pomlčiek).")},
        {"a variable symbol with a dash",
         nullptr,
         {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;12-34;Novák;;;;;;;")},
         QStringLiteral("Riadok 2, VarSymbol: Zadajte číslo väčšie ako 0 (bez pomlčiek).")},
        {"a variable symbol of eleven digits",
         nullptr,
         {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;12345678901;Novák;;;;;;;")},
         QStringLiteral("Riadok 2, VarSymbol: Zadajte číslo väčšie ako 0 (bez pomlčiek).")},
        {"the last day before the first",
         nullptr,
         {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;28.02.2010;7;Novák;;;;;;;")},
         QStringLiteral("Riadok 2, ToDate: Zadajte obdobie od 03/2010")},
        {"no last name",
         nullptr,
         {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;7; ;Ján;;;;;;")},
         QStringLiteral("Riadok 2, LastName: Zadajte nejaký údaj.")},
        {"an address without its town",
         nullptr,
         {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;Hlavná;12;;04001")},
         QStringLiteral("Riadok 2, City: Zadajte nejaký údaj.")},
        {"an ownership stored already",
         [this] { AnOwnership(Flat, QStringLiteral("Horváth"), EncodeDate(2011, 1, 1)); },
         {KHeader, novak, QStringLiteral("Lipová 12;007;01.01.2011;;7;HORVÁTH;;;;;;;")},
         QStringLiteral("Riadok 3: Vlastník HORVÁTH priestoru Lipová 12 - Byt 007 od 01.01.2011 už je zaevidovaný.")},
        {"an ownership earlier in the file",
         nullptr,
         {KHeader, novak, QStringLiteral("Lipová 12;1;01.01.2011;;1;Kováč;;;;;;;"),
          QStringLiteral("Lipová 12;007;01.03.2010;31.12.2012;8;Novák;Ján;Mgr.;;;;;")},
         QStringLiteral("Riadok 4: Vlastník Mgr. Ján Novák priestoru Lipová 12 - Byt 007 od 01.03.2010 je už v "
                        "riadku 2.")},
        {"a malformed date of a line of the house",
         nullptr,
         {KHeader, novak, QStringLiteral("Lipová 12;1;1.1.2011;;1;Kováč;;;;;;;")},
         QStringLiteral("Riadok 3, FromDate: Zadajte dátum v tvare DD.MM.RRRR.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // Run by hand so that each case starts from a newly set up house; the framework's own
        // TearDown then belongs to the last SetUp.
        TearDown();
        SetUp();
        if (c.Setup)
            c.Setup();
        const QStringList before = Snapshot();
        EXPECT_EQ(Import(c.Lines), c.Reason);
        // The snapshot lists persons and inmate rows too, so a person inserted ahead of a refused
        // ownership would show.
        EXPECT_EQ(Snapshot(), before);
    }
}

// Importing the same file again finds its owners there and adds nothing.
TEST_F(OwnersCsvImport, TheSameFileTwiceAddsNothing)
{
    ASSERT_EQ(Import(SampleLines()), QString());
    const QStringList once = Snapshot();
    // The refusal comes at the first line after the header, the flat's owner stored by the first
    // import.
    EXPECT_EQ(Import(SampleLines()), QStringLiteral("Riadok 2: Vlastník Ing. Ján Novák priestoru Lipová 12 - Byt 007 "
                                                    "od 01.03.2010 už je zaevidovaný."));
    EXPECT_EQ(Snapshot(), once);
}
