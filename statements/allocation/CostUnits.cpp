/*
 * Works out how many allocation units each ownership has for one service and key. The periods are
 * nested: the service is cut to the year, the room to the service and the ownership to the room,
 * and TUnitWalk then counts units over what is left, by months or by meter readings. Missing data
 * adds a finding and counts as nothing, so the walk goes on to the next month or meter. The caller
 * gets the units, their total and the findings together, and must itself handle a total of zero.
 */
#include "statements/allocation/CostUnits.h"

#include "core/base/RoomKinds.h"
#include "core/rules/HouseLookups.h"
#include "core/rules/MonthWalk.h"
#include "statements/allocation/CostRows.h"

#include <algorithm>
#include <unordered_map>

namespace {

TMessageRec Finding(int32_t ranking, const QString &section, const QString &subject, const QString &text)
{
    TMessageRec line;
    line.Category = AllocationProtocol;
    line.Ranking = ranking;
    line.Section = section;
    line.Subject = subject;
    line.MsgText = text;
    return line;
}

QString CostMonthText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("MM '/' yyyy"));
}

// One cost row's walk over the consumption points of its service.
class TUnitWalk {
public:
    // Findings are appended straight to out, so out must outlive the walk. Whether the heating
    // weights apply depends only on the service and key, so it is settled once here.
    TUnitWalk(const TServiceRec &service, const TMeasureTypeRec &key, const TAllocationValues &values,
              const TUnitRules &rules, TCostUnits &out)
        : FKey(key), FValues(values), FOut(out), FYearStart(rules.YearStart),
          FWeighted(key.Category == mcRoomParameter && IsWeightedHeatingKey(rules.Heating, service.Name, key.Name))
    {
    }

    double OwnershipUnits(const TRoomRec &room, const TPeriod &period, double l)
    {
        switch (FKey.Category) {
        case mcFixedCriterion:
            return FixedUnits(room, period, l);
        case mcRoomParameter:
            return ParameterUnits(room, period, l);
        case mcMeter:
            // The coefficient l is not passed on: a meter's units come from its own readings and
            // coefficients.
            return MeterUnits(room, period);
        default:
            return 0;
        }
    }

private:
    QString RoomSubject(const TRoomRec &room) const
    {
        return RoomKindShortNameWithNumber(room.RoomType, room.Number) + QStringLiteral(" - ") + FKey.Name;
    }

    double FixedUnits(const TRoomRec &room, const TPeriod &period, double l) const
    {
        double m = 0;
        ForEachMonth(period, [&](TDateTime h) {
            if (FKey.MeasureTypeId == KPerRoomKey)
                m += l / 12;
            else if (FKey.MeasureTypeId == KPersonsKey)
                m += l * FValues.InmateCount(room.RoomId, h);
        });
        return m;
    }

    double ParameterUnits(const TRoomRec &room, const TPeriod &period, double l)
    {
        double m = 0;
        ForEachMonth(period, [&](TDateTime h) {
            double v = FValues.RoomParamValue(room.RoomId, FKey.MeasureTypeId, h);
            // Each month without a value gets its own finding. It must then become 0, or the
            // NullAmount marker would enter the sum as a number.
            if (v == NullAmount) {
                FOut.Findings.push_back(
                    Finding(3, QStringLiteral("Priestory"), RoomSubject(room),
                            QStringLiteral("Chýbajúca hodnota parametra pre obdobie ") + CostMonthText(h)));
                v = 0;
            }
            // The month's weight is a percentage: a weight of 10 and a value of 50 add 5 units.
            // Without weights, a value of 60 over a full year gives 720 when totalized by months
            // and 60 otherwise, each with l = 1.
            if (FWeighted)
                m += HeatingMonthWeight(MonthOf(h)) * v / 100 * l;
            else if (FKey.IsMonthlyTotalized)
                m += v * l;
            else
                m += v / 12 * l;
        });
        return m;
    }

    double MeterUnits(const TRoomRec &room, const TPeriod &period)
    {
        double m = 0;
        for (const TMeasureRec *meterOfRoom : FValues.MetersOf(room.RoomId, FKey.MeasureTypeId)) {
            const TMeasureRec &meter = *meterOfRoom;
            const TPeriod used = PeriodInside(meter.FromDate, meter.ToDate, period);
            // The meter was not in use during this ownership, so its readings are not asked for
            // and none is reported missing.
            if (!(used.From < used.To))
                continue;
            // The opening state is the reading of the day before the period, the closing state
            // that of its last day. Ownerships ending on 30 June and starting on 1 July thus share
            // the reading of 30 June, and no consumption is lost or counted twice between them.
            double r0 = FValues.ReadingAt(meter.MeasureId, used.From - 1);
            const double r1 = FValues.ReadingAt(meter.MeasureId, used.To);
            // Such a meter starts the year at 0, whatever it showed before. Setting this ahead of
            // the check below means that a missing reading from the end of the previous year is
            // not reported.
            if (FKey.IsZeroOnNewYear && used.From == FYearStart)
                r0 = 0;
            // One finding per meter and period: when both readings are missing, the opening one is
            // named.
            const TDateTime missing = r0 == NullAmount ? used.From - 1 : r1 == NullAmount ? used.To : NullDate;
            if (missing != NullDate) {
                FOut.Findings.push_back(
                    Finding(3, QStringLiteral("Merače / Odpočty"), RoomSubject(room),
                            QStringLiteral("Chýbajúci stav merača ku koncu ") + CostMonthText(missing)));
                // Without both states there is no difference to count; the room's other meters
                // still are.
                continue;
            }
            m += (r1 - r0) * MultiplyCoefficients(meter.ScaleCoeff, meter.PositionCoeff);
        }
        return m;
    }

    const TMeasureTypeRec &FKey;
    const TAllocationValues &FValues;
    TCostUnits &FOut;
    TDateTime FYearStart;
    bool FWeighted;
};

// The service's rooms in the order of the rooms list (rows of rooms
// missing from it last, in their own order).
std::vector<TServiceRoomRec> ConsumptionPoints(int32_t serviceId, const TAllocationInputs &inputs)
{
    std::unordered_map<int32_t, size_t> position;
    for (size_t i = 0; i < inputs.Rooms.size(); ++i)
        position.emplace(inputs.Rooms[i].RoomId, i);
    std::vector<TServiceRoomRec> points;
    for (const TServiceRoomRec &row : inputs.ServiceRooms)
        if (row.ServiceId == serviceId)
            points.push_back(row);
    const auto at = [&](int32_t roomId) {
        const auto found = position.find(roomId);
        // The size of the list is greater than every real position, which puts unknown rooms at
        // the end.
        return found == position.end() ? inputs.Rooms.size() : found->second;
    };
    std::stable_sort(points.begin(), points.end(),
                     [&](const TServiceRoomRec &a, const TServiceRoomRec &b) { return at(a.RoomId) < at(b.RoomId); });
    return points;
}

} // namespace

TCostUnits ComputeCostUnits(const TServiceRec &service, const TMeasureTypeRec &key, const TAllocationInputs &inputs,
                            const TAllocationValues &values, const TUnitRules &rules)
{
    TCostUnits out;
    // The walk writes its findings into out, while the units and the total are added in the loop
    // below.
    TUnitWalk walk(service, key, values, rules, out);
    const TPeriod servicePeriod = PeriodInside(service.FromDate, service.ToDate, {rules.YearStart, rules.YearEnd});
    const std::vector<TServiceRoomRec> points = ConsumptionPoints(service.ServiceId, inputs);
    out.HasConsumptionPoints = !points.empty();
    for (const TServiceRoomRec &point : points) {
        const TRoomRec room = values.Room(point.RoomId);
        const TPeriod roomPeriod = PeriodInside(room.FromDate, room.ToDate, servicePeriod);
        // The coefficient is a percentage: 50 lets the room count by half.
        const double l = point.Coefficient / 100.0;
        for (const TOwnerRec *ownerOfRoom : values.OwnersOf(point.RoomId)) {
            const TOwnerRec &owner = *ownerOfRoom;
            const double m = walk.OwnershipUnits(room, PeriodInside(owner.FromDate, owner.ToDate, roomPeriod), l);
            // Ownerships with 0 units are listed too, so they get an allocation with zero shares
            // whenever the total is not zero.
            out.Ownerships.push_back({owner.OwnerId, m});
            out.Total += m;
        }
    }
    return out;
}

TMessageRec ZeroTotalFinding(const TServiceRec &service, const TMeasureTypeRec &key, bool hasConsumptionPoints)
{
    if (!hasConsumptionPoints)
        return Finding(3, QStringLiteral("Odberné miesta"), service.Name,
                       QStringLiteral("Táto služba nemá žiadne odberné miesta."));
    // The section tells the user where to look for the missing data, by what the key counts. A key
    // of no known kind leaves it empty.
    QString section;
    if (key.MeasureTypeId == KPerRoomKey)
        section = QStringLiteral("Vlastníci");
    else if (key.MeasureTypeId == KPersonsKey)
        section = QStringLiteral("Užívatelia");
    else if (key.Category == mcRoomParameter)
        section = QStringLiteral("Priestory");
    else if (key.Category == mcMeter)
        section = QStringLiteral("Merače / Odpočty");
    return Finding(3, section, key.Name,
                   QStringLiteral("Hodnota tohto parametra je na všetkých odberných miestach 0."));
}
