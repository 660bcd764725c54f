/*
 * Runs the table functions for liabilities, receivables, reminders, penalty notices, penalty stops
 * and interest rates against a fresh database, in the single-entry and the double-entry schema.
 * AddHouse stores the rows that the records refer to, Liability and Receivable build complete
 * records for the tests to alter, and the insert functions write the new id back into the record.
 * The tests then list the rows again or count them by SQL. Double entry keeps its documents in
 * twin tables with the prefix D: inserting and listing documents has D functions, while the
 * deletes, small updates and splits used here have one name for both modes and find the right
 * table themselves.
 */
#include "TestDatabase.h"
#include "db/DbError.h"
#include "db/TableAccess.h"
#include "db/Transaction.h"
#include "db/tables/BookEntries.h"
#include "db/tables/InterestRates.h"
#include "db/tables/Liabilities.h"
#include "db/tables/Receivables.h"
#include "db/tables/Reminders.h"

#include <gtest/gtest.h>

namespace {
// One owner (id 1), one partner (id 1) and two services (ids 1 and 2).
void AddHouse(TTestDatabase &db)
{
    // The ids are fixed so that the builders below can name owner 1, partner 1 and service 1
    // without looking them up. The room comes before the owner who refers to it.
    db.Exec({QStringLiteral("insert into Rooms (RoomId, RoomType) values (1, 1)"),
             QStringLiteral("insert into Owners (OwnerId, RoomId) values (1, 1)"),
             QStringLiteral("insert into Partners (PartnerId, Name) values (1, 'Vodárne')"),
             QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
                            "values (1, 1, 'Voda', 1, '1.1.2009', 1)"),
             QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, Sequence) "
                            "values (2, 1, 'Teplo', 1, '1.1.2009', 2)")});
}

// Counts in the table itself, so a check does not rest on the list functions that are under test.
int CountRows(const QString &sql)
{
    return ReadValue(sql).toInt();
}

// Builds a record that is not stored yet; the insert gives it its id. The tests pass voucher type
// 0 for single entry and 7 or 8 for double entry. FromPeriod is left unset and reads back as
// NullDate, and Amount starts as NullAmount, so a test sets either one when it needs it.
TLiabilityRec Liability(int32_t voucherType, int32_t voucherNr)
{
    TLiabilityRec l;
    l.VoucherTypeId = voucherType;
    l.PartnerId = 1;
    l.InvoiceNr = QStringLiteral("F%1").arg(voucherNr);
    l.VoucherNr = voucherNr;
    l.IssueDate = EncodeDate(2009, 3, 1);
    l.MaturityDate = EncodeDate(2009, 3, 15);
    l.PurposeId = -1;
    l.ServiceId = 1;
    l.Payment = 120.5;
    l.Amount = NullAmount;
    l.Description = QStringLiteral("Vodné");
    return l;
}

// Builds a receivable from owner 1, with -1 for the partner, reminder and penalty notice it does
// not have. The payment of 100 is what the split tests divide. The tests pass voucher type 0 for
// single entry and 9 or 10 for double entry.
TReceivableRec Receivable(int32_t voucherType, int32_t voucherNr)
{
    TReceivableRec r;
    r.VoucherTypeId = voucherType;
    r.PartnerId = -1;
    r.OwnerId = 1;
    r.InvoiceNr = QStringLiteral("%1").arg(voucherNr);
    r.VoucherNr = voucherNr;
    r.IssueDate = EncodeDate(2009, 4, 1);
    r.MaturityDate = EncodeDate(2009, 4, 30);
    r.PurposeId = -1;
    r.FromPeriod = EncodeDate(2009, 4, 1);
    r.Payment = 100;
    r.Description = QStringLiteral("Nedoplatok");
    r.IsStatement = true;
    r.IsPenalizable = true;
    r.ReminderId = -1;
    r.PenaltyId = -1;
    return r;
}

class InvoiceTables : public ::testing::Test {
protected:
    // The member Db is constructed before SetUp runs, so the database is open by the time the
    // house is added.
    void SetUp() override { AddHouse(Db); }
    TTestDatabase Db{TTestDatabase::Schema::SingleEntry};
};

// The same house in the other schema; the owner, partner and services are needed in both modes.
class DoubleEntryInvoiceTables : public ::testing::Test {
protected:
    void SetUp() override { AddHouse(Db); }
    TTestDatabase Db{TTestDatabase::Schema::DoubleEntry};
};
} // namespace

TEST_F(InvoiceTables, LiabilitiesListByNumberThenIdAndKeepANullConsumption)
{
    // The highest number is stored first, so the order of insertion cannot pass for the sorted
    // one. The other two share 90001, which leaves the id to decide between them.
    TLiabilityRec later = Liability(0, 90002), first = Liability(0, 90001), second = Liability(0, 90001);
    second.Amount = 12.3456;
    second.FromPeriod = EncodeDate(2009, 1, 1);
    // Pointers, not copies: the insert writes the new id into the named records, and the checks
    // below compare against those ids.
    for (TLiabilityRec *l : {&later, &first, &second})
        InsertLiability(TCommitted(), *l);
    EXPECT_LT(first.LiabilityId, second.LiabilityId);

    TLiabilityList list;
    GetLiabilities(&list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].LiabilityId, first.LiabilityId);
    EXPECT_EQ(list[1].LiabilityId, second.LiabilityId);
    EXPECT_EQ(list[2].LiabilityId, later.LiabilityId);
    // A missing consumption must come back as NullAmount, not as 0, which would be a real amount.
    EXPECT_EQ(list[0].Amount, NullAmount);
    EXPECT_EQ(list[0].FromPeriod, NullDate);
    EXPECT_DOUBLE_EQ(list[1].Amount, 12.3456);
    EXPECT_EQ(list[0].VoucherTypeId, 0);
    // The record went in with -1 and comes back as 0 in single entry; the double-entry test
    // expects -1 to be kept.
    EXPECT_EQ(list[0].PurposeId, 0);
    EXPECT_EQ(list[0].Description, QStringLiteral("Vodné"));
    // The rows of first and later; second was given 12.3456.
    EXPECT_EQ(CountRows(QStringLiteral("select count(*) from Liabilities where Amount is null")), 2);

    list[0].Amount = 5;
    list[0].Payment = 99.99;
    UpdateLiability(TCommitted(), list[0]);
    // Moves later from 90002 to 90000, in front of the others. With second deleted, the list is
    // later and then first, which now has the amount 5 and the payment 99.99.
    UpdateLiabilityVoucherNr(TCommitted(), later.LiabilityId, 90000);
    DeleteLiability(TCommitted(), second);
    GetLiabilities(&list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].LiabilityId, later.LiabilityId);
    EXPECT_DOUBLE_EQ(list[1].Amount, 5);
    EXPECT_DOUBLE_EQ(list[1].Payment, 99.99);
}

TEST_F(DoubleEntryInvoiceTables, DoubleEntryListsByVoucherTypeFirst)
{
    TTransaction tr;
    // The type must outweigh the number: invoice has type 7 and number 90005, other has type 8 and
    // number 90001, yet invoice is expected first although it was also stored second.
    TLiabilityRec other = Liability(8, 90001), invoice = Liability(7, 90005);
    InsertDLiability(TCommitted(), other);
    InsertDLiability(TCommitted(), invoice);
    // The same for receivables: type 9 with 90005 comes before type 10 with 90001. The two of type
    // 9 share their number too, so their ids decide.
    TReceivableRec otherRec = Receivable(10, 90001), issued = Receivable(9, 90005), issued2 = Receivable(9, 90005);
    for (TReceivableRec *r : {&otherRec, &issued, &issued2})
        InsertDReceivable(TCommitted(), *r);

    TLiabilityList liabilities;
    GetDLiabilities(&liabilities);
    ASSERT_EQ(liabilities.size(), 2u);
    EXPECT_EQ(liabilities[0].LiabilityId, invoice.LiabilityId);
    EXPECT_EQ(liabilities[0].VoucherTypeId, 7);
    EXPECT_EQ(liabilities[0].PurposeId, -1);

    TReceivableList receivables;
    GetDReceivables(&receivables);
    ASSERT_EQ(receivables.size(), 3u);
    EXPECT_EQ(receivables[0].ReceivableId, issued.ReceivableId);
    EXPECT_EQ(receivables[1].ReceivableId, issued2.ReceivableId);
    EXPECT_EQ(receivables[2].ReceivableId, otherRec.ReceivableId);

    // The mode's own twin: deletion, small updates and splits go to D tables.
    UpdateReceivableVoucherNr(TCommitted(), otherRec.ReceivableId, 90000);
    // The values are the receivable, the service and the amount. The split is stored before its
    // receivable is deleted, so that the count at the end can show it went along.
    InsertReceivablePayment(TCommitted(), {issued.ReceivableId, 1, 60});
    std::vector<TServicePaymentRec> splits;
    GetReceivablePayments(issued.ReceivableId, &splits);
    ASSERT_EQ(splits.size(), 1u);
    DeleteReceivable(TCommitted(), issued);
    GetDReceivablesTx(&tr, &receivables);
    ASSERT_EQ(receivables.size(), 2u);
    // Although 90000 is now the lowest number, otherRec stays last because its type 10 follows the
    // 9 of issued2.
    EXPECT_EQ(receivables[1].VoucherNr, 90000);
    EXPECT_EQ(CountRows(QStringLiteral("select count(*) from DReceivablePayments")), 0);
}

TEST_F(InvoiceTables, OwnerReceivableStoresNoPartnerAndItsSplitsGoWithIt)
{
    TTransaction tr;
    TReceivableRec r = Receivable(0, 90001);
    InsertReceivable(TCommitted(), r);
    // The -1 for the partner is stored as null, so it does not have to match a row in Partners.
    EXPECT_EQ(CountRows(QStringLiteral("select count(*) from Receivables where PartnerId is null")), 1);

    std::vector<TServicePaymentRec> splits;
    // A receivable without splits gives an empty list, not an error.
    GetReceivablePayments(r.ReceivableId, &splits);
    EXPECT_TRUE(splits.empty());
    // 60 and 40 for the two services make up the receivable's payment of 100.
    InsertReceivablePayment(TCommitted(), {r.ReceivableId, 1, 60});
    InsertReceivablePayment(TCommitted(), {r.ReceivableId, 2, 40});
    GetReceivablePayments(r.ReceivableId, &splits);
    ASSERT_EQ(splits.size(), 2u);

    // The leading -1 stands for an id not assigned yet. The reminder has to be stored before the
    // receivable can be pointed at it, since the insert supplies the id used below.
    TReminderRec reminder{-1, 1, 1, EncodeDate(2009, 5, 31), EncodeDate(2009, 6, 1), 100, 0};
    InsertReminder(TCommitted(), reminder);
    UpdateReceivableReminder(TCommitted(), r.ReceivableId, reminder.ReminderId);
    UpdateReceivablePenalizable(TCommitted(), r.ReceivableId, false);
    UpdateReceivablePenaltyStop(TCommitted(), r.ReceivableId, true);
    TReceivableList list;
    GetReceivablesTx(&tr, &list);
    ASSERT_EQ(list.size(), 1u);
    // The null partner reads back as -1, whereas the missing purpose reads back as 0 in this mode.
    EXPECT_EQ(list[0].PartnerId, -1);
    EXPECT_EQ(list[0].OwnerId, 1);
    EXPECT_EQ(list[0].VoucherTypeId, 0);
    EXPECT_EQ(list[0].PurposeId, 0);
    EXPECT_EQ(list[0].ReminderId, reminder.ReminderId);
    EXPECT_FALSE(list[0].IsPenalizable);
    EXPECT_TRUE(list[0].IsPenaltyStop);
    EXPECT_THROW(DeleteReminder(TCommitted(), reminder), TDbError); // its fee still points to it

    // -1 cuts the link by storing null, and the receivable itself stays.
    UpdateReceivableReminder(TCommitted(), r.ReceivableId, -1);
    EXPECT_EQ(CountRows(QStringLiteral("select count(*) from Receivables where ReminderId is null")), 1);

    // Removes the splits but not the receivable, which is why a new split can be added to it
    // straight afterwards.
    DeleteReceivablePayments(TCommitted(), r);
    GetReceivablePayments(r.ReceivableId, &splits);
    EXPECT_TRUE(splits.empty());
    InsertReceivablePayment(TCommitted(), {r.ReceivableId, 1, 100});
    // This time the receivable goes and has to take its remaining split of 100 along.
    DeleteReceivable(TCommitted(), r);
    EXPECT_EQ(CountRows(QStringLiteral("select count(*) from ReceivablePayments")), 0);
}

TEST(InvoiceTablesOfBothModes, DocumentsThatEntriesPayCannotBeDeleted)
{
    // One row per schema, with the names of the foreign keys expected to refuse each delete. The D
    // tables have keys of their own, so the names differ.
    struct TCase {
        TTestDatabase::Schema Schema;
        const char *LiabilityKey;
        const char *ReceivableKey;
    };
    for (const TCase &c :
         {TCase{TTestDatabase::Schema::SingleEntry, "FK_LIABILITIES_BOOKENTRIES", "FK_RECEIVABLES_BOOKENTRIES"},
          TCase{TTestDatabase::Schema::DoubleEntry, "FK_DLIABILITIES_DBOOKENTRIES", "FK_DRECEIVABLES_DBOOKENTRIES"}}) {
        // Adds the key name to a failure message, which tells the two passes apart.
        SCOPED_TRACE(c.LiabilityKey);
        // Created inside the loop, so each schema starts empty and its database is gone before the
        // next pass opens one.
        TTestDatabase db(c.Schema);
        AddHouse(db);
        const bool single = c.Schema == TTestDatabase::Schema::SingleEntry;
        TLiabilityRec liability = Liability(single ? 0 : 7, 90001);
        TReceivableRec receivable = Receivable(single ? 0 : 9, 90001);
        single ? InsertLiability(TCommitted(), liability) : InsertDLiability(TCommitted(), liability);
        single ? InsertReceivable(TCommitted(), receivable) : InsertDReceivable(TCommitted(), receivable);
        // Two payments: the first names the liability and leaves the receivable at NullId, the
        // second the other way round. Each document is thus held by one entry, and each refusal
        // can be traced to its own key.
        for (const auto &[liabilityId, receivableId] :
             {std::pair{liability.LiabilityId, NullId}, std::pair{NullId, receivable.ReceivableId}}) {
            TBookEntryRec entry;
            entry.BankAccountId = 0;
            entry.VoucherTypeId = single ? 0 : 3;
            entry.EntryDate = EncodeDate(2009, 5, 2);
            entry.PurposeId = 1;
            entry.PartnerId = entry.OwnerId = NullId;
            entry.LiabilityId = liabilityId;
            entry.ReceivableId = receivableId;
            entry.Payment = 10;
            single ? InsertBookEntry(TCommitted(), entry) : InsertDBookEntry(TCommitted(), entry);
        }
        // Caught by hand rather than with EXPECT_THROW, because the error must also name the right
        // key. FAIL leaves the whole test, so after it neither the receivable nor the next schema
        // is tried.
        try {
            DeleteLiability(TCommitted(), liability);
            FAIL() << "a paid liability was deleted";
        } catch (const TDbError &e) {
            EXPECT_TRUE(e.Mentions(QString::fromLatin1(c.LiabilityKey))) << e.Text().toStdString();
        }
        try {
            DeleteReceivable(TCommitted(), receivable);
            FAIL() << "a paid receivable was deleted";
        } catch (const TDbError &e) {
            EXPECT_TRUE(e.Mentions(QString::fromLatin1(c.ReceivableKey))) << e.Text().toStdString();
        }
        // The table prefix of the mode: empty gives Liabilities, "D" gives DLiabilities. Both
        // counts must still be 1, as a refused delete leaves its document in place.
        const QString twin = single ? QString() : QStringLiteral("D");
        EXPECT_EQ(CountRows(QStringLiteral("select count(*) from %1Liabilities").arg(twin)), 1);
        EXPECT_EQ(CountRows(QStringLiteral("select count(*) from %1Receivables").arg(twin)), 1);
    }
}

TEST_F(InvoiceTables, AReceivableWithoutDescriptionIsRefused)
{
    TReceivableRec r = Receivable(0, 90001);
    // The rest of the record is valid, so the missing text alone must cause the refusal.
    r.Description.clear();
    EXPECT_THROW(InsertReceivable(TCommitted(), r), TDbError);
    EXPECT_EQ(CountRows(QStringLiteral("select count(*) from Receivables")), 0);
}

TEST_F(InvoiceTables, InterestRatesComeNewestFirstAndTheirStartDatesAreUnique)
{
    std::vector<TInterestRateRec> rates;
    GetInterestRates(&rates);
    ASSERT_EQ(rates.size(), 26u);
    // The list runs from the newest start date to the oldest: 13 May 2009 at the front, 13 January
    // 1996 at the back.
    EXPECT_EQ(rates.front().FromDate, EncodeDate(2009, 5, 13));
    EXPECT_DOUBLE_EQ(rates.front().BaseRate, 1.0);
    EXPECT_DOUBLE_EQ(rates.front().InterestRate, 9.0);
    EXPECT_FALSE(rates.front().IsEditable);
    EXPECT_EQ(rates.back().FromDate, EncodeDate(1996, 1, 13));
    EXPECT_DOUBLE_EQ(rates.back().InterestRate, 17.6);

    // The id -1 is replaced on insert by 27, the next after the 26 supplied rates.
    TInterestRateRec rate{-1, EncodeDate(2010, 1, 1), 1.0, 9.0, true};
    InsertInterestRate(TCommitted(), rate);
    EXPECT_EQ(rate.InterestRateId, 27);
    // Starts on the same day as the newest supplied rate but with other figures, so the day alone
    // must be enough for a refusal.
    TInterestRateRec same{-1, EncodeDate(2009, 5, 13), 2.0, 10.0, true};
    try {
        InsertInterestRate(TCommitted(), same);
        FAIL() << "a second rate from the same day was stored";
    } catch (const TDbError &e) {
        EXPECT_TRUE(e.Mentions(QStringLiteral("UN_INTERESTRATES_FROMDATE"))) << e.Text().toStdString();
    }
    rate.BaseRate = 1.5;
    UpdateInterestRate(TCommitted(), rate);
    GetInterestRates(&rates);
    // The new rate starts in 2010, later than the supplied ones, so it is now at the front and
    // shows the changed 1.5.
    EXPECT_DOUBLE_EQ(rates.front().BaseRate, 1.5);
    DeleteInterestRate(TCommitted(), rate);
    GetInterestRates(&rates);
    EXPECT_EQ(rates.size(), 26u);
}

TEST_F(InvoiceTables, DeletingAReminderOrNoticeRemovesItsLines)
{
    TReminderRec reminder{-1, 1, 2, EncodeDate(2009, 3, 31), EncodeDate(2009, 4, 2), 250.5, 3.2};
    InsertReminder(TCommitted(), reminder);
    // The two lines differ on purpose: the first is marked as an advance plan, and the text
    // carries the index. The checks below can then tell that the lines come back in the order they
    // were stored.
    for (int i = 0; i < 2; ++i) {
        TReminderLineRec line{-1, reminder.ReminderId, i == 0, QStringLiteral("Záloha %1").arg(i), 100, 20, 1.6};
        InsertReminderLine(TCommitted(), line);
        EXPECT_GT(line.ReminderLineId, 0);
    }
    std::vector<TReminderLineRec> lines;
    GetReminderLines(reminder.ReminderId, &lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].IsAdvancePlan);
    EXPECT_EQ(lines[1].Description, QStringLiteral("Záloha 1"));

    TPenaltyRec penalty{-1,  1,    EncodeDate(2009, 1, 1), EncodeDate(2009, 3, 31), 1, 30, EncodeDate(2009, 4, 2),
                        7.5, false};
    InsertPenalty(TCommitted(), penalty);
    // A line for a charge with no payment yet: the entry date, balance, days and interest figures
    // are missing. ReceivId 5 matches no receivable here and must still be stored and read back.
    TPenaltyLineRec line{-1,
                         penalty.PenaltyId,
                         5,
                         QStringLiteral("Záloha 1/2009"),
                         EncodeDate(2009, 1, 15),
                         100,
                         NullDate,
                         0,
                         NullAmount,
                         NullInt,
                         NullAmount,
                         NullAmount,
                         NullAmount};
    InsertPenaltyLine(TCommitted(), line);
    std::vector<TPenaltyLineRec> penaltyLines;
    GetPenaltyLines(penalty.PenaltyId, &penaltyLines);
    ASSERT_EQ(penaltyLines.size(), 1u);
    EXPECT_EQ(penaltyLines[0].ReceivId, 5);
    // The missing values must return as their null markers. As 0 they would read as a settled
    // balance or as no delay.
    EXPECT_EQ(penaltyLines[0].EntryDate, NullDate);
    EXPECT_EQ(penaltyLines[0].Balance, NullAmount);
    EXPECT_EQ(penaltyLines[0].DelayDays, NullInt);
    EXPECT_EQ(penaltyLines[0].DayInterest, NullAmount);
    EXPECT_EQ(penaltyLines[0].DayPenalty, NullAmount);
    EXPECT_EQ(penaltyLines[0].Penalty, NullAmount);

    // The lines are not deleted directly; the counts of 0 show that they went with their reminder
    // and their notice.
    DeleteReminder(TCommitted(), reminder);
    DeletePenalty(TCommitted(), penalty);
    EXPECT_EQ(CountRows(QStringLiteral("select count(*) from ReminderLines")), 0);
    EXPECT_EQ(CountRows(QStringLiteral("select count(*) from PenaltyLines")), 0);
}

TEST_F(InvoiceTables, RemindersAndNoticesListByTheirDayThenId)
{
    // Stored first although its dates are later, so the list must sort by day and not by id.
    TReminderRec late{-1, 1, 1, EncodeDate(2009, 4, 30), EncodeDate(2009, 5, 2), 10, 0};
    TReminderRec early{-1, 1, 3, EncodeDate(2009, 3, 31), EncodeDate(2009, 4, 2), 10, 0};
    InsertReminder(TCommitted(), late);
    InsertReminder(TCommitted(), early);
    early.Balance = 12.5;
    // The update finds its row by the id that the insert has just written into the record.
    UpdateReminder(TCommitted(), early);
    std::vector<TReminderRec> reminders;
    GetReminders(&reminders);
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_EQ(reminders[0].ReminderId, early.ReminderId);
    EXPECT_EQ(reminders[0].ReminderType, 3);
    EXPECT_DOUBLE_EQ(reminders[0].Balance, 12.5);

    TPenaltyRec penalty{-1,  1,    EncodeDate(2009, 1, 1), EncodeDate(2009, 3, 31), 1, 0, EncodeDate(2009, 4, 2),
                        7.5, false};
    InsertPenalty(TCommitted(), penalty);
    // Changes one flag of a stored notice; the periodicity checked below shows that the rest of
    // the record survives the rewrite.
    penalty.IsForgiven = true;
    UpdatePenalty(TCommitted(), penalty);
    std::vector<TPenaltyRec> penalties;
    GetPenalties(&penalties);
    ASSERT_EQ(penalties.size(), 1u);
    EXPECT_TRUE(penalties[0].IsForgiven);
    EXPECT_EQ(penalties[0].AdvPeriodicity, 1);
}

TEST_F(InvoiceTables, DeletingAPenaltyStopRemovesEveryStopOfTheOwnerAndMonth)
{
    const TDateTime march = EncodeDate(2009, 3, 1);
    // The same owner and month may be stored twice; the second insert is accepted and makes a row
    // of its own.
    InsertPenaltyStop(TCommitted(), 1, march);
    InsertPenaltyStop(TCommitted(), 1, march);
    InsertPenaltyStop(TCommitted(), 1, EncodeDate(2009, 4, 1));
    DeletePenaltyStop(TCommitted(), 1, EncodeDate(2009, 5, 1)); // none: nothing changes
    std::vector<TPenaltyStopRec> stops;
    GetPenaltyStops(&stops);
    EXPECT_EQ(stops.size(), 3u);
    // Owner and month choose the rows, not an id, so both March stops go at once: three rows
    // become one, and the April stop stays.
    DeletePenaltyStop(TCommitted(), 1, march);
    GetPenaltyStops(&stops);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].AdvancePlanDate, EncodeDate(2009, 4, 1));
    EXPECT_EQ(stops[0].OwnerId, 1);
}
