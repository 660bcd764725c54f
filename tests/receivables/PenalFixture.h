/*
 * Builds the engine's inputs by hand, runs the engine on them and turns the results into short
 * texts. A test first fills the input lists and settings through the helpers, then starts a run,
 * which creates a new engine object from them and stores whether it succeeded. Results are read
 * from that object, which stays in the fixture until the next run. Record ids are mostly the
 * position in their list plus one, so the order of the helper calls decides them.
 */
#pragma once
// In-memory inputs of the penalization: ownerships, plans, payments and
// receivables of the opened year 2025 (unless a test opens another), and the
// rows of a run written as short texts for comparison.

#include "receivables/penalization/engine/Penalization.h"
#include "tests/support/CoreFixtures.h"
#include "tests/support/Dates.h"
#include "tests/support/OpenedYearScope.h"

#include <QDate>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

inline QString DateText(TDateTime date)
{
    return date == NullDate ? QStringLiteral("-") : QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

// "debtKind/eventKind date amount open=… n=… p=…" (n: the delay count,
// p: the penalty), with "m=… min=…" added when a minimum was counted.
inline QString RowText(const TPenalRow &r)
{
    QString text = QStringLiteral("%1/%2 %3 %4 open=%5 n=%6 p=%7")
                       .arg(r.DebtKind)
                       .arg(r.EventKind)
                       .arg(DateText(r.EventDate))
                       .arg(r.EventAmount, 0, 'f', 2)
                       .arg(r.OpenAmount, 0, 'f', 2)
                       .arg(r.DelayCount)
                       .arg(r.Penalty, 0, 'f', 2);
    // One of the two being set is enough to print both, so a minimum of 0.00 with a count still
    // shows in the comparison.
    if (r.MinDelayCount != 0 || r.Minimum != 0)
        text += QStringLiteral(" m=%1 min=%2").arg(r.MinDelayCount).arg(r.Minimum, 0, 'f', 2);
    return text;
}

// A debtId of 0 stands for no filter and gives the rows of each debt. The order of the rows is
// kept, so expected lists must follow it.
inline QStringList RowTexts(const TPenalRows &rows, int32_t debtId = 0)
{
    QStringList out;
    for (const auto &r : rows)
        if (debtId == 0 || r.DebtId == debtId)
            out << RowText(r);
    return out;
}

class TPenalFixture : public ::testing::Test {
protected:
    // The year goes to the first declared member, so it is opened before the inputs, settings and
    // engine are constructed and closed after they are destroyed.
    explicit TPenalFixture(int year = 2025) : FYear(year) {}

    // One id serves as owner, person and room, so a test needs only one number. Calling it twice
    // with the same id adds the room and the person twice as well. The reference points into the
    // list, so change the record before adding another owner, as growth of the list can move it.
    TOwnerRec &Owner(int32_t id, TDateTime from, TDateTime to = NullDate)
    {
        TOwnerRec o;
        o.OwnerId = id;
        o.PersonId = id;
        o.RoomId = id;
        o.FromDate = from;
        o.ToDate = to;
        In.Owners.push_back(o);
        TRoomRec room;
        room.RoomId = id;
        room.Number = QString::number(id);
        In.Rooms.push_back(room);
        TPersonRec person;
        person.PersonId = id;
        person.LastName = QStringLiteral("Vlastník%1").arg(id);
        In.Persons.push_back(person);
        return In.Owners.back();
    }
    void Plan(int32_t ownerId, TDateTime from, double payment)
    {
        TAdvancePlanRec p;
        // Numbered from 1 in the order of the calls: the third plan gets id 3, whichever owner it
        // belongs to.
        p.AdvancePlanId = static_cast<int32_t>(In.AdvancePlans.size()) + 1;
        p.OwnerId = ownerId;
        p.FromDate = from;
        p.Payment = payment;
        In.AdvancePlans.push_back(p);
    }
    void Rule(TDateTime from, int day, bool inMonth)
    {
        TAdvPlanMaturityRec r;
        r.AdvPlanMaturityId = static_cast<int32_t>(In.Maturities.size()) + 1;
        r.FromDate = from;
        r.MaturityDay = day;
        r.InMonth = inMonth;
        In.Maturities.push_back(r);
    }
    // Adds an income entry tied to no receivable, liability or partner, with purpose 1. The
    // returned reference lets the callers below change the one field in which their kind of
    // payment differs.
    TBookEntryRec &Entry(int32_t ownerId, TDateTime date, double amount, TDateTime period)
    {
        TBookEntryRec e;
        e.BookEntryId = static_cast<int32_t>(In.BookEntries.size()) + 1;
        e.SequenceNr = e.BookEntryId;
        e.EntryDate = date;
        e.OwnerId = ownerId;
        e.PurposeId = 1;
        e.FromPeriod = period;
        e.LiabilityId = -1;
        e.ReceivableId = -1;
        e.PartnerId = -1;
        e.Payment = amount;
        e.IsIncome = true;
        In.BookEntries.push_back(e);
        return In.BookEntries.back();
    }
    // An advance payment (purpose 2) naming the month of period.
    void Pay(int32_t ownerId, TDateTime date, double amount, TDateTime period = NullDate)
    {
        // Without a period the payment names its own month: one of 20 March counts for 1 March.
        // Pass the period to pay an earlier or later month.
        Entry(ownerId, date, amount, period == NullDate ? D(YearOf(date), MonthOf(date), 1) : period).PurposeId = 2;
    }
    TReceivableRec &Receivable(int32_t id, int32_t ownerId, TDateTime maturity, double amount)
    {
        TReceivableRec r;
        r.ReceivableId = id;
        r.PartnerId = -1;
        r.OwnerId = ownerId;
        // Issued two weeks before it is due, so a maturity of 15 March gives 1 March. Tests that
        // need another issue date set it through the returned reference.
        r.IssueDate = maturity - 14;
        r.MaturityDate = maturity;
        r.FromPeriod = D(YearOf(maturity), MonthOf(maturity), 1);
        r.Payment = amount;
        r.Description = QStringLiteral("Pohľadávka %1").arg(id);
        r.IsPenalizable = true;
        // -1 marks a receivable that came from neither a reminder nor a penalty notice.
        r.ReminderId = -1;
        r.PenaltyId = -1;
        In.Receivables.push_back(r);
        return In.Receivables.back();
    }
    void PayReceivable(int32_t ownerId, int32_t receivableId, TDateTime date, double amount)
    {
        // The link to the receivable is what sets this entry apart; its purpose stays the 1 given
        // by Entry.
        Entry(ownerId, date, amount, D(YearOf(date), MonthOf(date), 1)).ReceivableId = receivableId;
    }
    void PenaltyNotice(int32_t ownerId, TDateTime calcToDate, bool forgiven = false)
    {
        TPenaltyRec p;
        p.PenaltyId = static_cast<int32_t>(In.Penalties.size()) + 1;
        p.OwnerId = ownerId;
        p.CalcToDate = calcToDate;
        p.IsForgiven = forgiven;
        In.Penalties.push_back(p);
    }
    void InterestRate(TDateTime from, double percent)
    {
        TInterestRateRec r;
        r.InterestRateId = static_cast<int32_t>(In.InterestRates.size()) + 1;
        r.FromDate = from;
        r.InterestRate = percent;
        // Each rate goes to the front, so the list is newest first only if the calls go from the
        // oldest rate to the newest.
        In.InterestRates.insert(In.InterestRates.begin(), r); // newest first
    }
    void Stop(int32_t ownerId, TDateTime month)
    {
        TPenaltyStopRec s;
        s.OwnerId = ownerId;
        s.AdvancePlanDate = month;
        In.PenaltyStops.push_back(s);
    }
    // Due dates exactly on the rule's day (no working-day shift).
    void ExactDueDates()
    {
        // Call this before starting a run, because the settings are handed over when the engine is
        // created.
        S.AdvMaturityShift = KShiftToleratedDays;
        S.AdvToleratedDays = 0;
    }

    static TPenalRun RunOf(TDateTime calcToDate, TDateTime fromDate)
    {
        TPenalRun run;
        run.CalcToDate = calcToDate;
        // The start date counts as given only when it is not NullDate, so flag and date cannot
        // contradict each other.
        run.UseCalcFromDate = fromDate != NullDate;
        run.CalcFromDate = fromDate;
        return run;
    }
    // Replaces the engine of an earlier run, so a reference returned before is no longer valid.
    // Success is only recorded in Ok; a test that depends on it has to check it.
    TPenalization &Run(TDateTime calcToDate, TDateTime fromDate = NullDate)
    {
        P = std::make_unique<TPenalization>(In, S, TPenalYear{YearStart, YearEnd});
        Ok = P->ComputeAll(RunOf(calcToDate, fromDate));
        return *P;
    }
    // The run up to the penalties, the time line left as event rows.
    TPenalization &RunEvents(TDateTime calcToDate, TDateTime fromDate = NullDate)
    {
        P = std::make_unique<TPenalization>(In, S, TPenalYear{YearStart, YearEnd});
        Ok = P->BuildLists(RunOf(calcToDate, fromDate));
        // Segments are built from the lists, so they are left out when building those failed.
        if (Ok)
            P->BuildSegments();
        return *P;
    }
    // The debts list as "period due amount" texts.
    QStringList DebtTexts() const
    {
        // Needs a run first, as P is empty until then.
        QStringList out;
        for (const auto &d : P->Debts)
            out << QStringLiteral("%1 %2 %3").arg(DateText(d.Period), DateText(d.DueDate)).arg(d.DebtAmount, 0, 'f', 2);
        return out;
    }

    TOpenedYear FYear;
    TPenalInputs In;
    TPenalSettings S;
    std::unique_ptr<TPenalization> P;
    bool Ok = false;
};
