#pragma once
// The readers of the bank statement files of nine banks, one per file
// format; the layout of each format, field by field, is told at the top of
// its reader's source (VubFile.cpp ...). Each takes the file name and an
// empty list, and returns true only when the whole file matched its format,
// with one line per booked transaction; *read (when given) then tells the
// last line of a text format's file when the file ends inside it (the
// caller asks before it goes on). On false the list may hold the lines read
// before, which the caller discards, and *read receives the line of the
// file where reading stopped (for XML, the line of the start tag of the
// transaction that failed, or where the document stopped parsing) and, for
// a text file refused for its encoding, the reason. A file that cannot be
// read throws TBankStatementFileError. No reader shows a message or touches
// the database.
//
// What the formats share:
// - A text format's file: lines ended by CR LF or LF, in Windows-1250 or in
//   UTF-8 (with or without its byte-order mark), one of them for the whole
//   file (BankStatementFile.h; a character of UTF-8 that Windows-1250
//   lacks becomes "?"); no control character in a line. A field
//   that begins with a double quote runs to the next double quote, which
//   it cannot hold (NextField, BankFields.h). A line may leave out its last
//   fields (they read as empty), unless the file ends inside it. Fields
//   marked "not read" are passed over.
// - An XML format's file: well-formed in the encoding it declares;
//   elements found by their local names; a missing element reads as an
//   empty text; whitespace inside a field becomes one blank.
// - Amounts: an optional sign, digits (the thousands apart only where the
//   format says so), the format's decimal separator and at most two
//   decimals (more only as zeros); money received is positive, money paid
//   negative.
// - Dates are read by the places of their digits; a date before 1900 or
//   one that does not exist fails the file.
// - An account "without zeros" drops its leading zeros and with them a
//   prefix of zeros and its dash ("000000-0123456789" is "123456789",
//   "19-0001234567" stays).
// - The constant and the specific symbol keep their first 10 characters.
//
//   TImportBankLines lines;
//   TBankFileRead read;
//   if (!ReadBankStatementFile(format, fileName, OwnAccountOf(accounts, selectedId), lines, &read)) ...
//   if (read.Unended.Number > 0) ... ask

#include "bookkeeping/bankfiles/BankStatementFile.h"
#include "bookkeeping/bankfiles/ImportBankData.h"

#include <QString>
#include <cstdint>
#include <vector>

struct TBankAccountRec;

// The number and bank code of the account with that id; empty texts when
// the list holds none.
TOwnAccount OwnAccountOf(const std::vector<TBankAccountRec> &accounts, int32_t bankAccountId);

bool ReadVubFile(const QString &fileName, TImportBankLines &lines, TBankFileRead *read = nullptr);
bool ReadTatraFile(const QString &fileName, TImportBankLines &lines, TBankFileRead *read = nullptr);
bool ReadSlspFile(const QString &fileName, TImportBankLines &lines, TBankFileRead *read = nullptr);
bool ReadVolksbankFile(const QString &fileName, TImportBankLines &lines, TBankFileRead *read = nullptr);
bool ReadCsobFile(const QString &fileName, TImportBankLines &lines, TBankFileRead *read = nullptr);
bool ReadPrimaFile(const QString &fileName, const TOwnAccount &own, TImportBankLines &lines,
                   TBankFileRead *read = nullptr);
bool ReadOtpFile(const QString &fileName, const TOwnAccount &own, TImportBankLines &lines,
                 TBankFileRead *read = nullptr);
bool ReadPostovaFile(const QString &fileName, const TOwnAccount &own, TImportBankLines &lines,
                     TBankFileRead *read = nullptr);
bool ReadUniCreditFile(const QString &fileName, TImportBankLines &lines, TBankFileRead *read = nullptr);

// The format ids of the readers above, 1 to 9 in their order.
enum TBankStatementFormat {
    sfVub = 1,
    sfTatra = 2,
    sfSlsp = 3,
    sfVolksbank = 4,
    sfCsob = 5,
    sfPrima = 6,
    sfOtp = 7,
    sfPostova = 8,
    sfUniCredit = 9
};

// The reader of the format id; false for an id outside 1 to 9. own serves
// the formats without an own account in the file.
bool ReadBankStatementFile(int formatId, const QString &fileName, const TOwnAccount &own, TImportBankLines &lines,
                           TBankFileRead *read = nullptr);
