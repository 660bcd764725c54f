/*
 * Runs the penalization from the input lists to the totals per owner. BuildLists turns each
 * ownership into debts and payments, BuildSegments pairs them into the time line and charges it,
 * and TidySegments folds the result. The steps share the public lists and CalcToDate, so their
 * order is fixed. The inputs are held by reference and must outlive the object; settings and year
 * are copied.
 */
#include "receivables/penalization/engine/Penalization.h"

#include "core/base/RoomKinds.h"
#include "core/rules/DocumentLookups.h"
#include "core/rules/HouseLookups.h"

#include <QDate>

TPenalization::TPenalization(const TPenalInputs &inputs, const TPenalSettings &settings, const TPenalYear &year)
    : FIn(inputs), FSettings(settings), FYear(year)
{
}

const TOwnerPenalValues &TPenalization::ValuesOf(int32_t ownerId) const
{
    // An unknown owner gets this shared default, so a lookup never adds an entry to OwnerValues.
    static const TOwnerPenalValues KNone;
    const auto it = OwnerValues.find(ownerId);
    return it == OwnerValues.end() ? KNone : it->second;
}

TDateTime TPenalization::PenalizeFromOf(int32_t ownerId) const
{
    TPenaltyRec last;
    FindLastPenaltyOfOwner(ownerId, FIn.Penalties, last);
    // A last penalty calculated to 31 March makes 1 April the first day still open to penalties.
    return last.PenaltyId == NullId ? NullDate : last.CalcToDate + 1;
}

bool TPenalization::ComputeAll(const TPenalRun &run)
{
    if (!BuildLists(run))
        return false;
    BuildSegments();
    TidySegments();
    return true;
}

bool TPenalization::BuildLists(const TPenalRun &run)
{
    CalcToDate = run.CalcToDate;
    OwnerValues.clear();
    for (const auto &o : FIn.Owners) {
        TDateTime from = PenalizeFromOf(o.OwnerId);
        if (run.UseCalcFromDate)
            from = std::max(from, run.CalcFromDate);
        // The start dates of all owners are set before the first builder runs.
        OwnerValues[o.OwnerId].PenalizeFrom = from;
    }
    Debts.clear();
    Payments.clear();
    TimeLine.clear();
    NextAdvanceDebtId = KFirstAdvanceDebtId;
    MissingPlan = false;
    MissingPlanOwnerId = NullId;
    MissingPlanMessage.clear();
    Debts.reserve(FIn.Owners.size() * 17 + FIn.Receivables.size());
    Payments.reserve(FIn.BookEntries.size());
    for (const auto &o : FIn.Owners) {
        AddAdvanceDebts(o.OwnerId, o.FromDate, o.ToDate);
        AddAdvancePayments(o.OwnerId);
        AddReceivableDebts(o.OwnerId);
        AddReceivablePayments(o.OwnerId);
        // Tested after the owner's four builders, so on failure the lists still hold the rows
        // built so far, while the time line is empty.
        if (MissingPlan) {
            MissingPlanOwnerId = o.OwnerId;
            MissingPlanMessage = MissingPlanText(o);
            return false;
        }
    }
    return true;
}

void TPenalization::BuildSegments()
{
    TimeLine.clear();
    TimeLine.reserve(2 * (Debts.size() + Payments.size()));
    // Both pairings fill the time line that ComputePenalties then walks, so they must come first.
    PairAdvancePayments();
    PairReceivablePayments();
    ComputePenalties();
}

QString TPenalization::MissingPlanText(const TOwnerRec &owner) const
{
    TRoomRec room;
    FindRoomById(owner.RoomId, FIn.Rooms, room);
    TPersonRec person;
    FindPersonById(owner.PersonId, FIn.Persons, person);
    return QStringLiteral("Penále nie je možné vypočítať.\r\n\nVlastník nemá na zvolené obdobie vytvorený "
                          "predpis:   \r\n\n    ") +
           RoomKindAbbrevWithNumber(room.RoomType, room.Number) + QStringLiteral(" - ") + person.LastName;
}

QString TPenalization::DebtCaption(const TPenalRow &row) const
{
    if (IsAdvanceDebtId(row.DebtId))
        return QStringLiteral("Predpis - ") + QDateFromDate(row.Period).toString(QStringLiteral("MM' / 'yyyy"));
    // What remains below zero is the id -1 of an unpaired advance payment, which has no caption.
    if (row.DebtId < 0)
        return QString();
    for (const auto &r : FIn.Receivables)
        if (r.ReceivableId == row.DebtId)
            return r.Description;
    return QString();
}
