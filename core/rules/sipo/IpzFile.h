#pragma once
// The IPZ file of the post office's SIPO collection scheme, as the
// association hands it over: which payers start paying through SIPO ("IP"),
// whose collected amount changes ("IS") and who stops ("IZ"). One layout
// serves the advances and the overpayments.
//
// Windows-1250 text, each line ended by CR LF, fields separated by ";".
// Line 1: the EČF in quotes, ";", the day of writing "dd.mm.yyyy". Then one
// line of 21 fields per payer; text fields stand in double quotes as they
// are, numbers without. Last line: the number of payer lines, ";", the sum
// of the amounts of the "IP" and "IS" lines. Amounts have the decimal comma
// and two decimals, no thousands separator, whatever the process locale; they
// are kept and added in whole cents.

#include "core/base/AmountCents.h"
#include "db/Nulls.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

enum class TIpzKind { NewPayer, ChangedPayer, EndedPayer }; // "IP", "IS", "IZ"

// "IP", "IS" or "IZ".
QString IpzKindCode(TIpzKind kind);

struct TIpzLine {
    TIpzKind Kind = TIpzKind::NewPayer;
    QString Ecs;         // the code under which the money is collected
    QString SipoNumber;  // EČP of the payer; empty for a new payer
    TDateTime Month = 0; // the collection month: "mmyy" in field 4 ("IP",
                         // "IS"), its first day in field 15 ("IZ")
    QString LastName;
    QString FirstName;
    QString Title;
    QString City;      // the association's town
    QString EntryName; // street and house number, cut at the last blank
    QString RoomNumber;
    QString Zip;             // the association's postcode
    int64_t AmountCents = 0; // field 16 of "IP" and "IS"; an "IZ" line
                             // writes an empty text and adds nothing
    QString Payer;           // the payer in messages ("Byt 4 - Novák"); not written
};

struct TIpzFile {
    QString Ecf;   // the association's code
    QDate Written; // the day of writing
    std::vector<TIpzLine> Lines;
};

// "IPZ_" + EČS + "_" + yymmdd + ".txt".
QString IpzFileName(const QString &ecs, const QDate &written);
// The names of every IPZ file in a folder's listing.
inline const QString KIpzFileNameFilter = QStringLiteral("IPZ_*.txt");

// "-125,40", "0,00", "1234,50".
QString FormatCents(int64_t cents);

// The stop message when a text of a line would break the file: a double
// quote, a semicolon or a line break closes its field or record early, and a
// character outside Windows-1250 cannot be written. It names the payer.
// Empty when every text can be written.
QString IpzFileProblem(const TIpzFile &file);

// The file's text, every line ended by CR LF.
QString IpzFileText(const TIpzFile &file);
// The same in Windows-1250 (call it only for a file without a problem).
QByteArray IpzFileBytes(const TIpzFile &file);

// The sum the trailer states: the amounts of the "IP" and "IS" lines.
int64_t IpzCollectedCents(const TIpzFile &file);
