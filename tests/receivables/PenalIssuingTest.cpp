// Issuing and deleting reminders and penalty notices in either
// bookkeeping mode, checked in the database.

#include "core/rules/ConstraintTexts.h"
#include "core/rules/DocNumbering.h"
#include "db/DbError.h"
#include "receivables/penalization/listing/PenalListing.h"
#include "tests/receivables/PenalFixture.h"
#include "tests/receivables/PenalIssuingFixture.h"
#include "tests/support/ReceivableRows.h"

namespace {

// Runs each scenario in both bookkeeping modes, with the parameter answering the fixture's
// question about the mode. The scenarios issue, refuse, forgive and delete documents through a
// session, then check the stored rows and the values the session holds afterwards. Expected
// amounts follow from unpaid advances of 100,00 due on the 15th and the fees of the fixture. Where
// a scenario computes again, the earlier session is gone, so later steps go through the Session
// member.
class PenalIssuing : public TPenalIssuingTest, public ::testing::WithParamInterface<bool> {
protected:
    bool SingleEntry() const override { return GetParam(); }
};

// The second argument names the instances after the mode, so a failure shows SingleEntry or
// DoubleEntry instead of an index.
INSTANTIATE_TEST_SUITE_P(Modes, PenalIssuing, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "SingleEntry" : "DoubleEntry"; });

TEST_P(PenalIssuing, ReminderWithFeeWritesReminderLinesReceivableAndLink)
{
    // January paid in full, February half, March not at all.
    Pay(Owner.OwnerId, D(2011, 1, 10), 100);
    Pay(Owner.OwnerId, D(2011, 2, 10), 50);
    TPenalizationSession &s = Compute(D(2011, 3, 31));
    // A copy, because IssueReminderAt below replaces the session that s refers to, and the stored
    // reminder is compared with the values from before it.
    const TOwnerPenalValues before = s.ValuesOf(Owner.OwnerId);
    // Three advances make 300,00; less the 100,00 and 50,00 paid, 150,00 stays open.
    EXPECT_DOUBLE_EQ(before.UnpaidTotal, 150);
    ASSERT_GT(before.PenaltyTotal, 0);
    const int32_t id = IssueReminderAt(D(2011, 3, 31));
    ASSERT_GT(id, 0);

    // The balance includes the fee, now a debt of the owner.
    EXPECT_EQ(
        Rows(QStringLiteral("select OwnerId, ReminderType, CalcToDate, IssueDate, Balance, Penalty from Reminders")),
        QStringList{QStringLiteral("%1|1|31.03.2011|31.03.2011|155.00|%2")
                        .arg(Owner.OwnerId)
                        .arg(before.PenaltyTotal, 0, 'f', 2)});
    // A line per debt up to the date, paid or not, the fee last.
    const QStringList lines = Rows(QStringLiteral(
        "select IsAdvancePlan, Description, EstPayment, Payments from ReminderLines order by ReminderLineId"));
    // The open parts, 0 + 50 + 100 + 5, add up to the balance of 155,00. January is listed
    // although nothing of it is open.
    EXPECT_EQ(lines,
              (QStringList{"1|Predpis - 01 / 2011|100.00|100.00", "1|Predpis - 02 / 2011|100.00|50.00",
                           "1|Predpis - 03 / 2011|100.00|0.00", "0|Poplatok za upomienku 31.03.2011|5.00|0.00"}));
    // The penalty in the header must equal the sum over the lines, or the document would
    // contradict itself.
    EXPECT_EQ(Rows(QStringLiteral("select sum(Penalty) from ReminderLines"))[0],
              QString::number(before.PenaltyTotal, 'f', 2));
    // The fee is due on the day it is issued, carries the owner's variable symbol as its invoice
    // number and is itself not penalizable. Only the reminder link is filled; the penalty link
    // stays NULL.
    EXPECT_EQ(
        Rows(QStringLiteral("select OwnerId, PartnerId, InvoiceNr, VoucherNr, IssueDate, MaturityDate, FromPeriod, "
                            "ToPeriod, Payment, Description, IsStatement, IsPenalizable, IsPenaltyStop, ReminderId, "
                            "PenaltyId from ") +
             Receivables()),
        QStringList{QStringLiteral("%1|-|1107|110001|31.03.2011|31.03.2011|01.03.2011|-|5.00|"
                                   "Poplatok za upomienku 31.03.2011|0|0|0|%2|-")
                        .arg(Owner.OwnerId)
                        .arg(id)});
    if (!SingleEntry()) {
        EXPECT_EQ(Rows(QStringLiteral("select VoucherTypeId, PurposeId from DReceivables")),
                  QStringList{QStringLiteral("10|%1").arg(DbSettings.ReminderFee_PurposeId)});
    }
    // A single split carries the whole fee to the configured service.
    EXPECT_EQ(Rows(QStringLiteral("select ServiceId, Payment from ") + Splits()),
              QStringList{QStringLiteral("%1|5.00").arg(ServiceId)});

    // The same day again is refused by the level.
    EXPECT_EQ(IssueReminderAt(D(2011, 3, 31)), -id);
    // The refused attempt must not have stored a second reminder.
    EXPECT_EQ(Count(QStringLiteral("Reminders")), 1);
}

// The balances grow by one advance a month plus the fees so far: 100 + 5 = 105, 200 + 5 = 205, 300
// + 5 + 10 = 315 and 400 + 5 + 10 + 10 = 425. The fourth reminder stays at level 3 and charges
// that level's fee again.
TEST_P(PenalIssuing, LevelsStopAtThreeAndAZeroFeeWritesNoReceivable)
{
    for (TDateTime date : {D(2011, 1, 31), D(2011, 2, 28), D(2011, 3, 31), D(2011, 4, 30)})
        ASSERT_GT(IssueReminderAt(date), 0) << DateText(date).toStdString();
    // Level 2 has no fee: its balance is the advances and the January fee.
    EXPECT_EQ(
        Rows(QStringLiteral("select ReminderType, CalcToDate, Balance from Reminders order by CalcToDate")),
        (QStringList{"1|31.01.2011|105.00", "2|28.02.2011|205.00", "3|31.03.2011|315.00", "3|30.04.2011|425.00"}));
    // Level 2 is missing from the join, and the voucher numbers run on without a gap for it.
    EXPECT_EQ(Rows(QStringLiteral("select r.ReminderType, x.Payment, x.VoucherNr from ") + Receivables() +
                   QStringLiteral(" x join Reminders r on r.ReminderId = x.ReminderId order by x.VoucherNr")),
              (QStringList{"1|5.00|110001", "3|10.00|110002", "3|10.00|110003"}));
    EXPECT_EQ(Count(Splits()), 3);
}

// A notice closes the period it covers, whether charged or forgiven; only the charged one creates
// a receivable. For the March advance, due on the 15th, 16 to 31 March are 16 days at 0,10, which
// gives 1,60.
TEST_P(PenalIssuing, PenaltyNoticeThenForgivenNotice)
{
    TPenalizationSession &s = Compute(D(2011, 3, 31));
    const double penalty = s.ValuesOf(Owner.OwnerId).PenaltyTotal;
    ASSERT_GT(penalty, 0);
    // Counted before issuing, because the session's result changes once the notice exists. The
    // notice must store one line for each of these rows.
    const size_t rows = std::count_if(s.Result().TimeLine.begin(), s.Result().TimeLine.end(),
                                      [&](const TPenalRow &r) { return r.OwnerId == Owner.OwnerId; });
    // Issued on 5 April for a computation to 31 March. The notice keeps both dates, while its
    // receivable below is dated 31 March.
    const int32_t id = s.IssuePenalty(s.NewPenalty(Owner.OwnerId, false, D(2011, 4, 5)));
    ASSERT_GT(id, 0);
    EXPECT_EQ(Rows(QStringLiteral("select OwnerId, CalcFromDate, CalcToDate, AdvPeriodicity, RecPeriodicity, "
                                  "IssueDate, Penalty, IsForgiven from Penalties")),
              QStringList{QStringLiteral("%1|01.01.2011|31.03.2011|1|%2|05.04.2011|%3|0")
                              .arg(Owner.OwnerId)
                              .arg(DbSettings.Penal_RecPeriodicity)
                              .arg(penalty, 0, 'f', 2)});
    EXPECT_EQ(Count(QStringLiteral("PenaltyLines")), static_cast<int>(rows));
    // The March advance: open at the date, penalized from 16 March.
    EXPECT_EQ(
        Rows(QStringLiteral("select Description, MaturityDate, EstPayment, EntryDate, Payment, Balance, DelayDays, "
                            "DayInterest, DayPenalty, Penalty from PenaltyLines where Description like '%03 / 2011'")),
        QStringList{"Predpis - 03 / 2011|15.03.2011|100.00|31.03.2011|-|100.00|16|0.10|-|1.60"});
    EXPECT_EQ(
        Rows(QStringLiteral("select VoucherNr, IssueDate, FromPeriod, Payment, Description, ReminderId, PenaltyId "
                            "from ") +
             Receivables()),
        QStringList{QStringLiteral("110001|31.03.2011|01.03.2011|%1|Penále za 01.01.2011-31.03.2011|-|%2")
                        .arg(penalty, 0, 'f', 2)
                        .arg(id)});
    EXPECT_EQ(Count(Splits()), 1);
    // The next computation starts the day after the notice.
    EXPECT_EQ(DateText(s.ValuesOf(Owner.OwnerId).PenalizeFrom), QStringLiteral("01.04.2011"));

    // Forgiven: a notice without a receivable, and the run starts after it.
    Compute(D(2011, 5, 31));
    // Read before the notice is issued, since afterwards the session shows 0 for this owner.
    const double forgiven = Session->ValuesOf(Owner.OwnerId).PenaltyTotal;
    const int32_t second = Session->IssuePenalty(Session->NewPenalty(Owner.OwnerId, true, D(2011, 6, 2)));
    ASSERT_GT(second, 0);
    EXPECT_EQ(
        Rows(QStringLiteral("select CalcFromDate, CalcToDate, Penalty, IsForgiven from Penalties where PenaltyId = ") +
             QString::number(second)),
        QStringList{QStringLiteral("01.04.2011|31.05.2011|%1|1").arg(forgiven, 0, 'f', 2)});
    // Still the one receivable of the first notice.
    EXPECT_EQ(Count(Receivables()), 1);
    EXPECT_EQ(DateText(Session->ValuesOf(Owner.OwnerId).PenalizeFrom), QStringLiteral("01.06.2011"));
    // The next start, 1 June, lies after the computed date of 31 May, so no day is left to
    // penalize.
    EXPECT_DOUBLE_EQ(Session->ValuesOf(Owner.OwnerId).PenaltyTotal, 0);
    // A new session computed to a later date finds the same start, so it comes from the stored
    // notice and not from the state of the old session.
    EXPECT_EQ(DateText(Compute(D(2011, 6, 30)).ValuesOf(Owner.OwnerId).PenalizeFrom), QStringLiteral("01.06.2011"));
}

// A forgiven owner without open debts appears only on the date of the notice. Each advance is paid
// on the 25th, 10 days late, so there is a penalty to forgive but nothing left unpaid.
TEST_P(PenalIssuing, ForgivenOwnerListedOnlyWithADocumentOfTheDay)
{
    // Everything paid late; the penalty forgiven to the end of March.
    for (int month = 1; month <= 3; ++month)
        Pay(Owner.OwnerId, D(2011, month, 25), 100);
    TPenalizationSession &s = Compute(D(2011, 3, 31));
    ASSERT_GT(s.IssuePenalty(s.NewPenalty(Owner.OwnerId, true, D(2011, 3, 31))), 0);
    // Reads through Session at each call, so after the second Compute it lists the new state.
    const auto listed = [&](TPenalFilter filter) {
        TPenalListInputs in{&Session->Entries,
                            &Session->In.Rooms,
                            &Session->In.Owners,
                            &Session->Reminders,
                            &Session->In.Penalties,
                            &Session->Result(),
                            Session->Run.CalcToDate,
                            Session->MinDebt(),
                            filter,
                            0};
        // A listing with a single row counts as having no owner in it.
        return BuildPenalListing(in).size() > 1;
    };
    EXPECT_TRUE(listed(TPenalFilter::All));
    EXPECT_TRUE(listed(TPenalFilter::Penalties));
    // The document of the day is a penalty notice, so the reminder filter leaves the owner out.
    EXPECT_FALSE(listed(TPenalFilter::Reminders));
    Compute(D(2011, 4, 14)); // nothing due yet in April
    EXPECT_FALSE(listed(TPenalFilter::All));
    EXPECT_FALSE(listed(TPenalFilter::Penalties));
}

TEST_P(PenalIssuing, ForcedDatabaseErrorWhileIssuingLeavesNothing)
{
    // The first trigger refuses each reminder line, the second only splits above 1,00. The
    // reminder and the notice are thus both stopped while their rows are being written, which
    // tests that what was written before is undone as well.
    Db->Exec({QStringLiteral("create exception EX_TEST_REFUSED 'Zápis odmietnutý'"),
              QStringLiteral("create trigger TEST_REFUSE_LINE for ReminderLines active before insert as begin "
                             "exception EX_TEST_REFUSED; end"),
              QStringLiteral("create trigger TEST_REFUSE_SPLIT for ") + Splits() +
                  QStringLiteral(
                      " active before insert as begin if (new.Payment > 1) then exception EX_TEST_REFUSED; end")});
    TPenalizationSession &s = Compute(D(2011, 3, 31));
    // Copied so that it can be compared with the same session after both failed attempts.
    const TOwnerPenalValues before = s.ValuesOf(Owner.OwnerId);
    EXPECT_THROW(s.IssueReminder(s.NewReminder(Owner.OwnerId, 1, D(2011, 3, 31))), TDbError);
    EXPECT_THROW(s.IssuePenalty(s.NewPenalty(Owner.OwnerId, false, D(2011, 3, 31))), TDbError);
    // The document tables must be empty too, not just the ones with a trigger: a header left
    // behind would be a reminder or notice without its lines.
    for (const QString &table : {QStringLiteral("Reminders"), QStringLiteral("ReminderLines"),
                                 QStringLiteral("Penalties"), QStringLiteral("PenaltyLines"), Receivables(), Splits()})
        EXPECT_EQ(Count(table), 0) << table.toStdString();
    // The run is the one before: no fee among the debts.
    EXPECT_TRUE(s.In.Receivables.empty());
    // The session in memory has to go back along with the database, otherwise the fee would count
    // as unpaid without being stored.
    EXPECT_DOUBLE_EQ(s.ValuesOf(Owner.OwnerId).UnpaidTotal, before.UnpaidTotal);
    EXPECT_DOUBLE_EQ(s.ValuesOf(Owner.OwnerId).PenaltyTotal, before.PenaltyTotal);
}

TEST_P(PenalIssuing, DeletingTakesTheReceivableAlongOrNothing)
{
    TPenalizationSession &s = Compute(D(2011, 3, 31));
    const int32_t notice = s.IssuePenalty(s.NewPenalty(Owner.OwnerId, false, D(2011, 3, 31)));
    // This computes a new session, so s must not be used from here on.
    const int32_t reminder = IssueReminderAt(D(2011, 4, 30));
    ASSERT_GT(notice, 0);
    ASSERT_GT(reminder, 0);
    // One receivable is from the penalty notice, the other is the level 1 fee of 5,00.
    ASSERT_EQ(Count(Receivables()), 2);

    // The fee paid: deleting the reminder is refused by the book and nothing goes.
    const TReceivableRec fee = Session->ReceivableOfReminder(reminder);
    // -1 would mean that the reminder has no receivable, and the payment below would then be
    // written as an advance.
    ASSERT_NE(fee.ReceivableId, -1);
    Pay(Owner.OwnerId, D(2011, 5, 2), 5, fee.ReceivableId);
    // Reads the database again so that the session knows of the payment.
    Compute(D(2011, 4, 30));
    // A copy, so the record doesn't depend on the session's list while the deletion works on it.
    const TReminderRec stored = Session->Reminders.back();
    try {
        Session->DeleteReminder(stored);
        ADD_FAILURE() << "deleted a paid fee";
    } catch (const TDbError &error) {
        // The message shown to the user must say that the record is in use and name the book that
        // holds the payment, which depends on the mode.
        EXPECT_TRUE(ConstraintMessage(error).contains(QStringLiteral("sa používa")))
            << ConstraintMessage(error).toStdString();
        EXPECT_TRUE(ConstraintMessage(error).contains(SingleEntry() ? QStringLiteral("Peňažný denník")
                                                                    : QStringLiteral("Účtovné doklady")));
    }
    // The reminder must still be there although only its receivable was blocked: both go or
    // neither does.
    EXPECT_EQ(Count(QStringLiteral("Reminders")), 1);
    EXPECT_EQ(Count(Receivables()), 2);

    // The notice goes with its receivable and its lines; the run starts with the year again.
    Session->DeletePenalty(Session->In.Penalties.back());
    EXPECT_EQ(Count(QStringLiteral("Penalties")), 0);
    EXPECT_EQ(Count(QStringLiteral("PenaltyLines")), 0);
    // The receivable that remains belongs to the reminder, so the deletion took the right one.
    EXPECT_EQ(Rows(QStringLiteral("select ReminderId from ") + Receivables()), QStringList{QString::number(reminder)});
    // With no notice left there is no date to continue from, which NullDate expresses.
    EXPECT_EQ(Session->ValuesOf(Owner.OwnerId).PenalizeFrom, NullDate);
}

TEST_P(PenalIssuing, OwnerDetailForgivesAndStopsPenalizing)
{
    // A receivable of 50,00 due 1 March besides the unpaid advances.
    const TBookkeeping mode = SingleEntry() ? TBookkeeping::SingleEntry : TBookkeeping::DoubleEntry;
    TReceivableRec r = AnOwnersReceivable(mode, Owner.OwnerId, 110001, QStringLiteral("1107"), D(2011, 2, 15),
                                          D(2011, 3, 1), 50, DbSettings.Penalty_PurposeId);
    // The record's id is used below to find the debt, so it has to be stored before the session is
    // computed.
    InsertReceivableOfMode(TCommitted(), mode, r);
    TPenalizationSession &s = Compute(D(2011, 3, 31));
    // Looks the debt up in the current time line at each call, because a toggle changes the result
    // and an older row may be out of date. Rows that stand for no debt are skipped, and the row is
    // returned as a copy.
    const auto debt = [&](int32_t debtId) {
        for (const TPenalRow &row : s.Result().TimeLine)
            if (row.DebtId == debtId && row.DebtKind != KNotDebt)
                return row;
        ADD_FAILURE() << "no debt " << debtId;
        return TPenalRow{};
    };
    const double total = s.ValuesOf(Owner.OwnerId).PenaltyTotal;
    TPenalRow january;
    for (const TPenalRow &row : s.Result().TimeLine)
        if (row.DebtKind == KAdvanceDebt && row.Period == D(2011, 1, 1))
            january = row;
    // A debt can have several rows in the time line, so its penalty is the sum over its id.
    const double januaryPenalty = SumForId2(january.DebtId, s.Result().TimeLine);
    // Guards the comparison below: with a penalty of 0 the total would be the same whether the
    // stop worked or not.
    ASSERT_GT(januaryPenalty, 0);

    // The January advance forgiven: a stop row, the total lower, the hint's flag.
    s.TogglePenaltyStop(january);
    EXPECT_EQ(Rows(QStringLiteral("select OwnerId, AdvancePlanDate from PenaltyStops")),
              QStringList{QStringLiteral("%1|01.01.2011").arg(Owner.OwnerId)});
    // Only the January penalty may disappear. A tolerance is used because sums of doubles taken in
    // different ways can differ in the last digits.
    EXPECT_NEAR(s.ValuesOf(Owner.OwnerId).PenaltyTotal, total - januaryPenalty, 1e-9);
    EXPECT_TRUE(s.ValuesOf(Owner.OwnerId).HasForgivenPenalty);
    // The same call on a stopped debt removes the stop, so the row is gone and the full total is
    // back.
    s.TogglePenaltyStop(debt(january.DebtId));
    EXPECT_EQ(Count(QStringLiteral("PenaltyStops")), 0);
    EXPECT_NEAR(s.ValuesOf(Owner.OwnerId).PenaltyTotal, total, 1e-9);

    // The receivable forgiven, then not penalizable: no longer forgiven,
    // and not again when penalizable once more.
    const QString flags = QStringLiteral("select IsPenalizable, IsPenaltyStop from ") + Receivables();
    // For a receivable the stop is a flag in its own row, not a row in PenaltyStops as for an
    // advance.
    s.TogglePenaltyStop(debt(r.ReceivableId));
    EXPECT_EQ(Rows(flags), QStringList{"1|1"});
    // Switching off penalizing clears the stop as well: 1|1 becomes 0|0. Switching it on again
    // restores only the first flag, so the penalty counts once more.
    s.TogglePenalizable(debt(r.ReceivableId));
    EXPECT_EQ(Rows(flags), QStringList{"0|0"});
    s.TogglePenalizable(debt(r.ReceivableId));
    EXPECT_EQ(Rows(flags), QStringList{"1|0"});
}

} // namespace
