/*
 * Reads the lines of a metering device's export into control readings of the meters a serial
 * matcher knows. ReadDeviceFile gets the bytes, ReadDeviceBytes splits them into lines and hands
 * them to TDeviceReader, which goes from block to block and, in each, from monthly group to
 * monthly group. Numbers are parsed and scaled in integers, so no rounding enters before the final
 * whole value. Results gather in the caller's TImportedReadings while the reader runs; a failure
 * empties it again and leaves a reason.
 */
#include "statements/readings/DeviceFile.h"

#include "core/base/Calendar.h"
#include "core/base/CsvReader.h"

#include <QStringView>
#include <cmath>
#include <limits>

namespace {

const QString KBlockLine = QStringLiteral("[200wx]");
const QString KSerialKey = QStringLiteral("Aktuelle Daten/SerialNumber");
const QString KErrorKey = QStringLiteral("Aktuelle Daten/Error0");
const QString KRatingKey = QStringLiteral("Aktuelle Daten/Rating");
constexpr int KSerialLength = 8;
constexpr int KLastGroup = 100;
// The lines of a group after its header: the counter, Error0, the month.
constexpr size_t KCounterOffset = 1;
constexpr size_t KErrorOffset = 5;
constexpr size_t KMonthOffset = 19;
// Eighteen digits stay below 10^18 and so fit int64_t; the bound in ScaledDeviceValue, a product
// below 10^36, rests on this limit too.
constexpr int KMaxDigits = 18;

// The field (from 0) of a line; empty when the line has fewer fields.
QStringView FieldOf(const QString &line, int index)
{
    // Each step passes one separator: for "a;b;c" and index 1, start becomes 2 and end 3, which
    // gives "b". The result is a view into line, so it must not outlive that string.
    qsizetype start = 0;
    for (int i = 0; i < index; ++i) {
        start = line.indexOf(u';', start);
        if (start < 0)
            return {};
        ++start;
    }
    qsizetype end = line.indexOf(u';', start);
    if (end < 0)
        end = line.size();
    return QStringView(line).mid(start, end - start);
}

// The key of a line: its sixth field; none (null) with fewer than six.
QStringView KeyOf(const QString &line)
{
    return FieldOf(line, 5);
}

QString ValueOf(const QString &line)
{
    return FieldOf(line, 3).toString();
}

QString GroupKey(int group)
{
    return QStringLiteral("Monatswerte/%1").arg(group);
}

// The last day of a month written M.YYYY or MM.YYYY; NullDate for another
// form.
TDateTime MonthEnd(QString text)
{
    // "3.2011" becomes "03.2011", so the dot is at index 2 in both forms and one loop reads
    // either.
    if (text.size() == 6)
        text.prepend(u'0');
    if (text.size() != 7 || text[2] != u'.')
        return NullDate;
    int month = 0, year = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == 2)
            continue;
        if (text[i] < u'0' || text[i] > u'9')
            return NullDate;
        int &part = i < 2 ? month : year;
        part = part * 10 + (text[i].unicode() - u'0');
    }
    if (month < 1 || month > 12 || year < 1900)
        return NullDate;
    return EndOfMonth(EncodeDate(year, month, 1));
}

// Error0 of a group: a whole number not below 0, and 0.
bool IsNoError(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c != u'0')
            return false;
    return true;
}

class TDeviceReader {
public:
    TDeviceReader(std::vector<TCsvLine> &&lines, const TSerialMatcher &meters, int year, TImportedReadings &file)
        : FMeters(meters), FYear(year), FFile(file)
    {
        FLines.reserve(lines.size());
        for (TCsvLine &line : lines)
            FLines.push_back(std::move(line.Text));
    }

    bool Read(QString &reason)
    {
        bool anyBlock = false;
        size_t at = 0;
        while (true) {
            while (at < FLines.size() && FLines[at] != KBlockLine)
                ++at;
            if (at >= FLines.size())
                break;
            anyBlock = true;
            bool stop = false;
            // at + 1 is passed by value, so writing the new position into at through next does not
            // disturb it. next never falls below from, so the search moves forward with each
            // block.
            if (!ReadBlock(at + 1, at, stop)) {
                reason = FReason;
                return false;
            }
            // An ambiguous serial ends the loop but is no failure: readings taken before it stay,
            // and the caller has to look at Ambiguous.
            if (stop)
                break;
        }
        if (!anyBlock) {
            reason = QStringLiteral("Súbor neobsahuje žiadny blok %1.").arg(KBlockLine);
            return false;
        }
        return true;
    }

private:
    const TSerialMatcher &FMeters;
    int FYear;
    TImportedReadings &FFile;
    std::vector<QString> FLines;
    QString FReason;
    // The reading taken last (carried from block to block).
    int32_t FLastMeterId = NullId;
    TDateTime FLastDate = NullDate;

    bool Fail(size_t line, const QString &why)
    {
        FReason = CsvLineReason(static_cast<int>(line + 1), why);
        return false;
    }
    bool Missing(size_t line, const QString &key)
    {
        return Fail(line, QStringLiteral("Očakáva sa riadok s kľúčom \"%1\".").arg(key));
    }

    // The next line keyed key from line from on, within the block.
    bool FindKey(size_t from, const QString &key, size_t &found)
    {
        // The search stops at the next block line, so a key absent here is not picked up from a
        // later block. On failure the reason names the line where the search began.
        for (size_t i = from; i < FLines.size() && FLines[i] != KBlockLine; ++i)
            if (KeyOf(FLines[i]) == key) {
                found = i;
                return true;
            }
        return Missing(std::min(from, FLines.size()), key);
    }
    // The line keyed key right at the line.
    bool KeyAt(size_t line, const QString &key)
    {
        // The length is tested before the line is read. ReadGroups relies on this when it later
        // indexes the same lines unchecked.
        return line < FLines.size() && KeyOf(FLines[line]) == key ? true : Missing(line, key);
    }

    // The block whose first line after "[200wx]" is from; next: where the
    // search for the next block goes on.
    bool ReadBlock(size_t from, size_t &next, bool &stop)
    {
        next = from;
        size_t line = 0;
        if (!FindKey(from, KSerialKey, line))
            return false;
        const QString serial = ValueOf(FLines[line]);
        if (serial.size() != KSerialLength)
            return Fail(line, QStringLiteral("Výrobné číslo \"%1\" nemá %2 znakov.").arg(serial).arg(KSerialLength));
        // Set before the matcher is asked: for a serial without a meter Read looks for the next
        // block from here, and the rest of this block is not checked.
        next = line + 1;
        const std::vector<int32_t> ids = FMeters.Find(serial);
        if (ids.empty()) {
            FFile.AddUnmatched(serial);
            return true;
        }
        if (ids.size() > 1) {
            FFile.Ambiguous = TAmbiguousSerial{serial, ids[0], ids[1]};
            stop = true;
            return true;
        }
        if (!FindKey(line + 1, KErrorKey, line))
            return false;
        if (ValueOf(FLines[line]).isEmpty())
            return Fail(line, QStringLiteral("Chýba hodnota %1.").arg(KErrorKey));
        if (!FindKey(line + 1, KRatingKey, line))
            return false;
        TDeviceNumber rating;
        if (ParseDeviceNumber(ValueOf(FLines[line]), rating) != TDeviceNumberParse::Ok || rating.Digits == 0)
            return Fail(line, QStringLiteral("Hodnota %1 musí byť nenulové číslo.").arg(KRatingKey));
        if (!FindKey(line + 1, GroupKey(0), line))
            return false;
        return ReadGroups(line, ids[0], serial, rating, next);
    }

    // Starts at the header of group 0 and moves header from group to group. A block may end after
    // any group, so fewer than 101 are accepted, but a group that has begun must hold its three
    // keyed lines.
    bool ReadGroups(size_t header, int32_t meterId, const QString &serial, const TDeviceNumber &rating, size_t &next)
    {
        for (int group = 0; group <= KLastGroup; ++group) {
            const QString key = GroupKey(group);
            if (!KeyAt(header + KCounterOffset, key + QStringLiteral("/TotalizerHKV99")) ||
                !KeyAt(header + KErrorOffset, key + QStringLiteral("/Error0")) ||
                !KeyAt(header + KMonthOffset, key + QStringLiteral("/Month")))
                return false;
            TDeviceNumber counter;
            const TDeviceNumberParse parsed = ParseDeviceNumber(ValueOf(FLines[header + KCounterOffset]), counter);
            // Too many digits refuse the whole file, even if the group's error or month would have
            // dropped it; a counter that is no number only costs this group its reading.
            if (parsed == TDeviceNumberParse::TooLong)
                return Fail(header + KCounterOffset, QStringLiteral("Hodnota počítadla má priveľa číslic."));
            const TDateTime date = MonthEnd(ValueOf(FLines[header + KMonthOffset]));
            if (parsed == TDeviceNumberParse::Ok && IsNoError(ValueOf(FLines[header + KErrorOffset])) &&
                date != NullDate && IsImportedReadingDate(date, FYear)) {
                const int64_t value = ScaledDeviceValue(rating, counter);
                // Tested only for groups that give a reading, so a large value outside the year
                // refuses nothing. The bounds are the largest six-digit numbers, as
                // KImportedReadingIntegerDigits has it.
                if (value > 999999 || value < -999999)
                    return Fail(
                        header + KCounterOffset,
                        QStringLiteral("Stav merača má viac ako %1 číslic.").arg(KImportedReadingIntegerDigits));
                Take(meterId, serial, date, static_cast<double>(value), static_cast<int>(header + KCounterOffset + 1));
            }
            // Lines between the month and the next header are skipped. The header must carry the
            // very next number: after group 4 a header of group 6 is passed over and the block's
            // groups end there.
            size_t at = header + KMonthOffset + 1;
            const QString nextKey = GroupKey(group + 1);
            while (at < FLines.size() && FLines[at] != KBlockLine && KeyOf(FLines[at]) != nextKey)
                ++at;
            next = at;
            if (at >= FLines.size() || FLines[at] == KBlockLine)
                return true;
            header = at;
        }
        return true;
    }

    // Example: after 500 at 31.01.2011, a 0 of the same meter and date is stored at 31.12.2010.
    // FLastDate then holds the moved date, and it is this one the next reading is compared with.
    void Take(int32_t meterId, const QString &serial, TDateTime date, double value, int lineNumber)
    {
        // The window was tested on the month itself: the move keeps the reading.
        if (meterId == FLastMeterId && date == FLastDate && std::abs(value) < 1e-9)
            date = StartOfMonth(date) - 1;
        FFile.Readings.push_back({ControlReading(meterId, date, value), serial, lineNumber});
        FLastMeterId = meterId;
        FLastDate = date;
    }
};

} // namespace

TDeviceNumberParse ParseDeviceNumber(const QString &text, TDeviceNumber &number)
{
    number = TDeviceNumber{};
    qsizetype at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    int digits = 0;
    bool separator = false;
    bool any = false;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if ((c == u'.' || c == u',') && !separator) {
            separator = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return TDeviceNumberParse::NotANumber;
        // Set for a dropped zero too, so "0" is a number while "", "-" and "," are not.
        any = true;
        // Only zeros before the separator are dropped. In "0,05" the zero after the comma counts,
        // giving Digits 5 and Decimals 2; without it the value would be 0,5.
        if (number.Digits == 0 && c == u'0' && !separator)
            continue; // a leading zero
        if (++digits > KMaxDigits)
            return TDeviceNumberParse::TooLong;
        number.Digits = number.Digits * 10 + (c.unicode() - u'0');
        if (separator)
            ++number.Decimals;
    }
    if (!any)
        return TDeviceNumberParse::NotANumber;
    if (negative)
        number.Digits = -number.Digits;
    return TDeviceNumberParse::Ok;
}

int64_t ScaledDeviceValue(const TDeviceNumber &rating, const TDeviceNumber &counter)
{
    constexpr int KScaleDecimals = 10;
    // Rating 2500000000 and counter 1234,5 give 2500000000 × 12345 = 30862500000000 with 11
    // decimals; divided by 10^11 that is 308,625, cut to 308.
    const __int128 product = static_cast<__int128>(rating.Digits) * counter.Digits;
    const int decimals = KScaleDecimals + rating.Decimals + counter.Decimals;
    // |product| < 10^36: a divisor above 10^38 leaves nothing whole.
    if (decimals > 38)
        return 0;
    __int128 divisor = 1;
    for (int i = 0; i < decimals; ++i)
        divisor *= 10;
    const __int128 whole = product / divisor; // cut towards zero
    constexpr int64_t KMax = std::numeric_limits<int64_t>::max();
    if (whole > KMax)
        return KMax;
    if (whole < -KMax)
        return -KMax;
    return static_cast<int64_t>(whole);
}

bool ReadDeviceBytes(const QByteArray &bytes, const TSerialMatcher &meters, int year, TImportedReadings &file,
                     QString &reason, TTextEncodingChoice *choice)
{
    file = TImportedReadings{};
    // In one encoding, as every imported text file.
    std::vector<TCsvLine> lines;
    if (!TextLinesOf(bytes, lines, reason, choice))
        return false;
    TDeviceReader reader(std::move(lines), meters, year, file);
    if (reader.Read(reason))
        return true;
    // The reader may have stored readings and unmatched serials before it failed; they are dropped
    // so that no part of a refused file is used.
    file = TImportedReadings{};
    return false;
}

bool ReadDeviceFile(const QString &path, const TSerialMatcher &meters, int year, TImportedReadings &file,
                    QString &reason, TTextEncodingChoice *choice)
{
    file = TImportedReadings{};
    QByteArray bytes;
    return ImportFileBytes(path, bytes, reason) && ReadDeviceBytes(bytes, meters, year, file, reason, choice);
}
