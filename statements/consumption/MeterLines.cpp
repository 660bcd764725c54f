/*
 * Works out which meter lines a mass reading needs by cutting the reading period to the time when
 * both the ownership and the meter were in force. A reading stands for the end of its day, so a
 * span starts with the reading of the day before its first day. BuildMeterLines looks up the
 * stored readings at both ends of each span through TReadingIndex, which needs them sorted. When
 * the lines are rebuilt, CarryOverReadings brings over the typed values.
 */
#include "statements/consumption/MeterLines.h"

#include "core/base/Calendar.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

const TMeasurementRec *TReadingIndex::At(int32_t measureId, TDateTime date) const
{
    const auto before = [](const TMeasurementRec &m, const std::pair<int32_t, TDateTime> &key) {
        return m.MeasureId < key.first || (m.MeasureId == key.first && m.ReadingDate < key.second);
    };
    // The search stops at the first reading of the meter not earlier than date, or runs on to
    // another meter or the end, hence the three checks. Comparing whole days accepts a reading
    // with a later time on the same day; date itself should be the start of the day.
    const auto found = std::lower_bound(FReadings.begin(), FReadings.end(), std::make_pair(measureId, date), before);
    if (found == FReadings.end() || found->MeasureId != measureId || DateOnly(found->ReadingDate) != DateOnly(date))
        return nullptr;
    return &*found;
}

TDateTime PreviousYearEnd(TDateTime date)
{
    // For 15 March 2020 this is 1 January 2020 less one day, 31 December 2019.
    return StartOfYear(date) - 1;
}

TDateTime MassReadingPeriodStart(TDateTime date, TDateTime previousReadingDate)
{
    const TDateTime yearEnd0 = PreviousYearEnd(date);
    // For a reading in May 2020, a previous one of 31 March 2020 starts the period; one of 30
    // November 2019 is too old and 31 December 2019 is used.
    return previousReadingDate != NullDate && previousReadingDate >= yearEnd0 ? previousReadingDate : yearEnd0;
}

namespace {

template <class TRec>
std::unordered_map<int32_t, std::vector<const TRec *>> ByRoom(const std::vector<TRec> &records,
                                                              const std::function<bool(const TRec &)> &take)
{
    // Holds pointers into records, which must outlive the map. The order of the list is kept
    // within each room.
    std::unordered_map<int32_t, std::vector<const TRec *>> byRoom;
    for (const TRec &rec : records)
        if (take(rec))
            byRoom[rec.RoomId].push_back(&rec);
    return byRoom;
}

bool Open(TDateTime toDate)
{
    return toDate == NullDate;
}

} // namespace

TMeterLines BuildMeterLines(const TMeterLineInputs &in)
{
    TMeterLines out;
    const TDateTime yearEnd0 = PreviousYearEnd(in.Date);
    out.PrevDate = MassReadingPeriodStart(in.Date, in.PreviousReadingDate);
    out.CurDate = EndOfMonth(in.Date);
    const TDateTime prevDate = out.PrevDate;
    const TDateTime curDate = out.CurDate;
    const TReadingIndex readings(*in.Readings);
    const int32_t typeId = in.Type.MeasureTypeId;
    const auto owners = ByRoom<TOwnerRec>(*in.Owners, [&](const TOwnerRec &o) {
        // An ownership that ended on prevDate is already covered by the reading of that day, so
        // ToDate must be later.
        return o.FromDate < curDate && (Open(o.ToDate) || o.ToDate > prevDate);
    });
    const auto meters =
        ByRoom<TMeasureRec>(*in.Meters, [&](const TMeasureRec &m) { return m.MeasureTypeId == typeId; });
    for (const TRoomRec &room : *in.Rooms) {
        const auto roomOwners = owners.find(room.RoomId);
        const auto roomMeters = meters.find(room.RoomId);
        if (roomOwners == owners.end() || roomMeters == meters.end())
            continue;
        for (const TOwnerRec *owner : roomOwners->second) {
            // An owner from 15 April starts with the reading of 14 April, unless the period itself
            // starts later.
            const TDateTime ownerFrom = std::max(owner->FromDate - 1, prevDate);
            const TDateTime ownerTo = Open(owner->ToDate) ? curDate : std::min(owner->ToDate, curDate);
            for (const TMeasureRec *meter : roomMeters->second) {
                // The comparisons are strict, so a meter that shares no more than a boundary day
                // with the span gives no line.
                if (!(meter->FromDate < ownerTo && (Open(meter->ToDate) || meter->ToDate > ownerFrom)))
                    continue;
                TMeasurementRec line;
                line.MeasurementId = -1;
                line.MeasureId = meter->MeasureId;
                line.MassReadingId = in.MassReadingId;
                line.OwnerId = owner->OwnerId;
                // The line ends at the earliest of the meter's end, the ownership's end and the
                // end of the month.
                line.ReadingDate = Open(meter->ToDate) ? ownerTo : std::min(meter->ToDate, ownerTo);
                if (const TMeasurementRec *stored = readings.At(meter->MeasureId, line.ReadingDate)) {
                    line.Reading = stored->Reading;
                    line.IsEstimated = stored->IsEstimated;
                    line.ReadingType = stored->ReadingType;
                } else {
                    line.Reading = NullAmount;
                    line.IsEstimated = false;
                    line.ReadingType = rtMassReading;
                }
                line.PrevReadingDate = std::max(meter->FromDate - 1, ownerFrom);
                if (const TMeasurementRec *prev = readings.At(meter->MeasureId, line.PrevReadingDate)) {
                    line.PrevReading = prev->Reading;
                    line.PrevReadingType = prev->ReadingType;
                } else {
                    line.PrevReading = NullAmount;
                    line.PrevReadingType = -1;
                }
                // Replaces even a stored reading, and comes before the check below so that such a
                // line does not count as lacking its previous reading.
                if (in.Type.IsZeroOnNewYear && line.PrevReadingDate == yearEnd0)
                    line.PrevReading = 0;
                if (meter->ProductionNr.trimmed().isEmpty() || line.PrevReading == NullAmount)
                    out.HasMissingInput = true;
                out.Lines.push_back(line);
            }
        }
    }
    return out;
}

void CarryOverReadings(const std::vector<TMeasurementRec> &oldLines, std::vector<TMeasurementRec> &newLines)
{
    for (TMeasurementRec &line : newLines) {
        // Takes the first old line with the same owner and meter. An empty old reading is carried
        // over as well.
        const auto old = std::find_if(oldLines.begin(), oldLines.end(), [&](const TMeasurementRec &o) {
            return o.OwnerId == line.OwnerId && o.MeasureId == line.MeasureId;
        });
        // A stored reading of another kind stays as stored.
        if (old != oldLines.end() && line.ReadingType == rtMassReading)
            line.Reading = old->Reading;
    }
}

bool SameMeterLine(const TMeasurementRec &a, const TMeasurementRec &b)
{
    // Dates and amounts are floating point numbers, so they are compared with a small tolerance.
    const auto same = [](double x, double y) { return std::fabs(x - y) < 1e-9; };
    return a.MeasurementId == b.MeasurementId && a.MeasureId == b.MeasureId && a.MassReadingId == b.MassReadingId &&
           same(a.ReadingDate, b.ReadingDate) && same(a.Reading, b.Reading) && a.ReadingType == b.ReadingType &&
           a.IsEstimated == b.IsEstimated && same(a.PrevReadingDate, b.PrevReadingDate) &&
           same(a.PrevReading, b.PrevReading) && a.PrevReadingType == b.PrevReadingType && a.OwnerId == b.OwnerId;
}
