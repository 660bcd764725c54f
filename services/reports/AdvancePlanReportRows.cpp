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
#include "services/AdvPlanMaturityRules.h"

#include <QRegularExpression>
#include <map>

namespace {

const QString KLinesSql = QStringLiteral(
    "select A.AdvancePlanId, A.FromDate, A.OwnerId, O.RoomId, G.Name as ServiceGroup, S.ServiceGroupId, "
    "SA.ServiceId, S.Name as Service, SA.Price, SA.EstimatedAmount, SA.Payment, SA.AdvanceMeasTypeId, "
    "SA.MeasuringUnit, SA.DecimalPlaces, E.Name as EntryName, R.RoomType, R.Number, O.VarSymbol, "
    "P.LastName, P.FirstName, P.Title, P.Proxy, P.Street, P.StreetNr, P.City, P.ZIP "
    "from ServiceAdvances SA "
    "join AdvancePlans A on A.AdvancePlanId = SA.AdvancePlanId "
    "join Services S on S.ServiceId = SA.ServiceId "
    "join ServiceGroups G on G.ServiceGroupId = S.ServiceGroupId "
    "join Owners O on O.OwnerId = A.OwnerId "
    "join Rooms R on R.RoomId = O.RoomId "
    "left join Entries E on E.EntryId = R.EntryId "
    "left join Persons P on P.PersonId = O.PersonId "
    "where %1 "
    "order by E.Name, R.Floor, R.Number, O.ToDate, O.FromDate, A.AdvancePlanId, S.ServiceGroupId, S.Sequence");

const QString KParamsSql = QStringLiteral(
    "select M.RoomId, M.MeasureTypeId, T.Name, T.MeasuringUnit, T.DecimalPlaces "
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
    plan.FullName = PersonFullName(plan.LastName, q.AsStr(QStringLiteral("FirstName")), q.AsStr(QStringLiteral("Title")));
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

TPlanPrintLine LineOf(const TSqlQuery &q, const std::vector<TMeasureTypeRec> &measureTypes)
{
    TPlanPrintLine line;
    line.ServiceGroup = q.AsStr(QStringLiteral("ServiceGroup"));
    line.ServiceGroupId = q.AsId(QStringLiteral("ServiceGroupId"));
    line.ServiceId = q.AsId(QStringLiteral("ServiceId"));
    line.Service = q.AsStr(QStringLiteral("Service"));
    line.Price = q.AsAmount(QStringLiteral("Price"));
    line.EstimatedAmount = q.AsAmount(QStringLiteral("EstimatedAmount"));
    line.Payment = q.AsAmount(QStringLiteral("Payment"));
    if (line.Payment == NullAmount)
        line.Payment = 0;
    line.AdvanceMeasTypeId = q.AsId(QStringLiteral("AdvanceMeasTypeId"));
    line.MeasuringUnit = q.AsStr(QStringLiteral("MeasuringUnit"));
    line.DecimalPlaces = q.AsInt(QStringLiteral("DecimalPlaces"));
    line.AmountText = line.EstimatedAmount == NullAmount
                          ? QString()
                          : FormatAdvanceAmount(false, line.AdvanceMeasTypeId, line.DecimalPlaces, measureTypes,
                                                line.MeasuringUnit, line.EstimatedAmount);
    return line;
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
    const QString text = DueDayTextAtDate(maturities, date);
    return text.isEmpty() ? DueDayText(KDefaultMaturityDay, true) : text;
}

std::vector<TPlanPrint> LoadPlanPrints(const TPlanPrintChoice &choice, const TPlanPrintFoc &foc,
                                       const TAdvPlanMaturityList &maturities)
{
    std::vector<TMeasureTypeRec> measureTypes;
    GetMeasureTypes(&measureTypes);
    std::vector<TPlanPrint> plans;
    std::map<int32_t, std::vector<TRoomParamType>> paramsOfRoom;
    {
        TTransaction tx;
        tx.StartTransaction();
        TSqlQuery q(tx);
        if (choice.AdvancePlanId >= 0)
            q.Exec(KLinesSql.arg(QStringLiteral("A.AdvancePlanId = :PlanId")),
                   {{QStringLiteral("PlanId"), QVariant(choice.AdvancePlanId)}});
        else
            q.Exec(KLinesSql.arg(QStringLiteral("A.FromDate = :FromDate")),
                   {{QStringLiteral("FromDate"), DateParam(choice.Month)}});
        while (q.Next()) {
            if (plans.empty() || plans.back().AdvancePlanId != q.AsId(QStringLiteral("AdvancePlanId")))
                plans.push_back(PlanOf(q, foc));
            TPlanPrint &plan = plans.back();
            plan.Lines.push_back(LineOf(q, measureTypes));
            const TPlanPrintLine &line = plan.Lines.back();
            (line.ServiceGroupId == KRepairFundGroupId ? plan.FundSum : plan.ServicesSum) += line.Payment;
            plan.Total += line.Payment;
        }
        TSqlQuery params(tx);
        params.Exec(KParamsSql);
        while (params.Next())
            paramsOfRoom[params.AsId(0)].push_back({params.AsId(1), params.AsStr(2), params.AsStr(3), params.AsInt(4)});
        tx.Commit();
    }
    for (TPlanPrint &plan : plans) {
        plan.Maturity = PlanPrintMaturity(maturities, plan.FromDate);
        for (const TRoomParamType &type : paramsOfRoom[plan.RoomId]) {
            const double value = GetLastRoomReading(plan.RoomId, type.MeasureTypeId, plan.FromDate);
            plan.Params.push_back({type.Name, value == NullAmount ? QString()
                                                                  : FormatAmountF(type.Decimals, value) +
                                                                        QLatin1Char(' ') + type.Unit});
        }
    }
    return plans;
}
