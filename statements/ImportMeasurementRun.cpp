/*
 * Turns readings already matched to meters into inserts and updates, and words the messages of the
 * run. Faults of the file as a whole are looked for before the first write; the period of use and
 * the stored value are checked reading by reading, so a message returned midway leaves earlier
 * writes in the transaction for the caller to roll back. ReadingKey joins meter and date into one
 * key, used both to find repeats in the file and to find stored readings. The counts filled while
 * writing then decide which closing message is given and what it says.
 */
#include "statements/ImportMeasurementRun.h"

#include "core/base/AmountFormat.h"
#include "core/base/Formatting.h"
#include "core/base/Periods.h"
#include "core/base/Plurals.h"
#include "core/base/RoomKinds.h"
#include "db/Transaction.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

const QString KCrLf = QStringLiteral("\r\n");
const QString KCrLfLf = QStringLiteral("\r\n\n");

QString ImportMonthText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("MM / yyyy"));
}

// The meters and rooms by id.
class TMeterLookup {
public:
    explicit TMeterLookup(const TReadingsImportLists &lists) : FLists(lists)
    {
        for (size_t i = 0; i < lists.Meters.size(); ++i)
            FMeters[lists.Meters[i].MeasureId] = i;
        for (size_t i = 0; i < lists.Rooms.size(); ++i)
            FRooms[lists.Rooms[i].RoomId] = i;
    }
    // Throws std::out_of_range for an id that is not in the lists, so the file must have been
    // matched against the same lists that are passed here.
    const TMeasureRec &Meter(int32_t id) const { return FLists.Meters[FMeters.at(id)]; }
    // Floor code, " - ", the kind and the number: "P - Byt 1".
    QString RoomText(const TMeasureRec &meter) const
    {
        const auto found = FRooms.find(meter.RoomId);
        // A room that is not found gives an empty text instead of an error, since the text only
        // serves the messages.
        if (found == FRooms.end())
            return QString();
        const TRoomRec &room = FLists.Rooms[found->second];
        return FloorCode(room.Floor) + QStringLiteral(" - ") + RoomKindAbbrevWithNumber(room.RoomType, room.Number);
    }

private:
    // Only a reference is kept and the maps hold positions in its vectors, so the lists must
    // outlive the lookup and must not be changed meanwhile.
    const TReadingsImportLists &FLists;
    std::unordered_map<int32_t, size_t> FMeters, FRooms;
};

// A reading of a meter at a date, as a key.
int64_t ReadingKey(int32_t measureId, TDateTime date)
{
    // The meter takes the upper 32 bits and the day number the lower ones: meter 5 and day 45322
    // give 5 * 4294967296 + 45322 = 21474881802. Rounding keeps a tiny error in the floating-point
    // date from making a different key.
    return (static_cast<int64_t>(measureId) << 32) ^ static_cast<int64_t>(std::llround(date));
}

QString AmbiguousSerialMessage(const TAmbiguousSerial &ambiguous, const TMeterLookup &meters)
{
    QString text = QStringLiteral("Hľadané výrobné číslo je vo viacerých meračoch:    ") + KCrLfLf +
                   QStringLiteral("          Výrob.číslo:      ") + ambiguous.Serial + KCrLfLf;
    for (const int32_t id : {ambiguous.FirstMeterId, ambiguous.SecondMeterId}) {
        const TMeasureRec &meter = meters.Meter(id);
        text += QStringLiteral("          Priestor:           ") + meters.RoomText(meter) + QStringLiteral("    ") +
                KCrLf + QStringLiteral("          Merač:              ") + meter.ProductionNr + KCrLfLf;
    }
    return text + QStringLiteral("Opravte výrobné čísla a import opakujte.");
}

QString TwiceInFileMessage(const TImportedReading &first, const TImportedReading &second)
{
    return QStringLiteral("Stav merača je v súbore dvakrát za to isté obdobie:    ") + KCrLfLf +
           QStringLiteral("          Výrob.číslo:      ") + second.Serial + KCrLf +
           QStringLiteral("          Stav za:            ") + ImportMonthText(second.Reading.ReadingDate) + KCrLf +
           QStringLiteral("          Riadky:             %1, %2").arg(first.LineNumber).arg(second.LineNumber) +
           KCrLfLf + QStringLiteral("Opravte súbor a import opakujte.");
}

QString OutOfPeriodMessage(const TMeasurementRec &reading, const TMeasureRec &meter, const TMeterLookup &meters)
{
    return QStringLiteral("Našiel sa stav merača mimo doby jeho platnosti:    ") + KCrLfLf +
           QStringLiteral("          Priestor:            ") + meters.RoomText(meter) + QStringLiteral("    ") + KCrLf +
           QStringLiteral("          Merač:              ") + meter.ProductionNr + KCrLf +
           QStringLiteral("          Evidovaný:       ") + ImportMonthText(meter.FromDate) + QStringLiteral(" - ") +
           (meter.ToDate == NullDate ? QStringLiteral(" ...") : ImportMonthText(meter.ToDate)) + KCrLfLf +
           QStringLiteral("          Stav za:            ") + ImportMonthText(reading.ReadingDate) + KCrLfLf +
           QStringLiteral("Opravte obdobie, v ktorom je merač evidovaný.");
}

QString ReplaceQuestion(const TMeasurementRec &reading, const TMeasurementRec &stored, const TMeasureRec &meter,
                        const TMeterLookup &meters)
{
    return QStringLiteral("Pre toto obdobie je už zaevidovaný iný stav merača.    ") + KCrLfLf +
           QStringLiteral("         Priestor:                    ") + meters.RoomText(meter) + QStringLiteral("    ") +
           KCrLf + QStringLiteral("         Merač:                       ") + meter.ProductionNr + KCrLf +
           QStringLiteral("         Ku koncu:                  ") +
           QDateFromDate(reading.ReadingDate).toString(QStringLiteral("MM/yyyy")) + KCrLf +
           QStringLiteral("         Importovaný stav:    ") + FormatAmountF(3, reading.Reading) + KCrLfLf +
           QStringLiteral("         Zaevidovaný stav:    ") + FormatAmountF(3, stored.Reading) + KCrLfLf +
           QStringLiteral("Chcete nahradiť tento stav importovaným?");
}

// The period of use of a meter: from the day before its first day to its
// last (open without one).
bool InPeriodOfUse(const TMeasureRec &meter, TDateTime date)
{
    // A meter in use from 1 January to 30 June accepts readings from 31 December, the state it
    // starts with, to 30 June; 1 July is refused.
    return date >= meter.FromDate - 1 && (meter.ToDate == NullDate || date <= meter.ToDate);
}

// The first pair of readings of one meter and date in the file.
std::optional<QString> CheckTwiceInFile(const TImportedReadings &file)
{
    std::unordered_map<int64_t, size_t> seen;
    seen.reserve(file.Readings.size());
    for (size_t i = 0; i < file.Readings.size(); ++i) {
        const TMeasurementRec &reading = file.Readings[i].Reading;
        // When the key is already there, emplace leaves the old entry alone, so at->second is
        // still the position of the first reading and i that of the repeat. The values are not
        // compared: even two equal readings of one meter and date end the import.
        const auto [at, inserted] = seen.emplace(ReadingKey(reading.MeasureId, reading.ReadingDate), i);
        if (!inserted)
            return TwiceInFileMessage(file.Readings[at->second], file.Readings[i]);
    }
    return std::nullopt;
}

} // namespace

TReadingsImportLists LoadReadingsImportLists(int32_t measureTypeId)
{
    TReadingsImportLists lists;
    GetRoomsInEntryNameOrder(&lists.Rooms);
    GetMeasures(&lists.Meters);
    std::erase_if(lists.Meters, [&](const TMeasureRec &meter) { return meter.MeasureTypeId != measureTypeId; });
    GetMeasurementsOfType(measureTypeId, &lists.Stored);
    return lists;
}

std::optional<QString> WriteImportedReadings(TTransaction &tx, const TImportedReadings &file,
                                             const TReadingsImportLists &lists, const TAskReplace &askReplace,
                                             TReadingsImportCounts &counts)
{
    counts = TReadingsImportCounts{};
    const TMeterLookup meters(lists);
    // This check and the next come before any write, so these two messages are returned with the
    // transaction untouched by this function.
    if (file.Ambiguous)
        return AmbiguousSerialMessage(*file.Ambiguous, meters);
    if (std::optional<QString> twice = CheckTwiceInFile(file))
        return twice;
    // The map points into lists.Stored and is not updated as readings are written. That is enough,
    // because CheckTwiceInFile has ruled out a second reading with the same key.
    std::unordered_map<int64_t, const TMeasurementRec *> stored;
    stored.reserve(lists.Stored.size());
    for (const TMeasurementRec &reading : lists.Stored)
        stored.emplace(ReadingKey(reading.MeasureId, reading.ReadingDate), &reading);
    int32_t previousMeter = NullId;
    for (const TImportedReading &imported : file.Readings) {
        // A copy, because the file is const and a replacement needs the id of the stored record
        // filled in.
        TMeasurementRec reading = imported.Reading;
        const TMeasureRec &meter = meters.Meter(reading.MeasureId);
        if (!InPeriodOfUse(meter, reading.ReadingDate))
            return OutOfPeriodMessage(reading, meter, meters);
        const auto found = stored.find(ReadingKey(reading.MeasureId, reading.ReadingDate));
        if (found != stored.end()) {
            const TMeasurementRec &old = *found->second;
            // Values are doubles, so equality is tested with a tolerance. A match is passed over
            // without a question and without being counted, which is how importing the same file
            // again ends with zero counts.
            if (std::abs(old.Reading - reading.Reading) < 1e-9)
                continue;
            switch (askReplace(ReplaceQuestion(reading, old, meter, meters))) {
            case TReplaceAnswer::Skip:
                continue;
            case TReplaceAnswer::Cancel:
                return QStringLiteral("Import bol zrušený.");
            case TReplaceAnswer::Replace:
                break;
            }
            // With the id of the stored record the update overwrites that record; the other fields
            // come from the import.
            reading.MeasurementId = old.MeasurementId;
            UpdateMeasurement(&tx, reading);
        } else {
            InsertMeasurement(&tx, reading);
        }
        // Readings == 0 marks the first written reading, which sets both From and To. Readings may
        // therefore be raised only after both tests; raised earlier, the first date would be
        // compared with the initial NullDate.
        if (counts.Readings == 0 || reading.ReadingDate < counts.From)
            counts.From = reading.ReadingDate;
        if (counts.Readings == 0 || reading.ReadingDate > counts.To)
            counts.To = reading.ReadingDate;
        ++counts.Readings;
        // Only a change of meter is counted: written readings of meters 7, 7, 9 give 2, but 7, 9,
        // 7 give 3. Passed over readings never get here and do not change previousMeter.
        if (reading.MeasureId != previousMeter)
            ++counts.Meters;
        previousMeter = reading.MeasureId;
    }
    return std::nullopt;
}

QString UnmatchedSerialsNote(const QStringList &unmatched)
{
    if (unmatched.isEmpty())
        return QString();
    const int count = static_cast<int>(unmatched.size());
    // The count in the note covers all the serials, but only three are listed: A, B, C, D are
    // announced as 4 and shown as "A, B, C,...".
    QString serials = unmatched.mid(0, 3).join(QStringLiteral(", "));
    if (count > 3)
        serials += QStringLiteral(",...");
    return KCrLfLf + QStringLiteral("    (V súbore sa ") +
           PluralText(count, QStringLiteral("našiel "), QStringLiteral("našli "), QStringLiteral("našlo "), false) +
           PluralText(count, QStringLiteral("neznámy merač"), QStringLiteral("neznáme merače"),
                      QStringLiteral("neznámych meračov"), true) +
           QStringLiteral(":    ") + KCrLf + QStringLiteral("     ") + serials + QStringLiteral(")");
}

QString NothingImportedMessage(const TImportedReadings &file, const TReadingsImportCounts &counts)
{
    // Meters is above zero as soon as one reading is written, because the first one is compared
    // with NullId.
    if (counts.Meters > 0)
        return QString();
    const QString text = file.Readings.empty()
                             ? QStringLiteral("V zadanom súbore nie je žiadny merač z tohto domu.   ")
                             : QStringLiteral("Všetky stavy z tohto súboru už boli naimportované.   ");
    return text + UnmatchedSerialsNote(file.Unmatched);
}

QString ReadingsImportQuestion(const TImportedReadings &file, const TReadingsImportCounts &counts)
{
    // Month and year are both compared, so December of one year and December of the next are shown
    // as a range and not as a single month.
    const QString period = MonthOf(counts.From) == MonthOf(counts.To) && YearOf(counts.From) == YearOf(counts.To)
                               ? ImportMonthText(counts.To)
                               : DateRangeText(false, counts.To, counts.From);
    return QStringLiteral("Súhlasíte s tým, aby Import zaevidoval:    ") + KCrLfLf +
           QStringLiteral("    Stavy pre:     ") +
           PluralText(counts.Meters, QStringLiteral("merač"), QStringLiteral("merače"), QStringLiteral("meračov"),
                      true) +
           KCrLf + QStringLiteral("    Za obdobie:   ") + period + KCrLf + QStringLiteral("    Spolu:            ") +
           PluralText(counts.Readings, QStringLiteral("stav"), QStringLiteral("stavy"), QStringLiteral("stavov"),
                      true) +
           UnmatchedSerialsNote(file.Unmatched);
}
