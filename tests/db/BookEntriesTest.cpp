/*
 * Checks the entries of the books and their splits by service in both modes: numbering by year,
 * null conventions, partial updates, payments of documents and owners, and sums by purpose.
 * InsertBookEntry and its relatives assign the key and the sequence number and write both into the
 * record, so tests insert first and then use the record to add splits, update or reread. Some
 * functions serve both modes and find the table themselves, while those with D in the name are for
 * double entry. Passing a TTransaction keeps several calls in one unit that the caller ends; a
 * TCommitted stands for a write of its own.
 */
#include "db/tables/BookEntries.h"
#include "MoneyFixtures.h"
#include "TestDatabase.h"
#include "db/DbError.h"
#include "db/SqlQuery.h"
#include "db/TableAccess.h"
#include "db/Transaction.h"
#include "tests/support/Dates.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <map>

namespace {
// Gives an entry with purpose 1, which both modes have, and no reference to partner, owner,
// liability or receivable. SequenceNr is left alone, as the insert decides it.
TBookEntryRec Entry(int32_t book, TDateTime date, double payment = 100.0)
{
    TBookEntryRec e;
    e.BookEntryId = NullId;
    e.BankAccountId = book;
    e.IsIncome = true;
    e.EntryDate = date;
    e.VoucherNr = 100001;
    e.PurposeId = 1;
    e.PartnerId = NullId;
    e.OwnerId = NullId;
    e.ServicePartId = 0;
    e.LiabilityId = NullId;
    e.ReceivableId = NullId;
    e.Payment = payment;
    e.Description = QStringLiteral("Úhrada");
    return e;
}

// Two owners of two flats, for entries that name an owner.
void AddOwners(TTestDatabase &db)
{
    // The order follows the references: the entrance before its rooms, rooms and person before the
    // owners. Both owners are the same person, so only owner id and room tell them apart.
    db.Exec({QStringLiteral("insert into Entries (EntryId, Name) values (1, 'Vchod A')"),
             QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (1, 1, 0, '1', 0)"),
             QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (2, 1, 0, '2', 1)"),
             QStringLiteral("insert into Persons (PersonId, LastName) values (1, 'Horváth')"),
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (1, 1, 1, '1.1.2000')"),
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate) values (2, 1, 2, '1.1.2000')")});
}
} // namespace

// Inserts entries of two years into three books, each in its own transaction, then renumbers one
// year by hand to see where the numbering goes on.
TEST(BookEntries, NumberingRunsPerCalendarYearAcrossAllBooks)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TTransaction tr;
    struct Step {
        int32_t Book;
        TDateTime Date;
        int32_t Expected;
    };
    const Step steps[] = {
        {0, D(2009, 3, 1), 1},   // the first entry of a year
        {0, D(2009, 1, 5), 2},   // by the year, not by the date order
        {-2, D(2009, 6, 1), 3},  // internal vouchers share the numbering
        {0, D(2009, 12, 31), 4}, // the last day still belongs to the year
        {0, D(2010, 1, 1), 1},   // the next year starts again
        {-1, D(2010, 1, 2), 2},
    };
    for (const Step &s : steps) {
        TBookEntryRec e = Entry(s.Book, s.Date);
        e.SequenceNr = 777; // whatever the record holds
        // The number is both returned and written into the record, and both must agree.
        EXPECT_EQ(InsertBookEntry(TCommitted(), e), s.Expected);
        EXPECT_EQ(e.SequenceNr, s.Expected);
        EXPECT_GT(e.BookEntryId, 0);
    }
    std::vector<TBookEntryRec> list;
    GetBookEntries(&list);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].SequenceNr, 1);

    // After a renumbering of 2009 to 90001..90004 the next entry continues it.
    GetBookEntriesInIdOrder(&list);
    // The list is now in the order of insertion, in which the first four are those of 2009.
    // Numbers 1 to 4 become 90001 to 90004; the final 0 leaves the voucher number as it is.
    tr.StartTransaction();
    for (int i = 0; i < 4; ++i)
        UpdateBookEntryNumbers(&tr, list[i].BookEntryId, 90000 + list[i].SequenceNr, 0);
    tr.Commit();
    // The next number is the highest of the year plus one, 90004 + 1 = 90005; counting the four
    // entries would give 5. The year 2010 has two entries and goes on with 3, untouched by the
    // renumbering.
    TBookEntryRec next = Entry(0, D(2009, 7, 7));
    EXPECT_EQ(InsertBookEntry(TCommitted(), next), 90005);
    TBookEntryRec next2010 = Entry(0, D(2010, 5, 5));
    EXPECT_EQ(InsertBookEntry(TCommitted(), next2010), 3);
}

TEST(BookEntries, NumberingInsideCallersTransactionSeesItsOwnEntries)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TTransaction tr;
    tr.StartTransaction();
    // Both are inserted in one open transaction. The second gets 2 because the number is looked up
    // in that same transaction, where the first is visible before any commit.
    TBookEntryRec a = Entry(0, D(2011, 2, 2)), b = Entry(0, D(2011, 2, 3));
    EXPECT_EQ(InsertBookEntry(&tr, a), 1);
    EXPECT_EQ(InsertBookEntry(&tr, b), 2);
    EXPECT_TRUE(tr.InTransaction());
    tr.Rollback();
    // The number is 1 again: it comes from the stored rows, so the rolled-back entries leave no
    // gap.
    TBookEntryRec c = Entry(0, D(2011, 2, 4));
    EXPECT_EQ(InsertBookEntry(TCommitted(), c), 1);
}

// InsertBookEntriesOfMode takes the whole batch at once and must still number each year separately
// and in the order of the batch.
TEST(BookEntries, ABatchIsNumberedAsSingleInsertsWouldBe)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TBookEntryRec held = Entry(0, D(2010, 5, 1));
    InsertBookEntry(TCommitted(), held);
    std::vector<TBookEntryRec> batch{Entry(0, D(2010, 6, 1)), Entry(-2, D(2011, 1, 3)), Entry(0, D(2010, 1, 2)),
                                     Entry(0, D(2011, 2, 1))};
    {
        // The inner scope ends this transaction before the rows are read back below.
        TCommitted tx;
        InsertBookEntriesOfMode(tx, TBookkeeping::SingleEntry, batch);
    }
    // The entry stored before holds 1 of 2010, so the two of 2010 get 2 and 3, in batch order
    // although the later one has the earlier date. 2011 starts with 1 and 2.
    const int32_t expected[] = {2, 1, 3, 2};
    for (size_t i = 0; i < batch.size(); ++i) {
        EXPECT_EQ(batch[i].SequenceNr, expected[i]) << i;
        EXPECT_GT(batch[i].BookEntryId, held.BookEntryId) << i;
    }
    std::vector<TBookEntryRec> stored;
    GetBookEntriesInIdOrder(&stored);
    // One entry from before and four of the batch. The last in id order is the last of the batch,
    // so keys too are given in batch order.
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[4].SequenceNr, 2);
    EXPECT_EQ(stored[4].EntryDate, D(2011, 2, 1));
}

// Stores an entry with everything optional left out and looks at it twice, as raw columns and as
// the record read back. Then it checks a missing row, the full update and a broken reference.
TEST(BookEntries, ColumnsKeepTheirNullConventions)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    AddOwners(db);
    TBookEntryRec e = Entry(NullId, D(2010, 4, 1), 12.34);
    e.ServicePartId = NullId; // none: the undivided part
    e.VoucherNr = NullInt;
    // Two blanks and 60 letters make 62 characters; without the blanks 60 remain, the length
    // expected on reading.
    e.Description = QStringLiteral("  ") + QString(60, QLatin1Char('x')); // stored trimmed
    InsertBookEntry(TCommitted(), e);
    EXPECT_EQ(
        ReadValue(QStringLiteral("select count(*) from BookEntries where BankAccountId is null and PartnerId is "
                                 "null and OwnerId is null and LiabilityId is null and ReceivableId is null and "
                                 "FromPeriod is null and ToPeriod is null and VoucherNr is null and ServicePartId = 0"))
            .toInt(),
        1);
    std::vector<TBookEntryRec> list;
    GetBookEntries(&list);
    ASSERT_EQ(list.size(), 1u);
    const TBookEntryRec &r = list[0];
    // References that are null come back as NullId, while the null voucher number below comes back
    // as 0, so after reading, a voucher number 0 and none look the same.
    EXPECT_EQ(r.BankAccountId, NullId);
    EXPECT_EQ(r.VoucherTypeId, 0);
    EXPECT_EQ(r.VoucherNr, 0); // read plainly
    EXPECT_EQ(r.PartnerId, NullId);
    EXPECT_EQ(r.OwnerId, NullId);
    EXPECT_EQ(r.ServicePartId, 0);
    EXPECT_EQ(r.FromPeriod, NullDate);
    EXPECT_EQ(r.LiabilityId, NullId);
    EXPECT_EQ(r.ReceivableId, NullId);
    EXPECT_DOUBLE_EQ(r.Payment, 12.34);
    EXPECT_EQ(r.Description.size(), 60);
    EXPECT_EQ(r.RunningBalance, 0.0);

    TBookEntryRec missing;
    // Filled beforehand to show that a key without a row clears the record: the payment goes to 0
    // and the key to NullId. The double-entry reader behaves differently and leaves the record
    // alone.
    missing.Payment = 5;
    GetBookEntry(r.BookEntryId + 100, missing);
    EXPECT_EQ(missing.BookEntryId, NullId);
    EXPECT_EQ(missing.Payment, 0.0);
    EXPECT_EQ(missing.PurposeId, 0);
    TBookEntryRec found;
    GetBookEntry(r.BookEntryId, found);
    EXPECT_EQ(found.Description, r.Description);

    // The full update leaves the book and the number as they were.
    found.BankAccountId = 0;
    // Book and number are changed together with columns that can be updated. After rereading, the
    // book is still none and the number still 1, while owner, lock and period hold the new values.
    found.SequenceNr = 99;
    found.OwnerId = 2;
    found.IsLocked = true;
    found.FromPeriod = D(2010, 4, 1);
    UpdateBookEntry(TCommitted(), found);
    GetBookEntry(r.BookEntryId, found);
    EXPECT_EQ(found.BankAccountId, NullId);
    EXPECT_EQ(found.SequenceNr, 1);
    EXPECT_EQ(found.OwnerId, 2);
    EXPECT_TRUE(found.IsLocked);
    EXPECT_EQ(found.FromPeriod, D(2010, 4, 1));

    // Sets the mark by key alone, without needing the rest of the record.
    UpdateBookEntryMarked(TCommitted(), found.BookEntryId, true);
    GetBookEntry(r.BookEntryId, found);
    EXPECT_TRUE(found.IsMarked);
    try {
        // Only the owners 1 and 2 exist, so the foreign key refuses 77.
        found.OwnerId = 77;
        UpdateBookEntry(TCommitted(), found);
        FAIL();
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("FK_OWNERS_BOOKENTRIES"))) << e.Text().toStdString();
    }
}

// For each of the two numbers 0 means leave it as it is. The four calls go through neither, only
// the first, only the second, and both.
TEST(BookEntries, NumbersAreSetOnlyWhereGiven)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    TBookEntryRec e = Entry(0, D(2010, 1, 10));
    InsertBookEntry(TCommitted(), e);
    // Joins the two numbers into one text, so each check sees at once what changed and what
    // stayed. It needs no condition, as the table holds a single entry.
    const QString read = QStringLiteral("select SequenceNr || '/' || VoucherNr from BookEntries");
    UpdateBookEntryNumbers(TCommitted(), e.BookEntryId, 0, 0);
    EXPECT_EQ(ReadValue(read).toString(), QStringLiteral("1/100001"));
    UpdateBookEntryNumbers(TCommitted(), e.BookEntryId, 5, 0);
    EXPECT_EQ(ReadValue(read).toString(), QStringLiteral("5/100001"));
    UpdateBookEntryNumbers(TCommitted(), e.BookEntryId, 0, 90012);
    EXPECT_EQ(ReadValue(read).toString(), QStringLiteral("5/90012"));
    UpdateBookEntryNumbers(TCommitted(), e.BookEntryId, 7, 90013);
    EXPECT_EQ(ReadValue(read).toString(), QStringLiteral("7/90013"));
}

// Splits are read for all entries and for one, deleted on their own, and removed together with
// their entry.
TEST(BookEntries, SplitsBelongToTheirEntry)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    AddServices(db);
    TTransaction tr;
    TBookEntryRec a = Entry(0, D(2010, 1, 10)), b = Entry(0, D(2010, 1, 11));
    tr.StartTransaction();
    InsertBookEntry(&tr, a);
    InsertBookEntry(&tr, b);
    // The split of the second entry goes in first, so the order by entry expected below cannot
    // come from the order of insertion.
    InsertServicePayment(&tr, {b.BookEntryId, 1, 30.0});
    InsertServicePayment(&tr, {a.BookEntryId, 1, 60.0});
    InsertServicePayment(&tr, {a.BookEntryId, 2, 40.0});
    tr.Commit();

    std::vector<TServicePaymentRec> splits;
    GetServicePayments(&splits);
    ASSERT_EQ(splits.size(), 3u);
    EXPECT_EQ(splits[0].DocumentId, a.BookEntryId);
    EXPECT_EQ(splits[2].DocumentId, b.BookEntryId);
    GetServicePaymentsOfEntry(a.BookEntryId, &splits);
    ASSERT_EQ(splits.size(), 2u);
    // The order of the two splits within one entry is not relied on, so their sum is checked: 60 +
    // 40 = 100.
    EXPECT_DOUBLE_EQ(splits[0].Payment + splits[1].Payment, 100.0);

    // Takes away the splits of the first entry and keeps the entry itself, which is the one left
    // in the count at the end.
    DeleteServicePayments(TCommitted(), a);
    GetServicePaymentsOfEntry(a.BookEntryId, &splits);
    EXPECT_TRUE(splits.empty());
    DeleteBookEntry(TCommitted(), b); // the entry only; its splits go with it
    GetServicePayments(&splits);
    EXPECT_TRUE(splits.empty());
    std::vector<TBookEntryRec> list;
    GetBookEntries(&list);
    EXPECT_EQ(list.size(), 1u);
}

// The payment lists for documents read only a few columns and are ordered by date. The second half
// changes descriptions through the document instead of the entry.
TEST(BookEntries, PaymentsOfDocumentsAndTheirDescriptions)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    // Keep the fixture small: no owners, liabilities or receivables behind the ids.
    db.Exec({QStringLiteral("alter table BookEntries drop constraint fk_Owners_BookEntries"),
             QStringLiteral("alter table BookEntries drop constraint fk_Liabilities_BookEntries"),
             QStringLiteral("alter table BookEntries drop constraint fk_Receivables_BookEntries")});
    TBookEntryRec pays = Entry(0, D(2010, 5, 2), 50.0);
    pays.LiabilityId = 7;
    pays.OwnerId = NullId;
    pays.PurposeId = 1;
    // A copy with an earlier date but inserted second, so that the list must be sorted by date to
    // have it first.
    TBookEntryRec earlier = pays;
    earlier.EntryDate = D(2010, 5, 1);
    TBookEntryRec other = Entry(0, D(2010, 5, 3));
    other.ReceivableId = 9;
    for (TBookEntryRec *e : {&pays, &earlier, &other})
        InsertBookEntry(TCommitted(), *e);

    std::vector<TBookEntryRec> list;
    // Only entries that name a liability are returned, so the one for the receivable is missing.
    // Members that are not read stay 0, even where a full read would give NullId.
    GetLiabilityPaymentEntries(&list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].BookEntryId, earlier.BookEntryId);
    EXPECT_EQ(list[0].LiabilityId, 7);
    EXPECT_DOUBLE_EQ(list[0].Payment, 50.0);
    EXPECT_EQ(list[0].PurposeId, 0); // not read
    EXPECT_EQ(list[0].OwnerId, 0);
    EXPECT_TRUE(list[0].Description.isEmpty());
    EXPECT_EQ(list[0].SequenceNr, 0);
    GetReceivablePaymentEntries(&list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].ReceivableId, 9);
    EXPECT_EQ(list[0].LiabilityId, 0);

    // The first part has 26 characters with its outer blanks, so the whole has 80. The expected
    // text is cut to 60 first and then loses the leading blank, leaving 59; trimming before
    // cutting would keep 60 and not match.
    const QString eighty = QStringLiteral(" Faktúra za dodávku tepla ") + QString(54, QLatin1Char('y'));
    UpdateDescriptionByLiability(TCommitted(), 7, eighty);
    EXPECT_EQ(
        ReadValue(
            QStringLiteral("select count(*) from BookEntries where Description = '%1'").arg(eighty.left(60).trimmed()))
            .toInt(),
        2);
    // A description of blanks only is stored as null, and just the one entry of receivable 9 is
    // affected.
    UpdateDescriptionByReceivable(TCommitted(), 9, QStringLiteral("   "));
    EXPECT_EQ(ReadValue(QStringLiteral("select count(*) from BookEntries where Description is null")).toInt(), 1);
}

// Collects the splits of the entries by which an owner paid for a given month. Arguments after the
// transaction are the entry to leave out, the owner, a day in the month, the last entry date
// allowed and the target list.
TEST(BookEntries, OwnersPaymentsForAPeriod)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    AddServices(db);
    AddOwners(db);
    TTransaction tr;
    struct Case {
        int32_t Owner;
        int32_t Purpose;
        TDateTime EntryDate;
        TDateTime FromPeriod;
        double Payment;
    };
    // The month of March 2010, owner 1.
    const Case cases[] = {
        {1, 2, D(2010, 3, 5), D(2010, 3, 1), 10.0},   // counts
        {1, 2, D(2010, 3, 20), D(2010, 3, 15), 20.0}, // the fifteenth counts
        {1, 2, D(2010, 3, 20), D(2010, 4, 1), 40.0},  // next month does not
        {1, 3, D(2010, 3, 20), D(2010, 3, 1), 80.0},  // another purpose does not
        {2, 2, D(2010, 3, 20), D(2010, 3, 1), 160.0}, // another owner does not
        {1, 2, D(2010, 5, 2), D(2010, 3, 1), 320.0},  // counts without a date limit
        {1, 2, D(2010, 3, 6), D(2010, 3, 31), 640.0}, // the excluded entry
    };
    std::vector<int32_t> ids;
    // Every entry gets one split of its full amount. The amounts double from case to case, so each
    // selection has a sum of its own and a wrong one shows which cases were taken.
    for (const Case &c : cases) {
        TBookEntryRec e = Entry(0, c.EntryDate, c.Payment);
        e.OwnerId = c.Owner;
        e.PurposeId = c.Purpose;
        e.FromPeriod = c.FromPeriod;
        InsertBookEntry(TCommitted(), e);
        InsertServicePayment(TCommitted(), {e.BookEntryId, 1, c.Payment});
        ids.push_back(e.BookEntryId);
    }
    const auto sum = [](const std::vector<TServicePaymentRec> &list) {
        double s = 0;
        for (const auto &p : list)
            s += p.Payment;
        return s;
    };
    std::vector<TServicePaymentRec> list;
    tr.StartTransaction();
    // Leaves out the last entry and sets no date limit: 10 + 20 + 320 = 350.
    GetOwnerServicePaymentsForPeriod(&tr, ids.back(), 1, D(2010, 3, 1), NullDate, &list);
    EXPECT_DOUBLE_EQ(sum(list), 350.0);
    // The limit of 30 April drops the entry of 2 May, which leaves 10 + 20 = 30.
    GetOwnerServicePaymentsForPeriod(&tr, ids.back(), 1, D(2010, 3, 1), D(2010, 4, 30), &list);
    EXPECT_DOUBLE_EQ(sum(list), 30.0);
    // NullId leaves out no entry, so the 640 joins in: 10 + 20 + 640 = 670. The limit is the very
    // day of the second entry, which still counts.
    GetOwnerServicePaymentsForPeriod(&tr, NullId, 1, D(2010, 3, 1), D(2010, 3, 20), &list);
    EXPECT_DOUBLE_EQ(sum(list), 670.0);
    EXPECT_TRUE(tr.InTransaction()); // the caller's transaction stays the caller's
    tr.Commit();

    // Amounts come in the currency of the period's date.
    GetOwnerServicePaymentsForPeriod(&tr, ids.back(), 1, D(2010, 3, 1), D(2010, 3, 5), &list,
                                     [](TDateTime from, double amount, TDateTime to) {
                                         // Answers with half the amount only if called with the
                                         // entry's date first and the day of the period last; any
                                         // other dates give -1 and fail the check. The single
                                         // entry within the limit has 10, so 5 is expected.
                                         return from == D(2010, 3, 5) && to == D(2010, 3, 1) ? amount / 2 : -1;
                                     });
    ASSERT_EQ(list.size(), 1u);
    EXPECT_DOUBLE_EQ(list[0].Payment, 5.0);
    // The transaction was not open before this call, and it must not be left open after it.
    EXPECT_FALSE(tr.InTransaction());
    // A null target must be accepted here too.
    GetOwnerServicePaymentsForPeriod(&tr, 0, 1, D(2010, 3, 1), NullDate, nullptr);
}

// Runs the double-entry counterparts of insert, read and update, then the shared functions, which
// have to work on the double-entry tables in this schema.
TEST(BookEntries, DoubleEntryVouchersAndTheModeOfTheOtherOperations)
{
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    AddServices(db);
    TBookEntryRec v = Entry(0, D(2010, 6, 1));
    v.VoucherTypeId = 3;
    v.PurposeId = 2;
    EXPECT_EQ(InsertDBookEntry(TCommitted(), v), 1);
    // Another book and another voucher type, yet the number goes on with 2: the year alone
    // separates the numbering here as well.
    TBookEntryRec w = Entry(-2, D(2010, 6, 2));
    w.VoucherTypeId = 5;
    EXPECT_EQ(InsertDBookEntry(TCommitted(), w), 2);
    InsertServicePayment(TCommitted(), {v.BookEntryId, 4, 100.0});

    std::vector<TBookEntryRec> list;
    GetDBookEntries(&list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].VoucherTypeId, 3);
    EXPECT_EQ(list[1].VoucherTypeId, 5);
    GetDBookEntriesInIdOrder(&list);
    EXPECT_EQ(list[0].BookEntryId, v.BookEntryId);

    TBookEntryRec kept;
    kept.Payment = 1.5;
    GetDBookEntry(w.BookEntryId + 50, kept);
    EXPECT_DOUBLE_EQ(kept.Payment, 1.5); // no row: left as it was
    GetDBookEntry(w.BookEntryId, kept);
    EXPECT_EQ(kept.VoucherTypeId, 5);
    kept.VoucherTypeId = 6;
    // Set to 0 only to show that the update does not write the book; the entry stays in -2, while
    // the new voucher type is taken over.
    kept.BankAccountId = 0;
    UpdateDBookEntry(TCommitted(), kept);
    GetDBookEntry(w.BookEntryId, kept);
    EXPECT_EQ(kept.VoucherTypeId, 6);
    EXPECT_EQ(kept.BankAccountId, -2);

    std::vector<TServicePaymentRec> splits;
    GetServicePayments(&splits);
    ASSERT_EQ(splits.size(), 1u);
    // The split was inserted and read by functions without a mode in their names; the direct count
    // shows that it lies in the double-entry table.
    EXPECT_EQ(ReadValue(QStringLiteral("select count(*) from DServicePayments")).toInt(), 1);
    // The number goes to the double-entry voucher through the shared function; 0 again leaves the
    // sequence number alone.
    UpdateBookEntryNumbers(TCommitted(), w.BookEntryId, 0, 60001);
    UpdateBookEntryMarked(TCommitted(), w.BookEntryId, true);
    GetDBookEntry(w.BookEntryId, kept);
    EXPECT_EQ(kept.VoucherNr, 60001);
    EXPECT_TRUE(kept.IsMarked);
    // Removes the voucher from the double-entry table, and its split along with it.
    DeleteBookEntry(TCommitted(), v);
    GetDBookEntries(&list);
    EXPECT_EQ(list.size(), 1u);
    GetServicePayments(&splits);
    EXPECT_TRUE(splits.empty());
}

// The sums by purpose that the database computes are those of every entry
// read and added up, in either mode's book: the purposes asked for, the
// entries dated within the bounds (both days included), cents added
// exactly, minuses kept; a purpose without an entry is left out.
TEST(BookEntries, PaymentsSummedByPurposeAreThoseOfTheEntriesReadWhole)
{
    for (const auto schema : {TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry}) {
        const TBookkeeping mode = BookkeepingOf(schema);
        // Adds the mode to every failure message of this round, as the checks are the same for
        // both.
        SCOPED_TRACE(mode == TBookkeeping::DoubleEntry ? "double entry" : "single entry");
        TTestDatabase db(schema);
        // Single entry knows the purposes 1 to 5, double entry 1 to 10.
        const int32_t asked[3] = {2, mode == TBookkeeping::DoubleEntry ? 8 : 3, 4}, other = 1;
        // The first purpose has entries on both bounds, which count, and one day outside each,
        // which do not. The second has amounts that partly cancel out. The third has an entry only
        // before the period, and the other purpose is not asked for.
        const struct {
            int32_t Purpose;
            TDateTime Date;
            double Payment;
        } stored[] = {
            {asked[0], D(2011, 1, 1), 0.1},      {asked[0], D(2011, 6, 30), 0.2},  {asked[0], D(2011, 12, 31), -110},
            {asked[0], D(2010, 12, 31), 1000},   {asked[0], D(2012, 1, 1), 2000},  {asked[1], D(2011, 3, 3), 12.34},
            {asked[1], D(2011, 3, 4), -12.34},   {asked[1], D(2011, 3, 5), 99.99}, {other, D(2011, 5, 5), 5000},
            {asked[2], D(2010, 12, 31), 700.01},
        };
        std::vector<TBookEntryRec> entries;
        for (const auto &s : stored) {
            TBookEntryRec e = Entry(0, s.Date, s.Payment);
            e.PurposeId = s.Purpose;
            entries.push_back(e);
        }
        {
            // The scope closes this transaction, so the sums below are computed from stored
            // entries.
            TCommitted tx;
            InsertBookEntriesOfMode(tx, mode, entries);
        }

        const std::map<int32_t, double> sums =
            SumPaymentsByPurpose(mode, D(2011, 1, 1), D(2011, 12, 31), {asked[0], asked[1], asked[2]});
        std::vector<TBookEntryRec> read;
        if (mode == TBookkeeping::DoubleEntry)
            GetDBookEntries(&read);
        else
            GetBookEntries(&read);
        // Whole cents add up without rounding errors, whereas 0.1 + 0.2 as doubles is not exactly
        // 0.3.
        std::map<int32_t, int64_t> added; // cents
        for (const TBookEntryRec &e : read)
            if (e.EntryDate >= D(2011, 1, 1) && e.EntryDate <= D(2011, 12, 31) &&
                std::find(std::begin(asked), std::end(asked), e.PurposeId) != std::end(asked))
                added[e.PurposeId] += std::llround(e.Payment * 100);
        std::map<int32_t, int64_t> summed;
        for (const auto &[purpose, sum] : sums)
            summed[purpose] = std::llround(sum * 100);
        // The first comparison is with the entries read and added here, the second with fixed
        // numbers: 10 + 20 - 11000 = -10970 and 1234 - 1234 + 9999 = 9999 cents. The third purpose
        // must have no key at all, not a sum of 0.
        EXPECT_EQ(summed, added);
        EXPECT_EQ(summed, (std::map<int32_t, int64_t>{{asked[0], -10970}, {asked[1], 9999}}));
        // The comparisons above round to cents; this one demands the very double of the literal
        // -109.7. at() throws if the purpose is missing.
        EXPECT_EQ(sums.at(asked[0]), -109.7) << "exactly, as a stored amount reads";

        // Asking for no purposes gives no sums; an empty set does not mean all of them.
        EXPECT_TRUE(SumPaymentsByPurpose(mode, D(2011, 1, 1), D(2011, 12, 31), {}).empty());
    }
}
