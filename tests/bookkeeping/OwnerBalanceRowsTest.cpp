// The owner balance's sums, period, filter and statement lines over lists in
// memory.

#include "bookkeeping/reports/OwnerBalanceRows.h"
#include "core/base/Calendar.h"
#include "core/base/Currency.h"
#include "db/FixedRows.h"
#include "tests/support/OpenedYearScope.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

TDateTime ObD(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

// The end is widened to the last day of its month, so a caller may name the last month by its
// first day: 1 November 2011 to 1 February 2012 ends on 29 February 2012. The start is passed
// through unchanged.
TDateRange ObPeriod(TDateTime from, TDateTime to)
{
    return {from, EndOfMonth(to)};
}

// Owner 7 owns since 2010 with a plan of 30 + 20 from January 2011 and
// 40 + 20 from July 2011; owner 8 has no plan.
struct TObLists {
    std::vector<TBookEntryRec> Entries;
    TOwnerBalanceSource Source;
    TOwnerBalanceOwner Owner;
    TObLists()
    {
        Owner.OwnerId = 7;
        Owner.FromDate = ObD(2010, 1, 1);
        // The last figure of a plan is the sum of its service lines below: 30 + 20 = 50 for plan 1
        // and 40 + 20 = 60 for plan 2. Change them together.
        Source.Plans = {{1, 7, ObD(2011, 1, 1), 50}, {2, 7, ObD(2011, 7, 1), 60}};
        // The loop deduces one element type for the braced list, so the payments need their
        // decimal point; an integer 30 among doubles would not compile.
        for (const auto &[plan, service, payment] :
             {std::tuple{1, 1, 30.0}, std::tuple{1, 2, 20.0}, std::tuple{2, 1, 40.0}, std::tuple{2, 2, 20.0}}) {
            TServiceAdvanceRec line;
            line.AdvancePlanId = plan;
            line.ServiceId = service;
            line.Payment = payment;
            Source.ServiceAdvances.push_back(line);
        }
        // The source points at the member list, so payments added later by Pay are seen without
        // further wiring. A copy of this struct would still point at the list of the original.
        Source.Entries = &Entries;
    }
    // An advance payment of owner 7 (or another's) for fromPeriod..toPeriod.
    void Pay(TDateTime date, double amount, TDateTime from, TDateTime to = NullDate, int32_t owner = 7)
    {
        TBookEntryRec e;
        // Ids follow the position in the list, starting at 1, and so stay distinct while entries
        // are added and none is removed.
        e.BookEntryId = static_cast<int32_t>(Entries.size()) + 1;
        e.PurposeId = fpAdvancePayment;
        e.OwnerId = owner;
        // No receivable is settled by an advance. A test that needs such a payment overwrites this
        // id and the purpose after calling Pay.
        e.ReceivableId = -1;
        e.EntryDate = date;
        e.FromPeriod = from;
        e.ToPeriod = to;
        e.Payment = amount;
        Entries.push_back(e);
    }
};

// Flattens each line to "text|prescribed|payment|day|balance|height", so that a whole section is
// compared in one expectation. The day is the distance from 1 January 2011, which makes 5 February
// 35 and 25 February 55; a null date leaves the field empty.
QStringList ObLineTexts(const TOwnerBalanceSection &s)
{
    QStringList texts;
    for (const TOwnerBalanceLine &l : s.Lines)
        texts << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(l.Text)
                     .arg(l.Prescribed)
                     .arg(l.Payment)
                     .arg(l.EntryDate == NullDate ? QString() : QString::number(l.EntryDate - ObD(2011, 1, 1)))
                     .arg(l.Balance)
                     .arg(l.Height);
    return texts;
}

} // namespace

// The chosen period runs from the start of the year to the month in which the latest advance
// counts, and to December when there is none. In the third case the payment of 10 June for April
// to May counts in May, later than the one for March, so the end is 28 May. The end is expected
// unticked in the January case, where it falls in the same month as the start.
TEST(OwnerBalanceRows, TheLatestAdvanceChoosesTheStartingPeriod)
{
    const TDateTime yearStart = ObD(2011, 1, 1), yearEnd = ObD(2011, 12, 31);
    struct {
        const char *Name;
        std::vector<std::array<TDateTime, 3>> Payments; // EntryDate, FromPeriod, ToPeriod
        TOwnerBalanceStart Expected;
    } const cases[] = {
        {"none", {}, {yearStart, true, ObD(2011, 12, 28)}},
        {"January", {{ObD(2011, 1, 20), ObD(2011, 1, 28), NullDate}}, {ObD(2011, 1, 1), false, ObD(2011, 1, 28)}},
        {"May of three",
         {{ObD(2011, 1, 20), ObD(2011, 1, 28), NullDate},
          {ObD(2011, 6, 10), ObD(2011, 4, 28), ObD(2011, 5, 28)}, // late: counts at the end of May
          {ObD(2011, 2, 3), ObD(2011, 3, 28), NullDate}},
         {ObD(2011, 1, 1), true, ObD(2011, 5, 28)}},
    };
    for (const auto &c : cases) {
        TObLists l;
        for (const auto &p : c.Payments)
            l.Pay(p[0], 10, p[1], p[2]);
        // The blank entry is dated 1 November, later than the advances of each case. If it were
        // taken for an advance, the expected ends in January and May would move to November.
        l.Entries.push_back({}); // not an advance: ignored
        l.Entries.back().EntryDate = ObD(2011, 11, 1);
        const TOwnerBalanceStart start = OwnerBalanceStartPeriod(LatestAdvanceDate(l.Entries), yearStart, yearEnd);
        EXPECT_EQ(start.From, c.Expected.From) << c.Name;
        EXPECT_EQ(start.ToTicked, c.Expected.ToTicked) << c.Name;
        EXPECT_EQ(start.To, c.Expected.To) << c.Name;
    }
}

// The entry date decides the month as long as it lies within the paid period; otherwise the nearer
// end of that period does. Paid on 20 February for April counts in April, paid on 15 June for
// March to April counts in April, and paid on 10 May for March to June stays in May. Without a
// ToPeriod the period is the single month of FromPeriod.
TEST(OwnerBalanceRows, AnAdvanceCountsInTheMonthOfItsEffectiveDate)
{
    struct {
        const char *Name;
        TDateTime EntryDate, FromPeriod, ToPeriod;
        int Month; // where it counts in 2011
    } const cases[] = {
        {"paid before its period", ObD(2011, 2, 20), ObD(2011, 4, 28), NullDate, 4},
        {"paid late", ObD(2011, 6, 15), ObD(2011, 3, 28), ObD(2011, 4, 28), 4},
        {"paid within", ObD(2011, 5, 10), ObD(2011, 3, 28), ObD(2011, 6, 28), 5},
        {"paid on the last day of its month", ObD(2011, 3, 31), ObD(2011, 3, 1), NullDate, 3},
        {"paid on 31 January for February", ObD(2011, 1, 31), ObD(2011, 2, 1), NullDate, 2},
        {"paid on 28 February for January", ObD(2011, 2, 28), ObD(2011, 1, 1), NullDate, 1},
        {"paid on 31 December of the year before", ObD(2010, 12, 31), ObD(2011, 1, 1), NullDate, 1},
    };
    for (const auto &c : cases) {
        TObLists l;
        l.Pay(c.EntryDate, 50, c.FromPeriod, c.ToPeriod);
        // Asking for six separate months shows both that the payment appears in its own month and
        // that it is absent from the other five. The sum and the statement line must agree on
        // this.
        for (int m = 1; m <= 6; ++m) {
            const TDateRange month = ObPeriod(ObD(2011, m, 1), ObD(2011, m, 1));
            EXPECT_EQ(PaidAdvances(7, l.Entries, month), m == c.Month ? 50 : 0) << c.Name << " month " << m;
            const TOwnerBalanceSection s = OwnerAdvanceLines(l.Owner, l.Source, month);
            // A month without a payment still has its line. The assertion ends the test on a wrong
            // count, before the index below could reach outside the list.
            ASSERT_EQ(s.Lines.size(), 1u);
            EXPECT_EQ(s.Lines[0].Payment, m == c.Month ? 50 : 0) << c.Name << " month " << m;
        }
    }
}

// February is prescribed 50 once, on its first row, and the balance of both payments, 20 + 40 - 50
// = 10, stands on the last row. The first row shows a balance of 0.
TEST(OwnerBalanceRows, TwoPaymentsOfAMonthPrintTwoRowsWithTheBalanceOnTheSecond)
{
    TObLists l;
    l.Pay(ObD(2011, 2, 5), 20, ObD(2011, 2, 28));
    l.Pay(ObD(2011, 2, 25), 40, ObD(2011, 2, 28));
    l.Pay(ObD(2011, 2, 26), 99, ObD(2011, 2, 28), NullDate, 8); // another owner's
    const TOwnerBalanceSection s = OwnerAdvanceLines(l.Owner, l.Source, ObPeriod(ObD(2011, 1, 1), ObD(2011, 3, 1)));
    // A row followed by another of the same month has height 5, the last row of a month has 6.
    // February's first row is therefore 5 high, while January and March, with one row each, are 6
    // high.
    EXPECT_EQ(ObLineTexts(s),
              (QStringList{QStringLiteral("Za obdobie  01 / 2011|50|0||-50|6"),
                           QStringLiteral("Za obdobie  02 / 2011|50|20|35|0|5"), QStringLiteral("|0|40|55|10|6"),
                           QStringLiteral("Za obdobie  03 / 2011|50|0||-50|6")}));
    // Three months at 50 are prescribed and 20 + 40 paid, which leaves 60 - 150 = -90. The 99 paid
    // by owner 8 would show up here if the owner were not compared.
    EXPECT_EQ(s.SumPrescribed, 150);
    EXPECT_EQ(s.SumPayment, 60);
    EXPECT_EQ(s.SumBalance, -90);
    // An empty receivables section adds nothing, so the total stays at -90 and a negative total
    // reads as an underpayment.
    EXPECT_EQ(OverUnderText(OwnerTotalBalance(s, {})), QStringLiteral("NEDOPLATOK"));
}

TEST(OwnerBalanceRows, TheThresholdsFollowTheCurrencyOfTheFromMonth)
{
    const auto texts = [](TDateTime month) {
        QStringList t;
        for (const TMinBalanceItem &i : MinBalanceItems(month))
            t << QStringLiteral("%1=%2").arg(i.Text).arg(i.Value);
        return t;
    };
    // The expected list is written as one string and split at the commas, so no item text may
    // contain a comma.
    EXPECT_EQ(texts(ObD(2009, 1, 1)), QStringLiteral("Všetky=0,nad 10 €=10,nad 20 €=20,nad 50 €=50,nad 100 €=100,"
                                                     "nad 200 €=200,nad 300 €=300")
                                          .split(QLatin1Char(',')));
    EXPECT_EQ(texts(ObD(2008, 12, 1)), QStringLiteral("Všetky=0,nad 100 Sk=100,nad 500 Sk=500,nad 1000 Sk=1000,"
                                                      "nad 2000 Sk=2000,nad 3000 Sk=3000,nad 4000 Sk=4000,"
                                                      "nad 5000 Sk=5000")
                                           .split(QLatin1Char(',')));
    // The stored threshold is looked up by value in the list of the month's currency. 50 is item 3
    // of the euro list but missing from the crown list, and 500 is item 2 in crowns but missing in
    // euro; a missing value falls back to item 0, which sets no threshold. 100 exists in both, at
    // different positions.
    struct {
        TDateTime Month;
        int Stored, Index;
    } const cases[] = {{ObD(2009, 1, 1), 50, 3},  {ObD(2008, 1, 1), 50, 0},  {ObD(2008, 1, 1), 500, 2},
                       {ObD(2009, 1, 1), 500, 0}, {ObD(2009, 1, 1), 100, 4}, {ObD(2008, 1, 1), 100, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(MinBalanceIndex(MinBalanceItems(c.Month), c.Stored), c.Index) << c.Stored;
    // The text joins the balance type and the threshold. A threshold of 0 is left out, and the
    // type for all balances drops the threshold even when one is set.
    EXPECT_EQ(BalanceFilterText(obtBoth, {QStringLiteral("nad 10 €"), 10}),
              QStringLiteral("Preplatky a nedoplatky nad 10 €"));
    EXPECT_EQ(BalanceFilterText(obtUnderpaid, {QStringLiteral("Všetky"), 0}), QStringLiteral("Nedoplatky"));
    EXPECT_EQ(BalanceFilterText(obtAll, {QStringLiteral("nad 10 €"), 10}), QStringLiteral("Všetky"));
}

// A balance must lie beyond the threshold, not on it: -10 is dropped at 10 and -10.01 is kept.
// Differences as small as 1e-10 count as zero, while one cent does not. The sign is checked
// against the type, so 0.01 is no underpayment, and the type for all balances also keeps a zero.
TEST(OwnerBalanceRows, TheBalanceFilterComparesWithinTheEpsilon)
{
    struct {
        double Balance;
        int Type, Threshold;
        bool Kept;
    } const cases[] = {
        {0, obtAll, 0, true},           {0, obtBoth, 0, false},
        {1e-10, obtBoth, 0, false},     {-1e-10, obtBoth, 0, false},
        {0.01, obtBoth, 0, true},       {-0.01, obtBoth, 0, true},
        {-0.01, obtOverpaid, 0, false}, {0.01, obtUnderpaid, 0, false},
        {-10, obtUnderpaid, 10, false}, {-10.01, obtUnderpaid, 10, true},
        {10.01, obtOverpaid, 10, true}, {10, obtBoth, 10, false},
        {-500, obtAll, 10, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PassesBalanceFilter(c.Balance, c.Type, c.Threshold), c.Kept)
            << c.Balance << " type " << c.Type << " over " << c.Threshold;
}

// The summary's results equal the statement's sums for ownerships that
// begin or end within a month, both prescribing the months that the yearly
// statement charges: a month from the first day owned, a month on, while
// owned (from the 15th: that month too; to the 1st: not that month).
TEST(OwnerBalanceRows, TheSummaryEqualsTheStatementOfEachOwnership)
{
    TObLists l;
    l.Pay(ObD(2011, 3, 2), 50, ObD(2011, 3, 28));
    l.Pay(ObD(2011, 8, 2), 70, ObD(2011, 8, 28));
    l.Pay(ObD(2010, 12, 20), 1, ObD(2010, 12, 28)); // before the period
    TReceivableRec fee;
    fee.ReceivableId = 5;
    fee.OwnerId = 7;
    fee.IssueDate = ObD(2011, 4, 1);
    fee.Payment = 15;
    fee.Description = QStringLiteral("Poplatok");
    TReceivableRec later = fee;
    later.ReceivableId = 6;
    later.IssueDate = ObD(2012, 1, 5); // after the period
    l.Source.Receivables = {fee, later};
    l.Pay(ObD(2011, 5, 1), 10, ObD(2011, 5, 28));
    // Pay creates an advance, so the purpose and receivable are replaced here. Otherwise these 10
    // would be added to the advances and Paid would be 130 instead of 120.
    l.Entries.back().PurposeId = 6;
    l.Entries.back().ReceivableId = 5;
    // The list holds copies of the records, so the paid part is set on the copy; changing the
    // local variable would have no effect by now. 15 - 10 leaves 5 owed.
    l.Source.Receivables[0].PaidAmount = 10;
    const TDateRange year = ObPeriod(ObD(2011, 1, 1), ObD(2011, 12, 1));
    // From 15 March the owner is charged March to June at 50 and July to December at 60, 200 + 360
    // = 560. From 1 March to 1 August it is March to June and July, 200 + 60 = 260, since August
    // would begin on the day the ownership ends.
    struct {
        const char *Name;
        TDateTime From, To;
        double Prescribed;
    } const cases[] = {
        {"whole year", ObD(2010, 1, 1), NullDate, 6 * 50 + 6 * 60},
        {"from the 15th of January", ObD(2011, 1, 15), NullDate, 6 * 50 + 6 * 60},
        {"from the 15th of March", ObD(2011, 3, 15), NullDate, 4 * 50 + 6 * 60},
        {"to the 10th of August", ObD(2010, 1, 1), ObD(2011, 8, 10), 6 * 50 + 2 * 60},
        {"from the 1st of March to the 1st of August", ObD(2011, 3, 1), ObD(2011, 8, 1), 4 * 50 + 1 * 60},
    };
    for (const auto &c : cases) {
        l.Owner.FromDate = c.From;
        l.Owner.ToDate = c.To;
        const TOwnerBalanceResult r = ComputeOwnerBalance(l.Owner, l.Source, year, true);
        const TOwnerBalanceSection advances = OwnerAdvanceLines(l.Owner, l.Source, year);
        const TOwnerBalanceSection receivables = OwnerReceivableLines(l.Owner, l.Source, year);
        EXPECT_EQ(r.Prescribed, c.Prescribed) << c.Name;
        EXPECT_EQ(advances.SumPrescribed, r.Prescribed) << c.Name;
        // The statement prints the twelve months of the period even when some are not owned; those
        // are prescribed 0. No month here has two advances, which would add a row.
        EXPECT_EQ(advances.Lines.size(), 12u + 0) << c.Name;
        // Advances are not cut to the days owned: the 70 for August count as well for the
        // ownership that ends on 1 August. The 1 paid for December 2010 stays out of the period.
        EXPECT_EQ(r.Paid, 120) << c.Name;
        EXPECT_EQ(advances.SumPayment, r.Paid) << c.Name;
        EXPECT_EQ(r.Receivables, 5) << c.Name;
        // The summary holds the debt as a positive 5, the statement as a balance of -5. For the
        // whole year both then reach 120 - 660 - 5 = -545.
        EXPECT_EQ(receivables.SumBalance, -r.Receivables) << c.Name;
        EXPECT_EQ(OwnerTotalBalance(advances, receivables), r.Balance) << c.Name;
        EXPECT_EQ(ComputeOwnerBalance(l.Owner, l.Source, year, false).Receivables, 0) << c.Name;
    }
    // The receivable's row shows the date of its payment, 1 May, which is day 120, and 10 - 15 =
    // -5 as the balance.
    EXPECT_EQ(ObLineTexts(OwnerReceivableLines(l.Owner, l.Source, year)),
              QStringList{QStringLiteral("Poplatok|15|10|120|-5|6")});
}

// A month is prescribed as the yearly statement charges it, in whichever
// period holds it: the walk starts at the ownership's first day in the year,
// not in the period, so that consecutive periods add up to the year (from
// 15 January to 10 March: January and February; the March of 03-04 is not).
TEST(OwnerBalanceRows, ConsecutivePeriodsAddUpToTheYear)
{
    TObLists l;
    const struct {
        const char *Name;
        TDateTime From, To;
        double Year;
    } owners[] = {
        {"15 January to 10 March", ObD(2011, 1, 15), ObD(2011, 3, 10), 2 * 50},
        {"31 January to 20 June", ObD(2011, 1, 31), ObD(2011, 6, 20), 5 * 50},
        {"10 February to 25 November", ObD(2011, 2, 10), ObD(2011, 11, 25), 5 * 50 + 5 * 60},
        {"from 15 March", ObD(2011, 3, 15), NullDate, 4 * 50 + 6 * 60},
        {"to 10 August", ObD(2010, 1, 1), ObD(2011, 8, 10), 6 * 50 + 2 * 60},
        {"the whole year", ObD(2010, 1, 1), NullDate, 6 * 50 + 6 * 60},
    };
    // The first months of the consecutive periods; the last reaches December.
    const std::vector<std::vector<int>> splits = {
        {1}, {1, 3, 5}, {1, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 4, 11, 12}};
    for (const auto &o : owners) {
        l.Owner.FromDate = o.From;
        l.Owner.ToDate = o.To;
        for (const std::vector<int> &starts : splits) {
            double summary = 0, statement = 0;
            for (size_t k = 0; k < starts.size(); ++k) {
                // A part ends in the month before the next part starts, and the last part ends in
                // December: {1, 3, 5} gives January to February, March to April and May to
                // December.
                const int last = k + 1 < starts.size() ? starts[k + 1] - 1 : 12;
                const TDateRange part = ObPeriod(ObD(2011, starts[k], 1), ObD(2011, last, 1));
                summary += ComputeOwnerBalance(l.Owner, l.Source, part, false).Prescribed;
                statement += OwnerAdvanceLines(l.Owner, l.Source, part).SumPrescribed;
            }
            EXPECT_EQ(summary, o.Year) << o.Name << ", " << starts.size() << " periods";
            EXPECT_EQ(statement, o.Year) << o.Name << ", " << starts.size() << " periods";
        }
    }
    // Ownerships from or to a month's end (the 28th to the 31st): the
    // consecutive periods add up to the year's own figure as well (an
    // ownership from 31 December is charged no month, as the statement
    // walks whole months from its first day).
    const std::pair<TDateTime, TDateTime> monthEnds[] = {{ObD(2011, 2, 28), ObD(2011, 5, 31)},
                                                         {ObD(2011, 1, 31), ObD(2011, 6, 29)},
                                                         {ObD(2011, 4, 30), ObD(2011, 12, 31)},
                                                         {ObD(2011, 5, 31), ObD(2011, 8, 30)},
                                                         {ObD(2011, 12, 31), NullDate}};
    const TDateRange wholeYear = ObPeriod(ObD(2011, 1, 1), ObD(2011, 12, 1));
    for (const auto &[from, to] : monthEnds) {
        l.Owner.FromDate = from;
        l.Owner.ToDate = to;
        // The expected figure is computed over the undivided year instead of being written out, so
        // this part proves that splitting changes nothing, not that the yearly figure itself is
        // right.
        const double year = ComputeOwnerBalance(l.Owner, l.Source, wholeYear, false).Prescribed;
        EXPECT_EQ(OwnerAdvanceLines(l.Owner, l.Source, wholeYear).SumPrescribed, year);
        for (const std::vector<int> &starts : splits) {
            double summary = 0;
            for (size_t k = 0; k < starts.size(); ++k) {
                const int last = k + 1 < starts.size() ? starts[k + 1] - 1 : 12;
                summary +=
                    ComputeOwnerBalance(l.Owner, l.Source, ObPeriod(ObD(2011, starts[k], 1), ObD(2011, last, 1)), false)
                        .Prescribed;
            }
            EXPECT_EQ(summary, year) << "from " << from << ", " << starts.size() << " periods";
        }
    }
    l.Owner.FromDate = ObD(2011, 1, 15);
    l.Owner.ToDate = ObD(2011, 3, 10);
    const TDateRange marchApril = ObPeriod(ObD(2011, 3, 1), ObD(2011, 4, 1));
    // The months begin on 15 January and 15 February; the next would begin on 15 March, after the
    // ownership has ended on the 10th. A walk restarted at 1 March would wrongly charge 50.
    EXPECT_EQ(ComputeOwnerBalance(l.Owner, l.Source, marchApril, false).Prescribed, 0);
    EXPECT_EQ(ObLineTexts(OwnerAdvanceLines(l.Owner, l.Source, marchApril)),
              (QStringList{QStringLiteral("Za obdobie  03 / 2011|0|0||0|6"),
                           QStringLiteral("Za obdobie  04 / 2011|0|0||0|6")}));
    // Over the turn of the year: each year's months from the ownership's
    // first day in that year (15 October, then 1 January).
    l.Owner.FromDate = ObD(2011, 10, 15);
    l.Owner.ToDate = ObD(2012, 2, 10);
    const TDateRange turn = ObPeriod(ObD(2011, 11, 1), ObD(2012, 2, 1));
    // The walk of 2011 gives 15 November and 15 December, the walk of 2012 gives 1 January and 1
    // February, four months at 60. Carrying the 15th over into 2012 would lose February, because
    // 15 February is after the end on the 10th.
    EXPECT_EQ(ComputeOwnerBalance(l.Owner, l.Source, turn, false).Prescribed, 4 * 60);
    EXPECT_EQ(ComputeOwnerBalance(l.Owner, l.Source, ObPeriod(ObD(2012, 2, 1), ObD(2012, 3, 1)), false).Prescribed, 60);
}

TEST(OwnerBalanceRows, CrownPaymentsAreConvertedToTheEuroOfTheFromMonth)
{
    // The object has a name so that it lives to the end of the test; an unnamed temporary would be
    // destroyed at the end of this statement.
    const TOpenedYear opened(2008);
    TObLists l;
    // A 2008 database: paid in crowns in December for January 2009.
    l.Pay(ObD(2008, 12, 20), 301.26, ObD(2009, 1, 28));
    const TDateRange january = ObPeriod(ObD(2009, 1, 1), ObD(2009, 1, 1));
    // 301.26 crowns at 30.126 to the euro are 10 euro. The division is done in floating point,
    // hence the tolerance.
    EXPECT_NEAR(PaidAdvances(7, l.Entries, january), 10, 1e-9);
    EXPECT_NEAR(OwnerAdvanceLines(l.Owner, l.Source, january).SumPayment, 10, 1e-9);
    const TDateRange december = ObPeriod(ObD(2008, 12, 1), ObD(2008, 12, 1));
    // The same entry now belongs to December 2008. A period that starts in crowns leaves the
    // amount as it was paid, 301.26.
    l.Entries[0].FromPeriod = ObD(2008, 12, 28);
    EXPECT_NEAR(PaidAdvances(7, l.Entries, december), 301.26, 1e-9);
}

TEST(OwnerBalanceRows, APeriodOverTheChangeoverPrescribesInTheCurrencyOfItsStart)
{
    const TOpenedYear opened(2008);
    TObLists l;
    l.Owner.FromDate = ObD(2008, 1, 1);
    // 1000 Sk a month in December 2008, 40 EUR from January 2009, each paid.
    l.Source.Plans = {{3, 7, ObD(2008, 12, 1), 1000}, {4, 7, ObD(2009, 1, 1), 40}};
    // The constructor's service lines belong to plans 1 and 2, which the new plan list no longer
    // has; they are replaced by one line for each new plan.
    l.Source.ServiceAdvances.clear();
    for (const auto &[plan, payment] : {std::pair{3, 1000.0}, std::pair{4, 40.0}}) {
        TServiceAdvanceRec line;
        line.AdvancePlanId = plan;
        line.ServiceId = 1;
        line.Payment = payment;
        l.Source.ServiceAdvances.push_back(line);
    }
    l.Pay(ObD(2008, 12, 31), 1000, ObD(2008, 12, 1));
    l.Pay(ObD(2009, 1, 31), 40, ObD(2009, 1, 1));
    // The month in which the period starts sets the currency of the whole result. From December
    // the 40 euro of January become 40 * 30.126 = 1205.04 crowns, 2205.04 with December's 1000; a
    // period starting in January stays at 40.
    const struct {
        const char *Case;
        TDateRange Period;
        double Prescribed;
    } cases[] = {
        {"December to January: in crowns", ObPeriod(ObD(2008, 12, 1), ObD(2009, 1, 1)), 1000 + 40 * 30.126},
        {"December alone", ObPeriod(ObD(2008, 12, 1), ObD(2008, 12, 1)), 1000},
        {"January alone: in euro", ObPeriod(ObD(2009, 1, 1), ObD(2009, 1, 1)), 40},
    };
    for (const auto &c : cases) {
        const TOwnerBalanceResult r = ComputeOwnerBalance(l.Owner, l.Source, c.Period, false);
        EXPECT_NEAR(r.Prescribed, c.Prescribed, 1e-9) << c.Case;
        EXPECT_NEAR(r.Paid, c.Prescribed, 1e-9) << c.Case;
        // The sums may differ by a rounding error, but the balance of a settled period has to be
        // exactly 0, so converting the prescribed and the paid side must leave no remainder.
        EXPECT_EQ(r.Balance, 0) << c.Case;
        // The statement's months agree with the summary, each settled.
        const TOwnerBalanceSection lines = OwnerAdvanceLines(l.Owner, l.Source, c.Period);
        EXPECT_NEAR(lines.SumPrescribed, c.Prescribed, 1e-9) << c.Case;
        EXPECT_EQ(lines.SumBalance, 0) << c.Case;
    }
}
