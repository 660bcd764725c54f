/*
 * Builds, checks and stores a plan together with its lines. The writers work inside the
 * transaction they are handed and neither start nor commit it, so the caller decides whether the
 * whole change stands. Months are brought to their first day both when a plan is stored and when a
 * month is deleted, so the two meet on the same date.
 */
#include "services/AdvancePlansRules.h"

#include "core/base/Calendar.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/OpenedYear.h"
#include "db/Transaction.h"
#include "services/AdvanceComputation.h"

TDateTime NewAdvancePlanDate(TDateTime today, TDateTime maxDate)
{
    return LimitDateToYearStart(maxDate, StartOfNextMonth(today));
}

TAdvancePlanRec NewAdvancePlan(const TOwnerRec &owner, TDateTime month)
{
    return TAdvancePlanRec{NullId, owner.OwnerId, StartOfMonth(month), 0};
}

TPlanLines ComputePlanLines(const TOwnerRec &owner, TDateTime month, const TServiceRoomList &serviceRooms,
                            const std::vector<TMeasureTypeRec> &measureTypes)
{
    TPlanLines result;
    GetRoomAdvanceServices(owner.RoomId, &result.Lines, month);
    result.HasMissingInput =
        CalcServiceAdvances(KPlansTabOptions, owner, month, serviceRooms, measureTypes, result.Lines);
    return result;
}

TCheckResult CheckAdvancePlan(bool hasMissingInput)
{
    if (!hasMissingInput)
        return std::nullopt;
    return TRefusal{KServiceAdvancesField, QStringLiteral("Najprv opravte chýbajúce vstupné údaje:  \"? ? ?\"")};
}

void WriteAdvancePlan(TTransaction &tx, TAdvancePlanRec &plan, const TServiceAdvanceList &lines)
{
    plan.FromDate = StartOfMonth(plan.FromDate);
    plan.Payment = SumServiceAdvances(lines);
    if (plan.AdvancePlanId == NullId) {
        InsertAdvancePlan(&tx, plan);
    } else {
        UpdateAdvancePlan(&tx, plan);
        // The loop below inserts the full set again, so without this an edited plan would keep its
        // old lines beside the new ones.
        DeleteServiceAdvances(&tx, plan);
    }
    // Each line is a copy, so the caller's list keeps its own ids.
    for (TServiceAdvanceRec line : lines) {
        line.AdvancePlanId = plan.AdvancePlanId;
        InsertServiceAdvance(&tx, line);
    }
}

void DeleteAdvancePlansOfMonth(TTransaction &tx, TDateTime month)
{
    DeleteAdvancePlansOfDate(&tx, StartOfMonth(month));
}

QString DeleteAllByDateCaption(TDateTime month)
{
    if (month == NullDate)
        return QStringLiteral("Vymazať všetky predpisy - MM/YYYY");
    return QStringLiteral("Vymazať predpisy platné od ") + QDateFromDate(month).toString(QStringLiteral("MM '/' yyyy"));
}
