#pragma once
// The text export of the meter-reading device "YZAMER Metrix 200-wx": the
// monthly values of heat cost allocators. Its lines are in Windows-1250 or
// in UTF-8 (with or without its byte-order mark), one of them for the whole
// file, as every imported text file (core/base/TextEncoding.h). Fields of a
// line are separated by ";"; a line's key is its sixth field and its value
// its fourth. The file is made of blocks, each opened by a line "[200wx]"
// (lines before the first are ignored). In a block, in this order:
//
//   the next line keyed "Aktuelle Daten/SerialNumber": the serial, 8 characters
//   the next line keyed "Aktuelle Daten/Error0": not empty
//   the next line keyed "Aktuelle Daten/Rating": a number not 0, the scale
//     of the counters in units of 1e-10
//   the next line keyed "Monatswerte/0": the header of monthly group 0
//   for each monthly group n = 0 to 100, from its header line h:
//     h + 1  "Monatswerte/n/TotalizerHKV99": the counter; the reading is
//            Rating × counter × 1e-10 cut to a whole number (none when the
//            counter is no number)
//     h + 5  "Monatswerte/n/Error0": the group gives a reading only when 0
//     h + 19 "Monatswerte/n/Month": M.YYYY or MM.YYYY, read at its last day
//     then the lines up to the header "Monatswerte/n+1", the next block or
//     the end of the file.
//
// A block whose serial names no meter adds it to the unmatched serials and
// is passed over; a serial naming two meters stops the reading. A group
// whose month lies outside the year's window (IsImportedReadingDate) gives
// no reading. A reading 0 of the same meter and month as the reading taken
// just before it is dated the end of the month before (the device repeats
// a month it closed with a reset); the window is that of the month the
// device gave, so the move keeps the reading.

#include "core/base/TextEncoding.h"
#include "statements/readings/ImportedReadings.h"

#include <QByteArray>
#include <cstdint>

// False with the reason (Slovak, naming the line) when the file is not of
// this format: a file in UTF-16, of both encodings or with a byte that
// Windows-1250 does not assign (TextLinesOf, core/base/CsvReader.h), no
// block, a serial not of 8 characters, an empty Error0, a Rating that is no
// number or 0, a key line missing where the layout needs it, a reading of
// more digits than a reading holds; the readings are then empty.
// The file's encoding as TextLinesOf decides it (*choice: the user's).
bool ReadDeviceBytes(const QByteArray &bytes, const TSerialMatcher &meters, int year, TImportedReadings &file,
                     QString &reason, TTextEncodingChoice *choice = nullptr);
// The same for a file; a file that cannot be read is refused the same way.
bool ReadDeviceFile(const QString &path, const TSerialMatcher &meters, int year, TImportedReadings &file,
                    QString &reason, TTextEncodingChoice *choice = nullptr);

// A number of the device file exactly: an optional sign, digits and an
// optional decimal point or comma with digits, at most 18 digits in all.
struct TDeviceNumber {
    int64_t Digits = 0; // the number × 10^Decimals
    int Decimals = 0;
};
enum class TDeviceNumberParse { Ok, NotANumber, TooLong };
TDeviceNumberParse ParseDeviceNumber(const QString &text, TDeviceNumber &number);

// Rating × counter × 1e-10 cut towards zero to a whole number, computed
// exactly (no floating-point step can make a whole product one unit low).
int64_t ScaledDeviceValue(const TDeviceNumber &rating, const TDeviceNumber &counter);
