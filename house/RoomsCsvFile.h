#pragma once
// The file of the rooms import, read into records without touching the
// database. Line 1 is the header "EntryName;RoomType;Number;Floor;FromDate",
// then an optional ";" and up to nine parameter definitions
// "Name [Unit] Decimals" separated by ";"; every further line is one room:
// entrance name, room type 0 to 3, number, floor, first registered day
// "DD.MM.YYYY", and one value per parameter of the header (empty: none),
// each line with every field of the header. The file's conventions are
// those of core/base/CsvReader.h.

#include "core/base/CsvReader.h"
#include "db/tables/Rooms.h"

#include <QString>
#include <vector>

inline constexpr char KRoomsCsvHeader[] = "EntryName;RoomType;Number;Floor;FromDate";
inline constexpr int KMaxRoomsCsvParams = 9;

// A room-parameter type named in the header.
struct TRoomsCsvParam {
    QString Name;     // trimmed, cut to the type's 20 characters
    QString Unit;     // as written, cut to 6 characters
    int Decimals = 0; // clamped to 0..4
};

// One room line. Room holds RoomType, Number (cut to 5 characters and
// trimmed, as the database keeps it), Floor and FromDate; the entrance is
// named, not yet known by its id.
struct TRoomsCsvRoom {
    int LineNumber = 0;
    QString EntryName; // as written
    TRoomRec Room;
    std::vector<double> Values; // one per parameter of the header; NullAmount none
};

struct TRoomsCsvFile {
    std::vector<TRoomsCsvParam> Params;
    std::vector<TRoomsCsvRoom> Rooms;
    TUnendedLine Unended; // the last line when the file ends inside it
};

// The reason of a malformed header, and of a malformed parameter definition.
extern const QString SRoomsCsvHeaderFormat;
extern const QString SRoomsCsvParamFormat;

// Reads the lines of a file; false with the reason (Slovak, naming the line
// where there is one) for the first thing that does not match the format,
// a line with fewer fields than the header too. A header that departs from
// the format names line 1 and its column ("Riadok 1, Number: ...", a
// parameter by its field, "Riadok 1, 6. pole: ..."); a file that ends
// inside the header there is told as cut.
bool ParseRoomsCsv(const std::vector<TCsvLine> &lines, TRoomsCsvFile &file, QString &reason);
// The file's encoding as CsvLinesOf decides it (*choice: the user's).
bool ReadRoomsCsv(const QByteArray &bytes, TRoomsCsvFile &file, QString &reason, TTextEncodingChoice *choice = nullptr);
bool ReadRoomsCsvFile(const QString &path, TRoomsCsvFile &file, QString &reason, TTextEncodingChoice *choice = nullptr);
