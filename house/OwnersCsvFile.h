#pragma once
// The file of the owners import, read into records without touching the
// database. Line 1 begins with the header
// "EntryName;Room;FromDate;ToDate;VarSymbol;LastName;FirstName;Title;Proxy;Street;StreetNr;City;ZIP";
// every further line is one ownership with its fields in that order (fields
// after the thirteenth are ignored; a line of the house holds all thirteen,
// one of another house is skipped as it stands): the entrance's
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

// One ownership line as the file names it: its entrance and room (not yet
// known by their ids) and the whole line, whose further fields are read
// only for a room of the house (ReadOwnersCsvOwner), so that a line of
// another house is skipped whatever it holds.
struct TOwnersCsvLine {
    int LineNumber = 0;
    QString EntryName;  // as written
    QString RoomNumber; // as written
    QString Text;       // the whole line
};

// The further fields of a line.
struct TOwnersCsvOwner {
    TDateTime FromDate = NullDate;
    TDateTime ToDate = NullDate; // NullDate: open-ended
    QString VarSymbol;           // as written
    // A new person (PersonId -1): the name and the address without
    // surrounding blanks, each cut to its column's width.
    TPersonRec Person;
};

struct TOwnersCsvFile {
    std::vector<TOwnersCsvLine> Lines;
    TUnendedLine Unended; // the last line when the file ends inside it
};

// The reason of a malformed header.
extern const QString SOwnersCsvHeaderFormat;

// Reads the lines of a file; false with the reason (Slovak, naming the line
// and the column where there is one) for the first thing that does not
// match the format: the header, an empty entrance field, an entrance or a
// room field that cannot be cut off its line.
bool ParseOwnersCsv(const std::vector<TCsvLine> &lines, TOwnersCsvFile &file, QString &reason);
// The fields of a line after its room; false with the reason (naming the
// line and the column where there is one) for a line with fewer fields than
// the header's thirteen, a field that cannot be cut off the line, a
// malformed date and a postcode longer than five characters without its
// blanks.
bool ReadOwnersCsvOwner(const TOwnersCsvLine &line, TOwnersCsvOwner &owner, QString &reason);
// The file's encoding as CsvLinesOf decides it (*choice: the user's).
bool ReadOwnersCsv(const QByteArray &bytes, TOwnersCsvFile &file, QString &reason,
                   TTextEncodingChoice *choice = nullptr);
bool ReadOwnersCsvFile(const QString &path, TOwnersCsvFile &file, QString &reason,
                       TTextEncodingChoice *choice = nullptr);
