// What the reminder and penalty notice letters print: their sections, sums,
// totals, texts and headings, from lines as stored and from issued ones.

#include "receivables/penalization/letters/PenaltyLetterRows.h"
#include "receivables/penalization/letters/ReminderLetterRows.h"
#include "receivables/penalization/listing/PenalListing.h"
#include "tests/receivables/PenalIssuingFixture.h"
#include "tests/support/OpenedYearScope.h"

#include <gtest/gtest.h>

namespace {

// The tests compare amounts as text with two decimals, so tiny binary differences in the doubles
// don't matter, and a failing comparison prints readable rows.
QString Amount(double x)
{
    return QString::number(x, 'f', 2);
}

// Turns a section into one string per row and adds a SPOLU line from the section's own Sum, so the
// additions under test aren't repeated here. A section without rows gives an empty list, with no
// SPOLU line.
QStringList ReminderRows(const TReminderLetterSection &s)
{
    QStringList rows;
    for (const TReminderLetterRow &r : s.Rows)
        rows << QStringList{r.Description, Amount(r.EstPayment), Amount(r.Payments), Amount(r.Balance),
                            Amount(r.Penalties)}
                    .join(QLatin1Char('|'));
    if (!s.Rows.empty())
        rows << QStringList{QStringLiteral("SPOLU"), Amount(s.Sum.EstPayment), Amount(s.Sum.Payments),
                            Amount(s.Sum.Balance), Amount(s.Sum.Penalties)}
                    .join(QLatin1Char('|'));
    return rows;
}

// Same idea as ReminderRows, with the layout values included: the dash stands for a rule above the
// row, DayPenalty is printed with the decimals the row itself asks for, and the last field is the
// row height in centimetres.
QStringList PenaltyRows(const TPenaltyLetterSection &s)
{
    QStringList rows;
    for (const TPenaltyLetterRow &r : s.Rows)
        rows << QStringList{r.RuleAbove ? QStringLiteral("—") : QString(),
                            r.Description,
                            r.MaturityDate,
                            Amount(r.EstPayment),
                            Amount(r.Payment),
                            r.EntryDate,
                            Amount(r.Balance),
                            QString::number(r.DelayDays),
                            QString::number(r.DayInterest, 'f', 3),
                            QString::number(r.DayPenalty, 'f', r.DayPenaltyDecimals),
                            Amount(r.Penalty),
                            QString::number(r.HeightCm, 'f', 1)}
                    .join(QLatin1Char('|'));
    if (!s.Rows.empty())
        rows << QStringList{QStringLiteral("SPOLU"), Amount(s.SumEstPayment), Amount(s.SumPayment),
                            Amount(s.SumBalance), Amount(s.SumPenalty)}
                    .join(QLatin1Char('|'));
    return rows;
}

// Fills the record by position, so a change in the order of its fields has to be followed here.
// The advance flag alone decides which section the line goes to; the balance isn't passed because
// the section works it out as est minus paid.
TReminderLineRec RLine(bool advance, const char *text, double est, double paid, double penalty)
{
    return {0, 7, advance, QString::fromUtf8(text), est, paid, penalty};
}

// The sign of debt decides the section: negative values such as -201101 (January 2011) are advance
// months, positive ones such as 12 are receivables. Unlike RLine, the balance is given here as
// stored.
TPenaltyLineRec PLine(int32_t debt, const char *text, TDateTime maturity, double est, TDateTime entry, double paid,
                      double balance, int32_t days, double interest, double dayPenalty, double penalty)
{
    return {0,        9,          debt,   QString::fromUtf8(text), maturity, est, entry, paid, balance, days,
            interest, dayPenalty, penalty};
}

TEST(ReminderLetterRows, SectionsSplitByKindAndTotalsComeFromSectionsWithLines)
{
    // The receivable line stands between the two advance lines, so each section has to filter the
    // list and still keep its order. Advances give 100 + 100 = 200 charged, 40 paid, 160 owed and
    // 2.5 + 1.25 = 3.75 penalty.
    const std::vector<TReminderLineRec> mixed{RLine(true, "Predpis - 01 / 2011", 100, 40, 2.5),
                                              RLine(false, "Poplatok za upomienku", 5, 0, 0),
                                              RLine(true, "Predpis - 02 / 2011", 100, 0, 1.25)};
    const TReminderLetterSection adv = ReminderLetterSection(mixed, true);
    const TReminderLetterSection rec = ReminderLetterSection(mixed, false);
    EXPECT_EQ(ReminderRows(adv),
              (QStringList{"Predpis - 01 / 2011|100.00|40.00|60.00|2.50", "Predpis - 02 / 2011|100.00|0.00|100.00|1.25",
                           "SPOLU|200.00|40.00|160.00|3.75"}));
    EXPECT_EQ(ReminderRows(rec),
              (QStringList{"Poplatok za upomienku|5.00|0.00|5.00|0.00", "SPOLU|5.00|0.00|5.00|0.00"}));
    // The totals add both sections: balance 160 + 5 = 165, penalty 3.75 + 0, and the debt is their
    // sum, 168.75.
    const TLetterTotals both = ReminderLetterTotals(adv, rec);
    EXPECT_DOUBLE_EQ(both.Balance, 165);
    EXPECT_DOUBLE_EQ(both.Penalty, 3.75);
    EXPECT_DOUBLE_EQ(both.Debt, 168.75);

    // A later reminder with receivable lines only: no advance section, and
    // nothing of the earlier reminder carried into its totals.
    const std::vector<TReminderLineRec> onlyReceivables{RLine(false, "Faktúra 110002", 30, 10, 0.4)};
    const TReminderLetterSection noAdv = ReminderLetterSection(onlyReceivables, true);
    const TReminderLetterSection rec2 = ReminderLetterSection(onlyReceivables, false);
    EXPECT_TRUE(noAdv.Rows.empty());
    // The empty advance section is still passed in and has to count as zero, which leaves 30 - 10
    // = 20 for the balance and 20 + 0.4 for the debt.
    const TLetterTotals second = ReminderLetterTotals(noAdv, rec2);
    EXPECT_DOUBLE_EQ(second.Balance, 20);
    EXPECT_DOUBLE_EQ(second.Penalty, 0.4);
    EXPECT_DOUBLE_EQ(second.Debt, 20.4);
}

TEST(ReminderLetterRows, LevelTextsFollowTheSettings)
{
    TDbSettings s;
    s.Reminder2_InitCommentVisible = false;
    // The placeholder is written in lower and upper case and both have to be replaced, while the
    // plain "VS" before it stays as text.
    s.Reminder2_FinalComment = QStringLiteral("Uhraďte pod VS <vs>, prosím <VS>.");
    s.Reminder3_Title = QStringLiteral("Posledná upomienka - pokus o zmier a výzva"); // 42 characters
    struct Case {
        int Level;
        bool Logo;
        // The leading spaces are part of the expected title. They appear only in the cases with a
        // logo, and the shorter title of level 1 gets fewer of them than the 42 characters of
        // level 3.
        const char *Title;
        bool Init;
        // A null pointer means that the final comment isn't compared in this case.
        const char *Final;
    } cases[] = {
        {1, true, "        Prvá upomienka - upozornenie", true,
         "Uvedený dlh uhraďte do 10 dní na účet spoločenstva.\r\n\r\nAk ste dlžnú sumu medzitým uhradili, "
         "považujte túto upomienku za bezpredmetnú."},
        {1, false, "Prvá upomienka - upozornenie", true, nullptr},
        {2, false, "Druhá upomienka - dôrazné upozornenie", false, "Uhraďte pod VS 1107, prosím 1107."},
        {3, true, "                   Posledná upomienka - pokus o zmier a výzva", true, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Level);
        // The result is optional because a level may not exist, so it has to be asserted before it
        // is dereferenced below.
        const std::optional<TLetterTexts> t = ReminderLevelTexts(s, c.Level, QStringLiteral("1107"), c.Logo);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->Title, QString::fromUtf8(c.Title));
        EXPECT_EQ(t->InitVisible, c.Init);
        EXPECT_TRUE(t->FinalVisible);
        if (c.Final) {
            EXPECT_EQ(t->FinalComment, QString::fromUtf8(c.Final));
        }
    }
    // Levels run from 1 to 3; the values just outside, 0 and 4, give no texts instead of falling
    // back to a neighbouring level.
    EXPECT_FALSE(ReminderLevelTexts(s, 0, QString(), false).has_value());
    EXPECT_FALSE(ReminderLevelTexts(s, 4, QString(), false).has_value());
}

TEST(ReminderLetterRows, AmountsTakeTheCurrencyOfTheReportDate)
{
    // The scope object needs a name: a temporary would be destroyed at the end of this statement,
    // before the letters are built.
    const TOpenedYear year(2008); // a year before the euro
    TReminderLetterSource s;
    s.Reminder.ReminderType = 1;
    // The calculation ends in 2008 and the reminder is issued in 2009, so the two dates lie on
    // different sides of the currency change. Neither may decide the currency; the date passed to
    // ReminderLetterPrint does.
    s.Reminder.CalcToDate = EncodeDate(2008, 12, 31);
    s.Reminder.IssueDate = EncodeDate(2009, 1, 5);
    s.Lines = {RLine(true, "Predpis - 12 / 2008", 1000, 0, 12.5)};
    s.FocCity = QStringLiteral("Žilina");
    const struct {
        TDateTime Date;
        // Only the currency sign differs. The amount, 1000 balance plus 12,50 penalty, is the same
        // in both cases, so nothing is converted.
        const char *Debt;
    } cases[] = {{EncodeDate(2008, 12, 31), "1 012,50 Sk"}, {EncodeDate(2009, 1, 1), "1 012,50 €"}};
    for (const auto &c : cases) {
        const TLetterPrint p = ReminderLetterPrint(s, TDbSettings{}, c.Date, false);
        // The printed amounts contain non-breaking spaces (0xA0); they are turned into ordinary
        // ones so that the expected text can be typed normally.
        EXPECT_EQ(p.FinalCells.value(3).replace(QChar(0xA0), QLatin1Char(' ')), QString::fromUtf8(c.Debt));
        EXPECT_TRUE(p.Receivables.Rows.empty());
        EXPECT_EQ(p.Advances.Rows.size(), 1u);
    }
    // The place and date line uses the issue date, not the report date passed in, and writes day
    // and month without leading zeros.
    EXPECT_EQ(ReminderLetterPrint(s, TDbSettings{}, s.Reminder.CalcToDate, false).Printed,
              QStringLiteral("Žilina, 5.1.2009"));
}

TEST(ReminderLetterRows, ZeroPaymentsBalancesAndPenaltiesPrintEmpty)
{
    const TOpenedYear year(2011);
    TReminderLetterSource s;
    s.Reminder.ReminderType = 1;
    s.Reminder.CalcToDate = EncodeDate(2011, 3, 31);
    // One line for each way to reach zero: nothing charged at all, charged and fully paid (100 -
    // 100), and charged but unpaid, where only the payment is zero.
    s.Lines = {RLine(true, "Predpis - 01 / 2011", 0, 0, 0), RLine(true, "Predpis - 02 / 2011", 100, 100, 0),
               RLine(true, "Predpis - 03 / 2011", 100, 0, 1.5)};
    const TLetterPrint p = ReminderLetterPrint(s, TDbSettings{}, s.Reminder.CalcToDate, false);
    QStringList rows;
    for (const QStringList &cells : p.Advances.Rows)
        rows << cells.join(QLatin1Char('|')).replace(QChar(0xA0), QLatin1Char(' '));
    rows << p.Advances.Sum.join(QLatin1Char('|')).replace(QChar(0xA0), QLatin1Char(' '));
    // The charged amount is printed even when it is zero, as "0,00 €", while a zero payment,
    // balance or penalty leaves its cell empty. That is why the first row ends in three bars with
    // nothing between them.
    EXPECT_EQ(rows, (QStringList{"Predpis - 01 / 2011|0,00 €|||", "Predpis - 02 / 2011|100,00 €|100,00 €||",
                                 "Predpis - 03 / 2011|100,00 €||100,00 €|1,50 €",
                                 "SPOLU|200,00 €|100,00 €|100,00 €|1,50 €"}));
}

TEST(PenaltyLetterRows, LinesGroupByDebtWithTheirNullRulesAndOverpayment)
{
    const TDateTime to = EncodeDate(2011, 3, 31);
    // Continuation lines of a debt repeat its number but have an empty text and no maturity date.
    // Debt 12 stands between the two advance months, so the sections can't rely on the kinds being
    // stored apart.
    const std::vector<TPenaltyLineRec> lines{
        // One advance month in three lines: two payments then the rest.
        PLine(-201101, "Predpis - 01 / 2011", EncodeDate(2011, 1, 15), 100, EncodeDate(2011, 1, 20), 30, 100, 5, 0.1,
              NullAmount, 0.5),
        PLine(-201101, "", NullDate, 0, EncodeDate(2011, 2, 10), 30, 70, 21, 0.1, 0.07, 1.47),
        PLine(-201101, "", NullDate, 0, to, 0, 40, 49, 0.1, 0.04, 1.96),
        // A receivable overpaid on the last day; a receivable without rate.
        PLine(12, "Faktúra 110001", EncodeDate(2011, 2, 1), 50, to, 60, -10, NullInt, NullAmount, NullAmount,
              NullAmount),
        PLine(-201102, "Predpis - 02 / 2011", EncodeDate(2011, 2, 15), 100, NullDate, 0, 100, 44, 0.1, NullAmount, 4.4),
        PLine(13, "Faktúra 110002", EncodeDate(2011, 3, 1), 20, EncodeDate(2011, 3, 20), 25, -5, 0, 0, NullAmount,
              NullAmount),
    };
    // The SPOLU balance is 200 - 60 = 140, not the sum of the balance column, which would count
    // January's falling balance three times (100 + 70 + 40). The penalty is a plain sum: 0.50 +
    // 1.47 + 1.96 + 4.40 = 8.33. A null day penalty prints as 0.1000, which is 0.1 % of the
    // balance of 100. The last line of each debt is 0.5 cm high, the lines before it 0.4 cm.
    EXPECT_EQ(PenaltyRows(PenaltyLetterSection(lines, to, true)),
              (QStringList{"—|Predpis - 01 / 2011|15.01.2011|100.00|30.00|20.01.2011|100.00|5|0.100|0.1000|0.50|0.4",
                           "|||0.00|30.00|10.02.2011|70.00|21|0.100|0.0700|1.47|0.4",
                           "|||0.00|0.00|31.03.2011|40.00|49|0.100|0.0400|1.96|0.5",
                           "—|Predpis - 02 / 2011|15.02.2011|100.00|0.00||100.00|44|0.100|0.1000|4.40|0.5",
                           "SPOLU|200.00|60.00|140.00|8.33"}));
    // The overpayment entered on the closing date prints "Preplatok:" in place of its date; the
    // one of 20 March keeps its date, as does the advance line above that is dated on the closing
    // day but still owes 40. Null days, rates and penalties print as zeros.
    EXPECT_EQ(PenaltyRows(PenaltyLetterSection(lines, to, false)),
              (QStringList{"—|Faktúra 110001|01.02.2011|50.00|60.00|   Preplatok:|-10.00|0|0.000|0.00|0.00|0.5",
                           "—|Faktúra 110002|01.03.2011|20.00|25.00|20.03.2011|-5.00|0|0.000|0.00|0.00|0.5",
                           "SPOLU|70.00|85.00|-15.00|0.00"}));
}

TEST(PenaltyLetterRows, TotalsTakeTheNoticesOwnPenalty)
{
    const TDateTime to = EncodeDate(2011, 3, 31);
    // Basic penalty 0,30 raised to a minimum charge of 5,00 on the notice.
    const std::vector<TPenaltyLineRec> lines{
        PLine(-201103, "Predpis - 03 / 2011", EncodeDate(2011, 3, 15), 100, NullDate, 0, 100, 3, 0.1, 0.1, 0.3)};
    const TPenaltyLetterSection adv = PenaltyLetterSection(lines, to, true);
    const TPenaltyLetterSection rec = PenaltyLetterSection(lines, to, false);
    EXPECT_TRUE(rec.Rows.empty());
    EXPECT_DOUBLE_EQ(adv.SumPenalty, 0.3);
    // The third argument replaces the sum of the lines in the totals: the section still says 0.3,
    // which is 100 × 0.1 % × 3 days, but the letter asks for 5, so the debt is 100 + 5 = 105.
    const TLetterTotals t = PenaltyLetterTotals(adv, rec, 5);
    EXPECT_DOUBLE_EQ(t.Balance, 100);
    EXPECT_DOUBLE_EQ(t.Penalty, 5);
    EXPECT_DOUBLE_EQ(t.Debt, 105);
}

TEST(PenaltyLetterRows, PeriodicityHeadingsAndTexts)
{
    // With periodicity 7 the heading depends on the kind of debt: advances count days and
    // receivables count months. For that reason 7 is listed twice, with both values of Advance.
    struct Case {
        int Periodicity;
        bool Advance;
        const char *Delay, *Rate;
    } cases[] = {
        {30, true, "Počet mesiacov", "Mesač. penále\n€"},    {1, false, "Počet dní", "Denné penále\n€"},
        {0, true, "Počet dní", "Jednoráz. p.\n€"},           {7, true, "Omeškané\ndni", "Denné penále\n€"},
        {7, false, "Omeškané\nmesiace", "Mesač. penále\n€"},
    };
    for (const Case &c : cases) {
        const TPenaltyHeadings h = PenaltyHeadingsFor(c.Periodicity, QStringLiteral("€"), c.Advance);
        EXPECT_EQ(h.Delay, QString::fromUtf8(c.Delay)) << c.Periodicity;
        EXPECT_EQ(h.DayPenalty, QString::fromUtf8(c.Rate)) << c.Periodicity;
    }
    TDbSettings s;
    // A third spelling of the placeholder, in mixed case. The title isn't set here, so the default
    // from TDbSettings is expected, with no leading spaces.
    s.Penalty_FinalComment = QStringLiteral("VS: <Vs>");
    const TLetterTexts t = PenaltyLetterTexts(s, QStringLiteral("1107"), true);
    EXPECT_EQ(t.Title, QStringLiteral("Penále"));
    EXPECT_EQ(t.FinalComment, QStringLiteral("VS: 1107"));
}

// Runs the fixture's issuing in both bookkeeping modes. The test parameter is handed to the
// fixture through SingleEntry(), so the test body doesn't have to know which mode it runs in.
class LetterRows : public TPenalIssuingTest, public ::testing::WithParamInterface<bool> {
protected:
    bool SingleEntry() const override { return GetParam(); }
};

// The lambda puts the mode into the test name in place of an index. Such names must be unique and
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, LetterRows, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "SingleEntry" : "DoubleEntry"; });

TEST_P(LetterRows, IssuedReminderAndNoticePrintTheirStoredLines)
{
    // The payment is made before the reminder is issued and is dated before the calculation day,
    // so the stored lines come from a partly settled account.
    Pay(Owner.OwnerId, D(2011, 2, 10), 100);
    const int32_t reminderId = IssueReminderAt(D(2011, 3, 31));
    ASSERT_GT(reminderId, 0);
    std::vector<TReminderLineRec> lines;
    GetReminderLines(reminderId, &lines);
    const TReminderLetterSection adv = ReminderLetterSection(lines, true);
    const TReminderLetterSection rec = ReminderLetterSection(lines, false);
    EXPECT_FALSE(adv.Rows.empty());
    // The expected list has exactly one element, so this also checks that a single reminder was
    // stored. Its balance and penalty have to equal the totals worked out again from the stored
    // lines.
    const QStringList reminder = Rows(QStringLiteral("select Balance, Penalty from Reminders"));
    const TLetterTotals totals = ReminderLetterTotals(adv, rec);
    EXPECT_EQ(reminder, QStringList{Amount(totals.Balance) + "|" + Amount(totals.Penalty)});

    TPenalizationSession &s = Compute(D(2011, 3, 31));
    const int32_t noticeId = s.IssuePenalty(s.NewPenalty(Owner.OwnerId, false, D(2011, 4, 5)));
    ASSERT_GT(noticeId, 0);
    std::vector<TPenaltyLineRec> plines;
    GetPenaltyLines(noticeId, &plines);
    const TPenaltyLetterSection padv = PenaltyLetterSection(plines, D(2011, 3, 31), true);
    const TPenaltyLetterSection prec = PenaltyLetterSection(plines, D(2011, 3, 31), false);
    const QStringList stored = Rows(QStringLiteral("select Penalty from Penalties"));
    // The stored penalty goes in as the notice's own amount, so the next check only shows that it
    // passes through unchanged. The check of the lines is the one after it, where the sum of the
    // advance lines alone has to give the stored amount.
    const TLetterTotals ptotals = PenaltyLetterTotals(padv, prec, stored[0].toDouble());
    EXPECT_EQ(Amount(ptotals.Penalty), stored[0]);
    EXPECT_EQ(Amount(padv.SumPenalty), stored[0]); // no minimum charge here
    EXPECT_FALSE(padv.Rows.empty());
    // The first row opens a debt, so it has to carry the rule above it.
    EXPECT_TRUE(padv.Rows.front().RuleAbove);
}

} // namespace
