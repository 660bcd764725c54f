/*
 * Builds and stores the yearly statement of each ownership from three sources: prescribed
 * advances, paid advances and allocated costs. IndexSources groups the inputs by owner, plan,
 * entry and cost once, so the walk over the owners needs only lookups. Each source then adds to a
 * TStatementLines, which merges amounts by service. Owners whose lines are all zero are skipped;
 * for the others the statement is inserted before its lines, which carry its id.
 */
#include "statements/allocation/StatementComputation.h"

#include "core/base/Rounding.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/YearCurrency.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/Statements.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

template <class T> using TById = std::unordered_map<int32_t, std::vector<T>>;

// The inputs indexed once for the walk over every ownership.
struct TStatementSources {
    std::unordered_map<int32_t, bool> IsAllocable;       // by ServiceId
    TById<TAdvancePlanRec> PlansOfOwner;                 // each by FromDate
    TById<TServiceAdvanceRec> LinesOfPlan;               // by AdvancePlanId
    // Pointers into the caller's list, as in AllocationsOfOwner, so those lists must not change or
    // go away while the index is used.
    TById<const TBookEntryRec *> AdvancePaymentsOfOwner; // fpAdvancePayment, paying a period of the year
    TById<TServicePaymentRec> SplitsOfEntry;             // by BookEntryId
    TById<const TAllocationRec *> AllocationsOfOwner;
    std::unordered_map<int32_t, int32_t> ServiceOfCost; // by CostId
};

TStatementSources IndexSources(const TStatementInputs &in)
{
    TStatementSources s;
    for (const TServiceRec &service : *in.Services)
        s.IsAllocable[service.ServiceId] = service.IsAllocable;

    for (const TAdvancePlanRec &plan : *in.AdvancePlans)
        s.PlansOfOwner[plan.OwnerId].push_back(plan);
    // The sort is stable: plans of one owner with the same FromDate keep the order of the input
    // list.
    for (auto &[owner, plans] : s.PlansOfOwner)
        std::stable_sort(plans.begin(), plans.end(),
                         [](const TAdvancePlanRec &a, const TAdvancePlanRec &b) { return a.FromDate < b.FromDate; });
    TServiceAdvanceList lines;
    GetAllServiceAdvances(&lines);
    for (const TServiceAdvanceRec &line : lines)
        s.LinesOfPlan[line.AdvancePlanId].push_back(line);

    // YearEnd itself is excluded, so a period starting on 31 December does not count, while one
    // starting on 1 December does.
    for (const TBookEntryRec &entry : *in.BookEntries)
        if (entry.PurposeId == fpAdvancePayment && entry.FromPeriod >= in.YearStart && entry.FromPeriod < in.YearEnd)
            s.AdvancePaymentsOfOwner[entry.OwnerId].push_back(&entry);
    // The splits are read from the database only if there is an advance payment to divide.
    if (!s.AdvancePaymentsOfOwner.empty()) {
        std::vector<TServicePaymentRec> splits;
        GetServicePayments(&splits);
        for (const TServicePaymentRec &split : splits)
            s.SplitsOfEntry[split.DocumentId].push_back(split);
    }

    // An allocation names only its cost row; this map leads from there to the service.
    for (const TCostRec &cost : *in.Costs)
        s.ServiceOfCost[cost.CostId] = cost.ServiceId;
    for (const TAllocationRec &allocation : *in.Allocations)
        s.AllocationsOfOwner[allocation.OwnerId].push_back(&allocation);
    return s;
}

template <class T> const std::vector<T> &ListOf(const TById<T> &index, int32_t id)
{
    // The function returns a reference, so the empty result needs an object that outlives the
    // call. One shared list per element type serves every id that is not found.
    static const std::vector<T> none;
    const auto found = index.find(id);
    return found == index.end() ? none : found->second;
}

double OrZero(double amount)
{
    return amount == NullAmount ? 0 : amount;
}

// The lines of one statement, one per service in the order the services are
// first met.
class TStatementLines {
public:
    // A plan's monthly advance is owed for a service that is not allocated;
    // an allocated one owes its allocation, and only gets its line.
    void AddAdvance(int32_t serviceId, bool isAllocable, double amount)
    {
        // The line is fetched before the check, so an allocated service appears on the statement
        // even if nothing else is added to it.
        TServiceStatementRec &line = LineOf(serviceId);
        if (!isAllocable)
            line.Cost += amount;
    }
    void AddPayment(int32_t serviceId, double amount) { LineOf(serviceId).Advance += amount; }
    void AddAllocation(int32_t serviceId, double consumption, double cost)
    {
        TServiceStatementRec &line = LineOf(serviceId);
        line.Consumption += consumption;
        line.Cost += cost;
    }
    bool HasNonZeroAmounts() const
    {
        // Sums of binary fractions may miss zero by a tiny remainder, so anything up to 1e-9
        // counts as zero. Each amount is tested separately: an advance of 100 against a cost of
        // 100 has a zero difference but still needs a statement.
        return std::any_of(FLines.begin(), FLines.end(), [](const TServiceStatementRec &l) {
            return std::fabs(l.Advance) > 1e-9 || std::fabs(l.Consumption) > 1e-9 || std::fabs(l.Cost) > 1e-9;
        });
    }
    // Advances minus costs over the lines, unrounded.
    double Difference() const
    {
        double sum = 0;
        for (const TServiceStatementRec &l : FLines)
            sum += l.Advance - l.Cost;
        return sum;
    }
    const std::vector<TServiceStatementRec> &Lines() const { return FLines; }

private:
    // The reference stays valid only until the next new service is added, because push_back may
    // move the lines. Callers use it at once and do not keep it.
    TServiceStatementRec &LineOf(int32_t serviceId)
    {
        const auto found = std::find_if(FLines.begin(), FLines.end(),
                                        [&](const TServiceStatementRec &l) { return l.ServiceId == serviceId; });
        if (found != FLines.end())
            return *found;
        TServiceStatementRec line;
        line.ServiceId = serviceId;
        FLines.push_back(line);
        return FLines.back();
    }

    std::vector<TServiceStatementRec> FLines;
};

// Every monthly advance of the owner's plans over the months of the period.
void AddPrescribedAdvances(const TStatementSources &s, int32_t ownerId, const TPeriod &period, TStatementLines &lines)
{
    const std::vector<TAdvancePlanRec> &plans = ListOf(s.PlansOfOwner, ownerId);
    if (plans.empty())
        return;
    // The plan is looked up anew for each month, so a change of plan during the year takes effect
    // from the month in which the lookup finds the new one. A plan line of 20 in force for six
    // months adds 120.
    ForEachMonth(period, [&](TDateTime month) {
        // With -1 no plan applies to the month, and the month adds nothing.
        const int32_t planId = FindAdvancePlanIdAtDate(ownerId, plans, month);
        if (planId == -1)
            return;
        for (const TServiceAdvanceRec &line : ListOf(s.LinesOfPlan, planId)) {
            // A service missing from the services list counts as not allocable, so its advance is
            // owed.
            const auto allocable = s.IsAllocable.find(line.ServiceId);
            lines.AddAdvance(line.ServiceId, allocable != s.IsAllocable.end() && allocable->second,
                             OrZero(line.Payment));
        }
    });
}

// The owner's advance payments by the period they pay, in the year's currency.
void AddPaidAdvances(const TStatementSources &s, int32_t ownerId, TStatementLines &lines)
{
    // The ownership's period plays no part here: a payment counts for its owner if it pays a
    // period of the year, even one outside the months of the ownership.
    for (const TBookEntryRec *entry : ListOf(s.AdvancePaymentsOfOwner, ownerId))
        for (const TServicePaymentRec &split : ListOf(s.SplitsOfEntry, entry->BookEntryId))
            lines.AddPayment(split.ServiceId, ConvertAmountToOpenedYear(entry->EntryDate, OrZero(split.Payment)));
}

void AddAllocations(const TStatementSources &s, int32_t ownerId, TStatementLines &lines)
{
    for (const TAllocationRec *allocation : ListOf(s.AllocationsOfOwner, ownerId)) {
        // An allocation whose cost row is not among the inputs has no known service and is left
        // out.
        const auto service = s.ServiceOfCost.find(allocation->CostId);
        if (service != s.ServiceOfCost.end())
            lines.AddAllocation(service->second, allocation->Consumption, allocation->Cost);
    }
}

} // namespace

QString StatementPeriodText(const TPeriod &period)
{
    // Zero padding gives "06-12" instead of "6-12", and the comparison with "01-12" below relies
    // on it.
    const auto twoDigits = [](TDateTime date) {
        return QStringLiteral("%1").arg(MonthOf(date), 2, 10, QLatin1Char('0'));
    };
    const QString text = twoDigits(period.From) + QLatin1Char('-') + twoDigits(period.To);
    return text == QLatin1String("01-12") ? QString() : text;
}

// With a step of 10 the difference 0.25 is a tie between 0.2 and 0.3 and becomes 0.3; the
// unrounded 0.2499999 would have given 0.2.
double RoundStatementDifference(int32_t roundingStep, double difference)
{
    // The sum of amounts in cents carries the noise of binary fractions
    // (1 150,62 − 1 150,37 is 0,2499999...); it is dropped before the step
    // decides a tie.
    return RoundToStep((roundingStep > 0 ? roundingStep : 1) / 100.0, RoundAmount(6, difference));
}

void ComputeStatements(TTransaction &tx, const TStatementInputs &in)
{
    // The same two inserts for every ownership: prepared once.
    tx.KeepStatementsPrepared(true);
    const TStatementSources sources = IndexSources(in);
    const TPeriod year{in.YearStart, in.YearEnd};
    for (const TOwnerRec &owner : *in.Owners) {
        // An ownership may begin before the year or end after it, so its dates are first cut to
        // the year.
        const TPeriod period = PeriodInside(owner.FromDate, owner.ToDate, year);
        TStatementLines lines;
        AddPrescribedAdvances(sources, owner.OwnerId, period, lines);
        AddPaidAdvances(sources, owner.OwnerId, lines);
        AddAllocations(sources, owner.OwnerId, lines);
        if (!lines.HasNonZeroAmounts())
            continue;

        TStatementRec statement;
        statement.OwnerId = owner.OwnerId;
        // Only the total is rounded. The lines are stored as summed, so their advances less costs
        // may differ from Difference by a part of the step.
        statement.Difference = RoundStatementDifference(in.RoundingStep, lines.Difference());
        statement.FromToPeriod = StatementPeriodText(period);
        InsertStatement(&tx, statement);
        // Each line is copied because the id is filled in only now, and Lines() gives read-only
        // access.
        for (TServiceStatementRec line : lines.Lines()) {
            line.StatementId = statement.StatementId;
            InsertServiceStatement(&tx, line);
        }
    }
}
