#pragma once
// The file of the owners import, read into records without touching the
// database. Line 1 begins with the header
// "EntryName;Room;FromDate;ToDate;VarSymbol;LastName;FirstName;Title;Proxy;Street;StreetNr;City;ZIP";
// every further line is one ownership with its fields in that order (fields
// after the thirteenth are ignored, missing ones are empty): the entrance's
// name, the room's number, the first day "DD.MM.YYYY", the last day (empty:
// open-ended), the variable symbol and the owner's name and correspondence
// address. An empty file has no header and no line. The file's conventions
// are those of core/base/CsvReader.h.

#include "core/base/CsvReader.h"
#include "db/tables/Persons.h"

#include <QString>
#include <vector>

inline constexpr char KOwnersCsvHeader[] =
    "EntryName;Room;FromDate;ToDate;VarSymbol;LastName;FirstName;Title;Proxy;Street;StreetNr;City;ZIP";

// One ownership line; the entrance and the room are named, not yet known by
// their ids.
struct TOwnersCsvLine {
    int LineNumber = 0;
    QString EntryName;  // as written
    QString RoomNumber; // as written
    TDateTime FromDate = NullDate;
    TDateTime ToDate = NullDate; // NullDate: open-ended
    QString VarSymbol;           // as written
    // A new person (PersonId -1): the name and the address without
    // surrounding blanks, each cut to its column's width.
    TPersonRec Person;
};

struct TOwnersCsvFile {
    std::vector<TOwnersCsvLine> Lines;
};

// The reason of a malformed header.
extern const QString SOwnersCsvHeaderFormat;

// Reads the lines of a file; false with the reason (Slovak, naming the line
// and the column where there is one) for the first thing that does not
// match the format: the header, an empty entrance name, a malformed date.
bool ParseOwnersCsv(const std::vector<TCsvLine> &lines, TOwnersCsvFile &file, QString &reason);
bool ReadOwnersCsv(const QByteArray &bytes, TOwnersCsvFile &file, QString &reason);
bool ReadOwnersCsvFile(const QString &path, TOwnersCsvFile &file, QString &reason);
