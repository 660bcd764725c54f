// The house structure wizard: its checks and the structure it plans and
// writes (rules, on a test database), and the dialog driven as a user does.
#include "RoomsImportFixture.h"
#include "core/ui/DatePicker.h"
#include "db/DbError.h"
#include "db/tables/Owners.h"
#include "db/tables/Persons.h"
#include "house/RoomParamRules.h"
#include "house/RoomsWizzDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <map>

namespace {

// Checks the rules behind the structure wizard without a dialog. An input goes through
// CheckRoomsWizz, which returns a refusal or nothing, then PlanRoomsStructure turns it into
// entrances and flats in memory, and WriteRoomsStructure stores that plan inside a transaction its
// caller opens and ends. Entrances builds an input whose other fields keep their defaults, Write
// runs planning and storing without the check, and StructureText reads the result back as compact
// text to compare.
class RoomsWizz : public TRoomsImportTest {
protected:
    // One line per entrance in the order written: "name: floor/number ...".
    static QStringList StructureText()
    {
        std::vector<TEntryRec> entries;
        GetEntries(&entries);
        std::sort(entries.begin(), entries.end(),
                  [](const TEntryRec &a, const TEntryRec &b) { return a.EntryId < b.EntryId; });
        std::vector<TRoomRec> rooms;
        GetRooms(&rooms);
        std::sort(rooms.begin(), rooms.end(), [](const TRoomRec &a, const TRoomRec &b) { return a.RoomId < b.RoomId; });
        QStringList lines;
        for (const TEntryRec &entry : entries) {
            // An entrance without flats still yields its name and the colon, as the case of the
            // cut name expects.
            QString line = entry.Name + QLatin1Char(':');
            for (const TRoomRec &room : rooms)
                if (room.EntryId == entry.EntryId)
                    line += QStringLiteral(" %1/%2").arg(room.Floor).arg(room.Number);
            lines << line;
        }
        return lines;
    }
    static TRoomsWizzInput Entrances(int count, const QString &from, const QString &to = QString())
    {
        TRoomsWizzInput input;
        input.EntryCount = count;
        input.EntryFrom = from;
        input.EntryTo = to;
        input.FromDate = EncodeDate(2011, 3, 1);
        return input;
    }
    static void Write(const TRoomsWizzInput &input)
    {
        TRoomsPlan plan = PlanRoomsStructure(input);
        std::vector<TMeasureTypeRec> types;
        GetMeasureTypes(&types);
        // WriteRoomsStructure sets this to the name of the entrance it is at, which matters when
        // it throws; here it is ignored.
        QString writing;
        TTransaction tx;
        tx.StartTransaction();
        WriteRoomsStructure(tx, plan, input.DeleteAllRooms, types, writing);
        tx.Commit();
    }
};

} // namespace

// From and to are both words in the second case, and the refusal names from, so the order of the
// checks shows in the result.
TEST_F(RoomsWizz, InputsAreCheckedInTheirOrder)
{
    const auto prefixed = [](TRoomsWizzInput input) {
        input.AddEntryPrefix = true;
        input.EntryPrefix = QStringLiteral("  ");
        return input;
    };
    const auto floors = [](TRoomsWizzInput input) {
        input.FloorFrom = 2;
        input.FloorTo = 1;
        return input;
    };
    // Blanks around a value do not count: a lone space is an empty number, and 5 with spaces is
    // quoted as 5. With three entrances, 1 to 10 leaves 9 for two gaps and is refused.
    const struct {
        const char *What;
        TRoomsWizzInput Input;
        TFieldRef Field;
        QString Reason;
    } cases[] = {
        {"one entrance without a number", Entrances(1, QStringLiteral(" ")), KWizzEntryFrom,
         QStringLiteral("Zadajte nejaký údaj.")},
        {"several from a word", Entrances(3, QStringLiteral("A"), QStringLiteral("C")), KWizzEntryFrom,
         QStringLiteral("Zadajte kladné celé číslo.")},
        {"several from 0", Entrances(3, QStringLiteral("0"), QStringLiteral("4")), KWizzEntryFrom,
         QStringLiteral("Zadajte kladné celé číslo.")},
        {"to not above from", Entrances(2, QStringLiteral("5"), QStringLiteral("5")), KWizzEntryTo,
         QStringLiteral("Zadajte kladné celé číslo väčšie ako 5")},
        {"no to", Entrances(2, QStringLiteral(" 5 "), QString()), KWizzEntryTo,
         QStringLiteral("Zadajte kladné celé číslo väčšie ako 5")},
        {"a step that does not divide", Entrances(3, QStringLiteral("1"), QStringLiteral("10")), KWizzEntryTo,
         QStringLiteral("Zo zadaných čísel sa nedajú určiť čísla vchodov.")},
        {"an empty prefix ticked", prefixed(Entrances(1, QStringLiteral("A"))), KWizzEntryPrefix,
         QStringLiteral("Zadajte nejaký údaj.")},
        {"floors downwards", floors(Entrances(1, QStringLiteral("A"))), KWizzFloorTo,
         QStringLiteral("Zadajte minimálne 2. poschodie")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        const TCheckResult refusal = CheckRoomsWizz(c.Input);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->Field, c.Field);
        EXPECT_EQ(refusal->Reason, c.Reason);
    }
    // The counterpart that passes: 2 to 10 leaves 8 for two gaps, a step of 4.
    EXPECT_FALSE(CheckRoomsWizz(Entrances(3, QStringLiteral("2"), QStringLiteral("10"))).has_value());
}

TEST_F(RoomsWizz, EntrancesAndFlatsAreWrittenAsPlanned)
{
    const auto with = [](TRoomsWizzInput input, const std::function<void(TRoomsWizzInput &)> &change) {
        change(input);
        return input;
    };
    const struct {
        const char *What;
        TRoomsWizzInput Input;
        QStringList Structure;
    } cases[] = {
        {"one entrance with a prefix",
         with(Entrances(1, QStringLiteral(" 12A ")),
              [](TRoomsWizzInput &i) {
                  // The prefix and the number are each trimmed and joined by one space.
                  i.AddEntryPrefix = true;
                  i.EntryPrefix = QStringLiteral(" Lipová ");
              }),
         {QStringLiteral("Lipová 12A: 0/1 1/2")}},
        {"one entrance without a prefix",
         with(Entrances(1, QStringLiteral("A")), [](TRoomsWizzInput &i) { i.EntryPrefix = QStringLiteral("Lipová"); }),
         {QStringLiteral("A: 0/1 1/2")}},
        {"entrances 2, 6 and 10",
         Entrances(3, QStringLiteral("2"), QStringLiteral("10")),
         {QStringLiteral("2: 0/1 1/2"), QStringLiteral("6: 0/3 1/4"), QStringLiteral("10: 0/5 1/6")}},
        {"entrances 1 to 10 in three steps",
         Entrances(4, QStringLiteral("1"), QStringLiteral("10")),
         {QStringLiteral("1: 0/1 1/2"), QStringLiteral("4: 0/3 1/4"), QStringLiteral("7: 0/5 1/6"),
          QStringLiteral("10: 0/7 1/8")}},
        {"floors -1 to 3, two flats and one on the lowest",
         with(Entrances(1, QStringLiteral("A")),
              [](TRoomsWizzInput &i) {
                  // The separate count applies to the lowest floor, here -1, and not to floor 0:
                  // one flat there and two on each of the four floors above make nine.
                  i.FloorFrom = -1;
                  i.FloorTo = 3;
                  i.RoomsInFloor = 2;
                  i.HasRoomsInFloor0 = true;
                  i.RoomsInFloor0 = 1;
              }),
         {QStringLiteral("A: -1/1 0/2 0/3 1/4 1/5 2/6 2/7 3/8 3/9")}},
        {"only the lowest floor",
         with(Entrances(2, QStringLiteral("1"), QStringLiteral("2")),
              [](TRoomsWizzInput &i) {
                  // With no flats per ordinary floor, floors 1 and 2 leave no trace, and numbering
                  // runs on from 3 to 4 across the entrances.
                  i.FloorTo = 2;
                  i.RoomsInFloor = 0;
                  i.HasRoomsInFloor0 = true;
                  i.RoomsInFloor0 = 3;
              }),
         {QStringLiteral("1: 0/1 0/2 0/3"), QStringLiteral("2: 0/4 0/5 0/6")}},
        {"continuous numbering",
         with(Entrances(2, QStringLiteral("1"), QStringLiteral("2")), [](TRoomsWizzInput &i) { i.RoomsInFloor = 2; }),
         {QStringLiteral("1: 0/1 0/2 1/3 1/4"), QStringLiteral("2: 0/5 0/6 1/7 1/8")}},
        {"numbering in each entrance from 10",
         with(Entrances(2, QStringLiteral("1"), QStringLiteral("2")),
              [](TRoomsWizzInput &i) {
                  // Restarting makes the numbers repeat: four flats take 10 to 13 in both
                  // entrances.
                  i.RoomsInFloor = 2;
                  i.StartRoomNrInEachEntry = true;
                  i.StartRoomNrFrom = 10;
              }),
         {QStringLiteral("1: 0/10 0/11 1/12 1/13"), QStringLiteral("2: 0/10 0/11 1/12 1/13")}},
        {"a long name cut to 20",
         with(Entrances(1, QStringLiteral("7")),
              [](TRoomsWizzInput &i) {
                  // Prefix, space and number make 25 characters. The cut at 20 leaves a trailing
                  // space that is trimmed, so the stored name has 19 and has lost its number.
                  i.AddEntryPrefix = true;
                  i.EntryPrefix = QStringLiteral("Nábrežie Jána Pavla II.");
                  i.RoomsInFloor = 0;
              }),
         {QStringLiteral("Nábrežie Jána Pavla:")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_FALSE(CheckRoomsWizz(c.Input).has_value());
        TRoomsWizzInput input = c.Input;
        // Each case wipes what the one before stored. Without this, a name used by two cases, such
        // as A, would clash.
        input.DeleteAllRooms = true;
        Write(input);
        EXPECT_EQ(StructureText(), c.Structure);
        // Every flat is registered from the first of its month, without an end.
        std::vector<TRoomRec> rooms;
        GetRooms(&rooms);
        for (const TRoomRec &room : rooms) {
            EXPECT_EQ(room.RoomType, rtFlat);
            EXPECT_EQ(room.FromDate, EncodeDate(2011, 3, 1));
            EXPECT_EQ(room.ToDate, NullDate);
        }
    }
}

// Two parameter types on 2 x 2 flats give eight carriers. The meter type is the counterexample: it
// must get none, and since GetMeasures is not limited to parameters, one would raise the count.
TEST_F(RoomsWizz, FlatsCarryEveryParameterTypeWithoutValues)
{
    const TMeasureTypeRec area = AParamType(QStringLiteral("Plocha"), QStringLiteral("m2"), 2);
    const TMeasureTypeRec persons = AParamType(QStringLiteral("Osoby"), QString(), 0);
    AType(QStringLiteral("Vodomer"), mcMeter);
    Write(Entrances(2, QStringLiteral("1"), QStringLiteral("2")));
    std::vector<TRoomRec> rooms;
    GetRooms(&rooms);
    ASSERT_EQ(rooms.size(), 4u);
    std::vector<TMeasureRec> carriers;
    GetMeasures(&carriers);
    EXPECT_EQ(carriers.size(), 8u);
    for (const TRoomRec &room : rooms)
        for (const TMeasureTypeRec &type : {area, persons}) {
            // A fresh record for each lookup, so that a miss cannot pass on the id found before.
            TMeasureRec carrier;
            FindRoomMeasureOfType(room.RoomId, type.MeasureTypeId, carriers, carrier);
            EXPECT_GT(carrier.MeasureId, 0);
            EXPECT_EQ(carrier.FromDate, room.FromDate);
        }
    std::vector<TMeasurementRec> values;
    GetMeasurements(&values);
    EXPECT_TRUE(values.empty());
}

// The first prefix has 23 characters, so the cut at 20 removes the numbers and the three names
// become one. The second has 18, and with a space and a digit it fills exactly 20, so the names
// stay apart and the result is empty.
TEST_F(RoomsWizz, NamesAlikeOnceCutAreFoundBeforeWriting)
{
    TRoomsWizzInput input = Entrances(3, QStringLiteral("1"), QStringLiteral("3"));
    input.AddEntryPrefix = true;
    input.EntryPrefix = QStringLiteral("Nábrežie Jána Pavla II.");
    EXPECT_EQ(SharedEntryName(PlanRoomsStructure(input)), QStringLiteral("Nábrežie Jána Pavla"));
    input.EntryPrefix = QStringLiteral("Nábrežie J. P. II.");
    EXPECT_EQ(SharedEntryName(PlanRoomsStructure(input)), QString());
}

// The plan puts entrance 1 before entrance 2, so the clash comes when part of the structure is
// already written; undoing that is left to the caller's rollback.
TEST_F(RoomsWizz, AnEntranceThatExistsStopsTheRunNamingIt)
{
    Write(Entrances(1, QStringLiteral("2")));
    const QStringList before = Snapshot();
    TRoomsPlan plan = PlanRoomsStructure(Entrances(2, QStringLiteral("1"), QStringLiteral("2")));
    QString writing;
    TTransaction tx;
    tx.StartTransaction();
    try {
        WriteRoomsStructure(tx, plan, false, {}, writing);
        FAIL() << "entrance 2 written twice";
    } catch (const TDbError &error) {
        // The refusal comes from the database's unique constraint on entrance names, not from a
        // check beforehand.
        EXPECT_TRUE(error.Mentions(QStringLiteral("UN_ENTRIES_NAME")));
    }
    // Still holds the entrance being stored when the exception came, which is what a message to
    // the user can name.
    EXPECT_EQ(writing, QStringLiteral("2"));
    // Must come before the comparison, as entrance 1 was inserted in this transaction.
    tx.Rollback();
    EXPECT_EQ(Snapshot(), before);
}

// The counts 1, 2, 4 and 5 call for different Slovak word forms, so the text also checks the
// plurals: 1 vchod, 2 vchody, 5 bytov.
TEST_F(RoomsWizz, TheReplacingQuestionNamesWhatGoesAndWhatComes)
{
    Write(Entrances(2, QStringLiteral("1"), QStringLiteral("2")));
    std::vector<TRoomRec> rooms;
    GetRooms(&rooms);
    const TMeasureTypeRec water = AType(QStringLiteral("Vodomer"), mcMeter);
    AnOwnerNamed(rooms[0].RoomId, QStringLiteral("Nováková"));
    {
        TTransaction tx;
        tx.StartTransaction();
        // The carrier helper serves for a meter here because the type passed in is a meter type;
        // CountStructure then counts it as a meter.
        TMeasureRec meter = NewRoomParamCarrier(rooms[1].RoomId, water.MeasureTypeId, EncodeDate(2011, 1, 1));
        InsertMeasure(&tx, meter);
        for (int month = 1; month <= 2; ++month) {
            TMeasurementRec reading = FirstRoomParamValue(meter, 10 * month);
            reading.ReadingDate = EncodeDate(2011, month, 28);
            InsertMeasurement(&tx, reading);
        }
        tx.Commit();
    }
    const TStructureCounts gone = CountStructure();
    EXPECT_EQ(gone.Entries, 2);
    EXPECT_EQ(gone.Rooms.Total(), 4);
    EXPECT_EQ(gone.Owners, 1);
    EXPECT_EQ(gone.Meters, 1);
    EXPECT_EQ(gone.Readings, 2);
    TRoomsWizzInput input = Entrances(1, QStringLiteral("A"));
    input.FloorTo = 4;
    EXPECT_EQ(ReplaceStructureQuestion(gone, PlanRoomsStructure(input)),
              QStringLiteral("Súhlasíte s tým, aby Pomocník vymazal existujúcu štruktúru:    \r\n\n"
                             "    2 vchody\r\n    4 byty\r\n    1 vlastník\r\n    1 merač\r\n    2 odpočty\r\n\n"
                             "a vytvoril:\r\n\n    1 vchod\r\n    5 bytov   "));
}
