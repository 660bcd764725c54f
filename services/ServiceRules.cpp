/*
 * Checks, converts and stores the definition of a service and its allocation periods. A stored
 * record becomes a TServiceInput through ServiceInputOf, is checked by CheckServiceInput, turned
 * back into a record by ServiceOfInput and written by WriteService. ServiceOfInput refuses
 * nothing, so the check has to come before it. The period functions turn the month boxes into rows
 * and text, and stored rows back into boxes. Writes go through the caller's transaction, which the
 * functions here neither start nor commit.
 */
#include "services/ServiceRules.h"

#include "core/base/Calendar.h"
#include "core/base/Plurals.h"
#include "core/base/StringTable.h"
#include "core/rules/ServiceLookups.h"
#include "core/state/OpenedYear.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"

#include <QDate>
#include <QStringList>
#include <algorithm>

QString ServiceGroupTitle(int32_t serviceGroupId)
{
    switch (serviceGroupId) {
    case sgHousing:
        return QStringLiteral("Služby spojené s bývaním");
    case sgRepairFund:
        return QStringLiteral("Fond opráv a údržby");
    case sgAdministration:
        return QStringLiteral("Správa domu");
    default:
        return QString();
    }
}

bool IsAdvanceCriterionType(const TMeasureTypeRec &type)
{
    return type.Category != mcMeter;
}

bool IsAllocationKeyType(const TMeasureTypeRec &type)
{
    return type.MeasureTypeId != 0 && type.MeasureTypeId != 2 && type.MeasureTypeId != KConsumptionCriterion;
}

bool OffersSecondKey(const TServiceInput &input)
{
    return input.IsAllocable && SecondPercentage(input.Percentage1) > 0;
}

bool KeepsConsumption(const TServiceInput &input)
{
    return input.IsAllocable && input.RegistersConsumption;
}

// The percentages stay NullInt even for an allocable service: ServiceInputOf shows them as 100,
// and ServiceOfInput puts real numbers in on saving. The -1 of the advance criterion makes
// CheckServiceInput refuse the service until one is chosen.
TServiceRec NewService(int32_t serviceGroupId, TDateTime fromDate)
{
    TServiceRec service;
    service.ServiceId = -1;
    service.ServiceGroupId = serviceGroupId;
    service.IsAllocable = serviceGroupId == sgHousing;
    service.AdvanceMeasTypeId = -1;
    service.AllocMeasureTypeId1 = -1;
    service.AllocMeasureTypeId2 = -1;
    service.Percentage1 = NullInt;
    service.Percentage2 = NullInt;
    service.FromDate = fromDate;
    service.ToDate = NullDate;
    service.Sequence = -1;
    service.InitialBalance = NullAmount;
    return service;
}

TDateTime NewServiceFromDate(TDateTime pickerMax)
{
    return LimitDateToYearStart(pickerMax, StartOfYear(TodayDate()));
}

TServiceInput ServiceInputOf(const TServiceRec &service)
{
    TServiceInput input;
    input.ServiceGroupId = service.ServiceGroupId;
    input.Name = service.Name;
    input.IsAllocable = service.IsAllocable;
    input.AdvanceMeasTypeId = service.AdvanceMeasTypeId;
    input.AllocMeasureTypeId1 = service.AllocMeasureTypeId1;
    input.AllocMeasureTypeId2 = service.AllocMeasureTypeId2;
    // A 0 has to be sorted out before the clamp, which would raise it to 5 and hand key 2 a share
    // of 95. A stored 3 becomes 5 and a stored 120 becomes 100.
    const bool unset = service.Percentage1 == NullInt || service.Percentage1 == 0;
    input.Percentage1 = unset ? 100 : std::clamp(service.Percentage1, KMinPercentage1, 100);
    // The tick is derived from the unit, so clearing the unit on saving is what switches the
    // registration off.
    input.RegistersConsumption = !service.MeasuringUnit.isEmpty();
    input.MeasuringUnit = service.MeasuringUnit;
    input.DecimalPlaces = service.DecimalPlaces;
    input.FromDate = service.FromDate;
    input.ToDate = service.ToDate;
    return input;
}

TCheckResult CheckServiceInput(const TServiceInput &input)
{
    using I = TServiceInput;
    if (input.Name.trimmed().isEmpty())
        return TRefusal{&I::Name, SEnterSomeValue};
    if (input.AdvanceMeasTypeId == -1)
        return TRefusal{&I::AdvanceMeasTypeId, SEnterSomeValue};
    if (input.IsAllocable && input.AllocMeasureTypeId1 == -1)
        return TRefusal{&I::AllocMeasureTypeId1, SEnterSomeValue};
    if (OffersSecondKey(input) && input.AllocMeasureTypeId2 == -1)
        return TRefusal{&I::AllocMeasureTypeId2, SEnterSomeValue};
    if (input.AdvanceMeasTypeId == KConsumptionCriterion && input.IsAllocable && !input.RegistersConsumption)
        return TRefusal{&I::RegistersConsumption,
                        STickIt + QStringLiteral("\r\n\nPre tvorbu záloh je totiž použité kritérium "
                                                 "\"Minuloročná spotreba\".")};
    if (KeepsConsumption(input) && input.MeasuringUnit.trimmed().isEmpty())
        return TRefusal{&I::MeasuringUnit, SEnterSomeValue};
    // Whole months are compared, so a start on 20 March with an end on 5 March passes: both count
    // as March, and ServiceOfInput stores them as 1 and 31 March.
    if (input.ToDate != NullDate && StartOfMonth(input.ToDate) < StartOfMonth(input.FromDate))
        return TRefusal{&I::ToDate,
                        SEnterPeriodFrom + QDateFromDate(input.FromDate).toString(QStringLiteral("MM'/'yyyy"))};
    return std::nullopt;
}

TServiceRec ServiceOfInput(const TServiceRec &stored, const TServiceInput &input)
{
    // Starting from the stored record keeps what the input does not carry, such as ServiceId and
    // InitialBalance.
    TServiceRec service = stored;
    // The old number is a place in the old group only; -1 makes WriteService give a new one.
    if (input.ServiceGroupId != stored.ServiceGroupId)
        service.Sequence = -1;
    service.ServiceGroupId = input.ServiceGroupId;
    service.Name = input.Name.left(KServiceNameWidth);
    service.IsAllocable = input.IsAllocable;
    service.AdvanceMeasTypeId = input.AdvanceMeasTypeId;
    if (input.IsAllocable) {
        service.AllocMeasureTypeId1 = input.AllocMeasureTypeId1;
        service.Percentage1 = input.Percentage1;
        // A first share of 70 gives 30 and keeps key 2; 100 gives 0, and key 2 is dropped even if
        // the input still names one.
        service.Percentage2 = SecondPercentage(input.Percentage1);
        service.AllocMeasureTypeId2 = service.Percentage2 >= 1 ? input.AllocMeasureTypeId2 : -1;
    } else {
        service.AllocMeasureTypeId1 = -1;
        service.AllocMeasureTypeId2 = -1;
        service.Percentage1 = NullInt;
        service.Percentage2 = NullInt;
    }
    const bool consumption = KeepsConsumption(input);
    service.MeasuringUnit = consumption ? input.MeasuringUnit.left(KMeasuringUnitWidth) : QString();
    service.DecimalPlaces = consumption ? std::clamp(input.DecimalPlaces, 0, KMaxServiceDecimals) : 0;
    service.FromDate = StartOfMonth(input.FromDate);
    service.ToDate = input.ToDate != NullDate ? EndOfMonth(input.ToDate) : NullDate;
    return service;
}

void WriteService(TTransaction &tx, TServiceRec &service, const TServiceList &services, const TAllocPeriodList &periods)
{
    if (service.Sequence == -1)
        service.Sequence = MaxServiceSequence(service.ServiceGroupId, services) + 1;
    if (service.ServiceId == -1)
        InsertService(&tx, service);
    else
        UpdateService(&tx, service);
    // The old rows go first, so the list replaces them instead of adding to them. The inserts wait
    // until the service is written because a new one has no id before that; each period is a copy,
    // so the caller's list keeps its own ids.
    DeleteAllocPeriods(&tx, service);
    for (TAllocPeriodRec period : periods) {
        period.ServiceId = service.ServiceId;
        InsertAllocPeriod(&tx, period);
    }
}

void SwapServiceSequences(TTransaction &tx, TServiceRec first, TServiceRec second)
{
    std::swap(first.Sequence, second.Sequence);
    UpdateService(&tx, first);
    UpdateService(&tx, second);
}

TCheckResult CheckServiceGroupName(const QString &name)
{
    if (name.trimmed().isEmpty())
        return TRefusal{&TServiceGroupRec::Name, SEnterSomeValue};
    return std::nullopt;
}

void RenameServiceGroup(TTransaction &tx, int32_t serviceGroupId, const QString &name)
{
    UpdateServiceGroupName(&tx, serviceGroupId, name.trimmed().left(KServiceGroupNameWidth));
}

const std::vector<TConstraintField> &ServiceConstraintFields()
{
    static const std::vector<TConstraintField> fields = {{"UN_SERVICES_NAME", &TServiceInput::Name}};
    return fields;
}

TPeriodEnds PeriodEndsOf(const TAllocPeriodList &periods)
{
    // The braces start every box at false. The range test keeps the index inside the array and
    // leaves out 12, which is set below even when there are no rows.
    TPeriodEnds ends{};
    for (const TAllocPeriodRec &period : periods)
        if (period.ToMonth >= 1 && period.ToMonth <= 11)
            ends[period.ToMonth - 1] = true;
    ends[11] = true;
    return ends;
}

// Builds the text in one pass: each ticked box closes the open period and starts the next. With
// boxes 4 and 5 ticked, "1" grows to "1-4, 5" at 4; at 5 the period is a single month, so only ",
// 6" follows, and the end adds "-12": "1-4, 5, 6-12".
QString AllocPeriodText(const TPeriodEnds &ends)
{
    QString text = QStringLiteral("1");
    for (int n = 1; n <= 11; ++n) {
        if (!ends[n - 1])
            continue;
        const bool endsAlone = n == 1 || ends[n - 2];
        if (!endsAlone)
            text += QLatin1Char('-') + QString::number(n);
        text += QStringLiteral(", ") + QString::number(n + 1);
    }
    if (!ends[10])
        text += QStringLiteral("-12");
    return text;
}

int AllocPeriodCount(const TPeriodEnds &ends)
{
    return 1 + static_cast<int>(std::count(ends.begin(), ends.begin() + 11, true));
}

QString AllocPeriodTitle(const TPeriodEnds &ends)
{
    return QStringLiteral("Rozúčtovať na ") +
           PluralText(AllocPeriodCount(ends), QStringLiteral("obdobie"), QStringLiteral("obdobia"),
                      QStringLiteral("období"), true) +
           QLatin1Char(':');
}

// Boxes 4 and 5 give the rows 1 to 4, 5 to 5 and 6 to 12. The last row is added only when another
// exists, so a whole year stays without rows.
TAllocPeriodList AllocPeriodsOf(int32_t serviceId, const TPeriodEnds &ends)
{
    TAllocPeriodList periods;
    int start = 1;
    for (int n = 1; n <= 11; ++n) {
        if (!ends[n - 1])
            continue;
        periods.push_back({-1, serviceId, start, n});
        start = n + 1;
    }
    if (!periods.empty())
        periods.push_back({-1, serviceId, start, 12});
    return periods;
}

QString AllocPeriodListText(const TAllocPeriodList &periods)
{
    if (periods.empty())
        return QStringLiteral("1-12");
    TAllocPeriodList sorted = periods;
    // The text must run in month order whatever order the rows come in; a copy is sorted because
    // the caller's list is const.
    std::sort(sorted.begin(), sorted.end(),
              [](const TAllocPeriodRec &a, const TAllocPeriodRec &b) { return a.FromMonth < b.FromMonth; });
    QStringList parts;
    for (const TAllocPeriodRec &period : sorted)
        parts << (period.FromMonth == period.ToMonth
                      ? QString::number(period.FromMonth)
                      : QString::number(period.FromMonth) + QLatin1Char('-') + QString::number(period.ToMonth));
    return parts.join(QStringLiteral(", "));
}
