#pragma once
// What the reading imports read from a file, before anything is written:
// the control readings of the meters of one meter type, the serials of the
// file that match no meter, and a serial that matches two. A serial names
// a meter by the first eight characters of its production number, compared
// exactly (no trimming, case counts).

#include "core/base/UnendedLine.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <unordered_map>
#include <vector>

// The meters of the chosen type found by their serials.
class TSerialMatcher {
public:
    // The meters of the type, in use or not.
    explicit TSerialMatcher(const std::vector<TMeasureRec> &meters);

    // The ids of the meters the serial names: none, one, or (when it is
    // ambiguous) the first two.
    std::vector<int32_t> Find(const QString &serial) const;

private:
    std::unordered_map<QString, std::vector<int32_t>> FMeters;
};

// A reading of the file: a control reading (ReadingType 4, not estimated,
// of no mass reading, MeasurementId -1) with the serial and the line it was
// read from.
struct TImportedReading {
    TMeasurementRec Reading;
    QString Serial;
    int LineNumber = 0;
};

// A serial that names two meters; reading stopped there.
struct TAmbiguousSerial {
    QString Serial;
    int32_t FirstMeterId = NullId;
    int32_t SecondMeterId = NullId;
};

struct TImportedReadings {
    std::vector<TImportedReading> Readings; // in file order
    QStringList Unmatched;                  // distinct, sorted
    std::optional<TAmbiguousSerial> Ambiguous;
    // The last line when the file, read to its end, ends inside it (the
    // readings file; the import asks before it goes on).
    TUnendedLine Unended;

    void AddUnmatched(const QString &serial);
};

// A control reading of the meter at the date.
TMeasurementRec ControlReading(int32_t measureId, TDateTime date, double value);

// Whether an import takes a reading dated date into the database of the
// year: the last day of a month, from 31 December of the year before to
// 31 December of the year.
bool IsImportedReadingDate(TDateTime date, int year);

// The most digits before the decimal comma of a reading the imports take
// (the meters' screens take no more either), and the most decimals (what
// the database keeps).
inline constexpr int KImportedReadingIntegerDigits = 6;
inline constexpr int KImportedReadingDecimals = 4;
