/*
 * Builds the editable consumption lines of a service from its stored rows and then changes them in
 * memory, by a factor or by adding another service's values. All of it works on the same list of
 * records and reaches the four year columns through ConsumptionOfYear. NullAmount means that
 * nothing was entered and is kept apart from 0 throughout. CheckRecalc validates the user's input
 * and yields the factor that RecalcConsumptions expects.
 */
#include "statements/consumption/ConsumptionLines.h"

#include "core/base/Rounding.h"
#include "core/base/SlovakNumbers.h"
#include "core/base/StringTable.h"

#include <cmath>
#include <unordered_map>

namespace {

constexpr double KTolerance = 1e-9;

} // namespace

double &ConsumptionOfYear(TConsumptionRec &line, int n)
{
    // An n outside 0 to 2 ends at Consumption3, so callers must keep n below KConsumptionYears
    // themselves.
    switch (n) {
    case 0:
        return line.Consumption0;
    case 1:
        return line.Consumption1;
    case 2:
        return line.Consumption2;
    default:
        return line.Consumption3;
    }
}

double ConsumptionOfYear(const TConsumptionRec &line, int n)
{
    // Casting const away is harmless here: the reference is only read and the value is returned as
    // a copy.
    return ConsumptionOfYear(const_cast<TConsumptionRec &>(line), n);
}

TConsumptionList BuildConsumptionLines(int32_t serviceId, const std::vector<TEntryRec> &entries,
                                       const std::vector<TRoomRec> &rooms, const std::vector<TOwnerRec> &owners,
                                       const TConsumptionList &stored)
{
    // The map points into stored, which must not change while the lines are built. If an owner has
    // several rows for the service, the last one wins.
    std::unordered_map<int32_t, const TConsumptionRec *> byOwner;
    for (const TConsumptionRec &row : stored)
        if (row.ServiceId == serviceId)
            byOwner[row.OwnerId] = &row;
    std::unordered_map<int32_t, std::vector<const TOwnerRec *>> ownersByRoom;
    for (const TOwnerRec &owner : owners)
        ownersByRoom[owner.RoomId].push_back(&owner);
    TConsumptionList lines;
    // The rooms are walked again for every entry, so the entry order outranks the room order. A
    // room whose EntryId is not in entries gets no line.
    for (const TEntryRec &entry : entries)
        for (const TRoomRec &room : rooms) {
            if (room.EntryId != entry.EntryId)
                continue;
            const auto roomOwners = ownersByRoom.find(room.RoomId);
            if (roomOwners == ownersByRoom.end())
                continue;
            for (const TOwnerRec *owner : roomOwners->second) {
                const auto row = byOwner.find(owner->OwnerId);
                TConsumptionRec line;
                // The whole stored row is copied, so its other fields survive. Without a row the
                // record keeps its defaults, and the two ids are set below.
                if (row != byOwner.end())
                    line = *row->second;
                line.ServiceId = serviceId;
                line.OwnerId = owner->OwnerId;
                lines.push_back(line);
            }
        }
    return lines;
}

bool RecalcConsumptions(TConsumptionList &lines, double factor, const TYearFlags &years)
{
    if (std::fabs(factor - 1) < KTolerance)
        return false;
    bool changed = false;
    for (TConsumptionRec &line : lines)
        for (int n = 0; n < KConsumptionYears; ++n) {
            double &value = ConsumptionOfYear(line, n);
            // An empty value must be skipped, since multiplying the marker would turn it into an
            // ordinary number.
            if (!years[n] || value == NullAmount)
                continue;
            const double product = value * factor;
            // A value of 0 stays 0 under any factor and so does not count as a change. The product
            // is stored unrounded.
            changed = changed || std::fabs(product - value) > KTolerance;
            value = product;
        }
    return changed;
}

bool JoinConsumptions(TConsumptionList &lines, const TConsumptionList &other)
{
    std::unordered_map<int32_t, const TConsumptionRec *> byOwner;
    // The ServiceId is not looked at, so other must hold the rows of one service only; a later row
    // of the same owner would replace an earlier one.
    for (const TConsumptionRec &row : other)
        byOwner[row.OwnerId] = &row;
    bool added = false;
    for (TConsumptionRec &line : lines) {
        const auto row = byOwner.find(line.OwnerId);
        if (row == byOwner.end())
            continue;
        for (int n = 0; n < KConsumptionYears; ++n) {
            const double addend = ConsumptionOfYear(*row->second, n);
            // Skipping zeros also keeps an empty target empty instead of turning it into 0.
            if (addend == NullAmount || std::fabs(addend) <= KTolerance)
                continue;
            double &value = ConsumptionOfYear(line, n);
            // Adding 5 to an empty value gives 5, adding it to 3 gives 8.
            value = NullAmountToZero(value) + addend;
            added = true;
        }
    }
    return added;
}

bool HasMeasuringUnit(const TServiceRec &service)
{
    return !service.MeasuringUnit.isEmpty();
}

TServiceList JoinableServices(const TServiceList &services, const TServiceRec &current)
{
    TServiceList joinable;
    // The unit must be present as well as equal, or two services without any unit would match each
    // other.
    for (const TServiceRec &service : services)
        if (service.ServiceId != current.ServiceId && HasMeasuringUnit(service) &&
            service.MeasuringUnit == current.MeasuringUnit)
            joinable.push_back(service);
    return joinable;
}

QString CoeffKindName(int kind)
{
    switch (kind) {
    case ckMultiply:
        return QStringLiteral("vynásobiť koeficientom");
    case ckDivide:
        return QStringLiteral("vydeliť koeficientom");
    case ckGJToKWh:
        return QStringLiteral("GJ => kWh");
    case ckGJToMWh:
        return QStringLiteral("GJ => MWh");
    default:
        return QString();
    }
}

QString FixedCoefficientText(int kind)
{
    if (kind == ckGJToKWh)
        return QStringLiteral("277,7777");
    if (kind == ckGJToMWh)
        return QStringLiteral("0,277777");
    return QString();
}

TRecalcChoice CheckRecalc(int kind, const QString &coefficientText, const TYearFlags &years)
{
    TRecalcChoice choice;
    double coefficient = 0;
    if (ParseDecimal(coefficientText, coefficient) != TDecimalParse::Ok || coefficient <= 0) {
        choice.Refusal = TRefusal{TFieldRef(KCoefficientField), SEnterPositiveNumber};
        return choice;
    }
    // Tested before the division below; the reciprocal of 1 is 1 too, so one test serves both
    // directions.
    if (std::fabs(coefficient - 1) < KTolerance) {
        choice.Refusal = TRefusal{TFieldRef(KCoefficientField), QStringLiteral("Zadajte číslo <> 1.")};
        return choice;
    }
    if (years == TYearFlags{}) {
        choice.Refusal =
            TRefusal{TFieldRef(KYearsField), QStringLiteral("Vyberte rok, v ktorom sa majú spotreby prepočítať.   ")};
        return choice;
    }
    // Dividing by 4 becomes a factor of 0.25, so 100 turns into 25. The unit conversions multiply
    // by the coefficient passed in, as ckMultiply does.
    choice.Factor = kind == ckDivide ? 1 / coefficient : coefficient;
    return choice;
}

std::optional<double> ParseConsumption(const QString &text, int decimals)
{
    double value = 0;
    switch (ParseDecimal(text, value)) {
    case TDecimalParse::Empty:
        return NullAmount;
    case TDecimalParse::Ok:
        return RoundAmount(decimals, value);
    default:
        return std::nullopt;
    }
}
