/*
 * Computes the advance plans of one month for the whole house and writes them only when no input
 * is missing. RunAdvancePlansWizz leads the way: ComputeWizzPlans fills a plan for each ownership
 * of the month, FindMissingAdvanceInput looks for a line without a price or an amount, and the
 * delete and the inserts come last. Ownerships and the names in messages come from the lists,
 * while room services, prices and earlier plans come from the snapshot, so both must be read
 * before the run and from the same state of the database.
 */
#include "services/AdvancePlansWizzRules.h"

#include "core/base/Calendar.h"
#include "core/base/MessageTexts.h"
#include "core/base/Plurals.h"
#include "core/base/RoomKinds.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/ServiceLookups.h"
#include "db/Transaction.h"
#include "db/tables/Pricelists.h"
#include "services/AdvanceSnapshot.h"

#include <QDate>
#include <algorithm>
#include <unordered_map>

namespace {

const QString KPlanBreak = QStringLiteral("\r\n\n");
const QString KPlanIndent = QStringLiteral("    ");

QString MissingHeading(TDateTime month)
{
    // For March 2024 this gives "Chýbajúce údaje k 03 / 2024:", then a break and an indent, so
    // whatever the caller appends starts indented below the heading.
    return QStringLiteral("Chýbajúce údaje k ") + QDateFromDate(month).toString(QStringLiteral("MM '/' yyyy")) +
           QLatin1Char(':') + KPlanBreak + KPlanIndent;
}

TWizzMessage MissingPrice(TDateTime month, const TServiceAdvanceRec &line, const TServiceList &services)
{
    TServiceRec service;
    FindServiceById(line.ServiceId, services, service);
    return {PadMessage(MissingHeading(month) + service.Name + KPlanBreak +
                       QStringLiteral("Zadajte cenu tejto služby v Cenníku služieb.")),
            true};
}

TWizzMessage MissingAmount(TDateTime month, const TOwnerRec &owner, const TServiceAdvanceRec &line,
                           const TAdvancePlansWizzLists &lists)
{
    TMeasureTypeRec type;
    FindMeasureTypeById(line.AdvanceMeasTypeId, lists.MeasureTypes, type);
    // The lookup's outcome is judged by comparing ids. An unknown type, or one that is not a room
    // parameter, gets the general text, and the false makes it an information instead of a
    // warning.
    if (type.MeasureTypeId != line.AdvanceMeasTypeId || type.Category != mcRoomParameter)
        return {QStringLiteral("Chýbajúce vstupné údaje."), false};
    TRoomRec room;
    FindRoomById(owner.RoomId, lists.Rooms, room);
    TEntryRec entry;
    FindEntryById(room.EntryId, lists.Entries, entry);
    const QString roomLabel = RoomLabelWithEntrance(room.Floor, room.RoomType, room.Number, entry.Name);
    return {PadMessage(MissingHeading(month) + PadMessage(roomLabel) + KPlanBreak +
                       QStringLiteral("Zadajte parameter \"") + type.Name + QStringLiteral("\" v Priestoroch.")),
            true};
}

bool IsValidInMonth(const TOwnerRec &owner, TDateTime first, TDateTime last)
{
    // Two ranges overlap when each starts no later than the other ends, and an open ToDate counts
    // as endless. For March, an ownership starting on 31 March or ending on 1 March is in, one
    // starting on 1 April is out.
    return owner.FromDate <= last && (owner.ToDate == NullDate || owner.ToDate >= first);
}

} // namespace

TAdvanceOptions AdvancePlansWizzOptions(const TAdvancePlansWizzInput &input)
{
    TAdvanceOptions options;
    options.UsePrevPlanPrice = input.UsePrevPlanPrice;
    options.Mode = input.Mode;
    // An increase of 15 gives 115 / 100.0 = 1.15 and 0 gives 1.0. The divisor has to stay a
    // double, since an integer division would cut 1.15 down to 1.
    options.Factor = (input.IncreasePercent + 100) / 100.0;
    options.PrevPlanUpToDate = false;
    return options;
}

void TAdvancePlansWizzLists::Read()
{
    GetEntries(&Entries);
    // The order of the rooms decides the order of the plans, of their inserts and of the search
    // for a missing input.
    GetRoomsInEntryNameOrder(&Rooms);
    GetOwners(&Owners);
    GetServices(&Services);
    GetMeasureTypes(&MeasureTypes);
}

std::vector<TOwnerRec> OwnershipsOfMonth(const std::vector<TRoomRec> &rooms, const std::vector<TOwnerRec> &owners,
                                         TDateTime month)
{
    const TDateTime first = StartOfMonth(month);
    const TDateTime last = EndOfMonth(month);
    // The map holds pointers into owners, so that vector must not change while the map is in use.
    // Walking the rooms afterwards gives the room order, with the owners of one room kept in their
    // incoming order; an ownership whose room is not in rooms drops out.
    std::unordered_map<int32_t, std::vector<const TOwnerRec *>> byRoom;
    for (const TOwnerRec &owner : owners)
        if (IsValidInMonth(owner, first, last))
            byRoom[owner.RoomId].push_back(&owner);
    std::vector<TOwnerRec> result;
    for (const TRoomRec &room : rooms)
        if (const auto found = byRoom.find(room.RoomId); found != byRoom.end())
            for (const TOwnerRec *owner : found->second)
                result.push_back(*owner);
    return result;
}

std::vector<TWizzPlan> ComputeWizzPlans(const TAdvancePlansWizzInput &input, const TAdvancePlansWizzLists &lists,
                                        TAdvanceSnapshot &snapshot)
{
    const TAdvanceOptions options = AdvancePlansWizzOptions(input);
    const TDateTime month = StartOfMonth(input.Month);
    std::vector<TWizzPlan> plans;
    for (const TOwnerRec &owner : OwnershipsOfMonth(lists.Rooms, lists.Owners, month)) {
        TWizzPlan plan;
        // RoomLines gives one template line per service the room takes, and CalcServiceAdvances
        // then works on those same lines in place, asking the snapshot for the other inputs. The
        // total can be summed only after that.
        snapshot.RoomLines(owner.RoomId, month, plan.Lines);
        CalcServiceAdvances(options, owner, month, snapshot.ServiceRooms(), snapshot.MeasureTypes(), plan.Lines,
                            snapshot);
        plan.Plan = TAdvancePlanRec{-1, owner.OwnerId, month, SumServiceAdvances(plan.Lines)};
        // A room without services still gets a plan, one with no lines, and it counts as created
        // later.
        plans.push_back(std::move(plan));
    }
    return plans;
}

std::optional<TWizzMessage> FindMissingAdvanceInput(const std::vector<TWizzPlan> &plans, TDateTime month,
                                                    const TAdvancePlansWizzLists &lists)
{
    for (const TWizzPlan &plan : plans)
        for (const TServiceAdvanceRec &line : plan.Lines) {
            // The price is tested first, so a line lacking both price and amount is reported for
            // its price. The search ends at the first gap, so the user sees one message per run.
            if (line.Price == NullAmount)
                return MissingPrice(month, line, lists.Services);
            if (line.EstimatedAmount == NullAmount) {
                TOwnerRec owner;
                // The plan carries only the owner's id, and the message needs the room, so the
                // ownership is looked up again.
                FindOwnerById(plan.Plan.OwnerId, lists.Owners, owner);
                return MissingAmount(month, owner, line, lists);
            }
        }
    return std::nullopt;
}

TAdvancePlansWizzResult RunAdvancePlansWizz(TTransaction &tx, const TAdvancePlansWizzInput &input,
                                            const TAdvancePlansWizzLists &lists, TAdvanceSnapshot &snapshot)
{
    AssertTransaction(&tx);
    TAdvancePlansWizzResult result;
    const TDateTime month = StartOfMonth(input.Month);
    std::vector<TWizzPlan> plans = ComputeWizzPlans(input, lists, snapshot);
    // All plans are checked before the first write, so a gap in the very last room still leaves
    // the month's old plans in place.
    result.Missing = FindMissingAdvanceInput(plans, month, lists);
    if (result.Missing)
        return result;
    tx.KeepStatementsPrepared(true);
    // The delete has to precede the inserts, because an old plan of the same month would make them
    // fail. The new plans are already complete in memory and do not depend on the deleted rows.
    if (input.DeletePlans)
        DeleteAdvancePlansOfDate(&tx, month);
    for (TWizzPlan &plan : plans) {
        InsertAdvancePlan(&tx, plan.Plan);
        for (TServiceAdvanceRec &line : plan.Lines) {
            // The plan was built with the id -1, so its lines can take their plan id only from the
            // record after the plan's insert.
            line.AdvancePlanId = plan.Plan.AdvancePlanId;
            InsertServiceAdvance(&tx, line);
        }
        ++result.Created;
    }
    return result;
}

QString AdvancePlansWizzQuestion(int created)
{
    return QStringLiteral("Súhlasíte s tým, aby Pomocník vytvoril:") + KPlanIndent + KPlanBreak + KPlanIndent +
           PluralText(created, QStringLiteral("predpis záloh"), QStringLiteral("predpisy záloh"),
                      QStringLiteral("predpisov záloh"), true) +
           KPlanIndent;
}

QString NoAdvancePlanCreatedText()
{
    return PadMessage(QStringLiteral("Na základe zadaných údajov sa nepodarilo vytvoriť žiadny predpis."));
}

bool PricelistOfMonthHasIndividualPrice(TDateTime month)
{
    TServicePricelistRec pricelist;
    GetLastServicePricelist(pricelist, StartOfMonth(month));
    // Without a price list for the month there is nothing to search, and the answer is false.
    if (pricelist.ServicePricelistId <= 0)
        return false;
    TServicePriceList prices;
    GetServicePrices(pricelist.ServicePricelistId, &prices);
    return std::any_of(prices.begin(), prices.end(),
                       [](const TServicePriceRec &p) { return p.Price == KIndividualPrice; });
}
