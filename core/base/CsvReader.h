#pragma once
// The text files that the imports read (rooms, owners, readings): bytes in
// Windows-1250 or UTF-8 (as a spreadsheet program saves "CSV UTF-8"), one of
// them for the whole file (core/base/TextEncoding.h), lines ended by CR LF
// or LF, fields separated by ";". A field that begins with a double quote
// runs to the next double quote: the quotes are dropped and a ";" right
// after the closing one is skipped; a quote cannot stand inside a field.
// Other fields end at the next ";" or at the end of the line and are taken
// as they stand (not trimmed).
//
// A file may end inside its last line (UnendedLineOf): its import asks
// before it goes on.
//
//   std::vector<TCsvLine> lines;
//   if (!CsvLinesOfFile(path, lines, reason)) ...
//   TCsvFields fields(lines[1].Text);
//   QString name;
//   if (!fields.Next(name)) reason = CsvLineReason(lines[1].Number, fields.Error());
//   if (!NextCsvField(fields, lines[1].Number, "Room", room, reason)) ... // a column of the header

#include "core/base/TextEncoding.h"
#include "core/base/UnendedLine.h"
#include "db/Nulls.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <vector>

inline constexpr char16_t KCsvSeparator = u';';

// One line of the file with its number (the first line is 1).
struct TCsvLine {
    int Number = 0;
    QString Text;
    // The file ends inside this line, its last: it has no line end, so the
    // file may have been cut off in it (core/base/UnendedLine.h).
    bool Unended = false;
};

// The last line when the file ends inside it; Number 0 when it does not.
TUnendedLine UnendedLineOf(const std::vector<TCsvLine> &lines);

// The lines of a file's bytes without their ends (CR LF or LF); a final
// line break does not open another line.
std::vector<QByteArray> SplitLines(const QByteArray &bytes);

// The position of the first control character of a line (below a blank:
// NUL, a tab, a CR that ends no line...; and DEL; the import files use none
// inside a line); -1 when there is none.
qsizetype ControlCharacterAt(QStringView line);

// How an import names a field of a line in the refusals of CsvLinesOf, as
// its other refusals name it: the column of its header ("FirstName"), given
// the lines read before (its header among them), the line's number and the
// field's number from 1. An empty name, or no namer, names the field by its
// number ("6. pole").
using TCsvColumnNamer = std::function<QString(const std::vector<TCsvLine> &before, int lineNumber, int field)>;

// A namer of the fixed columns of a file, in the order of its fields.
TCsvColumnNamer CsvColumnsNamed(const QStringList &columns);

// The lines of a file's bytes, its encoding decided once for the whole
// file (DecideTextEncoding: UTF-8, its byte-order mark dropped, or
// Windows-1250; the user's choice in *choice when the bytes cannot tell).
// False, with the reason in Slovak, for a file in UTF-16, a file that mixes
// both encodings (naming the line that breaks the file's), a file whose
// encoding the user must choose (choice->Question set), a file cut off
// inside a UTF-8 character,
// a line holding a byte that Windows-1250 does not assign, a character
// that it (the database's code page) lacks, named with its code, its line
// and field ("Riadok 23, FirstName: Pole obsahuje znak „ê“ (U+00EA), ktorý
// nie je v kódovaní Windows-1250."), and a line holding a control character
// (ControlCharacterAt), named by its line and field ("Riadok 3, 2. pole:
// ..."); the field is named by columns. A final line break does not open
// another line; an empty file has no line.
bool CsvLinesOf(const QByteArray &bytes, std::vector<TCsvLine> &lines, QString &reason,
                TTextEncodingChoice *choice = nullptr, const TCsvColumnNamer &columns = {});
// The lines of a text file that is no CSV file (the meter-reading device's
// export) in the file's encoding, decided the same way: false, with the
// reason, for a file in UTF-16, a file that mixes both encodings and a line
// holding a byte that Windows-1250 does not assign; the other checks of
// CsvLinesOf are not made.
bool TextLinesOf(const QByteArray &bytes, std::vector<TCsvLine> &lines, QString &reason,
                 TTextEncodingChoice *choice = nullptr);
// The same for a file; a file that cannot be read is refused.
bool CsvLinesOfFile(const QString &path, std::vector<TCsvLine> &lines, QString &reason,
                    TTextEncodingChoice *choice = nullptr, const TCsvColumnNamer &columns = {});
// The bytes of an import file; false with the reason when it cannot be read.
bool ImportFileBytes(const QString &path, QByteArray &bytes, QString &reason);

// Cuts the fields off the front of a line one by one.
class TCsvFields {
public:
    explicit TCsvFields(const QString &line) : FRest(line) {}

    // Whether the line is used up (after "a;" it is: a further field reads
    // as empty).
    bool AtEnd() const { return FPos >= FRest.size(); }
    // Whether the line holds a further field, empty or not: an empty line
    // holds one, "a" one, "a;" two. A field read beyond them reads as empty.
    bool HasNext() const { return FHasNext; }
    // The next field; an empty text once the line is used up. False for a
    // quoted field without its closing quote or with text after it; Error
    // then tells which.
    bool Next(QString &field);
    QString Error() const { return FError; }

private:
    QString FRest;
    qsizetype FPos = 0;
    bool FHasNext = true;
    QString FError;
};

// The next field of a line that must hold it (a column of the file's
// header): false with the reason naming the line, and the column when the
// line holds fewer fields than the header ("Riadok 4, FirstName: Pole
// chýba...").
bool NextCsvField(TCsvFields &fields, int lineNumber, const QString &column, QString &field, QString &reason);

// "Riadok <number>, <column>: <reason>" — a refused field of a line.
QString CsvFieldReason(int lineNumber, const QString &column, const QString &reason);

// A date written "DD.MM.YYYY": exactly ten characters, the day, the month
// and the year in digits at their places and any character between them
// ("01/03/2011" reads too). False with the reason for anything else, for a
// day that does not exist and for a year before 1900.
bool ParseCsvDate(const QString &text, TDateTime &date, QString &reason);
