// The inputs of the penalization read from a database in either
// bookkeeping mode give the same result.

#include "receivables/penalization/PenalizationInputs.h"
#include "core/state/OpenedDatabase.h"
#include "db/Transaction.h"
#include "tests/receivables/PenalFixture.h"
#include "tests/support/TestDatabase.h"

namespace {
// One ownership with a plan of 100,00 from January 2025, the January advance
// paid 40,00 on time and 60,00 on 4 February, a receivable of 50,00 due
// 3 March paid 20,00 on 13 March, and the last penalty notice to 31 January.
struct TStoredRun {
    // The results are copied out as plain values, because the database, the inputs and the
    // penalization they come from end with RunOnDatabase.
    QStringList TimeLine;
    TOwnerPenalValues Values;
    size_t BookEntries = 0;
};

TStoredRun RunOnDatabase(bool singleEntry)
{
    // Declared before the transaction, so it is destroyed after it: locals are destroyed in
    // reverse order.
    TTestDatabase db(singleEntry ? TTestDatabase::Schema::SingleEntry : TTestDatabase::Schema::DoubleEntry);
    ResetOpenedDatabaseValues(2025);
    db.Exec({QStringLiteral("insert into Entries (EntryId, Name) values (1, 'Lipová 12')"),
             QStringLiteral("insert into Rooms (RoomId, EntryId, RoomType, Number, Floor) values (1, 1, 0, '7', 0)"),
             QStringLiteral("insert into Persons (PersonId, LastName) values (1, 'Horváth')"),
             QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate, ToDate) "
                            "values (1, 1, 1, '1.1.2000', '31.3.2025')")});
    TTransaction tx;
    tx.StartTransaction();
    TAdvancePlanRec plan;
    plan.OwnerId = 1;
    plan.FromDate = D(2025, 1, 1);
    plan.Payment = 100;
    InsertAdvancePlan(&tx, plan);
    TReceivableRec r;
    r.ReceivableId = NullId;
    r.VoucherTypeId = singleEntry ? 0 : 10;
    r.PurposeId = singleEntry ? 0 : NullId;
    r.PartnerId = NullId;
    r.OwnerId = 1;
    r.InvoiceNr = QStringLiteral("250001");
    r.VoucherNr = 250001;
    r.IssueDate = D(2025, 2, 17);
    r.MaturityDate = D(2025, 3, 3);
    r.FromPeriod = D(2025, 2, 1);
    r.Payment = 50;
    r.Description = QStringLiteral("Vyúčtovanie");
    r.IsPenalizable = true;
    r.ReminderId = NullId;
    r.PenaltyId = NullId;
    if (singleEntry)
        InsertReceivable(&tx, r);
    else
        InsertDReceivable(&tx, r);
    // Both modes get the same amounts, dates and owner; just the voucher type and the insert
    // function differ. The period stays January for the receivable's payment too, which is tied to
    // its debt by receivableId.
    const auto entry = [&](TDateTime date, double amount, int32_t purposeId, int32_t receivableId) {
        TBookEntryRec e;
        e.BookEntryId = NullId;
        e.BankAccountId = 0;
        e.VoucherTypeId = singleEntry ? 0 : 3; // cash income
        e.IsIncome = true;
        e.EntryDate = date;
        e.VoucherNr = 1;
        e.PurposeId = purposeId;
        e.PartnerId = NullId;
        e.OwnerId = 1;
        e.FromPeriod = D(2025, 1, 1);
        e.LiabilityId = NullId;
        e.ReceivableId = receivableId;
        e.Payment = amount;
        e.Description = QStringLiteral("Úhrada");
        if (singleEntry)
            InsertBookEntry(&tx, e);
        else
            InsertDBookEntry(&tx, e);
    };
    // Entered out of date order: the run sorts them by date.
    entry(D(2025, 2, 4), 60, 2, NullId);
    entry(D(2025, 1, 20), 40, 2, NullId);
    // Has to follow the insert of the receivable: r.ReceivableId starts as NullId, and the
    // argument is read at this call.
    entry(D(2025, 3, 13), 20, 3, r.ReceivableId);
    TPenaltyRec notice;
    notice.PenaltyId = NullId;
    notice.OwnerId = 1;
    notice.CalcFromDate = D(2025, 1, 1);
    notice.CalcToDate = D(2025, 1, 31);
    notice.IssueDate = D(2025, 2, 1);
    InsertPenalty(&tx, notice);
    tx.Commit();

    // The load takes no transaction of its own from here, so the rows must be committed first.
    TPenalInputs in;
    LoadPenalInputs(singleEntry ? TBookkeeping::SingleEntry : TBookkeeping::DoubleEntry, in);
    TPenalSettings s;
    // One rate serves both groups. A rate of 100 stands for 0,100 % a day: 60,00 open for 4 days
    // gives 60 * 0.001 * 4 = 0.24, as the second expected row shows.
    s.AdvPenaltyMethod = s.RecPenaltyMethod = KMethodPercent;
    s.AdvRate = s.RecRate = 100;
    s.AdvMaturityShift = KShiftToleratedDays;
    TPenalization p(in, s, TPenalYear{YearStart, YearEnd});
    TPenalRun run;
    run.CalcToDate = D(2025, 3, 31);
    EXPECT_TRUE(p.ComputeAll(run));
    return {RowTexts(p.TimeLine), p.ValuesOf(1), in.BookEntries.size()};
}
} // namespace

TEST(PenalizationInputs, BothBookkeepingModesGiveTheSameResult)
{
    // The runs follow each other, each on a database of its own that is gone when the function
    // returns.
    const TStoredRun single = RunOnDatabase(true);
    const TStoredRun dual = RunOnDatabase(false);
    EXPECT_EQ(single.BookEntries, 3u);
    // January due on the 25th, raised to 31 January by the notice.
    const QStringList expected = {
        "0/1 20.01.2025 40.00 open=-40.00 n=0 p=0.00",   //
        "1/1 04.02.2025 60.00 open=60.00 n=4 p=0.24",    //
        "1/3 31.03.2025 100.00 open=100.00 n=34 p=3.40", // February
        "1/3 31.03.2025 100.00 open=100.00 n=6 p=0.60",  // March
        "2/2 13.03.2025 20.00 open=50.00 n=10 p=0.50",   //
        "0/3 31.03.2025 30.00 open=30.00 n=18 p=0.54",
    };
    // The days run from the due date to the payment or to 31 March. February, due on the 25th, has
    // 3 + 31 = 34 days, March has 6. The receivable has 10 days on 50,00 until its payment on 13
    // March, then 18 days on the remaining 30,00.
    EXPECT_EQ(single.TimeLine, expected);
    EXPECT_EQ(dual.TimeLine, expected);
    // Two unpaid advances of 100,00 and the 30,00 left of the receivable.
    EXPECT_DOUBLE_EQ(single.Values.UnpaidTotal, 230);
    EXPECT_DOUBLE_EQ(dual.Values.UnpaidTotal, 230);
    // The sum of the rows: 0.24 + 3.40 + 0.60 + 0.50 + 0.54.
    EXPECT_DOUBLE_EQ(single.Values.PenaltyTotal, 5.28);
    EXPECT_DOUBLE_EQ(dual.Values.PenaltyTotal, 5.28);
    // The day after the last notice's CalcToDate of 31 January, so no day is penalized twice.
    EXPECT_EQ(single.Values.PenalizeFrom, D(2025, 2, 1));
}
