// Splits, links and saves of book entries, checked in the database.

#include "db/DbError.h"
#include "tests/bookkeeping/BookEntryFixture.h"

#include <gtest/gtest.h>

namespace {

// Saves book entries through a filled form and checks what reached the tables. A test starts from
// a new or stored record, turns it into a form with FormOf, sets fields or links a receivable,
// saves, and reads the rows back with SQL. SplitRows shows how one amount was divided among
// services, while Journal gives the entry table as one text for comparing before and after. The
// order of steps matters: an amount typed by a test has to follow LinkReceivable, which puts its
// own proposal into the form.
class BookEntrySave : public TBookEntryTest {
protected:
    // Yields one text per split row, such as "12|40.00" for service 12, sorted by service id.
    // Expected lists must name the services in ascending id; an empty list means the entry has no
    // split.
    QStringList SplitRows(int32_t bookEntryId)
    {
        return Rows(QStringLiteral("select ServiceId, Payment from ServicePayments "
                                   "where BookEntryId = %1 order by ServiceId")
                        .arg(bookEntryId));
    }
    // The amount is passed as text with two decimals because the comparison is textual: "40" would
    // not match "40.00".
    QString Row(int32_t serviceId, const char *amount) { return QStringLiteral("%1|%2").arg(serviceId).arg(amount); }
    // Joins the entries in sequence order into one text, so a single comparison notices an added,
    // lost, renumbered or reassigned row. Dates and descriptions are not part of it, so a change
    // there goes unnoticed.
    static QString Journal()
    {
        return Rows(QStringLiteral("select SequenceNr, VoucherNr, PurposeId, Payment "
                                   "from BookEntries order by SequenceNr"))
            .join(QLatin1Char(' '));
    }
};

TEST_F(BookEntrySave, OrdinaryPurposeOneRowTransfersNone)
{
    struct TCase {
        const char *name;
        bool income;
        int32_t purposeId, serviceId;
        int rows;
    };
    // A transfer has no service, hence -1 and no split rows; the other two purposes name one
    // service and expect one row.
    const TCase cases[] = {
        {"transfer in", true, fpTransferIn, -1, 0},
        {"transfer out", false, fpTransferOut, -1, 0},
        {"heating", true, HeatingIncome.PurposeId, Heating.ServiceId, 1},
        {"repairs", false, RepairsExpense.PurposeId, Lift.ServiceId, 1},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        TBookEntryForm form = FormOf(NewEntry(Bank.BankAccountId, c.income, EncodeDate(2011, 4, 4)));
        form.PurposeId = c.purposeId;
        form.ServiceId = c.serviceId;
        form.ServicePartId = c.serviceId < 0 ? -1 : KUnbrokenPartId;
        form.PaymentText = QStringLiteral("1234,56");
        form.Description = QString::fromUtf8(c.name);
        TBookEntryRec saved;
        ASSERT_TRUE(Save(form, &saved));
        // The part column reads 0 in all four cases, also for the transfers, whose form carries
        // -1. The amount typed with a comma comes back as 1234.56.
        EXPECT_EQ(Rows(QStringLiteral("select PurposeId, Payment, ServicePartId from "
                                      "BookEntries where BookEntryId = %1")
                           .arg(saved.BookEntryId)),
                  QStringList(QStringLiteral("%1|1234.56|0").arg(c.purposeId)));
        EXPECT_EQ(SplitRows(saved.BookEntryId), c.rows ? QStringList(Row(c.serviceId, "1234.56")) : QStringList());
    }
}

TEST_F(BookEntrySave, AdvancePaymentSplitIntoServicesOrMissingPlan)
{
    // The plan asks 30 + 20 = 50 a month from January. An entry for March with nothing paid so far
    // is therefore offered 3 x 50 = 150.
    AddPlan(Owners.Flat.OwnerId, EncodeDate(2011, 1, 1), {{Heating.ServiceId, 30}, {Fund.ServiceId, 20}});
    TBookEntryForm form = FormOf(NewEntry(0, true, EncodeDate(2011, 3, 10)));
    form.PurposeId = fpAdvancePayment;
    form.OwnerId = Owners.Flat.OwnerId;
    form.FromPeriod = EncodeDate(2011, 3, 1);
    const TSplitAmount proposed = SplitBookEntryPayment(form, Lists, Entries, true, nullptr);
    ASSERT_EQ(proposed.Kind, TSplitAmount::Amount);
    EXPECT_DOUBLE_EQ(proposed.Value, 150) << "January to March still open";
    // Less than the proposal is paid on purpose. Three months owe 90 for heating and 60 for the
    // fund; the 100 covers the fund's 60 in full and leaves 40 for heating, instead of being
    // shared 60 to 40 in proportion to the plan.
    form.PaymentText = QStringLiteral("100");
    form.Description = QStringLiteral("Zálohy");
    TBookEntryRec saved;
    ASSERT_TRUE(Save(form, &saved));
    EXPECT_EQ(SplitRows(saved.BookEntryId),
              QStringList({Row(Heating.ServiceId, "40.00"), Row(Fund.ServiceId, "60.00")}));

    // The garage's owner has no plan here. The result is still of kind Amount, but its value is
    // NullAmount; without any owner, further down, the kind itself changes to Cleared. Callers
    // have to tell the two apart.
    TBookEntryForm garage = FormOf(NewEntry(0, true, EncodeDate(2011, 3, 10)));
    garage.PurposeId = fpAdvancePayment;
    garage.OwnerId = Owners.Garage.OwnerId;
    garage.FromPeriod = EncodeDate(2011, 3, 1);
    const TSplitAmount missing = SplitBookEntryPayment(garage, Lists, Entries, true, nullptr);
    EXPECT_EQ(missing.Kind, TSplitAmount::Amount);
    EXPECT_EQ(missing.Value, NullAmount) << "shown as \"? ? ?\"";
    garage.OwnerId = -1;
    EXPECT_EQ(SplitBookEntryPayment(garage, Lists, Entries, true, nullptr).Kind, TSplitAmount::Cleared);
}

TEST_F(BookEntrySave, StatementReceivableNarrowsToItsPurposeAndOwner)
{
    TReceivableRec receivable = AddStatementReceivable(Owners.Flat.OwnerId, EncodeDate(2011, 2, 15),
                                                       {{Heating.ServiceId, 30}, {Lift.ServiceId, 20}});
    // An earlier entry paid 20,00 of it.
    TBookEntryForm first = FormOf(NewEntry(0, true, EncodeDate(2011, 3, 1)));
    // The test sets neither purpose nor owner, so the values checked after the save come from the
    // link.
    LinkReceivable(first, Lists, SingleEntryBookMode(), &receivable);
    first.PaymentText = QStringLiteral("20");
    TBookEntryRec paid;
    ASSERT_TRUE(Save(first, &paid));
    EXPECT_EQ(paid.PurposeId, fpStatementPayment);
    EXPECT_EQ(paid.OwnerId, Owners.Flat.OwnerId);
    // The 20 stays below the 30 owed for heating, so the first service takes it whole and the lift
    // gets no row.
    EXPECT_EQ(SplitRows(paid.BookEntryId), QStringList({Row(Heating.ServiceId, "20.00")}));

    // The local record does not learn of the save, so the paid part is set by hand. The next link
    // then proposes 50 - 20 = 30.
    receivable.PaidAmount = 20;
    TBookEntryForm second = FormOf(NewEntry(0, true, EncodeDate(2011, 3, 20)));
    const TLinkedChoices choices = LinkReceivable(second, Lists, SingleEntryBookMode(), &receivable);
    ASSERT_EQ(choices.Purposes.size(), 1u);
    EXPECT_EQ(choices.Purposes.front().Id, fpStatementPayment);
    EXPECT_EQ(second.PurposeId, fpStatementPayment);
    EXPECT_EQ(second.OwnerId, Owners.Flat.OwnerId);
    EXPECT_EQ(second.PaymentText, QStringLiteral("30,00"));
    EXPECT_TRUE(second.Description.startsWith(QStringLiteral("VF11-")));

    // Picked again on the entry that paid 20,00: the open 30,00 and its own 20,00.
    TBookEntryForm again = FormOf(paid);
    LinkReceivable(again, Lists, SingleEntryBookMode(), &receivable);
    EXPECT_EQ(again.PaymentText, QStringLiteral("50,00"));
    const TSplitAmount proposed = SplitBookEntryPayment(again, Lists, Entries, true, nullptr);
    EXPECT_DOUBLE_EQ(proposed.Value, 50) << "the other entries paid nothing";
}

TEST_F(BookEntrySave, SplitWithoutServiceIsRefusedBeforeWriting)
{
    // A copy of the ordinary account with the id reset to -1 for the insert and the renewal fund
    // flag set. With such an account present, a fund payment booked on the ordinary account finds
    // no service to go to.
    TBankAccountRec fundAccount = Bank;
    fundAccount.BankAccountId = -1;
    fundAccount.AccountName = QStringLiteral("Fond");
    fundAccount.AccountTag = QStringLiteral("FO");
    fundAccount.IsRenewalFund = true;
    Stored(InsertBankAccount, fundAccount);
    Reload();
    const TReceivableRec receivable =
        AddStatementReceivable(Owners.Flat.OwnerId, EncodeDate(2011, 2, 15), {{Fund.ServiceId, 50}});
    TBookEntryForm form = FormOf(NewEntry(Bank.BankAccountId, true, EncodeDate(2011, 3, 1)));
    LinkReceivable(form, Lists, SingleEntryBookMode(), &receivable);
    // Taken after the receivable was added and before the save. SaveBookEntryForm returns false on
    // a split without service before it starts its transaction, so the journal must read the same
    // afterwards.
    const QString before = Journal();
    EXPECT_FALSE(Save(form));
    EXPECT_EQ(Journal(), before);
    EXPECT_EQ(QString::fromUtf8(KSplitWithoutServiceText),
              QStringLiteral("Sumu sa nepodarilo rozčleniť do služieb,\npatriacich k tomuto bankovému účtu.   "));
}

TEST_F(BookEntrySave, ChangedImportedAmountLeavesTheRestRightAfterIt)
{
    const TDateTime day = EncodeDate(2011, 3, 15);
    // The imported entry stands in the middle, with another of the same day behind it. That shows
    // whether the rest lands directly after it or merely at the end of the day.
    AddEntry(Bank.BankAccountId, true, EncodeDate(2011, 3, 2), 30001, HeatingIncome.PurposeId, 10);
    const TBookEntryRec imported =
        AddEntry(Bank.BankAccountId, true, day, 30002, fpUnassigned, 100, QStringLiteral("Novák  VS:7"));
    AddEntry(Bank.BankAccountId, false, day, 30003, RepairsExpense.PurposeId, 5);
    ASSERT_EQ(Journal(), QStringLiteral("1|30001|%1|10.00 2|30002|1|100.00 3|30003|%2|5.00")
                             .arg(HeatingIncome.PurposeId)
                             .arg(RepairsExpense.PurposeId));

    TBookEntryForm form = FormOf(imported);
    form.PurposeId = HeatingIncome.PurposeId;
    form.ServiceId = Heating.ServiceId;
    form.ServicePartId = KUnbrokenPartId;
    form.PaymentText = QStringLiteral("60");
    // The record is built as the save would build it, to check the decision and its message
    // without writing: 100 imported, 60 kept, 40 left for the new entry.
    const TBookEntryRec changed = EntryOfForm(form, Lists, true);
    ASSERT_TRUE(NeedsDifferenceEntry(imported, changed));
    EXPECT_EQ(DifferenceEntryText(imported, changed),
              QStringLiteral("Zmenila sa suma importovaného dokladu:   \n\n          100,00  na  60,00 €   \n\n"
                             "Bude vytvorený nový doklad na rozdiel:  \n\n                   40,00 €   "));

    // A failure after the rest was written leaves neither entry.
    const QString before = Journal();
    // The trigger objects only to updates that change a voucher number. Inserting the 40,00
    // passes; moving the following entry from 30003 to 30004 to make room raises the exception, by
    // which time the rest is already in the table.
    Db->Exec({QStringLiteral("create exception E_RENUMBER 'renumbering refused'"),
              QStringLiteral("create trigger BU_REFUSE for BookEntries active before update as begin "
                             "if (new.VoucherNr <> old.VoucherNr) then exception E_RENUMBER; end")});
    // Saving takes the form by reference, so the failing attempt works on a copy and the later one
    // starts from the untouched form.
    TBookEntryForm failing = form;
    EXPECT_THROW(Save(failing), TDbError);
    EXPECT_EQ(Journal(), before);

    Db->Exec(QStringLiteral("drop trigger BU_REFUSE"));
    ASSERT_TRUE(Save(form));
    // The rest takes 30003 and stays unassigned like the import, and the expense moves to 30004.
    // The sequence numbers of all the entries are rewritten as well.
    EXPECT_EQ(Journal(), QStringLiteral("110001|30001|%1|10.00 110002|30002|%1|60.00 110003|30003|1|40.00 "
                                        "110004|30004|%2|5.00")
                             .arg(HeatingIncome.PurposeId)
                             .arg(RepairsExpense.PurposeId));
    // The one split row belongs to the 60,00 for heating; the unassigned rest has none.
    EXPECT_EQ(Rows(QStringLiteral("select count(*) from ServicePayments")), QStringList(QStringLiteral("1")));
}

TEST_F(BookEntrySave, LockedPairedEntryKeepsItsContentsButNotItsDateOrSplit)
{
    const TReceivableRec receivable = AddStatementReceivable(Owners.Flat.OwnerId, EncodeDate(2011, 2, 15),
                                                             {{Heating.ServiceId, 30}, {Lift.ServiceId, 20}});
    TBookEntryForm form = FormOf(NewEntry(0, true, EncodeDate(2011, 3, 1)));
    LinkReceivable(form, Lists, SingleEntryBookMode(), &receivable);
    form.PaymentText = QStringLiteral("40");
    TBookEntryRec saved;
    ASSERT_TRUE(Save(form, &saved));
    // The lock is set directly in the table, and the split rows are falsified to 1, so that
    // correct amounts after the next save can only come from a new split.
    Db->Exec({QStringLiteral("update BookEntries set IsLocked = 1 where BookEntryId = %1").arg(saved.BookEntryId),
              QStringLiteral("update ServicePayments set Payment = 1 where BookEntryId = %1").arg(saved.BookEntryId)});
    Reload();
    // The record is read again to pick up the lock: what may be edited is decided from the stored
    // record that the form carries.
    GetBookEntry(saved.BookEntryId, saved);

    TBookEntryForm locked = FormOf(saved);
    locked.EntryDate = EncodeDate(2011, 3, 5);
    locked.Description = QStringLiteral("zmenené");
    ASSERT_TRUE(Save(locked));
    // The new date is taken, while the changed description is dropped in favour of the stored one.
    EXPECT_EQ(Rows(QStringLiteral("select EntryDate, Payment, Description from BookEntries")),
              QStringList(QStringLiteral("2011-03-05|40.00|") + saved.Description));
    // The 40 is split again: 30 fills heating and the remaining 10 goes to the lift.
    EXPECT_EQ(SplitRows(saved.BookEntryId),
              QStringList({Row(Heating.ServiceId, "30.00"), Row(Lift.ServiceId, "10.00")}));
}

TEST_F(BookEntrySave, CopyIsANewEntryWithTheSourcesSplit)
{
    AddPlan(Owners.Flat.OwnerId, EncodeDate(2011, 1, 1), {{Heating.ServiceId, 30}, {Fund.ServiceId, 20}});
    TBookEntryForm form = FormOf(NewEntry(0, true, EncodeDate(2011, 1, 10)));
    form.PurposeId = fpAdvancePayment;
    form.OwnerId = Owners.Flat.OwnerId;
    form.FromPeriod = EncodeDate(2011, 1, 1);
    form.PaymentText = QStringLiteral("50");
    form.Description = QStringLiteral("Zálohy");
    TBookEntryRec source;
    ASSERT_TRUE(Save(form, &source));

    TBookEntryRec copy = source;
    // A copy carries its source in a negative id: source 5 gives -6. The added 1 keeps source 1 at
    // -2, clear of the -1 that marks an empty new entry.
    copy.BookEntryId = -(source.BookEntryId + 1);
    TBookEntryForm copied = FormOf(copy);
    EXPECT_EQ(copied.VoucherText, QStringLiteral("P-002")) << "numbered as a new entry";
    EXPECT_EQ(copied.Splits.size(), 2u) << "the source's split";
    EXPECT_TRUE(CanEditContents(copied.Stored));
    TBookEntryRec saved;
    ASSERT_TRUE(Save(copied, &saved));
    EXPECT_NE(saved.BookEntryId, source.BookEntryId);
    EXPECT_EQ(Rows(QStringLiteral("select VoucherNr, Payment from BookEntries order by BookEntryId")),
              QStringList({QStringLiteral("1|50.00"), QStringLiteral("2|50.00")}));
    EXPECT_EQ(SplitRows(source.BookEntryId).size(), 2) << "the source keeps its split";
    // The sum is compared, not the single rows, so the check does not depend on which services the
    // copy's 50 went to.
    EXPECT_EQ(
        Rows(QStringLiteral("select sum(Payment) from ServicePayments where BookEntryId = %1").arg(saved.BookEntryId)),
        QStringList(QStringLiteral("50.00")))
        << "the copy split anew for its own amount";
}

} // namespace
