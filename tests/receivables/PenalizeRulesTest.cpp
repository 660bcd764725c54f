// The rules of the penalization dialog without a database: the stepping
// of the calculation date, which owners the filters list, the next
// reminder level, the receivable of a fee or penalty and the deletion rule
// of issued documents.

#include "core/state/DbSettings.h"
#include "receivables/penalization/listing/CalcDateStep.h"
#include "receivables/penalization/listing/PenalDeletion.h"
#include "receivables/penalization/listing/PenalDocuments.h"
#include "receivables/penalization/listing/PenalListing.h"
#include "tests/receivables/PenalFixture.h"

namespace {

// A date picker changes one section at a time and wraps it without touching the others, so a day
// step up from 31 March arrives as 1 March. SteppedCalcToDate compares the stored date with the
// picked one and carries the step into the neighbouring month or year. A picked date that is no
// such step, such as 4 July after 31 March, is taken as it is.
TEST(PenalizeCalcDate, PickerStepsCarryOverMonthsAndYears)
{
    // The ranges below are derived from YearStart, so the year has to be opened first.
    TOpenedYear year(2011);
    const TPickerRange range = CalcToDateRange(YearStart);
    // The range covers two calendar years: the opened one and the one after it.
    EXPECT_EQ(range.Min, D(2011, 1, 1));
    EXPECT_EQ(range.Max, D(2012, 12, 31));
    // Going up, a month end stays a month end: 28 February picked as 28 March gives 31 March. A
    // carry that would leave the range is dropped and the stored date stays: 1 January 2011 down
    // would be 31 December 2010, and 31 December 2012 up would be 1 January 2013.
    struct TCase {
        const char *What;
        TDateTime Stored, Picked, Result;
    } cases[] = {
        {"last day up wraps to the 1st", D(2011, 3, 31), D(2011, 3, 1), D(2011, 4, 1)},
        {"1st down wraps to the last day", D(2011, 4, 1), D(2011, 4, 30), D(2011, 3, 31)},
        {"February's end up", D(2011, 2, 28), D(2011, 2, 1), D(2011, 3, 1)},
        {"a plain day step", D(2011, 3, 14), D(2011, 3, 15), D(2011, 3, 15)},
        {"month up at a month end", D(2011, 1, 31), D(2011, 2, 28), D(2011, 2, 28)},
        {"month up from February's end", D(2011, 2, 28), D(2011, 3, 28), D(2011, 3, 31)},
        {"month down at a month end", D(2011, 5, 31), D(2011, 4, 30), D(2011, 4, 30)},
        {"month in mid-month", D(2011, 5, 15), D(2011, 6, 15), D(2011, 6, 15)},
        {"December up to January", D(2011, 12, 31), D(2011, 1, 31), D(2012, 1, 31)},
        {"January down to December", D(2012, 1, 31), D(2012, 12, 31), D(2011, 12, 31)},
        {"December to January mid-month", D(2011, 12, 10), D(2011, 1, 10), D(2012, 1, 10)},
        {"1st of the first month stays in range", D(2011, 1, 1), D(2011, 1, 31), D(2011, 1, 1)},
        {"last day of the range stays", D(2012, 12, 31), D(2012, 12, 1), D(2012, 12, 31)},
        {"a typed date", D(2011, 3, 31), D(2011, 7, 4), D(2011, 7, 4)},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(DateText(SteppedCalcToDate(c.Stored, c.Picked, range)), DateText(c.Result)) << c.What;

    // The first date: the end of the month before today's, inside the range.
    EXPECT_EQ(InitialCalcToDate(D(2011, 5, 17), range), D(2011, 4, 30));
    // The month before ends on 31 December 2010, below the range, so the first day of the range is
    // taken.
    EXPECT_EQ(InitialCalcToDate(D(2011, 1, 5), range), D(2011, 1, 1));
    // 31 May 2014 lies past the range and is cut to its last day.
    EXPECT_EQ(InitialCalcToDate(D(2014, 6, 1), range), D(2012, 12, 31));
    // The start of the calculation may lie one year further back than its end, while the upper
    // limit is the same.
    const TPickerRange from = CalcFromDateRange(YearStart);
    EXPECT_EQ(from.Min, D(2010, 1, 1));
    EXPECT_EQ(from.Max, D(2012, 12, 31));
}

TEST(PenalizeListing, FiltersListOwnersByDebtPenaltyAndDocuments)
{
    // The minimum debt is 20 in each case. Docs holds two flags, a reminder and a penalty notice
    // at the date, and either one lists an owner who no longer owes anything. An owner listed by
    // one of the two narrower filters is also listed by All.
    struct TCase {
        const char *What;
        double Unpaid, Penalty;
        TOwnerDocsAtDate Docs;
        bool All, Reminders, Penalties;
    } cases[] = {
        {"nothing owed", 0, 0, {}, false, false, false},
        {"a debt above the minimum", 30, 0, {}, true, true, false},
        {"a debt equal to the minimum", 20, 0, {}, false, false, false},
        {"debt and penalty above it", 15, 6, {}, true, true, true},
        {"a penalty only", 0, 3, {}, true, false, true},
        {"overpaid with a penalty", -50, 3, {}, true, false, true},
        {"forgiven, a reminder at the date", 0, 0, {true, false}, true, true, false},
        {"forgiven, a notice at the date", 0, 0, {false, true}, true, false, true},
    };
    for (const TCase &c : cases) {
        TOwnerPenalValues v;
        v.UnpaidTotal = c.Unpaid;
        v.PenaltyTotal = c.Penalty;
        EXPECT_EQ(IsOwnerListed(TPenalFilter::All, v, 20, c.Docs), c.All) << c.What;
        EXPECT_EQ(IsOwnerListed(TPenalFilter::Reminders, v, 20, c.Docs), c.Reminders) << c.What;
        EXPECT_EQ(IsOwnerListed(TPenalFilter::Penalties, v, 20, c.Docs), c.Penalties) << c.What;
        // The limit is compared with debt and penalty together, and strictly: 15 + 6 passes 20,
        // exactly 20 does not. A document at the date lists an owner but does not allow a new one,
        // so the forgiven cases expect false here.
        EXPECT_EQ(CanIssueReminder(v, 20), c.Unpaid + c.Penalty > 20) << c.What;
        EXPECT_EQ(CanIssuePenalty(v), c.Penalty > 0) << c.What;
    }
    TOwnerPenalValues overpaid;
    overpaid.UnpaidTotal = -50;
    overpaid.PenaltyTotal = 3;
    // An overpayment does not reduce the penalty: -50 and 3 give 3, not -47.
    EXPECT_DOUBLE_EQ(OwnerTotalDebt(overpaid), 3);
    EXPECT_TRUE(FilterShowsReminders(TPenalFilter::All) && FilterShowsPenalties(TPenalFilter::All));
    EXPECT_FALSE(FilterShowsPenalties(TPenalFilter::Reminders));
    EXPECT_FALSE(FilterShowsReminders(TPenalFilter::Penalties));
}

// The minimum is stored in the currency of the opened year. For a year before the euro it is
// converted once the calculation date reaches 2009, so one opened year can give two different
// limits.
TEST(PenalizeListing, MinimumDebtConvertedFromTheYearsCurrency)
{
    TOpenedYear year(2008, true);
    // DbSettings is shared by the tests, so the old value is put back at the end. The checks
    // between are EXPECT, which do not leave the test early, so the restoring line is reached.
    const int stored = DbSettings.Penal_MinDebt;
    DbSettings.Penal_MinDebt = 301;
    EXPECT_DOUBLE_EQ(MinDebtAt(D(2008, 12, 31), YearStart), 301);
    EXPECT_DOUBLE_EQ(MinDebtAt(D(2009, 1, 31), YearStart), 9.99); // 301 / 30.126 in cents
    DbSettings.Penal_MinDebt = stored;
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the tests that need the fixture get a
// suite name of their own.
class PenalizeListingTree : public TPenalFixture {};

TEST_F(PenalizeListingTree, OwnersUnderTheirEntrancesWithTheirDocuments)
{
    // Owner 1 owes January, owner 2 paid it, owner 3 owes in another entrance.
    ExactDueDates();
    // A rate of 100 means 0.1 %, and the rule sets the 15th as the due day, so January is late
    // from 16 January on.
    S.AdvPenaltyMethod = KMethodPercent;
    S.AdvRate = 100;
    Rule(D(2025, 1, 1), 15, true);
    for (int32_t id : {1, 2, 3}) {
        Owner(id, D(2020, 1, 1));
        Plan(id, D(2025, 1, 1), 100);
    }
    // Rooms lie in the order in which the owners were added, so index 2 is the room of owner 3.
    In.Rooms[2].EntryId = 2;
    In.Rooms[0].EntryId = In.Rooms[1].EntryId = 1;
    Pay(2, D(2025, 1, 10), 100);
    const std::vector<TEntryRec> entries{{1, QStringLiteral("A")}, {2, QStringLiteral("B")}};
    // The fields start with the id, the owner, the level and the date. Only the first reminder is
    // dated up to 31 January.
    TReminderRec early{7, 1, 1, D(2025, 1, 20), D(2025, 1, 20), 100, 0};
    TReminderRec later{8, 1, 2, D(2025, 2, 28), D(2025, 2, 28), 100, 0};
    const std::vector<TReminderRec> reminders{early, later};
    // Owner 2 owes nothing, so this notice, dated to the calculation day, is the one reason to
    // list it. Its id is set to 5 to be recognized in the expected text.
    PenaltyNotice(2, D(2025, 1, 31), true);
    In.Penalties[0].PenaltyId = 5;
    // The listing reads the amounts of the finished run, so the run has to succeed before the
    // inputs are put together.
    Run(D(2025, 1, 31));
    ASSERT_TRUE(Ok);

    // The inputs hold pointers to the lists and to the run, so these must outlive each call of
    // BuildPenalListing.
    TPenalListInputs in{&entries, &In.Rooms,      &In.Owners, &reminders,        &In.Penalties,
                        P.get(),  D(2025, 1, 31), 0,          TPenalFilter::All, 0};
    // Writes each row as kind:id in listing order, so one comparison checks the content, the
    // nesting and the order.
    const auto text = [](const std::vector<TPenalListRow> &rows) {
        QStringList out;
        for (const auto &r : rows)
            out << QStringLiteral("%1:%2").arg(static_cast<int>(r.Kind)).arg(r.Id);
        return out.join(QLatin1Char(' '));
    };
    // House 0, entrance 1, owner 2, reminder 3, penalty 4; the later reminder
    // lies after the date. Owner 2 is listed by its notice of the day.
    EXPECT_EQ(text(BuildPenalListing(in)), QStringLiteral("0:0 1:1 2:1 3:7 2:2 4:5 1:2 2:3"));
    // The notice row 4:5 goes with this filter, and owner 2, who was listed because of it, goes
    // too.
    in.Filter = TPenalFilter::Reminders;
    EXPECT_EQ(text(BuildPenalListing(in)), QStringLiteral("0:0 1:1 2:1 3:7 1:2 2:3"));
    // Owners 1 and 3 owe a penalty since 16 January; owner 2 has its notice.
    in.Filter = TPenalFilter::Penalties;
    // The reminder row 3:7 is hidden here although its owner stays listed.
    EXPECT_EQ(text(BuildPenalListing(in)), QStringLiteral("0:0 1:1 2:1 2:2 4:5 1:2 2:3"));
    in.Filter = TPenalFilter::All;
    in.OwnerFilter = 3;
    // Entrance 1 has no listed owner left and is dropped with its owners; the house row stays.
    EXPECT_EQ(text(BuildPenalListing(in)), QStringLiteral("0:0 1:2 2:3"));
    // The notice no longer dated to the day: owner 2 drops out.
    in.OwnerFilter = 0;
    in.CalcToDate = D(2025, 2, 1);
    Run(D(2025, 2, 1));
    // The inputs keep a raw pointer taken from P, so it is taken again after the second run.
    // Reminder 7 is still shown, as reminders count up to the date and not just on it.
    in.Run = P.get();
    EXPECT_EQ(text(BuildPenalListing(in)), QStringLiteral("0:0 1:1 2:1 3:7 1:2 2:3"));

    const auto rows = BuildPenalListing(in);
    const TPenalTotals all = TickedOwnerTotals(rows, {}, *P);
    EXPECT_DOUBLE_EQ(all.Unpaid, P->ValuesOf(1).UnpaidTotal + P->ValuesOf(3).UnpaidTotal);
    // The set names the owners whose tick was removed, not the ticked ones: an empty set sums all
    // listed owners, and {3} leaves owner 1.
    const TPenalTotals one = TickedOwnerTotals(rows, {3}, *P);
    EXPECT_DOUBLE_EQ(one.Unpaid, P->ValuesOf(1).UnpaidTotal);
    EXPECT_DOUBLE_EQ(one.Total(), P->ValuesOf(1).UnpaidTotal + P->ValuesOf(1).PenaltyTotal);
}

// A positive result is the level of the next reminder. A negative one is the id of a reminder
// already dated to that very day, with its sign turned: owner 1 on 28 February gives -12.
TEST(PenalizeReminderLevel, NextLevelByTheLastReminderUpToTheDate)
{
    const std::vector<TReminderRec> reminders{
        {11, 1, 1, D(2011, 1, 31), 0, 0, 0},
        {12, 1, 2, D(2011, 2, 28), 0, 0, 0},
        {13, 1, 3, D(2011, 3, 31), 0, 0, 0},
        {14, 2, 1, D(2011, 3, 31), 0, 0, 0},
    };
    // Reminders after the date are ignored, so owner 1 gets level 2 on 10 February although levels
    // 2 and 3 follow later. Level 3 is the highest and repeats: 30 April gives 3 again. An owner
    // without reminders starts at 1.
    struct TCase {
        int32_t Owner;
        TDateTime Date;
        int32_t Level;
    } cases[] = {
        {1, D(2011, 1, 15), 1},   {1, D(2011, 2, 10), 2},   {1, D(2011, 3, 1), 3},  {1, D(2011, 4, 30), 3},
        {1, D(2011, 2, 28), -12}, {2, D(2011, 3, 31), -14}, {2, D(2011, 4, 30), 2}, {3, D(2011, 4, 30), 1},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(NextReminderLevel(c.Owner, c.Date, reminders), c.Level)
            << c.Owner << " " << DateText(c.Date).toStdString();
}

TEST(PenalizeDocuments, ChargeReceivableOfTheOwner)
{
    TOpenedYear year(2011);
    TOwnerRec owner;
    owner.OwnerId = 4;
    owner.VarSymbol = QStringLiteral("1107");
    // The existing receivable sets the voucher series of 2011: after 110003 comes 110004.
    TReceivableRec older;
    older.VoucherNr = 110003;
    older.IssueDate = D(2011, 2, 1);
    older.VoucherTypeId = 10;
    // FromPeriod is the first day of the calculation date's month, but not later than December of
    // the opened year: 29 February 2012 gives 1 December 2011. The voucher number follows the
    // calculation date instead, so the same case begins the series of 2012 with 120001.
    struct TCase {
        bool SingleEntry;
        TDateTime CalcToDate, FromPeriod;
        int32_t VoucherNr;
    } cases[] = {
        {true, D(2011, 3, 31), D(2011, 3, 1), 110004},
        {false, D(2011, 12, 15), D(2011, 12, 1), 110004},
        {true, D(2012, 2, 29), D(2011, 12, 1), 120001},
    };
    for (const TCase &c : cases) {
        const TChargeReceivable charge{c.SingleEntry ? TBookkeeping::SingleEntry : TBookkeeping::DoubleEntry,
                                       33,
                                       c.CalcToDate,
                                       YearEnd,
                                       5,
                                       QStringLiteral("Poplatok")};
        const TReceivableRec r = OwnerChargeReceivable(owner, charge, {older});
        // -1 stands for no record: the receivable has no id of its own yet and belongs to no
        // partner.
        EXPECT_EQ(r.ReceivableId, -1);
        EXPECT_EQ(r.OwnerId, 4);
        EXPECT_EQ(r.PartnerId, -1);
        EXPECT_EQ(r.InvoiceNr, QStringLiteral("1107"));
        EXPECT_EQ(r.VoucherNr, c.VoucherNr) << DateText(c.CalcToDate).toStdString();
        EXPECT_EQ(r.IssueDate, c.CalcToDate);
        EXPECT_EQ(r.MaturityDate, c.CalcToDate);
        EXPECT_EQ(DateText(r.FromPeriod), DateText(c.FromPeriod));
        EXPECT_EQ(r.ToPeriod, NullDate);
        // Single entry ignores the purpose 33 passed in; double entry takes it over together with
        // voucher type 10.
        EXPECT_EQ(r.VoucherTypeId, c.SingleEntry ? 0 : 10);
        EXPECT_EQ(r.PurposeId, c.SingleEntry ? 0 : 33);
        // A fee or penalty must not be penalizable itself, or the next calculation would charge a
        // penalty on a penalty.
        EXPECT_FALSE(r.IsStatement || r.IsPenalizable || r.IsPenaltyStop);
        EXPECT_EQ(r.ReminderId, -1);
        EXPECT_EQ(r.PenaltyId, -1);
    }
    // Without a variable symbol the voucher number serves as the invoice number.
    owner.VarSymbol.clear();
    const TChargeReceivable charge{TBookkeeping::SingleEntry, 0, D(2011, 3, 31), YearEnd, 5,
                                   QStringLiteral("Poplatok")};
    EXPECT_EQ(OwnerChargeReceivable(owner, charge, {older}).InvoiceNr, QStringLiteral("110004"));
    EXPECT_EQ(ReminderFeeDescription(D(2011, 3, 31)), QStringLiteral("Poplatok za upomienku 31.03.2011"));
    // With no start date given, the text starts with the first day of the year.
    EXPECT_EQ(PenaltyReceivableDescription(NullDate, D(2011, 1, 1), D(2011, 3, 31)),
              QStringLiteral("Penále za 01.01.2011-31.03.2011"));
    // Penalized from a day before the year ("Od"): the text keeps it, the notice starts with the year.
    EXPECT_EQ(PenaltyReceivableDescription(D(2010, 11, 1), D(2011, 1, 1), D(2011, 3, 31)),
              QStringLiteral("Penále za 01.11.2010-31.03.2011"));
    // The notice starts with the later of the chosen date and the year's first day; a null date
    // gives the year's first day.
    EXPECT_EQ(PenaltyCalcFromDate(D(2010, 11, 1), D(2011, 1, 1)), D(2011, 1, 1));
    EXPECT_EQ(PenaltyCalcFromDate(D(2011, 4, 1), D(2011, 1, 1)), D(2011, 4, 1));
    EXPECT_EQ(PenaltyCalcFromDate(NullDate, D(2011, 1, 1)), D(2011, 1, 1));
}

// A new reminder or penalty notice is issued today, but never before the
// calculation date, which its dialog refuses: a year's file opened before
// the year begins calculates to the year's first day, and the user may move
// the calculation date past today.
TEST(PenalizeDocuments, ANewDocumentIsIssuedTodayButNotBeforeTheCalculationDate)
{
    // The first date shown is the end of last month, kept inside the range. For 16 December 2026
    // in the 2027 file that is 30 November 2026, moved up to 1 January 2027, and the issue date
    // follows it. The 2026 file reaches to the end of 2027, so 31 March 2027 is accepted there.
    const struct {
        const char *What;
        int Year;
        TDateTime Today;
        TDateTime MovedCalcToDate; // NullDate: the first one shown
        TDateTime CalcToDate, Issue;
    } cases[] = {
        {"opened before the year begins", 2027, D(2026, 12, 16), NullDate, D(2027, 1, 1), D(2027, 1, 1)},
        {"in the year", 2027, D(2027, 4, 15), NullDate, D(2027, 3, 31), D(2027, 4, 15)},
        {"calculated past today", 2027, D(2027, 4, 15), D(2027, 4, 30), D(2027, 4, 30), D(2027, 4, 30)},
        {"calculated to today", 2027, D(2027, 4, 15), D(2027, 4, 15), D(2027, 4, 15), D(2027, 4, 15)},
        {"the year before's file", 2026, D(2027, 4, 15), NullDate, D(2027, 3, 31), D(2027, 4, 15)},
        {"the year before's file, calculated to its end", 2026, D(2027, 4, 15), D(2027, 12, 31), D(2027, 12, 31),
         D(2027, 12, 31)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // Each case opens its own year, and this must happen before the range is read from
        // YearStart.
        const TOpenedYear year(c.Year);
        const TPickerRange range = CalcToDateRange(YearStart);
        const TDateTime calcToDate =
            c.MovedCalcToDate != NullDate ? c.MovedCalcToDate : InitialCalcToDate(c.Today, range);
        EXPECT_EQ(DateText(calcToDate), DateText(c.CalcToDate));
        const TDateTime issue = ProposedIssueDate(c.Today, calcToDate);
        EXPECT_EQ(DateText(issue), DateText(c.Issue));
        // The rule itself, checked apart from the dates in the table.
        EXPECT_GE(issue, calcToDate);
    }
}

// The refusals are tested in a fixed order: a later notice of the same owner, then a receivable
// from a closed year, then a notice starting before the year. An empty text means the notice may
// be deleted.
TEST(PenalizeDeletion, OnlyTheLatestNoticeInsideTheYear)
{
    const auto notice = [](int32_t id, int32_t owner, TDateTime from, TDateTime to) {
        TPenaltyRec p;
        p.PenaltyId = id;
        p.OwnerId = owner;
        p.CalcFromDate = from;
        p.CalcToDate = to;
        return p;
    };
    // The cases address this list by index, not by id: index 0 is the older notice of owner 1 and
    // index 2 its latest. Indexes 3 and 4 end on the same day, so neither is later and both may be
    // deleted.
    const std::vector<TPenaltyRec> list{
        notice(1, 1, D(2011, 1, 1), D(2011, 3, 31)), notice(2, 2, D(2010, 12, 1), D(2011, 3, 31)),
        notice(3, 1, D(2011, 4, 1), D(2011, 6, 30)), notice(4, 3, D(2011, 1, 1), D(2011, 5, 31)),
        notice(5, 3, D(2011, 1, 1), D(2011, 5, 31)),
    };
    // An id of -1 means no receivable is assigned, which skips the receivable check.
    TReceivableRec none;
    none.ReceivableId = -1;
    TReceivableRec current;
    current.ReceivableId = 9;
    current.FromPeriod = D(2011, 3, 1);
    // The period starts before 1 January 2011, which makes the receivable a closed one; the 2010
    // in the messages comes from that date.
    TReceivableRec closed;
    closed.ReceivableId = 10;
    closed.FromPeriod = D(2010, 12, 1);
    // The texts are compared exactly, so the trailing spaces and the line breaks belong to them.
    const QString later = QStringLiteral("Vlastník má vystavené penále za neskoršie obdobie.   ");
    const QString closedReceivable =
        QStringLiteral("K tomuto penále je priradená pohľadávka.\r\n\nPohľadávka patrí do uzavretého roku 2010.   ");
    const QString closedNotice = QStringLiteral("Penále patrí do uzavretého roku 2010.   ");
    // FirstYear lifts the receivable check alone. A later notice, or a start before the year,
    // still refuses the deletion in the first year.
    struct TCase {
        const char *What;
        int Index;
        TReceivableRec Receivable;
        bool FirstYear;
        QString Refusal;
    } cases[] = {
        {"the older of two", 0, current, false, later},
        {"the older also in the first year", 0, none, true, later},
        {"the latest", 2, current, false, QString()},
        {"the latest without a receivable", 2, none, false, QString()},
        {"a closed-year receivable", 2, closed, false, closedReceivable},
        {"a closed-year receivable in the first year", 2, closed, true, QString()},
        {"starting before the year", 1, none, false, closedNotice},
        {"starting before the year, first year", 1, none, true, closedNotice},
        {"the receivable is told before the start", 1, closed, false, closedReceivable},
        {"two with the same end: the first", 3, none, false, QString()},
        {"two with the same end: the second", 4, none, false, QString()},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(PenaltyDeleteRefusal(list[c.Index], list, c.Receivable, {D(2011, 1, 1), c.FirstYear}), c.Refusal)
            << c.What;

    // For reminders the receivable alone decides: no list is passed, so a later reminder does not
    // matter.
    EXPECT_EQ(
        ReminderDeleteRefusal(closed, {D(2011, 1, 1), false}),
        QStringLiteral("K tejto upomienke je priradená pohľadávka.\r\n\nPohľadávka patrí do uzavretého roku 2010.   "));
    EXPECT_TRUE(ReminderDeleteRefusal(closed, {D(2011, 1, 1), true}).isEmpty());
    EXPECT_TRUE(ReminderDeleteRefusal(none, {D(2011, 1, 1), false}).isEmpty());
}

} // namespace
