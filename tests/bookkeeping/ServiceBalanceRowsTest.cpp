// The sums of the service balances: the date of an entry in each view, the
// sums by purpose, the rows of services and parts, and the detailed report's
// sums, balances and lines.

#include "ServiceBalanceFixture.h"
#include "core/base/Calendar.h"
#include "core/base/Currency.h"
#include "core/state/DbSettings.h"
#include "tests/support/OpenedYearScope.h"

#include <gtest/gtest.h>

using namespace SbFixture;

namespace {
// Both months lie in the same year. A period across the turn of the year has to be written out
// with its two days, as the changeover test does.
TDateRange SbMonths(int y, int fromMonth, int toMonth)
{
    return {Day(y, fromMonth, 1), EndOfMonth(Day(y, toMonth, 1))};
}

// Puts the four sums and their balance into one text, so a failed comparison shows them together.
// By default arg() writes a double with up to six significant digits, which hides tiny binary
// remainders: 301.26 crowns turned into euro print as 10.
QString SbSums(const TServiceSums &s)
{
    return QStringLiteral("%1/%2/%3/%4=%5")
        .arg(s.Advance)
        .arg(s.Statement)
        .arg(s.Income)
        .arg(s.Expense)
        .arg(s.Balance());
}
} // namespace

// In the period view the entry date is kept within the months paid for. An earlier payment moves
// to the first day of FromPeriod and a later one to the end of ToPeriod; a date in between stays.
// Without ToPeriod the month of FromPeriod is the whole span, so 10 May for March gives 31 March.
// Without either, the entry date stands.
TEST(ServiceBalanceRows, AnEntryCountsByItsEntryDateOrByThePeriodItPays)
{
    const struct {
        const char *Case;
        TDateTime EntryDate, FromPeriod, ToPeriod, PeriodDate;
    } cases[] = {
        {"paid in advance: the month paid for", Day(2008, 3, 15), Day(2008, 4, 1), Day(2008, 4, 30), Day(2008, 4, 1)},
        {"paid within the month", Day(2008, 3, 10), Day(2008, 3, 1), NullDate, Day(2008, 3, 10)},
        {"paid late: the end of the last month", Day(2008, 5, 10), Day(2008, 2, 1), Day(2008, 3, 31), Day(2008, 3, 31)},
        {"paid late for one month", Day(2008, 5, 10), Day(2008, 3, 1), NullDate, Day(2008, 3, 31)},
        {"no period: the entry date", Day(2008, 5, 10), NullDate, NullDate, Day(2008, 5, 10)},
    };
    for (const auto &c : cases) {
        TBookEntryRec e;
        e.EntryDate = c.EntryDate;
        e.FromPeriod = c.FromPeriod;
        e.ToPeriod = c.ToPeriod;
        EXPECT_EQ(EntryViewDate(e, false), c.PeriodDate) << c.Case;
        // The date view ignores the period fields, also where the period view moves the date.
        EXPECT_EQ(EntryViewDate(e, true), c.EntryDate) << c.Case;
    }
}

TEST(ServiceBalanceRows, SumsByPurposeInEachView)
{
    const TOpenedYear opened(2008);
    const TJournal j = Journal2008();
    // The same advance changes months with the view. By date the heating has 100 in March and 40 -
    // 60 = -20 in April; by period March is empty and April has 100 + 40 - 60 = 80. The lift's 30
    // was paid in March for March and stays there in the period view.
    const struct {
        const char *Case;
        int Month;
        bool DateView;
        int32_t ServiceId;
        const char *Sums; // advances/settlements/income/expense=balance
    } cases[] = {
        // The advance paid on 15 March for April.
        {"advance, March by date", 3, true, KHeat, "100/0/0/0=100"},
        {"advance, April by date", 4, true, KHeat, "0/40/0/60=-20"},
        {"advance, March by period", 3, false, KHeat, "0/0/0/0=0"},
        {"advance, April by period", 4, false, KHeat, "100/40/0/60=80"},
        {"lift, March by period", 3, false, KLift, "0/0/0/30=-30"},
        {"lift, April by period", 4, false, KLift, "50/0/20/12=58"},
        {"repair fund, April by period", 4, false, KFund, "200/0/0/0=200"},
    };
    for (const auto &c : cases) {
        const TServiceSumTable table =
            SumServices(DbSettings.Bookkeeping(), j.Entries, j.Splits, SbMonths(2008, c.Month, c.Month), c.DateView);
        // Whole() gives the service with its parts included: the lift's 12 in April was booked to
        // the cabin and is still counted here.
        EXPECT_EQ(SbSums(table.Whole(c.ServiceId)), QString::fromLatin1(c.Sums)) << c.Case;
    }
}

TEST(ServiceBalanceRows, MonthEndsAndTheCurrencyChangeoverInEachView)
{
    const TOpenedYear opened(2008);
    TJournal j;
    // A payment on the last day of a leap February, which drops out if the month's end is taken as
    // the 28th or the last day is left out of the range.
    j.Add(0, true, KRent, Day(2008, 2, 29), Day(2008, 2, 1), {{KHeat, 29}});
    j.Add(0, true, 2, Day(2008, 12, 31), Day(2009, 1, 1), {{KHeat, 301.26}}); // crowns for January 2009
    j.Add(0, false, KRepairs, Day(2009, 1, 31), Day(2009, 1, 1), {{KHeat, 5}});
    // The rate is 30.126 crowns to the euro, so 301.26 crowns are 10 euro and 5 euro are 150.63
    // crowns. An amount is in the currency of its entry date, even when the period view moves it:
    // the advance of 31 December counts in January 2009 but has to be converted. The sums come out
    // in the currency of the period's start, so January is in euro and December to January in
    // crowns.
    const struct {
        const char *Case;
        TDateRange Period;
        bool DateView;
        const char *Sums; // advances/settlements/income/expense=balance
    } cases[] = {
        {"29 February by date", SbMonths(2008, 2, 2), true, "0/0/29/0=29"},
        {"29 February by period", SbMonths(2008, 2, 2), false, "0/0/29/0=29"},
        {"the advance of 31 December by date", SbMonths(2008, 12, 12), true, "301.26/0/0/0=301.26"},
        {"December by period: the advance is January's", SbMonths(2008, 12, 12), false, "0/0/0/0=0"},
        {"January 2009 by period: the crowns in euro", SbMonths(2009, 1, 1), false, "10/0/0/5=5"},
        {"January 2009 by date: 31 January", SbMonths(2009, 1, 1), true, "0/0/0/5=-5"},
        {"December to January by date: the euro in crowns",
         {Day(2008, 12, 1), Day(2009, 1, 31)},
         true,
         "301.26/0/0/150.63=150.63"},
    };
    for (const auto &c : cases) {
        const TServiceSumTable table = SumServices(DbSettings.Bookkeeping(), j.Entries, j.Splits, c.Period, c.DateView);
        EXPECT_EQ(SbSums(table.Whole(KHeat)), QString::fromLatin1(c.Sums)) << c.Case;
    }
}

TEST(ServiceBalanceRows, ServicesWithPartsGetTheRemainderAndThePartRows)
{
    const TOpenedYear opened(2008);
    const TJournal j = Journal2008();
    // Both months together, so each part has an expense: 30 for the engine room and 12 for the
    // cabin, which make up the lift's 42.
    const TServiceSumTable table =
        SumServices(DbSettings.Bookkeeping(), j.Entries, j.Splits, SbMonths(2008, 3, 4), false);
    const std::vector<TServiceBalanceRow> rows = BuildServiceBalanceRows(j.Groups, j.Services, j.Parts, table);
    QStringList texts;
    // The part id is included because it tells the row kinds apart: -1 for a service, 0 for its
    // remainder, otherwise the part. The lift's lower rows must add up to its own row: 70 - 30 -
    // 12 = 28.
    for (const TServiceBalanceRow &r : rows)
        texts << QStringLiteral("%1 %2 %3 %4").arg(r.ServiceGroup, r.Name).arg(r.ServicePartId).arg(SbSums(r.Sums));
    // The heating has no parts and so no "(Nečlenené)" line.
    EXPECT_EQ(texts, (QStringList{
                         "Služby spojené s bývaním Teplo -1 100/40/0/60=80",
                         "Služby spojené s bývaním Výťah -1 50/0/20/42=28",
                         "Služby spojené s bývaním (Nečlenené) 0 50/0/20/0=70",
                         "Služby spojené s bývaním Strojovňa 11 0/0/0/30=-30",
                         "Služby spojené s bývaním Kabína 12 0/0/0/12=-12",
                         "Fond opráv Fond opráv -1 200/0/0/0=200",
                     }));
    // Rows 0 and 1 are the heating and the lift, so the lift's remainder comes at 2 and its first
    // part at 3.
    EXPECT_EQ(rows[2].Kind, TServiceRowKind::NoPart);
    EXPECT_EQ(rows[3].Kind, TServiceRowKind::Part);
}

TEST(ServiceEconomyRows, APartCountsNoAdvancesOrSettlementsAndHasNoBalances)
{
    const TOpenedYear opened(2008);
    const TJournal j = Journal2008();
    // The remainder differs from the summary on purpose of the same month: the summary's row
    // counts the April advance of 50 and shows 70, while the detail of part 0 leaves advances out
    // and shows 20. The whole service keeps the 50 in its sums but gets no line for it.
    const struct {
        const char *Case;
        int32_t Part;
        const char *Name;
        const char *Sums;
        QStringList Lines; // voucher | bank | cash | internal, income then expense
    } cases[] = {
        {"the remainder", 0, "Výťah - (Nečlenené)", "0/0/20/0=20", {"I-03||( 20,00|)"}},
        {"a part", KCabin, "Výťah - Kabína", "0/0/0/12=-12", {"V-005||12,00|"}},
        {"the whole service", -1, "Výťah", "50/0/20/12=58", {"I-03||( 20,00|)", "V-005||12,00|"}},
    };
    for (const auto &c : cases) {
        const TServiceEconomy e =
            BuildServiceEconomy({KLift, c.Part, SbMonths(2008, 4, 4), false}, j.Sources(), j.Entries);
        EXPECT_EQ(e.ServiceName, QString::fromUtf8(c.Name)) << c.Case;
        EXPECT_EQ(SbSums(e.Sums), QString::fromLatin1(c.Sums)) << c.Case;
        QStringList lines;
        // A line has either an income or an expense, so joining the two texts of a column gives
        // its one amount. An internal voucher has its amount in the cash column after an opening
        // bracket, and the closing bracket comes from the internal column; hence "( 20,00|)".
        for (const TServiceEconomyLine &l : e.Lines)
            lines << QStringList{l.VoucherNr, l.BankIncome + l.BankExpense, l.CashIncome + l.CashExpense,
                                 l.IDIncome + l.IDExpense}
                         .join(QLatin1Char('|'));
        EXPECT_EQ(lines, c.Lines) << c.Case;
        EXPECT_EQ(e.HasInternal, c.Part != KCabin) << c.Case;
        // The lift has no initial balance, yet the whole service shows balances here: the period
        // view adds up the months paid for and does not need one. The date view of the same
        // service shows none.
        EXPECT_EQ(e.ShowBalances, c.Part == -1) << c.Case;
    }
}

TEST(ServiceEconomyRows, AMonthClosesWithTheNextMonthsOpeningAlsoWithARefund)
{
    const TOpenedYear opened(2008);
    TJournal j = Journal2008();
    // An expense under the settlement purpose lessens the settlements instead of raising the
    // expenses: 40 - 15 = 25.
    j.Add(0, false, 3, Day(2008, 4, 25), Day(2008, 4, 1), {{KHeat, 15}}); // an overpayment paid back
    for (const bool dateView : {true, false}) {
        const TServiceEconomy april =
            BuildServiceEconomy({KHeat, -1, SbMonths(2008, 4, 4), dateView}, j.Sources(), j.Entries);
        const TServiceEconomy may =
            BuildServiceEconomy({KHeat, -1, SbMonths(2008, 5, 5), dateView}, j.Sources(), j.Entries);
        EXPECT_DOUBLE_EQ(april.Sums.Statement, 25) << dateView;
        // By date April closes with 3112.6 + 25 - 60 = 3077.6, by period with 0 + 100 + 25 - 60 =
        // 65. May's opening is computed from the entries on its own, so the two agree only if both
        // calculations treat the refund alike.
        EXPECT_NEAR(april.FinalBalance(), may.InitialBalance, 1e-9) << dateView;
    }
}

TEST(ServiceEconomyRows, OpeningBalanceOfEachView)
{
    const TOpenedYear opened(2008);
    TJournal j = Journal2008();
    // By date, April opens with the initial 3012.6 and the March advance of 100, then adds 40 - 60
    // to close with 3092.6. The period view leaves the initial balance out: April opens with 0 and
    // closes with 80, which is May's opening. For January 2009 the crowns carried over are
    // converted first, and the 10 already in euro is added after that.
    const struct {
        const char *Case;
        int32_t ServiceId;
        TDateRange Period;
        bool DateView;
        bool ShowBalances;
        double Opening, Final;
    } cases[] = {
        {"date view: initial balance and the March advance", KHeat, SbMonths(2008, 4, 4), true, true, 3112.6, 3092.6},
        {"period view: the months paid for since January", KHeat, SbMonths(2008, 5, 5), false, true, 80, 80},
        {"period view in April: the advance is April's", KHeat, SbMonths(2008, 4, 4), false, true, 0, 80},
        {"date view without an initial balance: none", KLift, SbMonths(2008, 4, 4), true, false, 0, 8},
        {"a 2009 period of a 2008 database: in euro", KHeat, SbMonths(2009, 1, 1), true, true, SkkToEur(3092.6),
         SkkToEur(3092.6) + 10},
    };
    for (const auto &c : cases) {
        const TServiceEconomy e = BuildServiceEconomy({c.ServiceId, -1, c.Period, c.DateView}, j.Sources(), j.Entries);
        EXPECT_EQ(e.ShowBalances, c.ShowBalances) << c.Case;
        EXPECT_NEAR(e.InitialBalance, c.Opening, 1e-9) << c.Case;
        // The final balance is checked for the lift too, although it is not shown: an opening of 0
        // and 20 - 12 give 8.
        EXPECT_NEAR(e.FinalBalance(), c.Final, 1e-9) << c.Case;
    }
    const TServiceEconomy e = BuildServiceEconomy({KHeat, -1, SbMonths(2008, 4, 4), true}, j.Sources(), j.Entries);
    EXPECT_EQ(e.BalanceFromDate, QStringLiteral("Začiatočný zostatok k 01.04.2008"));
    EXPECT_EQ(e.BalanceToDate, QStringLiteral("Konečný zostatok k 30.04.2008"));
    // Three months, so the two labels must take different ends of the period. The period view
    // names months where the date view names days.
    const TServiceEconomy p = BuildServiceEconomy({KHeat, -1, SbMonths(2008, 4, 6), false}, j.Sources(), j.Entries);
    EXPECT_EQ(p.BalanceFromDate, QStringLiteral("Na začiatku obdobia 04 / 2008"));
    EXPECT_EQ(p.BalanceToDate, QStringLiteral("Ku koncu obdobia 06 / 2008"));
    // Settlements and advances are not lines; only the expense of April is.
    ASSERT_EQ(e.Lines.size(), 1u);
    // The expense of 60 was paid from the bank, so it must be in the bank column and in that
    // column's total.
    EXPECT_EQ(e.Lines[0].BankExpense, QStringLiteral("60,00"));
    EXPECT_DOUBLE_EQ(e.SumBankExpense, 60);
    EXPECT_FALSE(e.HasInternal);
}

TEST(ServiceBalanceRows, TheRoundingPurposeSettlesOnlyInDoubleEntry)
{
    const TOpenedYear opened(2008);
    TJournal j;
    j.Add(0, true, 10, Day(2008, 4, 3), Day(2008, 4, 1), {{KHeat, 5}});
    j.Add(0, false, 10, Day(2008, 4, 4), Day(2008, 4, 1), {{KHeat, 2}});
    // The balance is 3 either way; the mode only decides whether 5 and 2 stand as income and
    // expense or are netted as a settlement, 5 - 2 = 3.
    const struct {
        const char *Case;
        bool SingleEntry;
        const char *Sums;
    } cases[] = {{"single entry: the association's own purpose", true, "0/0/5/2=3"},
                 {"double entry: a settlement, the refund lessens it", false, "0/3/0/0=3"}};
    for (const auto &c : cases) {
        // Bookkeeping() takes the mode from this global setting, so it has to be changed before
        // the sums are made.
        DbSettings.IsSingleEntry = c.SingleEntry;
        const TServiceSumTable table =
            SumServices(DbSettings.Bookkeeping(), j.Entries, j.Splits, SbMonths(2008, 4, 4), true);
        EXPECT_EQ(SbSums(table.Whole(KHeat)), QString::fromLatin1(c.Sums)) << c.Case;
    }
    // The setting is shared with the tests that run later. EXPECT_EQ does not leave the test, so
    // this line is reached after a mismatch as well.
    DbSettings.IsSingleEntry = true;
}

// Every kind of entry that can carry a split to a service, in both modes:
// every split counts in the sums and the balances, as the year's closing
// counts it, whether or not the entry prints a line. Advances, settlements
// and transfers (2 to 5) and in double entry the cancellations of unpaid
// prescriptions and the rounding (7 to 10) print none; the lines that print
// add up to the income and expense of their entries. The summary and the
// detail agree, and a month closes with the next one's opening.
TEST(ServiceEconomyRows, EverySplitCountsInTheSumsWhetherOrNotItPrintsALine)
{
    const TOpenedYear opened(2008);
    const int32_t purposes[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, KRent};
    for (const TBookkeeping mode : {TBookkeeping::SingleEntry, TBookkeeping::DoubleEntry})
        for (const int32_t purpose : purposes)
            for (const bool income : {true, false})
                for (const int32_t account : {KBank, -2}) {
                    TJournal j;
                    // A rent of 50 that prints in both modes. The detail thus has one line even
                    // when the entry under test prints none, and a wrongly dropped or added line
                    // shows in the count.
                    j.Add(KBank, true, KRent, Day(2008, 4, 2), Day(2008, 4, 1), {{KHeat, 50}});
                    // Dated in April and paid for April, so the entry falls into the same month in
                    // both views and the expected values need not depend on dateView.
                    j.Add(account, income, purpose, Day(2008, 4, 10), Day(2008, 4, 1), {{KHeat, 12}});
                    TServiceReportSources sources = j.Sources();
                    // Sources() fills in the mode of the global settings; it is replaced here so
                    // that the loop leaves those settings alone. The summary below gets the same
                    // mode directly.
                    sources.Mode = mode;
                    const bool doubleEntry = mode == TBookkeeping::DoubleEntry;
                    const std::string name =
                        QStringLiteral("%1 entry, purpose %2, %3, %4")
                            .arg(doubleEntry ? QStringLiteral("double") : QStringLiteral("single"))
                            .arg(purpose)
                            .arg(income ? QStringLiteral("income") : QStringLiteral("expense"))
                            .arg(account == KBank ? QStringLiteral("bank") : QStringLiteral("internal"))
                            .toStdString();
                    const bool printed =
                        !(purpose >= 2 && purpose <= 5) && !(doubleEntry && purpose >= 7 && purpose <= 10);
                    // These purposes count as advances or settlements. They print no line, but
                    // their 12 is not part of the income or expense either, so no gap to the
                    // printed columns is expected.
                    const bool ownColumn = purpose == 2 || purpose == 3 || (doubleEntry && purpose == 10);
                    for (const bool dateView : {true, false}) {
                        const TServiceEconomy april =
                            BuildServiceEconomy({KHeat, -1, SbMonths(2008, 4, 4), dateView}, sources, j.Entries);
                        EXPECT_EQ(april.Lines.size(), printed ? 2u : 1u) << name;
                        // 62 or 38 for all purposes: the kind of entry decides where the 12 is
                        // counted, not whether it is.
                        EXPECT_DOUBLE_EQ(april.SumBalance(), 50 + (income ? 12 : -12)) << name;
                        // The part of the income or expense that no line shows. A transfer of
                        // purpose 4 as an expense gives Sums.Expense 12 with empty expense
                        // columns, so 12 is added to them; a printed rent needs nothing added.
                        const double unprinted = printed || ownColumn ? 0 : 12;
                        EXPECT_NEAR(april.Sums.Income,
                                    april.SumBankIncome + april.SumCashIncome + april.SumInternIncome +
                                        (income ? unprinted : 0),
                                    1e-9)
                            << name;
                        EXPECT_NEAR(april.Sums.Expense,
                                    april.SumBankExpense + april.SumCashExpense + april.SumInternExpense +
                                        (income ? 0 : unprinted),
                                    1e-9)
                            << name;
                        const TServiceSums summary =
                            SumServices(mode, j.Entries, j.Splits, SbMonths(2008, 4, 4), dateView).Whole(KHeat);
                        // Compared as texts, so all four sums must match and not just the balance,
                        // which would stay the same if an amount moved from income to advances.
                        EXPECT_EQ(SbSums(summary), SbSums(april.Sums)) << name;
                        const TServiceEconomy may =
                            BuildServiceEconomy({KHeat, -1, SbMonths(2008, 5, 5), dateView}, sources, j.Entries);
                        // By date May opens with 3012.6 plus April's 62 or 38, by period with 62
                        // or 38 alone. An entry without a line that was left out of the opening
                        // would make a gap of 12 here.
                        EXPECT_NEAR(april.FinalBalance(), may.InitialBalance, 1e-9) << name;
                    }
                }
}
