// The statement receivables that the transition makes in the next year's
// file, in both bookkeeping modes, and the closed year's results that it
// leaves out: one receivable for every statement with a difference, its
// rows the statement's lines in cents with the rounding on the service of
// the cent differences, adding up to the amount; numbered by the next
// year's numbering in the statements' order.

#include "NextYearFixture.h"

#include "core/base/Calendar.h"
#include "core/base/Money.h"
#include "core/rules/DocNumbers.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/PageControl.h"
#include "db/FixedRows.h"
#include "db/tables/Costs.h"
#include "db/tables/Owners.h"
#include "db/tables/Receivables.h"
#include "db/tables/Statements.h"
#include "statements/CostAllocations.h"
#include "statements/ProtocolStatus.h"
#include "statements/Statements.h"
#include "statements/StatementsPnl.h"
#include "statements/nextyear/NextYearBalances.h"
#include "statements/nextyear/NextYearReceivables.h"
#include "statements/nextyear/NextYearTexts.h"
#include "tests/support/Screenshot.h"

#include <QPushButton>
#include <QTabBar>
#include <cmath>

namespace {

// Amounts are compared as whole cents, since a double such as 120.40 has no exact binary form.
// llround goes to the nearest integer with halves away from zero, where a plain cast would cut
// 12039.999 down to 12039.
int64_t Cents(double amount)
{
    return std::llround(amount * 100);
}

// Keeps the order of the rows, so a comparison with the expected pairs checks their sequence as
// well as their amounts.
std::vector<std::pair<int32_t, int64_t>> CentsOf(const std::vector<TServicePaymentRec> &rows)
{
    std::vector<std::pair<int32_t, int64_t>> cents;
    for (const TServicePaymentRec &row : rows)
        cents.emplace_back(row.ServiceId, Cents(row.Payment));
    return cents;
}

// The table name is pasted into the SQL text, so pass only fixed names. An aggregate without
// grouping returns one row even for an empty table, which is why front() is valid here.
int CountOf(const QString &table)
{
    return QueryRows(QStringLiteral("select count(*) from ") + table,
                     [](TSqlQuery &q, int i) { return q.Raw().value(i).toString(); })
        .front()
        .toInt();
}

// Differs from services 1 and 2 of the cases, so a rounding booked here can't be mistaken for one
// of their lines.
constexpr int32_t KCostDiff = 9; // the service of the cent differences in the table below

// One call of StatementReceivableRows with its expected result. The input is in doubles and may
// hold fractions of a cent; the expected rows are in whole cents and in the order returned.
struct TRowsCase {
    const char *Name;
    // A positive line is what the owner still owes for the service, a negative one what was paid
    // in excess.
    std::vector<TServicePaymentRec> Lines; // cost less advance per line
    double Payment;
    // -1 stands for a file without such a service.
    int32_t CostDiffServiceId;
    std::vector<std::pair<int32_t, int64_t>> Rows; // service, cents
};

} // namespace

TEST(StatementReceivableRows, TheLinesInCentsAndTheRoundingOnTheServiceOfTheCentDifferences)
{
    // The rounding is the payment less the sum of the lines, both in cents. In the first case
    // 12040 - 2015 = 10025 against a payment of 10000 leaves -25; in the second -8030 + 1020 =
    // -7010 against -7100 leaves -90. Where the service has a line of its own the two merge: 70 +
    // 30 = 100, or 30 - 30 = 0 and the row is dropped. Without the service, the missing 50 cents
    // turn the first row from 300 into 350.
    const std::vector<TRowsCase> cases{
        {"an arrear rounded to 1,00",
         {{0, 1, 120.40}, {0, 2, -20.15}},
         100.00,
         KCostDiff,
         {{1, 12040}, {2, -2015}, {KCostDiff, -25}}},
        {"an overpayment rounded up",
         {{0, 1, -80.30}, {0, 2, 10.20}},
         -71.00,
         KCostDiff,
         {{1, -8030}, {2, 1020}, {KCostDiff, -90}}},
        {"the rounding added to the service's own line",
         {{0, 1, 12.00}, {0, KCostDiff, 0.70}},
         13.00,
         KCostDiff,
         {{1, 1200}, {KCostDiff, 100}}},
        {"a line and the rounding that cancel leave no row",
         {{0, 1, 10.00}, {0, KCostDiff, 0.30}},
         10.00,
         KCostDiff,
         {{1, 1000}}},
        {"a zero line gets no row", {{0, 1, 0.004}, {0, 2, 5.00}}, 5.00, KCostDiff, {{2, 500}}},
        {"half cents rounded away from zero, the rest on the cent service",
         {{0, 1, 1.005}, {0, 2, -0.005}},
         1.00,
         KCostDiff,
         {{1, 101}, {2, -1}}},
        {"two lines of one service make one row", {{0, 1, 3.00}, {0, 1, 4.00}}, 7.00, KCostDiff, {{1, 700}}},
        {"without a service of the cent differences the first row takes it",
         {{0, 1, 3.00}, {0, 2, 2.00}},
         5.50,
         -1,
         {{1, 350}, {2, 200}}},
    };
    for (const TRowsCase &c : cases) {
        const std::vector<TServicePaymentRec> rows = StatementReceivableRows(c.Lines, c.Payment, c.CostDiffServiceId);
        // The result is already in cents, so the helper's rounding doesn't decide the half-cent
        // case: Cents(1.005) itself gives 100, because the product falls just below 100.5, while
        // the row must come back as 1.01.
        EXPECT_EQ(CentsOf(rows), c.Rows) << c.Name;
        int64_t sum = 0;
        for (const TServicePaymentRec &row : rows)
            sum += Cents(row.Payment);
        // Checked against the payment and not only through the expected rows, so a new case whose
        // table entries don't add up fails here too.
        EXPECT_EQ(sum, Cents(c.Payment)) << c.Name;
    }
}

// The issue date is today as long as today lies in the year after the closed one; before or after
// that year it falls back to 1 January. The due date is counted in days, not months: 31 January
// 2027 plus 30 days is 2 March, and 20 December 2027 gives a date in 2028.
TEST(StatementReceivableDates, TodayInTheNextYearOrItsFirstDayDueThirtyDaysLater)
{
    struct TCase {
        QDate Today, Issue, Maturity;
        // Cases that give three dates take this default; the leap-year and the 2009 cases set
        // their own closed year.
        int ClosedYear = 2026;
    };
    for (const TCase &c : std::vector<TCase>{
             {QDate(2026, 12, 16), QDate(2027, 1, 1), QDate(2027, 1, 31)}, // a transition made early
             {QDate(2026, 12, 31), QDate(2027, 1, 1), QDate(2027, 1, 31)},
             {QDate(2027, 1, 1), QDate(2027, 1, 1), QDate(2027, 1, 31)},
             {QDate(2027, 1, 31), QDate(2027, 1, 31), QDate(2027, 3, 2)},
             {QDate(2027, 3, 5), QDate(2027, 3, 5), QDate(2027, 4, 4)},
             {QDate(2027, 12, 20), QDate(2027, 12, 20), QDate(2028, 1, 19)},
             {QDate(2027, 12, 31), QDate(2027, 12, 31), QDate(2028, 1, 30)},
             {QDate(2029, 2, 1), QDate(2027, 1, 1), QDate(2027, 1, 31)},         // made late
             {QDate(2028, 1, 30), QDate(2028, 1, 30), QDate(2028, 2, 29), 2027}, // into a leap February
             {QDate(2009, 2, 28), QDate(2009, 2, 28), QDate(2009, 3, 30), 2008}, // the euro's first year
         }) {
        // The current date is passed in instead of being read from the clock, which keeps the
        // cases repeatable.
        const TNextYearDates dates = DefaultNextYearDates(c.Today, c.ClosedYear);
        EXPECT_EQ(dates.Issue, c.Issue) << c.Today.toString().toStdString();
        EXPECT_EQ(dates.Maturity, c.Maturity) << c.Today.toString().toStdString();
    }
}

// The due date follows the issue date as far after it as proposed (30 days,
// whatever the months); the dates chosen are refused with an issue date
// outside the next year or a due date before it, as the receivable dialog
// refuses that.
TEST(StatementReceivableDates, TheDueDateFollowsTheIssueDateAndIsNeverBeforeIt)
{
    // With 2025 closed, 16 December 2026 is inside the next year and stays as the issue date; its
    // due date already falls in 2027. The distance between these two is what the loop below
    // carries over to other issue dates.
    const TNextYearDates proposal = DefaultNextYearDates(QDate(2026, 12, 16), 2025);
    ASSERT_EQ(proposal.Maturity, QDate(2027, 1, 15));
    for (const auto &[issue, maturity] : std::vector<std::pair<QDate, QDate>>{
             {QDate(2026, 1, 16), QDate(2026, 2, 15)}, // the issue date changed back by eleven months
             {QDate(2026, 1, 31), QDate(2026, 3, 2)},
             {QDate(2026, 12, 31), QDate(2027, 1, 30)}}) {
        // The new due date is the new issue date plus the proposal's distance: 16 January + 30
        // days = 15 February, and 31 January + 30 days = 2 March.
        EXPECT_EQ(FollowingMaturity(proposal, issue), maturity) << issue.toString().toStdString();
        // An empty result means accepted. The last pair shows that only the issue date is bound to
        // the next year: 30 January 2027 passes as a due date although 2025 is the closed year.
        EXPECT_FALSE(CheckNextYearDates({issue, maturity}, 2025).has_value());
    }
    // IssueRefused tells which of the two fields the refusal must point to. A null due date is
    // refused like one that is too early, with the issue date named as the lower limit; an issue
    // date is refused on both sides of 2026.
    const struct {
        TNextYearDates Dates;
        bool IssueRefused;
        const char *Reason;
    } refused[] = {
        {{QDate(2026, 1, 16), QDate(2026, 1, 15)}, false, "Zadajte dátum od 16.01.2026"},
        {{QDate(2026, 1, 16), QDate()}, false, "Zadajte dátum od 16.01.2026"},
        {{QDate(2025, 12, 31), QDate(2026, 1, 30)}, true, "Zadajte dátum roku 2026."},
        {{QDate(2027, 1, 1), QDate(2027, 1, 31)}, true, "Zadajte dátum roku 2026."},
    };
    for (const auto &r : refused) {
        const TCheckResult refusal = CheckNextYearDates(r.Dates, 2025);
        // Has to be an ASSERT: the lines below dereference the optional.
        ASSERT_TRUE(refusal.has_value()) << r.Reason;
        // Compares two booleans, so a refusal that names the issue date where the due date is
        // wrong fails as well as the reverse.
        EXPECT_EQ(refusal->Field == TFieldRef(&TNextYearDates::Issue), r.IssueRefused) << r.Reason;
        EXPECT_EQ(refusal->Reason, QString::fromUtf8(r.Reason));
    }
    // The lower limit is inclusive: a due date equal to the issue date passes.
    EXPECT_FALSE(CheckNextYearDates({QDate(2026, 3, 10), QDate(2026, 3, 10)}, 2025).has_value()) << "the same day";
}

namespace {

// Tests of this class take the bookkeeping schema as their parameter, so what they expect has to
// hold in both modes or branch on the mode.
class TNextYearReceivablesTest : public TInBothBooks<TNextYearStatementsTest> {
protected:
    // With the row of deleteSql gone, the transition is refused with text
    // before anything is written: no next year's file, the file unchanged.
    void ExpectRefusedBeforeWriting(const QString &deleteSql, const QString &text)
    {
        // The deletion comes before the snapshot. Taken the other way round, the comparison at the
        // end would report the deleted row as a change made by the run.
        Db->Exec(deleteSql);
        const QStringList before = AllRows();
        TNextYearOptions options;
        options.Dates = {QDate(Y + 1, 2, 3), QDate(Y + 1, 3, 5)};
        const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping(), options);
        EXPECT_FALSE(result.Done);
        // The whole text is compared, including its trailing spaces and line breaks.
        EXPECT_EQ(result.ErrorText, text);
        EXPECT_FALSE(QFileInfo::exists(NextPathAlways()));
        EXPECT_EQ(AllRows(), before);
    }
};

} // namespace

// Runs every TEST_P of the class once per schema; the name function makes the mode visible in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Books, TNextYearReceivablesTest,
                         ::testing::Values(TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry),
                         NextYearBookName);

// The expected receivables are worked out from the closed file's statements and service lines,
// then looked up in the new file. Everything needed from the closed file is therefore read before
// Reconnect, which switches the queries to the new one.
TEST_P(TNextYearReceivablesTest, EveryStatementWithADifferenceBecomesAReceivableAndNoResultOfTheYearIsCarried)
{
    TStatementList statements;
    TServiceStatementList lines;
    std::vector<TOwnerRec> owners;
    GetStatements(&statements);
    GetServiceStatements(&lines);
    GetOwners(&owners);
    const bool single = DbSettings.IsSingleEntry;
    const int32_t costDiff = DbSettings.CostDiffServiceId;
    // The fixture's fund is also the service that takes the cent differences, so a rounding lands
    // on a service that can have a line of its own.
    ASSERT_EQ(costDiff, Fund.ServiceId);
    // Keeps the order of GetStatements, on which the numbers expected below depend. The test for
    // zero is made in cents, so a tiny remainder in the double doesn't count as a difference.
    const std::vector<TStatementRec> withDifference = [&] {
        std::vector<TStatementRec> list;
        for (const TStatementRec &s : statements)
            if (Cents(s.Difference) != 0)
                list.push_back(s);
        return list;
    }();
    // The three assertions below guard the fixture: without an arrear, an overpayment and a
    // partial period, the loop further down would pass without having tried those cases.
    const auto has = [&](auto pick) { return std::any_of(withDifference.begin(), withDifference.end(), pick); };
    // A statement's difference is negative when the owner owes money; the receivable carries the
    // opposite sign, so an arrear becomes a positive payment.
    ASSERT_TRUE(has([](const TStatementRec &s) { return s.Difference < 0; })) << "an arrear";
    ASSERT_TRUE(has([](const TStatementRec &s) { return s.Difference > 0; })) << "an overpayment";
    ASSERT_TRUE(has([](const TStatementRec &s) { return !s.FromToPeriod.isEmpty(); })) << "a part of the year";
    // The remainder is 0 for negative multiples of 100 too, so overpayments need no separate
    // check.
    for (const TStatementRec &s : statements)
        EXPECT_EQ(Cents(s.Difference) % 100, 0) << "rounded to 1,00";
    const TReceivableList before = ReceivablesOfOpenFile();
    // Compared right after the run, while the closed file is still the open one.
    const QStringList closedRows = AllRows();

    // Only the dates are set. The receivables are left out of the options, so the run has to work
    // them out from the closed file by itself.
    TNextYearOptions options;
    options.Dates = {QDate(Y + 1, 2, 3), QDate(Y + 1, 3, 5)};
    const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping(), options);
    ASSERT_TRUE(result.Done) << result.ErrorText.toStdString();
    EXPECT_EQ(result.StatementReceivables, static_cast<int>(withDifference.size()));
    EXPECT_EQ(AllRows(), closedRows) << "the closed file is unchanged";

    Reconnect(result.Path);
    const TReceivableList after = ReceivablesOfOpenFile();
    // The new file holds the receivables carried over plus the new ones, so a lost or doubled
    // receivable of either kind changes the total.
    ASSERT_EQ(after.size(), before.size() + withDifference.size());
    std::vector<TServicePaymentRec> allRows;
    GetAllReceivablePayments(&allRows);
    int sequence = 0;
    int roundedOnTheFund = 0;
    for (const TStatementRec &statement : withDifference) {
        // Owner and statement flag alone could also match a statement receivable carried over from
        // an earlier year; the issue date chosen for this run tells the new one apart.
        const auto made = std::find_if(after.begin(), after.end(), [&](const TReceivableRec &r) {
            return r.OwnerId == statement.OwnerId && r.IsStatement && r.IssueDate == D(Y + 1, 2, 3);
        });
        ASSERT_NE(made, after.end()) << "owner " << statement.OwnerId;
        const TReceivableRec &r = *made;
        SCOPED_TRACE(r.Description.toStdString() + " of owner " + std::to_string(r.OwnerId));
        EXPECT_EQ(Cents(r.Payment), -Cents(statement.Difference));
        // The number joins the two-digit year with a sequence starting at 1. Statements without a
        // difference were filtered out above, so they use up no number and leave no gap.
        EXPECT_EQ(r.VoucherNr, JoinDocNumber((Y + 1) % 100, ++sequence)) << "numbered in the statements' order";
        // Single entry has neither voucher types nor accounting items for these receivables and
        // stores 0; double entry uses the fixed type 10 and item 6.
        EXPECT_EQ(r.VoucherTypeId, single ? 0 : 10);
        EXPECT_EQ(r.PurposeId, single ? 0 : 6);
        EXPECT_EQ(r.PartnerId, -1);
        const auto owner = std::find_if(owners.begin(), owners.end(),
                                        [&](const TOwnerRec &o) { return o.OwnerId == statement.OwnerId; });
        ASSERT_NE(owner, owners.end());
        // An owner without a variable symbol gets the voucher number instead, so the invoice
        // number is not left empty.
        EXPECT_EQ(r.InvoiceNr, owner->VarSymbol.isEmpty() ? QString::number(r.VoucherNr) : owner->VarSymbol);
        EXPECT_EQ(r.MaturityDate, D(Y + 1, 3, 5));
        // As the receivable dialog shows a statement receivable: the closed
        // year from January to December, an ownership of part of it too,
        // described by its sign.
        EXPECT_EQ(r.Description, QStringLiteral("%1 %2").arg(r.Payment > 0 ? "Nedoplatok" : "Preplatok").arg(Y));
        EXPECT_EQ(r.FromPeriod, D(Y, 1, 1));
        EXPECT_EQ(r.ToPeriod, D(Y, 12, 31));
        EXPECT_TRUE(r.IsPenalizable);
        EXPECT_FALSE(r.IsPenaltyStop);
        EXPECT_EQ(r.ReminderId, -1);
        EXPECT_EQ(r.PenaltyId, -1);

        // Rebuilds the expected rows as service to cents. Each line is rounded on its own before
        // adding, as the rows must be; rounding the sum instead could differ by a cent.
        std::map<int32_t, int64_t> wanted;
        for (const TServiceStatementRec &line : lines)
            if (line.StatementId == statement.StatementId)
                wanted[line.ServiceId] += Cents(line.Cost - line.Advance);
        int64_t linesSum = 0;
        for (const auto &[service, cents] : wanted)
            linesSum += cents;
        // The remainder goes to the cent service. The index operator creates its entry even if the
        // remainder is 0, and the erase below takes such an entry out again.
        wanted[costDiff] += Cents(r.Payment) - linesSum;
        // Adds 1 when the lines don't add up to the rounded payment, so the count shows how many
        // receivables needed a rounding.
        roundedOnTheFund += Cents(r.Payment) != linesSum;
        std::map<int32_t, int64_t> held;
        for (const TServicePaymentRec &row : allRows)
            if (row.DocumentId == r.ReceivableId) {
                // Zero rows need this check of their own: in the summed map they would be noticed
                // only for a service with no other row.
                EXPECT_NE(Cents(row.Payment), 0) << "service " << row.ServiceId;
                held[row.ServiceId] += Cents(row.Payment);
            }
        // A service whose cost equals its advance, or whose line is cancelled by the rounding,
        // must have no row, so zero sums are dropped before comparing.
        std::erase_if(wanted, [](const auto &w) { return w.second == 0; });
        EXPECT_EQ(held, wanted);
    }
    // Without at least one such receivable, the placing of the rounding would have gone untested.
    EXPECT_GT(roundedOnTheFund, 0) << "a rounding to place";

    // These tables hold the closed year's costs and computed results and must start empty; the
    // closing rows and the readings checked below are the data that stays.
    for (const char *table : {"Costs", "Allocations", "Statements", "ServiceStatements"})
        EXPECT_EQ(CountOf(QString::fromLatin1(table)), 0) << table;
    TMessageList protocol;
    GetMessages(AllocationProtocol, &protocol);
    EXPECT_TRUE(protocol.empty());
    GetMessages(YearClosingProtocol, &protocol);
    EXPECT_TRUE(protocol.empty());
    TServiceClosingList closings;
    GetServiceClosings(&closings, Y);
    EXPECT_FALSE(closings.empty()) << "the closing rows of the closed year stay";
    EXPECT_GT(CountOf(QStringLiteral("Measurements")), 0) << "the readings stay";
}

namespace {

// Walks the tree from First through Next until NoNode and adds 1 for each node of the kind, so
// other nodes in the tree don't disturb the count.
int NodesOfKind(const TTreeList &tree, TNodeKind kind)
{
    int count = 0;
    for (TTreeNode node = tree.First(); node != NoNode; node = tree.Next(node))
        count += tree.Data(node).Kind == kind;
    return count;
}

} // namespace

TEST_P(TNextYearReceivablesTest, TheNewFilesStatementsModuleStartsWithNothingComputed)
{
    // Run with default options: neither dates nor receivables are given.
    const TNextYearResult result = RunNextYear(DbSettings.Bookkeeping());
    ASSERT_TRUE(result.Done) << result.ErrorText.toStdString();
    Reconnect(result.Path);
    // The global values still describe the closed year after reconnecting. They are set to the
    // new, unlocked year before the panel is made, because its title and buttons are checked
    // against that year.
    ResetOpenedDatabaseValues(Y + 1);
    DbSettings.IsLockedYear = IsClosedYear = false;

    TfrmStatementsPnl panel;
    panel.resize(1180, 640);
    panel.show();
    panel.ShowModule();
    TfrmCostAllocations *allocations = panel.frmCostAllocations;
    EXPECT_EQ(allocations->lbCostAllocation->text(), QStringLiteral("ROZÚČTOVANIE NÁKLADOV ZA ROK %1").arg(Y + 1));
    EXPECT_EQ(allocations->vst->NodeCount(), 0);
    EXPECT_TRUE(allocations->lbNote->isVisible());
    EXPECT_TRUE(allocations->lbNote->text().contains(QStringLiteral("ešte nie je vypočítané")));
    EXPECT_FALSE(allocations->pnlProtocol->btnProtocol->isEnabled()) << "no protocol of the closed year";
    // The allocation can be started in the new year although there is no result to show yet.
    EXPECT_TRUE(allocations->btnReallocate->isEnabled());
    SaveScreenshot(panel, QStringLiteral("next-year-cost-allocations.png"));

    // The statements are on the second page, which is made active before its trees are read.
    panel.pgcPages->SetActivePageIndex(1);
    // Counts owner nodes instead of asking for an empty tree, so nodes of another kind would not
    // fail the test.
    EXPECT_EQ(NodesOfKind(*panel.frmStatements->vst, nkOwner), 0) << "no statement of the closed year";
    EXPECT_EQ(panel.frmStatements->vstStatement->NodeCount(), 0);
    EXPECT_FALSE(panel.pgcPages->TabBar()->isTabVisible(2)) << "no closing of the new year yet";
}

TEST(NextYearQuestionText, NamesTheArrearsAndTheOverpaymentsAsPositiveSums)
{
    TStatementReceivables receivables;
    // The question takes the number from the size of the list and the sums from the two totals, so
    // three default items are enough.
    receivables.Items.resize(3);
    receivables.Arrears = 1120.5;
    // Overpayments are held as a negative sum, while the text shows 61,45 without the sign.
    receivables.Overpayments = -61.45;
    // The amounts contain no-break spaces; turning them into plain ones lets the expected text be
    // written with ordinary spaces.
    const QString text = NextYearQuestion(QStringLiteral("/data/DOM.d12"), 2011, receivables, QStringLiteral("€"))
                             .replace(QChar(0x00A0), QLatin1Char(' '));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Z vyúčtovaní roku 2011 program vytvorí 3 pohľadávky z vyúčtovania s "
                                             "členením do služieb: nedoplatky spolu 1 120,50 €, preplatky spolu "
                                             "61,45 €.")))
        << text.toStdString();
}

// The vouchers dated after the closed year are in the file the transition
// copies: the question says they go into the new year's file once and are
// not to be entered again there.
TEST(NextYearQuestionText, SaysTheVouchersDatedAfterTheYearGoOnceAndAreNotEnteredAgain)
{
    // With no receivables at all the advice on later vouchers must still be there.
    const QString text = NextYearQuestion(QStringLiteral("/data/DOM.d12"), 2011, {}, QStringLiteral("€"));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "a doklady predchádzajúcich rokov. Aj doklady s dátumom po roku 2011 (napríklad výpis z banky za január "
        "načítaný pred prechodom) prejdú do novej databázy, a to raz: v roku 2012 ich už nezadávajte ani "
        "nenačítavajte znova, boli by tam dvakrát. Začiatočné zostatky roku 2012")))
        << text.toStdString();
}

namespace {

// The next year's file as the run left it, altered by a statement after it.
struct TAlteredNextFile {
    // An empty Sql leaves the copy as the run wrote it, and an empty expected text means that the
    // check finds nothing to report.
    const char *Name;
    QString Sql;
    QString Balances;    // what the check of the balances says
    QString Receivables; // what the check of the receivables says
};

} // namespace

// The checks after the commit on a next year's file altered after it: what
// the file does not hold as written named in Slovak with Slovak amounts, a
// receivable by its number and its owner.
TEST_P(TNextYearReceivablesTest, TheChecksNameWhatTheFileDoesNotHoldInSlovak)
{
    const TBookkeeping mode = DbSettings.Bookkeeping();
    const bool single = mode == TBookkeeping::SingleEntry;
    QString missing;
    // The expected balances are read from the closed file before the run and later held against
    // the altered copies.
    const TNextYearBalances balances = ReadNextYearBalances(mode, Y, missing);
    TNextYearOptions options;
    options.Dates = {QDate(Y + 1, 2, 3), QDate(Y + 1, 3, 5)};
    // Read once and used twice: the run writes these receivables and the check compares the file
    // with the same list.
    options.Receivables = ReadStatementReceivables(mode, Y);
    const TNextYearResult result = RunNextYear(mode, options);
    ASSERT_TRUE(result.Done) << result.ErrorText.toStdString();

    // Double-entry tables carry this prefix; with an empty string the same SQL patterns serve
    // single entry.
    const QString d = single ? QString() : QStringLiteral("D");
    // The voucher number as users see it: for a next year 2012 it is VF12-01 in single entry and
    // PH12-01 in double entry.
    const QString first = QStringLiteral("%1%2-01").arg(single ? "VF" : "PH").arg((Y + 1) % 100);
    // Apart from the first case, each alters one thing, and only the check concerned may speak up.
    // Adding 100 to one row moves the split from -371 to -271 while the amount stays; deleting the
    // same receivable leaves 4 of 5 and -200 + 371 = 171. The case of the accounts has no SQL in
    // single entry and there repeats the unaltered file.
    const std::vector<TAlteredNextFile> cases{
        {"as written", QString(), QString(), QString()},
        {"a service's balance",
         QStringLiteral("update Services set InitialBalance = 1234.5 where ServiceId = %1").arg(Fund.ServiceId),
         QStringLiteral("služba Fond opráv: má byť 1 000,00, je 1 234,50"), QString()},
        {"a service without its balance",
         QStringLiteral("update Services set InitialBalance = null where ServiceId = %1").arg(Fund.ServiceId),
         QStringLiteral("služba Fond opráv: má byť 1 000,00, je bez začiatočného zostatku"), QString()},
        {"a service with a balance it has not",
         QStringLiteral("update Services set InitialBalance = 0.5 where ServiceId = %1").arg(Heating.ServiceId),
         QStringLiteral("služba Teplo na vykurovanie: má byť bez začiatočného zostatku, je 0,50"), QString()},
        {"a group's balance", QStringLiteral("update ServiceGroups set InitialBalance = 0 where ServiceGroupId = 2"),
         QStringLiteral("skupina služieb Fond opráv a údržby: má byť 500,00, je 0,00"), QString()},
        {"the bank account's balance",
         QStringLiteral("update %1BankAccounts set InitialBalance = 12 where BankAccountId = %2")
             .arg(d)
             .arg(Bank.BankAccountId),
         QStringLiteral("Bežný účet: má byť 500,00, je 12,00"), QString()},
        {"an account's balance (double entry)",
         single ? QString() : QStringLiteral("update Accounts set InitialBalance = 0 where AccountId = 315300"),
         single ? QString() : QStringLiteral("účet 315300 Pohľadávky z vyúčtovania: má byť 180,00, je 0,00"),
         QString()},
        // Novák's overpayment, the first of them.
        {"a receivable's rows",
         QStringLiteral("update %1ReceivablePayments set Payment = Payment + 100 where ServiceId = %2 and "
                        "ReceivableId = (select ReceivableId from %1Receivables where VoucherNr = %3)")
             .arg(d)
             .arg(Heating.ServiceId)
             .arg(JoinDocNumber((Y + 1) % 100, 1)),
         QString(),
         QStringLiteral("Pohľadávka z vyúčtovania %1 (1 Novák) nesúhlasí: suma -371,00, členenie do služieb spolu "
                        "-271,00.")
             .arg(first)},
        {"a receivable left out",
         QStringLiteral("delete from %1Receivables where VoucherNr = %2").arg(d).arg(JoinDocNumber((Y + 1) % 100, 1)),
         QString(),
         QStringLiteral("Pohľadávky z vyúčtovania nesúhlasia: vytvoriť sa mali 5 spolu -200,00, databáza ich má 4 "
                        "spolu 171,00.")},
    };
    const QString work = Db->Folder() + QStringLiteral("/altered.fdb");
    for (const TAlteredNextFile &c : cases) {
        SCOPED_TRACE(c.Name);
        // The connection is closed before the working copy is replaced. The old copy has to be
        // removed first because QFile::copy doesn't overwrite, and a fresh one per case keeps the
        // alterations from adding up.
        Db->Dm().Disconnect();
        QFile::remove(work);
        ASSERT_TRUE(QFile::copy(result.Path, work));
        Reconnect(work);
        if (!c.Sql.isEmpty())
            Db->Exec(c.Sql);
        EXPECT_EQ(CheckNextYearBalances(balances).replace(QChar(0x00A0), QLatin1Char(' ')), c.Balances);
        // Both checks run in each case, so an altered balance must not show up as a wrong
        // receivable, nor the reverse.
        EXPECT_EQ(CheckStatementReceivables(mode, *options.Receivables, options.Dates)
                      .replace(QChar(0x00A0), QLatin1Char(' ')),
                  c.Receivables);
    }
}

// A receivable that the file does not hold as the run wrote it fails the
// run with the receivables' own message, not the balances', and leaves no
// next year's file.
TEST_P(TNextYearReceivablesTest, AReceivableThatDisagreesFailsTheRunWithItsOwnMessage)
{
    const TBookkeeping mode = DbSettings.Bookkeeping();
    TNextYearOptions options;
    options.Dates = {QDate(Y + 1, 2, 3), QDate(Y + 1, 3, 5)};
    options.Receivables = ReadStatementReceivables(mode, Y);
    ASSERT_FALSE(options.Receivables->Items.empty());
    // The first item is Novák's overpayment of -371, so its amount becomes 629 while its rows
    // still add up to -371. Since the run writes the list it was given, the mismatch reaches the
    // new file and is found by the check there.
    options.Receivables->Items[0].Receivable.Payment += 1000; // its rows left as they are
    const TNextYearResult result = RunNextYear(mode, options);
    EXPECT_FALSE(result.Done);
    // The result is const and replace changes its string in place, hence the copy.
    EXPECT_EQ(QString(result.ErrorText).replace(QChar(0x00A0), QLatin1Char(' ')),
              QStringLiteral("Databázu ďalšieho roku sa nepodarilo vytvoriť:\r\n\nPohľadávka z vyúčtovania %1%2-01 "
                             "(1 Novák) nesúhlasí: suma 629,00, členenie do služieb spolu -371,00.\r\n\nOtvorená "
                             "databáza zostala nezmenená.   ")
                  .arg(mode == TBookkeeping::SingleEntry ? "VF" : "PH")
                  .arg((Y + 1) % 100));
    EXPECT_FALSE(QFileInfo::exists(NextPathAlways()));
}

// A double-entry file that lacks the fixed item of the statement receivables
// (an upgraded one) is told so before anything is written; single entry
// books them without an item and is not asked for it.
TEST_P(TNextYearReceivablesTest, AFileWithoutTheStatementReceivablesItemIsToldBeforeWriting)
{
    // GTEST_SKIP leaves the test at once, so the deletion below runs only in double entry.
    if (DbSettings.Bookkeeping() == TBookkeeping::SingleEntry)
        GTEST_SKIP() << "single entry books statement receivables without an item";
    ExpectRefusedBeforeWriting(
        QStringLiteral("delete from DPurposes where PurposeId = %1").arg(fpStatementReceivable),
        QStringLiteral("V databáze chýba účtovná položka 6 „Pohľadávky z vyúčtovania“.   \r\n\n"
                       "Doklady s ňou nie je možné vytvoriť.   \r\n\nOtvorená databáza zostala nezmenená.   "));
}

// A double-entry file that lacks the voucher type of the statement
// receivables (other receivables) is told so before anything is written;
// single entry writes them without a voucher type.
TEST_P(TNextYearReceivablesTest, AFileWithoutTheOtherReceivablesVoucherTypeIsToldBeforeWriting)
{
    if (DbSettings.Bookkeeping() == TBookkeeping::SingleEntry)
        GTEST_SKIP() << "single entry writes statement receivables without a voucher type";
    // The type is looked up by its fixed number, so removing that single row is enough to have the
    // run refused.
    ExpectRefusedBeforeWriting(
        QStringLiteral("delete from VoucherTypes where VoucherTypeId = %1").arg(vtOtherReceivable),
        QStringLiteral("V databáze chýba typ dokladu 10 „Iná pohľadávka“.   \r\n\n"
                       "Doklady tohto typu nie je možné vytvoriť.   \r\n\nOtvorená databáza zostala nezmenená.   "));
}
