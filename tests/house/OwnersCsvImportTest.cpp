// A read owners file written into the database through the rules of
// ownerships, without a screen: what is created, what is skipped, and what
// the rules refuse (nothing then stays once rolled back).
#include "house/OwnersCsvImport.h"
#include "OwnersImportFixture.h"

namespace {

class OwnersCsvImport : public TOwnersImportTest {
protected:
    // Reads and writes the file in one unit of work, committed when it was
    // written whole; the reason of a refusal.
    QString Import(const QStringList &lines, int *owners = nullptr) { return Import(FileOf(lines), owners); }
    QString Import(const QByteArray &bytes, int *owners = nullptr)
    {
        TOwnersCsvFile file;
        QString reason;
        if (!ReadOwnersCsv(bytes, file, reason))
            return reason;
        int written = -1;
        TTransaction tx;
        tx.StartTransaction();
        if (!WriteOwnersCsv(tx, file, written, reason))
            return reason;
        tx.Commit();
        if (owners)
            *owners = written;
        return QString();
    }
    // The person of an ownership.
    static TPersonRec PersonOf(const TOwnerRec &owner)
    {
        for (const TPersonRec &person : StoredPersons())
            if (person.PersonId == owner.PersonId)
                return person;
        return {};
    }
};

} // namespace

TEST_F(OwnersCsvImport, EachLineOfTheHouseBecomesAPersonAnOwnershipAndAnInmateRow)
{
    int owners = 0;
    ASSERT_EQ(Import(SampleLines(), &owners), QString());
    // The lines of an unknown entrance and of an unknown room are skipped.
    EXPECT_EQ(owners, 2);
    const std::vector<TOwnerRec> stored = StoredOwners();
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
    EXPECT_EQ(kovacova.LastName, QStringLiteral("Kováčová; rod. Malá"));
    EXPECT_EQ(kovacova.FirstName, QStringLiteral("Mária"));
    EXPECT_EQ(kovacova.Proxy, QStringLiteral("Peter Kováč"));
    EXPECT_EQ(kovacova.Street, QStringLiteral("Hlavná"));
    EXPECT_EQ(kovacova.StreetNr, QStringLiteral("12"));
    EXPECT_EQ(kovacova.City, QStringLiteral("Košice"));
    EXPECT_EQ(kovacova.ZIP, QStringLiteral("04001"));
    EXPECT_TRUE(kovacova.Phone.isEmpty() && kovacova.Email.isEmpty() && kovacova.Note.isEmpty());
    const TOwnerRec &flat = stored[1];
    EXPECT_EQ(flat.RoomId, Flat.RoomId);
    EXPECT_EQ(flat.FromDate, EncodeDate(2010, 3, 1));
    EXPECT_EQ(flat.ToDate, NullDate);
    EXPECT_EQ(PersonOf(flat).Title, QStringLiteral("Ing."));
    EXPECT_EQ(StoredPersons().size(), 2u);

    // Both live in their rooms: the garage's owner with an address too.
    const std::vector<TInmateRec> inmates = StoredInmates();
    ASSERT_EQ(inmates.size(), 2u);
    for (const TInmateRec &inmate : inmates) {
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

TEST_F(OwnersCsvImport, FilesWithoutAnOwnerOfTheHouseCreateNothing)
{
    const QStringList unknown = {KHeader, QStringLiteral("Lipová 99;007;01.01.2011;;7;Novák"),
                                 QStringLiteral("lipová 12;007;01.01.2011;;7;Novák"),
                                 QStringLiteral("Lipová 12;08;01.01.2011;;8;Kováč")};
    for (const QByteArray &bytes : {FileOf(unknown), FileOf({KHeader}), QByteArray()}) {
        int owners = -1;
        EXPECT_EQ(Import(bytes, &owners), QString());
        EXPECT_EQ(owners, 0);
    }
    EXPECT_TRUE(Snapshot().isEmpty());
}

TEST_F(OwnersCsvImport, TheQuestionCountsTheOwners)
{
    const struct {
        int Count;
        const char *Text;
    } cases[] = {{1, "1 vlastník"}, {3, "3 vlastníci"}, {7, "7 vlastníkov"}};
    for (const auto &c : cases)
        EXPECT_EQ(OwnersImportQuestion(c.Count),
                  QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:    \r\n\n    ") + QString::fromUtf8(c.Text));
}

// An ownership that follows the last one of its room is taken; blanks
// around the entrance, the room and the variable symbol are not kept.
TEST_F(OwnersCsvImport, AnOwnerAfterTheLastOneOfTheRoomIsTaken)
{
    AnOwnership(Flat, QStringLiteral("Predchodca"), EncodeDate(2009, 1, 1), EncodeDate(2010, 2, 28));
    int owners = 0;
    ASSERT_EQ(Import({KHeader, QStringLiteral(" Lipová 12 ; 007 ;01.03.2010;;  0077 ;Novák"),
                      QStringLiteral("Lipová 12;007;01.01.2009;31.12.2009;5;Starý")},
                     &owners),
              QStringLiteral("Riadok 3: Priestor Lipová 12 - Byt 007 má v tomto období už vlastníka Predchodca "
                             "(01.01.2009 - 28.02.2010)."));
    ASSERT_EQ(Import({KHeader, QStringLiteral(" Lipová 12 ; 007 ;01.03.2010;;  0077 ;Novák")}, &owners), QString());
    EXPECT_EQ(owners, 1);
    EXPECT_EQ(StoredOwners().back().VarSymbol, QStringLiteral("0077"));
}

TEST_F(OwnersCsvImport, WhatTheRulesRefuseLeavesNothingOnceRolledBack)
{
    const QString novak = QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján");
    const struct {
        const char *What;
        std::function<void()> Setup;
        QStringList Lines;
        QString Reason;
    } cases[] = {
        {"a number of two rooms",
         [this] {
             TRoomRec flat1 = ARoom(rtFlat, QStringLiteral("1"), 0);
             InsertRoom(TCommitted(), flat1);
         },
         {KHeader, novak, QStringLiteral("Lipová 12;1;01.01.2011;;1;Kováč")},
         QStringLiteral("Riadok 3, Room: Vo vchode Lipová 12 je viac priestorov s číslom 1: Garáž 1, Byt 1.")},
        {"no variable symbol",
         nullptr,
         {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;;Novák")},
         QStringLiteral("Riadok 2, VarSymbol: Zadajte číslo väčšie ako 0 (bez pomlčiek).")},
        {"a variable symbol of zeros",
         nullptr,
         {KHeader, novak, QStringLiteral("Lipová 12;1;01.01.2011;;000;Kováč")},
         QStringLiteral("Riadok 3, VarSymbol: Zadajte číslo väčšie ako 0 (bez pomlčiek).")},
        {"a variable symbol with a dash",
         nullptr,
         {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;12-34;Novák")},
         QStringLiteral("Riadok 2, VarSymbol: Zadajte číslo väčšie ako 0 (bez pomlčiek).")},
        {"a variable symbol of eleven digits",
         nullptr,
         {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;12345678901;Novák")},
         QStringLiteral("Riadok 2, VarSymbol: Zadajte číslo väčšie ako 0 (bez pomlčiek).")},
        {"the last day before the first",
         nullptr,
         {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;28.02.2010;7;Novák")},
         QStringLiteral("Riadok 2, ToDate: Zadajte obdobie od 03/2010")},
        {"no last name",
         nullptr,
         {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;7; ;Ján")},
         QStringLiteral("Riadok 2, LastName: Zadajte nejaký údaj.")},
        {"an address without its town",
         nullptr,
         {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;;7;Novák;Ján;;;Hlavná;12;;04001")},
         QStringLiteral("Riadok 2, City: Zadajte nejaký údaj.")},
        {"a stored owner of the room",
         [this] { AnOwnership(Flat, QStringLiteral("Horváth"), EncodeDate(2011, 1, 1)); },
         {KHeader, QStringLiteral("Lipová 12;007;01.03.2010;31.01.2011;7;Novák")},
         QStringLiteral("Riadok 2: Priestor Lipová 12 - Byt 007 má v tomto období už vlastníka Horváth "
                        "(od 01.01.2011).")},
        {"an owner of the room earlier in the file",
         nullptr,
         {KHeader, novak, QStringLiteral("Lipová 12;1;01.01.2011;;1;Kováč"),
          QStringLiteral("Lipová 12;007;01.01.2012;;8;Tóth;Eva;Mgr.")},
         QStringLiteral("Riadok 4: Priestor Lipová 12 - Byt 007 má v tomto období už vlastníka Ján Novák "
                        "(od 01.03.2010).")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        TearDown();
        SetUp();
        if (c.Setup)
            c.Setup();
        const QStringList before = Snapshot();
        EXPECT_EQ(Import(c.Lines), c.Reason);
        EXPECT_EQ(Snapshot(), before);
    }
}

// Importing the same file again finds its owners there and adds nothing.
TEST_F(OwnersCsvImport, TheSameFileTwiceAddsNothing)
{
    ASSERT_EQ(Import(SampleLines()), QString());
    const QStringList once = Snapshot();
    EXPECT_EQ(Import(SampleLines()),
              QStringLiteral("Riadok 2: Priestor Lipová 12 - Byt 007 má v tomto období už vlastníka Ing. Ján Novák "
                             "(od 01.03.2010)."));
    EXPECT_EQ(Snapshot(), once);
}
