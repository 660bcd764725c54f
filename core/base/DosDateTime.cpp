/*
 * Packs a date and time into the 32-bit DOS form and unpacks it, each direction having its own
 * value for "no date".
 */
#include "core/base/DosDateTime.h"

namespace {
constexpr int KFirstYear = 1980;
// The year has 7 bits: 1980 + 127 = 2107.
constexpr int KLastYear = 2107;
} // namespace

uint32_t PackDosDateTime(TDateTime value)
{
    const QDateTime at = QDateTimeFromDate(value);
    if (!at.isValid())
        return 0;
    const QDate d = at.date();
    const QTime t = at.time();
    if (d.year() < KFirstYear || d.year() > KLastYear)
        return 0;
    return static_cast<uint32_t>(d.year() - KFirstYear) << 25 | static_cast<uint32_t>(d.month()) << 21 |
           static_cast<uint32_t>(d.day()) << 16 | static_cast<uint32_t>(t.hour()) << 11 |
           static_cast<uint32_t>(t.minute()) << 5 | static_cast<uint32_t>(t.second() / 2);
}

TDateTime UnpackDosDateTime(uint32_t packed)
{
    const QDate d(KFirstYear + static_cast<int>(packed >> 25), (packed >> 21) & 0xF, (packed >> 16) & 0x1F);
    const QTime t((packed >> 11) & 0x1F, (packed >> 5) & 0x3F, (packed & 0x1F) * 2);
    // The masks let through month 15, day 0 or second 60, so validity is tested here.
    if (!d.isValid() || !t.isValid())
        return NullDate;
    // The time is a fraction of the day: noon, 43200000 ms, adds 0.5.
    return DateFromQDate(d) + t.msecsSinceStartOfDay() / 86400000.0;
}
