#include "statements/reports/StatementPrintRows.h"

#include "core/base/AddressTexts.h"
#include "core/base/AmountFormat.h"
#include "core/base/Periods.h"
#include "core/base/RoomKinds.h"
#include "core/base/Rounding.h"
#include "core/rules/CurrencyTexts.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/journal/GroupSums.h"
#include "core/state/OpenedYear.h"
#include "core/state/YearCurrency.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

constexpr int32_t KPrintFundGroup = 2;
constexpr int32_t KAdvancePurpose = 2;
constexpr int32_t KPrintPersonsKey = 3;
constexpr int32_t KRoomKey = 1;
constexpr int32_t KParamCategory = 1, KMeterCategory = 2;

template <class T> const T *FindIn(const std::unordered_map<int32_t, const T *> &index, int32_t id)
{
    const auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}

template <class T, class TId> std::unordered_map<int32_t, const T *> IndexBy(const std::vector<T> &list, TId T::*id)
{
    std::unordered_map<int32_t, const T *> index;
    for (const T &item : list)
        index.emplace(item.*id, &item);
    return index;
}

double PrintOrZero(double amount)
{
    return amount == NullAmount ? 0 : amount;
}

QString PrintDecimals(int decimals, double value)
{
    return FormatAmountF(decimals, value);
}

// The lists of the source by the keys the statements look them up by.
struct TPrintIndex {
    std::unordered_map<int32_t, const TOwnerRec *> Owners;
    std::unordered_map<int32_t, const TRoomRec *> Rooms;
    std::unordered_map<int32_t, const TEntryRec *> Entries;
    std::unordered_map<int32_t, const TPersonRec *> Persons;
    std::unordered_map<int32_t, const TServiceRec *> Services;
    std::unordered_map<int32_t, const TServiceGroupRec *> Groups;
    std::unordered_map<int32_t, const TMeasureTypeRec *> Types;
    std::unordered_map<int32_t, const TCostRec *> Costs;
    std::unordered_map<int32_t, std::vector<const TServiceStatementRec *>> LinesOf;  // by statement
    std::unordered_map<int32_t, std::vector<const TReceivableRec *>> ReceivablesOf;  // by owner
    std::unordered_map<int32_t, std::vector<const TBookEntryRec *>> PaymentsOf;      // purpose 2, by owner
    std::unordered_map<int32_t, std::vector<const TBookEntryRec *>> PayingEntriesOf; // by receivable
    std::unordered_map<int32_t, std::vector<const TServicePaymentRec *>> SplitsOf;   // by book entry
    std::unordered_map<int32_t, std::vector<const TAllocationRec *>> AllocationsOf;  // by owner
    std::unordered_map<int32_t, double> AllocationSums;                              // units by cost row
    std::unordered_map<int32_t, std::vector<const TMeasureRec *>> MeasuresOf;        // by room
    std::unordered_map<int32_t, std::vector<TMeasurementRec>> ReadingsOf;            // by meter, by date
    std::unordered_map<int32_t, std::vector<TInmateRec>> InmatesOf;                  // by room
    std::map<std::pair<int32_t, int32_t>, const TConsumptionRec *> ConsumptionOf;    // service, owner

    explicit TPrintIndex(const TStatementPrintSource &s)
        : Owners(IndexBy(s.Owners, &TOwnerRec::OwnerId)), Rooms(IndexBy(s.Rooms, &TRoomRec::RoomId)),
          Entries(IndexBy(s.Entries, &TEntryRec::EntryId)), Persons(IndexBy(s.Persons, &TPersonRec::PersonId)),
          Services(IndexBy(s.Services, &TServiceRec::ServiceId)),
          Groups(IndexBy(s.ServiceGroups, &TServiceGroupRec::ServiceGroupId)),
          Types(IndexBy(s.MeasureTypes, &TMeasureTypeRec::MeasureTypeId)), Costs(IndexBy(s.Costs, &TCostRec::CostId))
    {
        for (const TServiceStatementRec &line : s.Lines)
            LinesOf[line.StatementId].push_back(&line);
        for (const TReceivableRec &r : s.Receivables)
            ReceivablesOf[r.OwnerId].push_back(&r);
        for (const TBookEntryRec &e : s.BookEntries) {
            if (e.PurposeId == KAdvancePurpose && e.OwnerId >= 0)
                PaymentsOf[e.OwnerId].push_back(&e);
            if (e.ReceivableId > 0)
                PayingEntriesOf[e.ReceivableId].push_back(&e);
        }
        for (const TServicePaymentRec &split : s.EntrySplits)
            SplitsOf[split.DocumentId].push_back(&split);
        for (const TAllocationRec &a : s.Allocations) {
            AllocationsOf[a.OwnerId].push_back(&a);
            AllocationSums[a.CostId] += a.Amount;
        }
        for (const TMeasureRec &m : s.Measures)
            MeasuresOf[m.RoomId].push_back(&m);
        for (const TMeasurementRec &r : s.Readings)
            ReadingsOf[r.MeasureId].push_back(r);
        for (const TInmateRec &i : s.Inmates)
            InmatesOf[i.RoomId].push_back(i);
        for (const TConsumptionRec &c : s.Consumptions)
            ConsumptionOf[{c.ServiceId, c.OwnerId}] = &c;
    }

    int32_t GroupOf(int32_t serviceId) const
    {
        const TServiceRec *service = FindIn(Services, serviceId);
        return service ? service->ServiceGroupId : 0;
    }
    QString GroupName(int32_t groupId) const
    {
        const TServiceGroupRec *group = FindIn(Groups, groupId);
        return group ? group->Name : QString();
    }
    const std::vector<TMeasurementRec> &Readings(int32_t measureId) const
    {
        static const std::vector<TMeasurementRec> none;
        const auto it = ReadingsOf.find(measureId);
        return it == ReadingsOf.end() ? none : it->second;
    }
};

// The reading of the meter dated exactly that day; 0 when there is none.
double PrintReadingAt(const std::vector<TMeasurementRec> &readings, TDateTime date)
{
    for (const TMeasurementRec &r : readings)
        if (r.ReadingDate == date)
            return r.Reading;
    return 0;
}

// The room's last value of a parameter type dated before the day.
double LastRoomValue(const TPrintIndex &index, int32_t roomId, int32_t typeId, TDateTime before)
{
    double value = NullAmount;
    TDateTime newest = NullDate;
    const auto it = index.MeasuresOf.find(roomId);
    if (it == index.MeasuresOf.end())
        return value;
    for (const TMeasureRec *m : it->second)
        if (m->MeasureTypeId == typeId)
            for (const TMeasurementRec &r : index.Readings(m->MeasureId))
                if (r.ReadingDate < before && (newest == NullDate || r.ReadingDate > newest)) {
                    newest = r.ReadingDate;
                    value = r.Reading;
                }
    return value;
}

bool CoversDay(const TOwnerRec &owner, TDateTime day)
{
    return owner.FromDate < day && (owner.ToDate == NullDate || owner.ToDate > day);
}

TDateTime MonthDay15(int year, int month)
{
    return EncodeDate(year, month, 15);
}

QString MonthYear(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("MM'/'yyyy"));
}

void AddLines(TStatementPrint &print, const TPrintIndex &index)
{
    std::vector<const TServiceStatementRec *> lines;
    if (const auto it = index.LinesOf.find(print.StatementId); it != index.LinesOf.end())
        lines = it->second;
    const auto sequence = [&](const TServiceStatementRec *l) {
        const TServiceRec *s = FindIn(index.Services, l->ServiceId);
        return std::pair(s ? s->ServiceGroupId : 0, s ? s->Sequence : 0);
    };
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const auto *a, const auto *b) { return sequence(a) < sequence(b); });
    for (const TServiceStatementRec *l : lines) {
        const TServiceRec *service = FindIn(index.Services, l->ServiceId);
        TStatementPrintLine line;
        line.ServiceGroupId = service ? service->ServiceGroupId : 0;
        line.ServiceGroup = index.GroupName(line.ServiceGroupId);
        line.Service = service ? service->Name : QString();
        line.Advance = l->Advance;
        line.Cost = l->Cost;
        line.Difference = l->Advance - l->Cost;
        print.SumAdvance += line.Advance;
        print.SumCost += line.Cost;
        print.SumDifference += line.Difference;
        (line.ServiceGroupId == KPrintFundGroup ? print.FundBalance : print.ServicesBalance) += line.Difference;
        print.Lines.push_back(std::move(line));
    }
}

void AddReceivables(TStatementPrint &print, const TPrintIndex &index, const TStatementPrintSource &source)
{
    const auto it = index.ReceivablesOf.find(print.OwnerId);
    if (it == index.ReceivablesOf.end())
        return;
    std::vector<const TReceivableRec *> receivables;
    for (const TReceivableRec *r : it->second)
        if (r->FromPeriod < YearEnd)
            receivables.push_back(r);
    std::stable_sort(receivables.begin(), receivables.end(),
                     [](const auto *a, const auto *b) { return a->FromPeriod < b->FromPeriod; });
    for (const TReceivableRec *r : receivables) {
        TStatementPrintReceivable row;
        row.Description = r->Description;
        row.FromPeriod = r->FromPeriod;
        row.Payment = -ConvertAmountToOpenedYear(r->IssueDate, r->Payment);
        // What the receivable claims and what its payments brought, by fund and services.
        double fundMove = 0, servicesMove = 0;
        const auto move = [&](int32_t serviceId, double amount) {
            (index.GroupOf(serviceId) == KPrintFundGroup ? fundMove : servicesMove) += amount;
        };
        if (const auto splits = source.ReceivableSplits.find(r->ReceivableId); splits != source.ReceivableSplits.end())
            for (const TServicePaymentRec &split : splits->second)
                move(split.ServiceId, -split.Payment);
        if (const auto paying = index.PayingEntriesOf.find(r->ReceivableId); paying != index.PayingEntriesOf.end())
            for (const TBookEntryRec *e : paying->second) {
                row.Paid += ConvertAmountToOpenedYear(e->EntryDate, e->Payment);
                if (const auto splits = index.SplitsOf.find(e->BookEntryId); splits != index.SplitsOf.end())
                    for (const TServicePaymentRec *split : splits->second)
                        move(split->ServiceId, split->Payment);
            }
        row.Balance = row.Payment + row.Paid;
        print.SumPayment += row.Payment;
        print.SumPaid += row.Paid;
        print.ReceivablesBalance += row.Balance;
        print.FundBalance += fundMove;
        print.ServicesBalance += servicesMove;
        print.Receivables.push_back(std::move(row));
    }
}

void AddPayments(TStatementPrint &print, const TPrintIndex &index)
{
    std::vector<const TBookEntryRec *> entries;
    if (const auto it = index.PaymentsOf.find(print.OwnerId); it != index.PaymentsOf.end())
        for (const TBookEntryRec *e : it->second)
            if (e->FromPeriod >= YearStart && e->FromPeriod < YearEnd)
                entries.push_back(e);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto *a, const auto *b) { return a->EntryDate < b->EntryDate; });
    for (const TBookEntryRec *e : entries) {
        TStatementPrintPayment payment;
        payment.EntryDate = e->EntryDate;
        payment.Payment = ConvertAmountToOpenedYear(e->EntryDate, e->Payment);
        payment.Period = DateRangeText(false, e->ToPeriod, e->FromPeriod);
        print.SumAdvancePayment += payment.Payment;
        print.Payments.push_back(std::move(payment));
    }
    if (print.Payments.empty())
        print.Payments.emplace_back();
}

void AddRoomParams(TStatementPrint &print, const TPrintIndex &index)
{
    const auto it = index.MeasuresOf.find(print.RoomId);
    if (it == index.MeasuresOf.end())
        return;
    const TDateTime before = IncMonth(YearEnd, -1) + 15;
    for (const TMeasureRec *m : it->second) {
        const TMeasureTypeRec *type = FindIn(index.Types, m->MeasureTypeId);
        if (!type || type->Category != KParamCategory || type->IsMonthlyTotalized)
            continue;
        const double value = LastRoomValue(index, print.RoomId, type->MeasureTypeId, before);
        QString text;
        if (value != NullAmount)
            text = PrintDecimals(type->DecimalPlaces, value) + QLatin1Char(' ') + type->MeasuringUnit;
        print.RoomParams.push_back({type->Name, text.trimmed()});
    }
}

void AddMonthTable(TStatementPrint &print, const TOwnerRec &owner, const TPrintIndex &index)
{
    const int year = YearOf(YearStart);
    bool persons = false, monthly = false;
    if (const auto it = index.AllocationsOf.find(print.OwnerId); it != index.AllocationsOf.end())
        for (const TAllocationRec *a : it->second)
            if (const TCostRec *cost = FindIn(index.Costs, a->CostId)) {
                persons |= cost->AllocMeasureTypeId == KPrintPersonsKey;
                const TMeasureTypeRec *type = FindIn(index.Types, cost->AllocMeasureTypeId);
                monthly |= type && type->IsMonthlyTotalized;
            }
    print.InmatesShown = persons;
    print.ParamsShown = monthly;
    const auto inmates = index.InmatesOf.find(print.RoomId);
    const std::vector<TInmateRec> none;
    int sum = 0;
    for (int m = 1; m <= 12; ++m) {
        const TDateTime day = MonthDay15(year, m);
        if (!CoversDay(owner, day)) {
            print.InmateCounts[m - 1] = QStringLiteral("-");
            continue;
        }
        const int count =
            CountRoomInmatesAtDate(print.RoomId, inmates == index.InmatesOf.end() ? none : inmates->second, day);
        print.InmateCounts[m - 1] = QString::number(count);
        sum += count;
    }
    print.InmateCountSum = QString::number(sum) + QStringLiteral(" osmes");
    const auto measures = index.MeasuresOf.find(print.RoomId);
    if (measures == index.MeasuresOf.end())
        return;
    for (const TMeasureRec *m : measures->second) {
        const TMeasureTypeRec *type = FindIn(index.Types, m->MeasureTypeId);
        if (!type || type->Category != KParamCategory || !type->IsMonthlyTotalized)
            continue;
        TStatementPrintMonthRow row;
        row.MeasureType = type->Name;
        double total = 0;
        for (int month = 1; month <= 12; ++month) {
            const TDateTime day = MonthDay15(year, month);
            TDateTime date = NullDate;
            bool estimated = false;
            int32_t kind = -1;
            double value = NullAmount;
            if (CoversDay(owner, day))
                GetLastMeasurementBefore(m->MeasureId, index.Readings(m->MeasureId), date, estimated, kind, value, day);
            if (value == NullAmount) {
                row.Values[month - 1] = QStringLiteral("-");
                continue;
            }
            row.Values[month - 1] = PrintDecimals(type->DecimalPlaces, value);
            total += value;
        }
        row.Sum =
            PrintDecimals(type->DecimalPlaces, total) + QLatin1Char(' ') + type->MeasuringUnit + QStringLiteral("mes");
        print.MonthRows.push_back(std::move(row));
    }
}

void AddMeters(TStatementPrint &print, const TOwnerRec &owner, const TPrintIndex &index)
{
    const TDateTime a = std::max(owner.FromDate - 1, YearStart - 1);
    const TDateTime b = owner.ToDate == NullDate ? YearEnd : std::min(owner.ToDate, YearEnd);
    const auto measures = index.MeasuresOf.find(print.RoomId);
    if (measures == index.MeasuresOf.end())
        return;
    const TDateTime newYearsEve = YearStart - 1;
    std::map<int32_t, size_t> firstOfType;
    std::map<int32_t, double> sumOfType;
    for (const TMeasureRec *m : measures->second) {
        const TMeasureTypeRec *type = FindIn(index.Types, m->MeasureTypeId);
        if (!type || type->Category != KMeterCategory || m->FromDate > b || (m->ToDate != NullDate && m->ToDate <= a))
            continue;
        const std::vector<TMeasurementRec> &readings = index.Readings(m->MeasureId);
        TStatementPrintMeter row;
        row.ReadingDate = m->ToDate == NullDate ? b : std::min(m->ToDate, b);
        row.Reading = PrintReadingAt(readings, row.ReadingDate);
        row.LastReadingDate = std::max(m->FromDate - 1, a);
        row.LastReading = type->IsZeroOnNewYear && row.LastReadingDate == newYearsEve
                              ? 0
                              : PrintReadingAt(readings, row.LastReadingDate);
        row.Consumption = row.Reading - row.LastReading;
        row.ScaleCoeff = m->ScaleCoeff == NullAmount ? 1 : m->ScaleCoeff;
        row.PositionCoeff = m->PositionCoeff == NullAmount ? 1 : m->PositionCoeff;
        row.CoeffConsum = row.Consumption * row.ScaleCoeff * row.PositionCoeff;
        const int decimals = type->DecimalPlaces;
        row.MeasureType = type->Name;
        row.MeasuringUnit = type->MeasuringUnit;
        row.ProductionNr = m->ProductionNr;
        row.Period = QDateFromDate(IncMonth(row.LastReadingDate, 1)).toString(QStringLiteral("MM")) + QLatin1Char('-') +
                     MonthYear(row.ReadingDate);
        row.LastReadingText = PrintDecimals(decimals, row.LastReading);
        row.ReadingText = PrintDecimals(decimals, row.Reading);
        row.ConsumptionText = PrintDecimals(decimals, row.Consumption);
        const bool scaled = std::abs(row.ScaleCoeff - 1) > 1e-9, placed = std::abs(row.PositionCoeff - 1) > 1e-9;
        if (scaled)
            row.ScaleText = FormatAmountShowExtraDecimals(2, row.ScaleCoeff);
        if (placed)
            row.PositionText = FormatAmountShowExtraDecimals(2, row.PositionCoeff);
        if (scaled || placed)
            row.CoeffConsumText = PrintDecimals(decimals, row.CoeffConsum);
        if (!firstOfType.count(type->MeasureTypeId))
            firstOfType[type->MeasureTypeId] = print.Meters.size();
        else
            row.MeasureType.clear();
        sumOfType[type->MeasureTypeId] += row.CoeffConsum;
        print.Meters.push_back(std::move(row));
    }
    for (const auto &[typeId, at] : firstOfType) {
        const TMeasureTypeRec *type = FindIn(index.Types, typeId);
        print.Meters[at].SumConsumption =
            PrintDecimals(type->DecimalPlaces, sumOfType[typeId]) + QLatin1Char(' ') + type->MeasuringUnit;
    }
}

void AddCosts(TStatementPrint &print, int roomKind, const TPrintIndex &index, const TStatementPrintOptions &options)
{
    const auto allocations = index.AllocationsOf.find(print.OwnerId);
    if (allocations == index.AllocationsOf.end())
        return;
    struct TShare {
        const TCostRec *Cost;
        const TServiceRec *Service;
        const TAllocationRec *Allocation;
    };
    std::vector<TShare> shares;
    for (const TAllocationRec *a : allocations->second) {
        const TCostRec *cost = FindIn(index.Costs, a->CostId);
        const TServiceRec *service = cost ? FindIn(index.Services, cost->ServiceId) : nullptr;
        if (service)
            shares.push_back({cost, service, a});
    }
    std::stable_sort(shares.begin(), shares.end(), [](const TShare &x, const TShare &y) {
        return std::tuple(x.Service->ServiceGroupId, x.Service->Sequence, x.Cost->CostId) <
               std::tuple(y.Service->ServiceGroupId, y.Service->Sequence, y.Cost->CostId);
    });
    const QString currency = GetCurrencySymbol();
    size_t first = 0;
    for (size_t i = 0; i < shares.size(); ++i) {
        const TShare &share = shares[i];
        const TCostRec &cost = *share.Cost;
        TStatementPrintCost row;
        row.ServiceGroupId = share.Service->ServiceGroupId;
        row.ServiceGroup = index.GroupName(row.ServiceGroupId);
        row.ServiceId = share.Service->ServiceId;
        row.CostId = cost.CostId;
        row.ConsumptionUnit = cost.ConsumptionUnit;
        row.Service = share.Service->Name;
        const TMeasureTypeRec *key = FindIn(index.Types, cost.AllocMeasureTypeId);
        row.Key = QString::number(cost.Percentage) + QStringLiteral("% => ") + (key ? key->Name : QString());
        row.ConsumDecPlaces = cost.ConsumDecPlaces;
        row.FocConsumption = cost.Consumption;
        row.FocCost = cost.Cost;
        row.Consumption = share.Allocation->Consumption;
        row.Cost = share.Allocation->Cost;
        const double units = index.AllocationSums.count(cost.CostId) ? index.AllocationSums.at(cost.CostId) : 0;
        row.FocAllocAmount =
            FormatAmountShowExtraDecimals(cost.AllocDecPlaces, units) + QLatin1Char(' ') + cost.AllocationUnit;
        const QString amount = FormatAmountShowExtraDecimals(cost.AllocDecPlaces, share.Allocation->Amount);
        const QString count = RoomKindCountText(roomKind, false, share.Allocation->Amount);
        row.AllocAmount = amount + QLatin1Char(' ') +
                          (cost.AllocMeasureTypeId == KRoomKey && !count.isEmpty() ? count : cost.AllocationUnit);
        row.AllocAmount = row.AllocAmount.trimmed();
        if (share.Service->AllocMeasureTypeId2 <= 0 && cost.AllocationUnit == cost.ConsumptionUnit) {
            const double k = units != 0 ? cost.Consumption / units : 0;
            row.Coeff = QStringLiteral("k = ") + FormatAmountF(3, std::isfinite(k) ? k : 0);
        }
        print.Costs.push_back(std::move(row));
        const bool last = i + 1 == shares.size() || shares[i + 1].Service != share.Service;
        if (!last)
            continue;
        // The service's totals, unit price and coefficient on each of its rows.
        TStatementPrintCost total;
        QString coeff;
        for (size_t j = first; j <= i; ++j) {
            const TStatementPrintCost &r = print.Costs[j];
            total.SumFocConsumption += r.FocConsumption;
            total.SumFocCost += r.FocCost;
            total.SumConsumption += r.Consumption;
            total.SumCost += r.Cost;
            coeff = r.Coeff;
        }
        QString price;
        if (std::abs(total.SumFocConsumption) > 1e-9)
            price = FormatAmountN(options.PriceDecimals, total.SumFocCost / total.SumFocConsumption) +
                    QLatin1Char(' ') + currency + QLatin1Char('/') + cost.ConsumptionUnit;
        for (size_t j = first; j <= i; ++j) {
            TStatementPrintCost &r = print.Costs[j];
            r.SumFocConsumption = total.SumFocConsumption;
            r.SumFocCost = total.SumFocCost;
            r.SumConsumption = total.SumConsumption;
            r.SumCost = total.SumCost;
            r.Price = price;
            r.Coeff = coeff;
        }
        first = i + 1;
    }
}

void AddCharts(TStatementPrint &print, const TPrintIndex &index)
{
    std::vector<const TStatementPrintCost *> metered; // the first row of each service with a unit
    for (const TStatementPrintCost &row : print.Costs)
        if (!row.ConsumptionUnit.isEmpty() &&
            std::none_of(metered.begin(), metered.end(), [&](const auto *m) { return m->ServiceId == row.ServiceId; }))
            metered.push_back(&row);
    for (const TStatementPrintCost *row : metered) {
        TStatementPrintChart chart;
        chart.Service = row->Service;
        chart.Unit = row->ConsumptionUnit;
        if (const auto it = index.ConsumptionOf.find({row->ServiceId, print.OwnerId});
            it != index.ConsumptionOf.end()) {
            const TConsumptionRec &c = *it->second;
            chart.Values = {std::round(PrintOrZero(c.Consumption3)), std::round(PrintOrZero(c.Consumption2)),
                            std::round(PrintOrZero(c.Consumption1)), std::round(PrintOrZero(c.Consumption0))};
        }
        print.Charts.push_back(std::move(chart));
    }
}

TStatementPrintFund BuildFund(const TStatementPrintSource &source, const TPrintIndex &index)
{
    TStatementPrintFund fund;
    bool allInitial = true;
    double sumInitial = 0, sumFinal = 0;
    for (const TServiceRec &service : source.Services) {
        if (service.ServiceGroupId != KPrintFundGroup)
            continue;
        TStatementPrintFundRow row;
        row.Name = service.Name;
        row.InitialBalance = service.InitialBalance;
        for (const TBookEntryRec &e : source.BookEntries) {
            if (!IsDateInOpenedYear(e.EntryDate))
                continue;
            if (const auto splits = index.SplitsOf.find(e.BookEntryId); splits != index.SplitsOf.end())
                for (const TServicePaymentRec *split : splits->second)
                    if (split->ServiceId == service.ServiceId)
                        (e.IsIncome ? row.Income : row.Expense) += split->Payment;
        }
        if (PrintOrZero(row.InitialBalance) == 0 && row.Income == 0 && row.Expense == 0)
            continue;
        if (row.InitialBalance != NullAmount) {
            row.FinalBalance = row.InitialBalance + row.Income - row.Expense;
            sumInitial += row.InitialBalance;
            sumFinal += row.FinalBalance;
        } else {
            allInitial = false;
        }
        fund.SumIncome += row.Income;
        fund.SumExpense += row.Expense;
        fund.Rows.push_back(std::move(row));
    }
    if (allInitial) {
        fund.SumInitialBalance = sumInitial;
        fund.SumFinalBalance = sumFinal;
    }
    return fund;
}

QString BalanceWord(double balance, const QString &overpaid, const QString &underpaid)
{
    return balance >= 0 ? overpaid : underpaid;
}

} // namespace

QString StatementTitlePeriod(const QString &fromToPeriod, int year)
{
    if (fromToPeriod.isEmpty())
        return QStringLiteral("rok ") + QString::number(year);
    return QStringLiteral("obdobie ") + fromToPeriod + QStringLiteral(" / ") + QString::number(year);
}

QString StatementCommentText(const QString &comment, const QString &varSymbol, double fundBalance,
                             double servicesBalance)
{
    QString text = comment;
    text.replace(QStringLiteral("<VS>"), varSymbol, Qt::CaseInsensitive);
    text.replace(QStringLiteral("<FOND>"), FormatAmountN(2, fundBalance), Qt::CaseInsensitive);
    text.replace(QStringLiteral("<SLUZBY>"), FormatAmountN(2, servicesBalance), Qt::CaseInsensitive);
    const struct {
        const char *Placeholder, *Over, *Under;
    } words[] = {{"VYUCT>", "PREPLATOK", "NEDOPLATOK"},
                 {"Vyuct>", "Preplatok", "Nedoplatok"},
                 {"vyuct>", "preplatok", "nedoplatok"}};
    for (const auto &[prefix, balance] : {std::pair{"<F-", fundBalance}, std::pair{"<S-", servicesBalance}})
        for (const auto &w : words)
            text.replace(QLatin1String(prefix) + QLatin1String(w.Placeholder),
                         BalanceWord(balance, QString::fromLatin1(w.Over), QString::fromLatin1(w.Under)),
                         Qt::CaseSensitive);
    return text;
}

TStatementPrintSource LoadStatementPrintSource(int32_t statementId, bool singleEntry,
                                               const std::vector<TMeasureTypeRec> &measureTypes)
{
    TStatementPrintSource source;
    GetStatementsToPrint(statementId, &source.Statements);
    GetEntries(&source.Entries);
    GetRooms(&source.Rooms);
    GetOwners(&source.Owners);
    GetPersons(&source.Persons);
    GetServices(&source.Services);
    GetServiceGroups(&source.ServiceGroups);
    GetServiceStatements(&source.Lines);
    if (singleEntry) {
        GetReceivables(&source.Receivables);
        GetBookEntriesInIdOrder(&source.BookEntries);
    } else {
        GetDReceivables(&source.Receivables);
        GetDBookEntriesInIdOrder(&source.BookEntries);
    }
    GetServicePayments(&source.EntrySplits);
    std::vector<int32_t> printed;
    for (const TStatementRec &s : source.Statements)
        printed.push_back(s.OwnerId);
    std::sort(printed.begin(), printed.end());
    for (const TReceivableRec &r : source.Receivables)
        if (std::binary_search(printed.begin(), printed.end(), r.OwnerId) && r.FromPeriod < YearEnd)
            GetReceivablePayments(r.ReceivableId, &source.ReceivableSplits[r.ReceivableId]);
    source.MeasureTypes = measureTypes;
    GetMeasures(&source.Measures);
    GetMeasurements(&source.Readings);
    GetCosts(&source.Costs);
    GetAllocations(&source.Allocations);
    GetInmates(&source.Inmates);
    GetConsumptions(&source.Consumptions);
    return source;
}

TStatementPrintSet BuildStatementPrints(const TStatementPrintSource &source, const TStatementPrintOptions &options)
{
    const TPrintIndex index(source);
    TStatementPrintSet set;
    set.Fund = BuildFund(source, index);
    const int year = YearOf(YearStart);
    for (const TStatementRec &statement : source.Statements) {
        const TOwnerRec *owner = FindIn(index.Owners, statement.OwnerId);
        if (!owner)
            continue;
        const TRoomRec *room = FindIn(index.Rooms, owner->RoomId);
        const TEntryRec *entry = room ? FindIn(index.Entries, room->EntryId) : nullptr;
        const TPersonRec *person = FindIn(index.Persons, owner->PersonId);
        const TPersonRec noPerson;
        const TPersonRec &p = person ? *person : noPerson;
        TStatementPrint print;
        print.StatementId = statement.StatementId;
        print.OwnerId = owner->OwnerId;
        print.RoomId = owner->RoomId;
        print.LastName = p.LastName;
        print.FullName = PersonFullName(p.LastName, p.FirstName, p.Title);
        print.Proxy = p.Proxy;
        print.EntryName = entry ? entry->Name : QString();
        print.StreetNr = StreetLineOrFallback(p.City, p.Street, p.StreetNr, print.EntryName);
        print.ZipCity = ZipCityOrFallback(p.ZIP, p.City, options.FocZip, options.FocCity);
        print.RoomType = room ? RoomKindShortName(room->RoomType) : QString();
        print.Number = room ? room->Number : QString();
        print.VarSymbol = owner->VarSymbol;
        print.Period = StatementTitlePeriod(statement.FromToPeriod, year);
        if (options.HasLogo && !statement.FromToPeriod.isEmpty())
            print.Shift = QString(10, QLatin1Char(' '));
        print.Difference = statement.Difference;

        AddRoomParams(print, index);
        AddLines(print, index);
        AddReceivables(print, index, source);
        print.FinalBalance = RoundAmount(2, print.Difference + print.ReceivablesBalance);
        print.SecondCurrencyBalance = SecondCurrencyAmountForDate(YearStart, print.FinalBalance);
        print.OverUnder = BalanceWord(print.Difference + print.ReceivablesBalance, QStringLiteral("PREPLATOK"),
                                      QStringLiteral("NEDOPLATOK"));
        print.Comment =
            StatementCommentText(options.Comment, print.VarSymbol, print.FundBalance, print.ServicesBalance);
        AddPayments(print, index);
        AddMonthTable(print, *owner, index);
        if (options.MeasurementsVisible)
            AddMeters(print, *owner, index);
        AddCosts(print, room ? room->RoomType : 0, index, options);
        if (options.ConsumptionsVisible)
            AddCharts(print, index);
        set.Statements.push_back(std::move(print));
    }
    return set;
}
