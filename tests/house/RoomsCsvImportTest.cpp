// A read rooms file written into the database through the rules of types,
// entrances and rooms, without a screen: what is created, what is matched,
// and what the rules refuse (nothing then stays once rolled back).
#include "house/RoomsCsvImport.h"
#include "RoomsImportFixture.h"

namespace {

// Import covers both halves, reading and writing, so a test can expect a refusal from either of
// them in the same way. The two static helpers query the database anew on each call, so they show
// what was really stored and not what the import reported.
class RoomsCsvImport : public TRoomsImportTest {
protected:
    // Reads and writes the file in one unit of work, committed when it was
    // written whole; the reason of a refusal.
    QString Import(const QStringList &lines, TRoomsImportCounts *counts = nullptr)
    {
        TRoomsCsvFile file;
        QString reason;
        // A file that cannot be read is refused before a transaction is started.
        if (!ReadRoomsCsv(FileOf(lines), file, reason))
            return reason;
        TRoomsImportCounts written;
        TTransaction tx;
        tx.StartTransaction();
        // Returning here skips the commit, so what was written before the refusal must not stay;
        // the last test compares the database before and after to hold this.
        if (!WriteRoomsCsv(tx, file, written, reason))
            return reason;
        tx.Commit();
        // The caller's counts are filled only after the commit. After a refusal they keep what
        // they held.
        if (counts)
            *counts = written;
        return QString();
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
};

} // namespace

TEST_F(RoomsCsvImport, TheSampleFileCreatesItsTypeEntrancesRoomsAndValues)
{
    TRoomsImportCounts counts;
    ASSERT_EQ(Import(SampleLines(), &counts), QString());
    EXPECT_EQ(counts.Entries, 2);
    EXPECT_EQ(counts.Rooms.Flats, 3);
    EXPECT_EQ(counts.Rooms.Garages, 1);
    // Four rooms but three values, because the garage's field is empty. The question below adds
    // flats and garages into one number of rooms and does not mention the values.
    EXPECT_EQ(counts.Values, 3);
    EXPECT_EQ(RoomsImportQuestion(counts),
              QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:    \r\n\n    2 vchody\r\n    4 priestory"));

    const std::vector<TMeasureTypeRec> types = Types();
    // The type made by the import comes last in the list, and others may stand before it. The
    // reference points into the local vector, which has to live as long as it is used.
    const TMeasureTypeRec &area = types.back();
    EXPECT_EQ(area.Name, QStringLiteral("Celková plocha"));
    EXPECT_EQ(area.MeasuringUnit, QStringLiteral("m2"));
    EXPECT_EQ(area.DecimalPlaces, 2);
    EXPECT_EQ(area.Category, mcRoomParameter);
    std::vector<TEntryRec> entries;
    GetEntries(&entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Name, QStringLiteral("Vchod 2"));
    std::vector<TRoomRec> rooms;
    GetRooms(&rooms);
    ASSERT_EQ(rooms.size(), 4u);
    // One carrier for each room and the single type, the garage included: a room gets its carrier
    // even when the file gives it no value.
    EXPECT_EQ(Carriers().size(), 4u);
    std::vector<TMeasurementRec> values;
    GetRoomParamMeasurements(&values);
    ASSERT_EQ(values.size(), 3u);
    for (const TMeasurementRec &value : values)
        EXPECT_EQ(value.ReadingType, rtInitial);
    const TRoomRec &flat3 = rooms.back();
    EXPECT_EQ(flat3.Number, QStringLiteral("3"));
    // The pair of dates pins where the value begins: a lookup for 28 February 2008 finds 71, one
    // for 10 February finds nothing.
    EXPECT_DOUBLE_EQ(GetLastRoomReading(flat3.RoomId, area.MeasureTypeId, EncodeDate(2008, 2, 28)), 71);
    EXPECT_EQ(GetLastRoomReading(flat3.RoomId, area.MeasureTypeId, EncodeDate(2008, 2, 10)), NullAmount);
    // By entrance, floor and number: the garage of floor -1, then flat 1.
    EXPECT_EQ(rooms[0].RoomType, rtGarage);
    // An empty field writes no measurement, so the lookup answers NullAmount and not 0.
    EXPECT_EQ(GetLastRoomReading(rooms[0].RoomId, area.MeasureTypeId, EncodeDate(2008, 1, 1)), NullAmount);
    EXPECT_DOUBLE_EQ(GetLastRoomReading(rooms[1].RoomId, area.MeasureTypeId, EncodeDate(2008, 1, 1)), 62.4);
}

TEST_F(RoomsCsvImport, ExistingEntrancesAndTypesAreMatchedByTheirExactNames)
{
    // What the file meets: an entrance with flat 9, a type the header names and a type it does
    // not. Each plays its own part in the checks below.
    const TEntryRec entrance = AnEntry(QStringLiteral("Vchod 1"));
    const TRoomRec old = AFlat(entrance.EntryId, QStringLiteral("9"));
    const TMeasureTypeRec area = AType(QStringLiteral("Celková plocha"), mcRoomParameter);
    const TMeasureTypeRec persons = AType(QStringLiteral("Osoby"), mcRoomParameter);
    TRoomsImportCounts counts;
    ASSERT_EQ(Import({KHeader + QStringLiteral(";Celková plocha [m2] 1;Radiátory [ks] 0"),
                      QStringLiteral("Vchod 1;0;1;0;01.01.2011;62,5;4"), QStringLiteral("vchod 1;0;1;0;01.01.2011;;"),
                      QStringLiteral(" Vchod 1 ;0; 2 ;0;01.01.2011;;")},
                     &counts),
              QString());
    // "vchod 1" is another entrance than "Vchod 1"; blanks around a name or
    // a number are not kept.
    EXPECT_EQ(counts.Entries, 1);
    const std::vector<TMeasureTypeRec> types = Types();
    TMeasureTypeRec updated;
    // Looked up by the id from before the import, which shows that the existing type was changed
    // to the file's unit and decimals and not replaced by a new one of the same name.
    FindMeasureTypeById(area.MeasureTypeId, types, updated);
    EXPECT_EQ(updated.MeasuringUnit, QStringLiteral("m2"));
    EXPECT_EQ(updated.DecimalPlaces, 1);
    const TMeasureTypeRec radiators = types.back();
    EXPECT_EQ(radiators.Name, QStringLiteral("Radiátory"));

    // The new rooms carry every room-parameter type; the room that was
    // there before gets no carrier of the type the file made.
    std::vector<TRoomRec> rooms;
    GetRooms(&rooms);
    // Flat 9 and the three of the file. Number 1 occurs twice, which is allowed because the two
    // stand in different entrances.
    ASSERT_EQ(rooms.size(), 4u);
    TRoomRec flat2;
    FindRoomByNumber(entrance.EntryId, QStringLiteral("2"), rooms, flat2);
    EXPECT_GT(flat2.RoomId, 0);
    const std::vector<TMeasureRec> carriers = Carriers();
    for (const TRoomRec &room : rooms) {
        SCOPED_TRACE(room.Number.toStdString());
        for (const TMeasureTypeRec &type : {area, persons, radiators}) {
            TMeasureRec carrier;
            FindRoomMeasureOfType(room.RoomId, type.MeasureTypeId, carriers, carrier);
            // Expects a carrier exactly where the room is new: the three new rooms have all three
            // types, also Osoby, which the file does not name, and flat 9 has none of them.
            EXPECT_EQ(carrier.MeasureId > 0, room.RoomId != old.RoomId);
        }
    }
    TRoomRec flat1;
    FindRoomByNumber(entrance.EntryId, QStringLiteral("1"), rooms, flat1);
    EXPECT_DOUBLE_EQ(GetLastRoomReading(flat1.RoomId, area.MeasureTypeId, EncodeDate(2011, 1, 1)), 62.5);
    EXPECT_DOUBLE_EQ(GetLastRoomReading(flat1.RoomId, radiators.MeasureTypeId, EncodeDate(2011, 1, 1)), 4);
    // The carrier of Osoby exists, but the file has no column for it, so there is no value to
    // find.
    EXPECT_EQ(GetLastRoomReading(flat1.RoomId, persons.MeasureTypeId, EncodeDate(2011, 1, 1)), NullAmount);
}

TEST_F(RoomsCsvImport, ALongEntranceNameIsStoredCutAndFoundAgain)
{
    const QString longName = QStringLiteral("Nábrežie Jána Pavla II. 12");
    TRoomsImportCounts counts;
    ASSERT_EQ(Import({KHeader, longName + QStringLiteral(";0;1;0;01.01.2011"),
                      longName + QStringLiteral(";0;2;0;01.01.2011")},
                     &counts),
              QString());
    // Both lines give the same full name, so the second must find the entrance the first one made,
    // although it is stored under a shorter name.
    EXPECT_EQ(counts.Entries, 1);
    std::vector<TEntryRec> entries;
    GetEntries(&entries);
    ASSERT_EQ(entries.size(), 1u);
    // The first twenty characters end in the blank after "Pavla". It is trimmed too, so 19 are
    // stored.
    EXPECT_EQ(entries[0].Name, QStringLiteral("Nábrežie Jána Pavla"));
}

TEST_F(RoomsCsvImport, WhatTheRulesRefuseLeavesNothingOnceRolledBack)
{
    const struct {
        const char *What;
        // Prepares the database before the snapshot is taken, so its own rows belong to the state
        // that must come back unchanged.
        std::function<void()> Setup;
        QStringList Lines;
        // Different long names that become equal once cut are refused, not merged: "Nábrežie Jána
        // Pavla 12" and "Nábrežie Jána Pavla 14" both shorten to "Nábrežie Jána Pavla". The same
        // holds against an entrance already stored under that short name.
        QString Reason;
    } cases[] = {
        {"a meter type's name",
         [] { AType(QStringLiteral("Vodomer"), mcMeter); },
         {KHeader + QStringLiteral(";Vodomer [m3] 1"), QStringLiteral("Vchod 1;0;1;0;01.01.2011;5")},
         QStringLiteral("Názov parametra priestoru \"Vodomer\" má už typ merača.")},
        {"an advance criterion's name",
         [] {},
         {KHeader + QStringLiteral(";Počet osôb [os] 0"), QStringLiteral("Vchod 1;0;1;0;01.01.2011;2")},
         QStringLiteral("Názov parametra priestoru \"Počet osôb\" má už kritérium záloh.")},
        {"a seventh type",
         [] {
             // Five types exist and the file names A, F and G. A matches one of them, so 5 + 2 =
             // 7, one over the limit; counting the file's A again would give 8.
             for (const char *name : {"A", "B", "C", "D", "E"})
                 AType(QString::fromLatin1(name), mcRoomParameter);
         },
         {KHeader + QStringLiteral(";A [m2] 2;F [ks] 0;G [ks] 0"), QStringLiteral("Vchod 1;0;1;0;01.01.2011;;;")},
         QStringLiteral("Parametrov priestoru môže byť najviac 6; so súborom by ich bolo 7.")},
        {"a room that exists",
         [] { AFlat(AnEntry(QStringLiteral("Vchod 1")).EntryId, QStringLiteral("1")); },
         {KHeader + QStringLiteral(";Plocha [m2] 2"), QStringLiteral("Vchod 1;1;1;0;01.01.2011;"),
          QStringLiteral("Vchod 1;0;1;0;01.01.2011;")},
         QStringLiteral("Priestor s rovnakým číslom v tomto vchode už existuje:    \r\n\n    Vchod 1 - 1")},
        {"a line twice",
         [] {},
         {KHeader, QStringLiteral("Vchod 2;0;7;0;01.01.2011"), QStringLiteral("Vchod 2;0;7;0;01.01.2011")},
         QStringLiteral("Priestor s rovnakým číslom v tomto vchode už existuje:    \r\n\n    Vchod 2 - 7")},
        {"no entrance name",
         [] {},
         {KHeader, QStringLiteral(" ;0;1;0;01.01.2011")},
         QStringLiteral("Riadok 2, EntryName: Zadajte nejaký údaj.")},
        {"a floor above the rooms tab's",
         [] {},
         {KHeader, QStringLiteral("Vchod 1;0;1;25;01.01.2011"), QStringLiteral("Vchod 1;0;2;26;01.01.2011")},
         QStringLiteral("Riadok 3, Floor: Zadajte celé číslo od -5 do 25.")},
        {"a floor below the rooms tab's",
         [] {},
         {KHeader, QStringLiteral("Vchod 1;1;1;-5;01.01.2011"), QStringLiteral("Vchod 1;1;2;-6;01.01.2011")},
         QStringLiteral("Riadok 3, Floor: Zadajte celé číslo od -5 do 25.")},
        {"no room number",
         [] {},
         {KHeader, QStringLiteral("Vchod 1;0; ;0;01.01.2011")},
         QStringLiteral("Riadok 2, Number: Zadajte nejaký údaj.")},
        {"a negative value",
         [] {},
         {KHeader + QStringLiteral(";Plocha [m2] 2"), QStringLiteral("Vchod 1;0;1;0;01.01.2011;-62,4")},
         QStringLiteral("Riadok 2, Plocha: Zadajte kladné číslo alebo nulu.")},
        {"two long names alike once cut",
         [] {},
         {KHeader, QStringLiteral("Nábrežie Jána Pavla 12;0;1;0;01.01.2011"),
          QStringLiteral("Nábrežie Jána Pavla 14;0;1;0;01.01.2011")},
         QStringLiteral("Riadok 3, EntryName: Názvy vchodov \"Nábrežie Jána Pavla 12\" a \"Nábrežie Jána Pavla 14\" sa "
                        "po skrátení na 20 znakov zhodujú.")},
        {"a long name alike an entrance once cut",
         [] { AnEntry(QStringLiteral("Nábrežie Jána Pavla")); },
         {KHeader, QStringLiteral("Nábrežie Jána Pavla 12;0;1;0;01.01.2011")},
         QStringLiteral("Riadok 2, EntryName: Názvy vchodov \"Nábrežie Jána Pavla\" a \"Nábrežie Jána Pavla 12\" sa "
                        "po skrátení na 20 znakov zhodujú.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // The framework calls these two only around the whole test, so each case renews the
        // database itself. TearDown comes first because a SetUp has already run, and the last
        // SetUp is left for the framework to undo.
        TearDown();
        SetUp();
        c.Setup();
        // Taken after the setup and before the import. The import has to run before the second
        // snapshot, so the two expectations below cannot change places.
        const QStringList before = Snapshot();
        EXPECT_EQ(Import(c.Lines), c.Reason);
        EXPECT_EQ(Snapshot(), before);
    }
}
