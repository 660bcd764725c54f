// What the money journal writes itself, on a database: a deletion shifts
// the later numbers of its calendar year only, a move within a day writes
// both swapped numbers with the cash and internal voucher numbers, and a
// journal numbered without the year is renumbered when it is read.

#include "JournalFixture.h"
#include "core/state/OpenedYear.h"

namespace {

using JournalWritersTest = TJournalTest;

} // namespace

// The cases put entries into the database, number them with Renumber or by writing numbers
// directly, call one writer of the journal inside a transaction and then read the rows back.
// Numbers() gives for an entry id the pair of sequence number and voucher number. A sequence
// number is the two-digit year followed by a four-digit position, so 110002 is the second entry of
// 2011. What counts is the database after the call, so the expectations mostly reread it.
TEST_F(JournalWritersTest, DeletingShiftsTheLaterNumbersOfItsYearOnly)
{
    const TDateTime d = EncodeDate(2011, 3, 1);
    const int32_t a = Add(0, true, d), b = Add(0, true, d), c = Add(-2, false, d), e = Add(0, false, d);
    const int32_t next1 = Add(0, true, EncodeDate(2012, 1, 2)), next2 = Add(0, true, EncodeDate(2012, 1, 3));
    Renumber();
    // Kept for its voucher numbers, which the deletion must leave as they were.
    auto before = Numbers();
    ASSERT_EQ(before[b].first, 110002);
    ASSERT_EQ(before[next2].first, 120002);

    std::vector<TBookEntryRec> entries = Stored();
    TTransaction tx;
    // entries[1] is b, at 110002. The entries c and e behind it move from 110003 and 110004 to
    // 110002 and 110003.
    DeleteJournalEntry(&tx, entries, entries[1]);

    auto after = Numbers();
    // count() asks for the id without creating it, as operator[] would.
    EXPECT_EQ(after.count(b), 0u);
    EXPECT_EQ(after[a].first, 110001);
    EXPECT_EQ(after[c].first, 110002);
    EXPECT_EQ(after[e].first, 110003);
    EXPECT_EQ(after[next1].first, 120001);
    EXPECT_EQ(after[next2].first, 120002);
    for (int32_t id : {a, c, e})
        EXPECT_EQ(after[id].second, before[id].second) << "voucher numbers stay";
}

TEST_F(JournalWritersTest, AMoveWritesBothNumbersAndTheVoucherNumbers)
{
    const TDateTime d1 = EncodeDate(2011, 3, 1), d2 = EncodeDate(2011, 3, 2);
    const int32_t a = Add(0, true, d1), b = Add(0, true, d1), c = Add(-2, true, d1), e = Add(0, true, d2);
    Renumber();
    auto before = Numbers();
    ASSERT_EQ(before[a].second, 1);
    ASSERT_EQ(before[b].second, 2);

    struct {
        const char *Name;
        int32_t Id;
        bool Up;
        bool Moved;
    } const cases[] = {{"first of the day up", a, true, false},
                       {"last of the day down", c, false, false},
                       {"alone on its day", e, true, false}};
    for (const auto &k : cases) {
        std::vector<TBookEntryRec> entries = Stored();
        TTransaction tx;
        // A refused move reports Done as false and leaves the numbers of the whole journal as they
        // were.
        EXPECT_FALSE(MoveJournalEntry(&tx, DbSettings.Bookkeeping(), Accounts(), entries, k.Id, k.Up).Done) << k.Name;
        EXPECT_EQ(Numbers(), before) << k.Name;
    }

    std::vector<TBookEntryRec> entries = Stored();
    TTransaction tx;
    // Both entries are cash income, so b goes from (110002, 2) to (110001, 1) and a takes the pair
    // b had.
    ASSERT_TRUE(MoveJournalEntry(&tx, DbSettings.Bookkeeping(), Accounts(), entries, b, true).Done);
    auto moved = Numbers();
    EXPECT_EQ(moved[b], std::make_pair(110001, 1)); // cash voucher P-001
    EXPECT_EQ(moved[a], std::make_pair(110002, 2));
    EXPECT_EQ(moved[c], before[c]);
    EXPECT_EQ(moved[e], before[e]);

    // Reread, so that the second move starts from the stored numbers, with a now at 110002.
    entries = Stored();
    ASSERT_TRUE(
        MoveJournalEntry(&tx, DbSettings.Bookkeeping(), Accounts(), entries, c, true).Done); // internal above cash
    moved = Numbers();
    EXPECT_EQ(moved[c].first, 110002);
    EXPECT_EQ(moved[a].first, 110003);
    EXPECT_EQ(moved[c].second, before[c].second);
}

TEST_F(JournalWritersTest, AJournalNumberedWithoutTheYearIsRenumberedWhenRead)
{
    const TDateTime d = EncodeDate(2011, 3, 1);
    const int32_t a = Add(0, true, d), b = Add(0, true, EncodeDate(2011, 2, 1)), c = Add(0, true, d);
    {
        TCommitted tx;
        // b has the old number 2 but the earliest date, so an order by old number and an order by
        // date differ.
        UpdateBookEntryNumbers(tx, a, 1, 0);
        UpdateBookEntryNumbers(tx, b, 2, 0);
        UpdateBookEntryNumbers(tx, c, 3, 0);
    }
    std::vector<TBookEntryRec> entries;
    TTransaction tx;
    EXPECT_TRUE(ReadJournalEntries(&tx, JournalReaders(TBookkeeping::SingleEntry), Accounts(), entries).Done);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].BookEntryId, b); // by date
    EXPECT_EQ(entries[0].SequenceNr, 110001);
    EXPECT_EQ(entries[1].SequenceNr, 110002);
    EXPECT_EQ(entries[2].SequenceNr, 110003);
    EXPECT_FALSE(HasOldNumbering(entries));
    // Read from the database, to show that the new numbers were written and not only set in the
    // list.
    EXPECT_EQ(Numbers()[a].first, 110002);
}

TEST_F(JournalWritersTest, TheMarkFlips)
{
    const int32_t a = Add(0, true, EncodeDate(2011, 3, 1));
    // The entry starts unmarked: the first pass sets the mark, the second clears it.
    for (bool expected : {true, false}) {
        TTransaction tx;
        InTransaction(&tx, [&] { ToggleJournalMark(&tx, Stored().front()); });
        EXPECT_EQ(Stored().front().IsMarked, expected);
    }
    EXPECT_EQ(Stored().front().BookEntryId, a);
}
