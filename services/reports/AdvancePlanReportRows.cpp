/*
 * Builds the printable advance plans by joining separately read tables in memory. LoadPlanPrints
 * reads the plan headers and the rooms' parameter types in one transaction, then the services,
 * groups and advance lines, and links them through maps keyed by id. PlanOf and LineOf turn the
 * records into print structures, while AddLines orders the lines and forms the sums. Plans left
 * without lines are dropped before the due date and the parameter values are filled in.
 * PlanPrintComment and PlanPrintMaturity stand apart from the loading, so a caller can word these
 * texts on its own.
 */
#include "services/reports/AdvancePlanReportRows.h"

#include "core/base/AmountFormat.h"
#include "core/rules/AdvanceDueDates.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/ServiceTexts.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/OwnerAddresses.h"
#include "db/tables/Services.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace {

// Fills the header only. Lines and sums come from AddLines, Maturity and Params from the end of
// LoadPlanPrints.
TPlanPrint PlanOf(const TAdvancePlanAddressRec &row, const TPlanPrintFoc &foc)
{
    const TOwnerAddressRec &a = row.Address;
    TPlanPrint plan;
    plan.AdvancePlanId = row.AdvancePlanId;
    plan.FromDate = row.FromDate;
    plan.OwnerId = row.OwnerId;
    plan.RoomId = row.RoomId;
    plan.LastName = a.LastName;
    plan.Address = PostalAddressOf(a, foc.Zip, foc.City);
    plan.VarSymbol = a.VarSymbol;
    return plan;
}

TPlanPrintLine LineOf(const TServiceAdvanceRec &rec, const TServiceRec &service, const QString &group,
                      const std::vector<TMeasureTypeRec> &measureTypes)
{
    TPlanPrintLine line;
    line.ServiceGroup = group;
    line.ServiceGroupId = service.ServiceGroupId;
    line.ServiceId = rec.ServiceId;
    line.Service = service.Name;
    line.Price = rec.Price;
    line.EstimatedAmount = rec.EstimatedAmount;
    // A missing payment becomes 0 because AddLines adds it to the sums. A missing estimated amount
    // stays NullAmount and gets an empty text instead.
    line.Payment = rec.Payment == NullAmount ? 0 : rec.Payment;
    line.AdvanceMeasTypeId = rec.AdvanceMeasTypeId;
    line.MeasuringUnit = rec.MeasuringUnit;
    line.DecimalPlaces = rec.DecimalPlaces;
    line.AmountText = line.EstimatedAmount == NullAmount
                          ? QString()
                          : FormatAdvanceAmount(false, line.AdvanceMeasTypeId, line.DecimalPlaces, measureTypes,
                                                line.MeasuringUnit, line.EstimatedAmount);
    return line;
}

// The plan's lines by service group and the services' order.
void AddLines(TPlanPrint &plan, const TServiceAdvanceList &lines,
              const std::map<int32_t, const TServiceRec *> &services, const std::map<int32_t, QString> &groups,
              const std::vector<TMeasureTypeRec> &measureTypes)
{
    // The pairs point into the caller's lists and copy nothing. A line whose service is unknown is
    // left out here, so it is missing from the sums as well.
    std::vector<std::pair<const TServiceRec *, const TServiceAdvanceRec *>> ordered;
    for (const TServiceAdvanceRec &line : lines)
        if (const auto found = services.find(line.ServiceId); found != services.end())
            ordered.emplace_back(found->second, &line);
    // Lines with equal group and sequence keep the order they were read in. For example (2,1),
    // (1,5), (1,3) becomes (1,3), (1,5), (2,1).
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
        return std::pair(a.first->ServiceGroupId, a.first->Sequence) <
               std::pair(b.first->ServiceGroupId, b.first->Sequence);
    });
    for (const auto &[service, rec] : ordered) {
        // A group that is not found only leaves the heading empty; the line still prints and
        // counts.
        const auto group = groups.find(service->ServiceGroupId);
        plan.Lines.push_back(LineOf(*rec, *service, group == groups.end() ? QString() : group->second, measureTypes));
        // Each payment goes into exactly one of the two sums and into the total. With 10 for the
        // repair fund and 25.50 and 4.50 for services, FundSum is 10, ServicesSum 30 and Total 40.
        const TPlanPrintLine &line = plan.Lines.back();
        (line.ServiceGroupId == sgRepairFund ? plan.FundSum : plan.ServicesSum) += line.Payment;
        plan.Total += line.Payment;
    }
}

} // namespace

QString PlanPrintComment(const QString &comment, double fundSum, double servicesSum)
{
    QString text = comment;
    text.replace(QStringLiteral("<FOND>"), FormatAmountN(2, fundSum), Qt::CaseInsensitive);
    text.replace(QStringLiteral("<SLUZBY>"), FormatAmountN(2, servicesSum), Qt::CaseInsensitive);
    return text;
}

QString PlanPrintMaturity(const TAdvPlanMaturityList &maturities, TDateTime date)
{
    return DueDayTextAtDate(maturities, date);
}

std::vector<TPlanPrint> LoadPlanPrints(const TPlanPrintChoice &choice, const TPlanPrintFoc &foc,
                                       const TAdvPlanMaturityList &maturities)
{
    std::vector<TMeasureTypeRec> measureTypes;
    GetMeasureTypes(&measureTypes);
    std::vector<TPlanPrint> plans;
    std::map<int32_t, std::vector<TRoomParamTypeRec>> paramsOfRoom;
    std::map<int32_t, size_t> indexOf;
    {
        // The block closes this transaction before the reads below, which are not given it.
        TTransaction tx;
        tx.StartTransaction();
        for (const TAdvancePlanAddressRec &row : GetAdvancePlanAddressesTx(tx, choice.AdvancePlanId, choice.Month)) {
            plans.push_back(PlanOf(row, foc));
            // An index is kept, not a pointer, because a later push_back may move the plans. If an
            // id came twice, the later plan would get the lines and the earlier one would be
            // dropped as empty.
            indexOf[plans.back().AdvancePlanId] = plans.size() - 1;
        }
        for (TRoomParamTypeRec &param : GetRoomParamTypesTx(tx))
            paramsOfRoom[param.RoomId].push_back(std::move(param));
        tx.Commit();
    }
    TServiceList serviceList;
    GetServices(&serviceList);
    // The map points into serviceList, which must stay unchanged until AddLines has run for the
    // last plan.
    std::map<int32_t, const TServiceRec *> services;
    for (const TServiceRec &service : serviceList)
        services[service.ServiceId] = &service;
    TServiceGroupList groupList;
    GetServiceGroups(&groupList);
    std::map<int32_t, QString> groups;
    for (const TServiceGroupRec &group : groupList)
        groups[group.ServiceGroupId] = group.Name;
    TServiceAdvanceList lines;
    // For a month the lines of all plans are read, and the indexOf check below keeps those of the
    // chosen plans.
    if (choice.AdvancePlanId >= 0)
        GetServiceAdvances(choice.AdvancePlanId, &lines);
    else
        GetAllServiceAdvances(&lines);
    std::map<int32_t, TServiceAdvanceList> linesOf;
    for (TServiceAdvanceRec &line : lines)
        if (indexOf.count(line.AdvancePlanId))
            linesOf[line.AdvancePlanId].push_back(std::move(line));
    // This must come before the erase below, which shifts the plans and makes the indexes in
    // indexOf wrong.
    for (const auto &[planId, planLines] : linesOf)
        AddLines(plans[indexOf[planId]], planLines, services, groups, measureTypes);
    // A plan without lines prints nothing.
    plans.erase(std::remove_if(plans.begin(), plans.end(), [](const TPlanPrint &p) { return p.Lines.empty(); }),
                plans.end());
    for (TPlanPrint &plan : plans) {
        plan.Maturity = PlanPrintMaturity(maturities, plan.FromDate);
        // A room without parameters gets an empty list from the map, so its plan simply has no
        // Params.
        for (const TRoomParamTypeRec &type : paramsOfRoom[plan.RoomId]) {
            // The value is asked for at the plan's own start date, one call per parameter. Without
            // a reading the parameter is still listed, with an empty value.
            const double value = GetLastRoomReading(plan.RoomId, type.MeasureTypeId, plan.FromDate);
            plan.Params.push_back(
                {type.Name,
                 value == NullAmount ? QString() : FormatAmountF(type.Decimals, value) + QLatin1Char(' ') + type.Unit});
        }
    }
    return plans;
}
