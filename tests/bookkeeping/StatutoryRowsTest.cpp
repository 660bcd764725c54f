// The row tables of the statutory statements, the formula language of their
// rows and its definition errors, and the evaluation of the rows over
// journals written by hand.

#include "CoreFixtures.h"
#include "bookkeeping/statutory/StatutoryEvaluator.h"
#include "bookkeeping/statutory/StatutoryFormula.h"
#include "bookkeeping/statutory/StatutoryTables.h"
#include "db/Nulls.h"
#include "db/tables/Accounts.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

namespace {

// One posting in the case tables: the account codes of its two sides and the amount. The codes are
// text because JournalOf sets them unchanged into the journal's own notation.
struct TPosted {
    const char *Debit;
    const char *Credit;
    double Amount;
};

// One journal line per posting.
TJournalList JournalOf(std::initializer_list<TPosted> postings)
{
    TJournalList lines;
    for (const TPosted &p : postings) {
        TJournalData line;
        // Both accounts go into one text field, so {"221000", "412000", 10} becomes "D 221000 C
        // 412000" with the Payment "10".
        line.DebitCredit = QStringLiteral("D %1 C %2").arg(QLatin1String(p.Debit), QLatin1String(p.Credit));
        // QString::number writes a decimal point whatever the locale and keeps six significant
        // digits, so a test amount with more digits would reach the evaluator rounded.
        line.Payment = QString::number(p.Amount);
        lines.push_back(line);
    }
    return lines;
}

// Accounts matter to these tests only through their taxable flag; an account used in a posting but
// not passed to TAccountTurnovers counts as untaxed, as 518000 does below.
TAccountRec TaxableAccount(int32_t id)
{
    TAccountRec a;
    a.AccountId = id;
    a.IsTaxable = true;
    return a;
}

// Finds a row by its printed number, not by its index, as tables may start at 61 or elsewhere. The
// reference points into the list passed in, so that list must outlive it.
const TLineData &Row(const TLineList &rows, int32_t rowNr)
{
    for (const TLineData &row : rows)
        if (row.RowNr == rowNr)
            return row;
    // A wrong row number, or a list emptied by a definition error, ends the test with an exception
    // instead of comparing against a made-up row.
    throw std::out_of_range("no row");
}

// Gives the case tables an expression of type TLineList, so small row tables can be written
// inline; a side without rows is written {}.
TLineList RowsOf(std::initializer_list<TLineData> rows)
{
    return TLineList(rows);
}

// Sets just what an evaluation reads from a definition: number, formula and correction. An empty
// correction means the row has none, whereas an empty formula is an error, reported as "Chýbajúci
// vzorec".
TLineData Line(int32_t rowNr, const char *formula, const char *correction = "")
{
    TLineData row;
    row.RowNr = rowNr;
    row.Formula = QString::fromUtf8(formula);
    row.CorrectionFormula = QString::fromUtf8(correction);
    return row;
}

} // namespace

TEST(StatutoryTables, RowCountsAndFormulas)
{
    const struct {
        TStatutoryTable Table;
        std::size_t Rows;
    } tables[] = {{TStatutoryTable::Assets07, 62},        {TStatutoryTable::Liabilities07, 40},
                  {TStatutoryTable::Assets08, 62},        {TStatutoryTable::Liabilities08, 45},
                  {TStatutoryTable::ProfitAndLoss07, 78}, {TStatutoryTable::ProfitAndLoss08, 80}};
    for (const auto &t : tables) {
        const TLineList &rows = StatutoryRows(t.Table);
        EXPECT_EQ(rows.size(), t.Rows) << static_cast<int>(t.Table);
        for (const TLineData &row : rows) {
            // Both parses below fill this one object. The && reads SumsAccounts only after the
            // correction has parsed, so it does not judge the row's main formula.
            TStatutoryFormula formula;
            EXPECT_TRUE(ParseStatutoryFormula(row.Formula, formula)) << row.RowNr << " " << row.Formula.toStdString();
            // A correction may only sum accounts; one that names rows is a definition error, as
            // the "correction" case further down shows with "R2".
            EXPECT_TRUE(row.CorrectionFormula.isEmpty() ||
                        (ParseStatutoryFormula(row.CorrectionFormula, formula) && formula.SumsAccounts()))
                << row.RowNr;
            // One line break at most, so a label is written in two lines or fewer.
            EXPECT_LE(row.Text.count(QLatin1Char('\n')), 1) << row.RowNr;
        }
    }
    // The newer tables start with 2008 and stay in use after it: 2009 has no tables of its own and
    // takes those of 2008.
    EXPECT_EQ(AssetsTableOfYear(2007), TStatutoryTable::Assets07);
    EXPECT_EQ(LiabilitiesTableOfYear(2008), TStatutoryTable::Liabilities08);
    EXPECT_EQ(ProfitAndLossTableOfYear(2009), TStatutoryTable::ProfitAndLoss08);
}

// Over an empty journal every table evaluates to zeros; the liabilities from
// 2008 need four passes (their result row names the asset total and a sum
// below it), the others at most two.
TEST(StatutoryTables, EvaluateWithinFivePasses)
{
    const TAccountTurnovers none(TJournalList(), {});
    for (const int year : {2007, 2008}) {
        // Evaluation writes its results into the lists it is given, so it works on copies of the
        // shared tables.
        TLineList assets = StatutoryRows(AssetsTableOfYear(year));
        TLineList liabilities = StatutoryRows(LiabilitiesTableOfYear(year));
        // The last argument allows liability formulas to name asset rows, which holds from 2008
        // on. Without it such a formula is a definition error.
        const TBalanceSheetEvaluation sheet = EvaluateBalanceSheet(assets, liabilities, none, year >= 2008);
        // Must stop the test here: an error empties both lists, and the loop over their rows would
        // then pass without checking anything.
        ASSERT_TRUE(sheet.Ok()) << sheet.Error.toStdString();
        EXPECT_EQ(sheet.AssetPasses, 2) << year;
        if (year >= 2008) {
            EXPECT_EQ(sheet.LiabilityPasses, 4);
        } else {
            EXPECT_LE(sheet.LiabilityPasses, 2);
        }
        for (const TLineList *rows : {&assets, &liabilities})
            for (const TLineData &row : *rows)
                EXPECT_TRUE(row.Value1 == 0 && row.Value2 == 0 && row.Value4 == 0) << year << " " << row.RowNr;

        TLineList statement = StatutoryRows(ProfitAndLossTableOfYear(year));
        const TEvaluation pl = EvaluateProfitAndLoss(statement, none);
        ASSERT_TRUE(pl.Ok()) << pl.Error.toStdString();
        EXPECT_LE(pl.Passes, 2) << year;
        for (const TLineData &row : statement)
            EXPECT_TRUE(row.Value1 == 0 && row.Value2 == 0) << year << " " << row.RowNr;
    }
    // The program's tables stay as they are.
    EXPECT_EQ(StatutoryRows(TStatutoryTable::Assets08).front().Value1, 0);
}

// The letter gives the kind, A for accounts and R for rows, and ">" after it sets Clip. Only rows
// take ranges, and a range must rise: "R3:6" becomes 3 4 5 6, while "R5:3", "R3:3" and "A1:3" are
// refused.
TEST(StatutoryFormula, KindsClipRangesAndSigns)
{
    const struct {
        const char *Text;
        bool Ok;
        bool Clip;
        // The expected terms in written order, joined by spaces, with a minus where the sign is
        // negative. Account terms stay text, so "A000" keeps its zeros.
        const char *Terms;
    } cases[] = {
        {"A>341,342", true, true, "341 342"},
        {"R3:6", true, false, "3 4 5 6"},
        {"R60,-62,-101", true, false, "60 -62 -101"},
        {"A000", true, false, "000"},
        {"A6,5", true, false, "6 5"},
        {"R5:3", false, false, ""},
        {"R3:3", false, false, ""},
        {"R1,,2", false, false, ""},
        {"R1,", false, false, ""},
        {"X12", false, false, ""},
        {"", false, false, ""},
        {"A", false, false, ""},
        {"A>", false, false, ""},
        {"A1:3", false, false, ""},
        {"R1:2:3", false, false, ""},
        {"R1,a", false, false, ""},
    };
    for (const auto &c : cases) {
        TStatutoryFormula formula;
        // Stops at the first wrong verdict, as the fields are worth comparing only after a
        // successful parse; refused texts end at the continue below.
        ASSERT_EQ(ParseStatutoryFormula(QString::fromUtf8(c.Text), formula), c.Ok) << c.Text;
        if (!c.Ok)
            continue;
        EXPECT_EQ(formula.Clip, c.Clip) << c.Text;
        QStringList terms;
        for (const TFormulaTerm &term : formula.Terms)
            terms << (term.Sign < 0 ? QStringLiteral("-") : QString()) + term.Text;
        EXPECT_EQ(terms.join(QLatin1Char(' ')), QString::fromUtf8(c.Terms)) << c.Text;
    }
    EXPECT_EQ(StatutoryErrorCaption(), "Zostava sa nedá vytvoriť");
    // The message carries the faulty formula itself, followed by three spaces that belong to the
    // text.
    EXPECT_EQ(StatutoryErrorMessage(QStringLiteral("R5:3")), "Chyba v definícii:  R5:3   ");
    EXPECT_EQ(StatutoryErrorMessage(MissingFormulaText()), "Chyba v definícii:  Chýbajúci vzorec   ");
    EXPECT_EQ(StatutoryErrorMessage(CyclicFormulasText()), "Chyba v definícii:  Zacyklené vzorce   ");
}

// Each definition error names its text and leaves no rows; a chain of sums
// written against the table order resolves within five passes.
TEST(StatutoryFormula, DefinitionErrorsOfABalanceSheet)
{
    const struct {
        const char *What;
        TLineList Assets, Liabilities;
        // Passed on as the switch for naming asset rows. The same formula "R1" in row 61 is an
        // error when it is false and yields the asset's 10 when it is true.
        bool NamesAssetNetto;
        // The text of the faulty formula, or one of the two fixed texts; empty when the evaluation
        // succeeds. The text for cycles also reports a chain too long for five passes, as "chain
        // of six" has no cycle.
        const char *Error;
        // Compared only on success. In "chain of five" rows 65, 64, 63, 62 and 61 each wait for
        // the row below, which takes five passes; the account row 66 adds none. One sum more
        // exceeds the limit.
        int LiabilityPasses;
    } cases[] = {
        {"itself", RowsOf({Line(1, "A221"), Line(2, "R1,2")}), {}, false, "R1,2", 0},
        {"no row", RowsOf({Line(1, "A221"), Line(2, "R1,9")}), {}, false, "R1,9", 0},
        {"range down", RowsOf({Line(3, "A221"), Line(5, "R5:3")}), {}, false, "R5:3", 0},
        {"empty term", RowsOf({Line(1, "A221"), Line(2, "A3"), Line(3, "R1,,2")}), {}, false, "R1,,2", 0},
        {"kind", RowsOf({Line(1, "X12")}), {}, false, "X12", 0},
        {"correction", RowsOf({Line(1, "A021", "R2"), Line(2, "A081")}), {}, false, "R2", 0},
        {"missing", RowsOf({Line(1, "A221")}), RowsOf({Line(61, "")}), false, "Chýbajúci vzorec", 0},
        {"cycle", RowsOf({Line(1, "R2"), Line(2, "R1")}), {}, false, "Zacyklené vzorce", 0},
        {"asset up to 2007", RowsOf({Line(1, "A221")}), RowsOf({Line(61, "R1")}), false, "R1", 0},
        {"asset from 2008", RowsOf({Line(1, "A221")}), RowsOf({Line(61, "R1")}), true, "", 1},
        {"chain of five",
         {},
         RowsOf({Line(61, "R62"), Line(62, "R63"), Line(63, "R64"), Line(64, "R65"), Line(65, "R66"), Line(66, "A1")}),
         false,
         "",
         5},
        {"chain of six",
         {},
         RowsOf({Line(61, "R62"), Line(62, "R63"), Line(63, "R64"), Line(64, "R65"), Line(65, "R66"), Line(66, "R67"),
                 Line(67, "A1")}),
         false,
         "Zacyklené vzorce",
         0},
    };
    const TAccountTurnovers turnovers(JournalOf({{"221000", "412000", 10}}), {});
    // Taken by value because the evaluation fills or empties the lists, and the cases are const.
    for (auto c : cases) {
        const TBalanceSheetEvaluation result =
            EvaluateBalanceSheet(c.Assets, c.Liabilities, turnovers, c.NamesAssetNetto);
        EXPECT_EQ(result.Error, QString::fromUtf8(c.Error)) << c.What;
        if (result.Ok()) {
            EXPECT_EQ(result.LiabilityPasses, c.LiabilityPasses) << c.What;
            // Row 61 reads asset row 1, where A221 holds the debit of 10. In the chain the value
            // comes from A1, which no posting touches, so it is 0.
            EXPECT_EQ(c.Liabilities.front().Value1, c.NamesAssetNetto ? 10 : 0) << c.What;
        } else {
            // Both sides are emptied even when only one is faulty: in "missing" the asset row is
            // valid and still goes.
            EXPECT_TRUE(c.Assets.empty() && c.Liabilities.empty()) << c.What;
        }
    }
}

// Account terms may not carry a minus here, so "A-501" and "A501,-502" fail, while row terms may:
// "R1,-1" is accepted, as is a clipped "A>501".
TEST(StatutoryFormula, DefinitionErrorsOfAProfitAndLoss)
{
    const struct {
        TLineList Rows;
        const char *Error;
    } cases[] = {
        {RowsOf({Line(1, "A-501"), Line(2, "R1")}), "A-501"},
        {RowsOf({Line(1, "A501,-502")}), "A501,-502"},
        {RowsOf({Line(1, "A501"), Line(2, "R1,2")}), "R1,2"},
        {RowsOf({Line(1, "A501"), Line(2, "")}), "Chýbajúci vzorec"},
        {RowsOf({Line(1, "R2"), Line(2, "R3"), Line(3, "R1")}), "Zacyklené vzorce"},
        {RowsOf({Line(1, "A>501"), Line(2, "R1,-1")}), ""},
    };
    const TAccountTurnovers turnovers(JournalOf({{"501000", "221000", 10}}), {});
    for (auto c : cases) {
        const TEvaluation result = EvaluateProfitAndLoss(c.Rows, turnovers);
        EXPECT_EQ(result.Error, QString::fromUtf8(c.Error)) << c.Error;
        // Rows survive exactly when there is no error, so a caller cannot go on with a
        // half-evaluated statement.
        EXPECT_EQ(c.Rows.empty(), !result.Ok()) << c.Error;
    }
}

// Assets count debit − credit and their corrections credit − debit;
// liabilities credit − debit. An account that both sides name (and every
// account of a ">" row) counts only on the side of its balance.
TEST(StatutoryTerms, BalanceSheetSidesAndClips)
{
    TUserLocale locale(TUserLocale::English());
    const struct {
        int Year;
        TPosted Posting;
        int32_t AssetRow;
        // Value1 and Value2 of the asset row. A correction may be negative: a debit of 15 on
        // 291000 gives 0 − 15 = −15.
        double Brutto, Correction;
        int32_t LiabilityRow;
        double Liability;
    } cases[] = {
        {2007, {"221000", "341000", 120}, 44, 0, 0, 85, 120}, {2007, {"341000", "221000", 30}, 44, 30, 0, 85, 0},
        {2007, {"221000", "346000", 80}, 45, 0, 0, 86, 80},   {2007, {"396000", "221000", 50}, 47, 50, 0, 89, 0},
        {2007, {"221000", "373000", 40}, 48, 0, 0, 90, 40},   {2007, {"373000", "221000", 40}, 48, 40, 0, 90, 0},
        {2007, {"221000", "081000", 200}, 12, 0, 200, 61, 0}, {2008, {"221000", "373000", 40}, 50, 0, 0, 96, 40},
        {2008, {"221000", "396000", 25}, 49, 0, 0, 95, 25},   {2008, {"291000", "221000", 15}, 55, 0, -15, 63, 0},
        {2008, {"221000", "336000", 60}, 45, 0, 0, 90, 60},
    };
    // Each case evaluates a single posting on fresh copies. With 120 credited to 341000, asset row
    // 44 stays 0 and liability row 85 shows 120; with 30 debited, row 44 shows 30 and row 85 stays
    // 0.
    for (const auto &c : cases) {
        const TAccountTurnovers turnovers(JournalOf({c.Posting}), {});
        TLineList assets = StatutoryRows(AssetsTableOfYear(c.Year));
        TLineList liabilities = StatutoryRows(LiabilitiesTableOfYear(c.Year));
        ASSERT_TRUE(EvaluateBalanceSheet(assets, liabilities, turnovers, c.Year >= 2008).Ok());
        const QString what = QStringLiteral("%1 D %2 C %3")
                                 .arg(c.Year)
                                 .arg(QLatin1String(c.Posting.Debit), QLatin1String(c.Posting.Credit));
        EXPECT_EQ(Row(assets, c.AssetRow).Value1, c.Brutto) << what.toStdString();
        EXPECT_EQ(Row(assets, c.AssetRow).Value2, c.Correction) << what.toStdString();
        EXPECT_EQ(Row(liabilities, c.LiabilityRow).Value1, c.Liability) << what.toStdString();
    }
}

// Costs count debit − credit, revenues credit − debit, so a refund or a
// cancellation lowers its row; taxable accounts go to the second column.
TEST(StatutoryTerms, ProfitAndLossByActivityAndSide)
{
    TUserLocale locale(TUserLocale::English());
    // 518000 nets 700 − 100 = 600 untaxed, and its neighbour 518100 adds 50 to the same row 8 but
    // in the taxable column. 647000 nets 60 − 10 = 50, and 602000 brings 250 taxable.
    const TAccountTurnovers turnovers(JournalOf({{"518000", "221000", 700},
                                                 {"221000", "518000", 100},
                                                 {"518100", "221000", 50},
                                                 {"221000", "602000", 250},
                                                 {"221000", "647000", 60},
                                                 {"647000", "221000", 10}}),
                                      {TaxableAccount(518100), TaxableAccount(602000)});
    TLineList rows = StatutoryRows(TStatutoryTable::ProfitAndLoss07);
    ASSERT_TRUE(EvaluateProfitAndLoss(rows, turnovers).Ok());
    const struct {
        int32_t RowNr;
        // Row 73 is the revenues of row 72 less the costs of row 36, column by column: 50 − 600 =
        // −550 and 250 − 50 = 200.
        double Untaxed, Taxable;
    } expected[] = {{8, 600, 50},  {38, 0, 250},    {54, 50, 0},    {36, 600, 50},
                    {72, 50, 250}, {73, -550, 200}, {76, -550, 200}};
    for (const auto &e : expected) {
        EXPECT_EQ(Row(rows, e.RowNr).Value1, e.Untaxed) << e.RowNr;
        EXPECT_EQ(Row(rows, e.RowNr).Value2, e.Taxable) << e.RowNr;
    }
    // Adds the two columns of a row: −550 + 200 = −350.
    EXPECT_EQ(ActivitiesTotal(Row(rows, 73)), -350);
}
