// The owners' statements as the cost allocation run writes them: prescribed
// advances by month, paid advances by the period they pay, the allocations,
// the rounded difference and the months of the ownership, worked out by
// hand on a small house of two flats and five services.
#include "statements/allocation/StatementComputation.h"
#include "core/state/OpenedYear.h"
#include "db/Transaction.h"
#include "db/tables/Costs.h"
#include "db/tables/Statements.h"
#include "tests/services/PaymentFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr int32_t Teplo = 1, Vytah = 2, FondOprav = 3, Voda = 5; // services of the fixture

struct TStatementLine {
    int32_t ServiceId;
    double Advance, Consumption, Cost;
};

// What one ownership's statement holds, its lines by service.
struct TWritten {
    bool Exists = false;
    double Difference = 0;
    QString FromToPeriod;
    std::vector<TStatementLine> Lines;
};

// Ownership 1 (flat 1, from 2000) and ownership 2 (flat 2, from 10 March
// 2011) of the payment fixture, with the cost rows of "Teplo" and "Voda"
// as a run would have written them.
class Statements : public TPaymentTest {
protected:
    TCostList Costs;
    TAllocationList Allocations;
    std::vector<TBookEntryRec> Entries;
    TAdvancePlanList Plans;

    void SetUp() override
    {
        TPaymentTest::SetUp();
        AddCostRow(Teplo);
        AddCostRow(Voda);
    }

    void AddCostRow(int32_t serviceId)
    {
        TCostRec cost;
        cost.ServiceId = serviceId;
        cost.AllocMeasureTypeId = 1;
        cost.Percentage = 100;
        cost.ConsumDecPlaces = 2;
        InsertCost(TCommitted(), cost);
        Costs.push_back(cost);
    }
    int32_t CostOf(int32_t serviceId) const
    {
        return std::find_if(Costs.begin(), Costs.end(), [&](const TCostRec &c) { return c.ServiceId == serviceId; })
            ->CostId;
    }
    void Allocate(int32_t ownerId, int32_t serviceId, double consumption, double cost)
    {
        TAllocationRec a;
        a.CostId = CostOf(serviceId);
        a.OwnerId = ownerId;
        a.Amount = 1;
        a.Consumption = consumption;
        a.Cost = cost;
        InsertAllocation(TCommitted(), a);
    }
    // An ownership of a flat by a new person.
    int32_t AddOwnership(int32_t roomId, TDateTime from, TDateTime to)
    {
        const int32_t id = NextId++;
        Db->Exec({QStringLiteral("insert into Persons (PersonId, LastName) values (%1, 'Nový')").arg(id),
                  QStringLiteral("insert into Owners (OwnerId, PersonId, RoomId, FromDate, ToDate) "
                                 "values (%1, %1, %2, '%3', %4)")
                      .arg(id)
                      .arg(roomId)
                      .arg(QDateFromDate(from).toString(QStringLiteral("d.M.yyyy")),
                           to == NullDate ? QStringLiteral("null")
                                          : QDateFromDate(to).toString(QStringLiteral("''d.M.yyyy''")))});
        return id;
    }

    // The inputs as the run hands them over: the lists the database holds.
    TStatementInputs Inputs(int32_t roundingStep)
    {
        Owners.clear();
        GetOwners(&Owners);
        GetAdvancePlans(&Plans);
        GetBookEntries(&Entries);
        GetAllocations(&Allocations);
        TStatementInputs in;
        in.YearStart = YearStart;
        in.YearEnd = YearEnd;
        in.Owners = &Owners;
        in.Services = &Services;
        in.AdvancePlans = &Plans;
        in.BookEntries = &Entries;
        in.Costs = &Costs;
        in.Allocations = &Allocations;
        in.RoundingStep = roundingStep;
        return in;
    }
    // The computation in a unit of work of its own, as the run calls it;
    // then every ownership's statement.
    std::map<int32_t, TWritten> Compute(int32_t roundingStep)
    {
        const TStatementInputs in = Inputs(roundingStep);
        TTransaction tx;
        tx.StartTransaction();
        ComputeStatements(tx, in);
        tx.Commit();
        return Written();
    }
    static std::map<int32_t, TWritten> Written()
    {
        std::map<int32_t, TWritten> out;
        TStatementList statements;
        GetStatements(&statements);
        for (const TStatementRec &s : statements) {
            TWritten &w = out[s.OwnerId];
            EXPECT_FALSE(w.Exists) << "two statements of ownership " << s.OwnerId;
            w.Exists = true;
            w.Difference = s.Difference;
            w.FromToPeriod = s.FromToPeriod;
            TServiceStatementList lines;
            GetServiceStatementsOfStatement(s.StatementId, &lines);
            for (const TServiceStatementRec &l : lines)
                w.Lines.push_back({l.ServiceId, l.Advance, l.Consumption, l.Cost});
            std::sort(w.Lines.begin(), w.Lines.end(),
                      [](const TStatementLine &a, const TStatementLine &b) { return a.ServiceId < b.ServiceId; });
        }
        return out;
    }
    static void ExpectLines(const std::vector<TStatementLine> &want, const TWritten &got)
    {
        ASSERT_EQ(want.size(), got.Lines.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(want[i].ServiceId, got.Lines[i].ServiceId) << "line " << i;
            EXPECT_NEAR(want[i].Advance, got.Lines[i].Advance, 1e-6) << "service " << want[i].ServiceId;
            EXPECT_NEAR(want[i].Consumption, got.Lines[i].Consumption, 1e-6) << "service " << want[i].ServiceId;
            EXPECT_NEAR(want[i].Cost, got.Lines[i].Cost, 1e-6) << "service " << want[i].ServiceId;
        }
    }

private:
    int32_t NextId = 10;
};

} // namespace

// 1 200,00 paid for "Teplo" against 1 150,37 allocated: 49,63 rounded to the
// step; an arrear the same way below zero.
TEST_F(Statements, DifferenceIsRoundedToTheStepLinesAreNot)
{
    struct Case {
        double paid;
        int32_t step;
        double difference;
    };
    const Case cases[] = {
        {1200, 100, 50.00}, {1200, 1, 49.63},  {1200, 10, 49.60},  {1200, 50, 49.50},
        {1100, 100, -50.0}, {1100, 1, -50.37}, {1100, 50, -50.50}, {1150.62, 50, 0.5},
    };
    Allocate(1, Teplo, 12.5, 1150.37);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.paid << " with the step " << c.step);
        Db->Exec({QStringLiteral("delete from Statements"), QStringLiteral("delete from BookEntries")});
        AddAdvance(1, D(2011, 2, 10), D(2011, 1, 1), {{Teplo, c.paid}});
        const auto written = Compute(c.step);
        ASSERT_TRUE(written.at(1).Exists);
        EXPECT_DOUBLE_EQ(written.at(1).Difference, c.difference);
        EXPECT_EQ(written.at(1).FromToPeriod, QString()); // the whole year
        ExpectLines({{Teplo, c.paid, 12.5, 1150.37}}, written.at(1));
        EXPECT_EQ(written.count(2), 0u); // ownership 2 has nothing to settle
    }
}

// A service that is not allocated owes one monthly advance of the plan valid
// in each month of the ownership; an allocated one only gets its line.
TEST_F(Statements, PrescribedAdvancesByMonthAgainstPaidAdvancesByPeriod)
{
    AddPlan(1, D(2011, 1, 1), {{Teplo, 40}, {Vytah, 5}, {FondOprav, 20}});
    AddPlan(1, D(2011, 7, 1), {{Teplo, 50}, {Vytah, 6}, {FondOprav, 20}});
    // Výťah 6 × 5 + 6 × 6 = 66 and Fond opráv 12 × 20 = 240, paid exactly.
    AddAdvance(1, D(2011, 1, 12), D(2011, 1, 1), {{Teplo, 40}, {Vytah, 5}, {FondOprav, 20}});
    AddAdvance(1, D(2011, 12, 12), D(2011, 2, 1), {{Vytah, 61}, {FondOprav, 220}});
    // Paid in the year for December of the year before: not this year's.
    AddAdvance(1, D(2011, 1, 5), D(2010, 12, 1), {{Teplo, 40}, {Vytah, 5}});
    // Paid next year for December: this year's.
    AddAdvance(1, D(2012, 1, 8), D(2011, 12, 1), {{Teplo, 500}});
    // Not an advance payment (purpose 3, a statement payment).
    TTransaction tx;
    AddEntry(tx, 3, 1, D(2011, 5, 5), D(2011, 5, 1), {{Vytah, 1000}});
    Allocate(1, Teplo, 10, 510.4);
    Allocate(1, Voda, 0, 0);

    const auto written = Compute(1);
    ASSERT_TRUE(written.at(1).Exists);
    // Teplo 540 − 510,40; Výťah and Fond opráv settle to 0; Voda's line stays
    // with its zeros.
    ExpectLines({{Teplo, 540, 10, 510.4}, {Vytah, 66, 0, 66}, {FondOprav, 240, 0, 240}, {Voda, 0, 0, 0}},
                written.at(1));
    EXPECT_DOUBLE_EQ(written.at(1).Difference, 29.6);
}

// The months of an ownership in the year: a sale on 15 June and a purchase
// on 16 June, each with the plan of its flat; ownership 2 from 10 March.
TEST_F(Statements, OwnershipsInsideTheYear)
{
    Db->Exec(QStringLiteral("update Owners set ToDate = '15.6.2011' where OwnerId = 1"));
    const int32_t buyer = AddOwnership(1, D(2011, 6, 16), NullDate);
    AddPlan(1, D(2010, 1, 1), {{Vytah, 5}});
    AddPlan(buyer, D(2011, 6, 1), {{Vytah, 5}});
    AddPlan(2, D(2011, 3, 1), {{FondOprav, 20}});

    const auto written = Compute(1);
    EXPECT_EQ(written.at(1).FromToPeriod, QStringLiteral("01-06"));
    ExpectLines({{Vytah, 0, 0, 30}}, written.at(1)); // January to June
    EXPECT_DOUBLE_EQ(written.at(1).Difference, -30);
    EXPECT_EQ(written.at(buyer).FromToPeriod, QStringLiteral("06-12"));
    ExpectLines({{Vytah, 0, 0, 35}}, written.at(buyer)); // June to December
    EXPECT_EQ(written.at(2).FromToPeriod, QStringLiteral("03-12"));
    ExpectLines({{FondOprav, 0, 0, 200}}, written.at(2)); // March to December
}

// A former ownership with a plan and a zero allocation settles nothing; once
// it paid an advance for a month of the year it gets its statement.
TEST_F(Statements, FormerOwnershipOnlyWithSomethingToSettle)
{
    const int32_t former = AddOwnership(2, D(2005, 1, 1), D(2010, 12, 31));
    AddPlan(former, D(2005, 1, 1), {{Vytah, 5}});
    Allocate(former, Teplo, 0, 0);
    EXPECT_EQ(Compute(1).count(former), 0u);

    Db->Exec(QStringLiteral("delete from Statements"));
    AddAdvance(former, D(2011, 1, 20), D(2011, 1, 1), {{Vytah, 5}});
    const auto written = Compute(1);
    ASSERT_EQ(written.count(former), 1u);
    ExpectLines({{Teplo, 0, 0, 0}, {Vytah, 5, 0, 0}}, written.at(former));
    EXPECT_DOUBLE_EQ(written.at(former).Difference, 5);
}

// A second computation gives the same statements (the run empties the table
// before it).
TEST_F(Statements, SameInputsSameStatements)
{
    AddPlan(1, D(2011, 1, 1), {{Vytah, 5}});
    AddAdvance(1, D(2011, 1, 12), D(2011, 1, 1), {{Vytah, 60}});
    const auto first = Compute(10);
    Db->Exec(QStringLiteral("delete from Statements"));
    const auto second = Compute(10);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_DOUBLE_EQ(first.at(1).Difference, 0);
    EXPECT_DOUBLE_EQ(second.at(1).Difference, 0);
    ExpectLines(first.at(1).Lines, second.at(1));
}

// A unit of work that was not started is refused before anything is written.
TEST_F(Statements, NothingIsWrittenOutsideAStartedUnitOfWork)
{
    AddAdvance(1, D(2011, 1, 12), D(2011, 1, 1), {{Vytah, 60}});
    TTransaction notStarted;
    EXPECT_ANY_THROW(ComputeStatements(notStarted, Inputs(1)));
    EXPECT_TRUE(Written().empty());
}

namespace {
// A crown year: a payment dated in 2009 for December is converted from euro.
class StatementsOf2008 : public Statements {
protected:
    int Year() const override { return 2008; }
};
} // namespace

TEST_F(StatementsOf2008, EuroOfTheNextYearAreConverted)
{
    AddPlan(1, D(2007, 7, 1), {{Vytah, 150}});
    AddAdvance(1, D(2009, 1, 10), D(2008, 12, 1), {{Vytah, 10}}); // 301,26 Sk
    const auto written = Compute(10);
    ExpectLines({{Vytah, 301.26, 0, 1800}}, written.at(1));
    EXPECT_DOUBLE_EQ(written.at(1).Difference, -1498.7);
}

TEST(StatementPeriodText, MonthsOfTheOwnershipWithinTheYear)
{
    EXPECT_EQ(StatementPeriodText({D(2011, 6, 16), D(2011, 12, 31)}), QStringLiteral("06-12"));
    EXPECT_EQ(StatementPeriodText({D(2011, 1, 1), D(2011, 5, 31)}), QStringLiteral("01-05"));
    EXPECT_EQ(StatementPeriodText({D(2011, 1, 1), D(2011, 12, 31)}), QString());
}
