// The texts of an owner's penalty detail without widgets: the headings of
// the computation by method and periodicity, a time-line row in the basic
// and the minimum view, the total row and the debt list's penalty.

#include "receivables/penalization/listing/OwnerPenaltyTexts.h"
#include "tests/receivables/PenalFixture.h"

namespace {

// Feeds hand-built settings and rows to the text functions and compares the exact strings. The
// first test runs a table of methods and periodicities through ComputationHeadings, then lets
// ComputationHeadingsFor take both from the settings. The second describes one debt by two event
// rows and copies them with a field or two changed, so that a different text can be traced to that
// change.
TEST(OwnerPenaltyTexts, HeadingsByMethodAndPeriodicity)
{
    const QString days = QStringLiteral("Počet dní"), months = QStringLiteral("Počet mesiacov");
    const QString daily = QStringLiteral("Denné penále"), once = QStringLiteral("Jednoráz. penále"),
                  monthly = QStringLiteral("Mesačné penále");
    struct TCase {
        int Method;
        QString Count[3], PerPeriod[3]; // periodicity 0, 1, 30
    } cases[] = {
        {KMethodNone, {days, days, days}, {daily, daily, daily}},
        {KMethodFixed, {days, days, months}, {once, daily, monthly}},
        {KMethodPercent, {days, days, months}, {once, daily, monthly}},
        {KMethodInterest, {days, days, months}, {once, daily, monthly}},
        {KMethodRateTable, {days, days, days}, {daily, daily, daily}},
    };
    // The order must match the Count and PerPeriod columns of the table, because p indexes all
    // three arrays.
    const int periodicities[] = {KOneOff, KDaily, KMonthly};
    for (const TCase &c : cases)
        for (int p = 0; p < 3; ++p) {
            const TComputationHeadings h = ComputationHeadings(c.Method, periodicities[p]);
            EXPECT_EQ(h.Count, c.Count[p]) << c.Method << "/" << periodicities[p];
            EXPECT_EQ(h.PerPeriod, c.PerPeriod[p]) << c.Method << "/" << periodicities[p];
        }

    // The view decides the periodicity; the debt's kind the method.
    TPenalSettings s;
    // The three periodicities differ, so the heading tells which setting was read: the advance
    // gives daily or, in the minimum view, monthly, and the receivable one-off.
    s.AdvPenaltyMethod = KMethodPercent;
    s.AdvPeriodicity = KDaily;
    s.AdvMinPeriodicity = KMonthly;
    s.RecPenaltyMethod = KMethodFixed;
    s.RecPeriodicity = KOneOff;
    TPenalRow advance;
    advance.DebtId = -2;
    TPenalRow receivable;
    receivable.DebtId = 7;
    EXPECT_EQ(ComputationHeadingsFor(advance, {false}, s).PerPeriod, daily);
    EXPECT_EQ(ComputationHeadingsFor(advance, {true}, s).PerPeriod, monthly);
    EXPECT_EQ(ComputationHeadingsFor(receivable, {false}, s).PerPeriod, once);
}

TEST(OwnerPenaltyTexts, RowsOfBothViewsAndTheTotal)
{
    // An advance of 100,00 due 15 March, 40,00 paid late, the rest unpaid;
    // its minimum of 2,00 a month beats the daily 0,1 %.
    TPenalRow due;
    due.DebtId = -2;
    due.DebtKind = KAdvanceDebt;
    due.EventKind = KAdvancePaid;
    due.DueDate = D(2011, 3, 15);
    due.DebtAmount = 100;
    due.EventDate = D(2011, 3, 25);
    due.EventAmount = 40;
    due.OpenAmount = 100;
    // From 15 to 25 March is 10 days: 100,00 x 0,1 % x 10 = 1,00.
    due.DelayCount = 10;
    due.RatePercent = 0.1;
    due.Penalty = 1;
    due.MinDelayCount = 1;
    due.MinAmount = 2;
    due.Minimum = 2;
    due.UseMinimum = due.IsPenalizable = true;
    TPenalRow rest = due;
    rest.DebtKind = KNotDebt;
    rest.EventKind = KUnpaidRest;
    rest.EventDate = D(2011, 3, 31);
    rest.EventAmount = 60;
    rest.OpenAmount = 60;
    // From 25 to 31 March is 6 days: 60,00 x 0,1 % x 6 = 0,36.
    rest.DelayCount = 6;
    rest.Penalty = 0.36;
    // The minimum stands on the first row alone, so summing the rows counts it once.
    rest.MinDelayCount = 0;
    rest.Minimum = 0;
    const TPenalRows rows{due, rest};

    // Joins the cells from ccDueDate to ccPenalty inclusive; an empty cell shows as two adjacent
    // bars.
    const auto texts = [](const TPenalRow &row, TPenalView view) {
        QStringList out;
        for (int c = ccDueDate; c <= ccPenalty; ++c)
            out << ComputationRowText(row, view, c);
        return out.join(QLatin1Char('|'));
    };
    EXPECT_EQ(texts(due, {false}),
              QStringLiteral("15.03.2011|100,00 |40,00 |25.03.2011|100,00 |10|0,100|0,1000|1,00 "));
    EXPECT_EQ(texts(due, {true}), QStringLiteral("15.03.2011|100,00 |40,00 |25.03.2011|100,00 |1||2,00 |2,00 "));
    // A row that is not the debt itself leaves the first three cells empty; one day costs 60,00 x
    // 0,1 % = 0,0600.
    EXPECT_EQ(texts(rest, {false}), QStringLiteral("|||31.03.2011|60,00 |6|0,100|0,0600|0,36 "));
    // With an overpaid rest the label replaces the date, and the count, rate and daily cells are
    // empty. The 0,36 is merely carried over from the copied row.
    TPenalRow overpaid = rest;
    overpaid.EventKind = KOverpaidRest;
    overpaid.DelayCount = 0;
    EXPECT_EQ(texts(overpaid, {false}), QStringLiteral("|||Preplatok:|60,00 ||||0,36 "));

    // The minimum charged: held "Základné penále" shows the basic sum.
    EXPECT_FALSE(ShownView(due, true).Minimum);
    EXPECT_TRUE(ShownView(due, false).Minimum);
    EXPECT_EQ(ComputationTotalLabel(due, false), QStringLiteral("Minimálne penále:  "));
    EXPECT_EQ(ComputationTotalLabel(due, true), QStringLiteral("Základné penále:  "));
    // The totals add up the rows: 2,00 + 0 for the minimum, 1,00 + 0,36 for the basic penalty.
    EXPECT_EQ(ComputationTotalText(due, rows, false), QStringLiteral("2,00 "));
    EXPECT_EQ(ComputationTotalText(due, rows, true), QStringLiteral("1,36 "));
    EXPECT_EQ(DebtPenaltyText(due, rows), QStringLiteral("2,00 "));

    // Only the row passed first changes here; the list stays the same, so the flags are taken from
    // that row.
    TPenalRow forgiven = due;
    forgiven.IsPenaltyStop = true;
    EXPECT_EQ(ComputationTotalLabel(forgiven, false), QStringLiteral("Odpustené penále:  "));
    EXPECT_EQ(DebtPenaltyText(forgiven, rows), QStringLiteral("0,00 "));
    TPenalRow free = due;
    free.IsPenalizable = false;
    EXPECT_EQ(ComputationTotalLabel(free, false), QStringLiteral("Nepenalizuje sa  "));
    EXPECT_TRUE(ComputationTotalText(free, rows, false).isEmpty());
    EXPECT_EQ(DebtPenaltyText(free, rows), QStringLiteral("---   "));
}

} // namespace
