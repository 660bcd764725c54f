#include "services/reports/AdvancePlanReportRows.h"

#include "core/base/AddressTexts.h"
#include "core/base/AmountFormat.h"
#include "core/base/RoomKinds.h"
#include "core/rules/AdvanceDueDates.h"
#include "core/rules/AgendaTexts.h"
#include "core/rules/ServiceTexts.h"
#include "db/SqlQuery.h"
#include "db/SqlValues.h"
#include "db/Transaction.h"
#include "db/tables/MeasureTypes.h"
#include "db/tables/Measurements.h"
#include "db/tables/Services.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace {

// The plans chosen with their owners; their lines are read in one pass over
// the lines table (a join into it scans it once for every plan).
const QString KPlansSql = QStringLiteral(
    "select A.AdvancePlanId, A.FromDate, A.OwnerId, O.RoomId, E.Name as EntryName, R.RoomType, R.Number, "
    "O.VarSymbol, P.LastName, P.FirstName, P.Title, P.Proxy, P.Street, P.StreetNr, P.City, P.ZIP "
    "from AdvancePlans A "
    "join Owners O on O.OwnerId = A.OwnerId "
    "join Rooms R on R.RoomId = O.RoomId "
    "left join Entries E on E.EntryId = R.EntryId "
    "left join Persons P on P.PersonId = O.PersonId "
    "where %1 "
    "order by E.Name, R.Floor, R.Number, O.ToDate, O.FromDate, A.AdvancePlanId");

const QString KParamsSql = QStringLiteral("select M.RoomId, M.MeasureTypeId, T.Name, T.MeasuringUnit, T.DecimalPlaces "
                                          "from Measures M join MeasureTypes T on T.MeasureTypeId = M.MeasureTypeId "
                                          "where T.Category = 1 order by M.RoomId, T.MeasureTypeId");

struct TRoomParamType {
    int32_t MeasureTypeId;
    QString Name, Unit;
    int Decimals;
};

TPlanPrint PlanOf(const TSqlQuery &q, const TPlanPrintFoc &foc)
{
    TPlanPrint plan;
    plan.AdvancePlanId = q.AsId(QStringLiteral("AdvancePlanId"));
    plan.FromDate = q.AsDate(QStringLiteral("FromDate"));
    plan.OwnerId = q.AsId(QStringLiteral("OwnerId"));
    plan.RoomId = q.AsId(QStringLiteral("RoomId"));
    plan.LastName = q.AsStr(QStringLiteral("LastName"));
    plan.FullName =
        PersonFullName(plan.LastName, q.AsStr(QStringLiteral("FirstName")), q.AsStr(QStringLiteral("Title")));
    plan.EntryName = q.AsStr(QStringLiteral("EntryName"));
    const QString city = q.AsStr(QStringLiteral("City"));
    plan.StreetNr = StreetLineOrFallback(city, q.AsStr(QStringLiteral("Street")), q.AsStr(QStringLiteral("StreetNr")),
                                         plan.EntryName);
    plan.ZipCity = ZipCityOrFallback(q.AsStr(QStringLiteral("ZIP")), city, foc.Zip, foc.City);
    plan.RoomType = RoomKindShortName(q.AsInt(QStringLiteral("RoomType")));
    plan.Number = q.AsStr(QStringLiteral("Number"));
    plan.VarSymbol = q.AsStr(QStringLiteral("VarSymbol"));
    plan.Proxy = q.AsStr(QStringLiteral("Proxy"));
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
    std::vector<std::pair<const TServiceRec *, const TServiceAdvanceRec *>> ordered;
    for (const TServiceAdvanceRec &line : lines)
        if (const auto found = services.find(line.ServiceId); found != services.end())
            ordered.emplace_back(found->second, &line);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
        return std::pair(a.first->ServiceGroupId, a.first->Sequence) <
               std::pair(b.first->ServiceGroupId, b.first->Sequence);
    });
    for (const auto &[service, rec] : ordered) {
        const auto group = groups.find(service->ServiceGroupId);
        plan.Lines.push_back(LineOf(*rec, *service, group == groups.end() ? QString() : group->second, measureTypes));
        const TPlanPrintLine &line = plan.Lines.back();
        (line.ServiceGroupId == KRepairFundGroupId ? plan.FundSum : plan.ServicesSum) += line.Payment;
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
    std::map<int32_t, std::vector<TRoomParamType>> paramsOfRoom;
    std::map<int32_t, size_t> indexOf;
    {
        TTransaction tx;
        tx.StartTransaction();
        const bool one = choice.AdvancePlanId >= 0;
        const QString condition =
            one ? QStringLiteral("A.AdvancePlanId = :PlanId") : QStringLiteral("A.FromDate = :FromDate");
        const TParams bound = {one ? std::pair{QStringLiteral("PlanId"), QVariant(choice.AdvancePlanId)}
                                   : std::pair{QStringLiteral("FromDate"), DateParam(choice.Month)}};
        TSqlQuery q(tx);
        q.Exec(KPlansSql.arg(condition), bound);
        while (q.Next()) {
            plans.push_back(PlanOf(q, foc));
            indexOf[plans.back().AdvancePlanId] = plans.size() - 1;
        }
        TSqlQuery params(tx);
        params.Exec(KParamsSql);
        while (params.Next())
            paramsOfRoom[params.AsId(0)].push_back({params.AsId(1), params.AsStr(2), params.AsStr(3), params.AsInt(4)});
        tx.Commit();
    }
    TServiceList serviceList;
    GetServices(&serviceList);
    std::map<int32_t, const TServiceRec *> services;
    for (const TServiceRec &service : serviceList)
        services[service.ServiceId] = &service;
    TServiceGroupList groupList;
    GetServiceGroups(&groupList);
    std::map<int32_t, QString> groups;
    for (const TServiceGroupRec &group : groupList)
        groups[group.ServiceGroupId] = group.Name;
    TServiceAdvanceList lines;
    if (choice.AdvancePlanId >= 0)
        GetServiceAdvances(choice.AdvancePlanId, &lines);
    else
        GetAllServiceAdvances(&lines);
    std::map<int32_t, TServiceAdvanceList> linesOf;
    for (TServiceAdvanceRec &line : lines)
        if (indexOf.count(line.AdvancePlanId))
            linesOf[line.AdvancePlanId].push_back(std::move(line));
    for (const auto &[planId, planLines] : linesOf)
        AddLines(plans[indexOf[planId]], planLines, services, groups, measureTypes);
    // A plan without lines prints nothing.
    plans.erase(std::remove_if(plans.begin(), plans.end(), [](const TPlanPrint &p) { return p.Lines.empty(); }),
                plans.end());
    for (TPlanPrint &plan : plans) {
        plan.Maturity = PlanPrintMaturity(maturities, plan.FromDate);
        for (const TRoomParamType &type : paramsOfRoom[plan.RoomId]) {
            const double value = GetLastRoomReading(plan.RoomId, type.MeasureTypeId, plan.FromDate);
            plan.Params.push_back(
                {type.Name,
                 value == NullAmount ? QString() : FormatAmountF(type.Decimals, value) + QLatin1Char(' ') + type.Unit});
        }
    }
    return plans;
}
