// The rows of the printed statement, built over the cost allocation's
// house after a run: titles, the comment's placeholders, receivables and
// the final balance, advance payments, meter readings, the monthly table,
// the cost rows with their service totals and the repair fund.

#include "statements/reports/StatementPrintRows.h"
#include "AllocationRunFixture.h"
#include "core/base/Rounding.h"
#include "core/rules/HouseLookups.h"
#include "core/state/OpenedYear.h"
#include "db/tables/MeasureTypes.h"

#include <algorithm>

namespace {

// Exercises the statement's print data without a report or a page. The path is the same in the
// tests on this fixture: Source() runs the cost allocation and loads what it saved into a plain
// record, the test edits that record, Build() turns it into printable rows and Of() picks one
// owner's. Because the source is returned by value, edits to receivables, readings or dates reach
// the next Build() but not the database or the allocation, so the run's costs stay as they were.
// Ids from 9001 up mark the records that the tests add by hand.
class StatementPrintRows : public TAllocationRunTest {
protected:
    // Runs the allocation on the first call of a test and only loads on later calls. GoogleTest
    // makes a new fixture object for each test, so the flag starts false every time.
    TStatementPrintSource Source()
    {
        if (!FRun) {
            Run();
            FRun = true;
        }
        // The measure types are read back from the database on each call, because the loader takes
        // them as an argument.
        std::vector<TMeasureTypeRec> types;
        GetMeasureTypes(&types);
        // The id -1 asks for the statements of all owners; a real statement id loads that one
        // alone.
        return LoadStatementPrintSource(-1, DbSettings.Bookkeeping(), types);
    }
    static const TStatementPrint &Of(const TStatementPrintSet &set, const TOwnerRec &owner)
    {
        // The search goes by owner id, so a test does not depend on the order of the statements in
        // the set.
        const auto it = std::find_if(set.Statements.begin(), set.Statements.end(),
                                     [&](const TStatementPrint &p) { return p.OwnerId == owner.OwnerId; });
        // A fatal ASSERT works only in a function returning void, so a missing owner is reported
        // by throwing, which GoogleTest turns into a failure of the test.
        if (it == set.Statements.end())
            throw std::runtime_error("no statement of the owner");
        return *it;
    }
    static TStatementPrintSet Build(const TStatementPrintSource &source, TStatementPrintOptions options = {})
    {
        return BuildStatementPrints(source, options);
    }

private:
    bool FRun = false;
};

TEST(StatementPrintTexts, TitlePeriodOfAWholeOrAPartYear)
{
    // An empty period means the whole year and gives "rok 2010"; any months given are put in front
    // of the year, as in "obdobie 06-12 / 2010".
    EXPECT_EQ(StatementTitlePeriod(QString(), 2010), QStringLiteral("rok 2010"));
    EXPECT_EQ(StatementTitlePeriod(QStringLiteral("06-12"), 2010), QStringLiteral("obdobie 06-12 / 2010"));
}

TEST(StatementPrintTexts, CommentPlaceholdersInTheirOrderAndLetterCase)
{
    // The sign of the balance picks the word and the spelling of the tag picks its case. A fund of
    // 1250.5 gives "preplatok" for <F-vyuct>, services of -30 give "Nedoplatok" for <S-Vyuct>, and
    // -0.01 is already an underpayment while 0 counts as an overpayment. The all-lower <f-vyuct>
    // and the mixed <F-VyUcT> are not tags and stay in the text. Thousands are parted by a
    // no-break space.
    const struct {
        const char *Comment;
        double Fund, Services;
        const char *Printed;
    } cases[] = {
        {"VS: <VS>, <vs>", 0, 0, "VS: 1001, 1001"},
        {"Fond <FOND> (<F-vyuct>), služby <Sluzby> (<S-Vyuct>)", 1250.5, -30,
         "Fond 1\u00A0250,50 (preplatok), služby -30,00 (Nedoplatok)"},
        {"<F-VYUCT> <F-Vyuct> <F-vyuct>", -0.01, 0, "NEDOPLATOK Nedoplatok nedoplatok"},
        {"<S-VYUCT> at zero", 0, 0, "PREPLATOK at zero"},
        {"<f-vyuct> and <F-VyUcT> stay", 5, 5, "<f-vyuct> and <F-VyUcT> stay"},
    };
    for (const auto &c : cases) {
        // The comment text names the failing case, since the cases share one expectation.
        SCOPED_TRACE(c.Comment);
        EXPECT_EQ(StatementCommentText(QString::fromUtf8(c.Comment), QStringLiteral("1001"), c.Fund, c.Services),
                  QString::fromUtf8(c.Printed));
    }
}

TEST_F(StatementPrintRows, OwnersTitlesAndStatementLines)
{
    TStatementPrintOptions options;
    // With a logo the titles of the part-year owners are expected to start with ten spaces, and
    // those of the whole year with none.
    options.HasLogo = true;
    const TStatementPrintSet set = Build(Source(), options);
    // Bielik left before the year; the others in the order of the flats.
    ASSERT_EQ(set.Statements.size(), 5u);
    // Horvath and Kovac follow each other in one flat, so their periods meet at the middle of the
    // year. Toth is left out here and serves for the room parameters below.
    const struct {
        const TOwnerRec *Owner;
        const char *Period;
        bool Shifted;
    } cases[] = {{&Novak, "rok 2011", false},
                 {&Horvath, "obdobie 01-06 / 2011", true},
                 {&Kovac, "obdobie 07-12 / 2011", true},
                 {&Varga, "rok 2011", false}};
    for (const auto &c : cases) {
        const TStatementPrint &p = Of(set, *c.Owner);
        SCOPED_TRACE(p.LastName.toStdString());
        EXPECT_EQ(p.Period, QString::fromUtf8(c.Period));
        EXPECT_EQ(p.Shift, c.Shifted ? QString(10, ' ') : QString());
        EXPECT_EQ(p.EntryName, QStringLiteral("Lipová 12"));
        EXPECT_EQ(p.RoomType, QStringLiteral("Byt"));
        // The lines by group and service order; their sum is the statement's before rounding.
        ASSERT_FALSE(p.Lines.empty());
        EXPECT_EQ(p.Lines.front().Service, QStringLiteral("Výťah"));
        // The sum is built again from the printed lines, advance less cost, so that a line missing
        // from the print shows up as a difference.
        double sum = 0;
        for (const TStatementPrintLine &l : p.Lines)
            sum += l.Advance - l.Cost;
        EXPECT_NEAR(p.SumDifference, sum, 1e-9);
        // The rounded difference may lie up to a cent from the exact sum; 0.011 allows that cent
        // and a little floating point noise.
        EXPECT_NEAR(p.Difference, sum, 0.011);
        EXPECT_DOUBLE_EQ(p.FinalBalance, p.Difference); // no receivables
        // A zero difference is printed as an overpayment, the same rule as for the words in the
        // comment.
        EXPECT_EQ(p.OverUnder, p.Difference >= 0 ? QStringLiteral("PREPLATOK") : QStringLiteral("NEDOPLATOK"));
    }
    // The area is a parameter of the room, printed with its decimals and unit.
    ASSERT_EQ(Of(set, Toth).RoomParams.size(), 1u);
    EXPECT_EQ(Of(set, Toth).RoomParams[0].Name, QStringLiteral("Vykurovaná plocha"));
    EXPECT_EQ(Of(set, Toth).RoomParams[0].Value, QStringLiteral("70,00 m2"));
}

// The repair fund lines 1 200,00 advance and 1 150,00 cost without
// receivables: the comment shows the variable symbol, 50,00 and preplatok.
TEST_F(StatementPrintRows, CommentOfTheRepairFundExample)
{
    TStatementPrintSource source = Source();
    // The statement ids are given out by the run, so the one of Novak is looked up by his owner id
    // before a line can be hung on it.
    const auto statement = std::find_if(source.Statements.begin(), source.Statements.end(),
                                        [&](const TStatementRec &s) { return s.OwnerId == Novak.OwnerId; });
    ASSERT_NE(statement, source.Statements.end());
    // The balance of the fund is the advance less the cost, 1200 - 1150 = 50. The exact 50
    // expected below also means that the run itself adds nothing to his fund balance.
    source.Lines.push_back({statement->StatementId, Fund.ServiceId, 1200, 0, 1150});
    for (TOwnerRec &o : source.Owners)
        if (o.OwnerId == Novak.OwnerId)
            o.VarSymbol = QStringLiteral("2011001");
    TStatementPrintOptions options;
    // Both spellings of the variable symbol tag stand in one text, and the lower-case <F-vyuct>
    // asks for the word in small letters.
    options.Comment = QStringLiteral("VS <VS> / <vs>: fond <FOND> je <F-vyuct>.");
    const TStatementPrint &p = Of(Build(source, options), Novak);
    EXPECT_DOUBLE_EQ(p.FundBalance, 50);
    EXPECT_EQ(p.Comment, QStringLiteral("VS 2011001 / 2011001: fond 50,00 je preplatok."));
    EXPECT_EQ(p.Lines.back().ServiceGroupId, 2); // the fund's group comes after the housing services
}

// A receivable of 100,00 split 60,00 to the lift and 40,00 to the fund,
// paid 30,00 split the same way: the rest lowers the final balance and the
// two balances of the comment.
TEST_F(StatementPrintRows, ReceivablesMoveTheFinalBalanceAndTheCommentBalances)
{
    TStatementPrintSource source = Source();
    // The statement without receivables is the baseline. The expectations below are written as
    // shifts from it, so they hold whatever amounts the run gives Toth.
    const TStatementPrint before = Of(Build(source), Toth);
    TReceivableRec r;
    r.ReceivableId = 9001;
    r.OwnerId = Toth.OwnerId;
    r.Description = QStringLiteral("Nedoplatok 2010");
    // The receivable belongs to the opened year by the start of its period, which the second copy
    // moves into 2012.
    r.IssueDate = r.FromPeriod = D(2011, 3, 1);
    r.Payment = 100;
    source.Receivables.push_back(r);
    // The same record is added twice and the second one is changed in place, so the two differ
    // only in the id and the start of the period.
    source.Receivables.push_back(r);
    source.Receivables.back().ReceivableId = 9002;
    source.Receivables.back().FromPeriod = D(2012, 1, 1); // of the next year: left out
    // The splits are kept under the id of the receivable and add up to its whole amount, 60 + 40 =
    // 100.
    source.ReceivableSplits[9001] = {{9001, Lift.ServiceId, 60}, {9001, Fund.ServiceId, 40}};
    // The true marks money coming in; the entry is tied to the receivable by its id and counts as
    // paying it.
    TBookEntryRec paying = EntryOf(1, true, 30, D(2011, 4, 1));
    paying.BookEntryId = 9101;
    paying.ReceivableId = 9001;
    source.BookEntries.push_back(paying);
    // The paid 30 is divided in the receivable's own proportion, 60% or 18 to the lift and 40% or
    // 12 to the fund.
    source.EntrySplits.push_back({9101, Lift.ServiceId, 18});
    source.EntrySplits.push_back({9101, Fund.ServiceId, 12});

    const TStatementPrint p = Of(Build(source), Toth);
    ASSERT_EQ(p.Receivables.size(), 1u);
    EXPECT_EQ(p.Receivables[0].Description, QStringLiteral("Nedoplatok 2010"));
    // What the owner owes is printed as a negative amount and what he paid as a positive one, so
    // the balance is their plain sum, -100 + 30 = -70.
    EXPECT_DOUBLE_EQ(p.Receivables[0].Payment, -100);
    EXPECT_DOUBLE_EQ(p.Receivables[0].Paid, 30);
    EXPECT_DOUBLE_EQ(p.Receivables[0].Balance, -70);
    EXPECT_DOUBLE_EQ(p.ReceivablesBalance, -70);
    EXPECT_DOUBLE_EQ(p.FinalBalance, before.Difference - 70);
    EXPECT_EQ(p.OverUnder, p.FinalBalance >= 0 ? QStringLiteral("PREPLATOK") : QStringLiteral("NEDOPLATOK"));
    // The fund keeps -40 + 12 = -28 and the services -60 + 18 = -42. Together they make the -70
    // that lowers the final balance, so no part of the receivable is counted twice or lost.
    EXPECT_NEAR(p.FundBalance, before.FundBalance - 40 + 12, 1e-9);
    EXPECT_NEAR(p.ServicesBalance, before.ServicesBalance - 60 + 18, 1e-9);
}

TEST_F(StatementPrintRows, AdvancePaymentsOfTheYearOrOneEmptyRow)
{
    // Payments are the owner's book entries. Only those of Kovac are removed, so Novak's three
    // serve as the check that the others are untouched.
    TStatementPrintSource source = Source();
    // Kováč's payments gone: one empty row and a zero total.
    std::erase_if(source.BookEntries, [&](const TBookEntryRec &e) { return e.OwnerId == Kovac.OwnerId; });
    const TStatementPrintSet set = Build(source);
    const TStatementPrint &novak = Of(set, Novak);
    ASSERT_EQ(novak.Payments.size(), 3u);
    EXPECT_DOUBLE_EQ(novak.SumAdvancePayment, 120 + 780 + 270);
    // A payment for a single month still prints both ends of its period.
    EXPECT_EQ(novak.Payments[0].Period, QStringLiteral("01 - 01 / 2011"));
    EXPECT_DOUBLE_EQ(novak.Payments[0].EntryDate, D(2011, 1, 1));
    const TStatementPrint &kovac = Of(set, Kovac);
    ASSERT_EQ(kovac.Payments.size(), 1u);
    // The one row keeps the table from being empty. Its date and amount are null values and not
    // zeros, so they can be told from a payment of 0, while the total is a real zero.
    EXPECT_EQ(kovac.Payments[0].EntryDate, NullDate);
    EXPECT_EQ(kovac.Payments[0].Payment, NullAmount);
    EXPECT_DOUBLE_EQ(kovac.SumAdvancePayment, 0);
}

TEST_F(StatementPrintRows, MeterReadingsOfTheOwnershipsPeriod)
{
    TStatementPrintSource source = Source();
    // Varga's meter read only at the start of the year.
    std::erase_if(source.Readings, [&](const TMeasurementRec &r) {
        return r.MeasureId == Meter[4].MeasureId && r.ReadingDate == D(2011, 12, 31);
    });
    const TStatementPrintSet set = Build(source);
    // Consumption is the end reading less the start, and a factor is applied where the owner has
    // one: Toth uses 20 x 1.50 = 30, Varga -300 x 0.90 = -270. Without a factor the scale,
    // position and adjusted texts stay empty and the sum repeats the plain consumption. With no
    // end reading the end counts as 0, hence Varga's 0 - 300 = -300. Horvath's last reading of 215
    // is Kovac's first.
    const struct {
        const TOwnerRec *Owner;
        const char *Period, *Start, *End, *Consumption, *Scale, *Position, *Adjusted, *Sum;
    } cases[] = {
        {&Novak, "01-12/2011", "100,000", "130,000", "30,000", "", "", "", "30,000 m3"},
        {&Horvath, "01-06/2011", "200,000", "215,000", "15,000", "", "", "", "15,000 m3"},
        {&Kovac, "07-12/2011", "215,000", "240,000", "25,000", "", "", "", "25,000 m3"},
        {&Toth, "01-12/2011", "50,000", "70,000", "20,000", "1,50", "", "30,000", "30,000 m3"},
        {&Varga, "01-12/2011", "300,000", "0,000", "-300,000", "", "0,90", "-270,000", "-270,000 m3"},
    };
    for (const auto &c : cases) {
        const TStatementPrint &p = Of(set, *c.Owner);
        SCOPED_TRACE(p.LastName.toStdString());
        ASSERT_EQ(p.Meters.size(), 1u);
        const TStatementPrintMeter &m = p.Meters[0];
        EXPECT_EQ(m.MeasureType, QStringLiteral("Vodomer SV"));
        EXPECT_EQ(m.Period, QString::fromUtf8(c.Period));
        EXPECT_EQ(m.LastReadingText, QString::fromUtf8(c.Start));
        EXPECT_EQ(m.ReadingText, QString::fromUtf8(c.End));
        EXPECT_EQ(m.ConsumptionText, QString::fromUtf8(c.Consumption));
        EXPECT_EQ(m.ScaleText, QString::fromUtf8(c.Scale));
        EXPECT_EQ(m.PositionText, QString::fromUtf8(c.Position));
        EXPECT_EQ(m.CoeffConsumText, QString::fromUtf8(c.Adjusted));
        EXPECT_EQ(m.SumConsumption, QString::fromUtf8(c.Sum));
    }
    // Switching the readings off empties the list even for Toth, who has a row in the cases above.
    TStatementPrintOptions hidden;
    hidden.MeasurementsVisible = false;
    EXPECT_TRUE(Of(Build(source, hidden), Toth).Meters.empty());
}

// A seller to 15 March and a buyer from 16 March, the meter read on 15
// March: each row prints the months its consumption counts, the buyer's
// from March as the title's period does, not from April.
TEST_F(StatementPrintRows, AMidMonthChangeoverPrintsTheMonthOfTheDayAfterTheStartReading)
{
    TStatementPrintSource source = Source();
    // Only the loaded dates are moved. The allocation is not run again, so this checks the rows of
    // the print and not the costs.
    for (TOwnerRec &o : source.Owners) {
        if (o.OwnerId == Horvath.OwnerId)
            o.ToDate = D(2011, 3, 15);
        if (o.OwnerId == Kovac.OwnerId)
            o.FromDate = D(2011, 3, 16);
    }
    // The reading between the two owners moves along with the changeover. Its value of 215 has to
    // end the seller's row and start the buyer's.
    for (TMeasurementRec &r : source.Readings)
        if (r.MeasureId == Meter[2].MeasureId && r.ReadingDate == D(2011, 6, 30))
            r.ReadingDate = D(2011, 3, 15);
    const TStatementPrintSet set = Build(source);
    // The buyer's start reading is of 15 March, so his consumption begins on the 16th and his row
    // with month 03. March therefore stands in both rows.
    const struct {
        const TOwnerRec *Owner;
        const char *Period, *Start, *End;
    } cases[] = {
        {&Horvath, "01-03/2011", "200,000", "215,000"},
        {&Kovac, "03-12/2011", "215,000", "240,000"},
    };
    for (const auto &c : cases) {
        const TStatementPrint &p = Of(set, *c.Owner);
        SCOPED_TRACE(p.LastName.toStdString());
        ASSERT_EQ(p.Meters.size(), 1u);
        EXPECT_EQ(p.Meters[0].Period, QString::fromUtf8(c.Period));
        EXPECT_EQ(p.Meters[0].LastReadingText, QString::fromUtf8(c.Start));
        EXPECT_EQ(p.Meters[0].ReadingText, QString::fromUtf8(c.End));
    }
}

// A meter counts when it was fitted before the ownership's last day B (the
// year's end, or the day a seller leaves) and not removed by the day A before
// its first (the year's eve, or the day before a buyer comes): one fitted on
// B or after it, or removed on A or before it, has no row.
TEST_F(StatementPrintRows, AMeterCountsFittedBeforeTheLastDayAndNotRemovedByTheDayBeforeTheFirst)
{
    // The house is loaded once and copied for every case, so the meter added by one case does not
    // count in the next.
    const TStatementPrintSource base = Source();
    // For Novak A is 31 December 2010 and B is 31 December 2011; for Horvath B is 30 June 2011,
    // and for Kovac that same day is A. Two rows mean that the added meter counts beside the
    // flat's own, one row that it was left out.
    const struct {
        const char *Case;
        const TOwnerRec *Owner;
        TDateTime Fitted, Removed;
        size_t Rows;
    } cases[] = {
        {"fitted the day before the year's end", &Novak, D(2011, 12, 30), NullDate, 2},
        {"fitted on the year's last day", &Novak, D(2011, 12, 31), NullDate, 1},
        {"fitted on the next year's first day", &Novak, D(2012, 1, 1), NullDate, 1},
        {"fitted the day before the seller leaves", &Horvath, D(2011, 6, 29), NullDate, 2},
        {"fitted on the seller's last day", &Horvath, D(2011, 6, 30), NullDate, 1},
        {"fitted on the buyer's first day", &Horvath, D(2011, 7, 1), NullDate, 1},
        {"removed on the year's eve", &Novak, D(2005, 1, 1), D(2010, 12, 31), 1},
        {"removed on the year's first day", &Novak, D(2005, 1, 1), D(2011, 1, 1), 2},
        {"removed on the seller's last day, for the buyer", &Kovac, D(2005, 1, 1), D(2011, 6, 30), 1},
        {"removed on the buyer's first day", &Kovac, D(2005, 1, 1), D(2011, 7, 1), 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        TStatementPrintSource source = base;
        // The new meter is a copy of the one already in the flat, so its room and type fit and the
        // dates alone decide whether it gets a row.
        TMeasureRec fitted = *std::find_if(source.Measures.begin(), source.Measures.end(), [&](const TMeasureRec &m) {
            return m.RoomId == c.Owner->RoomId && !m.ProductionNr.isEmpty();
        });
        // An id and production number of its own tell the copy from the original.
        fitted.MeasureId = 9001;
        fitted.ProductionNr = QStringLiteral("V-0002");
        fitted.FromDate = c.Fitted;
        fitted.ToDate = c.Removed;
        source.Measures.push_back(fitted);
        const TStatementPrint &p = Of(Build(source), *c.Owner);
        EXPECT_EQ(p.Meters.size(), c.Rows);
        // EXPECT does not stop the test, so the size is asked again before the second row is
        // indexed.
        if (c.Rows == 2 && p.Meters.size() == 2) {
            EXPECT_EQ(p.Meters[1].ProductionNr, QStringLiteral("V-0002"));
        }
    }
}

// The heating's two rows by area and per flat carry the service's totals;
// the metered water has its unit price and coefficient.
TEST_F(StatementPrintRows, CostRowsWithTheirServiceTotals)
{
    const TStatementPrint p = Of(Build(Source()), Toth);
    TConsumptionList consumptions;
    QStringList keys;
    // Service and key are joined into one text, so a single comparison checks the number of rows,
    // their order and the percentages.
    for (const TStatementPrintCost &c : p.Costs)
        keys << c.Service + " | " + c.Key;
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    TMeasureTypeRec perRoom;
    // The name of the per-flat type is taken from the table and not written here, so renaming it
    // there does not break the test.
    FindMeasureTypeById(1, types, perRoom);
    EXPECT_EQ(keys, (QStringList{QStringLiteral("Výťah | 100% => ") + perRoom.Name,
                                 QStringLiteral("Teplo na vykurovanie | 70% => Vykurovaná plocha"),
                                 QStringLiteral("Teplo na vykurovanie | 30% => ") + perRoom.Name,
                                 QStringLiteral("Studená voda | 100% => Vodomer SV")}));
    ASSERT_EQ(p.Costs.size(), 4u);
    const TStatementPrintCost &area = p.Costs[1], &flat = p.Costs[2], &water = p.Costs[3];
    // The 70% row and the 30% row split one cost of the house, so they add up to 3000, and each
    // carries the total of the whole service.
    EXPECT_DOUBLE_EQ(area.FocCost + flat.FocCost, 3000);
    EXPECT_DOUBLE_EQ(area.SumFocCost, 3000);
    EXPECT_DOUBLE_EQ(flat.SumCost, area.Cost + flat.Cost);
    EXPECT_EQ(area.FocAllocAmount, QStringLiteral("300,00 m2"));
    // Five owners have statements, but Horvath and Kovac share a flat, so the house is counted as
    // 4 flats.
    EXPECT_EQ(flat.FocAllocAmount, QStringLiteral("4 byty")); // the flats counted once
    EXPECT_EQ(area.AllocAmount, QStringLiteral("70,00 m2"));
    // A single coefficient makes sense only for a service allocated by one key. Heating has two,
    // so its text is empty, while the water with one key gets "k = ".
    EXPECT_EQ(area.Coeff, QString()); // two keys
    EXPECT_TRUE(water.Price.endsWith(QStringLiteral(" €/m3"))) << water.Price.toStdString();
    EXPECT_TRUE(water.Coeff.startsWith(QStringLiteral("k = "))) << water.Coeff.toStdString();
    // One chart per metered service, four years, the opened one last.
    ASSERT_EQ(p.Charts.size(), 2u);
    EXPECT_EQ(p.Charts[0].Service, QStringLiteral("Teplo na vykurovanie"));
    EXPECT_EQ(p.Charts[1].Unit, QStringLiteral("m3"));
    // The last value of the water chart is compared with the consumption the run saved for the
    // owner. The chart shows whole units, hence the rounding.
    GetConsumptionsOfOwner(Toth.OwnerId, &consumptions);
    for (const TConsumptionRec &c : consumptions)
        if (c.ServiceId == Water.ServiceId) {
            EXPECT_DOUBLE_EQ(p.Charts[1].Values[3], std::round(c.Consumption0));
        }
}

// Persons as a key: the inmates of the months the ownership covers.
TEST_F(StatementPrintRows, MonthlyInmatesOfAPartYearOwnership)
{
    TStatementPrintSource source = Source();
    // The print shows the monthly persons when an allocation leads to a cost keyed by them, so the
    // test needs both records, joined by the cost id 9201.
    TCostRec persons;
    persons.CostId = 9201;
    persons.ServiceId = Lift.ServiceId;
    persons.AllocMeasureTypeId = 3;
    persons.Percentage = 100;
    source.Costs.push_back(persons);
    // Only Kovac gets an allocation by persons, which is why Toth's statement shows no inmates at
    // the end.
    source.Allocations.push_back({9301, 9201, Kovac.OwnerId, 2, 0, 0});
    TInmateRec inmate;
    inmate.RoomId = Flat[2].RoomId;
    inmate.FromDate = D(2011, 1, 1);
    // These two replace any loaded inmates. Both live in the shared flat, one from January and one
    // from September.
    source.Inmates = {inmate, inmate};
    source.Inmates[1].FromDate = D(2011, 9, 1);
    const TStatementPrintSet set = Build(source);
    const TStatementPrint &kovac = Of(set, Kovac);
    EXPECT_TRUE(kovac.InmatesShown);
    EXPECT_FALSE(kovac.ParamsShown);
    // Kovac owns from July, so the first six months are dashes and not zeros, although one person
    // already lived there. July and August have 1 and the last four months 2, in all 2 x 1 + 4 x 2
    // = 10.
    const std::array<QString, 12> expected = {"-", "-", "-", "-", "-", "-", "1", "1", "2", "2", "2", "2"};
    EXPECT_EQ(kovac.InmateCounts, expected);
    EXPECT_EQ(kovac.InmateCountSum, QStringLiteral("10 osmes"));
    EXPECT_FALSE(Of(set, Toth).InmatesShown);
}

TEST_F(StatementPrintRows, RepairFundOfTheYear)
{
    // The true marks an income and the false an expense; the splits by entry id assign the amounts
    // to the fund.
    TStatementPrintSource source = Source();
    TBookEntryRec income = EntryOf(1, true, 300, D(2011, 5, 1));
    income.BookEntryId = 9401;
    TBookEntryRec expense = EntryOf(1, false, 80, D(2011, 8, 1));
    expense.BookEntryId = 9402;
    TBookEntryRec lastYear = EntryOf(1, false, 999, D(2010, 8, 1));
    lastYear.BookEntryId = 9403;
    source.BookEntries.insert(source.BookEntries.end(), {income, expense, lastYear});
    source.EntrySplits.insert(source.EntrySplits.end(),
                              {{9401, Fund.ServiceId, 300}, {9402, Fund.ServiceId, 80}, {9403, Fund.ServiceId, 999}});
    const TStatementPrintFund fund = Build(source).Fund;
    ASSERT_EQ(fund.Rows.size(), 1u);
    EXPECT_EQ(fund.Rows[0].Name, QStringLiteral("Fond opráv"));
    // The final balance is 1000 + 300 - 80 = 1220. Had the 999 of 2010 been counted, the expense
    // would be 1079 and the final balance 221.
    EXPECT_DOUBLE_EQ(fund.Rows[0].InitialBalance, 1000);
    EXPECT_DOUBLE_EQ(fund.Rows[0].Income, 300);
    EXPECT_DOUBLE_EQ(fund.Rows[0].Expense, 80);
    EXPECT_DOUBLE_EQ(fund.Rows[0].FinalBalance, 1220);
    EXPECT_DOUBLE_EQ(fund.SumFinalBalance, 1220);
    // Without an initial balance the final one and the sums stay blank.
    for (TServiceRec &s : source.Services)
        if (s.ServiceId == Fund.ServiceId)
            s.InitialBalance = NullAmount;
    const TStatementPrintFund blank = Build(source).Fund;
    EXPECT_EQ(blank.Rows.at(0).FinalBalance, NullAmount);
    EXPECT_EQ(blank.SumInitialBalance, NullAmount);
}

TEST_F(StatementPrintRows, OneSelectedStatementIsReadByItsId)
{
    // Called for the run alone, which saves the statements that are read next; the loaded source
    // is dropped.
    Source();
    TStatementList all;
    GetStatements(&all);
    ASSERT_GE(all.size(), 2u);
    std::vector<TMeasureTypeRec> types;
    // The second statement is taken, so a loader that ignored the id and returned the first would
    // fail. The empty list of types is enough, as only the statements are checked.
    const TStatementPrintSource one = LoadStatementPrintSource(all[1].StatementId, TBookkeeping::SingleEntry, types);
    ASSERT_EQ(one.Statements.size(), 1u);
    EXPECT_EQ(one.Statements[0].StatementId, all[1].StatementId);
    EXPECT_EQ(LoadStatementPrintSource(-1, TBookkeeping::SingleEntry, types).Statements.size(), all.size());
}

// Repeats the house on the double entry schema. Source() takes the bookkeeping mode from the
// settings, so the loader follows the schema with no change in the fixture.
class StatementPrintRowsDoubleEntry : public StatementPrintRows {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
};

// In double entry the payments and receivables come from that mode's tables.
TEST_F(StatementPrintRowsDoubleEntry, ReadsTheBookEntriesAndReceivablesOfTheMode)
{
    // Without this check the test could pass on the single entry tables and prove nothing about
    // the mode.
    ASSERT_FALSE(DbSettings.IsSingleEntry);
    // The first call makes the run, before the receivable exists, so the receivable cannot have
    // entered the allocation.
    Source();
    TReceivableRec r;
    r.ReceivableId = NullId;
    r.VoucherTypeId = 10;
    r.PartnerId = NullId;
    r.OwnerId = Toth.OwnerId;
    r.InvoiceNr = QStringLiteral("1");
    r.VoucherNr = 100001;
    r.IssueDate = r.MaturityDate = r.FromPeriod = D(2011, 5, 1);
    r.ToPeriod = NullDate;
    r.PurposeId = NullId;
    r.Payment = 25;
    r.Description = QStringLiteral("Poplatok");
    r.ReminderId = r.PenaltyId = NullId;
    InsertDReceivable(TCommitted(), r);
    // The second call skips the run and loads again, which brings in the receivable just inserted.
    const TStatementPrintSet set = Build(Source());
    // The same 120 + 780 + 270 = 1170 as in single entry, now read from the other tables.
    EXPECT_DOUBLE_EQ(Of(set, Novak).SumAdvancePayment, 1170);
    const TStatementPrint &toth = Of(set, Toth);
    ASSERT_EQ(toth.Receivables.size(), 1u);
    EXPECT_EQ(toth.Receivables[0].Description, QStringLiteral("Poplatok"));
    // The subtraction is rounded to cents as the balance is, because the bare result could differ
    // from it in the last bits.
    EXPECT_DOUBLE_EQ(toth.FinalBalance, RoundAmount(2, toth.Difference - 25));
}

} // namespace
