/*
 * Computes one ownership's advance plan for one month, line by line. The constructor reads the
 * price list and the previous plan once through TAdvanceInputs, and in last-year mode the
 * consumptions too; each line then takes its price, its monthly amount and its payment, in that
 * order, from this shared state. The reconciliation with the previous plan comes last, because it
 * works on the whole list of computed lines. An input that is missing does not stop the run: it is
 * flagged, and the other lines are still filled.
 */
#include "services/AdvanceComputation.h"

#include "core/base/Money.h"
#include "core/base/Rounding.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/YearCurrency.h"
#include "db/tables/Pricelists.h"
#include "services/AdvanceInputs.h"
#include "services/ChangeoverReconciliation.h"

#include <algorithm>

namespace {

// One ownership's plan for one month: what the lines are computed from.
class TPlanComputation {
public:
    TPlanComputation(const TAdvanceOptions &options, const TOwnerRec &owner, TDateTime date,
                     const TServiceRoomList &serviceRooms, const std::vector<TMeasureTypeRec> &measureTypes,
                     TAdvanceInputs &inputs)
        : FOptions(options), FOwner(owner), FDate(date), FMeasureTypes(measureTypes), FInputs(inputs)
    {
        for (const TServiceRoomRec &sr : serviceRooms)
            if (sr.RoomId == FOwner.RoomId)
                FRoomServices.push_back(sr);
        FInputs.PriceList(FDate, FPricelist, FPrices);
        // With PrevPlanUpToDate off, the search starts one month back: for 1 March the reference
        // month is 1 February, so a plan of March itself is not taken as its own predecessor.
        const TDateTime previousMonth =
            FOptions.PrevPlanUpToDate ? FDate : DateFromQDate(QDateFromDate(FDate).addMonths(-1));
        FInputs.LastPlan(FOwner.OwnerId, previousMonth, FPrevPlan, FPrevLines);
        // In the other modes FConsumptions stays empty; ConsumptionOf reads it in this mode only.
        if (FOptions.Mode == amFromLastYear)
            FInputs.Consumptions(FOwner.OwnerId, FConsumptions);
    }

    // Fills the line; true when one of its inputs is missing.
    bool Compute(TServiceAdvanceRec &line)
    {
        bool missing = false;
        // Set only by ConsumptionOf when it copies an amount from the previous plan. For the other
        // criteria it stays null, and PaymentOf then computes the payment afresh.
        const TServiceAdvanceRec *prev = nullptr; // the previous line an amount came from
        line.Price = PriceOf(line);
        // The coefficient is a percentage: 150 gives k = 1.5, so three persons count as 4.5.
        const double k = GetServiceRoomCoefficient(line.ServiceId, FOwner.RoomId, FRoomServices) / 100.0;
        switch (line.AdvanceMeasTypeId) {
        case acPerRoom:
            line.EstimatedAmount = k;
            break;
        case acIndividualPrice:
            // The unit is not compared here. Without a matching previous line the price stays
            // KIndividualPrice, which is not flagged as missing but makes the payment 0.
            if (FOptions.UsePrevPlanPrice && line.Price == KIndividualPrice)
                if (const TServiceAdvanceRec *p = PrevLine(line, false))
                    line.Price = ConvertOptionalAmountForDate(FPrevPlan.FromDate, p->Price, FDate);
            line.EstimatedAmount = 1;
            break;
        case acPersons:
            line.EstimatedAmount = FInputs.InmateCount(FOwner.RoomId, FDate) * k;
            break;
        case acConsumption:
            line.EstimatedAmount = ConsumptionOf(line, prev);
            break;
        default:
            line.EstimatedAmount = ParameterOf(line, k, missing);
            break;
        }
        // Tested after the switch, because an individual price may have been replaced there. The
        // flag ParameterOf may have set is kept.
        missing = missing || line.Price == NullAmount;
        line.Payment = PaymentOf(line, prev);
        return missing;
    }

    void Reconcile(TServiceAdvanceList &lines) const { ReconcileChangeover(FPrevPlan, FPrevLines, FDate, lines); }

private:
    // The first price of the price list for the line's service, criterion
    // and unit (any letter case), in the currency of the month.
    double PriceOf(const TServiceAdvanceRec &line) const
    {
        // The unit is compared without regard to letter case here, while PrevLine compares it
        // exactly.
        const auto found = std::find_if(FPrices.begin(), FPrices.end(), [&](const TServicePriceRec &p) {
            return p.ServiceId == line.ServiceId && p.AdvanceMeasTypeId == line.AdvanceMeasTypeId &&
                   p.MeasuringUnit.compare(line.MeasuringUnit, Qt::CaseInsensitive) == 0;
        });
        return found == FPrices.end() ? NullAmount
                                      : ConvertOptionalAmountForDate(FPricelist.FromDate, found->Price, FDate);
    }

    // The first line of the previous plan of the line's service and
    // criterion (and unit, when asked).
    const TServiceAdvanceRec *PrevLine(const TServiceAdvanceRec &line, bool sameUnit) const
    {
        // The result points into FPrevLines, which must not change while the pointer is in use;
        // after the constructor nothing here modifies it.
        const auto found = std::find_if(FPrevLines.begin(), FPrevLines.end(), [&](const TServiceAdvanceRec &p) {
            return p.ServiceId == line.ServiceId && p.AdvanceMeasTypeId == line.AdvanceMeasTypeId &&
                   (!sameUnit || p.MeasuringUnit == line.MeasuringUnit);
        });
        return found == FPrevLines.end() ? nullptr : &*found;
    }

    // Hands the previous line back through prev only in amFromPrevPlan mode, so that PaymentOf can
    // compare against it. An estimate that cannot be found is left to the user and does not count
    // as a missing input.
    double ConsumptionOf(const TServiceAdvanceRec &line, const TServiceAdvanceRec *&prev) const
    {
        switch (FOptions.Mode) {
        case amFromPrevPlan:
            prev = PrevLine(line, true);
            return prev ? prev->EstimatedAmount : KEstimateLeftToUser;
        case amFromLastYear: {
            const double c = GetConsumptionOfYear(line.ServiceId, FOwner.OwnerId, FConsumptions, FDate);
            // A year's consumption of 120 with Factor 1.1 gives 120 × 1.1 / 12 = 11 a month,
            // rounded to the line's own decimal places.
            return c == NullAmount ? KEstimateLeftToUser : RoundAmount(line.DecimalPlaces, c * FOptions.Factor / 12);
        }
        default:
            return KEstimateLeftToUser;
        }
    }

    // A room parameter's value × k; missing (and flagged) without a value.
    // Any other criterion (a meter type) gives no amount and no flag.
    double ParameterOf(const TServiceAdvanceRec &line, double k, bool &missing) const
    {
        TMeasureTypeRec type;
        FindMeasureTypeById(line.AdvanceMeasTypeId, FMeasureTypes, type);
        // The id is compared as well, to catch a criterion the list does not contain; such a line
        // gets NullAmount without raising the flag.
        if (type.MeasureTypeId != line.AdvanceMeasTypeId || type.Category != mcRoomParameter)
            return NullAmount;
        const double value = FInputs.RoomParamValue(FOwner.RoomId, line.AdvanceMeasTypeId, FDate);
        if (value == NullAmount) {
            missing = true;
            return NullAmount;
        }
        return value * k;
    }

    // A criterion-4 amount carried from the previous plan keeps the previous
    // payment (one the user set) while price and amount stayed the same.
    double PaymentOf(const TServiceAdvanceRec &line, const TServiceAdvanceRec *prev) const
    {
        // The markers must not reach the multiplication below, where they would be taken for
        // ordinary numbers.
        if (!IsRealAdvanceFigure(line.Price) || !IsRealAdvanceFigure(line.EstimatedAmount))
            return 0;
        // Prices are compared across currencies because the two plans may be dated on either side
        // of a currency change. The kept payment is converted to the month's currency too.
        if (prev && AmountsEqualAcrossCurrencies(FPrevPlan.FromDate, prev->Price, FDate, line.Price) &&
            AmountsEqual(prev->EstimatedAmount, line.EstimatedAmount))
            return ConvertAmountBetweenDates(FPrevPlan.FromDate, prev->Payment, FDate);
        // A price of 2.5 and an amount of 3 give 7.5; a negative product is raised to 0.
        return std::max(0.0, RoundAmount(AmountDecimalsForDate(FDate), line.Price * line.EstimatedAmount));
    }

    // The options, the owner, the measure types and the inputs are held by reference, so the
    // caller's objects must outlive the computation.
    const TAdvanceOptions &FOptions;
    const TOwnerRec &FOwner;
    const TDateTime FDate;
    TServiceRoomList FRoomServices; // the room's rows of the caller's list
    const std::vector<TMeasureTypeRec> &FMeasureTypes;
    TAdvanceInputs &FInputs;
    TServicePricelistRec FPricelist;
    TServicePriceList FPrices;
    TAdvancePlanRec FPrevPlan;
    TServiceAdvanceList FPrevLines;
    TConsumptionList FConsumptions;
};

} // namespace

bool IsRealAdvanceFigure(double value)
{
    return value != NullAmount && value != KIndividualPrice && value != KEstimateLeftToUser;
}

bool CalcServiceAdvances(const TAdvanceOptions &options, const TOwnerRec &owner, TDateTime date,
                         const TServiceRoomList &serviceRooms, const std::vector<TMeasureTypeRec> &measureTypes,
                         TServiceAdvanceList &lines, TAdvanceInputs &inputs)
{
    TPlanComputation plan(options, owner, date, serviceRooms, measureTypes, inputs);
    bool missing = false;
    // Compute stands to the left of ||, so it runs for every line even after one has reported a
    // missing input.
    for (TServiceAdvanceRec &line : lines)
        missing = plan.Compute(line) || missing;
    plan.Reconcile(lines);
    return missing;
}

bool CalcServiceAdvances(const TAdvanceOptions &options, const TOwnerRec &owner, TDateTime date,
                         const TServiceRoomList &serviceRooms, const std::vector<TMeasureTypeRec> &measureTypes,
                         TServiceAdvanceList &lines)
{
    TDbAdvanceInputs inputs;
    return CalcServiceAdvances(options, owner, date, serviceRooms, measureTypes, lines, inputs);
}
