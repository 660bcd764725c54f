/*
 * Finds meters by the first eight characters of their production number, and gives the file
 * readers what they share: the shape of a control reading, the window of dates and the list of
 * unmatched serials. The matcher is filled once and then only asked.
 */
#include "statements/readings/ImportedReadings.h"

#include "core/base/Calendar.h"

#include <algorithm>

namespace {

constexpr int KImportedSerialLength = 8;

} // namespace

TSerialMatcher::TSerialMatcher(const std::vector<TMeasureRec> &meters)
{
    for (const TMeasureRec &meter : meters) {
        std::vector<int32_t> &ids = FMeters[meter.ProductionNr.left(KImportedSerialLength)];
        // Two ids are enough to show that a serial is ambiguous, so further ones are not kept.
        if (ids.size() < 2)
            ids.push_back(meter.MeasureId);
    }
}

std::vector<int32_t> TSerialMatcher::Find(const QString &serial) const
{
    const auto found = FMeters.find(serial);
    return found == FMeters.end() ? std::vector<int32_t>{} : found->second;
}

void TImportedReadings::AddUnmatched(const QString &serial)
{
    // The binary search needs the list sorted, and inserting at the found place keeps it so.
    const auto at = std::lower_bound(Unmatched.begin(), Unmatched.end(), serial);
    if (at == Unmatched.end() || *at != serial)
        Unmatched.insert(at, serial);
}

TMeasurementRec ControlReading(int32_t measureId, TDateTime date, double value)
{
    TMeasurementRec reading;
    reading.MeasurementId = NullId;
    reading.MeasureId = measureId;
    reading.MassReadingId = NullId;
    reading.ReadingDate = date;
    reading.Reading = value;
    reading.ReadingType = rtControl;
    reading.IsEstimated = false;
    return reading;
}

bool IsImportedReadingDate(TDateTime date, int year)
{
    return date == EndOfMonth(date) && date >= EncodeDate(year - 1, 12, 31) && date <= EncodeDate(year, 12, 31);
}
