/*
 * Turns semicolon-separated lines of serial, date and value into control readings of known meters.
 * Both entry points empty the result, let the CSV reader produce the lines and pass them to
 * ReadLines, which calls ReadLine on one after another. ReadLine adds a reading, adds an unmatched
 * serial, marks an ambiguity or passes the line over. The first line refused empties the result
 * again, so readings survive only when no line was refused.
 */
#include "statements/readings/ReadingsCsvFile.h"

#include "core/base/CsvReader.h"
#include "core/base/SlovakNumbers.h"

namespace {

const QString KSerialColumn = QStringLiteral("výrobné číslo");
const QString KDateColumn = QStringLiteral("dátum");
const QString KReadingColumn = QStringLiteral("stav");

// The columns of a line, as the refusals of its fields name them.
TCsvColumnNamer ReadingsCsvColumns()
{
    return CsvColumnsNamed({KSerialColumn, KDateColumn, KReadingColumn});
}

// The reading with every blank (a no-break space too) removed.
bool ParseReading(QString text, double &value, QString &reason)
{
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x00A0));
    const TDecimalRule rule{KImportedReadingDecimals, KImportedReadingIntegerDigits, true};
    switch (const TDecimalParse parsed = ParseDecimalByRule(text, value, rule)) {
    case TDecimalParse::Ok:
        return true;
    case TDecimalParse::TooLarge:
    case TDecimalParse::TooManyDecimals:
        reason = DecimalRuleReason(parsed, rule);
        return false;
    case TDecimalParse::Empty:
    case TDecimalParse::NotANumber:
        break;
    }
    // An empty text, or one of blanks alone, ends here as well as one that is no number.
    reason = QStringLiteral("Zadajte číslo s desatinnou čiarkou.");
    return false;
}

// One line; false with the reason when it does not convert. *stop is set
// for a serial naming two meters.
bool ReadLine(const TCsvLine &line, const TSerialMatcher &meters, int year, TImportedReadings &file, bool &stop,
              QString &reason)
{
    TCsvFields fields(line.Text);
    QString serial, dateText, readingText;
    const auto refuseLine = [&] {
        reason = CsvLineReason(line.Number, fields.Error());
        return false;
    };
    if (!fields.Next(serial))
        return refuseLine();
    if (serial.isEmpty()) {
        reason = CsvFieldReason(line.Number, KSerialColumn, QStringLiteral("Zadajte výrobné číslo merača."));
        return false;
    }
    // Asked before the date and the value are read, so a line of an unknown meter is not refused
    // for what stands in those fields.
    const std::vector<int32_t> ids = meters.Find(serial);
    if (ids.empty()) {
        file.AddUnmatched(serial);
        return true;
    }
    if (ids.size() > 1) {
        file.Ambiguous = TAmbiguousSerial{serial, ids[0], ids[1]};
        stop = true;
        return true;
    }
    if (!fields.Next(dateText) || !fields.Next(readingText))
        return refuseLine();
    TDateTime date = NullDate;
    QString why;
    if (!ParseCsvDate(dateText, date, why)) {
        reason = CsvFieldReason(line.Number, KDateColumn, why);
        return false;
    }
    double value = 0;
    if (!ParseReading(readingText, value, why)) {
        reason = CsvFieldReason(line.Number, KReadingColumn, why);
        return false;
    }
    // Tested after both fields have been converted: a malformed value refuses the file even when
    // the date lies outside the window, while a well-formed line outside it is only left out.
    if (IsImportedReadingDate(date, year))
        file.Readings.push_back({ControlReading(ids[0], date, value), serial, line.Number});
    return true;
}

bool ReadLines(const std::vector<TCsvLine> &lines, const TSerialMatcher &meters, int year, TImportedReadings &file,
               QString &reason)
{
    for (const TCsvLine &line : lines) {
        bool stop = false;
        if (!ReadLine(line, meters, year, file, stop, reason)) {
            file = TImportedReadings{};
            return false;
        }
        // The lines after an ambiguous serial are not read, so Unended keeps its default; it is
        // set only once every line has been gone through.
        if (stop)
            return true;
    }
    file.Unended = UnendedLineOf(lines);
    return true;
}

} // namespace

bool ReadReadingsCsv(const QByteArray &bytes, const TSerialMatcher &meters, int year, TImportedReadings &file,
                     QString &reason, TTextEncodingChoice *choice)
{
    file = TImportedReadings{};
    std::vector<TCsvLine> lines;
    return CsvLinesOf(bytes, lines, reason, choice, ReadingsCsvColumns()) &&
           ReadLines(lines, meters, year, file, reason);
}

bool ReadReadingsCsvFile(const QString &path, const TSerialMatcher &meters, int year, TImportedReadings &file,
                         QString &reason, TTextEncodingChoice *choice)
{
    // Emptied here because ReadLines is not reached when the file cannot be read or split.
    file = TImportedReadings{};
    std::vector<TCsvLine> lines;
    return CsvLinesOfFile(path, lines, reason, choice, ReadingsCsvColumns()) &&
           ReadLines(lines, meters, year, file, reason);
}
