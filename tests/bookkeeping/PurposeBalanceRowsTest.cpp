// Income and expense of the purposes: ordinary purposes by their payments,
// advance and statement purposes by the splits of their service group, the
// unassigned group only when something was booked to it, the transit items.

#include "bookkeeping/reports/PurposeBalanceRows.h"
#include "ServiceBalanceFixture.h"
#include "tests/support/OpenedYearScope.h"

#include <gtest/gtest.h>

using namespace SbFixture;

namespace {
// The constructor fills both lists, and the tests then read them through a const object. Purposes
// 1 to 5 sit in the group of the same number and have no service group (-1). The purposes 30 to
// 32, rent and repairs hang on groups 6 and 7.
struct TPbChart {
    std::vector<TAccountGroupRec> Groups;
    std::vector<TPurposeRec> Purposes;
    TPbChart()
    {
        const auto group = [this](int32_t id, const char *name, bool income, int sequence) {
            TAccountGroupRec g;
            g.AccountGroupId = id;
            g.Name = QString::fromUtf8(name);
            g.IsIncome = income;
            g.Sequence = sequence;
            Groups.push_back(g);
        };
        group(1, "Nezaradené", false, 1);
        // Even numbers become income groups and odd ones expense groups, so purpose 4 stands on
        // the income side and purpose 5 on the expense side.
        for (int32_t id = 2; id <= 5; ++id)
            group(id, "Pevné", id % 2 == 0, id);
        // The sequences run against the ids here: group 7 has sequence 6 and group 6 has sequence
        // 7. A balance sorted by id would put the income first and fail the expected order below.
        group(6, "Príjmy", true, 7);
        group(7, "Výdavky", false, 6);
        // One kind number sets both flags, so a purpose is an advance (1), a statement (2) or
        // neither (0), but not both at once.
        const auto purpose = [this](int32_t id, int32_t group, const char *name, int kind, int32_t serviceGroup) {
            TPurposeRec p;
            p.PurposeId = id;
            p.AccountGroupId = group;
            p.Name = QString::fromUtf8(name);
            p.IsAdvancePayment = kind == 1;
            p.IsStatementPayment = kind == 2;
            p.ServiceGroupId = serviceGroup;
            Purposes.push_back(p);
        };
        purpose(1, 1, "Nezaradené", 0, -1);
        for (int32_t id = 2; id <= 5; ++id)
            purpose(id, id, "Pevná", 0, -1);
        // The advance entries below carry purpose 2, not 30 or 31. The service group in the last
        // argument brings their splits to a row: an advance for KHeat lands on purpose 30 through
        // service group 1.
        purpose(30, 6, "Zálohy bývanie", 1, 1);
        purpose(31, 6, "Zálohy fond", 1, 2);
        purpose(32, 6, "Vyúčtovanie", 2, 1);
        purpose(KRent, 6, "Nájom", 0, -1);
        purpose(KRepairs, 7, "Opravy", 0, -1);
    }
};

QStringList PbTexts(const TPurposeBalance &b)
{
    QStringList texts;
    // QString::arg writes a double with at most six significant digits, so 602.52 compares as that
    // text even when a currency conversion leaves a tiny remainder.
    for (const TPurposeBalanceRow &r : b.Rows)
        texts << QStringLiteral("%1|%2|%3|%4").arg(r.AccountGroup, r.PurposeName).arg(r.Income).arg(r.Expense);
    return texts;
}
} // namespace

TEST(PurposeBalanceRows, PurposesByGroupWithAdvancesAndSettlementsOfTheirServiceGroup)
{
    TJournal j = Journal2008();
    // Purposes 4 and 5 are the transit items. They carry a Payment and no splits, and they are
    // expected in the transit totals, not among the rows.
    j.Add(KBank, true, 4, Day(2008, 4, 2), NullDate, {});
    j.Entries.back().Payment = 500;
    j.Add(0, false, 5, Day(2008, 4, 2), NullDate, {});
    j.Entries.back().Payment = 300;
    j.Add(0, false, 3, Day(2008, 4, 20), Day(2008, 4, 1), {{KHeat, 5}}); // an overpayment paid back
    const TPbChart chart;
    const TPurposeBalance b = BuildPurposeBalance(chart.Groups, chart.Purposes, j.Services, j.Entries, j.Splits,
                                                  {Day(2008, 3, 1), Day(2008, 4, 30)});
    // The expense group comes first by its sequence; no unassigned group.
    EXPECT_EQ(PbTexts(b), (QStringList{
                              "Výdavky|Opravy|0|102",
                              "Príjmy|Zálohy bývanie - (Zálohy od vlastníkov)|150|0",
                              "Príjmy|Zálohy fond - (Zálohy od vlastníkov)|200|0",
                              "Príjmy|Vyúčtovanie - (Vyúčtovania)|35|0",
                              "Príjmy|Nájom|20|0",
                          }));
    // 500 came in and 300 went out, so the balance is 500 - 300 = 200.
    EXPECT_DOUBLE_EQ(b.TransitIncome, 500);
    EXPECT_DOUBLE_EQ(b.TransitExpense, 300);
    EXPECT_DOUBLE_EQ(b.TransitBalance(), 200);
    // The indexes rely on the order checked above: row 0 is the repairs, an expense, and row 1 the
    // first advance, an income.
    EXPECT_FALSE(b.Rows[0].PrintsIncome());
    EXPECT_TRUE(b.Rows[0].PrintsExpense());
    EXPECT_TRUE(b.Rows[1].PrintsIncome());
}

TEST(PurposeBalanceRows, TheUnassignedGroupPrintsOnlyWhenSomethingWasBookedToIt)
{
    TJournal j = Journal2008();
    // This one entry of purpose 1 serves both cases. Its date, 3 May, lies outside April and
    // inside May, so the period alone decides whether the group appears.
    j.Add(KBank, true, 1, Day(2008, 5, 3), NullDate, {}).Payment = 7;
    const TPbChart chart;
    const struct {
        const char *Case;
        int Month;
        bool Unassigned;
    } cases[] = {{"nothing unassigned in April", 4, false}, {"an unassigned income in May", 5, true}};
    for (const auto &c : cases) {
        const TPurposeBalance b = BuildPurposeBalance(chart.Groups, chart.Purposes, j.Services, j.Entries, j.Splits,
                                                      {Day(2008, c.Month, 1), Day(2008, c.Month, 28)});
        // Group 1 has the lowest sequence, so it can be looked for in the first row. The check for
        // an empty list comes first because front() needs an element.
        const bool found = !b.Rows.empty() && b.Rows.front().AccountGroupId == 1;
        EXPECT_EQ(found, c.Unassigned) << c.Case;
        if (found) {
            EXPECT_EQ(PbTexts(b).front(), QStringLiteral("Nezaradené|Nezaradené|7|0"));
            // Unlike the repairs row of the first test, this row prints both columns, although its
            // expense is 0.
            EXPECT_TRUE(b.Rows.front().PrintsIncome() && b.Rows.front().PrintsExpense());
        }
    }
}

TEST(PurposeBalanceRows, APeriodOverTheChangeoverSumsInTheCurrencyOfItsStart)
{
    // The opened year stays 2008 for both cases, yet the January period sums in euro: the start of
    // the period chooses the currency, not the opened year.
    const TOpenedYear opened(2008);
    TJournal j;
    j.Add(0, true, KRent, Day(2008, 12, 31), NullDate, {{KHeat, 301.26}});
    j.Add(0, true, KRent, Day(2009, 1, 2), NullDate, {{KHeat, 10}});
    j.Add(0, true, 2, Day(2009, 1, 31), Day(2009, 1, 1), {{KHeat, 20}});
    j.Add(KBank, true, 4, Day(2008, 12, 31), NullDate, {}).Payment = 301.26;
    j.Add(0, false, 5, Day(2009, 1, 1), NullDate, {}).Payment = 5;
    const TPbChart chart;
    // The rate is 30.126 crowns to the euro. From December the rent is 301.26 + 10 * 30.126 =
    // 602.52, the advance 20 * 30.126 = 602.52 and the transit expense 5 * 30.126 = 150.63. From
    // January the December entries drop out and the euro sums stay as booked.
    const struct {
        const char *Case;
        TDateRange Period;
        const char *Rent, *Advances;
        double TransitIncome, TransitExpense;
    } cases[] = {
        {"December to January: crowns", {Day(2008, 12, 1), Day(2009, 1, 31)}, "602.52", "602.52", 301.26, 150.63},
        {"January: euro", {Day(2009, 1, 1), Day(2009, 1, 31)}, "10", "20", 0, 5},
    };
    for (const auto &c : cases) {
        const TPurposeBalance b =
            BuildPurposeBalance(chart.Groups, chart.Purposes, j.Services, j.Entries, j.Splits, c.Period);
        const QStringList texts = PbTexts(b);
        EXPECT_TRUE(texts.contains(QStringLiteral("Príjmy|Nájom|%1|0").arg(QLatin1String(c.Rent)))) << c.Case;
        EXPECT_TRUE(texts.contains(
            QStringLiteral("Príjmy|Zálohy bývanie - (Zálohy od vlastníkov)|%1|0").arg(QLatin1String(c.Advances))))
            << c.Case;
        // The transit sums are compared as numbers, so the multiplication by the rate needs a
        // small tolerance.
        EXPECT_NEAR(b.TransitIncome, c.TransitIncome, 1e-9) << c.Case;
        EXPECT_NEAR(b.TransitExpense, c.TransitExpense, 1e-9) << c.Case;
    }
}
