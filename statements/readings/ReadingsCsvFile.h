#pragma once
// The readings file: one reading per line, no header, fields separated by
// ";" (core/base/CsvReader.h): the meter's serial, the date "dd.mm.yyyy"
// and the reading with the decimal comma, its blanks removed ("1 234,5" is
// 1234,5; "1234.5" is no number). Fields after the third are ignored.
//
//   M1234567;31.01.2011;1234,5
//
// A line whose serial names no meter adds it to the unmatched serials (a
// header line does so too); a serial naming two meters stops the reading
// there. A reading dated on another day than a month's last or outside the
// year's window (IsImportedReadingDate) is passed over. A file that ends
// inside its last line tells it (TImportedReadings::Unended).

#include "core/base/TextEncoding.h"
#include "statements/readings/ImportedReadings.h"

#include <QByteArray>

// False with the reason (Slovak, naming the line) for an empty serial (an
// empty line too), a date or a reading that does not convert, and what the
// CSV reader refuses; the readings are then empty.
// The file's encoding as CsvLinesOf decides it (*choice: the user's).
bool ReadReadingsCsv(const QByteArray &bytes, const TSerialMatcher &meters, int year, TImportedReadings &file,
                     QString &reason, TTextEncodingChoice *choice = nullptr);
// The same for a file; a file that cannot be read is refused the same way.
bool ReadReadingsCsvFile(const QString &path, const TSerialMatcher &meters, int year, TImportedReadings &file,
                         QString &reason, TTextEncodingChoice *choice = nullptr);
